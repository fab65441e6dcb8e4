/*
 * Feeds a value panel with the player's wheel spins: the count is read from the current player's
 * profile, and a product-change event for that product makes the panel refresh.
 */
#include "shop/offers/WheelSpinsPanel.h"

#include "engine/ui/Prefab.h"

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"

namespace Vorl {

int64_t WheelSpinsPanel::GetValue() {
  PlayerStats* player = PlayerStats::Current();
  return player ? static_cast<int64_t>(player->profile().GetProductsAmount(ProductType::WheelOfFortune)) : 0;
}

void WheelSpinsPanel::SubscribeToValueUpdates() {
  // Dropping the old registration first keeps a repeated call from registering twice.
  UnsubscribeFromValueUpdates();
  PlayerStats* player = PlayerStats::Current();
  if (!player) return;
  // Held weakly so that the removal goes to the player subscribed to, even if the current one has
  // changed since.
  _player = player->weak<PlayerStats>();
  _subscription = player->onProductChanged.Add([self = weak<WheelSpinsPanel>()](const ProductType& type, const uint64_t&) {
    // A pending hand change only restarts its wait.
    if (auto* panel = self.get(); panel && type == ProductType::WheelOfFortune) panel->OnValueChanged();
  });
}

void WheelSpinsPanel::UnsubscribeFromValueUpdates() {
  if (PlayerStats* player = _player.get(); player && _subscription) player->onProductChanged.RemoveRegistration(_subscription);
  _subscription = 0;
  _player = {};
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kWheelSpinsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WheelSpinsPanel>("WheelSpinsPanel");
  return true;
}();
}  // namespace
