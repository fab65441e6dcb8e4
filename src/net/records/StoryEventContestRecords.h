#pragma once
// Requests and answers of the save-the-girl story game, room moderation by the entertainer, the
// event contest and its helix game, rewards, complaints and feedback, offer triggers and the
// novice bonus, free mentors, the fruit roulette, translations and profile guests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/EventContestRecords.h"
#include "net/records/FruitRouletteRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/PlayerListRecords.h"
#include "net/records/RewardRecords.h"
#include "net/backend/ServerRecords.h"
#include "net/records/EnergyRecords.h"
#include "net/records/NotificationsRecords.h"

namespace Vorl::Network {

// ---- Save-the-girl story game

class ChooseStgPathRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/choosePath", Post, HttpMethod)
  std::string stepId;
  // The step the player chose.
  std::string chosenStepId;
  std::string sceneId;
};
VORL_RECORD_DERIVED(ChooseStgPathRequest, ServerRequestBase, VORL_FIELD(stepId), VORL_FIELD(chosenStepId),
                    VORL_FIELD(sceneId))

struct ChooseStgPathResponse {
  bool isWaitingOffer = false;
  bool success = false;
};
VORL_RECORD(ChooseStgPathResponse, VORL_FIELD(isWaitingOffer), VORL_FIELD(success))

class EndStgSceneRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/endScene", Post, HttpMethod)
  std::string sceneId;
  // The scene ended well.
  bool successComplete = false;
};
VORL_RECORD_DERIVED(EndStgSceneRequest, ServerRequestBase, VORL_FIELD(sceneId), VORL_FIELD(successComplete))

struct EndStgSceneResponse {
  std::string nextSceneId;
  std::string newSceneId;
  std::shared_ptr<Config::StgPhotoData> photo;
};
VORL_RECORD(EndStgSceneResponse, VORL_FIELD(nextSceneId), VORL_FIELD(newSceneId), VORL_FIELD(photo))

// Starts a scene at the cost of energy.
class PlayStgSceneRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/playScene", Post, HttpMethod)
  std::string sceneId;
  bool tryAgain = false;
};
VORL_RECORD_DERIVED(PlayStgSceneRequest, ServerRequestBase, VORL_FIELD(sceneId), VORL_FIELD(tryAgain))

// Derives from no response base: the energy feature takes `energy` even when `success` is false.
struct PlayStgSceneResponse {
  std::shared_ptr<EnergyState> energy;
  bool success = false;
};
VORL_RECORD(PlayStgSceneResponse, VORL_FIELD(energy), VORL_FIELD(success))

class StgChangeStateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/changeSceneState", Post, HttpMethod)
  std::string sceneId;
};
VORL_RECORD_DERIVED(StgChangeStateRequest, ServerRequestBase, VORL_FIELD(sceneId))

struct StgChangeStateResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(StgChangeStateResponse, ServerResponseBase)

class StgSkipQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/skipQuest", Post, HttpMethod)
  uint32_t questId = 0;
};
VORL_RECORD_DERIVED(StgSkipQuestRequest, ServerRequestBase, VORL_FIELD(questId))

struct StgSkipQuestResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(StgSkipQuestResponse, ServerResponseBase)

// ---- Room moderation by the entertainer

// The server keeps the author of a chat line as a 32-bit number, unlike player ids elsewhere.
// Build it with Create, which refuses an author id that the member cannot hold instead of sending
// a cut-down id that would name another player.
class RemoveRoomChatMessageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/entertainer/removeChatMessage", Post, HttpMethod)
  // The chat line's text.
  std::string text;
  // Its author's whole id: a cut id would name another player.
  uint64_t userId = 0;

  static std::optional<RemoveRoomChatMessageRequest> Create(std::string text, uint64_t authorId,
                                                            std::string* error = nullptr);
};
VORL_RECORD_DERIVED(RemoveRoomChatMessageRequest, ServerRequestBase, VORL_FIELD(text), VORL_FIELD(userId))

struct RemoveRoomChatMessageResponse {
  bool success = false;
};
VORL_RECORD(RemoveRoomChatMessageResponse, VORL_FIELD(success))

class EntertainerSetRoomLabelRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/setAdminLabel", Post, HttpMethod)
  // The label.
  std::string text;
};
VORL_RECORD_DERIVED(EntertainerSetRoomLabelRequest, ServerRequestBase, VORL_FIELD(text))

