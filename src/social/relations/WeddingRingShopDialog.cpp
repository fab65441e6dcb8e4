/*
 * Sells the catalogue's rings from a grid whose cells are built out of the relationship config. A
 * press on a cell's buy button and a press in the ring's preview both end in the view's
 * TryToBuyRing, which checks the balance and starts the model's BuyRing as a request on that
 * cell's button. On success the model marks the ring owned first, then tells its opener and has
 * the view bind that one cell again. The view keeps cells and their data in two vectors that share
 * their indices, and looks rings up by id.
 */
#include "social/relations/WeddingRingShopDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/RelationshipRecords.h"
#include "social/SocialCollaborators.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingPreviewDialog.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl {

VORL_DIALOG_RESOURCE(WeddingRingShopDialog, "WeddingRingShopDlg", WeddingRingShopDialogView)

namespace {

std::any RingShopGallerySample() {
  // The catalogue has to be there before the dialog is filled, since Rebuild reads its rings from
  // the config and not from a parameter.
  InstallWeddingGalleryCatalogue();
  return std::any();
}

}  // namespace

VORL_GALLERY_SAMPLE(WeddingRingShopDialog, "default", [] { return RingShopGallerySample(); })

engine::Routine WeddingRingShopDialog::BuyRing(UI::ProgressStatePtr state, int32_t ringId) {
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  RelationshipController* relationship = social ? social->relationshipController : nullptr;
  // Without the controller the request fails at once, before any buy statistic is sent.
  if (!relationship) {
    state->OnFailed("No relationship");
    co_return;
  }
  Statistic::Send("wedding_ring_shop_buy", std::to_string(ringId), _parameter.statPlace);
  // The dialog may be destroyed while the purchase is awaited. The weak pointer lives in the
  // coroutine's frame and expires with the model, so it can be asked afterwards without touching a
  // member.
  std::weak_ptr<char> life = _life;
  auto bought = state->SeparateSubProgress(1);
  co_await relationship->BuyRing(bought, ringId);
  // This branch uses only locals and the copied id, so it may run before the check that the dialog
  // still lives.
  if (bought->isFailed()) {
    Logg::LogError("BuyRing is failed: " + bought->error() + " (ring " + std::to_string(ringId) + ")");
    state->OnFailed(bought->error());
    co_return;
  }
  // The purchase went through though the dialog is gone: the ring is still marked owned by the
  // static call, while the opener's callback and the grid, both reached through members, are left
  // out.
  if (life.expired()) {
    RelationshipController::SetRingOwned(ringId, true);
    co_return;
  }
  OnBuySuccess(ringId);
}

void WeddingRingShopDialog::OnBuySuccess(int32_t ringId) {
  // The server charged the balance and said yes: only now is the ring the player's.
  RelationshipController::SetRingOwned(ringId, true);
  if (_ringOwned) _ringOwned(ringId);
  if (auto* view = _view()) view->UpdateShop(ringId);
}

void WeddingRingShopDialogView::Fill(const WeddingRingShopDialogParameters&) { Rebuild(); }

void WeddingRingShopDialogView::Rebuild() {
  // The old cells and both vectors are emptied before the checks below, so a missing config or
  // prefab leaves an empty grid and not an outdated one.
  ClearWeddingCells(_ringsContainer);
  _cells.clear();
  _osaData.clear();
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("ringCellPrefab");
  if (!record || !record->weddingRings || !_ringsContainer || !prefab) return;
  auto self = weak<WeddingRingShopDialogView>();
  for (const Config::WeddingRing& ring : record->weddingRings->rings) {
    engine::SceneObject* made = engine::Instantiate(prefab, _ringsContainer);
    if (!made) continue;
    made->SetActive(true);
    auto* cell = made->FindComponent<WeddingRingGridElement>();
    if (!cell) continue;
    // Data and cell are added together, and only once the component was found, so a skipped ring
    // does not shift the indices that IndexOf hands out.
    _osaData.push_back(CellData(ring));
    _cells.push_back(cell);
    // The cell copies the data in Initialize, so the vector may grow afterwards and move its
    // elements.
    cell->Initialize(_osaData.back(), [self](const WeddingRingData& pressed) {
      if (auto* view = self.get()) view->OnRingClicked(pressed);
    });
  }
}

WeddingRingData WeddingRingShopDialogView::CellData(const Config::WeddingRing& ring) {
  auto self = weak<WeddingRingShopDialogView>();
  WeddingRingData data;
  data.ring = ring;
  data.isSelectable = false;
  const int32_t id = ring.id;
  // The callback holds a weak view and the id: it does nothing once the view is gone, and the ring
  // is looked up at the time of the press.
  data.requestPressed = [self, id](engine::Button*) {
    if (auto* view = self.get()) view->TryToBuyRing(id);
  };
  return data;
}

