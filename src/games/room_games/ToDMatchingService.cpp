/*
 * Keeps the match counters, marks matched players on their seated profiles and presents first
 * matches in a dialog. A started match takes one of two paths: in fast mode its dialog opens at
 * once, otherwise the player joins firstMatches. The end of a voting on the player's own answer
 * starts a delay, after which CheckFirstMatches shows that queue. The dialog's callbacks then
 * empty or shorten it. The config is fetched anew by the handlers, so they follow its current
 * state.
 */
#include "games/room_games/ToDMatchingService.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "games/room_games/ToDNetService.h"
#include "games/room_games/ToDVoting.h"
#include "net/backend/BackendConnection.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::ToDMatchEnded;
using Network::Events::ToDMatchStarted;

namespace {
// Null when the module config is absent; the callers take that as matching being off.
std::shared_ptr<Config::ToDMatching> ToDMatchingConfig() {
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  return config ? config->matching : nullptr;
}
}  // namespace

void ToDMatchingService::Initialize(ToDVotingService* votings) {
  // Removes the earlier listeners and the voting registration, so a repeated Initialize does not
  // handle an event twice.
  Clear();
  auto matching = ToDMatchingConfig();
  if (!matching) return;
  UpdateMatchingCount(matching->counters.get());
  BackendConnection::AddEventsListener<ToDMatchStarted>({this, &ToDMatchingService::OnMatchStarted});
  BackendConnection::AddEventsListener<ToDMatchEnded>({this, &ToDMatchingService::OnMatchEnded});
  _listening = true;
  _votings = votings;
  // A voting on the player's own answer has ended: the first matches it brought show a moment later.
  if (_votings)
    _votingToken = _votings->onVotingForMeCompleted.Add([this](const std::string&) {
      auto config = ToDMatchingConfig();
      // Only a positive configured delay counts: 2.5 is used as it is, while 0, a negative value
      // or a missing config gives the default.
      const float delay = config && config->firstMatchesDelay > 0 ? config->firstMatchesDelay : DEFAULT_FIRST_MATCHES_DELAY;
      // A voting that ends during the wait starts no second timer. The pending check reads the
      // queue when it runs, so it includes matches added meanwhile.
      if (_delay.IsRunning()) return;
      _delay = Merovint::Utils::CoroutinesHost::StartCoroutine(CheckAfter(delay));
    });
}

void ToDMatchingService::Clear() {
  unwatchedMatchingCount = countOfMatchingCount = 0;
  // The coroutine uses this object after its wait, so it has to be stopped before the state is
  // dropped.
  if (_delay.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_delay);
  _delay = {};
  if (_votings && _votingToken) _votings->onVotingForMeCompleted.RemoveRegistration(_votingToken);
  _votings = nullptr;
  _votingToken = 0;
  firstMatches.clear();
  _profiles.clear();
  // Only the removal of listeners depends on the flag; the resets above happen on every call.
  if (!_listening) return;
  BackendConnection::RemoveListener<ToDMatchStarted>({this, &ToDMatchingService::OnMatchStarted});
  BackendConnection::RemoveListener<ToDMatchEnded>({this, &ToDMatchingService::OnMatchEnded});
  _listening = false;
}

engine::Routine ToDMatchingService::CheckAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  CheckFirstMatches();
}

bool ToDMatchingService::isMatchingListEnabled() const {
  auto matching = ToDMatchingConfig();
  return matching && matching->isListEnabled;
}

void ToDMatchingService::UpdateMatchingCount(const Config::ToDMatchingCounters* counters) {
  // Missing counters set both numbers to 0 instead of keeping the old ones.
  unwatchedMatchingCount = counters ? counters->countOfUnwatchedMatching : 0;
  countOfMatchingCount = counters ? counters->countOfMatching : 0;
}

void ToDMatchingService::ShowMatchDialog(std::vector<std::shared_ptr<Profile>> profiles, int index) {
  // Counted before the opener check, so these two fields change even when no dialog can be opened.
  ++matchDialogsShown;
  lastShownProfiles = profiles.size();
  if (!UI::Openers::hasInstance()) return;
  FeatureDialogs::MatchDialog::ShowParameters parameters;
  parameters.profiles = std::move(profiles);
  parameters.firstMatchToShowIdx = index;
  parameters.isAutomatic = true;
  // Its close button: the first matches were seen.
  parameters.onClearFirstMatches = [this, life = std::weak_ptr<char>(_life)] {
    // The dialog holds this callback and may outlast the service; the token keeps the plain `this`
    // from being used then.
    if (!life.expired()) ClearFirstMatches();
  };
  // A first message sent from the dialog: that match waits no longer.
  parameters.onMatchWritten = [this, life = std::weak_ptr<char>(_life)](uint64_t userId) {
    if (!life.expired()) RemoveFromFirstMatches(userId);
  };
  UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::MatchDialog>(parameters);
}