struct EntertainerSetRoomLabelResponse {
  bool success = false;
};
VORL_RECORD(EntertainerSetRoomLabelResponse, VORL_FIELD(success))

// ---- Event contest and the helix game

class EventContestGeoGroupRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/getGeoGroup", Post, None)
  // The country group.
  uint32_t groupId = 0;
};
VORL_RECORD_DERIVED(EventContestGeoGroupRequest, ServerRequestBase, VORL_FIELD(groupId))

struct EventContestGeoGroupResponse {
  std::shared_ptr<Config::GeoGroup> geoGroup;
};
VORL_RECORD(EventContestGeoGroupResponse, VORL_FIELD(geoGroup))

class EventContestGeoTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/getGeoTop", Get, None)
};
VORL_RECORD_DERIVED(EventContestGeoTopRequest, ServerRequestBase)

struct EventContestGeoTopResponse {
  std::vector<GeoGroupShort> geoGroups;
};
VORL_RECORD(EventContestGeoTopResponse, VORL_FIELD(geoGroups))

class EventContestGetTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/getTop", Post, HttpMethod)
};
VORL_RECORD_DERIVED(EventContestGetTopRequest, ServerRequestBase)

struct EventContestGetTopResponse {
  std::vector<Config::EventContestTopUser> users;
};
VORL_RECORD(EventContestGetTopResponse, VORL_FIELD(users))

// Starts one try of the helix game.
class EventContestHelixStartRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/helixStart", Post, HttpMethod)
};
VORL_RECORD_DERIVED(EventContestHelixStartRequest, ServerRequestBase)

struct EventContestHelixStartResponse : ServerResponseBase {
  int32_t errorCode = 0;
  int32_t maxPointPerTry = 0;
  // Key and initialisation vector for this try's result; new with every start.
  std::string key;
  std::string iv;
};
VORL_RECORD_DERIVED(EventContestHelixStartResponse, ServerResponseBase, VORL_FIELD(errorCode),
                    VORL_FIELD(maxPointPerTry), VORL_FIELD(key), VORL_FIELD(iv))

class EventContestHelixFinishRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/helixFinish", Post, HttpMethod)
  // The try's points, encrypted with the start answer's key.
  std::string points;
};
VORL_RECORD_DERIVED(EventContestHelixFinishRequest, ServerRequestBase, VORL_FIELD(points))

struct EventContestHelixFinishResponse {
  // 0: the finish failed.
  int32_t currentPlace = 0;
};
VORL_RECORD(EventContestHelixFinishResponse, VORL_FIELD(currentPlace))

// Asks for the next try.
class EventContestHelixNextTryRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/getNextTry", Post, HttpMethod)
};
VORL_RECORD_DERIVED(EventContestHelixNextTryRequest, ServerRequestBase)

struct EventContestHelixNextTryResponse : ServerResponseBase {
  int32_t nextTryFree = 0;
};
VORL_RECORD_DERIVED(EventContestHelixNextTryResponse, ServerResponseBase, VORL_FIELD(nextTryFree))

class EventContestHelixTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/getHelixTop", Post, HttpMethod)
  int32_t points = 0;
};
VORL_RECORD_DERIVED(EventContestHelixTopRequest, ServerRequestBase, VORL_FIELD(points))

struct EventContestHelixTopResponse {
  std::vector<Config::EventContestTopUser> users;
};
VORL_RECORD(EventContestHelixTopResponse, VORL_FIELD(users))

class EventContestOpenBoxRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/openChest", Post, HttpMethod)
  EventBoxType type = static_cast<EventBoxType>(0);
};
VORL_RECORD_DERIVED(EventContestOpenBoxRequest, ServerRequestBase, VORL_FIELD(type))

struct EventContestOpenBoxResponse {
  // The box's content.
  std::shared_ptr<PrizesBasic> prize;
};
VORL_RECORD(EventContestOpenBoxResponse, VORL_FIELD(prize))

// ---- Rewards and reward progress

class RewardsGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/rewards/get", Post, HttpMethod)
  RewardsType rewardType = RewardsType::none;
};
VORL_RECORD_DERIVED(RewardsGetRequest, ServerRequestBase, VORL_FIELD(rewardType))

