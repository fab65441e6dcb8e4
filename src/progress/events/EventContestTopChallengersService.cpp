/*
 * Requests the event's top from the server and stores the listed players in the shared event
 * config record. The request reports through a child of the caller's progress state, and the
 * record is touched only after a successful answer.
 */
#include "progress/events/EventContestTopChallengersService.h"

#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

using Network::EventContestGetTopRequest;
using Network::EventContestGetTopResponse;

engine::Routine EventContestTopChallengersService::UpdateTopList(Merovint::Utils::ProgressStatePtr state) {
  auto child = state->SubProgressWithResult<std::shared_ptr<EventContestGetTopResponse>>(1);
  if (!_backend) {
    child->OnFailed("No backend connection");
    co_return;
  }
  co_await _backend->SendServerRequestAsync<EventContestGetTopRequest, EventContestGetTopResponse>(child, {});
  // Failure is read from the caller's state, the answer from the child.
  if (state->isFailed() || !child->result()) co_return;
  auto record = GameConfig::ModuleConfig<Config::EventContestConfig>();
  if (!record) co_return;
  if (!record->eventTop) record->eventTop = std::make_shared<Config::EventContestTopChallengers>();
  // The players are moved out, so the answer's list must not be read afterwards.
  record->eventTop->UpdateUsers(std::move(child->result()->users));
}

}  // namespace Vorl
