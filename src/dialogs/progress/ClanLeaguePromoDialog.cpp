/*
 * Shows the clan league promo and routes its buttons. On show the base dialog finishes first, then
 * the model reports the popup by name and tells the view whether the player is in a clan, which
 * decides if the search button appears. Presses travel from the view to the model, which opens the
 * rules page or the clan search and then hides the view.
 */
#include "dialogs/progress/ClanLeaguePromoDialog.h"

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/Profile.h"
#include "progress/leagues/LeaguesWebPages.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ClanLeaguePromoDialog, "ClanLeaguePromoDlg", ClanLeaguePromoDialogView)
VORL_DIALOG_ANSWERS(UI::ClanLeaguePromoDialogKey, ClanLeaguePromoDialog)
VORL_GALLERY_SAMPLE(ClanLeaguePromoDialog, "default", [] { return std::any(); })

namespace {

// The signed-in player's card; none before the profile is loaded.
const Profile* OwnClanProfile() {
  PlayerStats* stats = PlayerStats::Current();
  // A zero userId counts as not loaded, so callers make one null check for both a missing player
  // and an unloaded profile.
  return stats && stats->profile().userId ? &stats->profile() : nullptr;
}

}  // namespace

engine::Routine ClanLeaguePromoDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  Network::ShownPopupSaveRequest request;
  request.popup = kPopupName;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
  const Profile* own = OwnClanProfile();
  // With no loaded profile this passes false, so the search button is offered just as for a player
  // without a clan.
  if (auto* view = _view()) view->Initialize(own && own->isInClan());
}

void ClanLeaguePromoDialog::OnInfoPressed() {
  const Profile* own = OwnClanProfile();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Without a profile or config there is no page to open, so the dialog stays up.
  if (!own || !config) return;
  LeaguesWebPages::OpenForPlayer(config->clanLeagueHelpRulesTemplate, own->userId);
  if (auto* view = _view()) view->Hide();
}

void ClanLeaguePromoDialog::OnSearchPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->TryOpenClanSearchScreen("from_promo");
  if (auto* view = _view()) view->Hide();
}

void ClanLeaguePromoDialogView::Initialize(bool haveClan) {
  if (_clanSearchBtn) _clanSearchBtn->sceneObject()->SetActive(!haveClan);
}

void ClanLeaguePromoDialogView::OnInfoPressed() {
  if (auto* model = _model()) model->OnInfoPressed();
}

void ClanLeaguePromoDialogView::OnSearchPressed() {
  RunOnce(_clanSearchBtn, [this] {
    if (auto* model = _model()) model->OnSearchPressed();
  });
}

}  // namespace Vorl::FeatureDialogs
