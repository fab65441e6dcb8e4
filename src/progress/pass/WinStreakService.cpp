/*
 * Runs the client side of the win-streak tour: it sends the requests, keeps the answers in a model
 * and opens dialogs by the tour's status. Each request goes through Run, which starts a task and
 * passes its outcome to the caller's callbacks. An info answer is copied into the model before the
 * caller hears of it, so dialogs opened from that callback read fresh data. SetupDependencies must
 * come before Initialize, which subscribes to module updates and creates the model; a later update
 * of the tour's module runs Initialize again.
 */
#include "progress/pass/WinStreakService.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "data/player/GrantedPrizes.h"

#include <algorithm>
#include <chrono>

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/WheelWinStreakRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Merovint::Utils::ProgressWithResultState;

namespace {

template <class Dialog>
void OpenStreakDialog(std::any parameter = {}) {
  UI::Openers::ShowDirect(&UI::UiTypes::Of<Dialog>(), std::move(parameter));
}

// Shared by the start, drop and reward requests, whose answers are not read here. The state is
// taken by value so that the coroutine keeps its own copy while suspended.
template <class Request, class Response>
engine::Routine SendStreakRequest(Network::BackendConnection* backend, ProgressStatePtr state) {
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Request, Response>(child, Request{});
}

// A tour may list several prizes, but the dialogs get the first one; an empty list gives no prize.
std::optional<ProductBasic> FirstProductOf(const std::vector<ProductBasic>& list) {
  if (list.empty()) return std::nullopt;
  return list.front();
}

}  // namespace

// ---- WinStreakController

engine::Routine WinStreakController::SendGetInfoRequest(
    std::shared_ptr<ProgressWithResultState<std::shared_ptr<Network::WinStreakGetResponse>>> state) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::WinStreakGetResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::WinStreakGetRequest, Network::WinStreakGetResponse>(
      child, Network::WinStreakGetRequest{});
  // The result is handed on only after success, so the caller must check for failure before using
  // it.
  if (!child->isFailed()) state->SetResult(child->result());
}

engine::Routine WinStreakController::SendStartRequest(ProgressStatePtr state) {
  return SendStreakRequest<Network::WinStreakStartRequest, Network::WinStreakStartResponse>(_backendConnection, std::move(state));
}

engine::Routine WinStreakController::SendDropRequest(ProgressStatePtr state) {
  return SendStreakRequest<Network::WinStreakDropRequest, Network::WinStreakDropResponse>(_backendConnection, std::move(state));
}

engine::Routine WinStreakController::SendGetRewardsRequest(ProgressStatePtr state) {
  return SendStreakRequest<Network::WinStreakGetRewardsRequest, Network::WinStreakGetRewardsResponse>(_backendConnection, std::move(state));
}

// ---- WinStreakModel

void WinStreakModel::SetupStages() {
  // The list is rebuilt from nothing, so repeated calls don't pile up entries. Stage 3 of 5 gives
  // Passed, Passed, Active, Locked, Locked. A maxStage of 0 gives an empty list, and a stage above
  // maxStage gives a list with no Active entry.
  stageStatusList.clear();
  for (int32_t s = 1; s <= maxStage; ++s)
    stageStatusList.push_back(s < stage ? WinStreakStageStatus::Passed : s == stage ? WinStreakStageStatus::Active
                                                                                    : WinStreakStageStatus::Locked);
}

void WinStreakModel::UpdateData(const Network::WinStreakGetResponse& answer) {
  playersCount = answer.playersCount;
  playersMaxCount = answer.playersMaxCount;
  stage = answer.stage;
  maxStage = answer.maxStage;
  status = answer.status;
  players = answer.players;
  mainReward = FirstProductOf(answer.mainRewards);
  // This comes last because it reads the stage and maxStage assigned above.
  SetupStages();
}

// ---- WinStreakService

WinStreakService::WinStreakService() = default;
// Clear takes the module listener off; it holds a raw pointer to this service.
WinStreakService::~WinStreakService() { Clear(); }

void WinStreakService::SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                                         Network::BackendConnection* backendConnection) {
  // The old registration must be removed through the old modules controller, so this runs before
  // the pointers change. It also drops the model and the subscription, so Initialize has to
  // follow.
  Clear();
  _playerStats = playerStats;
  _modulesController = modulesController;
  _backendConnection = backendConnection;
  _controller = std::make_unique<WinStreakController>(backendConnection);
}

