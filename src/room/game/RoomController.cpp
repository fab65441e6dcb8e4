#include "room/game/RoomController.h"

#include <nlohmann/json.hpp>

#include "analytics/Logg.h"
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
#include "room/chat/QuizMessageData.h"
#include "room/game/RoomState.h"
#include "room/game/UserPresenceController.h"

namespace Vorl {

using namespace Network;
using namespace Network::Events;
using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::WaitCallback;

namespace {
constexpr int kRoomGetAttempts = 6;
constexpr double kRoomGetRetryDelay = 1.5;

template <class TRequest, class TResponse>
engine::Routine Send(BackendConnection* backend, ResponseStatePtr<TResponse> state, TRequest request) {
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(state, std::move(request));
}

// A chat line made on the client: the echo of the own line and the line marked failed.
ChatMessageData MakeOwnChatLine(const SendChatParameters& p, const PlayerStats* stats) {
  nlohmann::json line{{"type", p.image ? "ChatMeImageMessage" : "ChatMeMessage"},
                      {"text", p.message},
                      {"stickerId", p.stickerId},
                      {"replyId", p.replyId},
                      {"receivers", p.receivers}};
  if (stats) line["user"] = {{"userId", stats->profile().userId}, {"firstName", stats->profile().firstName}};
  return ChatMessageData{Records::RawJson{line.dump()}};
}
}  // namespace

RoomController::RoomController() = default;

RoomController::~RoomController() { UnregisterPushes(); }

void RoomController::Log(const std::string& text) const {
  if (_verboseLogging) Logg::Log(text);
}

bool RoomController::IsRoomCorrect(int roomId) const { return _roomState && _roomState->roomId == roomId; }

void RoomController::UpdateRoomLabelText(const std::string& text) {
  if (_roomState) _roomState->UpdateRoomLabelText(text);
}

void RoomController::SetupDependencies(RoomControllerDependencies d) {
  IRoomController::SetupDependencies(d.roomState);
  _backendConnection = d.backendConnection;
  _playerStats = d.playerStats;
  _userPresenceController = d.userPresenceController;
  _ui = std::move(d.ui);
  _roomDecorController.SetupDependencies(_backendConnection, _roomState);
  _roomKickController.SetupDependencies(_backendConnection, _roomState, _playerStats);
  _roomDecorController.onBackgroundChange = [this](int id) { _roomState->DispatchDecorEvents(id); };
  _roomDecorController.onUserBackgroundChange = [this](const ShortProfile& p) { _roomState->OnRoomBackgroundChangeMessage(p); };
  _roomKickController.onPlayerKicked = [this](const KickKicked& e) {
    _roomState->OnPlayerKicked(e.senderId, e.receiverId, e.isGoldenKick);
  };
  _roomKickController.onPlayerKickSaved = [this](const KickSaved& e) { _roomState->OnPlayerKickSaved(e.senderId, e.receiverId); };
  _roomKickController.onGoldenKickCountChanged = [this](int count) { OnGoldenKickCountChanged(count); };
  RegisterPushes();
}

// ---- Push routing

namespace {
template <class T, class C, class M>
void Listen(C* self, M method) {
  BackendConnection::AddEventsListener<T>(BackendEventDispatch::Listener<T>(self, method));
}
template <class T, class C, class M>
void Unlisten(C* self, M method) {
  BackendConnection::RemoveListener<T>(BackendEventDispatch::Listener<T>(self, method));
}
template <class C, class F>
void EachPush(C* self, F&& each) {
  each.template operator()<RoomMusicVideoPlay>(self, &C::OnMusicVideoPlayed);
  each.template operator()<RoomChange>(self, &C::OnRoomChange);
  each.template operator()<RoomChanged>(self, &C::OnRoomChanged);
  each.template operator()<RoomUserEnter>(self, &C::OnUserEnter);
  each.template operator()<RoomUserExit>(self, &C::OnUserExit);
  each.template operator()<GiftsReceived>(self, &C::OnGiftsReceived);
  each.template operator()<FreeGiftDeactivated>(self, &C::OnFreeGiftDeactivated);
  each.template operator()<FreeLeagueGiftDeactivated>(self, &C::OnFreeLeagueGiftDeactivated);
  each.template operator()<InventoryActivated>(self, &C::OnPlayerInventoryActivated);
  each.template operator()<InventoryDeactivated>(self, &C::OnPlayerInventoryDeactivated);
  each.template operator()<RoomStarted>(self, &C::OnRoundStarted);
  each.template operator()<RoomSpinned>(self, &C::OnRoundSpinned);
  each.template operator()<RoomAnswered>(self, &C::OnPlayerAnswered);
  each.template operator()<RoomIncrementChance>(self, &C::OnPlayerIncrementChance);
  each.template operator()<RoomUpdateLeaguePoints>(self, &C::OnPlayerUpdateLeaguePoints);
  each.template operator()<ChatNew>(self, &C::OnChatMessage);
  each.template operator()<RoomChatQuiz>(self, &C::OnQuizChatMessage);
  each.template operator()<RoomChatTopic>(self, &C::OnTopicChatMessage);
  each.template operator()<ContestPoints>(self, &C::OnPlayerUpdateContestPoints);
  each.template operator()<QueueExit>(self, &C::OnJoinFriendQueueExit);
  each.template operator()<VipVorlLimit>(self, &C::OnVipVorlLimitReached);
  each.template operator()<RobberStealing>(self, &C::OnRobberStealing);
  each.template operator()<FakePositiveAnswerStatus>(self, &C::OnFakePositiveAnswerStatus);
  each.template operator()<RoomExit>(self, &C::OnRoomExit);
  each.template operator()<RoomExitToMeta>(self, &C::OnRoomExitToMeta);
  each.template operator()<UserOnlineCheck>(self, &C::OnUserOnlineCheck);
}
}  // namespace

void RoomController::RegisterPushes() {
  if (_registered) return;
  _registered = true;
  EachPush(this, []<class T, class C, class M>(C* self, M method) { Listen<T>(self, method); });
}

void RoomController::UnregisterPushes() {
  if (!_registered) return;
  _registered = false;
  EachPush(this, []<class T, class C, class M>(C* self, M method) { Unlisten<T>(self, method); });
}

// ---- Entering, changing and leaving rooms

engine::Routine RoomController::InitializeRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  Log("Initializing room...");
  auto waiting = std::make_shared<WaitCallback>();
  _roomChangeWaitingCb = waiting;
  if (_playerStats && _playerStats->state() == RoomStatus::Meta) {
    co_await SearchAndAwaitRoomChange(state, waiting, isVoice, roomPlayType);
    state->Complete();
    if (!state->isFailed()) Log("Room initialization completed!");
    co_return;
  }
  for (int attempts = 0;;) {
    auto child = state->SeparateSubProgressWithResult<std::shared_ptr<RoomStartState>>(0.9f);
    RoomGetRequest request;
    request.isVoice = isVoice;
    request.roomPlayType = static_cast<int>(roomPlayType);
    co_await Send<RoomGetRequest, RoomStartState>(_backendConnection, child, request);
    if (child->isSuccess() && child->result()) {
      _roomState->InitializeRoom(child->result(), false, false);
      state->Complete();
      Log("Room initialization completed!");
      co_return;
    }
    if (++attempts >= kRoomGetAttempts) {
      state->SetError("Failed to get room");
      state->Complete();
      co_return;
    }
    co_await engine::WaitForSeconds(kRoomGetRetryDelay);
  }
}

