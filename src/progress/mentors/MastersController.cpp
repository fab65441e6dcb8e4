/*
 * Sends a master's decisions about padawan quests to the server and runs the quest service while
 * the config module is on. Initialize starts the service and listens for the push about finished
 * padawans; Clear undoes both. StartPadawanQuest and RefuseQuest each run a coroutine that ends in
 * a success or a failure callback. Starting a quest changes it locally before the server answers
 * and reverts it on failure, while refusing changes nothing beforehand. The `_life` token tells
 * these coroutines whether the controller still exists after the wait.
 */
#include "progress/mentors/MastersController.h"

#include "data/config/GameConfig.h"
#include "net/records/MastersRecords.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "core/utils/log/Logg.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace Events = Network::Events;
using Network::BackendConnection;

// The push listener holds a raw `this`, so it has to be removed before the members go. `_life` is
// destroyed right after, which makes the weak pointers of waiting coroutines expire.
MastersController::~MastersController() { Clear(); }

void MastersController::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  dailyTaskMastersService.SetupDependencies(backendConnection, playerStats);
  dailyTaskMastersService.questDialogAccept = [this](uint32_t taskId) { return QuestDialogAccept(taskId); };
}

std::shared_ptr<Config::MastersConfig> MastersController::config() const {
  return GameConfig::ModuleConfig<Config::MastersConfig>();
}

void MastersController::Initialize() {
  // Clearing first lets a repeated options load run this again without adding a second listener.
  // It also resets `initialized`, so the flag has to be set afterwards.
  Clear();
  ++initializeCount;
  initialized = true;
  enabled = GameConfig::ModuleEnabled<Config::MastersConfig>() && config() != nullptr;
  if (!enabled) return;
  dailyTaskMastersService.Initialize();
  BackendConnection::AddEventsListener<Events::MastersIsAllQuestEnded>({this, &MastersController::IsAllQuestEnded});
  _listening = true;
}

void MastersController::Clear() {
  initialized = false;
  dailyTaskMastersService.Clear();
  // A disabled feature or a second Clear stops here, with the service already cleared above.
  if (!_listening) return;
  BackendConnection::RemoveListener<Events::MastersIsAllQuestEnded>({this, &MastersController::IsAllQuestEnded});
  _listening = false;
}

void MastersController::IsAllQuestEnded(const Events::MastersIsAllQuestEnded& data) {
  if (auto module = config()) module->AddAllQuestEndedUser(data.padawanId);
  onAllQuestEndedUsersUpdated.Invoke();
}

namespace {
// Reports through a child of `state`, so a missing connection fails that child instead of
// throwing. The request is taken by value and so stays in the coroutine's frame while the answer
// is awaited.
template <class TRequest, class TResponse>
engine::Routine SendOne(BackendConnection* backend, Merovint::Utils::ProgressStatePtr state, TRequest request) {
  auto child = state->SubProgressWithResult<std::shared_ptr<TResponse>>(1);
  if (!backend) {
    child->OnFailed("No backend connection");
    co_return;
  }
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(child, request);
}
}  // namespace

engine::Routine MastersController::ApprovePadawanQuest(Merovint::Utils::ProgressStatePtr state, uint32_t questId,
                                                       std::string chatMessage) {
  Network::MastersApprovePadawanQuestRequest request;
  request.questId = questId;
  request.chatMessage = std::move(chatMessage);
  co_await SendOne<Network::MastersApprovePadawanQuestRequest, Network::MastersApprovePadawanQuestResponse>(
      _backendConnection, std::move(state), request);
}

engine::Routine MastersController::RemovePadawan(Merovint::Utils::ProgressStatePtr state, uint64_t padawanId) {
  Network::MastersRemovePadawanRequest request;
  request.padawanId = padawanId;
  co_await SendOne<Network::MastersRemovePadawanRequest, Network::MastersRemovePadawanResponse>(_backendConnection,
                                                                                                std::move(state), request);
}

