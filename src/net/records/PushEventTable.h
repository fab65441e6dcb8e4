/*
 * Builds a compile-time catalogue of the push-event records and a way to walk it. The records are
 * held only as template arguments of one list type, so the catalogue has no runtime storage and
 * nothing to initialise or lock. The visitor function unpacks that list and hands each record
 * type, with its method text, to a caller's generic functor, which decides what to do with the
 * pair. A new push event therefore needs its record header included here, a static kMethodName in
 * the record and an entry in the list; no other line of this header changes.
 */
#pragma once
// The push-event table: every record a websocket message may carry, each entered under its own
// "method" text (its kMethodName). The dispatcher builds its method -> reader map from it:
//   VisitPushEvents([&]<class T>(const char* method) { ... });

#include <cstddef>

#include "net/backend/SocketRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"

namespace Vorl::Network {

// A pure type-level list: it has no data members, and the code here never creates an object of it.
// Naming a record as an argument does not instantiate anything of that record, so a missing
// kMethodName shows up as a compile error only where VisitPushEvents is instantiated, not at the
// list itself.
template <class... T>
struct PushEventList {
  // Counts entries, not distinct types: PushEventList<A, B> gives 2, PushEventList<A, A> also
  // gives 2, and an empty list gives 0. Being constexpr, it can size an array or reserve a map
  // before the visit.
  static constexpr size_t size = sizeof...(T);
};

namespace Events {
// clang-format off
using PushEventTypes = PushEventList<
    // The answers to the client's own socket messages.
    SessionStart, Ping, ChannelSubscribe, RoomChange, RoomExit,
    // albums, offers, adverts, clans, dating routes, conversations, emoticons, fruit roulette
    AlbumCollectionCompleted, AlbumStickerReceived, ChangeWithPhotoUpdate, ClanPointsUpdated, MagicVorlSaleFinish,
    ContestPoints, ProductsUpdate, SpecialOfferShow, UpdateMedalData, AdPointsChanged, AdPointsUpdate,
    RewardedVideoDisabled, RewardedVideoRewardReceived, RewardedVideoSliderViewed, ClanLeagueRewardEvent,
    ClanChatNewMessageReceived, ClanInviteStateUpdate, ClanJoinReceived, ClanKickReceived, ClanLeaveReceived,
    DatingRoutesAllCompleted, DatingRoutesDisabled, DatingRoutesOnboardingPartnerTaskCompleted,
    DatingRoutesOnboardingResetProgress, DatingRoutesProgressBarReward, DatingRoutesQuestCompleted,
    DatingRoutesQuestProgressEvent, DatingRoutesRefreshModule, ActivateImageUpload, ActivateVoiceMessaging,
    DialogBgUpdated, DialogsReceiveMessage, UnlockDialog, EmoticonShow, EmoticonUpdated, EnergyUpdate, StgAddQuests,
    RoomUpdateLabel, EventContestAddEventItem, EventContestAddResource, ForcingOffersUpdate, FruitRouletteJackpotWin,
    FruitRouletteRoundBet, FruitRouletteRoundResult, FruitRouletteRoundStart, FruitRouletteRoundWin,
    FruitRouletteWinNotify,
    // modules, gifts, inventory, pass, leagues, magic boxes, masters, mini games, pets, popups, profile
    DisableModule, UpdateModule, FreeGiftDeactivated, FreeLeagueGiftDeactivated, GiftsReceived, InventoryActivated,
    InventoryDeactivated, InventoryReceived, VorlPassVpRequested, VorlPassPointsUpdated, VorlPointsLimit,
    LeagueOnboardingStart, LeagueReward, LeagueUpdate, MagicboxPurchased, MagicVorlSaleStart,
    MastersDailyTaskProgressEvent, MastersIsAllQuestEnded, PadawanQuestAppeared, PadawanQuestDisappeared,
    MentorOnline, MessageStickersGot, CarromShowPopup, CarromToBottleShowPopup, GetMiniGameResults,
    UpdateMiniGameSessionStatus, NiceOffersAdded, PaymentPrivacyComplete, PetActivateLeaguePointsXn, PetAddResource,
    PetUpdateCheckpointVorlPassPoints, DatingRoutesPhotoShow, InterviewShow, PushNotificationShow, RateUsShow,
    TroubleShow, PopupSimpleShow, AboutGenerationResult, AboutModerationResult, AboutUpdateProfile,
    FactsModerationResult, FactsUpdateProfile, ModerationPhoto, ProfileCompletionUpdate, ProfileUpdated,
    UpdatePhotoGallery,
    // relations, weddings, rewards, kicks, bans, the room, room music, sales, shakes
    NewRelationAdded, NewRewardNotification, RelationNewLevel, RelationNewLevelPopup, RelationProgressChanged,
    RelationsCounterChanged, RelationsSummaryProgress, RelationsUnlockedByServer, RelationsUpdateAttentionPoints,
    RelationsUpdatedPopup, RelationsWarning, PartnerDivorced, RelationshipAcceptMarriageProposal,
    RelationshipFlirtationStateChanged, RelationshipWeddingStateChanged, PackBonusRewards, PrizesReceived,
    RewardTrackPointsUpdated, FakePositiveAnswerStatus, KickKicked, KickSaved, ModerationImageBan,
    ModerationMessageBan, ModerationNameBan, SendImageCensorBan, QueueExit, RoomChanged, RoomUserEnter, RoomUserExit,
    RoomStarted, RoomSpinned, RoomAnswered, RoomIncrementChance, RoomUpdateLeaguePoints, RoomSetBackground,
    RobberStealing, ChatNew, RemoveChatMessage, RoomChatQuiz, RoomChatTopic, RoomCollection, RoomExitToMeta,
    UserOnlineCheck, UserNewMutualVorl, VipVorlLimit, RoomMusicDisabled, RoomMusicPlaybackFinished,
    RoomMusicVideoAddedInQueue, RoomMusicVideoPlay, RoomMusicVideoRemoveFromQueue, SaleX2Activate, ShakeDelivered, ShakeReceived,
    // speakers rooms, the spy game, task progress
    SpeakersRoomChatNew, SpeakersRoomDeleteMessage, SpeakersRoomInvite, SpeakersRoomOwnerEnter, SpeakersRoomSlotUse,
    SpeakersRoomUpdateAdminMessage, SpeakersRoomUpdateRoomPoint, SpeakersRoomUpdateSlot, SpeakersRoomUserEnter,
    SpeakersRoomUserExit, SpyWaitingGame, SpyReadyGame, SpyStartRound, SpyAnswerRound, SpyShortAnswerRound,
    SpyVotingRound, SpyShortVotingRound, SpyVoteResultRound, SpyEndGame, SpyStatusBanned, SpyUpdateSlotInfo,
    SpyUserAnswered, SpyUserLiked, SpyUserReady, SpyUserVoted, DailyTaskProgress, EventDailyTaskProgress,
    MiniGameCarromDailyTaskProgress, MultiQuestProgress, SaveTheGirlDailyTaskProgressEvent, ToDTaskProgress,
    VoiceGameDailyTaskProgressEvent, DailyTaskSwitch, MultiQuestAddQuests, TaskProgress,
    // chat translation, truth-or-dare, followers, VIP, voice game, widgets
    MessageAutoTranslate, ToDRoundStarted, ToDRoundSpinned, ToDRoundChoiced, ToDRoundDoing, ToDTutorialRoundDoing,
    ToDActivityVoted, ToDRoundResult, ToDVoteUpdated, ToDVoteInfoShow, ToDShowInfo, ToDShowStrikeWarning,
    ToDUserOnlineCheck, ToDAddQuests, ToDMatchStarted, ToDMatchEnded, ToDCompetitionStatus, ToDCompetitionFinish,
    ToDCompetitionCancel, UserSubscriptionInfoUpdated, UpdateVipSystemData, VoiceGameGlobalGiftNotificationEvent,
    ChangeWidget
>;
// clang-format on
}  // namespace Events

using Events::PushEventTypes;

// Calls v.template operator()<T>(T::kMethodName) for every push-event record T, in table order.
template <class Visitor>
void VisitPushEvents(Visitor&& v) {
  // The null pointer exists only so that the lambda can deduce T... from its type; it is never
  // dereferenced. The fold over the comma operator runs strictly left to right, so the first calls
  // are for SessionStart, then Ping, then ChannelSubscribe. The word template is required because
  // the type of v is a template parameter. The same v is used as an lvalue in each call and is not
  // forwarded, so state it gathers carries over from one record to the next. Results are
  // discarded, so a visitor cannot stop the walk by returning a value.
  [&]<class... T>(PushEventList<T...>*) {
    (v.template operator()<T>(T::kMethodName), ...);
  }(static_cast<PushEventTypes*>(nullptr));
}

}  // namespace Vorl::Network
