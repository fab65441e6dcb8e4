// The room controller's chat and round requests: chat lines, chances, answers, kicks and the robber.
#include "room/game/RoomController.h"

#include <nlohmann/json.hpp>

#include "net/records/ChatLineChecks.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/SocketRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/game/RoomState.h"
#include "room/game/UserPresenceController.h"

namespace Vorl {

using namespace Network;
using namespace Network::Events;
using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::WaitCallback;

namespace {
// Takes the request by value so that it lives in the coroutine's frame while the send is
// suspended. The outcome is left on the state, and callers read success, result and error from
// there.
template <class TRequest, class TResponse>
engine::Routine RoomControllerChatSend(BackendConnection* backend, ResponseStatePtr<TResponse> state, TRequest request) {
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(state, std::move(request));
}

// A chat line made on the client: the echo of the own line and the line marked failed. Each echo
// has its own local id, so a failure marks that line and no other.
ChatMessageData MakeOwnChatLine(const SendChatParameters& p, const PlayerStats* stats) {
  // Shared by all calls and raised before use, so the first line gets localMeChatMessageId:1 and
  // the next localMeChatMessageId:2.
  static uint64_t echoes = 0;
  nlohmann::json line{{"id", "localMeChatMessageId:" + std::to_string(++echoes)},
                      {"type", p.image ? "ChatMeImageMessage" : "ChatMeMessage"},
                      {"text", p.message},
                      {"stickerId", p.stickerId},
                      {"replyId", p.replyId},
                      {"receivers", p.receivers}};
  // Without player stats the line simply carries no user.
  if (stats) line["user"] = {{"userId", stats->profile().userId}, {"firstName", stats->profile().firstName}};
  return ChatMessageData{Records::RawJson{line.dump()}};
}
}  // namespace

// ---- Chat

engine::Routine RoomController::InitializeChat(State state) {
  Log("Initializing room chat...");
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<RoomChatListResponse>>(1);
  RoomChatListRequest request;
  request.roomId = _roomState->roomId;
  // The controller may be destroyed while the request is out. The weak pointer sits in the
  // coroutine's frame and can still be asked afterwards, when the members cannot.
  std::weak_ptr<char> life = _life;
  co_await RoomControllerChatSend<RoomChatListRequest, RoomChatListResponse>(_backendConnection, child, request);
  // Has to come before any use of a member, logging included.
  if (life.expired()) co_return;
  // A request that succeeded but brought no result counts as a failure too, since the lines below
  // read from the result.
  if (child->isFailed() || !child->result()) {
    Logg::LogError("Failed to initialize room chat:" + child->error());
    co_return;
  }
  // The chat lines go in first, then the topic if the room has one.
  _roomState->OnChatInitialized(child->result()->messages);
  if (child->result()->topic) _roomState->OnTopicChatMessage(*child->result()->topic);
  Log("Room chat initialized!");
}

engine::Routine RoomController::SendChat(SendChatParameters parameters) {
  if (!_roomState) co_return;
  const bool isImage = parameters.image != nullptr;
  // Built once, before the wait. The echo, the sent mark and the failed mark all use this same
  // line, so its local id ties them together.
  const ChatMessageData line = MakeOwnChatLine(parameters, _playerStats);
  // A text line appears at once, before the server answers. An image line is not echoed, which is
  // why the failure calls below also pass isImage.
  if (!isImage) _roomState->OnChatMessage(line);
  SendChatMessageRequest request;
  request.message = parameters.message;
  request.stickerId = parameters.stickerId;
  request.replyId = parameters.replyId;
  request.repliedUserId = parameters.repliedUserId;
  request.receivers = parameters.receivers;
  if (parameters.image) request.image = *parameters.image;
  // This method is given no state by its caller, so it makes its own to receive the answer.
  auto own = std::make_shared<Merovint::Utils::ProgressState>();
  auto child = own->SeparateSubProgressWithResult<std::shared_ptr<SendChatMessageResponse>>(1);
  std::weak_ptr<char> life = _life;
  co_await RoomControllerChatSend<SendChatMessageRequest, SendChatMessageResponse>(_backendConnection, child, request);
  if (life.expired()) co_return;
  const auto& answer = child->result();
  // There are three outcomes: accepted, refused with a text, and everything else. An answer with a
  // false result and an empty error falls through to the last one, as does a success without an
  // answer.
  if (child->isSuccess() && answer && answer->result) {
    if (!isImage) _roomState->OnChatMessageSent(line);
    if (_ui.onChatMessageSent) _ui.onChatMessageSent("interstitial_after_x_chat_message", "chatCount", parameters.message);
    co_return;
  }
  // The server gave a reason, so its own text is logged, counted and shown to the player.
  if (child->isSuccess() && answer && !answer->error.empty()) {
    Logg::LogError("Failed to send chat message error:" + answer->error);
    Statistic::Send("messageErrSend", "chat_room", answer->error);
    if (_ui.showErrorNotice) _ui.showErrorNotice(answer->error);
    _roomState->OnIncorrectChatMessage(line, isImage);
    co_return;
  }
  // No reason from the server: the statistic gets an empty text and the player a general toast.
  Logg::LogError("Failed to send chat message - " + child->error());
  Statistic::Send("messageErrSend", "chat_room", "");
  if (_ui.showToast) _ui.showToast(_ui.Text("text_popup_chat_error", "Message could not be sent"));
  _roomState->OnIncorrectChatMessage(line, isImage);
}

void RoomController::OnChatMessage(const ChatNew& event) {
  if (!IsRoomCorrect(event.roomId) || !event.message) return;
  // Image lines that this check reports as having no preview are not shown.
  if (IsImageLineWithoutPreview(*event.message)) return;
  _roomState->OnChatMessage(*event.message);
}

void RoomController::OnQuizChatMessage(const RoomChatQuiz& event) {
  // No room id is compared here, so the test is only whether the player is in a room at all.
  if (!IsInRoom()) return;
  QuizMessageData quiz;
  quiz.quizType = event.type;
  quiz.titleText = event.titleText;
  quiz.emojiText = event.emojiText;
  quiz.descriptionText = event.descriptionText;
  quiz.reward = event.reward;
  quiz.winner = event.winner;
  _roomState->OnQuizChatMessage(quiz);
}

void RoomController::OnTopicChatMessage(const RoomChatTopic& event) {
  if (!IsInRoom()) return;
  // TopicMessageData is built from raw JSON, so the two fields are packed into an object first.
  // The result reaches the same room state method that InitializeChat uses for the starting topic.
  nlohmann::json topic{{"message", event.message}, {"characterImageId", event.characterImageId}};
  _roomState->OnTopicChatMessage(TopicMessageData{Records::RawJson{topic.dump()}});
}

// ---- Round, chance, answers, kicks, robber

engine::Routine RoomController::IncrementChance(State state) {
  // The caller took the price in advance; a failed request fails its state so it can refund.
  co_await RoomControllerChatSend<RoomIncrementChanceRequest, PaidAnswer>(_backendConnection, state->SubProgressWithResult<std::shared_ptr<PaidAnswer>>(1),
                                                           RoomIncrementChanceRequest());
}

void RoomController::AnswerMePlayer(PlayerAnswer answer) {
  // Fire and forget: nothing is awaited and the response type is IgnoredAnswer, so the caller
  // learns nothing about the outcome.
  _backendConnection->SendServerRequestAsync<RoomAnswerRequest, IgnoredAnswer>(RoomAnswerRequest(answer), nullptr, nullptr);
}

// The outcome is left on the caller's state. The room state is not touched here; it hears of a
// robbery through OnRobberStealing.
engine::Routine RoomController::SendRobber(State state, uint64_t userId) {
  RobberStealRequest request;
  request.receiverId = userId;
  co_await RoomControllerChatSend<RobberStealRequest, RobberStealResponse>(
      _backendConnection, state->SubProgressWithResult<std::shared_ptr<RobberStealResponse>>(1), request);
}

// Awaiting the kick controller keeps this routine running until the kick request is done, with the
// caller's state passed straight through.
engine::Routine RoomController::KickUser(State state, uint64_t userId) { co_await _roomKickController.KickUser(state, userId); }

engine::Routine RoomController::KickSaveUser(State state, uint64_t userId) {
  co_await _roomKickController.KickSaveUser(state, userId);
}

void RoomController::OnGoldenKickCountChanged(int count) {
  std::string text = _ui.Text("ostrel_golden_kick_left_title", "Gold kicks left: {amount}");
  // The 8 is the length of {amount}. With a count of 3 the default text becomes "Gold kicks left:
  // 3". A text without the placeholder is shown unchanged, and only the first placeholder is
  // replaced.
  if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(count));
  if (_ui.showToast) _ui.showToast(text);
}

