#pragma once
// The box event's views: a box that the event currency opens (its price on its button, off while
// the currency does not cover it) and a collector of the pieces its prizes bring (a bar from 0 to
// its maximum).

#include <cstdint>
#include <functional>

#include "engine/loop/Scene.h"
#include "net/records/EventContestRecords.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class EventBoxItemView : public engine::Component {
 public:
  // The box, whether the currency covers it, and what a press of its price does.
  void Initialize(const Config::EventBox& eventBox, bool canOpen, std::function<void(EventBoxItemView&)> onGetRewardPressed);
  EventBoxType type() const { return _type; }
  engine::Button* priceButton() const { return _priceButton; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Text* _priceText = nullptr;
  engine::Button* _priceButton = nullptr;
  EventBoxType _type{};
  std::function<void(EventBoxItemView&)> _onGetRewardPressed;
};

class PieceCollectorItemView : public engine::Component {
 public:
  // The filled share of the bar: 0 for a collector without a maximum, never above 1.
  static float Fill(uint32_t amount, uint32_t maxAmount);
  void Initialize(const Config::PieceCollector& pieceCollector);
  float fill() const { return _fill; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Text* _progressText = nullptr;
  engine::RectTransform* _progressRect = nullptr;
  engine::RectTransform* _backgroundRect = nullptr;
  float _fill = 0;
};

}  // namespace Vorl
