/*
 * Keeps the client's relationship state in step with the server and sends the player's
 * relationship requests. SetupDependencies comes first and adds the listeners that stay for the
 * controller's life; Initialize adds the ones that need the module enabled and runs again whenever
 * the "relationship" module is updated. Pushes change the shared config record or reload the own
 * profile, then inform listeners or open screens. The request routines report through the progress
 * state their caller passes in, and fail at once when there is no backend connection.
 */
#include "social/relations/RelationshipController.h"

#include "social/relations/RelationshipAvailableDialogs.h"

#include <cctype>
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"

#include "net/backend/BackendConnection.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/net/HostAllowList.h"
#include "net/backend/BackendConnectionSettings.h"
#include "data/config/ModulesController.h"
#include "net/records/Profile.h"
#include "net/records/RelationsEventsRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

namespace {
using Network::BackendConnection;
namespace RelationshipEvents = Network::Events;

// May be null while the module's config has not been loaded, so callers test it unless enabled()
// has already done so.
std::shared_ptr<Config::RelationshipConfig> RelationshipRecord() {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
}
UI::Openers* RelationshipUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// Every listener here was registered with `this`, so each must be removed before the object goes.
// Clear takes the two that depend on the module, and the rest of the destructor takes the lasting
// ones.
RelationshipController::~RelationshipController() {
  Clear();
  if (_listeningAlways) {
    BackendConnection::RemoveListener<RelationshipEvents::RelationshipWeddingStateChanged>(
        {this, &RelationshipController::OnWeddingStateChanged});
    BackendConnection::RemoveListener<RelationshipEvents::RelationshipFlirtationStateChanged>(
        {this, &RelationshipController::OnFlirtationStateChanged});
  }
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
}

void RelationshipController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                               Config::ModulesController* modulesController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  // The registration number belongs to the old controller, so it is removed before
  // _modulesController is overwritten. Zero stands for no registration.
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  _modulesRegistration = 0;
  _modulesController = modulesController;
  // Calling this method again swaps the dependencies without adding these two listeners twice.
  // They are kept even while the module is off, because OnWeddingStateChanged uses that case to
  // request the module.
  if (!_listeningAlways) {
    BackendConnection::AddEventsListener<RelationshipEvents::RelationshipWeddingStateChanged>(
        {this, &RelationshipController::OnWeddingStateChanged});
    BackendConnection::AddEventsListener<RelationshipEvents::RelationshipFlirtationStateChanged>(
        {this, &RelationshipController::OnFlirtationStateChanged});
    _listeningAlways = true;
  }
  if (_modulesController)
    _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &RelationshipController::OnModuleUpdated});
}

// Can be run repeatedly: Clear first removes the earlier listeners, so none is doubled. With the
// module off it still counts the run and sets `initialized`, but adds no proposal or divorce
// listener.
void RelationshipController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  if (!enabled()) return;
  BackendConnection::AddEventsListener<RelationshipEvents::RelationshipAcceptMarriageProposal>(
      {this, &RelationshipController::OnAcceptMarriageProposal});
  BackendConnection::AddEventsListener<RelationshipEvents::PartnerDivorced>({this, &RelationshipController::OnPartnerDivorced});
  _listeningEnabled = true;
  if (verboseLogging) Logg::Log("[RelationshipController] Initialize");
}

void RelationshipController::Clear() {
  // Tests what was really added instead of asking enabled(), since the module may have been
  // switched off after the listeners were registered.
  if (_listeningEnabled) {
    BackendConnection::RemoveListener<RelationshipEvents::RelationshipAcceptMarriageProposal>(
        {this, &RelationshipController::OnAcceptMarriageProposal});
    BackendConnection::RemoveListener<RelationshipEvents::PartnerDivorced>({this, &RelationshipController::OnPartnerDivorced});
  }
  _listeningEnabled = false;
  initialized = false;
}

void RelationshipController::OnModuleUpdated(const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    if (key == "relationship") {
      Initialize();
      // Stops at the first match, so a list that names the module twice initializes once.
      return;
    }
}

