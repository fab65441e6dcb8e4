#include "social/relations/WeddingRingShopDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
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
  InstallWeddingGalleryCatalogue();
  return std::any();
}

}  // namespace

VORL_GALLERY_SAMPLE(WeddingRingShopDialog, "default", [] { return RingShopGallerySample(); })

engine::Routine WeddingRingShopDialog::BuyRing(UI::ProgressStatePtr state, int32_t ringId) {
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  RelationshipController* relationship = social ? social->relationshipController : nullptr;
  if (!relationship) {
    state->OnFailed("No relationship");
    co_return;
  }
  Statistic::Send("wedding_ring_shop_buy", std::to_string(ringId), _parameter.statPlace);
  std::weak_ptr<char> life = _life;
  auto bought = state->SeparateSubProgress(1);
  co_await relationship->BuyRing(bought, ringId);
  if (bought->isFailed()) {
    Logg::LogError("BuyRing is failed: " + bought->error() + " (ring " + std::to_string(ringId) + ")");
    state->OnFailed(bought->error());
    co_return;
  }
  if (life.expired()) {
    RelationshipController::SetRingOwned(ringId, true);
    co_return;
  }
  OnBuySuccess(ringId);
}

void WeddingRingShopDialog::OnBuySuccess(int32_t ringId) {
  // The server charged the balance and said yes: only now is the ring the player's.
  RelationshipController::SetRingOwned(ringId, true);
  if (_parameter.ringOwned) _parameter.ringOwned(ringId);
  if (auto* view = _view()) view->UpdateShop(ringId);
}

void WeddingRingShopDialogView::Fill(const WeddingRingShopDialogParameters&) { Rebuild(); }

void WeddingRingShopDialogView::Rebuild() {
  ClearWeddingCells(_ringsContainer);
  _cells.clear();
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("ringCellPrefab");
  if (!record || !record->weddingRings || !_ringsContainer || !prefab) return;
  for (const Config::WeddingRing& ring : record->weddingRings->rings) {
    engine::SceneObject* made = engine::Instantiate(prefab, _ringsContainer);
    if (!made) continue;
    made->SetActive(true);
    auto* cell = made->FindComponent<WeddingRingGridElement>();
    if (!cell) continue;
    FillCell(cell, ring);
    _cells.push_back(cell);
  }
}

void WeddingRingShopDialogView::FillCell(WeddingRingGridElement* cell, const Config::WeddingRing& ring) {
  auto self = weak<WeddingRingShopDialogView>();
  WeddingRingData data;
  data.ring = ring;
  data.isSelectable = false;
  const int32_t id = ring.id;
  data.requestPressed = [self, id](engine::Button*) {
    if (auto* view = self.get()) view->TryToBuyRing(id);
  };
  cell->Initialize(data, [self](const WeddingRingData& pressed) {
    if (auto* view = self.get()) view->OnRingClicked(pressed);
  });
}

void WeddingRingShopDialogView::UpdateShop(int32_t ringId) {
  WeddingRingGridElement* cell = CellOf(ringId);
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  const Config::WeddingRing* ring = record && record->weddingRings ? record->weddingRings->GetRingById(ringId) : nullptr;
  // The ring's own cell takes its data again (now owned); the rest stand as they are.
  if (cell && ring) FillCell(cell, *ring);
}

WeddingRingGridElement* WeddingRingShopDialogView::CellOf(int32_t ringId) const {
  for (WeddingRingGridElement* cell : _cells)
    if (cell && cell->data().ring.id == ringId) return cell;
  return nullptr;
}

void WeddingRingShopDialogView::TryToBuyRing(int32_t ringId) {
  WeddingRingShopDialog* model = _model();
  WeddingRingGridElement* cell = CellOf(ringId);
  // An id the grid does not hold buys nothing.
  if (!model || !cell) return;
  // One purchase at a time, through the cell's own buy button: off until the server answers, on
  // again after a refusal (from the grid or from the ring's preview alike).
  StartRequest(cell->actionButton(), [model, ringId](UI::ProgressStatePtr state) { return model->BuyRing(std::move(state), ringId); });
}

void WeddingRingShopDialogView::OnRingClicked(const WeddingRingData& data) {
  if (!UI::Openers::hasInstance()) return;
  WeddingRingPreviewDialogParameters preview;
  preview.ring = data.ring;
  preview.type = data.ring.isOwned ? WeddingRingPreviewType::ShopOwned : WeddingRingPreviewType::ShopBuy;
  auto self = weak<WeddingRingShopDialogView>();
  const int32_t id = data.ring.id;
  preview.buttonPressed = [self, id] {
    if (auto* view = self.get()) view->TryToBuyRing(id);
  };
  UI::Openers::instance()->ShowDialogOverOthers<WeddingRingPreviewDialog>(std::any(preview));
}

}  // namespace Vorl