std::shared_ptr<Config::WinStreakConfig> WinStreakService::config() const {
  return GameConfig::ModuleConfig<Config::WinStreakConfig>();
}

bool WinStreakService::isEnabled() const { return GameConfig::ModuleEnabled<Config::WinStreakConfig>() && config(); }

void WinStreakService::Initialize() {
  // Clearing first keeps a repeated Initialize from subscribing twice.
  Clear();
  ++initializeCount;
  if (_modulesController) _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &WinStreakService::OnModulesUpdated});
  // The new model knows just the configured status; players, stages and the prize stay empty until
  // UpdateData.
  if (isEnabled()) _model = std::make_shared<WinStreakModel>(config()->status);
}

void WinStreakService::Clear() {
  _model.reset();
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  _modulesRegistration = 0;
}

void WinStreakService::OnModulesUpdated(const std::vector<std::string>& types) {
  // Updates that don't name this module are ignored, so they neither reset the model nor open a
  // dialog.
  if (std::find(types.begin(), types.end(), "win_streak") == types.end()) return;
  // The model is renewed before the dialog check and the event, so listeners of onUpdated find the
  // new state.
  Initialize();
  CheckPreviousTourDialog();
  onUpdated.Invoke();
}

int WinStreakService::GetLeftTimer() const {
  if (!isEnabled()) return 0;
  // Both times are widened to signed 64 bits so that an ended tour gives a negative number, not a
  // wrapped one. End 1000 at server time 940 gives 60; at 1100 the difference is -100 and the
  // result 0.
  const int64_t left = static_cast<int64_t>(config()->endTime) - static_cast<int64_t>(Network::ServerTime::time());
  return left > 0 ? static_cast<int>(std::min<int64_t>(left, INT32_MAX)) : 0;
}

int64_t WinStreakService::GetFinishTime() const {
  // The server's remaining seconds are added to the device's clock, so a wrong device clock
  // doesn't change the countdown. With 60 seconds left and a local clock at 970, the result is
  // 1030.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return now + GetLeftTimer();
}

// Needs at least one second left. A missing model doesn't make the tour inactive; a model with
// status none does.
bool WinStreakService::isActive() const { return GetLeftTimer() >= 1 && (!_model || _model->status != WinStreakStatus::none); }

void WinStreakService::Run(std::function<engine::Routine(ProgressStatePtr)> routine, std::function<void()> onCompleted,
                           Failure onError) {
  auto task = std::make_shared<FunctionalTask>(std::move(routine));
  // The callbacks hold a weak reference to the service's life token and are skipped once the
  // service is destroyed.
  std::weak_ptr<char> life = _life;
  task->onCompleted.Add([life, onCompleted = std::move(onCompleted)] {
    if (!life.expired() && onCompleted) onCompleted();
  });
  task->onFailed.Add([life, onError = std::move(onError)](const std::string& error) {
    if (!life.expired() && onError) onError(error);
  });
  // Starting comes after both listeners are added, so a routine that ends at once is still
  // reported.
  task->Start();
}

void WinStreakService::GetInfoWinStreak(std::function<void()> onCompleted, Failure onError) {
  // Before SetupDependencies there is no controller, and neither callback is called.
  if (!_controller) return;
  // A shared slot carries the answer from the routine, which fills it, to the completion callback,
  // which reads it.
  auto answer = std::make_shared<std::shared_ptr<Network::WinStreakGetResponse>>();
  Run(
      [this, answer](ProgressStatePtr state) -> engine::Routine {
        auto result = std::make_shared<ProgressWithResultState<std::shared_ptr<Network::WinStreakGetResponse>>>();
        // The inner lambda captures nothing and gets its values as parameters, because parameters
        // are copied into the coroutine's frame while captures would stay in the lambda object.
        return [](WinStreakController* c, ProgressStatePtr state, decltype(result) result, decltype(answer) answer) -> engine::Routine {
          co_await c->SendGetInfoRequest(result);
          // A request that succeeds without an answer counts as failed too, so the completion
          // callback runs only with data in the slot.
          if (result->isFailed() || !result->result()) {
            state->OnFailed(result->isFailed() ? result->error() : "No answer");
            co_return;
          }
          *answer = result->result();
        }(_controller.get(), std::move(state), result, answer);
      },
      [this, answer, onCompleted = std::move(onCompleted)] {
        // Clear may have dropped the model while the request ran; the caller is still told of
        // completion.
        if (_model && *answer) _model->UpdateData(**answer);
        if (onCompleted) onCompleted();
      },
      std::move(onError));
}

