#pragma once
// What the dialogs of this folder use of the app's controllers and services, handed by the
// composition root through the links (UI::AppLinks::collaborators) and asked for anew at each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class Advertising;
class AdsRemarketingController;
class ClansController;
class ClansService;
class ICarromTaskList;
class DailyTaskController;
class DoubleRewardedChangeController;
class EventContestController;
class EventContestOffersController;
class LeaguesController;
class FruitRouletteController;
class FreeMentorsController;
class MagicBoxesController;
class MastersController;
class MultiQuestService;
class IUserInfoTutorial;
class MobilePayments;
class NiceOffersController;
class PayWallRestrictionController;
class PetOffersController;
class PetsController;
class PlayerStats;
class RewardTrackService;
class RewardedVideoAvailabilityController;
class IRewardsClaim;
class LandingPageController;
class RichEffectOffersController;
class SalesController;
class TripleOfferController;
class ValueOffersController;
class VipController;
class VipSystemController;
class VorlPassController;
class WinStreakService;
}
namespace Vorl::UI {
class IAboutFlow;
class IPetsStorageRoute;
class IEmoticonAnimations;
class IEmoticonSlotsSaving;
class IMessageStickers;
class IPrivateMessageSending;
class IProfileFacts;
class IRoomLabelSending;
class IStickerFlights;
class ISeatPreviews;
class IStoryEnergyBars;
class IVoteAnswers;
}  // namespace Vorl::UI
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::Offers {
class OffersController;
}

namespace Vorl {

struct DialogsCollaborators {
  // The record the links answer; none without links.
  static const DialogsCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<DialogsCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  UI::IAboutFlow* aboutService = nullptr;
  Advertising* advertising = nullptr;
  AdsRemarketingController* adsRemarketingController = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  ClansController* clans = nullptr;
  // The in-game sticker flights (the in-game notification controller).
  UI::IStickerFlights* stickerFlights = nullptr;
  ClansService* clansService = nullptr;
  // The carrom game's daily tasks; none without the mini games.
  ICarromTaskList* carromTaskList = nullptr;
  // The daily tasks and the event contest's daily tasks of the task button's dialog.
  DailyTaskController* dailyTaskController = nullptr;
  DoubleRewardedChangeController* doubleRewardedChangeController = nullptr;
  // The emoticon slots' save.
  UI::IEmoticonSlotsSaving* emoticonsService = nullptr;
  // The emoticons' animations a reward preview plays; the sticker catalogue a preview looks up.
  UI::IEmoticonAnimations* emoticonAnimations = nullptr;
  const UI::IMessageStickers* messageStickers = nullptr;
  UI::IRoomLabelSending* entertainersController = nullptr;
  // The speakers room owner's message to the listeners.
  UI::IRoomLabelSending* speakersRoomAdminMessage = nullptr;
  EventContestController* eventContestController = nullptr;
  EventContestOffersController* eventContestOffersController = nullptr;
  UI::IProfileFacts* factsService = nullptr;
  // The league tour's rewards; the pets a reward's box grants.
  LeaguesController* leaguesController = nullptr;
  PetsController* petsController = nullptr;
  // A padawan's quests: their start and refuse.
  MastersController* mastersController = nullptr;
  // The quest groups the multi-quest dialogs choose from, and the profile steps a chosen quest
  // waits for.
  MultiQuestService* multiQuestService = nullptr;
  IUserInfoTutorial* userInfoTutorial = nullptr;
  // The roulette's bet history and its live records.
  FruitRouletteController* fruitRouletteController = nullptr;
  // The mentors' programme: leaving it.
  FreeMentorsController* freeMentorsController = nullptr;
  MagicBoxesController* magicBoxesController = nullptr;
  MobilePayments* mobilePayments = nullptr;
  NiceOffersController* niceOffersController = nullptr;
  // Whether the bank shows the landing page's place.
  LandingPageController* landingPageController = nullptr;
  Offers::OffersController* offersController = nullptr;
  PayWallRestrictionController* payWallRestrictionController = nullptr;
  PetOffersController* petOffersController = nullptr;
  // The pets' storage and its sale; none without the pets.
  UI::IPetsStorageRoute* petsStorage = nullptr;
  PlayerStats* playerStats = nullptr;
  // A first message written from a dialog (the match dialog's), without opening the conversation.
  UI::IPrivateMessageSending* privateMessages = nullptr;
  RewardTrackService* rewardTrackService = nullptr;
  RewardedVideoAvailabilityController* rewardedVideoAvailabilityController = nullptr;
  IRewardsClaim* rewardsController = nullptr;
  RichEffectOffersController* richEffectOffersController = nullptr;
  SalesController* salesController = nullptr;
  // The room's seats in a preview dialog's template.
  const UI::ISeatPreviews* seatPreviews = nullptr;
  // The story's energy panel in the multi-quest dialogs; none without the story.
  UI::IStoryEnergyBars* storyEnergyBars = nullptr;
  TripleOfferController* tripleOfferController = nullptr;
  ValueOffersController* valueOffersController = nullptr;
  VipController* vipController = nullptr;
  VipSystemController* vipSystemController = nullptr;
  VorlPassController* vorlPassController = nullptr;
  UI::IVoteAnswers* voteService = nullptr;
  WinStreakService* winStreakService = nullptr;
};

}  // namespace Vorl