engine::Routine RoomController::ReloadCurrentRoom(State state) {
  Log("Reloading room...");
  auto waiting = std::make_shared<WaitCallback>();
  _roomChangeWaitingCb = waiting;
  const bool isVoice = _roomState->isVoiceRoom();
  const RoomPlayTypeEnum playType = _roomState->roomPlayType();
  if (_playerStats && _playerStats->state() == RoomStatus::Meta) {
    co_await SearchAndAwaitRoomChange(state, waiting, isVoice, playType);
    if (state->isFailed()) {
      state->Complete();
      co_return;
    }
  } else {
    auto child = state->SubProgressWithResult<std::shared_ptr<RoomStartState>>(0.9f);
    RoomGetRequest request;
    request.isVoice = isVoice;
    request.roomPlayType = static_cast<int>(playType);
    co_await Send<RoomGetRequest, RoomStartState>(_backendConnection, child, request);
    if (child->isFailed() || !child->result()) {
      state->SetError("Failed to reload room");
      state->Complete();
      co_return;
    }
    _roomState->InitializeRoom(child->result(), false, false);
  }
  state->Complete();
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](RoomController* self, std::weak_ptr<char> life) -> engine::Routine {
    if (life.expired()) co_return;
    co_await self->InitializeChat(std::make_shared<Merovint::Utils::ProgressState>());
  }(this, life));
  Log("Room reloaded!");
}