void RoomController::OnRoundStarted(const RoomStarted& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // The last two arguments point into the event itself, so they are good only as long as the event
  // lives.
  _roomState->roomLoopContainer().OnRoundStarted(event.fromUserId, event.roomId, event.roundId, &event.vorles,
                                                 &event.increaseChanceFactor);
}

void RoomController::OnRoundSpinned(const RoomSpinned& event) {
  // Only the room is checked here; the round id is passed on for the round loop to use.
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->roomLoopContainer().OnRoundSpinned(event.roomId, event.roundId, event.fromUserId, event.toUserId,
                                                 event.mutualVorlAnimationId, event.moveCenterAnimationId);
}

void RoomController::OnPlayerAnswered(const RoomAnswered& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // Several ids stand side by side in this call, so keep their order when changing it: a swap
  // could go unnoticed by the compiler.
  _roomState->roomLoopContainer().OnPlayerAnswered(event.answer, event.answerBefore, event.fromUserId, event.receiverId,
                                                   event.senderId, event.toUserId, event.roomId, event.roundId);
}

void RoomController::OnPlayerIncrementChance(const RoomIncrementChance& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // Chances go to the user events container, not to the loop container that takes starts, spins
  // and answers.
  _roomState->roomUserEventsContainer().OnPlayerIncrementChance(event.roundId, event.senderId, event.fromUserId, event.percent);
}

}  // namespace Vorl
