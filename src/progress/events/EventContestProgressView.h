#pragma once
// The bar of a progress-points event: filled up to the currency, between the last reached point's
// box and the next one's. The layout puts the first box's centre 57 units from the bar's start and
// 80 units between box centres.

#include <cstdint>

#include "engine/loop/Scene.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace Vorl {

namespace Widgets {
class PopupWithText;
}

class EventContestProgressView : public engine::Component {
 public:
  static constexpr float ItemWidth = 80;
  static constexpr float Offset = 57;

  // The filled part's width: the whole bar once every point is reached, nothing at no currency,
  // else up to the fraction of the way to the next point. Points given out of order never make a
  // fraction outside 0..1.
  static float TargetWidth(int64_t progressCount, int64_t currentPoints, int64_t nearestPointAvailable,
                           int64_t nearestPointNotAvailable, float backgroundWidth);

  void SetProgress(int64_t progressCount, int64_t currentPoints, int64_t nearestPointAvailable, int64_t nearestPointNotAvailable);
  // Points still missing to the next point.
  int64_t nextPoints() const { return _nextPoints; }
  float filledWidth() const;
  // A tap on the bar: while a point is still ahead, how much the next one needs, in a bubble.
  void OnPointerClick();
  // The bubble's text for points still missing.
  static std::string HintText(int64_t nextPoints);
  // The dialog's bubble the bar's hint shows in.
  void SetHint(Widgets::PopupWithText* hint) { _hint = hint; }
  void Bind();

 protected:
  void OnCreated() override;

 private:
  engine::RectTransform* _progressRect = nullptr;
  engine::RectTransform* _backgroundRect = nullptr;
  engine::RectTransform* _rectForHint = nullptr;
  Widgets::PopupWithText* _hint = nullptr;
  int64_t _nextPoints = 0;
};

}  // namespace Vorl
