/*
 * Defines the request and answer pairs for starting, cancelling and explaining mini games, for
 * their ratings and for web game addresses. A request class extends ServerRequestBase, names its
 * path with VORL_REQUEST and lists its own members in the mapping macro after it. Answers mostly
 * extend ServerResponseBase, but three are plain records without that base. Nested objects are
 * shared pointers that start null, so a reader has to test each level before following it.
 */
#pragma once
// Requests and answers of the mini games under "api/games_home/" and "api/WebGames/", with
// the ratings lines their tops carry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/GameSessionRecords.h"

namespace Vorl {

// One line of a mini game's ratings top.
struct RatingProfile {
  // Null until a profile is read, so a line can have points and a place but no player to show.
  std::shared_ptr<ShortProfile> profile;
  int64_t points = 0;
  int32_t place = 0;
};
VORL_RECORD(RatingProfile, VORL_FIELD(profile), VORL_FIELD(points), VORL_FIELD(place))

namespace Network {

struct RatingList {
  // Lines are held by value, while currentUser is a separate pointer; nothing here ties it to an
  // entry of this list, and it may be null when the list is filled.
  std::vector<RatingProfile> players;
  // The signed-in player's own line.
  std::shared_ptr<RatingProfile> currentUser;
};
VORL_RECORD(RatingList, VORL_FIELD(players), VORL_FIELD(currentUser))

struct RatingsInfo {
  // Each top has its own pointer, so one can be present without the other: reading the daily
  // players means testing ratingsInfo, then dailyTop.
  std::shared_ptr<RatingList> dailyTop;
  std::shared_ptr<RatingList> monthlyTop;
};
VORL_RECORD(RatingsInfo, VORL_FIELD(dailyTop), VORL_FIELD(monthlyTop))

// The matchmaking status an entertainer's start answers with at once.
struct EntertainerStatus {
  // Kept as plain text, so this record does not reject an unfamiliar status; whoever reads it has
  // to handle one.
  std::string status;
  std::vector<ShortProfile> users;
  // Null unless the answer carried session data; test it even when users is filled.
  std::shared_ptr<MiniGameSessionData> sessionData;
};
VORL_RECORD(EntertainerStatus, VORL_FIELD(status), VORL_FIELD(users), VORL_FIELD(sessionData))

// Asks for a match at a stake on the named game server.
class StartMiniGameRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/start", Post, None)
  std::string gameType;
  std::string modeType;
  bool isRevanche = false;
  uint32_t betId = 0;
  std::vector<int32_t> gameVersions;
  std::string serverName;
};
VORL_RECORD_DERIVED(StartMiniGameRequest, ServerRequestBase, VORL_FIELD(gameType), VORL_FIELD(modeType),
                    VORL_FIELD(isRevanche), VORL_FIELD(betId), VORL_FIELD(gameVersions), VORL_FIELD(serverName))

struct StartMiniGameResponse : ServerResponseBase {};
// Adds nothing to the base answer, so a caller learns only what ServerResponseBase holds, with no
// session data, unlike the entertainer's start.
VORL_RECORD_DERIVED(StartMiniGameResponse, ServerResponseBase)

class StartEntertainerMiniGameRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/HelloEntertainer", Post, None)
  std::string modeType;
  std::string gameType;
  std::vector<int32_t> gameVersions;
  std::string serverName;
};
VORL_RECORD_DERIVED(StartEntertainerMiniGameRequest, ServerRequestBase, VORL_FIELD(modeType), VORL_FIELD(gameType),
                    VORL_FIELD(gameVersions), VORL_FIELD(serverName))

// Its "success" is the status object, not a flag.
struct StartEntertainerMiniGameResponse {
  std::shared_ptr<EntertainerStatus> success;
};
// Mapped without a base because ServerResponseBase is not inherited here; code written for that
// base cannot take this answer.
VORL_RECORD(StartEntertainerMiniGameResponse, VORL_FIELD(success))

class CancelMiniGameRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/cancel", Post, None)
  std::string gameType;
};
// Names only the game type, with no stake, mode or session, so the request itself cannot tell two
// searches for the same game apart.
VORL_RECORD_DERIVED(CancelMiniGameRequest, ServerRequestBase, VORL_FIELD(gameType))

struct CancelMiniGameResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(CancelMiniGameResponse, ServerResponseBase)

class CompleteMiniGameTutorialStepRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/step_finish", Post, None)
  std::string gameType;
  int32_t stepId = 0;
};
VORL_RECORD_DERIVED(CompleteMiniGameTutorialStepRequest, ServerRequestBase, VORL_FIELD(gameType), VORL_FIELD(stepId))

struct CompleteMiniGameTutorialStepResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(CompleteMiniGameTutorialStepResponse, ServerResponseBase)

class GetMiniGameRulesSettingsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/getGameRulesSettings", Post, None)
  std::string gameType;
};
VORL_RECORD_DERIVED(GetMiniGameRulesSettingsRequest, ServerRequestBase, VORL_FIELD(gameType))

struct GetMiniGameRulesSettingsResponse {
  // The rules settings as JSON text.
  std::string gameRulesSettings;
};
// The settings stay one string here, so a caller has to parse them itself and deal with empty or
// malformed text.
VORL_RECORD(GetMiniGameRulesSettingsResponse, VORL_FIELD(gameRulesSettings))

class GetRatingsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/getTop", Post, None)
  std::string gameType;
  std::vector<int32_t> gameVersions;
};
VORL_RECORD_DERIVED(GetRatingsRequest, ServerRequestBase, VORL_FIELD(gameType), VORL_FIELD(gameVersions))

struct GetRatingsResponse {
  std::shared_ptr<RatingsInfo> ratingsInfo;
};
// The member is called ratingsInfo but travels under the key "result"; renaming the member must
// leave that key as it is.
VORL_RECORD(GetRatingsResponse, VORL_FIELD_AS(ratingsInfo, "result"))

class SetCurrentStrikerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_home/strikerActivate", Post, None)
  int32_t id = 0;
};
VORL_RECORD_DERIVED(SetCurrentStrikerRequest, ServerRequestBase, VORL_FIELD(id))

struct SetCurrentStrikerResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SetCurrentStrikerResponse, ServerResponseBase)

class GetGameUrlRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/WebGames/getUrl", Post, None)
  std::string gameType;
};
VORL_RECORD_DERIVED(GetGameUrlRequest, ServerRequestBase, VORL_FIELD(gameType))

struct GetGameUrlResponse : ServerResponseBase {
  std::string url;
};
// The address comes on top of the base answer's fields and stays empty when none was read.
VORL_RECORD_DERIVED(GetGameUrlResponse, ServerResponseBase, VORL_FIELD(url))

}  // namespace Network
}  // namespace Vorl
