/*
 * Connects the event button to its data: Init binds the parts, loads the currency picture and
 * registers for count updates. An update refreshes the counter first and the reward badge after
 * it, and is dropped while the event is not active. The view keeps one registration at a time,
 * removed by the next Init or on destruction.
 */
#include "progress/events/EventContestButtonElementView.h"

#include <algorithm>
#include <limits>

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestCanGetRewardHint.h"
#include "progress/events/EventContestController.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::EventContestCanGetRewardHint);

namespace Vorl {

bool EventContestButtonElementData::isButtonActive() const { return _controller && _controller->isEnabled() && _controller->IsActive(); }

std::string EventContestButtonElementData::imageUrl() const {
  return _config ? _config->GetProductImageUrl(EventContestButtonElementView::kCurrencyProductId, ProductSize::small) : std::string();
}

void EventContestButtonElementView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EventContestButtonElementView::Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) {
  BindParts();
  auto contest = std::dynamic_pointer_cast<EventContestButtonElementData>(data);
  // Data of another kind leaves the earlier data and its registration in place.
  if (!contest) return;
  // Has to come before _data is replaced, because the registration is removed from the old data's
  // event.
  Unsubscribe();
  _baseData = contest;
  _data = contest;
  if (_eventImage) _eventImage->Load(contest->imageUrl(), 0.3f);
  auto self = weak<EventContestButtonElementView>();
  _subscription = contest->onCurrencyUpdated.Add([self](uint64_t count) {
    auto* v = self.get();
    if (!v || !v->_data || !v->_data->isButtonActive()) return;
    // The counter takes a signed number, so a count above the int64 maximum is held at that
    // maximum instead of turning negative.
    ShowCounter(v->_counter, v->_counterText,
                static_cast<int64_t>(std::min<uint64_t>(count, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))));
    if (v->_hint) v->_hint->CheckHint();
  });
}

void EventContestButtonElementView::Unsubscribe() {
  if (_data && _subscription) _data->onCurrencyUpdated.RemoveRegistration(_subscription);
  _subscription = 0;
}

void EventContestButtonElementView::OnDestroying() { Unsubscribe(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventContestButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestButtonElementView>("EventContestButtonElementView");
  return true;
}();
}  // namespace