engine::Routine RoomController::SearchAndAwaitRoomChange(State state, Merovint::Utils::WaitCallbackPtr waiting,
                                                         bool isVoice, RoomPlayTypeEnum roomPlayType) {
  auto searchState = state->SubProgress(0.5f);
  co_await SearchRoom(searchState, isVoice, roomPlayType);
  if (state->isFailed()) {
    state->SetError("Failed to search room");
    co_return;
  }
  // The room arrives as "room.changed"; a server that never sends it must not hold the screen.
  const double deadline = engine::Time::realtimeSinceStartup() + roomChangeTimeoutSeconds;
  auto released = [waiting, deadline] {
    return !waiting->keepWaiting() || engine::Time::realtimeSinceStartup() >= deadline;
  };
  co_await engine::WaitUntil(released);
  if (waiting->keepWaiting()) {
    if (_roomChangeWaitingCb == waiting) _roomChangeWaitingCb.reset();
    state->SetError("Failed to search room");
  }
}

engine::Routine RoomController::SearchRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  Log("Searching room...");
  RoomSearchRequest request;
  request.isVoice = isVoice;
  request.roomPlayType = static_cast<int>(roomPlayType);
  co_await Send<RoomSearchRequest, IgnoredAnswer>(_backendConnection, state->SubProgressWithResult<std::shared_ptr<IgnoredAnswer>>(1), request);
}

engine::Routine RoomController::ChangeRoom(State, bool isForeign, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  Log(std::string("Changing room (") + (isForeign ? "foreign" : "not foreign") + ")...");
  std::optional<std::string> channel;
  if (_roomState && _roomState->roomStartState()) channel = _roomState->channelName();
  _backendConnection->SendSocketsMessage(RoomChangeData(isForeign, isVoice, static_cast<int>(roomPlayType), channel));
  co_return;
}

void RoomController::OnRoomChange(const RoomChange& event) {
  if (_roomState->isTodRoom()) _roomState->toDLoopContainer().ResetConnection();
  if (event.response && !event.response->error.empty() && _ui.openLobbyWithCantFindRoomDialog)
    _ui.openLobbyWithCantFindRoomDialog();
}

void RoomController::OnRoomChanged(const RoomChanged& event) {
  Log("Room changed, getting room data");
  const bool roomScreenShown = _ui.isRoomScreenCurrent && _ui.isRoomScreenCurrent();
  if (!roomScreenShown && _playerStats && _playerStats->friendToJoin && _ui.openRoomScreen)
    _ui.openRoomScreen(event.isVoice, static_cast<RoomPlayTypeEnum>(event.roomPlayType), "roomChanged");
  if (event.fromQueue && _playerStats) _playerStats->friendToJoin.reset();
  _roomState->OnRoomChanged(event.roomId);
  CoroutinesHost::StartCoroutine(FetchChangedRoom(event.roomId, event.isVoice, event.roomPlayType));
}

engine::Routine RoomController::FetchChangedRoom(int, bool isVoice, int roomPlayType) {
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<ResponseState<RoomStartState>>();
  RoomGetRequest request;
  request.isVoice = isVoice;
  request.roomPlayType = roomPlayType;
  co_await Send<RoomGetRequest, RoomStartState>(_backendConnection, state, request);
  if (life.expired()) co_return;
  if (state->isSuccess() && state->result()) OnRoomGetted(state->result());
}