// Joins the configured help page and an anchor into one address, or returns an empty string when
// the page is refused. The anchor may come with or without its leading '#': both "#ring 1" and
// "ring 1" end as the fragment "ring%201".
std::string RelationshipController::FaqAddress(const std::string& faqUrl, const std::string& anchor,
                                               const std::vector<std::string>& helpHosts) {
  // Drops any fragment the configured address already has. Without a '#', find gives npos and
  // substr keeps the whole string.
  const std::string base = faqUrl.substr(0, faqUrl.find('#'));
  // The address is the server's: the web view opens only pages of the deployment's help hosts.
  if (base.rfind("https://", 0) != 0 || !engine::IsAddressOnHosts(base, helpHosts)) return {};
  std::string fragment;
  static const char* const kHex = "0123456789ABCDEF";
  // The byte must be unsigned: a negative value is undefined for isalnum and would index kHex out
  // of range. Only one leading '#' is dropped, so "##a" becomes "%23a".
  for (unsigned char c : anchor.size() && anchor[0] == '#' ? anchor.substr(1) : anchor) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      fragment += static_cast<char>(c);
    } else {
      // Each other byte turns into '%' and two hex digits, the high half first: a space is 0x20
      // and gives "%20", and a two-byte UTF-8 letter C3 A9 gives "%C3%A9".
      fragment += '%';
      fragment += kHex[c >> 4];
      fragment += kHex[c & 15];
    }
  }
  // An empty anchor, or one that is just "#", gives the plain page with no trailing '#'.
  return fragment.empty() ? base : base + "#" + fragment;
}

void RelationshipController::ShowFaq(const std::string& anchor) {
  // Sent before the address is checked, so the statistic counts attempts, including those that
  // open nothing.
  Statistic::Send("relationship_faq_open", anchor, "");
  const auto record = RelationshipRecord();
  static const std::vector<std::string> kNoHosts;
  const auto* settings = Network::BackendConnectionSettings::hasInstance() ? Network::BackendConnectionSettings::instance() : nullptr;
  // A missing record gives an empty address, which FaqAddress refuses for lacking the https
  // prefix. Missing settings mean a check against an empty host list.
  const std::string url = FaqAddress(record ? record->faqUrl : std::string(), anchor, settings ? settings->helpHosts : kNoHosts);
  if (url.empty()) {
    Logg::LogError("[RelationshipController] The help page's address is not an https page of the help hosts: " +
                   (record ? record->faqUrl : std::string()));
    return;
  }
  if (UI::Openers* ui = RelationshipUi()) ui->ShowWebView(url);
}

// Changes only the local record and sends nothing. Without marriageInfo it does nothing, whereas
// OnWeddingStateChanged creates one.
void RelationshipController::SetLocalWeddingState(int32_t state) {
  const auto record = RelationshipRecord();
  if (record && record->marriageInfo) record->marriageInfo->SetWeddingState(state);
}

void RelationshipController::OnWeddingStateChanged(const RelationshipEvents::RelationshipWeddingStateChanged& push) {
  if (enabled()) {
    // Not tested for null because enabled() has just required the record to exist.
    const auto record = RelationshipRecord();
    if (!record->marriageInfo) record->marriageInfo = std::make_shared<Config::MarriageInfo>();
    record->marriageInfo->SetWeddingAvailable();
    record->marriageInfo->SetWeddingState(push.state);
  } else if (_modulesController) {
    // With the module off there is no record to change, so the module is requested instead; when
    // its update is announced, OnModuleUpdated initializes the controller.
    _modulesController->UpdateModule("relationship");
  }
  // Listeners are told in both cases, so they can hear a new state while the module is still off
  // and must not count on a record.
  onWeddingStateChanged.Invoke(push.state);
}

void RelationshipController::OnFlirtationStateChanged(const RelationshipEvents::RelationshipFlirtationStateChanged& push) {
  if (!enabled()) return;
  // Only a push about the player's own id changes the stored profile, and only if that profile has
  // relationship data. Listeners get the change for whichever user it concerns.
  if (_playerStats && push.relationUserId == _playerStats->profile().userId)
    if (const auto& own = _playerStats->profile().relationship) own->UpdateRelationshipData(push.loveHouse, push.flirtation);
  onFlirtationStateChanged.Invoke(push.relationUserId, push.loveHouse, push.flirtation);
}

void RelationshipController::OnAcceptMarriageProposal(const RelationshipEvents::RelationshipAcceptMarriageProposal&) {
  // Only starts the reload. The love house screen is opened without waiting for it, so it may
  // appear before the new profile has arrived.
  UpdateProfile();
  Statistic::Send("love_house_screen_open", "me", "byAcceptedProposal");
  if (UI::Openers* ui = RelationshipUi()) ui->ShowScreenNamed("LoveHouseScreen", {});
}

