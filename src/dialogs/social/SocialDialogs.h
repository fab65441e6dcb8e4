#pragma once
// Social dialogs in their least form (see PendingDialog.h): what the facade files.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/DatingButtonModel.h"
#include "data/config/RelationsConfigRecords.h"
#include "net/records/DatingRecords.h"
#include "net/records/ShortProfile.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/ProductBasic.h"
#include "net/backend/RoomStatus.h"
#include "dialogs/PendingDialog.h"
#include "dialogs/social/AboutStartDialog.h"
#include "dialogs/social/ChangeProfileDialogs.h"
#include "dialogs/social/DatingRoutesOnboardingPartnerTasksDialog.h"
#include "dialogs/social/DatingRoutesQuestDialogs.h"
#include "dialogs/social/DatingSimChangeDialogs.h"
#include "dialogs/social/FactsDialogs.h"
#include "dialogs/social/RelationsOnboardingDialog.h"
#include "ui/framework/TutorialRoomViews.h"
#include "data/player/ProfileAboutModel.h"
#include "data/player/ProfileFactsModel.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(FreeMentorsInviteDialog)
// Leaving the free mentors programme, and its rules.
// The programme's rules, opened over the mentors' screens: it never waits behind them.
VORL_PENDING_DIALOG_BEGIN(FreeMentorsRulesDialog)
  bool queued() const override { return false; }
VORL_PENDING_DIALOG_END

// The dating routes' partner onboarding at the table: choosing a partner, and the tasks with one.

// The partner chosen on the dating routes' screen could not be joined; `onHide` runs as it closes.
VORL_PENDING_DIALOG_BEGIN(DatingRoutesOnboardingJoinPartnerFailedDialog)
  struct ShowParameters {
    std::string partnerName;
    std::function<void()> onHide;
  };
VORL_PENDING_DIALOG_END

struct ChangePhotoDialogParameters {
  bool isShowLinkSocNet = false;
  bool isShowClose = false;
  bool isFromTutorial = false;
  // Replaces the dialog's own photo pick when set.
  std::function<void()> getPhotoOverride;
  // False after the player saved an own photo, true after the default picture was sent.
  std::function<void(bool isDefault)> onDone;
  // Called when the dialog closes without a photo.
  std::function<void()> onClosed;
};
// The way to a new profile photo: the own picture through the caller's pick, or closing.
class ChangePhotoDialogView;
class ChangePhotoDialog : public UI::ADialogWith<ChangePhotoDialogParameters, ChangePhotoDialogView> {
 public:
  VORL_UI_MODEL(ChangePhotoDialog)
  using ShowParameters = ChangePhotoDialogParameters;
  // Hides the dialog, then runs the caller's own photo pick.
  void PickOwnPhoto();
  // Hides the dialog and tells the caller no photo came.
  void Close();
};
class ChangePhotoDialogView : public UI::AnimatedAppearDialogView<ChangePhotoDialog> {
 public:
  void Fill(const ChangePhotoDialogParameters& parameters);

 private:
  VORL_BUTTON(_ownPhotoButton, OnOwnPhotoPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
  void OnOwnPhotoPressed();
  void OnClosePressed();
};

VORL_PENDING_DIALOG_BEGIN(ChangePhotoVerifiedDialog)
  struct ShowParameters {
    // The page's buttons: id 0 after a verified photo, 1 when verification is skipped, 2 for back.
    std::vector<::Vorl::DatingApp::ButtonModel> buttons;
    std::function<void(const ::Vorl::DatingApp::ButtonModel&)> onButtonPressed;
    // "verified", "unverified" or "returned", with the successful and unsuccessful counts.
    std::function<void(const std::string& actionResult, int successful, int unsuccessful)> onDone;
  };
VORL_PENDING_DIALOG_END

}  // namespace Vorl::FeatureDialogs
