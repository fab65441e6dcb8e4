#include "dialogs/progress/ProgressionDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "dialogs/progress/RatingsHelpDialog.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(AlbumsPromoDialog, "AlbumsPromoDlg", AlbumsPromoDialogView)
VORL_DIALOG_RESOURCE(ClanLeaguePromoDialog, "ClanLeaguePromoDlg", ClanLeaguePromoDialogView)
VORL_DIALOG_RESOURCE(DailyTasksListDialog, "DailyTasksListDlg", DailyTasksListDialogView)
VORL_DIALOG_RESOURCE(MultiQuestGroupsDialog, "MultiQuestGroupsDlg", MultiQuestGroupsDialogView)
VORL_GALLERY_SAMPLE(MultiQuestGroupsDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(MultiQuestTasksDialog, "MultiQuestTasksDlg", MultiQuestTasksDialogView)
VORL_GALLERY_SAMPLE(MultiQuestTasksDialog, "default", [] { return std::any(MultiQuestTasksDialog::ShowParameters{}); })
VORL_DIALOG_RESOURCE(MastersQuestDialog, "MastersQuestDlg", MastersQuestDialogView)
VORL_DIALOG_ANSWERS(UI::MastersQuestDialogKey, MastersQuestDialog)
VORL_GALLERY_SAMPLE(MastersQuestDialog, "default", [] {
  MastersQuestDialog::ShowParameters parameters;
  parameters.textForPadawan = "Let us <b>play</b> together";
  parameters.onAcceptQuest = [] {};
  return std::any(parameters);
})

void MastersQuestDialog::OnAcceptPressed() {
  // Taken out first: the accept acts once however often the button is pressed.
  auto accept = std::move(_parameter.onAcceptQuest);
  _parameter.onAcceptQuest = {};
  if (auto* view = _view()) view->Hide();
  if (accept) accept();
}

void MastersQuestDialogView::Fill(const UI::MastersQuestParameters& parameters) {
  // The master's words as the server sent them.
  if (_descriptionText) _descriptionText->SetText(parameters.textForPadawan);
  if (_acceptButtonText)
    _acceptButtonText->SetText(parameters.onAcceptQuest ? LocalizationData::instance().GetString("ostrel_masters_quest_accept", "Start task")
                                                        : std::string("OK"));
}

void MastersQuestDialogView::OnAcceptPressed() {
  if (auto* model = _model()) model->OnAcceptPressed();
}
VORL_DIALOG_RESOURCE(LeagueOnboardingDialog, "LeagueOnboardingDlg", LeagueOnboardingDialogView)
VORL_DIALOG_ANSWERS(UI::LeagueOnboardingDialogKey, LeagueOnboardingDialog)
VORL_GALLERY_SAMPLE(LeagueOnboardingDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(LeaguePromoDialog, "LeaguePromoDlg", LeaguePromoDialogView)
VORL_DIALOG_RESOURCE(NewLeagueLevelsUnlockedDialog, "NewLeagueLevelsUnlockedDlg", NewLeagueLevelsUnlockedDialogView)
VORL_DIALOG_RESOURCE(TaskFinishedDialog, "TaskFinishedDialog", TaskFinishedDialogView)
VORL_DIALOG_RESOURCE(VorlPassEndDialog, "VorlPassEndDlg", VorlPassEndDialogView)
VORL_DIALOG_RESOURCE(VorlPassEndIsNearBuyInPastDialog, "VorlPassEndIsNearBuyInPastDlg", VorlPassEndIsNearBuyInPastDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndIsNearBuyInPastDialogKey, VorlPassEndIsNearBuyInPastDialog)
VORL_DIALOG_RESOURCE(VorlPassEndIsNearLevelsDialog, "VorlPassEndIsNearLevelsDlg", VorlPassEndIsNearLevelsDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndIsNearLevelsDialogKey, VorlPassEndIsNearLevelsDialog)
VORL_DIALOG_RESOURCE(VorlPassEndIsNearNeverBuyDialog, "VorlPassEndIsNearNeverBuyDlg", VorlPassEndIsNearNeverBuyDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndIsNearNeverBuyDialogKey, VorlPassEndIsNearNeverBuyDialog)
VORL_DIALOG_RESOURCE(VorlPassFullScreenPromoDialog, "VorlPassFullScreenPromoDlg", VorlPassFullScreenPromoDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassFullScreenPromoDialogKey, VorlPassFullScreenPromoDialog)
VORL_DIALOG_RESOURCE(VorlPassPointsRewardDialog, "VorlPassPointsRewardDlg", VorlPassPointsRewardDialogView)
VORL_DIALOG_RESOURCE(VorlPassPromoMultipageDialog, "VorlPassPromoMultipageDlg", VorlPassPromoMultipageDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassPromoMultipageDialogKey, VorlPassPromoMultipageDialog)
VORL_DIALOG_RESOURCE(VorlesLimitForLeagueDialog, "VorlesLimitForLeagueDlg", VorlesLimitForLeagueDialogView)

VORL_DIALOG_RESOURCE(StickersBoostersDialog, "StickersBoostersDlg", StickersBoostersDialogView)
VORL_GALLERY_SAMPLE(StickersBoostersDialog, "default", [] { return std::any(); })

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
  for (const auto& entry : _sprites)
    if (entry.type == type) {
      if (_example) _example->SetSprite(entry.sprite);
      break;
    }
  const auto& texts = LocalizationData::instance();
  std::string text;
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
