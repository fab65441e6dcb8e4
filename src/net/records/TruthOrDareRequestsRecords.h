#pragma once
// Requests and answers of the truth-or-dare room game: choices, answers, votes, activity effects,
// hints, presence, tutorial rounds, the competition leaderboard and the matching list.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/ProductBasic.h"
#include "net/backend/ServerRecords.h"
#include "net/records/TruthOrDareSpyRecords.h"

namespace Vorl::Network {

// 1 for truth, 2 for dare; no choice counts as dare.
inline int ToDChoiceNumber(ToDTypeEnum choice) { return choice == ToDTypeEnum::Truth ? 1 : 2; }

// Reports the end of an activity effect.
class ToDActivityEffectEndRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/ActivityEnd", Get, None)
  ActivityTypeEnum type = ActivityTypeEnum::Empty;
};
VORL_RECORD_DERIVED(ToDActivityEffectEndRequest, ServerRequestBase, VORL_FIELD(type))

struct ToDActivityEffectEndResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDActivityEffectEndResponse, ServerResponseBase)

// The player's choice of truth or dare.
class ToDChoiceRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/Choice", Post, None)
  int choice = 2;
  int roomId = 0;

  ToDChoiceRequest(ToDTypeEnum toDChoice, int room) : choice(ToDChoiceNumber(toDChoice)), roomId(room) {}
};
VORL_RECORD_DERIVED(ToDChoiceRequest, ServerRequestBase, VORL_FIELD(choice), VORL_FIELD(roomId))

struct ToDChoiceResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDChoiceResponse, ServerResponseBase)

// Completes a matching hint.
class ToDCompleteMatchingHintRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/completeMatchingHint", Get, None)
  int hintType = 0;
};
VORL_RECORD_DERIVED(ToDCompleteMatchingHintRequest, ServerRequestBase, VORL_FIELD(hintType))

struct ToDCompleteMatchingHintResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDCompleteMatchingHintResponse, ServerResponseBase)

// The answer itself: exactly one member carries it, the others stay 0 or null.
struct ToDContextAnswer {
  // A chosen player.
  uint64_t userId = 0;
  // A text answer.
  std::optional<std::string> message;
  // A chosen prepared answer.
  int prescriptId = 0;
  // A chosen image.
  std::optional<std::string> imageId;
};
VORL_RECORD(ToDContextAnswer, VORL_FIELD(userId), VORL_FIELD(message), VORL_FIELD(prescriptId), VORL_FIELD(imageId))

// The player's answer to a task; made by `ToDAnswerRequestHelper`.
class ToDAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/answer", Post, None)
  // The current room, or 0 outside a room; set by the caller.
  int roomId = 0;
  std::shared_ptr<ToDContextAnswer> context;
};
VORL_RECORD_DERIVED(ToDAnswerRequest, ServerRequestBase, VORL_FIELD(roomId), VORL_FIELD(context))

struct ToDAnswerResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDAnswerResponse, ServerResponseBase)

// One maker per kind of answer; `roomId` stays 0 until the caller sets it.
class ToDAnswerRequestHelper {
 public:
  static ToDAnswerRequest CreateAnswerUserRequest(uint64_t userId) {
    return Make([&](ToDContextAnswer& a) { a.userId = userId; });
  }
  static ToDAnswerRequest CreateAnswerMessageRequest(const std::string& message) {
    return Make([&](ToDContextAnswer& a) { a.message = message; });
  }
  static ToDAnswerRequest CreateAnswerImageRequest(const std::string& imageId) {
    return Make([&](ToDContextAnswer& a) { a.imageId = imageId; });
  }
  static ToDAnswerRequest CreateAnswerPrescriptIdRequest(int prescriptId) {
    return Make([&](ToDContextAnswer& a) { a.prescriptId = prescriptId; });
  }

 private:
  template <class F>
  static ToDAnswerRequest Make(F&& fill) {
    ToDAnswerRequest request;
    request.context = std::make_shared<ToDContextAnswer>();
    fill(*request.context);
    return request;
  }
};

class ToDGetCompetitionLeaderboardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/getCompetitionLeaderboard", Get, None)
  // The competition id.
  std::string id;
};
VORL_RECORD_DERIVED(ToDGetCompetitionLeaderboardRequest, ServerRequestBase, VORL_FIELD(id))

struct ToDGetCompetitionLeaderboardResponse : ServerResponseBase {
  std::vector<Config::ToDCompetitionLeader> listMen;
  std::vector<Config::ToDCompetitionLeader> listWomen;
};
VORL_RECORD_DERIVED(ToDGetCompetitionLeaderboardResponse, ServerResponseBase, VORL_FIELD(listMen),
                    VORL_FIELD(listWomen))

// The matching list.
class GetMatchingListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/GetMatchingList", Get, None)
};
VORL_RECORD_DERIVED(GetMatchingListRequest, ServerRequestBase)

struct GetMatchingListResponse : ServerResponseBase {
  std::vector<Config::ToDMatchingProfile> list;
  std::shared_ptr<Config::ToDMatchingCounters> counters;
};
VORL_RECORD_DERIVED(GetMatchingListResponse, ServerResponseBase, VORL_FIELD(list), VORL_FIELD(counters))

// Votes on a round result.
class ToDSendVoteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/VoteForResult", Get, None)
  int voteId = 0;
  int roomId = 0;
  std::string roundId;
};
VORL_RECORD_DERIVED(ToDSendVoteRequest, ServerRequestBase, VORL_FIELD(voteId), VORL_FIELD(roomId), VORL_FIELD(roundId))

struct ToDSendVoteResponse : ServerResponseBase {
  std::vector<ProductBasic> accruedProducts;
};
VORL_RECORD_DERIVED(ToDSendVoteResponse, ServerResponseBase, VORL_FIELD(accruedProducts))

class ToDTutorialRoundAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/tutorialRoundAnswer", Post, None)
  std::shared_ptr<ToDContextAnswer> context;

  // An answer holding only the message.
  explicit ToDTutorialRoundAnswerRequest(const std::string& message) : context(std::make_shared<ToDContextAnswer>()) {
    context->message = message;
  }
};
VORL_RECORD_DERIVED(ToDTutorialRoundAnswerRequest, ServerRequestBase, VORL_FIELD(context))

struct ToDTutorialRoundAnswerResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDTutorialRoundAnswerResponse, ServerResponseBase)

class ToDTutorialRoundChoiceRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/tutorialRoundChoice", Post, None)
  int choice = 2;

  explicit ToDTutorialRoundChoiceRequest(ToDTypeEnum toDChoice) : choice(ToDChoiceNumber(toDChoice)) {}
};
VORL_RECORD_DERIVED(ToDTutorialRoundChoiceRequest, ServerRequestBase, VORL_FIELD(choice))

struct ToDTutorialRoundChoiceResponse : ServerResponseBase {
  std::shared_ptr<Config::ToDActivity> activity;
};
VORL_RECORD_DERIVED(ToDTutorialRoundChoiceResponse, ServerResponseBase, VORL_FIELD(activity))

// Reports presence in a truth-or-dare room.
class ToDUserOnlineCheckRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/OnlineCheck", Get, None)
  bool isOnline = false;
  int roomId = 0;
};
VORL_RECORD_DERIVED(ToDUserOnlineCheckRequest, ServerRequestBase, VORL_FIELD(isOnline), VORL_FIELD(roomId))

struct ToDUserOnlineCheckResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDUserOnlineCheckResponse, ServerResponseBase)

}  // namespace Vorl::Network
