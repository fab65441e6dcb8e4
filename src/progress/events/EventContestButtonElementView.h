/*
 * Pairs the event button's data with its view. The data asks the controller whether the button is
 * active and passes currency counts on through onCurrencyUpdated, which the view listens to from
 * Init on. The view shares ownership of the data, while the data only borrows the controller and
 * the config.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/reactive/Event.h"
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace Vorl {

class EventContestController;
class EventContestCanGetRewardHint;
class GameConfig;

// The event contest button: shown while the contest runs; shows the currency the player holds.
class EventContestButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  EventContestButtonElementData(const EventContestController* controller, const GameConfig* config)
      : _controller(controller), _config(config) {}
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::eventContest; }
  bool isButtonActive() const override;
  // The event currency's picture.
  std::string imageUrl() const;
  // The event currency as the server counts it, past 32 bits included.
  Utils::Event<uint64_t> onCurrencyUpdated;
  // The count is not stored, so a view that registers later shows nothing new until the next call.
  void UpdateCurrencyCount(uint64_t count) { onCurrencyUpdated.Invoke(count); }

 private:
  // May be null, as may _config: isButtonActive then answers false and imageUrl an empty string.
  const EventContestController* _controller;
  const GameConfig* _config;
};

class EventContestButtonElementView : public Widgets::AButtonElementView, public virtual UI::DeclaredParts {
 public:
  static constexpr int kCurrencyProductId = 63;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _eventImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _counter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counterText);
  VORL_DECLARED_OPTIONAL_PART(EventContestCanGetRewardHint, _hint);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::eventContest; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override;

 protected:
  void BindParts() override;
  void OnDestroying() override;

 private:
  void Unsubscribe();
  std::shared_ptr<EventContestButtonElementData> _data;
  // Belongs to the event of the current _data, so the two have to change together; 0 when not
  // registered.
  uint64_t _subscription = 0;
};

}  // namespace Vorl