void RoomController::OnRoomGetted(const std::shared_ptr<RoomStartState>& snapshot) {
  // The player may have been moved on meanwhile: only the current room's snapshot applies.
  if (snapshot->roomId != _roomState->roomId) return;
  Log("Room data received, initializing state");
  _roomState->InitializeRoom(snapshot, false, false);
  if (auto waiting = std::exchange(_roomChangeWaitingCb, nullptr)) waiting->Continue();
}

void RoomController::ResumeRoom() { _roomState->ResumeRoom(); }

engine::Routine RoomController::JoinFriend(State state, uint64_t friendId) {
  Log("Joining a friend, ID: " + std::to_string(friendId));
  JoinFriendRequest request;
  request.friendId = friendId;
  auto child = state->SubProgressWithResult<std::shared_ptr<JoinFriendResponse>>(1);
  co_await Send<JoinFriendRequest, JoinFriendResponse>(_backendConnection, child, request);
  std::shared_ptr<JoinFriendResponse> answer = child->result();
  if (!answer) co_return;
  if (child->isFailed()) co_await engine::NextFrame();
  if (answer->error.empty()) {
    if (answer->queue) _roomState->OnPlayerEnterQueueToJoinAFriend();
    co_return;
  }
  Statistic::Send("interaction_contact_offline");
  if (_ui.showToast) _ui.showToast(_ui.Text("join_to_friend_error", "You can not join this friend"));
  state->SetError(answer->error);
  co_await engine::NextFrame();
  if (answer->queue) _roomState->OnPlayerEnterQueueToJoinAFriend();
}

engine::Routine RoomController::RemoveFromQueue(State state) {
  Log("Leaving queue to join a friend");
  co_await Send<RemoveFromQueueRequest, IgnoredAnswer>(_backendConnection, state->SubProgressWithResult<std::shared_ptr<IgnoredAnswer>>(1),
                                                       RemoveFromQueueRequest());
}

engine::Routine RoomController::ExitRoom(State, bool now, RoomExitReasonType reasonType) {
  const std::string presence = now || !_playerStats ? std::string() : _playerStats->PresenceStatusJson();
  Log(std::string("Exiting room ") + (now ? "" : "passive, presence status: " + presence));
  std::optional<std::string> channel;
  if (_roomState->roomStartState()) channel = _roomState->channelName();
  _backendConnection->SendSocketsMessage(RoomExitData(now, reasonType, presence, channel));
  if (now) _roomState->OnRoomExit();
  else if (_playerStats) _playerStats->ClearPresenceStatus();
  co_return;
}

void RoomController::OnRoomExitToMeta(const RoomExitToMeta& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  CoroutinesHost::StartCoroutine(ExitRoom(std::make_shared<Merovint::Utils::ProgressState>(), true, RoomExitReasonType::UserAfk));
  if (event.isForceChangeScreen && _ui.openLobby) _ui.openLobby();
  if (event.isShowExitBanner && _userPresenceController)
    _userPresenceController->SetupEnableRoomDialog(_roomState->isVoiceRoom(), _roomState->roomPlayType());
}

void RoomController::OnRoomExit(const RoomExit&) {
  if (_roomState->isTodRoom()) _roomState->toDLoopContainer().ResetConnection();
}

// ---- Chat

engine::Routine RoomController::InitializeChat(State state) {
  Log("Initializing room chat...");
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<RoomChatListResponse>>(1);
  RoomChatListRequest request;
  request.roomId = _roomState->roomId;
  std::weak_ptr<char> life = _life;
  co_await Send<RoomChatListRequest, RoomChatListResponse>(_backendConnection, child, request);
  if (life.expired()) co_return;
  if (child->isFailed() || !child->result()) {
    Logg::LogError("Failed to initialize room chat:" + child->error());
    co_return;
  }
  _roomState->OnChatInitialized(child->result()->messages);
  if (child->result()->topic) _roomState->OnTopicChatMessage(*child->result()->topic);
  Log("Room chat initialized!");
}

