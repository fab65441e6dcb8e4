#pragma once
// The server of a spy word table (room play type 2): it plays whole games on the table's clock
// (readiness with its countdown, the words and secret roles, the answers, the votes, a tie with
// its short round, the results and the end with its reward), answers the channel's subscription
// with the table's game, and serves the "api/spyGame/" routes, refusing what a server refuses (a
// vote outside a voting stage, for oneself, twice, for a player out or not tied in a short round;
// an answer outside an answer stage or from a player who is not to answer). Bots ready, answer and
// vote; their first vote ties the spy with a civilian, the short round then finds the spy.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;
class RoomTable;

class SpyTable {
 public:
  enum class Stage { Waiting = 0, Ready = 1, StartRound = 2, Answer = 3, Voting = 4, ShortAnswer = 5, ShortVoting = 6, VoteResult = 7, End = 8 };

  SpyTable(Sandbox& http, SessionSocket& socket, RoomTable& table);
  ~SpyTable();
  SpyTable(const SpyTable&) = delete;
  SpyTable& operator=(const SpyTable&) = delete;

  void OnNewTable(double now);
  void Advance(double now);
  // The game as the subscription answers it ("spyGame" kind).
  nlohmann::json StateData() const;

  Stage stage() const { return _stage; }
  const std::string& gameId() const { return _gameId; }
  int gamesPlayed() const { return _games; }
  uint64_t spyId() const { return _spy; }
  static constexpr double kReadySeconds = 5;
  static constexpr double kAnswerSeconds = 20;
  static constexpr double kVoteSeconds = 15;
  static constexpr int kReward = 40;
  // The spy points a won game gives the player, credited to the world's player as the game ends
  // (the end's push announces what this gave).
  std::function<void(int points)> creditSpyPoints;
  // Adds the points to a player's profile record, as the profile answers then tell them.
  static void CreditSpyPointsTo(nlohmann::json& profile, int points);
  int spyPointsGiven() const { return _spyPointsGiven; }
  // "api/followers/add_follow" at a spy table (no other part of the world answers it, and other
  // tables refuse it): a follow of a player sitting at the table is taken, once, unless the test
  // refuses that player's follows here; anyone else is refused.
  std::set<uint64_t> refusedFollows;
  // Votes for these players are refused as a server refuses them (the test's refusal).
  std::set<uint64_t> refusedVotes;
  // "api/spyGame/joinToFriend": a friend seated at the table has the player join their game, unless
  // the test made that game full ("room_is_full"); anyone else is "friend_not_in_game".
  bool friendGameFull = false;
  // The player is barred from the game until then (seconds of the wall clock; 0: free to play):
  // "sandbox/spy/ban" bars for an hour, "sandbox/spy/unban" lifts it, each told as the server's
  // "spy.banStatus"; a barred player's search for a spy table is refused.
  uint64_t unbanTime = 0;
  bool Barred() const;
  // Reshapes the game the subscription answers, as a damaged or hostile server would send it.
  std::function<void(nlohmann::json&)> reshapeSnapshot;
  const std::set<uint64_t>& followed() const { return _followed; }
  // The bots' cards offer courting at this price (0: they offer none).
  int courtingPrice = 0;
  // The player follows the bots who sit on these seats of a new spy table already: their cards
  // say so from the start.
  std::set<int> seatsFollowedBefore;
  // Bots sitting on these seats own rich room-enter and room-exit effects ("rich_effect_5" and
  // "rich_effect_6", which the content server holds): their cards wear them.
  std::set<int> richEffectSeats;
  // A bot takes the first free seat (at a full table the last bot gives its seat up first),
  // wearing the rich effects unless told otherwise (the room pushes its entry); returns its id.
  // `NewcomerLeaves` has the last such bot leave again.
  uint64_t SeatNewcomer(bool withRichEffects = true);
  bool NewcomerLeaves();
  int likesOf(uint64_t userId) const {
    auto it = _likes.find(userId);
    return it == _likes.end() ? 0 : it->second;
  }

 private:
  struct Player {
    uint64_t userId = 0;
    int slotId = 0;
    int online = 0;  // 0 none, 1 ready
    int game = 0;    // 0 in the game, 1 voted out
    int role = 1;    // 1 freeman, 2 spy
    std::string answer;
  };
  void Sync();
  void SetStage(Stage stage, double seconds);
  void Push(const std::string& method, nlohmann::json data) const;
  nlohmann::json Base() const;
  nlohmann::json Slot(const Player& p, bool revealRole = false) const;
  nlohmann::json Slots(bool revealRoles = false) const;
  nlohmann::json Answers() const;
  Player* Find(uint64_t userId);
  bool IsTied(uint64_t userId) const;
  bool IsToAnswer(const Player& p) const;
  bool Votes(const Player& p) const;
  void StartGame();
  void StartRound();
  void AnswerStage();
  void VotingStage();
  void TakeAnswer(uint64_t userId, const std::string& text);
  void Vote(uint64_t voter, uint64_t chosen);
  void Result();
  void EndGame(bool freemenWon);
  void InstallRoutes();
  void BotLeavesGame(uint64_t userId);

  Sandbox& _http;
  SessionSocket& _socket;
  RoomTable& _table;
  Stage _stage = Stage::Waiting;
  std::vector<Player> _players;
  std::string _gameId;
  int _games = 0;
  int _round = 0;
  bool _short = false;
  uint64_t _spy = 0;
  // Votes of the stage: voter → chosen.
  std::map<uint64_t, uint64_t> _votes;
  std::vector<uint64_t> _tied;
  std::map<uint64_t, int> _likes;
  std::set<uint64_t> _followed;
  double _now = 0;
  double _stageEnds = 0;
  struct BotMove {
    double at;
    std::function<void()> act;
  };
  std::vector<BotMove> _moves;
  uint64_t _newcomer = 0;
  int _spyPointsGiven = 0;
};

}  // namespace sandbox
