/*
 * Turns a pressed button into a service call or a screen, with the partner's profile taken from
 * the pressed model. Reward, settings and room presses go to the relations service, the others
 * straight to the screen openers. The settings load is the one action that keeps state: a flag
 * blocks a second load, and a life token tells late answers that their load no longer counts.
 */
#include "social/relations/RelationModelButtonsHandler.h"

#include <any>
#include <string>

#include "core/utils/log/Logg.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "net/records/Profile.h"
#include "net/records/RelationSettingRecords.h"
#include "net/records/ShortProfile.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/relations/RelationsService.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RelationPoints.h"

namespace Vorl {

void RelationModelButtonsHandler::OnElementPressed(const std::shared_ptr<Relations::IRelationViewModel>& model,
                                                   Relations::ButtonType buttonType) {
  using Relations::ButtonType;
  // A press without a model, a partner or a service is dropped, whichever button it was. Missing
  // openers are tolerated instead: the branches check ui themselves, so a reward can still be
  // collected.
  std::shared_ptr<ShortProfile> partner = model ? model->GetProfile() : nullptr;
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  RelationsService* service = _relationsService;
  if (!partner || !service) return;
  switch (buttonType) {
    case ButtonType::Reward:
      service->GetRelationReward(model);
      return;
    case ButtonType::Message:
    case ButtonType::Preview:
    // The three open the same conversation with a copy of the partner's profile; Invite alone adds
    // a starting message.
    case ButtonType::Invite: {
      PersonalDialogScreen::ScreenParams params;
      params.profile = std::make_shared<ShortProfile>(*partner);
      if (buttonType == ButtonType::Invite) params.startWithMessage = RelationsService::InviteMessageText();
      if (ui) ui->ShowScreenNamed("PersonalDialogScreen", params);
      return;
    }
    case ButtonType::Gift:
    case ButtonType::Profile: {
      ProfileScreen::ShowParameters params;
      params.user = std::make_shared<ShortProfile>(*partner);
      // Gift and Profile differ in this flag alone.
      params.openGiftShop = buttonType == ButtonType::Gift;
      if (ui) ui->OpenProfileScreen(std::any(params), params.user->userId);
      return;
    }
    case ButtonType::GoToRelations:
      if (ui) ui->ShowScreenNamed("AdvancedRelationsScreen", {});
      return;
    case ButtonType::Settings: {
      if (_isProcessing) return;
      _isProcessing = true;
      // The answers hold the token weakly. Reset() replaces _life and destruction releases it, and
      // either one makes the token expire for a load already under way.
      std::weak_ptr<char> life = _life;
      // Both answers end the load; a late one after the service went changes nothing.
      service->GetUserRelationSettings(
          partner->userId,
          [this, life, partner, ui](const std::vector<RelationSetting>& settings) {
            // This has to come before any member is touched: after destruction `this` dangles, and
            // after Reset() the flag may belong to a newer load.
            if (life.expired()) return;
            _isProcessing = false;
            RelationSettingsScreenParameters params;
            params.settings = settings;
            params.otherProfile = partner;
            if (ui) ui->ShowScreenNamed("RelationSettingsScreen", params);
          },
          [this, life] {
            if (!life.expired()) _isProcessing = false;
          });
      return;
    }
    case ButtonType::Room:
    case ButtonType::ChatMessage: {
      // Stays empty for Room, so that join carries no sender.
      std::any mentioned;
      // The chat line's join opens the room with the partner as its sender.
      if (buttonType == ButtonType::ChatMessage) mentioned = std::make_shared<Profile>(*partner->readOnly());
      service->JoinToUser(
          partner->userId, "AdvancedRelationsScreen",
          [] {
            if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowJoinFriendQueueDialog();
          },
          [] { OnJoinFailed(); }, std::move(mentioned));
      return;
    }
    default:
      Logg::LogError("[RelationModelButtonsHandler] buttonType out of range: " + std::to_string(static_cast<int>(buttonType)));
  }
}

// Static, so the join's failure answer needs no handler and works after this one is gone. The
// openers are looked up again because the answer may come when they no longer exist.
void RelationModelButtonsHandler::OnJoinFailed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::CantFindRoomDialog>();
}

}  // namespace Vorl
