// The push-event table: every method text names exactly one record, and every record reads
// its data with nulls ignored and runs its hook on any object.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/records/PushEventTable.h"
#include "net/records/PushEventTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;

namespace {

// One row of the push-event table as plain values, so that the tests can compare rows without
// being templates. std::type_index has no default constructor, so an Entry must be built with its
// values given, as TableEntries does.
struct Entry {
  std::string method;
  std::string record;
  // Identity of the C++ type, in a form that can be stored by value and ordered, which the set in
  // the collision test needs.
  std::type_index type;
};

// Walks the table once and returns its rows in the order VisitPushEvents hands them over.
// Duplicates are kept; the size check and the collision test depend on that.
std::vector<Entry> TableEntries() {
  std::vector<Entry> entries;
  // The visitor has to supply T explicitly, since the method text is the sole argument and T
  // cannot be deduced from it.
  VisitPushEvents([&]<class T>(const char* method) {
    entries.push_back(Entry{method, Records::RecordName<T>(), std::type_index(typeid(T))});
  });
  return entries;
}

// The catalogue's method texts and the records they carry.
const std::vector<std::pair<std::string, std::string>> kCatalogue = {
      {"session.start", "SessionStart"},
      {"ping.send", "Ping"},
      {"channel.subscribe", "ChannelSubscribe"},
      {"room.change", "RoomChange"},
      {"room.exit", "RoomExit"},
      {"sticker_collection_completed", "AlbumCollectionCompleted"},
      {"stickers.received", "AlbumStickerReceived"},
      {"room.changeWithPhoto", "ChangeWithPhotoUpdate"},
      {"clan_points", "ClanPointsUpdated"},
      {"magic_vorl_sale.finish", "MagicVorlSaleFinish"},
      {"contest.points", "ContestPoints"},
      {"products.update", "ProductsUpdate"},
      {"offers.waste_coins", "SpecialOfferShow"},
      {"medals.updateMedal", "UpdateMedalData"},
      {"adPoints.changed", "AdPointsChanged"},
      {"ad_points.update", "AdPointsUpdate"},
      {"rewardedVideo.disabled", "RewardedVideoDisabled"},
      {"rewardedVideo.rewardReceived", "RewardedVideoRewardReceived"},
      {"rewardedVideo.sliderViewed", "RewardedVideoSliderViewed"},
      {"clanLeague.reward", "ClanLeagueRewardEvent"},
      {"clan_chat.new", "ClanChatNewMessageReceived"},
      {"clan.invite_update", "ClanInviteStateUpdate"},
      {"clan_join", "ClanJoinReceived"},
      {"clan_kick", "ClanKickReceived"},
      {"clan_leave", "ClanLeaveReceived"},
      {"datingRoutes.allCompleted", "DatingRoutesAllCompleted"},
      {"datingRoutes.exitDS", "DatingRoutesDisabled"},
      {"gameOnboarding.completeQuestSubtask", "DatingRoutesOnboardingPartnerTaskCompleted"},
      {"gameOnboarding.resetProgress", "DatingRoutesOnboardingResetProgress"},
      {"datingRoutes.rewards", "DatingRoutesProgressBarReward"},
      {"datingRoutes.questCompleted", "DatingRoutesQuestCompleted"},
      {"datingRoutes.questProgress", "DatingRoutesQuestProgressEvent"},
      {"datingRoutes.refreshModule", "DatingRoutesRefreshModule"},
      {"messenger.activateImageUpload", "ActivateImageUpload"},
      {"messenger.activateVoiceMessaging", "ActivateVoiceMessaging"},
      {"messenger.bg_update", "DialogBgUpdated"},
      {"messenger.receive_message", "DialogsReceiveMessage"},
      {"messenger.unlockDialog", "UnlockDialog"},
      {"emoticon.show", "EmoticonShow"},
      {"emoticon.update", "EmoticonUpdated"},
      {"saveTheGirl.energyUpdate", "EnergyUpdate"},
      {"saveTheGirl.addQuests", "StgAddQuests"},
      {"room.updateLabel", "RoomUpdateLabel"},
      {"eventContest.addEventItem", "EventContestAddEventItem"},
      {"eventContest.addResource", "EventContestAddResource"},
      {"forcing_offers.update", "ForcingOffersUpdate"},
      {"fruitRoulette.jackpotWin", "FruitRouletteJackpotWin"},
      {"fruitRoulette.roundBet", "FruitRouletteRoundBet"},
      {"fruitRoulette.roundResult", "FruitRouletteRoundResult"},
      {"fruitRoulette.roundStart", "FruitRouletteRoundStart"},
      {"fruitRoulette.roundWin", "FruitRouletteRoundWin"},
      {"fruitRoulette.winNotify", "FruitRouletteWinNotify"},
      {"module.disable", "DisableModule"},
      {"module.update", "UpdateModule"},
      {"gift.newbieFreeGift", "FreeGiftDeactivated"},
      {"gift.leagueFreeDeactivate", "FreeLeagueGiftDeactivated"},
      {"room.newMultipleGifts", "GiftsReceived"},
      {"inventory.activated", "InventoryActivated"},
      {"inventory.deactivated", "InventoryDeactivated"},
      {"inventory.received", "InventoryReceived"},
      {"vorl_pass.request", "VorlPassVpRequested"},
      {"vorl_pass.points", "VorlPassPointsUpdated"},
      {"user.vorlPointsLimit", "VorlPointsLimit"},
      {"league.onboardingStart", "LeagueOnboardingStart"},
      {"league.reward", "LeagueReward"},
      {"league.updateData", "LeagueUpdate"},
      {"magicbox.purchased", "MagicboxPurchased"},
      {"magic_vorl_sale.start", "MagicVorlSaleStart"},
      {"masters.questProgress", "MastersDailyTaskProgressEvent"},
      {"masters.isAllQuestEnded", "MastersIsAllQuestEnded"},
      {"masters.padawanQuestAppeared", "PadawanQuestAppeared"},
      {"masters.padawanQuestDisappeared", "PadawanQuestDisappeared"},
      {"mentors.online_mentor", "MentorOnline"},
      {"sticker.got", "MessageStickersGot"},
      {"minigames.carrom.showPopup", "CarromShowPopup"},
      {"minigames.carrom.showToBottlePopup", "CarromToBottleShowPopup"},
      {"games.send_finish_data", "GetMiniGameResults"},
      {"games.game_status", "UpdateMiniGameSessionStatus"},
      {"nice_offers.added", "NiceOffersAdded"},
      {"payment.complete", "PaymentPrivacyComplete"},
      {"petCollection.activateLeaguePointsXn", "PetActivateLeaguePointsXn"},
      {"petCollection.addResource", "PetAddResource"},
      {"petCollection.updateCheckpointVorlPassPoints", "PetUpdateCheckpointVorlPassPoints"},
      {"datingRoutes.photoReceived", "DatingRoutesPhotoShow"},
      {"popup.showInterview", "InterviewShow"},
      {"popup.showPushNotification", "PushNotificationShow"},
      {"popup.showRateUs", "RateUsShow"},
      {"popup.showTrouble", "TroubleShow"},
      {"popup.simple-show", "PopupSimpleShow"},
      {"profile.aboutGenerationComplete", "AboutGenerationResult"},
      {"profile.aboutModerationComplete", "AboutModerationResult"},
      {"profile.showAboutEditPopup", "AboutUpdateProfile"},
      {"profile.factsModerationComplete", "FactsModerationResult"},
      {"profile.showFactsEditPopup", "FactsUpdateProfile"},
      {"moderation.photo", "ModerationPhoto"},
      {"profile.completionUpdate", "ProfileCompletionUpdate"},
      {"user.updateShortProfile", "ProfileUpdated"},
      {"photo.updateGallery", "UpdatePhotoGallery"},
      {"datingGoals.new", "NewRelationAdded"},
      {"datingGoals.newReward", "NewRewardNotification"},
      {"datingGoals.newLevel", "RelationNewLevel"},
      {"datingGoals.newLevelPopup", "RelationNewLevelPopup"},
      {"datingGoals.progress", "RelationProgressChanged"},
      {"datingGoals.counterChanged", "RelationsCounterChanged"},
      {"datingGoals.summaryProgress", "RelationsSummaryProgress"},
      {"datingGoals.unlock", "RelationsUnlockedByServer"},
      {"datingGoals.updateAttentionPoints", "RelationsUpdateAttentionPoints"},
      {"datingGoals.goToRelationsPopup", "RelationsUpdatedPopup"},
      {"datingGoals.breakupRelationWarning", "RelationsWarning"},
      {"relationship.divorce", "PartnerDivorced"},
      {"relationship.acceptMarriageProposal", "RelationshipAcceptMarriageProposal"},
      {"relationship.flirtationStateChanged", "RelationshipFlirtationStateChanged"},
      {"relationship.weddingStateChanged", "RelationshipWeddingStateChanged"},
      {"pack_bonus.rewards", "PackBonusRewards"},
      {"prizes.received", "PrizesReceived"},
      {"rewardTrack.updatePoints", "RewardTrackPointsUpdated"},
      {"fake_positive_answer.status", "FakePositiveAnswerStatus"},
      {"kick.kicked", "KickKicked"},
      {"kick.saved", "KickSaved"},
      {"moderation.imageBan", "ModerationImageBan"},
      {"moderation.messageBan", "ModerationMessageBan"},
      {"moderation.nameBan", "ModerationNameBan"},
      {"imageSend.ban", "SendImageCensorBan"},
      {"queue.exit", "QueueExit"},
      {"room.changed", "RoomChanged"},
      {"room.userEnter", "RoomUserEnter"},
      {"room.userExit", "RoomUserExit"},
      {"room.started", "RoomStarted"},
      {"room.spinned", "RoomSpinned"},
      {"room.answered", "RoomAnswered"},
      {"room.incrementedChance", "RoomIncrementChance"},
      {"room.league_points", "RoomUpdateLeaguePoints"},
      {"room.setBackground", "RoomSetBackground"},
      {"robber.stealing", "RobberStealing"},
      {"chat.new", "ChatNew"},
      {"room.removeChatMessage", "RemoveChatMessage"},
      {"room.quiz", "RoomChatQuiz"},
      {"topic.new", "RoomChatTopic"},
      {"room.collection", "RoomCollection"},
      {"room.exitToMeta", "RoomExitToMeta"},
      {"room.userOnlineCheck", "UserOnlineCheck"},
      {"user.newMutualVorl", "UserNewMutualVorl"},
      {"user.premiumVorlLimit", "VipVorlLimit"},
      {"roomMusic.musicDisabled", "RoomMusicDisabled"},
      {"roomMusic.queuePlaybackFinished", "RoomMusicPlaybackFinished"},
      {"roomMusic.addInQueue", "RoomMusicVideoAddedInQueue"},
      {"roomMusic.playVideo", "RoomMusicVideoPlay"},
      {"roomMusic.removeFromQueue", "RoomMusicVideoRemoveFromQueue"},
      {"league.regular_promo", "SaleX2Activate"},
      {"shake.delivered", "ShakeDelivered"},
      {"shake.received", "ShakeReceived"},
      {"speakersRoom.chatNew", "SpeakersRoomChatNew"},
      {"speakersRoom.deleteMessage", "SpeakersRoomDeleteMessage"},
      {"speakersRoom.invite", "SpeakersRoomInvite"},
      {"speakersRoom.ownerEnter", "SpeakersRoomOwnerEnter"},
      {"speakersRoom.slotUse", "SpeakersRoomSlotUse"},
      {"speakersRoom.updateAdminMessage", "SpeakersRoomUpdateAdminMessage"},
      {"speakersRoom.updateRoomPoint", "SpeakersRoomUpdateRoomPoint"},
      {"speakersRoom.updateSlot", "SpeakersRoomUpdateSlot"},
      {"speakersRoom.userEnter", "SpeakersRoomUserEnter"},
      {"speakersRoom.userExit", "SpeakersRoomUserExit"},
      {"spy.waitingGame", "SpyWaitingGame"},
      {"spy.readyGame", "SpyReadyGame"},
      {"spy.startRound", "SpyStartRound"},
      {"spy.answerRound", "SpyAnswerRound"},
      {"spy.shortAnswerRound", "SpyShortAnswerRound"},
      {"spy.votingRound", "SpyVotingRound"},
      {"spy.shortVotingRound", "SpyShortVotingRound"},
      {"spy.voteResultRound", "SpyVoteResultRound"},
      {"spy.endGame", "SpyEndGame"},
      {"spy.banStatus", "SpyStatusBanned"},
      {"spy.updateSlotInfo", "SpyUpdateSlotInfo"},
      {"spy.userAnswered", "SpyUserAnswered"},
      {"spy.userLiked", "SpyUserLiked"},
      {"spy.userReadyStatus", "SpyUserReady"},
      {"spy.userVoted", "SpyUserVoted"},
      {"dailytasks.progress", "DailyTaskProgress"},
      {"eventContest.questProgress", "EventDailyTaskProgress"},
      {"minigames.carrom.questProgress", "MiniGameCarromDailyTaskProgress"},
      {"multiQuests.questProgress", "MultiQuestProgress"},
      {"saveTheGirl.questProgress", "SaveTheGirlDailyTaskProgressEvent"},
      {"tod.questProgress", "ToDTaskProgress"},
      {"voiceGame.questProgress", "VoiceGameDailyTaskProgressEvent"},
      {"dailytasks.switch", "DailyTaskSwitch"},
      {"multiQuests.addQuests", "MultiQuestAddQuests"},
      {"tasks.progress", "TaskProgress"},
      {"chat.translated", "MessageAutoTranslate"},
      {"tod.roundStarted", "ToDRoundStarted"},
      {"tod.roundSpinned", "ToDRoundSpinned"},
      {"tod.roundChoiced", "ToDRoundChoiced"},
      {"tod.roundDoing", "ToDRoundDoing"},
      {"tod.tutorialRoundDoing", "ToDTutorialRoundDoing"},
      {"tod.activityVoted", "ToDActivityVoted"},
      {"tod.roundResult", "ToDRoundResult"},
      {"tod.voteUpdated", "ToDVoteUpdated"},
      {"tod.voteInfoModal", "ToDVoteInfoShow"},
      {"tod.showInfo", "ToDShowInfo"},
      {"tod.showStrikeModal", "ToDShowStrikeWarning"},
      {"tod.userOnlineCheck", "ToDUserOnlineCheck"},
      {"tod.addQuests", "ToDAddQuests"},
      {"tod.matchStarted", "ToDMatchStarted"},
      {"tod.matchEnded", "ToDMatchEnded"},
      {"tod.competitionStatus", "ToDCompetitionStatus"},
      {"tod.competitionFinish", "ToDCompetitionFinish"},
      {"tod.competitionCancel", "ToDCompetitionCancel"},
      {"followers.subscriptionInfo", "UserSubscriptionInfoUpdated"},
      {"vipSystem.updateConfigShort", "UpdateVipSystemData"},
      {"voiceGame.globalGiftNotify", "VoiceGameGlobalGiftNotificationEvent"},
      {"widget.change", "ChangeWidget"},
};

// Compares the table with kCatalogue. Equal sizes plus a successful lookup of each catalogue
// method leave no room for an extra table row, as long as the methods are distinct on both sides;
// the next test checks the table's side. Adding a push event therefore means adding a row to
// kCatalogue too.
TEST(PushEventTable, EveryCatalogueMethodResolvesToItsRecord) {
  const auto entries = TableEntries();
  std::map<std::string, std::string> table;
  // Assignment overwrites, so a method that occurred twice would keep just its last record and
  // shrink the map. The counts below use entries, which would still have both rows.
  for (const auto& e : entries) table[e.method] = e.record;
  EXPECT_EQ(entries.size(), kCatalogue.size());
  // The number of rows visited must also agree with the size PushEventTypes gives, so changing the
  // count in one place alone fails here.
  EXPECT_EQ(entries.size(), PushEventTypes::size);
  for (const auto& [method, record] : kCatalogue) {
    SCOPED_TRACE(method);
    // With operator[] a missing method would insert an empty record name and show up as a mismatch
    // instead of as missing.
    auto it = table.find(method);
    // A missing method ends the test, because the next line dereferences the iterator. A wrong
    // record does not, so the remaining methods are still checked.
    ASSERT_NE(it, table.end()) << "no record for " << method;
    EXPECT_EQ(it->second, record);
  }
}

// Uniqueness is needed in both directions: a repeated method would leave it unclear which record
// to read, and a repeated type would tie one record to two methods. Types are compared rather than
// names, so two types that shared a name would not be reported here.
TEST(PushEventTable, NoTwoMethodsOrRecordsCollide) {
  std::set<std::string> methods;
  std::set<std::type_index> types;
  for (const auto& e : TableEntries()) {
    // insert returns a pair whose second is false when the value is already there, so the failure
    // falls on the later row of a duplicate: with methods a, b, a the third row fails.
    EXPECT_TRUE(methods.insert(e.method).second) << "method used twice: " << e.method;
    EXPECT_TRUE(types.insert(e.type).second) << "record carried by two methods: " << e.record;
  }
  // Listeners are found by exact record type, so a record and the one it extends are two entries.
  EXPECT_NE(std::type_index(typeid(Events::SpyShortAnswerRound)), std::type_index(typeid(Events::SpyAnswerRound)));
}

// The table's records as plain data and functions, so that the tests below are loops of their
// own rather than one copy of each test per record.
struct TableRecord {
  std::string method;
  // The wire keys the record reads, copied into owned strings and later used to build the object
  // of nulls.
  std::vector<std::string> keys;
  // Not owned. It points at the static object inside OpsOf<T>, which lives until the program ends,
  // so copies of a TableRecord stay valid.
  const eventtest::EventOps* ops;
};

// Same walk as TableEntries, but it collects what is needed to run a record: its keys and its
// type-erased functions. T disappears after this point, and the tests reach a record through ops
// alone.
std::vector<TableRecord> TableRecords() {
  std::vector<TableRecord> records;
  VisitPushEvents([&]<class T>(const char* method) {
    // This has to stay a reference. A copy would be local to the lambda, and the address stored on
    // the next line would dangle once the lambda returned.
    const auto& ops = eventtest::OpsOf<T>();
    records.push_back(TableRecord{method, {}, &ops});
    // emplace_back can build a string from a string_view; push_back would not compile, because
    // that conversion is explicit.
    for (std::string_view key : ops.record->readKeys()) records.back().keys.emplace_back(key);
  });
  return records;
}

// Every record reads an empty object, ignores unknown keys, and keeps its defaults when each of
// its keys is given as null; its hook runs on any of these.
TEST(PushEventTable, NullsLeaveEveryRecordAtItsDefaults) {
  // Reads each record twice, from an empty object and from one with its keys set to null, and
  // compares both results with a freshly made record. For keys a and b the second input is
  // {"a":null,"b":null} plus the unknown key.
  for (const auto& record : TableRecords()) {
    SCOPED_TRACE(record.method);
    nlohmann::json nulls = nlohmann::json::object();
    for (const auto& key : record.keys) nulls[key] = nullptr;
    // The unknown key holds a nested value with a null inside it, so the reader has to ignore a
    // whole subtree and not just a plain value.
    nulls["notAMemberOfAnyRecord"] = {{"deep", {1, nullptr}}};
    // Nothing is read into this record, so it serves as the reference for the defaults.
    const auto fresh = record.ops->record->make();
    // Dumping and parsing again gives plain nlohmann::json, whose objects compare by key and
    // value, so the order in which keys are written does not matter.
    const auto defaults = nlohmann::json::parse(record.ops->record->toJson(fresh.get()).dump());
    for (const std::string& data : {std::string("{}"), nulls.dump()}) {
      std::string error;
      // Needed beside the returned event: toJson takes the pointer that make produced, while the
      // event is that object seen as an IEvent, possibly at another address.
      std::shared_ptr<void> made;
      // OnDeserialized has already run when this returns, so the comparison below also covers what
      // the hook does to the written fields when data is empty or null.
      auto event = eventtest::ReadEventWith(*record.ops, data, &error, &made);
      // On failure the event is null and made stays empty, so the test must stop before made is
      // used.
      ASSERT_TRUE(event) << data << ": " << error;
      EXPECT_EQ(nlohmann::json::parse(record.ops->record->toJson(made.get()).dump()), defaults) << data;
    }
  }
}

// A "data" value that is not an object is an error of the message, for every record.
TEST(PushEventTable, DataThatIsNotAnObjectIsAnError) {
  for (const auto& record : TableRecords()) {
    SCOPED_TRACE(record.method);
    // Four valid JSON texts whose root is not an object. They have to be valid, because
    // ReadEventWith adds a test failure of its own when the text does not parse. The empty array
    // checks that having no elements does not let it pass as an empty object.
    for (const char* data : {"[]", "7", "\"text\"", "true"}) {
      // A new string for each input; a shared one could still hold the previous message and let
      // the check for a text pass.
      std::string error;
      // ReadEventWith returns null as soon as the record reader refuses the root, before the event
      // is created or its hook runs.
      EXPECT_FALSE(eventtest::ReadEventWith(*record.ops, data, &error)) << data;
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
