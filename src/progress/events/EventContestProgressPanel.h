#pragma once
// The track of a progress-points event: one box per reward point in a horizontal row, the bar
// filled up to the currency, the claimable boxes glowing, and the row scrolled to the last point
// reached. A tap on a box reports the point; the progress dialog decides what it does.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/EventContestRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollPane;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class EventContestProgressView;

class EventContestProgressItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float ReceivedAlpha = 0.5f;
  static constexpr float DefaultAlpha = 1.0f;
  // The box's size while it can be taken.
  static constexpr float TargetScale = 1.1f;

  using Pressed = std::function<void(const Config::ProgressRewardPoint&, EventContestProgressItemView&)>;
  void Initialize(const Config::ProgressRewardPoint& reward, bool isAvailable, Pressed onGetRewardPressed);
  void UpdateAvailableData(bool isAvailable);
  const Config::ProgressRewardPoint& rewardPoint() const { return _rewardPoint; }
  // The point can be taken now: reached and not taken yet.
  bool glows() const;
  engine::Button* button() const { return _button; }
  // Where a taken reward flies from.
  engine::RectTransform* targetRect() const { return _targetRectTransform; }
  float alpha() const;
  void Bind();

 protected:
  void OnCreated() override;

 private:
  bool _bound = false;
  void CheckGetRewardState();
  void UpdateReceivedStat();
  // The event's chest picture of the point's box type over the template's stand-in.
  void LoadChestImage();
  ::RemoteRawImage* _chestImage = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_OPTIONAL_PART(engine::SceneObject, _particles);
  VORL_OPTIONAL_PART(engine::SceneObject, _boxImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _arrowImage);
  engine::RectTransform* _targetRectTransform = nullptr;
  engine::Button* _button = nullptr;
  Config::ProgressRewardPoint _rewardPoint;
  bool _isAvailable = false;
  Pressed _onGetRewardPressed;
};

class EventContestProgressPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float offset = 0.5f;

  // What the track counts of the points at a currency: the points reached, the need of the last
  // one reached and of the first one not reached (0 for none). Counts compare as 64-bit numbers.
  struct Counters {
    int64_t progressCount = 0;
    int64_t nearestPointAvailable = 0;
    int64_t nearestPointNotAvailable = 0;
  };
  static Counters Count(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress);
  // Where the row scrolls to: the last point reached, as a fraction of the row.
  static float ScrollPosition(int64_t progressCount, size_t count);

  // Builds the track afresh (the boxes of an earlier build go).
  void Initialize(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress,
                  EventContestProgressItemView::Pressed onGetRewardPressed);
  // After a change of the currency or of a point: every box again, and the bar withProgress.
  void UpdateWidgets(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress, bool withProgress = true);
  // The boxes and the bar again from what the track was last given.
  void TestProgress();
  bool CheckIsAvailable(const Config::ProgressRewardPoint& point) const;
  // What the counters hold after the last build or update.
  Counters counters() const { return {_progressCount, _nearestPointAvailable, _nearestPointNotAvailable}; }
  const std::vector<EventContestProgressItemView*>& itemViews() const { return _itemViews; }
  EventContestProgressView* progressView() const { return _progressView; }
  float scrollPosition() const { return _scrollPosition; }
  void Bind();

 protected:
  void OnCreated() override;

 private:
  void ResetProgressValues();
  // Counts the point into the three counters.
  void CheckProgress(const Config::ProgressRewardPoint& point);
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _prefab = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::ScrollPane, _scrollRect);
  VORL_DECLARED_OPTIONAL_PART(EventContestProgressView, _progressView);
  std::vector<EventContestProgressItemView*> _itemViews;
  EventContestProgressItemView::Pressed _onPressed;
  float _scrollPosition = 0;
  std::vector<Config::ProgressRewardPoint> _rewards;
  int64_t _currentProgress = 0;
  int64_t _progressCount = 0;
  int64_t _nearestPointAvailable = 0;
  int64_t _nearestPointNotAvailable = 0;
};

}  // namespace Vorl
