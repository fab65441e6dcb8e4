/*
 * Turns each call into one filled request record and sends it on the connection the service was
 * built with. A method sets the fields, then hands the record, the caller's response state and a
 * failure text to ToDNetSend, which passes them on to the logging sender. The four answer methods
 * share one request type and get their room id through ToDNetInRoom. The service keeps no state
 * but the connection pointer, so calls need no order among themselves, and the outcome is read
 * from the state the caller passed in.
 */
#include "games/room_games/ToDNetService.h"

#include "core/utils/log/Logg.h"
#include "net/backend/LoggedRequest.h"

namespace Vorl {

namespace {
// Sends on `state`; a failure is logged as `failure` followed by the error (nothing when empty).
template <class TRequest, class TResponse>
engine::Routine ToDNetSend(Network::BackendConnection* backend, Network::ResponseStatePtr<TResponse> state, TRequest request,
                           const char* failure) {
  // `failure` is tested for null before its first character is read. One space is added so the
  // error does not run into the text: "failed to send vote" becomes "failed to send vote " before
  // the error.
  return Network::SendLoggingFailure(backend, std::move(state), std::move(request),
                                     failure && *failure ? std::string(failure) + " " : std::string());
}

// The answer helpers take only the answer itself, so the room is stamped on afterwards. The
// request comes and goes by value, which lets a helper's temporary be passed straight in.
Network::ToDAnswerRequest ToDNetInRoom(Network::ToDAnswerRequest request, int roomId) {
  request.roomId = roomId;
  return request;
}
}  // namespace

engine::Routine ToDNetService::SendChoice(State<Network::ToDChoiceResponse> state, ToDTypeEnum choice, int roomId) {
  return ToDNetSend(_backend, std::move(state), Network::ToDChoiceRequest(choice, roomId), "[ToDNetService] failed to send choice");
}

// Text, picture, prescript and player answers share the request and response types; which helper
// builds the request decides the kind of answer.
engine::Routine ToDNetService::SendChatAnswer(State<Network::ToDAnswerResponse> state, std::string message, int roomId) {
  return ToDNetSend(_backend, std::move(state),
                    ToDNetInRoom(Network::ToDAnswerRequestHelper::CreateAnswerMessageRequest(message), roomId), "[ToDNetService] failed to send Dare Chat Answer");
}

engine::Routine ToDNetService::SendImageSelect(State<Network::ToDAnswerResponse> state, std::string imageId, int roomId) {
  return ToDNetSend(_backend, std::move(state),
                    ToDNetInRoom(Network::ToDAnswerRequestHelper::CreateAnswerImageRequest(imageId), roomId), "[ToDNetService] failed to send Dare Chat Answer");
}

engine::Routine ToDNetService::SendPrescriptSelect(State<Network::ToDAnswerResponse> state, int textId, int roomId) {
  return ToDNetSend(_backend, std::move(state),
                    ToDNetInRoom(Network::ToDAnswerRequestHelper::CreateAnswerPrescriptIdRequest(textId), roomId), "[ToDNetService] failed to send Dare Chat Answer");
}

engine::Routine ToDNetService::SendProfileSelect(State<Network::ToDAnswerResponse> state, uint64_t userId, int roomId) {
  return ToDNetSend(_backend, std::move(state),
                    ToDNetInRoom(Network::ToDAnswerRequestHelper::CreateAnswerUserRequest(userId), roomId), "[ToDNetService] failed to send Dare Answer");
}

// The request starts with its defaults and is filled field by field, so a field added to the
// record keeps its default until it is set here too.
engine::Routine ToDNetService::SendVote(State<Network::ToDSendVoteResponse> state, int voteId, std::string roundId, int roomId) {
  Network::ToDSendVoteRequest request;
  request.voteId = voteId;
  request.roundId = std::move(roundId);
  request.roomId = roomId;
  return ToDNetSend(_backend, std::move(state), std::move(request), "[ToDNetService] failed to send vote");
}

engine::Routine ToDNetService::SendOnlineCheck(State<Network::ToDUserOnlineCheckResponse> state, bool isOnline, int roomId) {
  Network::ToDUserOnlineCheckRequest request;
  request.isOnline = isOnline;
  request.roomId = roomId;
  return ToDNetSend(_backend, std::move(state), std::move(request), "[ToDNetService] failed to send online check");
}

// Takes no room id, unlike the choice, answer, vote and online check requests: the activity type
// is the one field set.
engine::Routine ToDNetService::SendActivityEnd(State<Network::ToDActivityEffectEndResponse> state, ActivityTypeEnum type) {
  Network::ToDActivityEffectEndRequest request;
  request.type = type;
  return ToDNetSend(_backend, std::move(state), std::move(request), "[ToDNetService] failed to send activity end");
}

engine::Routine ToDNetService::SendMatchingTutorialComplete(State<Network::ToDCompleteMatchingHintResponse> state, int hintType) {
  Network::ToDCompleteMatchingHintRequest request;
  request.hintType = hintType;
  return ToDNetSend(_backend, std::move(state), std::move(request), "");
}

engine::Routine ToDNetService::GetCompetitionLeaderboard(State<Network::ToDGetCompetitionLeaderboardResponse> state,
                                                         std::string competitionId) {
  Network::ToDGetCompetitionLeaderboardRequest request;
  request.id = std::move(competitionId);
  return ToDNetSend(_backend, std::move(state), std::move(request), "");
}

// The tutorial round has its own request and response types and carries no room id, so a state
// made for SendChatAnswer does not fit here.
engine::Routine ToDNetService::SendTutorialRoundAnswer(State<Network::ToDTutorialRoundAnswerResponse> state, std::string message) {
  return ToDNetSend(_backend, std::move(state), Network::ToDTutorialRoundAnswerRequest(message), "[ToDNetService] failed to send tutorial chat answer");
}

engine::Routine ToDNetService::SendTutorialRoundChoice(State<Network::ToDTutorialRoundChoiceResponse> state, ToDTypeEnum choice) {
  return ToDNetSend(_backend, std::move(state), Network::ToDTutorialRoundChoiceRequest(choice), "[ToDNetService] failed to send choice");
}

}  // namespace Vorl
