#pragma once
// The voting on a truth-or-dare task while the other players may still rate the answer: one per
// round, with a running count per vote kind that the server's updates raise, the player's own
// vote, and the end of the voting at its finish time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ReactiveProperty.h"
#include "net/records/TruthOrDareRecords.h"
#include "engine/loop/Routine.h"

namespace Vorl {

struct ProductBasic;

class ToDVote {
 public:
  ToDVote(Config::ToDVoteTypeEnum id, int count) : id(id), _count(count) {}
  const Config::ToDVoteTypeEnum id;
  const RX::ReadOnlyReactiveProperty<int>& count() const { return _count; }
  void IncrementCount(Config::ToDVoteTypeEnum voteId) {
    if (voteId == id) _count.SetValue(_count.value() + 1);
  }

 private:
  RX::ReactiveProperty<int> _count;
};

class ToDVoting {
 public:
  using Products = std::vector<ProductBasic>;
  using VoteSender = std::function<void(Config::ToDVoteTypeEnum, const std::string& roundId,
                                        std::function<void(const std::shared_ptr<Products>&)>)>;

  ToDVoting(const std::vector<Config::ToDVoteData>& votes, uint64_t finishTime, std::string roundId, uint64_t userId,
            VoteSender voteSender);
  virtual ~ToDVoting();
  ToDVoting(const ToDVoting&) = delete;
  ToDVoting& operator=(const ToDVoting&) = delete;

  Config::ToDVoteTypeEnum selectedVote = Config::ToDVoteTypeEnum::NONE;
  // Raised once at the finish time with the round and the player voted on.
  Utils::Event<std::string, uint64_t> onVotingCompleted;

  const std::string& roundId() const { return _roundId; }
  uint64_t finishTime() const { return _finishTime; }
  uint64_t userId() const { return _userId; }
  // The votes in the order the module lists them.
  std::vector<std::shared_ptr<ToDVote>> votes() const;
  void UpdateVote(Config::ToDVoteTypeEnum voteId);
  void SendVote(Config::ToDVoteTypeEnum id, const std::string& place,
                std::function<void(const std::shared_ptr<Products>&)> onCompleted);
  // Whole seconds until the finish time; 0 once it has passed.
  int GetLeftTime() const;
  void Clear();

 private:
  engine::Routine WaitForFinish();
  std::string _roundId;
  std::vector<Config::ToDVoteTypeEnum> _order;
  std::map<Config::ToDVoteTypeEnum, std::shared_ptr<ToDVote>> _votes;
  VoteSender _voteSender;
  uint64_t _finishTime = 0;
  uint64_t _userId = 0;
  engine::RoutineHandle _wait;
};

// The open votings by round: two lines of one round share one voting until it ends.
class ToDVotingService {
 public:
  explicit ToDVotingService(ToDVoting::VoteSender voteSender) : _voteSender(std::move(voteSender)) {}
  ~ToDVotingService() { Clear(); }
  ToDVotingService(const ToDVotingService&) = delete;
  ToDVotingService& operator=(const ToDVotingService&) = delete;

  // Raised with the round when the voting on the signed-in player's answer has ended.
  Utils::Event<std::string> onVotingForMeCompleted;
  // The signed-in player's id, asked when a voting ends.
  std::function<uint64_t()> ownUserId;

  std::shared_ptr<ToDVoting> GetVoting(const std::string& roundId, uint64_t finishTime, uint64_t userId,
                                       const std::vector<Config::ToDVoteData>* votes);
  void OnVoteUpdated(Config::ToDVoteTypeEnum voteId, const std::string& roundId);
  // Stops every voting without raising its end.
  void Clear();
  size_t openCount() const { return _votings.size(); }

 private:
  void OnVotingCompleted(const std::string& roundId, const uint64_t& userId);
  ToDVoting::VoteSender _voteSender;
  std::map<std::string, std::shared_ptr<ToDVoting>> _votings;
};

}  // namespace Vorl
