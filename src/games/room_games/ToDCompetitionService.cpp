/*
 * Tracks truth-or-dare competitions from backend events and keeps one state per competition id,
 * with one of them as the active state. Room data and status events both pass through ApplyStatus,
 * while cancel and finish events change a state that already exists. Each event updates the state
 * first, then tells the listeners where there is something to tell, and last invokes
 * onCompetitionStatusChanged, so receivers can read the new values. Initialize starts the
 * listening and Clear ends it.
 */
#include "games/room_games/ToDCompetitionService.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"
#include "games/room_games/ToDNetService.h"
#include "core/reactive/CoroutinesHost.h"
#include "ui/framework/Openers.h"
#include "ui/framework/WebPage.h"

namespace Vorl {

using Network::BackendConnection;
using namespace Network::Events;

// The backend listeners are registered with this object's address, so they must be removed before
// it goes away.
ToDCompetitionService::~ToDCompetitionService() { Clear(); }

// The competition's anchor is appended to the general help address; without a competition config
// the general address is used alone, and without a module config the result is empty.
std::string ToDCompetitionService::FaqUrl() {
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  if (!config) return "";
  const auto competition = competitionConfig();
  return config->faqUrl + (competition ? competition->anchor : std::string());
}

// Returns true only once the address has been handed to the web view; a refused address or a
// missing opener gives false.
bool ToDCompetitionService::ShowFaq() const {
  const std::string url = FaqUrl();
  if (!UI::WebPage::IsOpenableUrl(url)) {
    Logg::LogWarning("[ToDCompetitionService] Refused a help page that is not http or https");
    return false;
  }
  if (!UI::Openers::hasInstance()) return false;
  UI::Openers::instance()->ShowWebView(url);
  return true;
}

void ToDCompetitionService::Initialize() {
  // Clearing first keeps a second Initialize from registering the same handlers twice; it also
  // drops the stored states.
  Clear();
  BackendConnection::AddEventsListener<ToDCompetitionStatus>({this, &ToDCompetitionService::OnCompetitionStatus});
  BackendConnection::AddEventsListener<ToDCompetitionCancel>({this, &ToDCompetitionService::OnCompetitionCancel});
  BackendConnection::AddEventsListener<ToDCompetitionFinish>({this, &ToDCompetitionService::OnCompetitionFinish});
  _listening = true;
}

void ToDCompetitionService::Clear() {
  stateContainer.Clear();
  if (!_listening) return;
  BackendConnection::RemoveListener<ToDCompetitionStatus>({this, &ToDCompetitionService::OnCompetitionStatus});
  BackendConnection::RemoveListener<ToDCompetitionCancel>({this, &ToDCompetitionService::OnCompetitionCancel});
  BackendConnection::RemoveListener<ToDCompetitionFinish>({this, &ToDCompetitionService::OnCompetitionFinish});
  _listening = false;
}

void ToDCompetitionService::SetupCompetitionStateData(const ICompetitionData* data) {
  // Null data or an empty id means that there is no current competition. Only the active fields
  // are reset; states already in the container stay there.
  if (!data || data->id.empty()) {
    activeCompetitionId.clear();
    activeState.reset();
    isActive = isLockToExitRoom = false;
    onCompetitionStatusChanged.Invoke();
    return;
  }
  ApplyStatus(*data);
}

void ToDCompetitionService::OnCompetitionStatus(const ToDCompetitionStatus& event) {
  ApplyStatus(event);
  // A plain update refreshes the state only; a start or a new round is told in the chat.
  if (event.type == "update") return;
  _listeners.ForEach([&](IToDCompetitionEvents& l) { l.OnToDCompetitionInfo(event.type, event.id); });
}

void ToDCompetitionService::ApplyStatus(const ICompetitionData& event) {
  // The state is created once per id and then updated in place, so whoever holds the shared
  // pointer sees later rounds too. The finished flag is not touched here, and a late status for a
  // finished competition therefore does not lock the exit again.
  auto state = stateContainer.GetState(event.id);
  if (!state) {
    state = std::make_shared<ToDCompetitionState>();
    state->competitionId = event.id;
    stateContainer.SetState(state);
  }
  state->isActive = true;
  state->currentRound = event.currentRound;
  state->totalRounds = event.totalRounds;
  state->leaderMale = event.leaderMale;
  state->leaderFemale = event.leaderFemale;
  state->usersAnswered = event.usersAnswered;
  activeCompetitionId = event.id;
  activeState = state;
  isActive = true;
  const uint64_t ownUserId = _playerStats ? _playerStats->profile().userId : 0;
  // Only a competition still running keeps the player who answered in it.
  isLockToExitRoom = !state->isFinished &&
                     std::any_of(event.usersAnswered.begin(), event.usersAnswered.end(), [ownUserId](const std::optional<uint64_t>& id) {
                       // An own id of 0 stands for an unknown player and never matches, and empty
                       // entries are skipped. With answers from 5, nobody and 9, player 9 is
                       // locked in and player 7 is not.
                       return id && ownUserId != 0 && *id == ownUserId;
                     });
  onCompetitionStatusChanged.Invoke();
}

void ToDCompetitionService::OnCompetitionCancel(const ToDCompetitionCancel& event) {
  if (auto state = stateContainer.GetState(event.id)) {
    state->isActive = false;
    state->isFinished = false;
    // Cancelling a competition other than the active one leaves the active flags alone. The
    // listeners are told either way, even for an unknown id.
    if (state == activeState) isActive = isLockToExitRoom = false;
  }
  _listeners.ForEach([&](IToDCompetitionEvents& l) { l.OnToDCompetitionInfo("cancel", event.id); });
  onCompetitionStatusChanged.Invoke();
}

std::shared_ptr<Config::ToDCompetitionConfig> ToDCompetitionService::competitionConfig() {
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  return config ? config->competition : nullptr;
}

std::shared_ptr<Config::ToDCompetitionRankInfo> ToDCompetitionService::GetRankInfo(
    const std::shared_ptr<Config::ToDCompetitionLeader>& leader) {
  const auto competition = competitionConfig();
  if (!leader || !competition) return nullptr;
  // Config ids are strings and the leader's rank is a number, so the number is turned into text:
  // rank 3 matches "3" but not "03". The caller gets its own copy of the entry, or null when none
  // matches.
  for (const Config::ToDCompetitionRankInfo& rank : competition->rankList)
    if (rank.id == std::to_string(leader->rankId)) return std::make_shared<Config::ToDCompetitionRankInfo>(rank);
  return nullptr;
}

void ToDCompetitionService::OnCompetitionFinish(const ToDCompetitionFinish& event) {
  auto state = stateContainer.GetState(event.id);
  // A finish for an unknown id is logged and dropped, without telling the listeners or invoking
  // the signal.
  if (!state) {
    Logg::LogError("Competition state not found competitionId: " + event.id);
    return;
  }
  const uint64_t ownUserId = _playerStats ? _playerStats->profile().userId : 0;
  // This has to run before leaderPair is read below, because the pair is used at once to decide
  // whether the own player won.
  state->SetupLeadersData(event.male, event.female, ownUserId);
  // A finished competition keeps nobody in the room: leaving asks no more.
  if (state == activeState) isLockToExitRoom = false;
  const auto leaderPair = state->leaderPair;
  // A winner's own result is the winner's line; anybody else's comes with the push.
  const bool won = leaderPair->isMe();
  const std::shared_ptr<Config::ToDCompetitionLeader> mine = won ? leaderPair->GetMe() : event.myResult;
  // The player may have no result at all; then myResult is null, and the listeners receive it as
  // null.
  auto myResult = mine ? std::make_shared<Config::ToDCompetitionUserRankItem>(mine, GetRankInfo(mine)) : nullptr;
  state->myResult = myResult;
  const std::string messageType = won ? "finishWin" : "finishLose";
  _listeners.ForEach([&](IToDCompetitionEvents& l) { l.OnToDCompetitionFinish(messageType, event.id, leaderPair, myResult); });
  onCompetitionStatusChanged.Invoke();
}

// Loads the table asynchronously into the stored state of that id. Without a net service onFailed
// runs at once, before this method returns; otherwise one of the callbacks runs after the request,
// unless the service is gone by then.
void ToDCompetitionService::GetLeaderboard(const std::string& competitionId, std::function<void()> onCompleted,
                                           std::function<void()> onFailed) {
  ToDNetService* net = _netService ? _netService() : nullptr;
  if (!net) {
    if (onFailed) onFailed();
    return;
  }
  auto response = std::make_shared<Network::ResponseState<Network::ToDGetCompetitionLeaderboardResponse>>();
  std::weak_ptr<char> life = _life;
  // Everything the coroutine needs is passed as a parameter and not captured: parameters live in
  // the coroutine's frame, while captures would die with this temporary lambda at the first
  // suspension.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](ToDCompetitionService* self, std::weak_ptr<char> alive, engine::Routine request,
                                                     Network::ResponseStatePtr<Network::ToDGetCompetitionLeaderboardResponse> state,
                                                     std::string id, std::function<void()> done,
                                                     std::function<void()> failed) -> engine::Routine {
    co_await std::move(request);
    // The service may have been destroyed during the wait, so this check must come before any use
    // of self. In that case neither callback is called.
    if (alive.expired()) co_return;
    if (state->isFailed() || !state->result()) {
      Logg::LogWarning("[ToDCompetitionService] The competition's table did not come: " + id + " " + state->error());
      if (failed) failed();
      co_return;
    }
    // The state may have been cleared during the wait; the table is then not stored, but done is
    // still called.
    if (auto competition = self->stateContainer.GetState(id)) {
      const uint64_t ownUserId = self->_playerStats ? self->_playerStats->profile().userId : 0;
      competition->SetupLeadersData(state->result()->listMen, state->result()->listWomen, ownUserId, &ToDCompetitionService::GetRankInfo);
    }
    if (done) done();
  }(this, life, net->GetCompetitionLeaderboard(response, competitionId), response, competitionId, std::move(onCompleted),
    std::move(onFailed)));
}

}  // namespace Vorl
