#include "shop/payments/CoinsPanel.h"

#include <algorithm>
#include <limits>

#include "data/player/PlayerStatsReadOnly.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/lobby/top/PlayerView.h"

namespace Vorl {

namespace {
// The panel enabled last; weak, so a destroyed one reads as none.
engine::Weak<CoinsPanel>& Current() {
  static engine::Weak<CoinsPanel> current;
  return current;
}
}  // namespace

CoinsPanel* CoinsPanel::currentVisible() { return Current().get(); }

void CoinsPanel::OnEnable() {
  UI::ValuePanel::OnEnable();
  Current() = weak<CoinsPanel>();
}

void CoinsPanel::OnDisable() {
  // Disabling another panel leaves the current one in place.
  if (Current().get() == this) Current() = {};
  UI::ValuePanel::OnDisable();
}

int64_t CoinsPanel::GetValue() {
  if (!_player) _player = UI::PlayerView();
  if (!_player) return 0;
  // The balance is unsigned and the panel's value signed: a balance past the signed range shows
  // as the largest value the panel holds, never wrapped to a negative one.
  return static_cast<int64_t>(std::min<uint64_t>(_player->money(), std::numeric_limits<int64_t>::max()));
}

void CoinsPanel::SubscribeToValueUpdates() {
  if (_moneySubscription) return;
  if (!_player) _player = UI::PlayerView();
  if (_player) _moneySubscription = _player->onMoneyChanged().Add({this, &CoinsPanel::OnMoneyChanged});
}

void CoinsPanel::UnsubscribeFromValueUpdates() {
  if (_player && _moneySubscription) _player->onMoneyChanged().RemoveRegistration(_moneySubscription);
  _moneySubscription = 0;
}

void CoinsPanel::OnMoneyChanged(const uint64_t&) { OnValueChanged(); }

void CoinsPanel::OnWillManuallyChanged() {
  UnsubscribeFromValueUpdates();
  Lift(true);
}

void CoinsPanel::OnValueUpdatedFromSource() {
  if (_liftedByCaller) return;
  Lift(false);
  CancelManualChanging();
  SubscribeToValueUpdates();
}

void CoinsPanel::BringToFront() {
  _liftedByCaller = true;
  Lift(true);
}

void CoinsPanel::PullBack() {
  _liftedByCaller = false;
  Lift(false);
}

void CoinsPanel::Lift(bool lifted) {
  _inFront = lifted;
  // Over the dialogs: the top layer is drawn above the main one, where the dialogs are.
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(lifted ? engine::Ui::kTopUILayer : engine::Ui::kDefaultLayer);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kCoinsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::CoinsPanel>("CoinsPanel");
  return true;
}();
}  // namespace
