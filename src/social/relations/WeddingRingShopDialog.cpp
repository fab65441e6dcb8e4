#include "social/relations/WeddingRingShopDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/RelationshipRecords.h"
#include "social/SocialCollaborators.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/framework/Gallery.h"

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
    Logg::LogError("[WeddingRingShopDialog] The ring " + std::to_string(ringId) + " was not bought: " + bought->error());
    state->OnFailed(bought->error());
    co_return;
  }
  // The server charged the balance and said yes: only now is the ring the player's.
  RelationshipController::SetRingOwned(ringId, true);
  if (life.expired()) co_return;
  if (_parameter.ringOwned) _parameter.ringOwned(ringId);
  if (auto* view = _view()) view->Rebuild();
}

void WeddingRingShopDialogView::Fill(const WeddingRingShopDialogParameters&) { Rebuild(); }

void WeddingRingShopDialogView::Rebuild() {
  ClearWeddingCells(_ringsContainer);
  _cells.clear();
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
    WeddingRingData data;
    data.ring = ring;
    data.isSelectable = false;
    const int32_t id = ring.id;
    data.requestPressed = [self, id](engine::Button* button) {
      if (auto* view = self.get()) view->OnBuyPressed(id, button);
    };
    cell->Initialize(data, {});
    _cells.push_back(cell);
  }
}

void WeddingRingShopDialogView::OnBuyPressed(int32_t ringId, engine::Button* button) {
  WeddingRingShopDialog* model = _model();
  if (!model) return;
  // One purchase a press: off until the server answers, on again after a refusal.
  StartRequest(button, [model, ringId](UI::ProgressStatePtr state) { return model->BuyRing(std::move(state), ringId); });
}

}  // namespace Vorl