engine::Routine RoomController::SendChat(SendChatParameters parameters) {
  if (!_roomState) co_return;
  const bool isImage = parameters.image != nullptr;
  const ChatMessageData line = MakeOwnChatLine(parameters, _playerStats);
  if (!isImage) _roomState->OnChatMessage(line);
  SendChatMessageRequest request;
  request.message = parameters.message;
  request.stickerId = parameters.stickerId;
  request.replyId = parameters.replyId;
  request.repliedUserId = parameters.repliedUserId;
  request.receivers = parameters.receivers;
  if (parameters.image) request.image = *parameters.image;
  auto own = std::make_shared<Merovint::Utils::ProgressState>();
  auto child = own->SeparateSubProgressWithResult<std::shared_ptr<SendChatMessageResponse>>(1);
  std::weak_ptr<char> life = _life;
  co_await Send<SendChatMessageRequest, SendChatMessageResponse>(_backendConnection, child, request);
  if (life.expired()) co_return;
  const auto& answer = child->result();
  if (child->isSuccess() && answer && answer->result) {
    if (_ui.onChatMessageSent) _ui.onChatMessageSent("interstitial_after_x_chat_message", "chatCount", parameters.message);
    co_return;
  }
  if (child->isSuccess() && answer && !answer->error.empty()) {
    Logg::LogError("Failed to send chat message error:" + answer->error);
    Statistic::Send("messageErrSend", "chat_room", answer->error);
    if (_ui.showErrorNotice) _ui.showErrorNotice(answer->error);
    _roomState->OnIncorrectChatMessage(line, isImage);
    co_return;
  }
  Logg::LogError("Failed to send chat message - " + child->error());
  Statistic::Send("messageErrSend", "chat_room", "");
  if (_ui.showToast) _ui.showToast(_ui.Text("text_popup_chat_error", "Message could not be sent"));
  _roomState->OnIncorrectChatMessage(line, isImage);
}

void RoomController::OnChatMessage(const ChatNew& event) {
  if (!IsRoomCorrect(event.roomId) || !event.message) return;
  auto json = nlohmann::json::parse(event.message->json.text, nullptr, false);
  if (json.is_object()) {
    const std::string type = json.value("type", "");
    if (type == "ChatImageMessage" || type == "ChatMeImageMessage") {
      std::string preview;
      if (auto a = json.find("attachment"); a != json.end() && a->is_object())
        if (auto i = a->find("image"); i != a->end() && i->is_object()) {
          auto u = i->find("urlPreview");
          if (u != i->end() && u->is_string()) preview = u->get<std::string>();
        }
      if (preview.empty()) return;
    }
  }
  _roomState->OnChatMessage(*event.message);
}

void RoomController::OnQuizChatMessage(const RoomChatQuiz& event) {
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
  nlohmann::json topic{{"message", event.message}, {"characterImageId", event.characterImageId}};
  _roomState->OnTopicChatMessage(TopicMessageData{Records::RawJson{topic.dump()}});
}

// ---- Round, chance, answers, kicks, robber

engine::Routine RoomController::IncrementChance(State state) {
  // The caller took the price in advance; a failed request fails its state so it can refund.
  co_await Send<RoomIncrementChanceRequest, IgnoredAnswer>(_backendConnection, state->SubProgressWithResult<std::shared_ptr<IgnoredAnswer>>(1),
                                                           RoomIncrementChanceRequest());
}

void RoomController::AnswerMePlayer(PlayerAnswer answer) {
  _backendConnection->SendServerRequestAsync<RoomAnswerRequest, IgnoredAnswer>(RoomAnswerRequest(answer), nullptr, nullptr);
}

engine::Routine RoomController::SendRobber(State state, uint64_t userId) {
  RobberStealRequest request;
  request.receiverId = userId;
  co_await Send<RobberStealRequest, RobberStealResponse>(
      _backendConnection, state->SubProgressWithResult<std::shared_ptr<RobberStealResponse>>(1), request);
}

engine::Routine RoomController::KickUser(State state, uint64_t userId) { co_await _roomKickController.KickUser(state, userId); }

engine::Routine RoomController::KickSaveUser(State state, uint64_t userId) {
  co_await _roomKickController.KickSaveUser(state, userId);
}

void RoomController::OnGoldenKickCountChanged(int count) {
  std::string text = _ui.Text("ostrel_golden_kick_left_title", "Gold kicks left: {amount}");
  if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(count));
  if (_ui.showToast) _ui.showToast(text);
}