void ToDMatchingService::OnMatchStarted(const ToDMatchStarted& event) {
  auto matching = ToDMatchingConfig();
  if (!matching) return;
  const bool isMatch = event.matching && event.matching->isMatch;
  const bool isFirst = event.matching && event.matching->isFirstMatch;
  std::shared_ptr<Profile> seated = _seatedProfile ? _seatedProfile(event.userId) : nullptr;
  // Fast mode is tested first, so it works whatever isEnabled says.
  if (matching->isFastMatch) {
    ProcessFastMatchingStarted(event, seated);
    return;
  }
  if (!matching->isEnabled) return;
  if (seated) seated->SetMatch(isMatch);
  // A repeated push for the same player adds nothing: two for user 7 leave a single 7 in the
  // queue.
  if (seated && isFirst && std::find(firstMatches.begin(), firstMatches.end(), event.userId) == firstMatches.end()) {
    firstMatches.push_back(event.userId);
    // Holding the profile lets the later dialog show the player even after they have left the
    // seat.
    _profiles[event.userId] = seated;
  }
}

void ToDMatchingService::ProcessFastMatchingStarted(const ToDMatchStarted& event, const std::shared_ptr<Profile>& seated) {
  // The counters apply even when the matched player is not seated and there is no profile to mark.
  UpdateMatchingCount(event.counters.get());
  if (!seated) return;
  seated->SetMatch(event.matching && event.matching->isMatch);
  // A fast match shows at once, alone.
  if (event.matching && event.matching->isFirstMatch) ShowMatchDialog({seated}, 0);
}

void ToDMatchingService::OnMatchEnded(const ToDMatchEnded& event) {
  UpdateMatchingCount(event.counters.get());
  if (auto seated = _seatedProfile ? _seatedProfile(event.userId) : nullptr) seated->SetMatch(false);
}

void ToDMatchingService::CheckFirstMatches() {
  auto matching = ToDMatchingConfig();
  if (firstMatches.empty() || !matching || !matching->isEnabled || matching->isFastMatch) return;
  const int count = static_cast<int>(firstMatches.size());
  // The list can shrink between dialogs: index 3 with 2 matches left becomes 1. The queue is not
  // empty here, so this cannot give a negative index.
  if (currentFirstMatchUserIdx >= count) currentFirstMatchUserIdx = count - 1;
  std::vector<std::shared_ptr<Profile>> profiles;
  for (uint64_t id : firstMatches) {
    auto it = _profiles.find(id);
    if (it != _profiles.end() && it->second) {
      profiles.push_back(it->second);
    } else {
      // A profile with only the id fills the gap, so positions in `profiles` stay equal to those
      // in firstMatches and the index points at the right player.
      auto p = std::make_shared<Profile>();
      p->userId = id;
      profiles.push_back(std::move(p));
    }
  }
  ShowMatchDialog(std::move(profiles), currentFirstMatchUserIdx);
  // Showing removes nothing from the queue; the next dialog just opens one match further, within
  // the limit above.
  ++currentFirstMatchUserIdx;
}

void ToDMatchingService::SendTutorialCompleted(int hintType) {
  if (auto matching = ToDMatchingConfig()) {
    auto& hints = matching->hints;
    // Drops every occurrence of the hint locally, even when there is no net service to report it
    // to.
    hints.erase(std::remove(hints.begin(), hints.end(), static_cast<Config::ToDMatchHintType>(hintType)), hints.end());
  }
  ToDNetService* net = _net ? _net() : nullptr;
  if (!net) return;
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      net->SendMatchingTutorialComplete(std::make_shared<Network::ResponseState<Network::ToDCompleteMatchingHintResponse>>(), hintType));
}

void ToDMatchingService::RemoveFromFirstMatches(uint64_t userId) {
  auto it = std::find(firstMatches.begin(), firstMatches.end(), userId);
  if (it == firstMatches.end()) return;
  firstMatches.erase(it);
  _profiles.erase(userId);
  // Steps back with the shortened queue: index 2 becomes 1, and 0 stays 0. An id that is not
  // queued has returned above and leaves the index alone.
  currentFirstMatchUserIdx = std::max(0, currentFirstMatchUserIdx - 1);
}

}  // namespace Vorl
