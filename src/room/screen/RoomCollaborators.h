/*
 * A plain record of raw pointers travels as one value, so a room class takes the record rather
 * than a long parameter list. It owns nothing: copying it copies addresses and destroying it
 * deletes nothing. The pointers start as null and are filled by whoever builds the record, so a
 * reader checks the ones it needs before use. The one member that tells whether a kept copy may
 * still be followed is the weak lifetime token. The classes are only named here, so a source file
 * that calls through a pointer includes that class's own header.
 */
#pragma once
// What the room screen, its view, its panels and the room's shops use of the app's controllers and
// services, handed by the composition root through the links (UI::AppLinks::collaborators) and
// asked for anew at each use.

#include <memory>

namespace Vorl {
// Declarations are enough because the record holds nothing but pointers to these classes. Holding
// one by value, or calling a method in this header, would need its full definition.
class AboutService;
class Advertising;
class AlbumsController;
class BottleWithFriendController;
class ChatImageController;
class DailyTaskController;
class DatingRoutesController;
class DatingRoutesOnboardingService;
class DialogLockedService;
class DoubleRewardedChangeController;
class EmoticonAnimationAssetsService;
class EmoticonsService;
class EntertainersController;
class EventContestController;
class FruitRouletteController;
class GameConfig;
class GiftsController;
class GiftsNewbieToPlayerController;
class HallOfFameController;
class InGameNotificationController;
class MagicBoxesController;
class MastersController;
class MessageHintService;
class MessageStickersController;
class MicrophonePermissionProvider;
class MiniGamesController;
class ModerationController;
class MultiQuestService;
class PayWallRestrictionController;
class PetsController;
class PlayerStats;
class PopupsController;
class ProfileUpdateService;
class RelationsController;
class RelationsService;
class RelationshipController;
class RetroStoreService;
class RewardTrackService;
class RewardedVideoAvailabilityController;
class RoomChangeWithPhotoService;
class RoomController;
class RoomMusicService;
class RoomState;
class SalesController;
class SaveTheGirlController;
class ShowMatchedDialogService;
class SpeakersRoomController;
class ToDController;
class TranslationService;
class TutorialRoomController;
class UserSubscriptionsController;
class VipController;
class VipSystemController;
class VoiceGameController;
class VorlPassController;
class WinStreakService;
}
namespace Vorl::Network {
// Declared in its own namespace, since the same name declared directly in Vorl would be a
// different type and the pointer below would not match the real class.
class BackendConnection;
}
namespace Vorl::Offers {
class OffersController;
}
namespace Vorl::UI {
class UIManager;
class Openers;
}

namespace Vorl::Room {

// A default-made record has null pointers and an empty lifetime, and an empty weak_ptr counts as
// expired, so code that tests the lifetime first treats such a record as gone. A live lifetime
// says nothing about a single pointer: that one can still be null and needs its own check.
struct RoomCollaborators {
  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  AboutService* aboutService = nullptr;
  Advertising* advertising = nullptr;
  AlbumsController* albumsController = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  BottleWithFriendController* bottleWithFriendController = nullptr;
  // The member's name is shorter than its type's, so a search for the type name in lower case does
  // not find its uses.
  RoomChangeWithPhotoService* changeWithPhotoService = nullptr;
  ChatImageController* chatImageController = nullptr;
  DailyTaskController* dailyTaskController = nullptr;
  DatingRoutesController* datingRoutesController = nullptr;
  DatingRoutesOnboardingService* datingRoutesOnboardingService = nullptr;
  DialogLockedService* dialogLockedService = nullptr;
  DoubleRewardedChangeController* doubleRewardedChangeController = nullptr;
  EmoticonAnimationAssetsService* emoticonAnimationsService = nullptr;
  EmoticonsService* emoticonsService = nullptr;
  EntertainersController* entertainersController = nullptr;
  EventContestController* eventContestController = nullptr;
  FruitRouletteController* fruitRouletteController = nullptr;
  GameConfig* gameConfig = nullptr;
  GiftsController* giftsController = nullptr;
  GiftsNewbieToPlayerController* giftsNewbieToPlayerController = nullptr;
  HallOfFameController* hallOfFameController = nullptr;
  InGameNotificationController* inGameNotificationController = nullptr;
  MagicBoxesController* magicBoxesController = nullptr;
  MastersController* mastersController = nullptr;
  MessageHintService* messageHintService = nullptr;
  MessageStickersController* messageStickersController = nullptr;
  MicrophonePermissionProvider* microphonePermissionProvider = nullptr;
  MiniGamesController* miniGamesController = nullptr;
  // Not const here, while the chat hookup keeps the same controller as a pointer to const; the
  // conversion in that direction is implicit.
  ModerationController* moderationController = nullptr;
  MultiQuestService* multiQuestService = nullptr;
  Offers::OffersController* offersController = nullptr;
  PayWallRestrictionController* payWallRestrictionController = nullptr;
  PetsController* petsController = nullptr;
  PlayerStats* playerStats = nullptr;
  PopupsController* popupsController = nullptr;
  ProfileUpdateService* profileUpdateService = nullptr;
  // Three members with close names follow, each of a different, unrelated-looking type, so read
  // the type and not just the name when picking one.
  RelationsController* relationsController = nullptr;
  RelationsService* relationsService = nullptr;
  RelationshipController* relationshipController = nullptr;
  RetroStoreService* retroStoreService = nullptr;
  RewardTrackService* rewardTrackService = nullptr;
  RewardedVideoAvailabilityController* rewardedVideoAvailabilityController = nullptr;
  RoomController* roomController = nullptr;
  RoomMusicService* roomMusicService = nullptr;
  // The room state can go before its users do. A class that keeps it takes a weak handle from it,
  // as RoomDialogsController does, rather than this bare pointer.
  RoomState* roomState = nullptr;
  SalesController* salesController = nullptr;
  SaveTheGirlController* saveTheGirlController = nullptr;
  ShowMatchedDialogService* showMatchedDialogService = nullptr;
  SpeakersRoomController* speakersRoomController = nullptr;
  ToDController* toDController = nullptr;
  TranslationService* translationService = nullptr;
  TutorialRoomController* tutorialRoomController = nullptr;
  UI::UIManager* uiManager = nullptr;
  UserSubscriptionsController* userSubscriptionsController = nullptr;
  VipController* vipController = nullptr;
  VipSystemController* vipSystemController = nullptr;
  VoiceGameController* voiceGameController = nullptr;
  VorlPassController* vorlPassController = nullptr;
  // The facade's openers while the root holds a facade; none otherwise.
  UI::Openers* openers = nullptr;
  WinStreakService* winStreakService = nullptr;
};

}  // namespace Vorl::Room
