#pragma once
// Requests and answers of problem reports, the retro store's loot boxes, the event reward tracks,
// the robber product and the partner's missing answer shown as yes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/RatingRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/RewardRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- Problem reports

// A problem report with the zipped log folder; with a log file it goes as a multipart form.
class ReportSendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/feedback/report", Post, HttpMethod)
  std::string deviceInfo;
  std::string deviceId;
  std::string osInfo;
  std::string appVersion;
  std::string email;
  FileVorl logFile;
};
VORL_RECORD_DERIVED(ReportSendRequest, ServerRequestBase, VORL_FIELD_AS(deviceInfo, "device_info"),
                    VORL_FIELD_AS(deviceId, "device_id"), VORL_FIELD_AS(osInfo, "os_info"),
                    VORL_FIELD_AS(appVersion, "app_version"), VORL_FIELD(email),
                    VORL_FIELD_FLAGS(logFile, "logFile", Records::kBinaryData))

struct ReportSendResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ReportSendResponse, ServerResponseBase)

// ---- Retro store

class RetroStoreBuyLootBoxRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/retroStore/buyLootBox", Post, Both)
  std::string id;
};
VORL_RECORD_DERIVED(RetroStoreBuyLootBoxRequest, ServerRequestBase, VORL_FIELD(id))

struct RetroStoreBuyLootBoxResponse : ServerResponseBase {
  std::shared_ptr<PrizesBasic> prizes;
};
VORL_RECORD_DERIVED(RetroStoreBuyLootBoxResponse, ServerResponseBase, VORL_FIELD(prizes))

// The contents of a loot box.
class RetroStoreGetLootBoxContentRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/retroStore/lootBoxContent", Get, None)
  std::string id;
};
VORL_RECORD_DERIVED(RetroStoreGetLootBoxContentRequest, ServerRequestBase, VORL_FIELD(id))

// One good of a loot box.
struct GoodReceived {
  bool received = false;
  std::shared_ptr<ExpiredGood> item;
};
VORL_RECORD(GoodReceived, VORL_FIELD(received), VORL_FIELD(item))

struct RetroStoreGetLootBoxContentResponse {
  std::vector<GoodReceived> goods;
};
VORL_RECORD(RetroStoreGetLootBoxContentResponse, VORL_FIELD(goods))

// ---- Reward tracks

// The state of one event reward track.
class RewardTrackGet : public ServerRequestBase {
 public:
  VORL_REQUEST("api/rewardTrack/get", Get, None)
  int eventType = 0;
};
VORL_RECORD_DERIVED(RewardTrackGet, ServerRequestBase, VORL_FIELD(eventType))

struct RewardTrackGetResponse : ServerResponseBase {
  int currentPoints = 0;
  int currentLevel = 0;
  std::vector<Config::RewardTrackLevelData> levelsConfig;
  // Event-specific data in whatever shape the server sends.
  Records::RawJson context;
};
VORL_RECORD_DERIVED(RewardTrackGetResponse, ServerResponseBase, VORL_FIELD(currentPoints), VORL_FIELD(currentLevel),
                    VORL_FIELD(levelsConfig), VORL_FIELD(context))

// Collects the reward of one level.
class RewardTrackReceiveReward : public ServerRequestBase {
 public:
  VORL_REQUEST("api/rewardTrack/receiveReward", Get, None)
  int eventType = 0;
  int levelId = 0;
};
VORL_RECORD_DERIVED(RewardTrackReceiveReward, ServerRequestBase, VORL_FIELD(eventType), VORL_FIELD(levelId))

struct RewardTrackReceiveRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RewardTrackReceiveRewardResponse, ServerResponseBase)

// ---- Robber and the partner's missing answer

// Uses a robber product on another player.
class RobberStealRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/products/use_robber", Get, None)
  uint64_t receiverId = 0;
};
VORL_RECORD_DERIVED(RobberStealRequest, ServerRequestBase, VORL_FIELD(receiverId))

struct RobberStealResponse : PaidAnswer {
  // The server spells the key "succes"; "success" does not fill it. A "succes" of false is the
  // server's no, as a "success" of false is: the robber or its price comes back.
  std::optional<bool> succes;
  bool refused() const { return PaidAnswer::refused() || succes == false; }
};
VORL_RECORD_DERIVED(RobberStealResponse, PaidAnswer, VORL_FIELD(succes))

// Reports that the partner's missing answer was shown as yes; the answer is read as raw JSON.
class FakePositiveAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/fake_positive_answer", Get, None)
  // The partner.
  uint64_t otherUserId = 0;
};
VORL_RECORD_DERIVED(FakePositiveAnswerRequest, ServerRequestBase, VORL_FIELD(otherUserId))

// Asks a new player at the table to put up a photo.
class AskForPhoto : public ServerRequestBase {
 public:
  VORL_REQUEST("api/profile/askPhoto", Post, None)
  uint64_t noviceId = 0;
};
VORL_RECORD_DERIVED(AskForPhoto, ServerRequestBase, VORL_FIELD(noviceId))

}  // namespace Vorl::Network
