/*
 * Each currency grant announced by the controller's onAddCurrency becomes a flight of prize
 * pictures from this object's rectangle to the counter. Listening follows visibility: OnShown
 * registers, OnHidden removes the registration, and SetupDependencies moves it from one controller
 * to another.
 */
#include "progress/events/EventContestAnimator.h"

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "progress/events/EventContestController.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::Widgets {

void EventContestAnimator::OnCreated() { _startRectTransform = engine::RectTransform::Of(sceneObject()); }

void EventContestAnimator::SetupDependencies(EventContestController* eventContestController) {
  const bool listening = _subscription != 0;
  // Has to run before the pointer changes: the registration number belongs to the old controller
  // and can only be removed there.
  OnHidden();
  _eventContestController = eventContestController;
  // A component shown before it had a controller could not register in OnShown, so it catches up
  // here.
  if (listening || isEnabledInTree()) OnShown();
}

void EventContestAnimator::OnShown() {
  // A second registration would fly each grant twice and lose the number needed to remove the
  // first.
  if (!_eventContestController || _subscription) return;
  auto self = weak<EventContestAnimator>();
  _subscription = _eventContestController->onAddCurrency.Add([self](const ProductBasic& product) {
    if (auto* a = self.get()) a->OnAddCurrency(product);
  });
}

void EventContestAnimator::OnHidden() {
  if (_eventContestController && _subscription) _eventContestController->onAddCurrency.RemoveRegistration(_subscription);
  _subscription = 0;
}

void EventContestAnimator::OnAddCurrency(const ProductBasic& product) {
  FlyingPrizesAnimator* prizes = FlyingPrizesAnimator::hasInstance() ? FlyingPrizesAnimator::instance()
                                                                     : engine::Scene::FindFirstOfType<FlyingPrizesAnimator>();
  // Without an animator only the flight is skipped; the controller changes the count itself.
  if (!prizes) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const std::string url = config ? config->GetProductImageUrl(static_cast<int>(product.id), ProductSize::small) : std::string();
  prizes->Animate(url, kTargetName, _startRectTransform, static_cast<int64_t>(product.count), nullptr, _curveType, -1);
  prizes->Flush(nullptr, nullptr);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kEventContestAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EventContestAnimator>("EventContestAnimator");
  return true;
}();
}  // namespace
