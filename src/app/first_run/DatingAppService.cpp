/*
 * Judges from the model whether the first-run flow runs, and turns the flow's requests into
 * backend calls. The page answer, matched players and room choice share one path: check the
 * connection, fill a record, await the send on a child state, then finish the caller's state. The
 * user reload departs from it by keeping its failure to itself. Both dependencies are raw
 * pointers, so they must outlive the service and any request still under way.
 */
#include "app/first_run/DatingAppService.h"

#include "core/utils/log/Logg.h"
#include "app/first_run/DatingAppModel.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "platform/DeviceIdentity.h"

namespace Vorl::DatingApp {

using Merovint::Utils::ProgressStatePtr;

template <class T>
using Answer = Network::ResponseState<T>;

// Either pointer may be null, as the code below tests each before use. Until a connection is set,
// the three flow requests fail at once and the reload completes without doing anything.
void DatingAppService::SetupDependencies(Network::BackendConnection* backendConnection, Vorl::PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

// The null test must come first, as the rest reads the model. A flow that is completed but not
// exited gives false here and true from IsEnabled.
bool DatingAppService::IsActive() const { return _model && _model->IsValid() && !_model->IsCompleted(); }

bool DatingAppService::IsEnabled() const { return _model && _model->IsValid() && !_model->IsExited(); }

// The texts are taken by value because the routine can be suspended during the send, when
// references to the caller's strings might no longer be valid.
engine::Routine DatingAppService::SendPageAnswer(ProgressStatePtr state, int32_t stepId, std::string stepName, int32_t buttonId,
                                                 std::string eventType, std::string details) {
  if (!_backendConnection) {
    Logg::LogError("[DatingAppService] SendPageAnswer failed!");
    state->OnFailed("no backend connection");
    co_return;
  }
  Network::PageAnswerRequest request;
  // Without player state the user id is 0; the device id below is sent in either case.
  request.userId = _playerStats ? _playerStats->profile().userId : 0;
  request.stepId = stepId;
  request.stepName = std::move(stepName);
  request.buttonId = buttonId;
  request.deviceId = platform::DeviceIdentity::uniqueIdentifier();
  request.eventType = std::move(eventType);
  request.optionDetails = std::move(details);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::PageAnswerResponse>>(1.0f);
  co_await _backendConnection->SendServerRequestAsync<Network::PageAnswerRequest, Network::PageAnswerResponse>(child, request);
  // Only a send that succeeded goes on to complete the caller's state.
  if (child->isFailed()) {
    Logg::LogError("[DatingAppService] SendPageAnswer failed!");
    co_return;
  }
  state->Complete();
}

engine::Routine DatingAppService::SendMatchedUsersRequest(RoomUsersStatePtr state, int count) {
  if (!_backendConnection) {
    Logg::LogError("[DatingAppService] SendMatchedUsersRequest failed!");
    state->OnFailed("no backend connection");
    co_return;
  }
  Network::RoomUsersRequest request;
  request.count = count;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RoomUsersResponse>>(1.0f);
  co_await _backendConnection->SendServerRequestAsync<Network::RoomUsersRequest, Network::RoomUsersResponse>(child, request);
  // A send that succeeded but brought no answer object counts as a failure too.
  if (child->isFailed() || !child->result()) {
    Logg::LogError("[DatingAppService] SendMatchedUsersRequest failed!");
    // Keeps an error the state already has; the general text is used only when there is none.
    if (!state->isFailed()) state->OnFailed("no users");
    co_return;
  }
  state->SetResult(child->result());
  state->Complete();
}

// The content of the answer is not read: a request that did not fail is enough to complete the
// state.
engine::Routine DatingAppService::SendJoinRoomRequest(ProgressStatePtr state, int32_t roomId, uint64_t userId, std::string source) {
  if (!_backendConnection) {
    Logg::LogError("[DatingAppService] SendJoinRoomRequest failed!");
    state->OnFailed("no backend connection");
    co_return;
  }
  Network::ChooseRoomRequest request;
  request.roomId = roomId;
  request.chosenUserId = userId;
  request.source = std::move(source);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::ChooseRoomResponse>>(1.0f);
  co_await _backendConnection->SendServerRequestAsync<Network::ChooseRoomRequest, Network::ChooseRoomResponse>(child, request);
  if (child->isFailed()) {
    Logg::LogError("[DatingAppService] SendJoinRoomRequest failed!");
    co_return;
  }
  state->Complete();
}

void DatingAppService::SendJoinRoomRequest(int roomId, uint64_t userId, const std::string& source,
                                           std::function<void(uint64_t)> onCompleted, std::function<void(const std::string&)> onFailed) {
  // The task's function holds its own copies of the arguments, but only a plain pointer to the
  // service, so the service must live until the task ends.
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, roomId, userId, source](ProgressStatePtr state) { return SendJoinRoomRequest(state, roomId, userId, source); });
  task->Start(
      [onCompleted, userId] {
        // The callback is given the chosen user's id, not the room's.
        if (onCompleted) onCompleted(userId);
      },
      [onFailed](const std::string& error) {
        Logg::LogError("[DatingAppService] SendJoinRoomRequest failed with error: " + error);
        if (onFailed) onFailed(error);
      });
}

// Every path arrives at the final Complete: no connection, a failed request, an unreadable record
// or a good one.
engine::Routine DatingAppService::UpdatePlayerStats(ProgressStatePtr state) {
  if (_backendConnection) {
    // A progress of its own: a failed reload must not fail the flow that waits for it.
    auto answer = std::make_shared<Answer<Records::RawJson>>();
    co_await _backendConnection->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{});
    // Unless all three hold, nothing is loaded and the player state is not touched.
    if (answer->isSuccess() && answer->result() && _playerStats) {
      std::string error;
      if (!_playerStats->Load(answer->result()->text, &error))
        Logg::LogError("[DatingAppService] The user record could not be read: " + error);
    }
  }
  state->Complete();
}

}  // namespace Vorl::DatingApp