void RelationshipController::OnPartnerDivorced(const RelationshipEvents::PartnerDivorced& push) {
  UpdateProfile();
  SetRingOwned(push.ringId, false);
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  UI::IScreenViewModel* current = manager ? manager->currentScreen() : nullptr;
  // Sends the player to the lobby only from the love house, which belonged to the ended marriage;
  // on another screen the divorce changes data alone.
  if (current && current->name() == "LoveHouseScreen")
    if (UI::Openers* ui = RelationshipUi()) ui->OpenLobbyScreen();
}

void RelationshipController::UpdateProfile() {
  if (!_backendConnection) return;
  // Nobody outside sees this state: the shared pointer keeps it alive for the wrapper and the
  // routine, and a failed reload is not reported to the callers.
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(state->SafeContinue(UpdateProfileRoutine(state)));
}

// The pattern of the plain getters: the caller's own state goes to the send, which fills in the
// response or the failure. The state is taken by value so that the coroutine frame keeps it alive
// across the suspension.
engine::Routine RelationshipController::GetWedding(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipWeddingResponse>>> state,
    uint64_t userId) {
  if (!_backendConnection) {
    // Ending the routine does not by itself mark a failure, so the state is failed explicitly
    // before co_return; otherwise the caller would find neither a result nor an error.
    state->OnFailed("No connection");
    co_return;
  }
  Network::RelationshipWeddingRequest request;
  request.expectedPartnerId = userId;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipWeddingRequest, Network::RelationshipWeddingResponse>(
      state, request);
}

engine::Routine RelationshipController::GetLoveHouse(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetLoveHouseResponse>>> state,
    uint64_t userId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  Network::RelationshipGetLoveHouseRequest request;
  request.userId = userId;
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipGetLoveHouseRequest, Network::RelationshipGetLoveHouseResponse>(state, request);
}

engine::Routine RelationshipController::GetRelationshipTop(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetTopResponse>>> state,
    uint64_t userId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  // A local of the coroutine, so it lives in the frame until the awaited send has finished.
  Network::RelationshipGetTopRequest request;
  request.userId = userId;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipGetTopRequest, Network::RelationshipGetTopResponse>(
      state, request);
}

engine::Routine RelationshipController::GetWeddingsTop(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetWeddingsTopResponse>>> state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  // The temporary request lasts until the end of the whole co_await expression, so it is still
  // there while the send is suspended.
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipGetWeddingsTopRequest, Network::RelationshipGetWeddingsTopResponse>(
          state, Network::RelationshipGetWeddingsTopRequest{});
}

// The check is only that the module is enabled; whether the player has seen the popup before is
// not looked at here.
void RelationshipController::CheckShowWeddingAvailableDialog() {
  if (!enabled()) return;
  if (UI::Openers* ui = RelationshipUi()) ui->ShowDialogImmediately<WeddingAvailableDialog>();
}

void RelationshipController::CheckShowFlirtationAvailableDialog() {
  if (!enabled()) return;
  if (UI::Openers* ui = RelationshipUi()) ui->ShowDialogImmediately<FlirtationAvailableDialog>();
}

bool RelationshipController::enabled() const {
  const auto& modules = Config::ModulesConfig::instance();
  // Both halves are needed: a module can be switched on while its record is absent. Handlers that
  // pass this test use the record without testing it again.
  return modules.GetModuleEnabled<Config::RelationshipConfig>() && modules.GetModuleConfig<Config::RelationshipConfig>();
}

engine::Routine RelationshipController::StartAdmire(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>> state,
    uint64_t userId, int price) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  Network::RelationshipStartAdmireRequest request;
  request.userId = userId;
  request.price = price;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipStartAdmireRequest, Network::RelationshipStartAdmireResponse>(
      state, request);
}

engine::Routine RelationshipController::GetAdmirers(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetAdmirersResponse>>> state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipGetAdmirersRequest, Network::RelationshipGetAdmirersResponse>(
      state, Network::RelationshipGetAdmirersRequest{});
}

