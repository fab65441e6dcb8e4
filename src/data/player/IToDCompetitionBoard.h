#pragma once
// A truth-or-dare competition as the views outside the game reach it: its state as the server
// last told it, its status changes, its leaderboard on request and its help page. The game's
// competition service answers it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/TruthOrDareRecords.h"

namespace Vorl {

class ShortProfile;

// One competition as the server last told it.
struct ToDCompetitionState {
  std::string competitionId;
  bool isActive = false;
  bool isFinished = false;
  int currentRound = 0;
  int totalRounds = 0;
  std::shared_ptr<ShortProfile> leaderMale;
  std::shared_ptr<ShortProfile> leaderFemale;
  // The winners once it finished, and the player's own result.
  std::shared_ptr<Config::ToDCompetitionLeaderPair> leaderPair;
  std::shared_ptr<Config::ToDCompetitionUserRankItem> myResult;
  // The table as last requested: a pair per place, and a rank item per ranked player.
  std::vector<std::shared_ptr<Config::ToDCompetitionLeaderPair>> leaderboard;
  std::vector<std::shared_ptr<Config::ToDCompetitionUserRankItem>> userRankItems;
  std::vector<std::optional<uint64_t>> usersAnswered;

  // The table from the server's two lists, place by place (a shorter list leaves its side empty);
  // every leader with a rank also becomes a rank item.
  using RankLookup = std::function<std::shared_ptr<Config::ToDCompetitionRankInfo>(const std::shared_ptr<Config::ToDCompetitionLeader>&)>;
  void SetupLeadersData(const std::vector<Config::ToDCompetitionLeader>& men, const std::vector<Config::ToDCompetitionLeader>& women,
                        uint64_t ownUserId, const RankLookup& rankOf) {
    leaderboard.clear();
    userRankItems.clear();
    const size_t rows = std::max(men.size(), women.size());
    for (size_t i = 0; i < rows; ++i) {
      auto man = i < men.size() ? std::make_shared<Config::ToDCompetitionLeader>(men[i]) : nullptr;
      auto woman = i < women.size() ? std::make_shared<Config::ToDCompetitionLeader>(women[i]) : nullptr;
      SetupUserRankItems(man, woman, rankOf);
      leaderboard.push_back(std::make_shared<Config::ToDCompetitionLeaderPair>(man, woman, ownUserId));
    }
  }
  // The end: the winning pair; the table is asked for again.
  void SetupLeadersData(std::shared_ptr<Config::ToDCompetitionLeader> male, std::shared_ptr<Config::ToDCompetitionLeader> female,
                        uint64_t ownUserId) {
    leaderPair = std::make_shared<Config::ToDCompetitionLeaderPair>(std::move(male), std::move(female), ownUserId);
    isFinished = true;
    leaderboard.clear();
  }
  // A leader with a rank becomes a rank item; one without (rank 0) or none adds nothing.
  void AddUserRankItem(const std::shared_ptr<Config::ToDCompetitionLeader>& leader, const RankLookup& rankOf) {
    if (leader && leader->rankId != 0) userRankItems.push_back(std::make_shared<Config::ToDCompetitionUserRankItem>(leader, rankOf ? rankOf(leader) : nullptr));
  }
  void SetupUserRankItems(const std::shared_ptr<Config::ToDCompetitionLeader>& man, const std::shared_ptr<Config::ToDCompetitionLeader>& woman,
                          const RankLookup& rankOf) {
    AddUserRankItem(man, rankOf);
    AddUserRankItem(woman, rankOf);
  }
};

class IToDCompetitionBoard {
 public:
  virtual ~IToDCompetitionBoard() = default;

  Utils::Event<> onCompetitionStatusChanged;
  // Expires with the board, so a view that outlives it knows not to unsubscribe from it.
  std::weak_ptr<const bool> lifetime() const { return _alive; }

  // Asks the server for the competition's table and keeps it in the competition's state; then
  // onCompleted runs, or onFailed when the table did not come.
  virtual void GetLeaderboard(const std::string& competitionId, std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
  // Opens the competitions' help page; false when refused.
  virtual bool ShowFaq() const = 0;
  // The room the player is in (0: none).
  virtual uint64_t currentRoomId() const = 0;

 private:
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Vorl