struct RewardsGetResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RewardsGetResponse, ServerResponseBase)

// Takes the reward of a point of the event's reward progress (the server's path has a capital G).
class RewardsProgressGetRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/GetReward", Post, HttpMethod)
  // The progress point.
  int32_t id = 0;
};
VORL_RECORD_DERIVED(RewardsProgressGetRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct RewardsProgressGetRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RewardsProgressGetRewardResponse, ServerResponseBase)

class RewardsProgressGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/eventContest/GetQuestReward", Post, HttpMethod)
  // The task.
  uint32_t id = 0;
};
VORL_RECORD_DERIVED(RewardsProgressGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct RewardsProgressGetTaskRewardResponse : ServerResponseBase {
  std::shared_ptr<Config::EventDailyTaskData> taskData;
};
VORL_RECORD_DERIVED(RewardsProgressGetTaskRewardResponse, ServerResponseBase, VORL_FIELD(taskData))

// ---- Complaints, support tickets and reviews

class ComplainSendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/user/complain", Post, HttpMethod)
  // The player complained about.
  uint64_t userId = 0;
  // The chosen reason's id.
  int32_t reason = 0;
  std::string comment;
};
VORL_RECORD_DERIVED(ComplainSendRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(reason),
                    VORL_FIELD(comment))

struct ComplainSendResponse {
  bool result = false;
};
VORL_RECORD(ComplainSendResponse, VORL_FIELD(result))

// Goes as a multipart form when the log archive is attached, as JSON otherwise.
class FeedbackSendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/support/createTicket", Post, HttpMethod)
  int32_t subjectId = 0;
  std::string name;
  std::string email;
  std::string comment;
  std::string deviceInfo;
  std::string osInfo;
  std::string appVersion;
  // The log archive, when the player chose to attach it.
  FileVorl logFile;
};
VORL_RECORD_DERIVED(FeedbackSendRequest, ServerRequestBase, VORL_FIELD(subjectId), VORL_FIELD(name), VORL_FIELD(email),
                    VORL_FIELD(comment), VORL_FIELD_AS(deviceInfo, "device_info"), VORL_FIELD_AS(osInfo, "os_info"),
                    VORL_FIELD_AS(appVersion, "app_version"),
                    VORL_FIELD_FLAGS(logFile, "logFile", Records::kBinaryData))

struct FeedbackSendResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(FeedbackSendResponse, ServerResponseBase)

// The review dialog's rating and text.
class SendFeedbackRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/support/sendFeedback", Post, Both)
  int32_t rating = 0;
  std::string message;
};
VORL_RECORD_DERIVED(SendFeedbackRequest, ServerRequestBase, VORL_FIELD(rating), VORL_FIELD(message))

// ---- Offers and bonuses

class ForcingOfferTriggerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/finish_forcing_offers", Get, None)
};
VORL_RECORD_DERIVED(ForcingOfferTriggerRequest, ServerRequestBase)

// Claims the novice's free coins.
class GetFreeNoviceBonusRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/free_products_novice", Get, None)
};
VORL_RECORD_DERIVED(GetFreeNoviceBonusRequest, ServerRequestBase)

struct GetFreeNoviceBonusResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(GetFreeNoviceBonusResponse, ServerResponseBase)

// Sent when the novice free-coins dialog is closed.
class GetFreeNoviceAdsTrigger : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/set_free_coins_popup_closed", Get, None)
};
VORL_RECORD_DERIVED(GetFreeNoviceAdsTrigger, ServerRequestBase)

// ---- Free mentors

class FreeMentorsConfirmationRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/mentor/confirmation", Post, Both)
  // True accepts mentorship, false refuses it.
  bool confirm = false;
  // The chosen languages; empty for a refusal.
  std::vector<std::string> languageSelect;
};
VORL_RECORD_DERIVED(FreeMentorsConfirmationRequest, ServerRequestBase, VORL_FIELD(confirm), VORL_FIELD(languageSelect))

struct FreeMentorsConfirmationResponse {
  bool result = false;
};
VORL_RECORD(FreeMentorsConfirmationResponse, VORL_FIELD(result))

class FreeMentorsGetRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/mentor/acceptReward", Post, Both)
  uint64_t wardId = 0;
};
VORL_RECORD_DERIVED(FreeMentorsGetRewardRequest, ServerRequestBase, VORL_FIELD(wardId))

