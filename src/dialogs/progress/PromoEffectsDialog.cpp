/*
 * Shows a card for each of three room effects, paired with the league given for it, and leads on
 * to the message about getting them. Once the base show has finished, the model clears old cards
 * and asks the view for new ones, which the view makes from a template. League data is read from
 * the game configuration at that moment. The rules on when to show the promotion are passed
 * straight on to LeaguesCommon.
 */
#include "dialogs/progress/PromoEffectsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "net/backend/ServerTime.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/inventory/InventoryGoodsWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PromoEffectsDialog, "PromoEffectsDlg", PromoEffectsDialogView)
VORL_DIALOG_ANSWERS(UI::PromoEffectsDialogKey, PromoEffectsDialog)
VORL_GALLERY_SAMPLE(PromoEffectsDialog, "default", [] { return std::any(); })

namespace {

// The league of that id in the configuration; one with only the id where the configuration has
// none (its cup still shows, its name stays empty).
LeagueConfig PromoEffectsLeagueOf(uint32_t leagueId) {
  if (GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr)
    for (const LeagueConfig& league : config->leaguesConfig)
      if (league.leagueId == leagueId) return league;
  LeagueConfig bare;
  bare.leagueId = leagueId;
  return bare;
}

}  // namespace

engine::Routine PromoEffectsDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  ShowEffectCards();
}

void PromoEffectsDialog::ShowEffectCards() {
  PromoEffectsDialogView* view = _view();
  if (!view) return;
  view->ClearCards();
  struct Card {
    EffectType type;
    uint32_t leagueId;
  };
  for (const Card card : {Card{EffectType::RoomEnter, 15}, Card{EffectType::RoomExit, 16}, Card{EffectType::MoveToCenter, 17}}) {
    EffectItem item;
    // The three items share one effectId, so the type is what sets them apart; it also ends up in
    // the name of the card's object.
    item.effectId = 1;
    item.type = card.type;
    view->AddEffectCard(item, PromoEffectsLeagueOf(card.leagueId));
  }
}

int64_t PromoEffectsDialog::LeagueEnd(double leagueExpire) { return LeaguesCommon::PromoEffectsLeagueEnd(leagueExpire); }

bool PromoEffectsDialog::IsLeagueFirstSession(double leagueExpire) { return LeaguesCommon::IsLeagueFirstSession(leagueExpire); }

void PromoEffectsDialog::CacheExpirationTimeInfo(double leagueExpire) { LeaguesCommon::CacheExpirationTimeInfo(leagueExpire); }

bool PromoEffectsDialog::needToShowPromo(double leagueExpire) { return LeaguesCommon::NeedToShowPromoEffects(leagueExpire); }

void PromoEffectsDialog::HowToGet() {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenHowToGetEffectsDialog();
}

PromoEffectView* PromoEffectsDialogView::AddEffectCard(const EffectItem& item, const LeagueConfig& league) {
  engine::SceneObject* prefab = engine::Prefabs::FindTemplate(sceneObject(), "_promoEffectPrefab");
  engine::SceneObject* parent = _effectsParent ? _effectsParent.get() : sceneObject();
  engine::SceneObject* made = prefab ? engine::Instantiate(prefab, parent) : nullptr;
  PromoEffectView* card = made ? made->FindComponent<PromoEffectView>() : nullptr;
  if (!card) {
    // A copy without the card component would stay in the layout as a stray object, so it is
    // destroyed. The caller then gets null, as it does when the template is missing.
    if (made) engine::SceneObject::Destroy(made);
    return nullptr;
  }
  made->SetActive(true);
  made->SetName("_promoEffect_" + std::to_string(static_cast<int>(item.type)));
  card->SetData(item, league);
  return card;
}

size_t PromoEffectsDialogView::cardsCount() const {
  engine::SceneObject* parent = _effectsParent ? _effectsParent.get() : nullptr;
  if (!parent) return 0;
  size_t count = 0;
  for (engine::SceneObject* child : parent->children())
    if (child->isActive() && child->FindComponent<PromoEffectView>()) ++count;
  return count;
}

void PromoEffectsDialogView::ClearCards() {
  engine::SceneObject* parent = _effectsParent ? _effectsParent.get() : nullptr;
  if (!parent) return;
  // The list is copied because detaching a child changes the parent's children during the loop.
  const std::vector<engine::SceneObject*> children = parent->children();
  for (engine::SceneObject* child : children)
    if (child->FindComponent<PromoEffectView>()) {
      // Detached first, so that the card is no longer counted under the parent, whatever the
      // moment at which Destroy frees it.
      child->SetParent(nullptr);
      engine::SceneObject::Destroy(child);
    }
}

void PromoEffectsDialogView::ShowHowToGetDialog() {
  // The model is read before Hide, so the step after closing does not depend on what the view
  // still holds by then.
  PromoEffectsDialog* model = _model();
  Hide();
  if (model) model->HowToGet();
}

}  // namespace Vorl::FeatureDialogs