engine::Routine MastersController::RefusePadawanQuest(Merovint::Utils::ProgressStatePtr state, uint32_t taskId) {
  Network::MastersRefusePadawanQuestRequest request;
  request.taskId = taskId;
  co_await SendOne<Network::MastersRefusePadawanQuestRequest, Network::MastersRefusePadawanQuestResponse>(_backendConnection,
                                                                                                          std::move(state), request);
}

engine::Routine MastersController::GetInfo(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::MastersGetInfoResponse>>> state) {
  // `state` already has this response as its result type, so it goes to the backend directly,
  // without the child that SendOne makes.
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<Network::MastersGetInfoRequest, Network::MastersGetInfoResponse>(
      state, Network::MastersGetInfoRequest{});
}

void MastersController::StartPadawanQuest(uint32_t taskId, std::string chatMessage, std::function<void()> onStarted,
                                          std::function<void(const std::string&)> onFailed) {
  // Applied before the request goes out, so the quest counts as accepted during the wait; `revert`
  // keeps what is needed to undo it.
  Utils::RevertAction revert = dailyTaskMastersService.OnAcceptPadawanQuest(taskId);
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  // The lambda captures nothing: captures would live in the closure, a temporary gone after this
  // statement, while parameters are kept in the coroutine's frame across the wait.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](MastersController* self, std::weak_ptr<char> life, Merovint::Utils::ProgressStatePtr state, uint32_t taskId, std::string message,
         Utils::RevertAction revert, std::function<void()> onStarted, std::function<void(const std::string&)> onFailed) -> engine::Routine {
        co_await state->SafeContinue(self->ApprovePadawanQuest(state, taskId, std::move(message)));
        // `self` may have been destroyed during the wait. In that case the revert is not applied,
        // as the service it concerns went with the controller, and neither callback runs.
        if (life.expired()) co_return;
        if (state->isFailed()) {
          revert.ApplyRevert();
          if (onFailed) onFailed(state->error());
          co_return;
        }
        Logg::Log("[MastersController] Quest " + std::to_string(taskId) + " started");
        if (onStarted) onStarted();
      }(this, life, state, taskId, std::move(chatMessage), std::move(revert), std::move(onStarted), std::move(onFailed)));
}

void MastersController::RefuseQuest(uint32_t taskId, std::function<void()> onRefused, std::function<void(const std::string&)> onFailed) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](MastersController* self, std::weak_ptr<char> life, Merovint::Utils::ProgressStatePtr state, uint32_t taskId,
         std::function<void()> onRefused, std::function<void(const std::string&)> onFailed) -> engine::Routine {
        co_await state->SafeContinue(self->RefusePadawanQuest(state, taskId));
        if (life.expired()) co_return;
        // No local change was made beforehand, so a failure has nothing to revert and is only
        // logged and reported.
        if (state->isFailed()) {
          Logg::LogWarning("[MastersController] The quest " + std::to_string(taskId) + " was not refused: " + state->error());
          if (onFailed) onFailed(state->error());
          co_return;
        }
        if (onRefused) onRefused();
      }(this, life, state, taskId, std::move(onRefused), std::move(onFailed)));
}

std::function<void()> MastersController::QuestDialogAccept(uint32_t taskId) {
  // Copies of the returned function share this flag, so two presses send one request whichever
  // copy runs. The flag stays set after a failure; another try needs a new function from
  // QuestDialogAccept.
  auto pressed = std::make_shared<bool>(false);
  std::weak_ptr<char> life = _life;
  return [this, life, pressed, taskId] {
    if (*pressed || life.expired()) return;
    *pressed = true;
    StartPadawanQuest(taskId, "", {}, [taskId](const std::string& error) {
      Logg::LogWarning("[MastersController] The quest " + std::to_string(taskId) + " was not started: " + error);
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowErrorNotification(error);
    });
  };
}

}  // namespace Vorl