struct FreeMentorsGetRewardResponse {
  bool result = false;
};
VORL_RECORD(FreeMentorsGetRewardResponse, VORL_FIELD(result))

class FreeMentorsGetStatsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/mentor/getStats", Post, Both)
};
VORL_RECORD_DERIVED(FreeMentorsGetStatsRequest, ServerRequestBase)

struct FreeMentorsGetStatsResponse {
  int32_t totalWardsCount = 0;
  int32_t newWardsCount = 0;
  int32_t activeWardsCount = 0;
  // Wards by the number of conditions passed.
  int32_t noConditionsPassed = 0;
  int32_t oneConditionPassed = 0;
  int32_t twoConditionsPassed = 0;
  int32_t threeConditionsPassed = 0;
  int32_t rewardCoinsAmount = 0;
};
VORL_RECORD(FreeMentorsGetStatsResponse, VORL_FIELD(totalWardsCount), VORL_FIELD(newWardsCount),
            VORL_FIELD(activeWardsCount), VORL_FIELD(noConditionsPassed), VORL_FIELD(oneConditionPassed),
            VORL_FIELD(twoConditionsPassed), VORL_FIELD(threeConditionsPassed), VORL_FIELD(rewardCoinsAmount))

// ---- Fruit roulette

class FruitRouletteGetLastBetsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/fruitRoulette/getLastBets", Get, None)
};
VORL_RECORD_DERIVED(FruitRouletteGetLastBetsRequest, ServerRequestBase)

struct FruitRouletteGetLastBetsResponse {
  std::vector<Config::FruitRouletteLastBetInfo> lastBetList;
};
VORL_RECORD(FruitRouletteGetLastBetsResponse, VORL_FIELD(lastBetList))

class FruitRouletteGetTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/fruitRoulette/getTop", Get, None)
};
VORL_RECORD_DERIVED(FruitRouletteGetTopRequest, ServerRequestBase)

struct FruitRouletteGetTopResponse {
  std::vector<Config::FruitRouletteTopWinner> topList;
};
VORL_RECORD(FruitRouletteGetTopResponse, VORL_FIELD(topList))

class FruitRouletteSetBetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/fruitRoulette/bet", Post, None)
  // The fruit's slot.
  uint32_t slotId = 0;
  uint64_t betValue = 0;
};
VORL_RECORD_DERIVED(FruitRouletteSetBetRequest, ServerRequestBase, VORL_FIELD(slotId), VORL_FIELD(betValue))

struct FruitRouletteSetBetResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(FruitRouletteSetBetResponse, ServerResponseBase)

// ---- Translations

// Answer: a map from localisation key to text.
class GetTranslationsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/options/get_translates", Get, None)
};
VORL_RECORD_DERIVED(GetTranslationsRequest, ServerRequestBase)

// ---- Guests

class GuestAddRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/guest/add", Post, Both)
  // The player whose profile was visited.
  uint64_t id = 0;
};
VORL_RECORD_DERIVED(GuestAddRequest, ServerRequestBase, VORL_FIELD_AS(id, "user_id"))

struct GuestAddResponse {
  bool result = false;
};
VORL_RECORD(GuestAddResponse, VORL_FIELD(result))

class GuestPrivacyRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/guest/privacy", Post, Both)
  // The anonymous-visit mode chosen in the profile settings.
  int32_t privacy = 0;
};
VORL_RECORD_DERIVED(GuestPrivacyRequest, ServerRequestBase, VORL_FIELD(privacy))

struct GuestPrivacyResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(GuestPrivacyResponse, ServerResponseBase)

class GuestsListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/guest/list", Get, None)
};
VORL_RECORD_DERIVED(GuestsListRequest, ServerRequestBase)

struct GuestsListResponse {
  std::vector<Guest> guests;
};
VORL_RECORD(GuestsListResponse, VORL_FIELD_AS(guests, "list"))

class GuestsPeekRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/guest/peek", Get, None)
  // The player whose guests are peeked at.
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(GuestsPeekRequest, ServerRequestBase, VORL_FIELD(userId))

struct GuestsPeekResponse {
  std::vector<Guest> list;
};
VORL_RECORD(GuestsPeekResponse, VORL_FIELD(list))

}  // namespace Vorl::Network
