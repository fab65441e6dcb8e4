#pragma once
// What the messages and profile screens use of the app's controllers and services, handed by
// the composition root through the links (UI::AppLinks::collaborators) and asked for anew at each
// use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class AboutService;
class ProceduralUIController;
class AdsIntervalShowingController;
class ChatImageController;
class ClansService;
class DatingRoutesController;
class DialogLockedService;
class DialogsController;
class FactsService;
class GameConfig;
class IRoomPresence;
class ITutorialProfileSteps;
class InGameNotificationController;
class MastersController;
class MessageHintService;
class MessagesController;
class MicrophonePermissionProvider;
class ModerationController;
class PlayerStats;
class ProfileSettingsService;
class RelationsController;
class RelationsService;
class RelationshipController;
class ToDController;
class UpdateProfileService;
class UserSubscriptionsController;
class VipSystemController;
class VoiceFileStorageService;
class VoicePlaybackService;
class VoiceRecordService;
}
namespace Vorl::Auth {
class AuthUserController;
class AuthorizationController;
}
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::Notifications {
class PushNotifications;
}
namespace Vorl::UI {
class IMessageStickers;
class IMessageTranslation;
class IShakes;
class UIManager;
class Openers;
}

namespace Vorl {

struct SocialCollaborators {
  // The record the links answer; none without links.
  static const SocialCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<SocialCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  AboutService* aboutService = nullptr;
  AdsIntervalShowingController* adsIntervalShowingController = nullptr;
  // Builds the redesign's bottom bar into the conversation list's footer.
  ProceduralUIController* proceduralUIController = nullptr;
  Auth::AuthUserController* authUserController = nullptr;
  Auth::AuthorizationController* authorizationController = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  ChatImageController* chatImageController = nullptr;
  ClansService* clansService = nullptr;
  DatingRoutesController* datingRoutesController = nullptr;
  DialogLockedService* dialogLockedService = nullptr;
  DialogsController* dialogsController = nullptr;
  FactsService* factsService = nullptr;
  GameConfig* gameConfig = nullptr;
  InGameNotificationController* inGameNotificationController = nullptr;
  MastersController* mastersController = nullptr;
  MessageHintService* messageHintService = nullptr;
  UI::IMessageStickers* messageStickersController = nullptr;
  MessagesController* messagesController = nullptr;
  MicrophonePermissionProvider* microphonePermissionProvider = nullptr;
  ModerationController* moderationController = nullptr;
  PlayerStats* playerStats = nullptr;
  ProfileSettingsService* profileSettingsService = nullptr;
  Notifications::PushNotifications* pushNotifications = nullptr;
  RelationsController* relationsController = nullptr;
  RelationsService* relationsService = nullptr;
  RelationshipController* relationshipController = nullptr;
  IRoomPresence* roomState = nullptr;
  // The truth-or-dare matches' counts and hints (the followers screen's matches page).
  ToDController* toDController = nullptr;
  UI::IShakes* shakeService = nullptr;
  UI::IMessageTranslation* translationService = nullptr;
  ITutorialProfileSteps* tutorialRoomController = nullptr;
  UI::UIManager* uiManager = nullptr;
  UpdateProfileService* updateProfileService = nullptr;
  UserSubscriptionsController* userSubscriptionsController = nullptr;
  VipSystemController* vipSystemController = nullptr;
  VoiceFileStorageService* voiceFileStorageService = nullptr;
  VoicePlaybackService* voicePlaybackService = nullptr;
  VoiceRecordService* voiceRecordService = nullptr;
  // The facade's openers while the root holds a facade; none otherwise.
  UI::Openers* openers = nullptr;
};

}  // namespace Vorl