void RoomController::OnRoundStarted(const RoomStarted& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->roomLoopContainer().OnRoundStarted(event.fromUserId, event.roomId, event.roundId, &event.vorles,
                                                 &event.increaseChanceFactor);
}

void RoomController::OnRoundSpinned(const RoomSpinned& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->roomLoopContainer().OnRoundSpinned(event.roomId, event.roundId, event.fromUserId, event.toUserId,
                                                 event.mutualVorlAnimationId, event.moveCenterAnimationId);
}

void RoomController::OnPlayerAnswered(const RoomAnswered& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->roomLoopContainer().OnPlayerAnswered(event.answer, event.answerBefore, event.fromUserId, event.receiverId,
                                                   event.senderId, event.toUserId, event.roomId, event.roundId);
}

void RoomController::OnPlayerIncrementChance(const RoomIncrementChance& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->roomUserEventsContainer().OnPlayerIncrementChance(event.roundId, event.senderId, event.fromUserId, event.percent);
}

// ---- Seats and relays

void RoomController::OnUserEnter(const RoomUserEnter& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnUserEnter(event.user, event.position);
  if (event.decorInfo && event.decorInfo->isBackgroundChanged) {
    _roomState->DispatchDecorEvents(event.decorInfo->backgroundId);
    if (event.user) _roomState->OnRoomBackgroundChangeMessage(*event.user);
  }
  Log("User entered to " + std::to_string(event.position));
}

void RoomController::OnUserExit(const RoomUserExit& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnUserExit(event.userId);
  Log("Exited user " + std::to_string(event.userId));
}

void RoomController::OnGiftsReceived(const GiftsReceived& event) {
  static const std::vector<ChatGiftMessageData> kNone;
  _roomState->OnGiftsReceived(event.senderId, event.sender, event.receivers,
                              event.additional ? event.additional->adminMessages : kNone);
}

void RoomController::OnFreeGiftDeactivated(const FreeGiftDeactivated& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnFreeGiftDeactivated(event.receiverId, event.senderId, FreeGiftType::Newbie);
}

void RoomController::OnFreeLeagueGiftDeactivated(const FreeLeagueGiftDeactivated& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnFreeGiftDeactivated(event.receiverId, event.senderId, FreeGiftType::League);
}

void RoomController::OnPlayerInventoryActivated(const InventoryActivated& event) {
  if (event.goods) _roomState->OnInventoryActivated(event.userId, *event.goods);
}

void RoomController::OnPlayerInventoryDeactivated(const InventoryDeactivated& event) {
  _roomState->OnInventoryDeactivated(event.userId, event.type);
}

void RoomController::OnPlayerUpdateLeaguePoints(const RoomUpdateLeaguePoints& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnPlayerUpdateLeaguePoints(event.roomId, event.points, event.tourPoints, event.userId);
}

void RoomController::OnPlayerUpdateContestPoints(const ContestPoints& event) {
  _roomState->OnPlayerUpdateContestPoints(event.userId, event.contestPoints);
}

void RoomController::OnJoinFriendQueueExit(const QueueExit&) { _roomState->OnJoinFriendQueueExit(); }

void RoomController::OnVipVorlLimitReached(const VipVorlLimit&) {
  if (_ui.showVipVorlLimitReachedDialog) _ui.showVipVorlLimitReachedDialog();
}

void RoomController::OnRobberStealing(const RobberStealing& event) { _roomState->OnRobberStealing(event.senderId, event.receiverId); }

void RoomController::OnFakePositiveAnswerStatus(const FakePositiveAnswerStatus& event) {
  if (event.module && _ui.applyModuleUpdate) _ui.applyModuleUpdate(*event.module);
}

void RoomController::OnUserOnlineCheck(const UserOnlineCheck& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  if (_userPresenceController) _userPresenceController->TryShowUserInactivityDialog();
}

void RoomController::OnMusicVideoPlayed(const RoomMusicVideoPlay& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  if (event.videoData && _roomState->isMusicRoom()) _roomState->OnRoomMusicPlayChatMessage(*event.videoData);
}

void RoomController::OnShortProfileUpdated(const ShortProfile& profile) {
  if (_roomState) _roomState->OnProfileUpdated(profile);
}

}  // namespace Vorl
