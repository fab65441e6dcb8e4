#pragma once
// The sandbox's bottle table: a room of twelve seats, the own player and bots of both sexes, with
// rounds the server drives (who spins, whom the bottle chose, the answers, the vorls), chat
// lines, kicks and saves, the friend queue, room changes and the host tools, over the HTTP
// routes and the session socket's pushes. Its clock is its own: a test steps it (Advance) or
// scripts the room move by move; the run command lets it run in real time.
//
// Routes (RoomTableRoutes.cpp): api/room/get, api/room/search, api/room/answer,
// api/room/incrementChance, api/room/sit_down_to_friend, api/room/remove_from_queue,
// api/room/onlineCheck, api/products/use_robber, api/kick/kick, api/kick/save, api/room/setAdminLabel, api/entertainer/removeChatMessage,
// api/dating/getRoomUsers, api/room/chooseRoom, api/tutorial/get, api/tutorial/set_state,
// api/tutorial/sendStepStatistics. Socket: "room.change" moves the player to another table,
// "room.exit" with "exit_now" takes the player out. Chat routes (RoomChatRoutes.cpp):
// api/chat/list, api/chat/send (JSON or a multipart form with a picture), api/translator/translate.
//
// As strict as a server: a player without a seat gets no snapshot and no more pushes of the table
// left; only the round's two players answer, once, in the answer phase, with 1 or 2; a snapshot
// or a search is of the kind asked (voice or not, play type); a kick takes the player off the table
// unless saved within the kick delay (a golden kick cannot be saved), and golden kicks are spent.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

class ToDTable;

