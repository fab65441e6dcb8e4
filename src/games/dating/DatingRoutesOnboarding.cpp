// The partner onboarding: its requests, the chosen partners and the operations the table calls.
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/ShortProfile.h"
#include "engine/device/Preferences.h"
#include "games/dating/DatingRoutesOnboardingController.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "net/records/DatingMessengerRecords.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

// ---- Model

void DatingRoutesOnboardingPartnerModel::CompleteTask(Config::OnboardingPartnerTaskType task) {
  // Marks the first task of this type. A type the partner does not have is ignored.
  auto it = std::find_if(tasks.begin(), tasks.end(), [task](const auto& t) { return t.type == task; });
  if (it != tasks.end()) it->Complete();
}

bool DatingRoutesOnboardingPartnerModel::IsTaskCompleted(Config::OnboardingPartnerTaskType task) const {
  auto it = std::find_if(tasks.begin(), tasks.end(), [task](const auto& t) { return t.type == task; });
  // A task that is not in the list counts as not completed.
  return it != tasks.end() && it->isCompleted;
}

// Entries without a profile are skipped. The shared pointer returned keeps the partner alive even
// if it is then removed from the list, which the service's reset handler relies on.
DatingRoutesOnboardingModel::PartnerPtr DatingRoutesOnboardingModel::GetSelectedPartnerById(uint64_t userId) const {
  for (const PartnerPtr& partner : _selectedPartners)
    if (partner && partner->profile && partner->profile->userId == userId) return partner;
  return nullptr;
}

// Gives true just when a partner was added. Adding user 7 twice gives true, then false, and the
// second call replaces that partner's tasks instead of adding an entry. A null user also gives
// false.
bool DatingRoutesOnboardingModel::TryAddPartnerToSelected(std::shared_ptr<ShortProfile> user,
                                                          std::vector<Config::DatingRoutesOnboardingPartnerTask> tasks) {
  if (!user) return false;
  if (PartnerPtr known = GetSelectedPartnerById(user->userId)) {
    known->SetCurrentProgress(std::move(tasks));
    return false;
  }
  auto partner = std::make_shared<DatingRoutesOnboardingPartnerModel>();
  partner->profile = std::move(user);
  partner->tasks = std::move(tasks);
  _selectedPartners.push_back(std::move(partner));
  return true;
}

void DatingRoutesOnboardingModel::RemoveSelectedPartner(uint64_t userId) {
  // An unknown id removes nothing, and entries without a profile stay.
  std::erase_if(_selectedPartners, [userId](const PartnerPtr& p) { return p && p->profile && p->profile->userId == userId; });
}

// ---- Requests and pushes

bool DatingRoutesOnboardingController::isEnabled() {
  // Two conditions hold for the onboarding to be on: the module is enabled, and its config carries
  // a datingRoutesOnboarding section.
  if (!GameConfig::ModuleEnabled<Config::GameOnboardingConfig>()) return false;
  auto module = GameConfig::ModuleConfig<Config::GameOnboardingConfig>();
  return module && module->datingRoutesOnboarding;
}

void DatingRoutesOnboardingController::Initialize() {
  // Removes the listeners of an earlier call first, so initializing again does not deliver each
  // event twice.
  Clear();
  ++initializeCount;
  // When the onboarding is off, no listener is attached and `initialized` stays false, although
  // the call has been counted.
  if (!isEnabled()) return;
  using Network::BackendEventDispatch;
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesOnboardingPartnerTaskCompleted>(
      {this, &DatingRoutesOnboardingController::OnPartnerTaskCompleted});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesOnboardingResetProgress>(
      {this, &DatingRoutesOnboardingController::OnResetProgress});
  initialized = true;
}

void DatingRoutesOnboardingController::Clear() {
  // Runs from Initialize as well, so the removals below also happen when nothing was attached yet.
  // They name the same object and method pairs that Initialize adds.
  initialized = false;
  using Network::BackendEventDispatch;
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesOnboardingPartnerTaskCompleted>(
      {this, &DatingRoutesOnboardingController::OnPartnerTaskCompleted});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesOnboardingResetProgress>(
      {this, &DatingRoutesOnboardingController::OnResetProgress});
}

