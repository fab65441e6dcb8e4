/*
 * Sends the league requests and keeps the player's rewards in step with the server's answers.
 * Collecting a reward books its prizes and removes it from the pending list before the request
 * goes out, and a failure undoes both. The callbacks of the collects check _life first, because an
 * answer can come after the controller is gone. SetupDependencies has to run before the other
 * calls; without a backend no request is sent.
 */
#include "progress/leagues/LeaguesController.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/player/ContestStats.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/IgnoredAnswer.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/TaskRequestsRecords.h"
#include "progress/leagues/RewardReadOnly.h"
#include "ui/framework/Openers.h"

namespace Vorl {

VORL_RECORD(RewardUser, VORL_FIELD(profile), VORL_FIELD(score))
VORL_RECORD(RewardReadOnly, VORL_FIELD(prevLeagueId), VORL_FIELD(lastPlace), VORL_FIELD(prizes), VORL_FIELD(users),
            VORL_FIELD(isPassingScore))
VORL_RECORD_IMPL(RewardUser, RewardReadOnly)

RewardReadOnly RewardReadOnly::Read(const Reward& reward) {
  // An empty text gives the default record without a log line; unreadable JSON is logged, and the
  // record is returned all the same.
  RewardReadOnly data;
  std::string error;
  if (!reward.json.text.empty() && !Records::ReadJson(reward.json.text, data, error))
    Logg::LogError("[LeaguesController] unreadable league reward: " + error);
  return data;
}

// Every path ends in Complete, so a caller waiting on the state is released after a failure too.
// The caller tells failure from success by the result, not by the state being complete.
engine::Routine LeaguesController::GetLeagueAll(std::shared_ptr<GetAllState> state) {
  if (!_backendConnection) {
    state->Complete();
    co_return;
  }
  auto request = state->SeparateSubProgressWithResult<std::shared_ptr<Network::LeagueGetAllResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::LeagueGetAllRequest, Network::LeagueGetAllResponse>(
      request, Network::LeagueGetAllRequest());
  if (request->isFailed()) {
    Logg::LogError("LeaguesScreen: failed to get leagues:" + request->error());
  } else {
    // A success without a body becomes an empty response, so that a null result keeps meaning a
    // failed load.
    state->SetResult(request->result() ? request->result() : std::make_shared<Network::LeagueGetAllResponse>());
    CheckDailyTaskTrigger();
  }
  state->Complete();
}

void LeaguesController::GetReward(const Reward& reward, std::function<void()> onCompleted, const Basic::Prizes* additionalPrizes) {
  if (!_playerStats || !_backendConnection) return;
  const RewardReadOnly data = RewardReadOnly::Read(reward);
  League& league = _playerStats->league();
  // The pending entry is found by its JSON text, so the reward passed in may be a copy of the one
  // in the list.
  auto it = std::find_if(league.rewards.begin(), league.rewards.end(),
                         [&](const Reward& r) { return r.json.text == reward.json.text; });
  // Taken already (a second press, a second dialog of it): nothing is booked or sent twice.
  if (it == league.rewards.end()) {
    Logg::LogWarning("[LeaguesController] the league reward is no longer pending");
    return;
  }
  // The position is noted before the erase so that a refusal can put the reward back where it
  // stood.
  const size_t index = static_cast<size_t>(it - league.rewards.begin());
  // The booking is a revert action: kept by the error callback, it can take out exactly what was
  // added here. The additional prizes are joined to it, so one ApplyRevert undoes both.
  Utils::RevertAction booking = _playerStats->AddPrizes(data.prizes);
  if (additionalPrizes) booking = booking + BookGrantedPrizes(*_playerStats, *additionalPrizes);
  league.rewards.erase(it);
  league.CheckRewardsChanged();
  ++_pendingRewards;
  Network::LeagueGivePrizesRequest request;
  request.leagueId = data.prevLeagueId;
  // Held weakly by both callbacks: once the controller is destroyed it expires, and they return
  // before touching a member through this.
  std::weak_ptr<char> life = _life;
  PlayerStats* stats = _playerStats;
  _backendConnection->SendServerRequestAsync<Network::LeagueGivePrizesRequest, Network::LeagueGivePrizesResponse>(
      request,
      [this, life, onCompleted](const std::shared_ptr<Network::LeagueGivePrizesResponse>& answer) {
        if (life.expired()) return;
        --_pendingRewards;
        OnGetRewardCompleted(answer, onCompleted);
      },
      // The server kept the reward: the prizes go back out and the reward back in its place, so
      // the player can collect it again.
      [this, life, stats, booking, reward, index](const std::string& error) {
        if (life.expired()) return;
        --_pendingRewards;
        Logg::LogError("[LeaguesController] givePrizes failed: " + error);
        booking.ApplyRevert();
        League& own = stats->league();
        // The list may have changed while the request ran: with index 2 and one entry left, the
        // reward goes in at position 1, the end.
        own.rewards.insert(own.rewards.begin() + static_cast<std::ptrdiff_t>(std::min(index, own.rewards.size())), reward);
        own.CheckRewardsChanged();
      });
}

// Hands onCompleted to the pass points dialog if the answer brings points and the openers exist,
// and otherwise runs it at once, so the caller's follow-up is not lost when there is nothing to
// show.
void LeaguesController::OnGetRewardCompleted(const std::shared_ptr<Network::LeagueGivePrizesResponse>& response,
                                             std::function<void()> onCompleted) {
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (response && response->vorlPassPointsReward && ui)
    ui->CheckVorlPassPointsRewardDialog(std::any(response->vorlPassPointsReward), onCompleted);
  else if (onCompleted) onCompleted();
}

void LeaguesController::GetContestReward(const ContestReward& reward) {
  if (!_playerStats || !_backendConnection) return;
  ContestStats& contest = _playerStats->contestStats();
  auto it = std::find(contest.rewards.begin(), contest.rewards.end(), reward);
  // Taken already (a second dialog of the same reward): nothing is booked or sent twice.
  if (it == contest.rewards.end()) return;
  // Copied before the erase, which invalidates the iterator and shifts the entries the argument
  // might refer to.
  const ContestReward taken = *it;
  const size_t index = static_cast<size_t>(it - contest.rewards.begin());
  const Utils::RevertAction booking = _playerStats->AddContestPrizes(taken.rewards);
  contest.rewards.erase(it);
  contest.onRewardChanged.Invoke();
  ++_pendingContestRewards;
  Network::ContestAcceptPrizeRequest request;
  request.id = taken.contestCode;
  std::weak_ptr<char> life = _life;
  PlayerStats* stats = _playerStats;
  _backendConnection->SendServerRequestAsync<Network::ContestAcceptPrizeRequest, IgnoredAnswer>(
      request,
      [this, life](const std::shared_ptr<IgnoredAnswer>&) {
        if (!life.expired()) --_pendingContestRewards;
      },
      // The server kept the reward: the prizes go back out and the reward back in its place.
      [this, life, stats, booking, taken, index](const std::string& error) {
        if (life.expired()) return;
        --_pendingContestRewards;
        Logg::LogError("[LeaguesController] contest accept_prize failed: " + error);
        booking.ApplyRevert();
        ContestStats& own = stats->contestStats();
        // The list may hold the reward again by the time the refusal arrives; inserting it blindly
        // would then list it twice.
        if (std::find(own.rewards.begin(), own.rewards.end(), taken) == own.rewards.end())
          own.rewards.insert(own.rewards.begin() + static_cast<std::ptrdiff_t>(std::min(index, own.rewards.size())), taken);
        own.onRewardChanged.Invoke();
      });
}

void LeaguesController::CheckDailyTaskTrigger() {
  if (!_backendConnection || !GameConfig::hasInstance() || !GameConfig::instance()->dailyTaskEnabled()) return;
  Network::DailyTaskTriggerRequest request;
  request.trigger = "leagues.main";
  // Both callbacks are null: the outcome of the trigger does not matter to the league screen, so a
  // failure is neither logged nor retried here.
  _backendConnection->SendServerRequestAsync<Network::DailyTaskTriggerRequest, IgnoredAnswer>(request, nullptr,
                                                                                                      nullptr);
}

}  // namespace Vorl
