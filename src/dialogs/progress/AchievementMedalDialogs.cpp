#include "dialogs/progress/AchievementMedalDialogs.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

namespace {
std::string MedalDialogText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

UI::AchievementMedalProgressParameters GalleryMedalProgress(uint32_t stage) {
  auto medal = std::make_shared<Config::AchievementMedal>();
  medal->version = MedalVersion::achievement;
  medal->medalType = MedalTypes::sendGifts;
  medal->currentStage = stage;
  medal->currentStageName = stage ? "Gift <b>giver</b>" : "";
  medal->currentPoints = 40;
  medal->stages = {{1, 50, "Gift <b>giver</b>", "Send 50 gifts"}, {2, 200, "Generous", "Send 200 gifts"}};
  UI::AchievementMedalProgressParameters parameters;
  parameters.medal = medal;
  return parameters;
}
}  // namespace

VORL_DIALOG_RESOURCE(AchievementMedalProgressDialog, "AchievementMedalProgressDlg", AchievementMedalProgressDialogView)
VORL_DIALOG_ANSWERS(UI::AchievementMedalProgressDialogKey, AchievementMedalProgressDialog)
VORL_GALLERY_SAMPLE(AchievementMedalProgressDialog, "earned", [] { return std::any(GalleryMedalProgress(1)); })
VORL_GALLERY_SAMPLE(AchievementMedalProgressDialog, "unearned", [] { return std::any(GalleryMedalProgress(0)); })
VORL_DIALOG_RESOURCE(AchievementMedalReceivedDialog, "AchievementMedalReceivedDlg", AchievementMedalReceivedDialogView)
VORL_DIALOG_ANSWERS(UI::AchievementMedalReceivedDialogKey, AchievementMedalReceivedDialog)
VORL_GALLERY_SAMPLE(AchievementMedalReceivedDialog, "default", [] { return std::any(UI::AchievementMedalReceivedParameters{}); })
VORL_DIALOG_RESOURCE(AchievementMedalsPromoDialog, "AchievementMedalsPromoDlg", AchievementMedalsPromoDialogView)
VORL_DIALOG_ANSWERS(UI::AchievementMedalsPromoDialogKey, AchievementMedalsPromoDialog)
VORL_GALLERY_SAMPLE(AchievementMedalsPromoDialog, "default", [] { return std::any(); })

void AchievementMedalProgressDialog::OnEquipButtonPressed() {
  // Copies: the callback may open this dialog again with another parameter.
  const auto parameters = _parameter;
  if (auto* view = _view()) view->Hide();
  if (!parameters.medal) return;
  const auto& callback = parameters.isEquipped ? parameters.onUnequipPressed : parameters.onEquipPressed;
  if (callback) callback(parameters.medal->medalType);
}

void AchievementMedalProgressDialogView::Fill(const UI::AchievementMedalProgressParameters& parameters) {
  const auto* medal = parameters.medal.get();
  const bool earned = medal && medal->currentStage > 0;
  // Stage names and descriptions are the server's texts: shown as they are.
  _titleText->SetText(medal && !medal->currentStageName.empty() ? medal->currentStageName
                                                                : MedalDialogText("ostrel_achievements_medal_locked", "Not earned yet"));
  if (_descriptionText) {
    std::string description;
    if (medal)
      for (const auto& stage : medal->stages)
        if (stage.stage == medal->currentStage + 1 || (description.empty() && stage.stage == medal->currentStage))
          description = stage.stageDescription;
    _descriptionText->SetText(description);
  }
  if (_progressText && medal) {
    uint32_t goal = 0;
    for (const auto& stage : medal->stages)
      if (stage.stage == medal->currentStage + 1) goal = stage.pointsGoal;
    _progressText->SetText(goal ? std::to_string(medal->currentPoints) + " / " + std::to_string(goal) : std::string());
  }
  if (_equipButtonText)
    _equipButtonText->SetText(parameters.isEquipped ? MedalDialogText("ostrel_achievements_unequip", "Remove")
                                                    : MedalDialogText("ostrel_achievements_equip", "Equip"));
  // An unearned medal cannot be worn.
  if (_equipButton) _equipButton->sceneObject()->SetActive(earned);
}

void AchievementMedalProgressDialogView::OnEquipPressed() {
  if (auto* model = _model()) model->OnEquipButtonPressed();
}

}  // namespace Vorl::FeatureDialogs
