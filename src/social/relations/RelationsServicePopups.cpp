// The relations service's popups: what the server's new-level, updated, warning pushes and a
// page's received rewards open.
#include "dialogs/social/RelationPopupDialogs.h"
#include "games/dating/DatingRoutesController.h"
#include "net/records/ProductType.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/relations/RelationsService.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/framework/Openers.h"

namespace Vorl {
namespace {

// Both preview dialogs and the dating routes screen get this same string, so whatever they open
// from here carries one origin.
constexpr const char* kNewLevelDialogPlace = "from_new_level_dialog";

// Gives null while no Openers exists, and the popups below then return without showing anything.
// It is asked again on each use, button callbacks included, so no pointer to it is kept while a
// dialog is open.
UI::Openers* RelationPopupsOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

}  // namespace

// The product type is tested first and the push's own type counts only when neither preview fits.
// A PersonalDialogBg push of type DatingSimGift therefore opens the reward preview, and its type
// is never read.
void RelationsService::OnRelationNewLevelPopup(const Network::Events::RelationNewLevelPopup& push) {
  UI::Openers* ui = RelationPopupsOpeners();
  if (!ui) return;
  if (push.productType == ProductType::PrivateMessagePhoto || push.productType == ProductType::PersonalDialogBg) {
    UI::Dialogs::RewardPreviewDialogParameters preview;
    preview.productType = push.productType;
    preview.title = push.title;
    preview.description = push.text;
    preview.isShowHideButton = true;
    preview.customPlc = kNewLevelDialogPlace;
    ui->ShowDialogImmediately<UI::Dialogs::RewardPreviewDialog>(std::any(preview));
    return;
  }
  if (push.productType == ProductType::PersonalVorlAnimation) {
    ui->ShowPreviewMutualVorlAnimatedDialog(push.rewardSubId, kNewLevelDialogPlace);
    return;
  }
  FeatureDialogs::RelationNewLevelDialogParameters parameters;
  parameters.profile = push.profile;
  parameters.level = push.level;
  parameters.title = push.title;
  parameters.text = push.text;
  parameters.buttonText = push.buttonTitle;
  // Only the Default kind asks for the close button. A StgTask push gets false here, although
  // OnNewLevelDialogButton treats both kinds alike.
  parameters.isShowCLoseButton = push.type == Network::Events::RelationNewLevelPopupType::Default;
  // The dialog may still be open when the service is gone, so the callback holds this weak token
  // and tests it before it touches `this`.
  std::weak_ptr<char> alive = life();
  // The push is only a reference that need not last until the button is pressed, so its type is
  // copied into the callback.
  const auto type = push.type;
  parameters.onButtonAction = [this, alive, type] {
    if (!alive.expired()) OnNewLevelDialogButton(type);
  };
  ui->ShowDialogImmediately<FeatureDialogs::RelationNewLevelDialog>(std::any(parameters));
}

void RelationsService::OnNewLevelDialogButton(Network::Events::RelationNewLevelPopupType type) {
  using Type = Network::Events::RelationNewLevelPopupType;
  UI::Openers* ui = RelationPopupsOpeners();
  if (!ui) return;
  switch (type) {
    case Type::Default:
    case Type::StgTask: ui->OpenRelationsScreen(""); return;
    // The relations screen is opened before the room is left. Without a routes controller the
    // screen still opens and the room step is skipped.
    case Type::DatingSimVorl:
      ui->OpenRelationsScreen("");
      if (_datingRoutesController) _datingRoutesController->ExitRoomToDatingRoutes();
      return;
    case Type::DatingSimGift:
      // The constant is wrapped in std::string because std::any keeps the exact type: a bare const
      // char* would not be found by a cast to std::string.
      ui->ShowScreenNamed("DatingRoutesScreen", std::any(std::string(kNewLevelDialogPlace)));
      if (_datingRoutesController) _datingRoutesController->ExitRoomToDatingRoutes();
      return;
  }
  // A kind this client does not know: the dialog only closes.
}

void RelationsService::ShowRelationsUpdated(const Network::Events::RelationsUpdatedPopup& push) {
  UI::Openers* ui = RelationPopupsOpeners();
  if (!ui) return;
  FeatureDialogs::RelationsUpdatedDialogParameters parameters;
  parameters.title = push.title;
  parameters.text = push.text;
  parameters.buttonText = push.buttonTitle;
  // Captures nothing of the service, so unlike the new-level button it needs no life token; the
  // openers are looked up at the press.
  parameters.onButtonPressed = [] {
    if (UI::Openers* openers = RelationPopupsOpeners()) openers->OpenRelationsScreen("");
  };
  ui->ShowDialogImmediately<FeatureDialogs::RelationsUpdatedDialog>(std::any(parameters));
}

void RelationsService::ShowRelationsWarning(const Network::Events::RelationsWarning& push) {
  UI::Openers* ui = RelationPopupsOpeners();
  // A warning that names no profiles opens no dialog.
  if (!ui || push.profiles.empty()) return;
  ui->ShowDialogImmediately<FeatureDialogs::RelationsWarningDialog>(std::any(FeatureDialogs::RelationsWarningDialogParameters{push.profiles}));
}

void RelationsService::TryShowCollectedReward(const std::vector<Network::ReceivedReward>& rewards) {
  UI::Openers* ui = RelationPopupsOpeners();
  if (!ui || rewards.empty()) return;
  ui->ShowDialogImmediately<FeatureDialogs::RelationsRewardsDialog>(std::any(FeatureDialogs::RelationsRewardsDialogParameters{rewards}));
}

}  // namespace Vorl