void DatingRoutesOnboardingController::OnPartnerTaskCompleted(const Network::Events::DatingRoutesOnboardingPartnerTaskCompleted& event) {
  // Passes the push on without changing any state here; the service's handler updates the chosen
  // partner.
  onPartnerTaskCompleted.Invoke(event.selectedUserId, event.type);
}

void DatingRoutesOnboardingController::OnResetProgress(const Network::Events::DatingRoutesOnboardingResetProgress& event) {
  // Subscribers receive the reason as a plain int.
  onProgressReset.Invoke(event.selectedUserId, static_cast<int>(event.reason));
}

// The request writes straight into the caller's state, so the caller reads both the failure and
// the typed response from it.
engine::Routine DatingRoutesOnboardingController::RequestPartnerSelection(SelectPartnerState state, uint64_t userId, std::string fromPlace) {
  if (!backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  Network::DatingRoutesOnboardingSelectPartnerRequest request;
  request.userId = userId;
  request.fromPlace = std::move(fromPlace);
  co_await backendConnection->SendServerRequestAsync<Network::DatingRoutesOnboardingSelectPartnerRequest,
                                                      Network::DatingRoutesOnboardingSelectPartnerResponse>(state, request);
}

engine::Routine DatingRoutesOnboardingController::RequestPartnersForQuest(PartnersState state) {
  if (!backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  // The answer's success flag and user list are not looked at here; GetPartnersForQuest in the
  // service checks them.
  co_await backendConnection->SendServerRequestAsync<Network::DatingRoutesOnboardingGetPartnersForQuestRequest,
                                                      Network::DatingRoutesOnboardingGetPartnersForQuestResponse>(
      state, Network::DatingRoutesOnboardingGetPartnersForQuestRequest{});
}

engine::Routine DatingRoutesOnboardingController::RequestPartnerTaskSelection(Merovint::Utils::ProgressStatePtr state, uint64_t userId,
                                                                              int taskType) {
  if (!backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  Network::DatingRoutesOnboardingSelectPartnerQuestRequest request;
  request.type = taskType;
  request.userId = userId;
  // The caller's state has no typed result, so the response goes into a child and just the outcome
  // is passed up.
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::DatingRoutesOnboardingSelectPartnerQuestResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::DatingRoutesOnboardingSelectPartnerQuestRequest,
                                                      Network::DatingRoutesOnboardingSelectPartnerQuestResponse>(child, request);
  // Any answer that arrives completes the state; its content is not read.
  if (child->isFailed()) state->OnFailed(child->error());
  else state->Complete();
}

// ---- Service

DatingRoutesOnboardingService::DatingRoutesOnboardingService() = default;
DatingRoutesOnboardingService::~DatingRoutesOnboardingService() {
  // The handlers capture `this`, so they must be gone before the service is. The controller is
  // dereferenced here, so it has to outlive a service that attached to it.
  if (!_attached || !datingRoutesOnboardingController) return;
  datingRoutesOnboardingController->onPartnerTaskCompleted.RemoveRegistration(_taskSubscription);
  datingRoutesOnboardingController->onProgressReset.RemoveRegistration(_resetSubscription);
}

// Null stands for a disabled module, a missing one and one without this section. Initialize treats
// all three as having no partners to load.
std::shared_ptr<Config::DatingRoutesOnboardingInfo> DatingRoutesOnboardingService::config() const {
  if (!GameConfig::ModuleEnabled<Config::GameOnboardingConfig>()) return nullptr;
  auto module = GameConfig::ModuleConfig<Config::GameOnboardingConfig>();
  return module ? module->datingRoutesOnboarding : nullptr;
}

bool DatingRoutesOnboardingService::isEnabled() const { return DatingRoutesOnboardingController::isEnabled(); }

void DatingRoutesOnboardingService::Initialize() {
  // Empties the model but leaves the two subscriptions in place.
  Clear();
  ++initializeCount;
  // Set even when the onboarding is off, unlike the controller's flag, which stays false then.
  initialized = true;
  // The handlers stay attached for the service's life, attached once.
  if (datingRoutesOnboardingController && !_attached) {
    _attached = true;
    // The handler reads _model when it is called, so it works with whichever model the latest
    // Initialize made. The task is marked first, so subscribers of onTaskCompleted already see it
    // completed.
    _taskSubscription = datingRoutesOnboardingController->onPartnerTaskCompleted.Add([this](uint64_t userId, Config::OnboardingPartnerTaskType type) {
      if (_model) _model->TryCompleteTaskForPartnerWithId(userId, type);
      onTaskCompleted.Invoke(userId, type);
    });
    // The order is the reverse of the task handler: subscribers are told before the partner is
    // removed, so they can still find it in the model. An unknown id is passed on as a null
    // profile.
    _resetSubscription = datingRoutesOnboardingController->onProgressReset.Add([this](uint64_t userId, int reason) {
      auto partner = _model ? _model->GetSelectedPartnerById(userId) : nullptr;
      onProgressReset.Invoke(partner ? partner->profile : nullptr, reason);
      if (_model) _model->RemoveSelectedPartner(userId);
    });
  }
  const auto info = config();
  // With no config the old model, if there is one, stays in place, emptied by Clear above.
  if (!info) return;
  // Every options load takes the server's view of the chosen partners.
  _model = std::make_unique<DatingRoutesOnboardingModel>();
  // Each profile is copied, so the model does not depend on the config record. Entries without a
  // user are skipped, and a repeated id just refreshes the tasks of the first.
  for (const Config::DatingRoutesOnboardingPartner& partner : info->selectedUsers)
    if (partner.user) _model->TryAddPartnerToSelected(std::make_shared<ShortProfile>(*partner.user), partner.tasks);
}

void DatingRoutesOnboardingService::Clear() {
  initialized = false;
  // The model object is kept, so pointers to it stay good until Initialize replaces it.
  if (_model) _model->Clear();
}

bool DatingRoutesOnboardingService::IsSelectedPartner(uint64_t userId) const {
  // A disabled onboarding gives false even while the model still holds the partner.
  return isEnabled() && _model && _model->GetSelectedPartnerById(userId) != nullptr;
}

void DatingRoutesOnboardingService::SelectOnboardingPartner(const ShortProfile& user, const std::string& fromPlace,
                                                            std::function<void()> onCompleted, std::function<void()> onFailed) {
  if (!datingRoutesOnboardingController) {
    Logg::LogError("[DatingRoutesOnboardingService] SelectOnboardingPartner: Join failed: no controller");
    // Without a controller, onFailed runs before this method returns; otherwise the outcome comes
    // from the routine.
    if (onFailed) onFailed();
    return;
  }
  // The profile is copied because the routine can outlast the reference the caller passed.
  CoroutinesHost::StartCoroutine(SelectPartnerRoutine(std::make_shared<ShortProfile>(user), fromPlace, std::move(onCompleted), std::move(onFailed)));
}

engine::Routine DatingRoutesOnboardingService::SelectPartnerRoutine(std::shared_ptr<ShortProfile> partner, std::string fromPlace,
                                                                    std::function<void()> onCompleted, std::function<void()> onFailed) {
  // Taken before the first wait, while the service is known to exist. The copy in the routine's
  // frame can be tested afterwards without touching the service.
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<DatingRoutesOnboardingController::SelectPartnerState::element_type>();
  co_await datingRoutesOnboardingController->RequestPartnerSelection(state, partner->userId, fromPlace);
  // If the service has gone, neither callback runs.
  if (life.expired()) co_return;
  if (!state->isSuccess()) {
    Logg::LogError("[DatingRoutesOnboardingService] SelectOnboardingPartner: Join failed: " + state->error());
    if (onFailed) onFailed();
    co_return;
  }
  // Runs before the partner enters the model, so for a new partner IsSelectedPartner can still
  // give false inside the callback.
  if (onCompleted) onCompleted();
  // The callback may itself have destroyed the service, so the token is tested again before _model
  // is used.
  if (life.expired()) co_return;
  // A success without a result object is taken as a partner with no tasks.
  auto tasks = state->result() ? state->result()->tasks : std::vector<Config::DatingRoutesOnboardingPartnerTask>{};
  // There may be no model yet, for instance when Initialize found no config.
  if (!_model) _model = std::make_unique<DatingRoutesOnboardingModel>();
  // A new partner: the tasks icon counts as not yet opened.
  if (!_model->GetSelectedPartnerById(partner->userId)) engine::Preferences::DeleteKey("onboardingPartnerTasksIconClicked");
  // A partner who was already chosen gets the new task list in place of the old one.
  _model->TryAddPartnerToSelected(partner, std::move(tasks));
}

void DatingRoutesOnboardingService::GetPartnersForQuest(std::function<void(const std::vector<ShortProfile>&)> onCompleted,
                                                        std::function<void()> onFailed) {
  Network::BackendConnection* backend = datingRoutesOnboardingController ? datingRoutesOnboardingController->backendConnection : nullptr;
  // Checked here so that a missing controller or backend is reported at once, without starting a
  // routine.
  if (!backend) {
    Logg::LogError("[DatingRoutesOnboardingService] GetPartnersForQuest: Get partner list failed: no backend");
    if (onFailed) onFailed();
    return;
  }
  std::weak_ptr<char> life = _life;
  // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
  // the routine's frame, while captures would be lost with the temporary lambda at the first
  // suspension.
  CoroutinesHost::StartCoroutine([](DatingRoutesOnboardingController* controller, std::weak_ptr<char> life,
                                    std::function<void(const std::vector<ShortProfile>&)> done, std::function<void()> failed) -> engine::Routine {
    auto state = std::make_shared<DatingRoutesOnboardingController::PartnersState::element_type>();
    co_await controller->RequestPartnersForQuest(state);
    if (life.expired()) co_return;
    // The order matters: the null check on the result comes first because the next two tests
    // dereference it. The state's own error is looked at last, so a failed request without a
    // result is logged as "Result is null".
    std::string error = !state->result()                 ? "Result is null"
                        : !state->result()->success       ? "Success false"
                        : !state->result()->users         ? "Partners list is null"
                        : state->isFailed()               ? state->error()
                                                          : "";
    if (error.empty()) {
      // The list belongs to the state in this routine's frame, so a receiver that needs it after
      // the callback has to copy it.
      if (done) done(*state->result()->users);
      co_return;
    }
    Logg::LogError("[DatingRoutesOnboardingService] GetPartnersForQuest: Get partner list failed: " + error);
    if (failed) failed();
  }(datingRoutesOnboardingController, life, std::move(onCompleted), std::move(onFailed)));
}

void DatingRoutesOnboardingService::RequestPartnerTaskSelected(uint64_t partnerId, Config::OnboardingPartnerTaskType taskType) {
  // Without a controller the call does nothing, and no failure is logged.
  if (!datingRoutesOnboardingController) return;
  // Uses the controller and nothing of the service, so there is no life token to test. The caller
  // gets no outcome; a failure goes to the log.
  CoroutinesHost::StartCoroutine([](DatingRoutesOnboardingController* controller, uint64_t id, int type) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    co_await controller->RequestPartnerTaskSelection(state, id, type);
    if (state->isFailed()) Logg::LogError("[DatingRoutesOnboardingService] RequestPartnerTaskSelected: Request failed: " + state->error());
  }(datingRoutesOnboardingController, partnerId, static_cast<int>(taskType)));
}

}  // namespace Vorl
