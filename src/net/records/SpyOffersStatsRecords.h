#pragma once
// Requests and answers of the king-of-the-room reward and the special offer, of the spy word
// game, and of the tutorial statistics sent to the backend.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- King-of-the-room reward and special offer

// Nothing sends it at present.
class KORRewardCollectRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/king_of_room_reward", Get, None)
};
VORL_RECORD_DERIVED(KORRewardCollectRequest, ServerRequestBase)

struct KORRewardCollectResponse : AStatusResponse {};
VORL_RECORD_DERIVED(KORRewardCollectResponse, AStatusResponse)

// Buys the special offer for coins.
class SpecialOfferBuy : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/waste_coins", Get, None)
};
VORL_RECORD_DERIVED(SpecialOfferBuy, ServerRequestBase)

// Derives from no response base: a false `success` is left to the caller.
struct SpecialOfferBuyResponse {
  bool success = false;
};
VORL_RECORD(SpecialOfferBuyResponse, VORL_FIELD(success))

// ---- Spy game

// Joins a friend's spy game.
class JoinSpyFriendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/spyGame/joinToFriend", Post, None)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(JoinSpyFriendRequest, ServerRequestBase, VORL_FIELD(userId))

struct JoinSpyFriendResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(JoinSpyFriendResponse, ServerResponseErrorBase)

class SpyRoundAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/spyGame/roundAnswer", Post, None)
  std::string answer;
  std::string gameId;
};
VORL_RECORD_DERIVED(SpyRoundAnswerRequest, ServerRequestBase, VORL_FIELD(answer), VORL_FIELD(gameId))

struct SpyRoundAnswerResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpyRoundAnswerResponse, ServerResponseBase)

// Votes for a player in a round.
class SpyRoundVoteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/spyGame/roundVote", Get, None)
  uint64_t userId = 0;
  std::string gameId;
};
VORL_RECORD_DERIVED(SpyRoundVoteRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(gameId))

struct SpyRoundVoteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpyRoundVoteResponse, ServerResponseBase)

class SpyUserLikeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/spyGame/userLike", Get, None)
  uint64_t userId = 0;
  std::string gameId;
};
VORL_RECORD_DERIVED(SpyUserLikeRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(gameId))

struct SpyUserLikeResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpyUserLikeResponse, ServerResponseBase)

class SpyUserReadyRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/spyGame/userReady", Get, None)
  bool isReady = false;
  std::string gameId;
};
VORL_RECORD_DERIVED(SpyUserReadyRequest, ServerRequestBase, VORL_FIELD(isReady), VORL_FIELD(gameId))

struct SpyUserReadyResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpyUserReadyResponse, ServerResponseBase)

// ---- Tutorial statistics

// A tutorial statistics action.
class SendStatisticksRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/statistics/send", Post, Both)

  // The action's details; a detail that was not given stays null.
  struct Options {
    std::optional<std::string> giftId;
    std::optional<std::string> photo;
  };

  std::string action;
  std::shared_ptr<Options> options;

  static SendStatisticksRequest Action(const std::string& name);
  static SendStatisticksRequest GiftAction(const std::string& name, const std::string& giftId);
  static SendStatisticksRequest ActionPhoto(const std::string& name, const std::string& photo);
};
VORL_RECORD(SendStatisticksRequest::Options, VORL_FIELD(giftId), VORL_FIELD(photo))
VORL_RECORD_DERIVED(SendStatisticksRequest, ServerRequestBase, VORL_FIELD(action), VORL_FIELD(options))

struct SendStatisticksResponse {};
VORL_RECORD(SendStatisticksResponse)

inline SendStatisticksRequest SendStatisticksRequest::Action(const std::string& name) {
  SendStatisticksRequest request;
  request.action = name;
  request.options = std::make_shared<Options>();
  return request;
}

inline SendStatisticksRequest SendStatisticksRequest::GiftAction(const std::string& name, const std::string& giftId) {
  SendStatisticksRequest request = Action(name);
  request.options->giftId = giftId;
  return request;
}

inline SendStatisticksRequest SendStatisticksRequest::ActionPhoto(const std::string& name, const std::string& photo) {
  SendStatisticksRequest request = Action(name);
  request.options->photo = photo;
  return request;
}

}  // namespace Vorl::Network
