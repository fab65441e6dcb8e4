#pragma once
// The sandbox's bottle table: a room of twelve seats, the own player and bots of both sexes, with
// rounds the server drives (who spins, whom the bottle chose, the answers, the vorls), chat
// lines, kicks and saves, the friend queue, room changes and the host tools, over the HTTP
// routes and the session socket's pushes. Its clock is its own: a test steps it (Advance) or
// scripts the room move by move; the run command lets it run in real time.
//
// Routes: api/room/get, api/room/search, api/room/answer, api/room/incrementChance,
// api/room/sit_down_to_friend, api/room/remove_from_queue, api/room/onlineCheck,
// api/products/use_robber, api/chat/list, api/chat/send, api/kick/kick, api/kick/save,
// api/room/setAdminLabel, api/entertainer/removeChatMessage, api/dating/getRoomUsers,
// api/room/chooseRoom, api/tutorial/get, api/tutorial/set_state, api/tutorial/sendStepStatistics.
// Socket: "room.change" moves the player to another table, "room.exit" takes the player out.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

class RoomTable {
 public:
  struct Seat {
    uint64_t userId = 0;
    std::string firstName;
    int gender = 0;  // 0 female, 1 male
    bool isBot = true;
    bool kicked = false;
    bool golden = false;
    uint64_t vorles = 0;
    int answer = 0;  // the wire value of this round's answer, 0: none yet
    float chance = 1;
  };
  enum class Phase { Idle, Chance, Spin, Answers, AfterAnswers };

  struct Options {
    int roomId = 100;
    uint64_t ownUserId = 4242;
    std::string ownName = "Sandbox player";
    int ownGender = 1;
    // The seats the own player and the bots fill at the start (the rest stay empty).
    int seatsFilled = 12;
    // Whole seconds, as the snapshot's settings carry them.
    int timeoutChance = 2;
    int timeoutSpinning = 3;
    int timeoutAnswer = 4;
    int timeoutAfterAnswer = 1;
    // Rounds start and spin by themselves and bots sometimes leave; off: a test starts and spins
    // each round (its phases still end on the table's clock, and bots still answer).
    bool autoPlay = false;
    double pauseBetweenRounds = 1.0;
    double botAnswerDelay = 1.0;
    // Chance per round that a bot leaves (and a new one sits down a moment later).
    double botLeaveChance = 0.1;
    uint32_t seed = 7;
    // The room's owner (a 64-bit user id), 0: none.
    uint64_t ownerId = 0;
  };

  RoomTable(Sandbox& http, SessionSocket& socket, Options options);
  ~RoomTable();
  RoomTable(const RoomTable&) = delete;
  RoomTable& operator=(const RoomTable&) = delete;

  // Advances the table's clock: due bot answers, phases of a playing table, bots coming and going.
  void Advance(double seconds);
  // Advances the clock from a timer of the event loop (the run command).
  void RunRealTime();

  // ---- Script moves (each pushes what a server pushes)
  void StartRound(uint64_t spinnerId);
  void Spin(uint64_t toUserId);
  void Answer(uint64_t senderId, int value);
  void BotLeaves(uint64_t userId);
  // A new bot sits at `position`; returns its id.
  uint64_t BotEnters(int position, int gender);
  void Kick(uint64_t senderId, uint64_t receiverId, bool golden);
  void Save(uint64_t senderId, uint64_t receiverId);
  void ChatLine(uint64_t fromUserId, const std::string& text);
  void SetBackground(uint64_t byUserId, int backgroundId);
  // The server moves the player to a fresh table (as after a search or "room.change").
  void MovePlayerToNewRoom(bool fromQueue = false);
  // Pushes the same push again with a modified room id (the client must drop it).
  void PushToOtherRoom(const std::string& method, nlohmann::json data);
  // The host's label push, as the server sends it after an accepted label request.
  void Push(const std::string& method, const nlohmann::json& data);

  // Names a hostile player could pick: markup of every kind the client's texts know (a picture
  // on this sandbox, sizes, colours, links, sprites), a very long name, right-to-left text and
  // emoji. Every other bot carries one; the client shows each as typed and loads nothing for it.
  static std::vector<std::string> HostileNames(const std::string& sandboxBaseUrl);

  // ---- What the table holds
  int roomId() const { return _roomId; }
  const std::vector<std::optional<Seat>>& seats() const { return _seats; }
  const Seat* FindSeat(uint64_t userId) const;
  int SeatOf(uint64_t userId) const;
  Phase phase() const { return _phase; }
  uint64_t spinnerId() const { return _spinner; }
  uint64_t chosenId() const { return _chosen; }
  const std::string& roundId() const { return _roundId; }
  bool ownPlayerSeated() const { return SeatOf(_options.ownUserId) >= 0; }
  int roomsVisited() const { return _roomsVisited; }
  // The api/room/get answer of the current table.
  nlohmann::json Snapshot() const;
  // Which paths answer with an error status (a failing server), consumed one call at a time
  // when `times` is given.
  void FailPath(const std::string& path, int times = 1);
  // The next friend join is answered with this record ({"result", "queue", "error"}).
  nlohmann::json nextJoinAnswer = {{"result", true}, {"queue", false}, {"error", ""}};
  // Tutorial world: its data ("result" of api/tutorial/get) and what the client reported.
  nlohmann::json tutorialData;
  std::vector<int> savedTutorialStates;
  std::vector<int> tutorialStepStatistics;
  // The host requests that were refused for want of rights.
  int refusedHostRequests = 0;
  Options& options() { return _options; }

 private:
  struct Impl;
  void Install();
  void NewTable();
  // Seats a bot without telling anybody (a table as the player finds it).
  uint64_t SeatBot(int position, int gender);
  nlohmann::json SeatProfile(const Seat& seat) const;
  nlohmann::json Status() const;
  void EndRound();
  uint64_t PickChosen(uint64_t spinner);
  void AutoStep();

  Sandbox& _http;
  SessionSocket& _socket;
  Options _options;
  std::mt19937 _rng;
  int _roomId = 0;
  int _roomsVisited = 0;
  uint64_t _nextBotId = 900000;
  std::vector<std::optional<Seat>> _seats;
  Phase _phase = Phase::Idle;
  uint64_t _spinner = 0;
  uint64_t _chosen = 0;
  std::string _roundId;
  int _roundCount = 0;
  double _now = 0;
  double _phaseEnds = 0;
  struct Due {
    double at;
    std::function<void()> action;
  };
  std::vector<Due> _due;
  std::vector<nlohmann::json> _chat;
  std::string _label;
  std::unique_ptr<Impl> _impl;
};

}  // namespace sandbox