class Sandbox;
class SessionSocket;
class SpyTable;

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
    // The dating routes' tutorial player (the profile's "fake" flag).
    bool isDatingTutorial = false;
    // A bot a script seated for the player to meet: it never leaves on its own.
    bool staysSeated = false;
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
    // The first this many rounds at each table the player is one of the pair, spinning in the first
    // and then chosen and spinning in turn; later rounds are the bots' own (0: the pair is drawn
    // from everybody). A scripted run then knows when it is asked and when it may leave.
    int ownRoundsFirst = 0;
    uint32_t seed = 7;
    // The room's owner (a 64-bit user id), 0: none.
    uint64_t ownerId = 0;
    // Seconds a kicked player has to be saved before the table lets them go.
    int kickDelay = 30;
    // Rounds of the player's in a row left unanswered before the table takes the player out to the
    // lobby with the exit banner ("room.exitToMeta"); 0: never.
    int idleRoundsBeforeExit = 0;
    // A truth-or-dare table's first competition starts at this round (0: at the tenth, as every
    // later one does), so a scripted run meets one early.
    int todFirstCompetitionRound = 0;
    // A new player's truth-or-dare tutorial round comes first (the options ask for it): the
    // table's rounds wait until it is answered, once a run.
    bool todTutorialRound = false;
    // Seconds a truth-or-dare round waits before its spin (at least 1), while the chance can be raised.
    double todPreSpinSeconds = 1;
    // The truth-or-dare table's first rounds that are the player's own (the tasks of the first three
    // go a text, a picture, a player to choose).
    int todOwnFirstRounds = 3;
    // Golden kicks the own player holds (spent by kicks); while there are any, kicks are golden.
    int goldenKicks = 0;
    // The player may not write in chats: every line is refused.
    bool chatBanned = false;
    // The server keeps a line without the blanks around it, and tells everybody that copy.
    bool chatTrimmed = false;
    // A music room: its players share a queue of videos.
    bool isMusicRoom = false;
    // Seconds between the bots' chat lines while the table plays by itself (0: bots keep quiet).
    double botChatInterval = 0;
    // Seconds between the bots' gifts to each other while the table plays by itself (0: none).
    double botGiftInterval = 0;
    // The player's friends who are online, each at a table of their own: joining one seats the
    // player beside them; a friend who is not here is offline.
    struct Friend {
      uint64_t userId = 0;
      std::string firstName;
      int gender = 0;
    };
    std::vector<Friend> onlineFriends;
    // The friends' tables are full: a join puts the player in the friend's queue.
    bool friendTablesFull = false;
    // A join is accepted, but the friend's table is gone before the move: no table comes.
    bool friendGoneBeforeTheMove = false;
    // A bot seated at this position is the dating routes' tutorial player; -1: none.
    int datingTutorialSeat = -1;
    // The conversation with the bot seated at this position is locked until the player does
    // something with them at a table (their card says "isLockedMessengerDialog"); -1: none.
    int lockedConversationSeat = -1;
  };
  // What kind of table the player sits at: the search and the snapshot request name it.
  struct Kind {
    bool isVoice = false;
    int roomPlayType = 0;
    bool operator==(const Kind&) const = default;
  };

  RoomTable(Sandbox& http, SessionSocket& socket, Options options);
  // The players of a list of cards (the world's online contacts, its recent partners) as online
  // friends of the table.
  static void AddOnlineFriends(Options& options, const nlohmann::json& cards);
  ~RoomTable();
  RoomTable(const RoomTable&) = delete;
  RoomTable& operator=(const RoomTable&) = delete;

  // Advances the table's clock: due bot answers, phases of a playing table, bots coming and going.
  void Advance(double seconds);
  // Advances the clock from a timer of the event loop (the run command).
  void RunRealTime();

  // ---- Script moves (each pushes what a server pushes)
  // A player's table pushes reach the player only while the player sits at this table.
  void StartRound(uint64_t spinnerId);
  void Spin(uint64_t toUserId);
  // An empty text when the answer counts, else why the server refuses it.
  std::string Answer(uint64_t senderId, int value);
  void BotLeaves(uint64_t userId);
  // A new bot sits at `position`; returns its id.
  uint64_t BotEnters(int position, int gender);
  // A bot of that name and sex sits at a free seat (or takes a leaving bot's) and stays; at the
  // bottle table it stands high enough in the leagues for a robber from its card. Returns its id,
  // 0 when the player is not seated here.
  uint64_t NamedBotSits(const std::string& name, int gender);
  // An empty text when the kick stands, else why it is refused.
  std::string Kick(uint64_t senderId, uint64_t receiverId, bool golden);
  std::string Save(uint64_t senderId, uint64_t receiverId);
  void ChatLine(uint64_t fromUserId, const std::string& text);
  // Players seated beside the own player at every new table from now on (the dating routes'
  // chosen partners, whose rooms the player joins); played as bots.
  void SeatAtNewTables(const Options::Friend& player);
  // The server's own translation of a room line, pushed as "chat.translated".
  void AutoTranslate(const std::string& lineId, const std::string& text);
  // The lines the player sent ("message", "replyId", "receivers", "image" as the file's size).
  std::vector<nlohmann::json> sentChat;
  // The translations asked for, and what the translator answers: the text with this prefix, or
  // this error when it is set.
  std::vector<nlohmann::json> translateRequests;
  // Opens the truth-or-dare voting of a round for `seconds` of the table's clock, on the answer of
  // `answerer`, for the players in `voters`. A vote for a round not open, past its end, on the
  // player's own answer, from a player not among the voters or a second one of the player is
  // refused; an accepted one is counted to everybody by "tod.voteUpdated" and answered with the
  // coins it earns.
  void OpenToDVoting(const std::string& roundId, double seconds, uint64_t answerer, std::vector<uint64_t> voters) {
    _todVotings[roundId] = {_now + seconds, answerer, std::move(voters)};
  }
  // The rounds of a truth-or-dare table.
  ToDTable& todTable();
  std::vector<nlohmann::json> todVotes;
  std::string translationPrefix = "[en] ";
  std::string translationError;
  // The room's chat as the server keeps it.
  const std::vector<nlohmann::json>& chat() const { return _chat; }
  void SetBackground(uint64_t byUserId, int backgroundId);
  // The server moves the player to a fresh table (as after a search or "room.change").
  void MovePlayerToNewRoom(bool fromQueue = false);
  void MovePlayerToNewRoom(Kind kind, bool fromQueue);
  // The player leaves at once: the seat is freed and the table's round goes on without them.
  void PlayerLeaves();
  // Pushes the same push again with a modified room id (the client must drop it).
  void PushToOtherRoom(const std::string& method, nlohmann::json data);
  // A push sent as given, whether the player sits here or not (a test's own push).
  void Push(const std::string& method, const nlohmann::json& data);

  // Names a hostile player could pick: markup of every kind the client's texts know (a picture
  // on this sandbox, sizes, colours, links, sprites), a very long name, right-to-left text and
  // emoji. Every other bot carries one; the client shows each as typed and loads nothing for it.
  static std::vector<std::string> HostileNames(const std::string& sandboxBaseUrl);

  // ---- What the table holds
  int roomId() const { return _roomId; }
  const std::vector<std::optional<Seat>>& seats() const { return _seats; }
  // The card the table shows of a seated player; none for a player without a seat here.
  std::optional<nlohmann::json> SeatCard(uint64_t userId) const;
  const Seat* FindSeat(uint64_t userId) const;
  int SeatOf(uint64_t userId) const;
  Phase phase() const { return _phase; }
  uint64_t spinnerId() const { return _spinner; }
  uint64_t chosenId() const { return _chosen; }
  const std::string& roundId() const { return _roundId; }
  bool ownPlayerSeated() const { return SeatOf(_options.ownUserId) >= 0; }
  int roomsVisited() const { return _roomsVisited; }
  const Kind& kind() const { return _kind; }
  int goldenKicksLeft() const { return _options.goldenKicks; }
  // Why each refused request was refused, in order ("api/room/answer: ...").
  const std::vector<std::string>& refusals() const { return _refusals; }
  // The api/room/get answer of the current table.
  nlohmann::json Snapshot() const;
  // Which paths answer with an error status (a failing server), consumed one call at a time
  // when `times` is given.
  void FailPath(const std::string& path, int times = 1);
  // Which paths answer their next call as a server that declines without an error status: 200,
  // {"success": false} (the robber's {"succes": false}, as its server spells it) and the status,
  // nothing charged.
  void SayNo(const std::string& path) { ++_sayingNo[path]; }
  // When set, every friend join is answered with this record ({"result", "queue", "error"}), and
  // a plain success moves the player to a fresh table; unset, the join goes to the friend's table.
  nlohmann::json nextJoinAnswer;
  // The friend whose queue the player stands in (0: none).
  uint64_t queuedForFriend() const { return _queuedFor; }
  // The friend's table lets the player in: the player sits beside the friend ("room.changed"
  // from the queue).
  void SeatFromQueue();
  // The friend's seat when the player joined one at this table (-1: none).
  int FriendSeat() const;
  // Tutorial world: its data ("result" of api/tutorial/get) and what the client reported.
  nlohmann::json tutorialData;
  // A new player's tutorial: the own player and the table's bots (hostile names among them), from
  // its first step; the state the client saves is kept, so a finished tutorial is not served again.
  void ServeNewPlayerTutorial();
  std::vector<int> savedTutorialStates;
  std::vector<int> tutorialStepStatistics;
  // The player's coins as the server keeps them: the world's one balance, which every answer's
  // status carries (the table's and the others' alike, so none reports a balance another has
  // already changed); a paid table action the player cannot afford is refused.
  struct WorldCoins {
    WorldCoins& operator=(uint64_t value) {
      Answer::SetStatusMoney(static_cast<long long>(value));
      return *this;
    }
    WorldCoins& operator+=(uint64_t value) { return *this = *this + value; }
    WorldCoins& operator-=(uint64_t value) { return *this = *this - value; }
    operator uint64_t() const {  // NOLINT(google-explicit-constructor)
      const long long held = Answer::StatusMoney();
      return held > 0 ? static_cast<uint64_t>(held) : 0;
    }
  };
  WorldCoins coins;
  // A player of the table said yes to another: the receiver's vorl (the season counts it).
  std::function<void(uint64_t receiverId)> onVorl;
  // Whether the next admire starts ("success" of api/relationship/startAdmire).
  bool admireAccepted = true;
  // The host requests that were refused for want of rights.
  int refusedHostRequests = 0;
  Options& options() { return _options; }
  // The server of the table's spy games (play type 2).
  SpyTable& spyTable();
  // The status every answer of the table carries (its room, the player's state, the coins).
  nlohmann::json AnswerStatus() const { return Status(); }

 private:
  struct Impl;
  void Install();
  void InstallTableRoutes();
  void InstallChatRoutes();
  void BotChatter();
  void BotGifts();
  void NewTable(Kind kind);
  // A table push: dropped while the player has no seat here.
  void PushTable(const std::string& method, const nlohmann::json& data);
  void Refuse(const std::string& path, const std::string& why);
  // Seats a bot without telling anybody (a table as the player finds it).
  uint64_t SeatBot(int position, int gender);
  std::vector<Options::Friend> _seatedAtNewTables;
  nlohmann::json SeatProfile(const Seat& seat) const;
  static const char* BotName(int gender, uint64_t n);
  nlohmann::json Status() const;
  void EndRound();
  // Counts a round of the player's that ended without the player's answer; true when the table
  // took the player out for it.
  bool TakesIdlePlayerOut();
  uint64_t PickChosen(uint64_t spinner);
  void AutoStep();

  Sandbox& _http;
  SessionSocket& _socket;
  Options _options;
  std::mt19937 _rng;
  int _roomId = 0;
  int _roomsVisited = 0;
  int _ownUnansweredRounds = 0;
  Kind _kind;
  std::vector<std::string> _refusals;
  // Paths answered with an error status, and how many more times.
  std::map<std::string, int> _failing;
  std::map<std::string, int> _sayingNo;
  uint64_t _nextBotId = 900000;
  std::vector<std::optional<Seat>> _seats;
  Phase _phase = Phase::Idle;
  uint64_t _spinner = 0;
  uint64_t _chosen = 0;
  std::string _roundId;
  // The chance increases the player paid for in this round.
  int _chanceSteps = 0;
  // Takes `price` from the coins; false (nothing taken) when they are too few.
  bool Charge(uint64_t price);
  int _roundCount = 0;
  // Rounds started at the current table.
  int _roundsAtTable = 0;
  double _now = 0;
  double _nextBotGift = 0;
  double _phaseEnds = 0;
  struct Due {
    double at;
    std::function<void()> action;
  };
  std::vector<Due> _due;
  std::vector<nlohmann::json> _chat;
  struct ToDVoting {
    double ends = 0;
    uint64_t answerer = 0;
    std::vector<uint64_t> voters;
  };
  std::map<std::string, ToDVoting> _todVotings;
  double _nextBotChat = 0;
  int _botChatCount = 0;
  std::string _label;
  uint64_t _queuedFor = 0;
  uint64_t _joinedFriend = 0;
  // Seats the player at a fresh table beside the friend and tells the player where.
  void MoveToFriend(const Options::Friend& buddy, bool fromQueue);
  std::unique_ptr<Impl> _impl;
};

}  // namespace sandbox
