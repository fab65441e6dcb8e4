#pragma once
// The medal dialogs: a medal's progress with the way to wear it or take it off, the medal just
// earned, and the medals promo (the last two in their least form, see PendingDialog.h).

#include "dialogs/PendingDialog.h"
#include "net/records/MastersRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace engine {
class Text;
}

namespace Vorl::FeatureDialogs {

class AchievementMedalProgressDialogView;

class AchievementMedalProgressDialog
    : public UI::ADialogWith<UI::AchievementMedalProgressParameters, AchievementMedalProgressDialogView> {
 public:
  VORL_UI_MODEL(AchievementMedalProgressDialog)
  using ShowParameters = UI::AchievementMedalProgressParameters;
  // Runs the equip or the take-off callback once, with the medal's type, and closes.
  void OnEquipButtonPressed();
};

class AchievementMedalProgressDialogView : public UI::AnimatedAppearDialogView<AchievementMedalProgressDialog> {
 public:
  void Fill(const UI::AchievementMedalProgressParameters& parameters);

 private:
  VORL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::Text, _progressText);
  VORL_OPTIONAL_PART(engine::Text, _equipButtonText);
  VORL_BUTTON(_equipButton, OnEquipPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void OnEquipPressed();
};

VORL_PENDING_DIALOG_BEGIN(AchievementMedalReceivedDialog)
  using ShowParameters = UI::AchievementMedalReceivedParameters;
VORL_PENDING_DIALOG_END
VORL_PENDING_DIALOG(AchievementMedalsPromoDialog)

}  // namespace Vorl::FeatureDialogs
