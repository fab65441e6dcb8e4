/*
 * Runs the votings on answers: ToDVotingService opens one ToDVoting per round and routes the
 * server's vote updates to it by round id. Each voting starts its own countdown in the
 * constructor. When that ends it raises onVotingCompleted, upon which the service drops it and,
 * for the signed-in player's answer, raises onVotingForMeCompleted. Updates for a round the
 * service no longer holds are ignored.
 */
#include "games/room_games/ToDVoting.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/ProductBasic.h"
#include "net/backend/ServerTime.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

ToDVoting::ToDVoting(const std::vector<Config::ToDVoteData>& votes, uint64_t finishTime, std::string roundId, uint64_t userId,
                     VoteSender voteSender)
    : _roundId(std::move(roundId)), _voteSender(std::move(voteSender)), _finishTime(finishTime), _userId(userId) {
  for (const auto& data : votes) {
    // A later entry of the same kind replaces the earlier one and keeps its place.
    if (!_votes.count(data.id)) _order.push_back(data.id);
    _votes[data.id] = std::make_shared<ToDVote>(data.id, data.count);
  }
  _wait = CoroutinesHost::StartCoroutine(WaitForFinish());
}

// The countdown works on this object's fields, so it must not outlive it.
ToDVoting::~ToDVoting() { CoroutinesHost::StopCoroutine(_wait); }

engine::Routine ToDVoting::WaitForFinish() {
  co_await engine::WaitSeconds(static_cast<float>(GetLeftTime()));
  // The handle is emptied before the event, so a handler that destroys or clears this voting does
  // not stop the routine it is being called from.
  _wait = {};
  // Handlers may drop the last owner of this voting: the event is invoked from a copy.
  const auto completed = onVotingCompleted;
  completed.Invoke(_roundId, _userId);
}

std::vector<std::shared_ptr<ToDVote>> ToDVoting::votes() const {
  std::vector<std::shared_ptr<ToDVote>> out;
  for (auto id : _order)
    if (auto it = _votes.find(id); it != _votes.end()) out.push_back(it->second);
  return out;
}

void ToDVoting::UpdateVote(Config::ToDVoteTypeEnum voteId) {
  // A kind the module did not list has no entry, and its update is dropped.
  if (auto it = _votes.find(voteId); it != _votes.end()) it->second->IncrementCount(voteId);
}

void ToDVoting::SendVote(Config::ToDVoteTypeEnum id, const std::string& place,
                         std::function<void(const std::shared_ptr<Products>&)> onCompleted) {
  Statistic::Send("tod_button_click", std::to_string(static_cast<int>(id)), place);
  // The choice is recorded at once, without waiting for the server's answer.
  selectedVote = id;
  // The counts rise when the server's update comes back, not here.
  if (_voteSender) _voteSender(id, _roundId, std::move(onCompleted));
}

int ToDVoting::GetLeftTime() const {
  // Without a finish time nothing is left to wait for, so the countdown is 0 seconds long.
  if (_finishTime == 0) return 0;
  const int left = Network::ServerTime::GetDurationByEndTime(_finishTime);
  return left > 0 ? left : 0;
}

// Chat lines may still hold this voting afterwards: they then see no votes, and later updates find
// nothing to raise.
void ToDVoting::Clear() {
  CoroutinesHost::StopCoroutine(_wait);
  _wait = {};
  _votes.clear();
  _order.clear();
  onVotingCompleted.Clear();
  selectedVote = Config::ToDVoteTypeEnum::NONE;
}

// ---- Service

std::shared_ptr<ToDVoting> ToDVotingService::GetVoting(const std::string& roundId, uint64_t finishTime, uint64_t userId,
                                                       const std::vector<Config::ToDVoteData>* votes) {
  if (finishTime == 0) return nullptr;
  // An open round keeps its first voting; the finish time, user and votes of this call are then
  // ignored.
  if (auto it = _votings.find(roundId); it != _votings.end()) return it->second;
  if (!votes) {
    Logg::LogError("[ToDVoting] Failed to create new voting: module votes is null!");
    return nullptr;
  }
  auto voting = std::make_shared<ToDVoting>(*votes, finishTime, roundId, userId, _voteSender);
  _votings[roundId] = voting;
  voting->onVotingCompleted.Add({this, &ToDVotingService::OnVotingCompleted});
  return voting;
}

void ToDVotingService::OnVoteUpdated(Config::ToDVoteTypeEnum voteId, const std::string& roundId) {
  if (auto it = _votings.find(roundId); it != _votings.end()) it->second->UpdateVote(voteId);
}

void ToDVotingService::OnVotingCompleted(const std::string& roundId, const uint64_t& userId) {
  // The lines that show the voting keep it; only the service lets go.
  auto it = _votings.find(roundId);
  if (it == _votings.end()) return;
  // The arguments may refer to fields of the voting itself, so it is held past the erase until
  // both have been used.
  auto keep = it->second;
  _votings.erase(it);
  if (ownUserId && userId == ownUserId()) onVotingForMeCompleted.Invoke(roundId);
}

void ToDVotingService::Clear() {
  for (auto& [round, voting] : _votings) voting->Clear();
  _votings.clear();
}

}  // namespace Vorl