engine::Routine RelationshipController::Divorce(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  // The caller's state carries no result, so the typed response goes into a child state that
  // counts as a part of the caller's progress.
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipDivorceResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipDivorceRequest, Network::RelationshipDivorceResponse>(
      child, Network::RelationshipDivorceRequest{});
  const auto& answer = child->result();
  // Three outcomes count as failure: the request failed, no response came, or the response says
  // no. The null test stands before the read of `success`, and the ring id is used only after all
  // three.
  if (child->isFailed() || !answer || !answer->success) {
    state->OnFailed("Divorce result success false!");
    co_return;
  }
  // The ring of the couple is no longer the player's.
  SetRingOwned(answer->ringId, false);
}

void RelationshipController::SetRingOwned(int ringId, bool owned) {
  const auto record = RelationshipRecord();
  // Without a record or a ring catalogue there is nothing to mark, and the call is silently
  // ignored.
  if (record && record->weddingRings) record->weddingRings->SetRingOwn(ringId, owned);
}

engine::Routine RelationshipController::BuyRing(Merovint::Utils::ProgressStatePtr state, int ringId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipBuyRingResponse>>(1);
  Network::RelationshipBuyRingRequest request;
  request.ringId = ringId;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipBuyRingRequest, Network::RelationshipBuyRingResponse>(
      child, request);
  // The response is used only for its success flag. The local ring catalogue is left as it was, so
  // a bought ring is not marked as owned here.
  if (child->isFailed() || !child->result() || !child->result()->success) state->OnFailed("success == false");
}

// Yields the time left for the proposal as the caller's result. An answer with success and 60 left
// sets 60; success with 0 left is turned into a failure.
engine::Routine RelationshipController::DoMarriageProposal(std::shared_ptr<Merovint::Utils::ProgressWithResultState<int>> state,
                                                           uint64_t userId, int ringId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipMarriageProposalResponse>>(1);
  Network::RelationshipMarriageProposalRequest request;
  request.userId = userId;
  request.ringId = ringId;
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipMarriageProposalRequest, Network::RelationshipMarriageProposalResponse>(child,
                                                                                                                           request);
  const auto& answer = child->result();
  // A proposal without time left cannot be waited for, whatever the answer says.
  if (child->isFailed() || !answer || !answer->success || answer->proposalTimeLeft == 0) {
    state->OnFailed("DoMarriageProposal is failed, impossible case");
    co_return;
  }
  state->SetResult(answer->proposalTimeLeft);
}

engine::Routine RelationshipController::SetPublicRing(Merovint::Utils::ProgressStatePtr state, int ringId) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipSetPublicRingResponse>>(1);
  Network::RelationshipSetPublicRingRequest request;
  request.ringId = ringId;
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipSetPublicRingRequest, Network::RelationshipSetPublicRingResponse>(child, request);
  // The one good ending leaves early; everything below it handles a failed request, a missing
  // response or a refusal, which is both logged and put into the state.
  if (!child->isFailed() && child->result() && child->result()->success) co_return;
  const std::string text = "Failed to send \"SetPublicRing\" request. \n Error: " + state->error();
  Logg::LogError(text);
  state->OnFailed(text);
}

// Sends the acceptance and does not read the response. Reloading the profile and opening the love
// house belong to OnAcceptMarriageProposal, which waits for the server's push.
engine::Routine RelationshipController::AcceptProposal(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipProposalAcceptResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipProposalAcceptRequest, Network::RelationshipProposalAcceptResponse>(
      child, Network::RelationshipProposalAcceptRequest{});
}

engine::Routine RelationshipController::DeclineProposal(Merovint::Utils::ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipProposalDeclineResponse>>(1);
  co_await _backendConnection
      ->SendServerRequestAsync<Network::RelationshipProposalDeclineRequest, Network::RelationshipProposalDeclineResponse>(
          child, Network::RelationshipProposalDeclineRequest{});
}

engine::Routine RelationshipController::UpdateProfileRoutine(Merovint::Utils::ProgressStatePtr state) {
  // The player stats are required as well as the connection, since the answer is loaded into them.
  if (!_backendConnection || !_playerStats) {
    state->OnFailed("No connection");
    co_return;
  }
  // The profile is asked for as raw JSON because PlayerStats::Load takes the text and parses it
  // itself.
  auto answer = state->SubProgressWithResult<std::shared_ptr<Records::RawJson>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{});
  if (answer->isFailed()) co_return;
  // The null test comes first so that Load runs only on a real answer; a false from Load is
  // reported as a failure like a missing answer.
  if (!answer->result() || !_playerStats->Load(answer->result()->text)) state->OnFailed("The own profile could not be read");
}

}  // namespace Vorl