void WeddingRingShopDialogView::UpdateShop(int32_t ringId) {
  const int index = IndexOf(ringId);
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  const Config::WeddingRing* ring = record && record->weddingRings ? record->weddingRings->GetRingById(ringId) : nullptr;
  // Both are needed: a cell to bind and a ring still in the catalogue. Otherwise the grid stays as
  // it is.
  if (index < 0 || !ring) return;
  // The ring's own cell takes its data again (now owned); the rest stand as they are.
  auto self = weak<WeddingRingShopDialogView>();
  _osaData[static_cast<size_t>(index)] = CellData(*ring);
  _cells[static_cast<size_t>(index)]->Initialize(_osaData[static_cast<size_t>(index)], [self](const WeddingRingData& pressed) {
    if (auto* view = self.get()) view->OnRingClicked(pressed);
  });
}

int WeddingRingShopDialogView::IndexOf(int32_t ringId) const {
  for (size_t i = 0; i < _osaData.size(); ++i)
    if (_osaData[i].ring.id == ringId) return static_cast<int>(i);
  return -1;
}

uint64_t WeddingRingShopDialog::Balance(ProductType type) const {
  const PlayerStats* stats = _links ? _links->playerStats : nullptr;
  if (!stats) return 0;
  // Coins come from the player's money; other products are searched in the profile, where the
  // first entry of the type counts and a missing one means 0.
  if (type == ProductType::Coins) return stats->money().value();
  for (const Products& product : stats->profile().products)
    if (product.type == type) return product.count;
  return 0;
}

// More than a query: each call also sets the statistics reference and sends a "buy" click, even
// for a ring without a cost, which then counts as affordable.
bool WeddingRingShopDialog::CanAfford(const Config::WeddingRing& ring) {
  _customStatRef = std::to_string(ring.id);
  SendPopupButtonClick("buy", _customStatRef);
  if (!ring.cost) return true;
  // The ring's own price product, not coins whatever the price names.
  const uint64_t have = Balance(ring.cost->id);
  if (have >= ring.cost->count) return true;
  // The amount passed on is what is lacking: a price of 2500 with 1000 coins gives 1500. The check
  // above makes the price the larger number, so the unsigned subtraction can't wrap.
  if (ring.cost->id == ProductType::Coins && UI::Openers::hasInstance())
    UI::Openers::instance()->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::BuyWeddingRing),
                                                      static_cast<int64_t>(ring.cost->count - have));
  else
    Logg::LogWarning("[WeddingRingShopDialog] not enough of product " + std::to_string(static_cast<int>(ring.cost->id)) +
                     " for ring " + std::to_string(ring.id));
  return false;
}

void WeddingRingShopDialogView::TryToBuyRing(int32_t ringId) {
  WeddingRingShopDialog* model = _model();
  const int index = IndexOf(ringId);
  WeddingRingGridElement* cell = index < 0 ? nullptr : _cells[static_cast<size_t>(index)];
  // An id the grid does not hold buys nothing.
  if (!model || !cell) return;
  // Asked before CanAfford, so a press during a running purchase sends no second click statistic
  // and opens no dialog. The preview's button is covered too, as it comes through the same cell.
  if (IsRequestRunning(cell->actionButton())) return;
  // The balance is checked first: short of it, the player is sent to the shop and the cell stays.
  if (!model->CanAfford(cell->data().ring)) {
    UpdateShop(ringId);
    return;
  }
  // One purchase at a time, through the cell's own buy button: off until the server answers, on
  // again after a refusal (from the grid or from the ring's preview alike).
  StartRequest(cell->actionButton(), [model, ringId](UI::ProgressStatePtr state) { return model->BuyRing(std::move(state), ringId); });
}

void WeddingRingShopDialogView::OnRingClicked(const WeddingRingData& data) {
  if (!UI::Openers::hasInstance()) return;
  WeddingRingPreviewDialogParameters preview;
  preview.ring = data.ring;
  preview.type = data.ring.isOwned ? WeddingRingPreviewType::ShopOwned : WeddingRingPreviewType::ShopBuy;
  // The preview gets its own copy of the ring and only a weak hold on the shop, so a press after
  // the shop has gone does nothing.
  auto self = weak<WeddingRingShopDialogView>();
  const int32_t id = data.ring.id;
  preview.buttonPressed = [self, id] {
    if (auto* view = self.get()) view->TryToBuyRing(id);
  };
  UI::Openers::instance()->ShowDialogOverOthers<WeddingRingPreviewDialog>(std::any(preview));
}

}  // namespace Vorl
