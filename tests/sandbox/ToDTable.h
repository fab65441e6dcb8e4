#pragma once
// The server of a truth-or-dare table (room play type 1): it plays the rounds on the table's
// clock (start, the bottle's turn to a target, the target's choice, the task, the answer, the
// others' votes and the result), answers the channel's subscription with the table's state, and
// serves the "api/TruthOrDare/" routes, refusing what a server refuses (an answer out of turn, a
// second answer, a choice by anyone but the target). Bots choose, answer and vote; the player's
// own rounds come first: a text task, a picture task, then a player-choice task.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;
class RoomTable;

// The player's own truth-or-dare routes: "api/TruthOrDare/ActivityEnd" (the end of a timed effect,
// by its kind's name) and "api/TruthOrDare/GetQuestReward" (a task's reward, by its id).
void InstallToDPlayerRoutes(Sandbox& http);
// The "truth_or_dare" module's task list of the run's world: a task under way and task 22 (the
// voters' task) done with its reward waiting.
nlohmann::json ToDQuestList();

class ToDTable {
 public:
  enum class Stage { Waiting = 0, Started = 1, Spinned = 3, Choiced = 4, Doing = 5, Voted = 6, Result = 7 };

  ToDTable(Sandbox& http, SessionSocket& socket, RoomTable& table);
  ~ToDTable();
  ToDTable(const ToDTable&) = delete;
  ToDTable& operator=(const ToDTable&) = delete;

  // A fresh table of this kind: the next round starts after a pause.
  void OnNewTable(double now);
  // The table's clock moved on: the round's due steps run.
  void Advance(double now);
  // The channel's state as the subscription answers it ("tod" kind).
  nlohmann::json StateData() const;

  Stage stage() const { return _stage; }
  const std::string& roundId() const { return _roundId; }
  uint64_t target() const { return _target; }
  int roundsPlayed() const { return _rounds; }
  // Seconds the target has to choose, and to answer.
  static constexpr double kChoiceSeconds = 10;
  static constexpr double kAnswerSeconds = 30;
  static constexpr double kSpinSeconds = 3;
  // A competition runs this many rounds, from every tenth round on (well after the player's own
  // first rounds); the next round can start one at once.
  static constexpr int kCompetitionRounds = 3;
  static constexpr int kCompetitionEvery = 10;
  void StartCompetitionAtNextRound() { _competitionAtNextRound = true; }
  const std::string& competitionId() const { return _competitionId; }
  int competitionRound() const { return _competitionRound; }
  // The competition's table as the leaderboard route answers it.
  nlohmann::json CompetitionLeaderboard() const;

 private:
  void StartRound();
  void Spin();
  // A choice the target made, or the server's for a target who let the time run out.
  void Choose(uint64_t userId, int choice, bool timedOut = false);
  void AnswerTask(uint64_t userId, const nlohmann::json& answer);
  void Result();
  void PushRound(const std::string& method, nlohmann::json data);
  nlohmann::json ActivityFor(int type) const;
  nlohmann::json SeatCard(uint64_t userId) const;
  std::vector<uint64_t> SeatedIds() const;
  void InstallRoutes();
  bool TutorialRoundPending() const;
  nlohmann::json TutorialActivity() const;
  void FinishTutorialRound(const std::string& message);
  void CompetitionRound();
  void CompetitionAnswered(uint64_t userId);
  void CompetitionFinish();
  void PushCompetitionStatus(const std::string& type);
  nlohmann::json CompetitionData() const;
  nlohmann::json CompetitionLeader(uint64_t userId, int place) const;
  // The leaders of one gender (1 male, 0 female), most points first.
  std::vector<uint64_t> CompetitionRanking(int gender) const;

  Sandbox& _http;
  SessionSocket& _socket;
  RoomTable& _table;
  std::mt19937 _rng{11};
  Stage _stage = Stage::Waiting;
  std::string _roundId;
  uint64_t _target = 0;
  int _choice = 0;
  nlohmann::json _activity;
  nlohmann::json _openVotings = nlohmann::json::array();
  std::vector<uint64_t> _usersAtStart;
  bool _answered = false;
  int _rounds = 0;
  int _ownRounds = 0;
  // The player's own rounds played (a choice of their own) and let pass: the first rounds' tasks
  // go to the rounds played, and a round let pass gives the player one more of the first rounds.
  int _ownPlayed = 0;
  int _ownMissed = 0;
  double _now = 0;
  double _stageEnds = 0;
  // Bot moves of the round: when they are due and what they do.
  struct BotMove {
    double at;
    std::function<void()> act;
  };
  std::vector<BotMove> _moves;
  // The competition: running while its round is above 0; its points and who answered in it stay
  // for its table once it ended.
  std::string _competitionId;
  int _competitionRound = 0;
  int _competitions = 0;
  bool _competitionAtNextRound = false;
  // The quest a first answer brings has been sent.
  bool _questAdded = false;
  bool _matchSent = false;
  // The tutorial round's choice (0: none yet) and whether it was answered.
  int _tutorialChoice = 0;
  bool _tutorialDone = false;
  std::vector<std::pair<uint64_t, int>> _competitionPoints;
  std::vector<uint64_t> _competitionAnswered;
};

}  // namespace sandbox
