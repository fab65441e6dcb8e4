// The dating routes' waited-on requests.
#include "games/dating/DatingRoutesNetService.h"

#include "core/mapping/RecordReader.h"
#include "core/utils/log/Logg.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/OwnProfileModulesRecords.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {

// A purchase: the request's failure is the task's; an answer that says nothing was bought fails it too.
template <class TRequest, class TResponse>
engine::Routine DatingRoutesBuyRoutine(Network::BackendConnection* backend, ProgressStatePtr state, TRequest request,
                                       const char* refusal) {
  // Without a backend the task ends here with an error, so whoever waits on the state still gets
  // an outcome.
  if (!backend) {
    state->SetError("No backend connection");
    co_return;
  }
  // The child holds the typed response, while the caller's state carries just success or failure.
  auto child = state->SubProgressWithResult<std::shared_ptr<TResponse>>(1);
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(child, request);
  if (child->isFailed()) {
    // The parent may already have failed along with its child; the check keeps it from being
    // failed a second time.
    if (!state->isFailed()) state->OnFailed(child->error());
    co_return;
  }
  // Comes after the failure check, so a transport error keeps its own text and the refusal text is
  // used when an answer did arrive. A missing answer counts as a refusal.
  if (!child->result() || !child->result()->success) {
    state->OnFailed(refusal);
    co_return;
  }
  state->Complete();
}

}  // namespace

engine::Routine DatingRoutesNetService::RequestServerBuyLocation(ProgressStatePtr state, std::string locationId) {
  Network::DatingRoutesBuyLocationRequest request;
  request.location = std::move(locationId);
  // The shared routine finishes `state` on each of its paths, so nothing is set after the wait.
  co_await DatingRoutesBuyRoutine<Network::DatingRoutesBuyLocationRequest, Network::DatingRoutesBuyLocationResponse>(
      _backendConnection, state, request, "The location was not bought");
}

engine::Routine DatingRoutesNetService::RequestServerBuyDialog(ProgressStatePtr state, Config::DatingRoutesDialogParameters dialogParameters) {
  Network::DatingRoutesBuyDialogRequest request;
  request.dialog = std::move(dialogParameters.dialog);
  request.girl = std::move(dialogParameters.girl);
  request.location = std::move(dialogParameters.location);
  co_await DatingRoutesBuyRoutine<Network::DatingRoutesBuyDialogRequest, Network::DatingRoutesBuyDialogResponse>(
      _backendConnection, state, request, "The dialog was not bought");
}

// Follows the same steps as DatingRoutesBuyRoutine but is written out, because this response
// carries its outcome in `result` where the template reads `success`.
engine::Routine DatingRoutesNetService::RequestServerBuyPhoto(ProgressStatePtr state, std::string photoId) {
  if (!_backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  using Response = Network::DatingRoutesBuyPhotoResponse;
  auto child = state->SubProgressWithResult<std::shared_ptr<Response>>(1);
  Network::DatingRoutesBuyPhoto request;
  request.photoId = std::move(photoId);
  co_await _backendConnection->SendServerRequestAsync<Network::DatingRoutesBuyPhoto, Response>(child, request);
  if (child->isFailed()) {
    if (!state->isFailed()) state->OnFailed(child->error());
    co_return;
  }
  if (!child->result() || !child->result()->result) {
    state->OnFailed("The photo was not bought");
    co_return;
  }
  state->Complete();
}

engine::Routine DatingRoutesNetService::RequestServerBuySkipQuest(ProgressStatePtr state) {
  if (!_backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  using Response = Network::DatingRoutesBuySkipQuestResponse;
  auto child = state->SubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::DatingRoutesBuySkipQuestRequest, Response>(
      child, Network::DatingRoutesBuySkipQuestRequest{});
  // The one check made on the outcome: an answer that arrives completes the state, whatever it
  // contains.
  if (child->isFailed()) {
    if (!state->isFailed()) state->OnFailed(child->error());
    co_return;
  }
  state->Complete();
}

engine::Routine DatingRoutesNetService::RequestServerLineShown(ProgressStatePtr state, Config::DatingRoutesLineParameters lineParameters) {
  if (_backendConnection) {
    using Response = Network::DatingRoutesDialogLineCompleteResponse;
    // A response state of its own, not a child of `state`, so a failed report has no path to the
    // caller's task.
    auto own = std::make_shared<Network::ResponseState<Response>>();
    co_await _backendConnection->SendServerRequestAsync<Network::DatingRoutesDialogLineComplete, Response>(
        own, Network::DatingRoutesDialogLineComplete(lineParameters));
    if (own->isSuccess() && verboseLogging)
      Logg::Log("RequestServerLineShown girl=" + lineParameters.girl + " dialog=" + lineParameters.dialog + " line=" + lineParameters.line +
                " answer=" + lineParameters.answer + " location=" + lineParameters.location + " flirtPoints=" + std::to_string(lineParameters.flirtPoints));
  }
  // Reached with no backend, after a failed request and after a successful one alike.
  state->Complete();
}

engine::Routine DatingRoutesNetService::UpdateModule(ProgressStatePtr state, std::function<void()> onComplete) {
  if (!_backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  Network::GetModuleByTypeRequest request;
  request.type = "dating_routes";
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::GetModuleByTypeResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::GetModuleByTypeRequest, Network::GetModuleByTypeResponse>(child, request);
  if (child->isFailed()) {
    if (!state->isFailed()) state->OnFailed(child->error());
    co_return;
  }
  // Guards the dereference below: an answer may arrive without a module in it.
  if (!child->result() || !child->result()->module) {
    state->OnFailed("The module answer carried no module");
    co_return;
  }
  std::string error;
  if (!ApplyRefreshedModule(*child->result()->module, error)) {
    state->OnFailed(error);
    co_return;
  }
  // Runs after the new record is in place and before the state completes, so the callback already
  // reads the refreshed module and code waiting on the state resumes after it.
  if (onComplete) onComplete();
  state->Complete();
}

// Takes one of two paths. A routes module with parameters and an existing container is read here
// and can be refused; anything else goes to ModulesConfig and gives true.
bool DatingRoutesNetService::ApplyRefreshedModule(const Config::Module& module, std::string& error) {
  auto* container = Config::ModulesConfig::instance().GetModule<Config::DatingRoutesConfig>();
  // A "dating_routes" module with empty parameters takes this branch too, since there is no record
  // text to read.
  if (module.type != "dating_routes" || module.parameters.empty() || !container) {
    Config::ModulesConfig::instance().UpdateModules({module});
    return true;
  }
  // A refreshed record that does not read leaves the routes on the last good one: the player
  // keeps the story as it stood instead of losing it until the next load.
  auto record = std::make_shared<Config::DatingRoutesConfig>();
  // Reads into a fresh record, so a failure halfway leaves the container untouched. The null
  // pointer just gives VorlRecordOps the record's type; there is no object behind it.
  if (!Records::ReadJsonWith(module.parameters.text, VorlRecordOps(static_cast<const Config::DatingRoutesConfig*>(nullptr)),
                             record.get(), error)) {
    error = "the refreshed record does not read, the last one stays: " + error;
    return false;
  }
  // The enabled flag comes from the refreshed module together with the record, so a refresh can
  // also switch the routes on or off.
  container->Setup(std::move(record), module.enabled);
  return true;
}

}  // namespace Vorl