void WinStreakService::TryShowWinStreakDialog(const std::string& place) {
  if (!isEnabled()) return;
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  // The dialog is chosen after the answer has updated the model; a failure just hides the spinner.
  GetInfoWinStreak(
      [this, ui, place] {
        if (ui) ui->HideLoadingSpinner();
        ShowWinStreakDialog(place);
      },
      [ui](const std::string&) {
        if (ui) ui->HideLoadingSpinner();
      });
  if (ui) ui->ShowLoadingSpinner(nullptr);
}

// Chooses by the model's current status, without a request of its own for an active tour. A status
// other than active or waitingStart opens nothing.
void WinStreakService::ShowWinStreakDialog(const std::string& place) {
  if (!_model) return;
  if (_model->status == WinStreakStatus::active) {
    OpenStreakDialog<UI::WinStreakDialogKey>(UI::WinStreakParameters{_model, place});
  } else if (_model->status == WinStreakStatus::waitingStart) {
    ShowWinStreakStartDialog(place);
  }
}

void WinStreakService::ShowWinStreakStartDialog(const std::string& plc) {
  if (!_model || _model->status != WinStreakStatus::waitingStart) return;
  // The info is fetched again here because this method can also be called directly. If the request
  // fails, no dialog opens.
  GetInfoWinStreak([this, plc] {
    OpenStreakDialog<UI::WinStreakStartDialogKey>(UI::WinStreakParameters{_model, plc});
  });
}

void WinStreakService::StartWinStreak() {
  if (!_controller) return;
  Run([this](ProgressStatePtr state) { return _controller->SendStartRequest(std::move(state)); },
      [this] {
        // The status is set at once, and the info answer that follows replaces it with the
        // server's. The dialog is then chosen by that later value.
        if (_model) _model->SetStatus(WinStreakStatus::active);
        GetInfoWinStreak([this] { ShowWinStreakDialog("after_start"); });
      },
      nullptr);
}

void WinStreakService::DropWinStreak(std::function<void()> onCompleted, Failure onError) {
  if (!_controller) return;
  // Nothing here changes the model, so its status stays as it was when onCompleted runs.
  Run([this](ProgressStatePtr state) { return _controller->SendDropRequest(std::move(state)); }, std::move(onCompleted),
      std::move(onError));
}

void WinStreakService::GetReward(std::function<void()> onCompleted, Failure onError) {
  if (!_controller) return;
  Run([this](ProgressStatePtr state) { return _controller->SendGetRewardsRequest(std::move(state)); },
      [this, onCompleted = std::move(onCompleted)] {
        const auto cfg = config();
        // The products come from the previous tour in the config, not from the server's answer.
        // They are added before onCompleted, so the caller sees the new totals; if a link in this
        // chain is missing, the adding is skipped and onCompleted still runs.
        if (cfg && cfg->previousTour && cfg->previousTour->reward && _playerStats)
          AddGrantedProducts(*_playerStats, cfg->previousTour->reward->currentRewards);
        if (onCompleted) onCompleted();
      },
      std::move(onError));
}

void WinStreakService::CheckPreviousTourDialog() {
  if (!isEnabled()) return;
  // Holding the shared config here keeps the tour reference below valid until the dialog is
  // opened.
  const auto cfg = config();
  if (!cfg->previousTour) return;
  const auto& tour = *cfg->previousTour;
  if (tour.status == WinStreakStatus::reward) {
    UI::WinStreakWinParameters parameters;
    // The win dialog opens even without reward data; its two prizes are then empty.
    if (tour.reward) {
      parameters.mainReward = FirstProductOf(tour.reward->mainRewards);
      parameters.currentReward = FirstProductOf(tour.reward->currentRewards);
    }
    OpenStreakDialog<UI::WinStreakWinDialogKey>(parameters);
  } else if (tour.status == WinStreakStatus::drop) {
    OpenStreakDialog<UI::WinStreakLoseDialogKey>();
  }
}

}  // namespace Vorl
