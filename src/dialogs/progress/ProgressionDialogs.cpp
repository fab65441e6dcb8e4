/*
 * Fills three notices: a countdown to a league's end, a text handed in by whoever opens the
 * dialog, and an explanation of one kind of rating. In each, the view draws what it is given. The
 * countdown's end is computed here, from the configuration's reference time and the player's
 * league, and passes from the model to the view's timer before the base show goes on.
 */
#include "dialogs/progress/ProgressionDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "dialogs/progress/RatingsHelpDialog.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"
#include "dialogs/DialogsCollaborators.h"
#include "data/player/DailyTaskContext.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/LeagueRecords.h"
#include "ui/widgets/TimerBase.h"
#include <algorithm>

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(VorlesLimitForLeagueDialog, "VorlesLimitForLeagueDlg", VorlesLimitForLeagueDialogView)
VORL_GALLERY_SAMPLE(VorlesLimitForLeagueDialog, "default", [] { return std::any(); })

int64_t VorlesLimitForLeagueDialog::LeagueEndsAt(PlayerStats* player) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || config->referenceTime <= 0 || !player) return 0;
  // A hostile or broken count never makes a date past any calendar.
  const double expire = std::clamp(player->league().expire, 0.0, 3.0e9);
  // `expire` counts seconds from referenceTime and loses its fraction: a reference time of
  // 1700000000 and 3600.7 seconds give 1700003600. A negative count is taken as 0, which puts the
  // end at the reference time itself.
  return config->referenceTime + static_cast<int64_t>(expire);
}

engine::Routine VorlesLimitForLeagueDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  PlayerStats* player = app && app->playerStats ? app->playerStats : PlayerStats::Current();
  // A null player is passed on as it is: LeagueEndsAt turns it into 0, and the view turns that
  // into a hidden timer.
  if (auto* view = _view()) view->SetEndTime(LeagueEndsAt(player));
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void VorlesLimitForLeagueDialogView::SetEndTime(int64_t unixSeconds) {
  if (!_timer) return;
  if (unixSeconds <= 0) {
    _timer->Show(false);
    return;
  }
  _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(unixSeconds));
}


VORL_DIALOG_RESOURCE(LeaguepassUnavailableDialog, "LeaguepassUnavailableDlg", LeaguepassUnavailableDialogView)
VORL_DIALOG_ANSWERS(UI::LeaguepassUnavailableDialogKey, LeaguepassUnavailableDialog)
VORL_GALLERY_SAMPLE(LeaguepassUnavailableDialog, "waiting", [] {
  return std::any(std::string("Please wait. Rewards are being sent out and new groups are forming."));
})

void LeaguepassUnavailableDialogView::Initialize(const std::string& descriptionMsg) {
  if (_description) _description->SetText(descriptionMsg);
}

// ---- Ratings help

VORL_DIALOG_RESOURCE(RatingsHelpDialog, "RatingsHelpDlg", RatingsHelpDialogView)
VORL_DIALOG_ANSWERS(UI::RatingsHelpDialogKey, RatingsHelpDialog)
VORL_GALLERY_SAMPLE(RatingsHelpDialog, "coins", [] {
  return std::any(RatingsHelpDialog::ShowParameters{Config::RatingTopType::PurchaseCoins});
})

void RatingsHelpDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Fill(RatingsHelpParameters{});
}

void RatingsHelpDialogView::Init(Config::RatingTopType type) {
  using Config::RatingTopType;
  // The first entry of the type wins. With no entry the picture keeps whatever sprite it had,
  // while the text below is still set.
  for (const auto& entry : _sprites)
    if (entry.type == type) {
      if (_example) _example->SetSprite(entry.sprite);
      break;
    }
  const auto& texts = LocalizationData::instance();
  std::string text;
  // A type outside these three leaves the text empty, and the empty text is still set, so no
  // explanation of an earlier type stays on screen.
  switch (type) {
    case RatingTopType::PurchaseCoins:
      text = texts.GetString("ostrel_ratings_help_purchase", "The indicators of this rating depend on the number of coins purchased by the players.");
      break;
    case RatingTopType::ReceiveGift:
      text = texts.GetString("ostrel_ratings_help_receive", "The indicators of this rating depend on the number of coins that players have spent on you.");
      break;
    case RatingTopType::SendGift:
      text = texts.GetString("ostrel_ratings_help_send", "The indicators of this rating depend on the number of coins spent on gifts to other players.");
      break;
  }
  _description->SetText(text);
}

}  // namespace Vorl::FeatureDialogs
