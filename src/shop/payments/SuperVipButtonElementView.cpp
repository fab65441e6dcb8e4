/*
 * Shows the super-VIP button by the configuration and the player's status, and its sale sticker by
 * VipController's sale window. The data object keeps only pointers and works out both answers at
 * each call, so the view sees a change on its next UpdateButton.
 */
#include "shop/payments/SuperVipButtonElementView.h"

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "shop/payments/VipController.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

SuperVipButtonElementData::SuperVipButtonElementData(const GameConfig* config, const PlayerStats* playerStats,
                                                     const VipController* vipController)
    : _config(config), _playerStats(playerStats), _vipController(vipController) {}

bool SuperVipButtonElementData::isButtonActive() const {
  // Without a configuration the button stays off; without player stats the player counts as not
  // super VIP.
  return _config && _config->superVipEnabled && _config->isVipPurchaseEnabled && !(_playerStats && _playerStats->isSuperVip());
}

bool SuperVipButtonElementData::isStickerActive() const { return _vipController && _vipController->IsActiveSale(); }

void SuperVipButtonElementView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void SuperVipButtonElementView::UpdateButton() {
  AButtonElementView::UpdateButton();
  auto data = std::dynamic_pointer_cast<SuperVipButtonElementData>(_baseData);
  // An inactive button leaves the sticker as it was.
  if (data && data->isButtonActive() && _superVipSaleSticker) _superVipSaleSticker->SetActive(data->isStickerActive());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSuperVipButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SuperVipButtonElementView>("SuperVipButtonElementView");
  return true;
}();
}  // namespace
