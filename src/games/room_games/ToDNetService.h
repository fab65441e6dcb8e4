#pragma once
// The truth-or-dare requests, one routine each: the routine sends on the caller's progress state
// and logs a failure with the service's name; the push that follows carries the outcome.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TruthOrDareRequestsRecords.h"

namespace Vorl {

class ToDNetService {
 public:
  explicit ToDNetService(Network::BackendConnection* backend) : _backend(backend) {}

  template <class T>
  using State = Network::ResponseStatePtr<T>;

  engine::Routine SendChoice(State<Network::ToDChoiceResponse> state, ToDTypeEnum choice, int roomId);
  engine::Routine SendChatAnswer(State<Network::ToDAnswerResponse> state, std::string message, int roomId);
  engine::Routine SendImageSelect(State<Network::ToDAnswerResponse> state, std::string imageId, int roomId);
  engine::Routine SendPrescriptSelect(State<Network::ToDAnswerResponse> state, int textId, int roomId);
  engine::Routine SendProfileSelect(State<Network::ToDAnswerResponse> state, uint64_t userId, int roomId);
  // A failure leaves the answer empty; the caller's task goes on.
  engine::Routine SendVote(State<Network::ToDSendVoteResponse> state, int voteId, std::string roundId, int roomId);
  engine::Routine SendOnlineCheck(State<Network::ToDUserOnlineCheckResponse> state, bool isOnline, int roomId);
  engine::Routine SendActivityEnd(State<Network::ToDActivityEffectEndResponse> state, ActivityTypeEnum type);
  engine::Routine SendMatchingTutorialComplete(State<Network::ToDCompleteMatchingHintResponse> state, int hintType);
  engine::Routine GetCompetitionLeaderboard(State<Network::ToDGetCompetitionLeaderboardResponse> state, std::string competitionId);
  engine::Routine SendTutorialRoundAnswer(State<Network::ToDTutorialRoundAnswerResponse> state, std::string message);
  engine::Routine SendTutorialRoundChoice(State<Network::ToDTutorialRoundChoiceResponse> state, ToDTypeEnum choice);

  Network::BackendConnection* backend() const { return _backend; }

 private:
  Network::BackendConnection* _backend;
};

}  // namespace Vorl
