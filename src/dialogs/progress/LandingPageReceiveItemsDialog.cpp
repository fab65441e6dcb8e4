/*
 * Shows the prizes of a landing page purchase as cards and, when the opener asks for it, adds the
 * products to the local player. The show routine fills the view first, then mirrors the products,
 * and runs the base show last, so both steps come before that wait. Without a parameter the dialog
 * still shows, with neither step done.
 */
#include "dialogs/progress/LandingPageReceiveItemsDialog.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "progress/events/PrizeFactory.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/ProductsUtils.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LandingPageReceiveItemsDialog, "LandingPageReceiveItemsDlg", LandingPageReceiveItemsDialogView)
VORL_DIALOG_ANSWERS(UI::LandingPageReceiveItemsDialogKey, LandingPageReceiveItemsDialog)

PlayerStats* LandingPageReceiveItemsDialog::playerStats() const {
  // Null without links, which CollectItemsLocal turns into a log entry and a count of 0.
  return _links ? _links->playerStats : nullptr;
}

engine::Routine LandingPageReceiveItemsDialog::OnShowWith(UI::ProgressStatePtr state, const OpenParameters* given) {
  if (given) {
    if (auto* view = _view()) view->Initialize(given->items, given->needCollectLocal);
    // Mirrored at the show: a close by the back key skips OK, and the items are the player's all
    // the same. The parameter is this show's own, so a show mirrors once.
    if (given->needCollectLocal) CollectItemsLocal(given->items);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

int LandingPageReceiveItemsDialog::CollectItemsLocal(const PrizesBasic& items) {
  PlayerStats* player = playerStats();
  if (!player) {
    Logg::LogError("[LandingPageReceiveItemsDialog] no player to add the items to");
    return 0;
  }
  int added = 0;
  // Counts only the products AddPurchasedProduct accepts: three products with one refused give 2.
  for (const ProductBasic& product : items.products)
    if (UI::ProductsUtils::AddPurchasedProduct(*player, product.id, static_cast<int64_t>(product.count))) ++added;
  return added;
}

void LandingPageReceiveItemsDialogView::Initialize(const PrizesBasic& items, bool needCollect) {
  (void)needCollect;
  if (!_itemPlaceholder) return;
  // The children are copied into a vector first, so destroying them cannot disturb the list being
  // walked. A repeated Initialize thus replaces the earlier cards.
  const std::vector<engine::SceneObject*> earlier = _itemPlaceholder->children();
  for (engine::SceneObject* child : earlier) engine::SceneObject::Destroy(child);
  _shownItems = PrizeFactory::CreatePrizeViews(items, _itemPlaceholder, PrizePrefabType::PrizesPrefabs).size();
}

VORL_GALLERY_SAMPLE(LandingPageReceiveItemsDialog, "default", [] {
  UI::LandingPageReceiveItemsParameters parameters;
  parameters.items.products = {ProductBasic{5000, ProductType::Coins}, ProductBasic{3, ProductType::Crystals}};
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
