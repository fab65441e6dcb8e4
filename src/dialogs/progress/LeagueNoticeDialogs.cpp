/*
 * Runs two league notices whose buttons lead to the leagues screen, one of them also to a web page
 * of rules. Both report their show to the server through SaveShown, each under its own popup name,
 * and reach screens through the shared openers. When the openers do not exist, a press opens
 * nothing, though the navigation buttons still hide their dialog.
 */
#include "dialogs/progress/LeagueNoticeDialogs.h"

#include <algorithm>

#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/Profile.h"
#include "progress/leagues/LeaguesScreenShowParameters.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LeaguePromoDialog, "LeaguePromoDlg", LeaguePromoDialogView)
VORL_GALLERY_SAMPLE(LeaguePromoDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(NewLeagueLevelsUnlockedDialog, "NewLeagueLevelsUnlockedDlg", NewLeagueLevelsUnlockedDialogView)
VORL_GALLERY_SAMPLE(NewLeagueLevelsUnlockedDialog, "default", [] { return std::any(); })

namespace {
void SaveShown(const std::string& popup) {
  Network::ShownPopupSaveRequest request;
  request.popup = popup;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

UI::Openers* LeagueOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// ---- The league promo

engine::Routine LeaguePromoDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Sent only once the base show routine has finished, unlike the unlocked levels notice, which
  // reports before it.
  SaveShown("league");
}

void LeaguePromoDialog::GoToLeagueScreen() {
  if (UI::Openers* ui = LeagueOpeners()) ui->ShowScreenNamedWithProgress("LeaguesScreen", {});
}

std::string LeaguePromoDialog::HelpUrl() {
  const Profile* own = PlayerStats::OwnProfile();
  if (!own || !GameConfig::hasInstance()) return {};
  // With user id 42, each "{userId}" in the configured template becomes "42". An empty result,
  // here or above, makes the help button do nothing.
  return Utils::TextUtils::ReplaceAll(GameConfig::instance()->leagueHelpRulesTemplate, "{userId}", std::to_string(own->userId));
}

void LeaguePromoDialogView::OnShowLeaguePressed() {
  if (auto* model = _model()) model->GoToLeagueScreen();
  Hide();
}

void LeaguePromoDialogView::OnHelpPressed() {
  const std::string url = LeaguePromoDialog::HelpUrl();
  if (url.empty()) return;
  if (UI::Openers* ui = LeagueOpeners()) ui->ShowWebView(url);
}

// ---- New league levels unlocked

engine::Routine NewLeagueLevelsUnlockedDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  SaveShown("NewLeagueLevelsUnlockedDialog");
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

uint32_t NewLeagueLevelsUnlockedDialog::HighestLeagueId() {
  // Starting from 0 gives an empty league list the same answer as no config. Ids 3, 7 and 5 give
  // 7, whatever their order.
  uint32_t highest = 0;
  if (GameConfig::hasInstance())
    for (const auto& league : GameConfig::instance()->leaguesConfig) highest = std::max(highest, league.leagueId);
  return highest;
}

void NewLeagueLevelsUnlockedDialog::GoToLeaguesScreen() {
  LeaguesScreenShowParameters parameters;
  parameters.leagueIdAutoScroll = HighestLeagueId();
  if (UI::Openers* ui = LeagueOpeners()) ui->ShowScreenNamed("LeaguesScreen", std::any(parameters));
}

void NewLeagueLevelsUnlockedDialogView::OnGoToLeaguesButtonPressed() {
  // The model is taken before Hide, so the navigation after it does not depend on the view still
  // having one.
  NewLeagueLevelsUnlockedDialog* model = _model();
  Hide();
  if (model) model->GoToLeaguesScreen();
}

}  // namespace Vorl::FeatureDialogs
