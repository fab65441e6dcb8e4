/*
 * Plays truth-or-dare rounds for a sandbox room as a state machine driven by the table's clock.
 * Advance first plays the bots' queued moves that are due, then takes at most one stage step once
 * _stageEnds has passed: Waiting, Started, Spinned, Choiced, Doing, Result, and back to Started.
 * The player's HTTP requests and the bots' moves go through the same Choose and AnswerTask, whose
 * guards drop whatever comes at the wrong stage. Every step sets the stage, its deadline and the
 * target before it pushes, because PushRound copies them from the members. A competition runs over
 * several rounds: StartRound begins or counts it, answers add points and Result closes it.
 */
#include "sandbox/ToDTable.h"

#include <algorithm>
#include <iterator>

#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

namespace {
// The reward is marked as not collected whatever the progress, so equal done and total make a
// finished quest still waiting for its reward, as quest 22 below with 5 of 5.
nlohmann::json ToDSandboxQuest(uint32_t id, const char* title, int total, int done, int coins) {
  return nlohmann::json{{"id", id}, {"enabled", true}, {"reward_collected", false}, {"total_stages", total},
                        {"completed_stages", done}, {"title", title}, {"description", ""}, {"target_ui", "tod_room"},
                        {"prize", {{"products", {{{"id", 1}, {"count", coins}}}}}}};
}

// Table-clock seconds. This is the length of Waiting, of Result and of a Doing stage whose task
// was given up.
constexpr double kTodPause = 2;
// Longer than the 8 seconds of Doing and the 2 of Result together, so a voting is still open when
// the next round starts. That is why the state carries a list of votings and not just one.
constexpr double kTodVoteSeconds = 20;
constexpr double kTodResultAfter = 8;
// The tasks of the player's own first rounds: a text, a picture, a player to choose.
constexpr int kTodOwnTasks[] = {2, 8, 7};

// std::stoi throws on text that doesn't start with a number or is out of range, and both become 0.
// Trailing text is ignored: "12a" reads as 12. Callers count on the 0: a choice of 0 is taken as
// 2, and a missing roomId fails the comparison with the table's.
int TodFieldInt(const ReceivedRequest& r, const std::string& name) {
  try {
    return std::stoi(r.Field(name));
  } catch (...) {
    return 0;
  }
}

}  // namespace

ToDTable::ToDTable(Sandbox& http, SessionSocket& socket, RoomTable& table) : _http(http), _socket(socket), _table(table) {
  InstallRoutes();
  // A truth-or-dare room's channel answers with the table's round; others keep the socket's own answer.
  _socket.SetMessageHandler("tod", [this](const std::string& method, const std::string& dataJson) -> std::optional<std::string> {
    if (method != "channel.subscribe") return std::nullopt;
    // With exceptions off, malformed text gives a discarded value that is no object. The channel
    // then stays empty, matches no room, and the socket's own answer is used.
    const auto data = nlohmann::json::parse(dataJson, nullptr, false);
    const std::string channel = data.is_object() ? data.value("channelName", std::string()) : std::string();
    if (_table.kind().roomPlayType != 1 || channel != "party-" + std::to_string(_table.roomId())) return std::nullopt;
    // contextData is the state dumped to a string, not a nested object, so the state is serialized
    // twice on its way out.
    return nlohmann::json{{"response", {{"type", "tod"}, {"contextData", StateData().dump()}}}}.dump();
  });
}

// The handler captures this, so it must not outlive the table.
ToDTable::~ToDTable() { _socket.SetMessageHandler("tod", nullptr); }

// Ids come in seat order with empty seats skipped, and the player's own id is among them. Spin
// takes it out when a bot is to play.
std::vector<uint64_t> ToDTable::SeatedIds() const {
  std::vector<uint64_t> ids;
  for (const auto& s : _table.seats())
    if (s) ids.push_back(s->userId);
  return ids;
}

// Falls back to a card with nothing but the id, so callers get an object in either case and must
// read other keys, such as firstName, with a default.
nlohmann::json ToDTable::SeatCard(uint64_t userId) const {
  auto card = _table.SeatCard(userId);
  return card ? *card : nlohmann::json{{"userId", userId}};
}

// Drops the queued bot moves too, since they were meant for a round of the previous table. The
// counter _rounds goes on, so a round id isn't repeated when the player comes back to the same
// room.
void ToDTable::OnNewTable(double now) {
  _now = now;
  _stage = Stage::Waiting;
  _roundId.clear();
  _target = 0;
  _choice = 0;
  _activity = nullptr;
  _openVotings = nlohmann::json::array();
  _moves.clear();
  _ownRounds = _ownPlayed = _ownMissed = 0;
  _stageEnds = now + kTodPause;
}

// The whole round as a late subscriber needs it. The remaining time is cut to whole seconds and
// never negative: a deadline at 10.9 seen at 8.0 gives 2, a passed one gives 0. The keys
// competitionData and activity are left out when there is nothing to put in them.
nlohmann::json ToDTable::StateData() const {
  nlohmann::json users = nlohmann::json::array();
  for (uint64_t id : _usersAtStart) users.push_back(id);
  nlohmann::json state{{"stageId", static_cast<int>(_stage)}, {"roundId", _roundId}, {"roomId", _table.roomId()},
                       {"player", _target}, {"choice", _choice}, {"targetGender", 2},
                       {"nextStageDuration", static_cast<int>(std::max(0.0, _stageEnds - _now))},
                       {"usersAtStart", users}, {"usersCanVote", users}, {"activeVotingList", _openVotings},
                       {"isCompetition", _competitionRound > 0}};
  if (_competitionRound > 0) state["competitionData"] = CompetitionData();
  if (!_activity.is_null()) state["activity"] = _activity;
  return state;
}

// The shared keys are written over the caller's data, so members must be up to date before the
// call. Passing {} is fine: it arrives as null and turns into an object at the first key. Nothing
// is pushed while the player has no seat, though the round's state has already changed.
void ToDTable::PushRound(const std::string& method, nlohmann::json data) {
  data["roundId"] = _roundId;
  data["roomId"] = _table.roomId();
  data["player"] = _target;
  data["choice"] = _choice;
  data["stageId"] = static_cast<int>(_stage);
  data["nextStageDuration"] = static_cast<int>(std::max(0.0, _stageEnds - _now));
  if (_table.ownPlayerSeated()) _table.Push(method, data);
}

nlohmann::json ToDTable::ActivityFor(int type) const {
  nlohmann::json activity{{"id", 100 + type}, {"type", type}, {"group", 1 + type % 4}, {"isAutomatic", false}};
  switch (type) {
    case 1: activity["text"] = "Wear the ugliest hat"; break;
    case 2: activity["text"] = "What was your first crush's name?"; break;
    case 3: activity["text"] = "Wear a funny mask for a round"; break;
    case 4: activity["text"] = "Collect points for the table"; activity["isAutomatic"] = true; break;
    case 5: activity["text"] = "Who does this picture look like?"; activity["activityData"] = {{"imageId", "who_1"}}; break;
    case 6: activity["text"] = "Give someone a vorl"; break;
    case 7: {
      const auto ids = SeatedIds();
      // Picks the first seated player who isn't the target: with seats 5 and 9, target 5 gets 9
      // and target 9 gets 5. A target sitting alone gets their own card.
      const uint64_t other = ids.size() > 1 ? (ids[0] == _target ? ids[1] : ids[0]) : _target;
      activity["text"] = "Tell a player something nice";
      activity["activityData"] = {{"activityProfile", SeatCard(other)}};
      break;
    }
    case 8: activity["text"] = "Which picture do you like?"; activity["activityData"] = {{"images", {"pic_1", "pic_2", "pic_3"}}}; break;
    default:
      activity["text"] = "Pick an answer";
      activity["activityData"] = {{"prescripts", {{{"prescriptId", 1}, {"text", "Yes"}}, {{"prescriptId", 2}, {"text", "No"}}}}};
      break;
  }
  // The task's short name, which the table's middle shows while it is done.
  static const char* const kShortTexts[] = {"An answer", "Ugly hat", "First crush", "Funny mask", "Points",
                                            "Look-alike", "A vorl", "Something nice", "A picture"};
  // Entry 0 stands in for types outside 1 to 8, which includes type 9, the prepared answers built
  // in the default case.
  activity["shortText"] = kShortTexts[type >= 1 && type <= 8 ? type : 0];
  return activity;
}

void ToDTable::StartRound() {
  ++_rounds;
  _roundId = "tod-" + std::to_string(_table.roomId()) + "-" + std::to_string(_rounds);
  // Taken once for the round: these are the players who may vote in it, so someone who sits down
  // later has to wait for the next round.
  _usersAtStart = SeatedIds();
  _target = 0;
  _choice = 0;
  _activity = nullptr;
  _answered = false;
  _stage = Stage::Started;
  // At least one second, even if the option is zero or negative.
  _stageEnds = _now + std::max(1.0, _table.options().todPreSpinSeconds);
  nlohmann::json users = nlohmann::json::array();
  for (uint64_t id : _usersAtStart) users.push_back(id);
  // Must run before the push, whose isCompetition flag depends on the counter set here. On the
  // first round of a competition the client therefore hears the competition's start before the
  // round's.
  CompetitionRound();
  PushRound("tod.roundStarted", {{"usersAtStart", users}, {"usersCanVote", users}, {"targetGender", 2}, {"isCompetition", _competitionRound > 0}});
}

// ---- Competitions

namespace {
// Gives 0 for someone who holds no seat. The ranking only tells 1 from everything else, so 0
// counts with the other side.
int TodSeatGender(const RoomTable& table, uint64_t userId) {
  for (const auto& s : table.seats())
    if (s && s->userId == userId) return s->gender;
  return 0;
}
}  // namespace

// A running competition only moves its counter. Otherwise one starts when it was asked for, when
// the round number is a multiple of kCompetitionEvery, or at the first round set in the options,
// where 0 means no such round.
void ToDTable::CompetitionRound() {
  if (_competitionRound > 0) {
    ++_competitionRound;
    PushCompetitionStatus("round");
    return;
  }
  const int first = _table.options().todFirstCompetitionRound;
  const bool due = _competitionAtNextRound || _rounds % kCompetitionEvery == 0 || (first > 0 && _rounds == first);
  if (!due) return;
  _competitionAtNextRound = false;
  _competitionId = "tod-competition-" + std::to_string(_table.roomId()) + "-" + std::to_string(++_competitions);
  _competitionRound = 1;
  _competitionPoints.clear();
  _competitionAnswered.clear();
  // Every player at the table starts with a few points, so the table has its pairs from the start.
  int points = 3;
  // Points rise by one with each seat, so four players start with 3, 4, 5 and 6 and there are no
  // ties at the start.
  for (uint64_t id : SeatedIds()) _competitionPoints.push_back({id, points++});
  PushCompetitionStatus("start");
}

// Each answer is worth 10: a player who started with 4 goes to 14, while one who sat down after
// the start enters the list with 10. The list of those who answered holds an id once however often
// they answer. Points are changed before the push because its leaders are ranked from them.
void ToDTable::CompetitionAnswered(uint64_t userId) {
  if (_competitionRound == 0) return;
  auto it = std::find_if(_competitionPoints.begin(), _competitionPoints.end(), [userId](const auto& p) { return p.first == userId; });
  if (it == _competitionPoints.end()) _competitionPoints.push_back({userId, 10});
  else it->second += 10;
  if (std::find(_competitionAnswered.begin(), _competitionAnswered.end(), userId) == _competitionAnswered.end()) _competitionAnswered.push_back(userId);
  PushCompetitionStatus("update");
}

// Highest points first. The sort is stable, so equal players keep the order of _competitionPoints:
// seat order from the start, then latecomers as they answered.
std::vector<uint64_t> ToDTable::CompetitionRanking(int gender) const {
  std::vector<std::pair<uint64_t, int>> ranked;
  for (const auto& p : _competitionPoints)
    if ((TodSeatGender(_table, p.first) == 1) == (gender == 1)) ranked.push_back(p);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<uint64_t> ids;
  for (const auto& p : ranked) ids.push_back(p.first);
  return ids;
}

nlohmann::json ToDTable::CompetitionLeader(uint64_t userId, int place) const {
  int points = 0;
  for (const auto& p : _competitionPoints)
    if (p.first == userId) points = p.second;
  // The first place earns rank 1, the next two rank 2, the others none.
  const int rankId = place == 1 ? 1 : place <= 3 ? 2 : 0;
  return {{"user", SeatCard(userId)}, {"points", points}, {"place", place}, {"rankId", rankId}};
}

// Leaders are ranked afresh on every call, and a side without players has no leader key at all.
nlohmann::json ToDTable::CompetitionData() const {
  const auto men = CompetitionRanking(1);
  const auto women = CompetitionRanking(0);
  nlohmann::json answered = nlohmann::json::array();
  for (uint64_t id : _competitionAnswered) answered.push_back(id);
  nlohmann::json data{{"id", _competitionId}, {"currentRound", _competitionRound}, {"totalRounds", kCompetitionRounds},
                      {"usersAnswered", answered}};
  if (!men.empty()) data["leaderMale"] = SeatCard(men.front());
  if (!women.empty()) data["leaderFemale"] = SeatCard(women.front());
  return data;
}

void ToDTable::PushCompetitionStatus(const std::string& type) {
  if (!_table.ownPlayerSeated()) return;
  nlohmann::json data = CompetitionData();
  data["type"] = type;
  _table.Push("tod.competitionStatus", data);
}

// Places are counted apart for the two lists, so each has its own first place.
nlohmann::json ToDTable::CompetitionLeaderboard() const {
  nlohmann::json men = nlohmann::json::array(), women = nlohmann::json::array();
  int place = 0;
  for (uint64_t id : CompetitionRanking(1)) men.push_back(CompetitionLeader(id, ++place));
  place = 0;
  for (uint64_t id : CompetitionRanking(0)) women.push_back(CompetitionLeader(id, ++place));
  return {{"success", true}, {"listMen", men}, {"listWomen", women}};
}

// Called at the end of every round, and does nothing until the competition has reached its last
// one.
void ToDTable::CompetitionFinish() {
  if (_competitionRound < kCompetitionRounds) return;
  const auto men = CompetitionRanking(1);
  const auto women = CompetitionRanking(0);
  const uint64_t own = _table.options().ownUserId;
  nlohmann::json finish{{"id", _competitionId}};
  if (!men.empty()) finish["male"] = CompetitionLeader(men.front(), 1);
  if (!women.empty()) finish["female"] = CompetitionLeader(women.front(), 1);
  const auto& side = TodSeatGender(_table, own) == 1 ? men : women;
  // The index in the ranking plus one is the place: index 2 is place 3. A player without points in
  // this competition isn't in the list and gets no myResult.
  if (auto at = std::find(side.begin(), side.end(), own); at != side.end())
    finish["myResult"] = CompetitionLeader(own, static_cast<int>(at - side.begin()) + 1);
  // Only the counter is cleared. The id and the points stay until the next start, so the
  // leaderboard route can still answer for the competition that has just ended.
  _competitionRound = 0;
  if (_table.ownPlayerSeated()) _table.Push("tod.competitionFinish", finish);
}

void ToDTable::Spin() {
  const uint64_t own = _table.options().ownUserId;
  auto ids = SeatedIds();
  if (ids.empty()) return;
  // The player's own first rounds (one let pass gives another, as many as there are first
  // rounds), then every third round after the third; the bots' otherwise.
  const int ownFirst = _table.options().todOwnFirstRounds;
  // With three first rounds, one missed turn makes four and five missed ones make six, since the
  // extra is capped at ownFirst. After that the player's turns are rounds 6, 9, 12 and so on.
  const int firstRounds = ownFirst + std::min(_ownMissed, ownFirst);
  const bool ownTurn = _table.ownPlayerSeated() && (_ownRounds < firstRounds || (_rounds > 3 && _rounds % 3 == 0));
  if (ownTurn) {
    _target = own;
    ++_ownRounds;
  } else {
    // The player is taken out so that a bot gets the turn. If nobody else is seated the list is
    // filled again, and the player is the target without the turn counting in _ownRounds.
    std::erase(ids, own);
    if (ids.empty()) ids = SeatedIds();
    _target = ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(_rng)];
  }
  _stage = Stage::Spinned;
  _stageEnds = _now + kSpinSeconds + kChoiceSeconds;
  PushRound("tod.roundSpinned", {});
  if (_target != own) {
    const uint64_t bot = _target;
    // The bot waits until the wheel has stopped and one second more. Its id is copied because
    // _target may be another by then, and Choose compares the two and ignores a stale move.
    _moves.push_back({_now + kSpinSeconds + 1, [this, bot] { Choose(bot, 1 + static_cast<int>(_rng() % 2)); }});
  }
}

// Shared by the player's request, the bot's move and the timeout in Advance. Whichever comes first
// moves the stage on, and the others then fail the first check.
void ToDTable::Choose(uint64_t userId, int choice, bool timedOut) {
  if (_stage != Stage::Spinned || userId != _target) return;
  _choice = choice == 1 ? 1 : 2;
  const uint64_t own = _table.options().ownUserId;
  // Goes through the types 1 to 9 by round number: round 8 gives 9, round 9 gives 1, round 10
  // gives 2.
  int type = 1 + static_cast<int>(_rounds % 9);
  // A turn the player let pass raises _ownMissed, which gives them another one in Spin. It uses up
  // no entry of kTodOwnTasks, so that task is still ahead for their next real choice.
  if (userId == own && timedOut) ++_ownMissed;
  else if (userId == own && _ownPlayed < static_cast<int>(std::size(kTodOwnTasks))) type = kTodOwnTasks[_ownPlayed++];
  _activity = ActivityFor(type);
  _stage = Stage::Choiced;
  _stageEnds = _now + kAnswerSeconds;
  PushRound("tod.roundChoiced", {{"activity", _activity}});
  if (userId != own) {
    const uint64_t bot = userId;
    _moves.push_back({_now + 2, [this, bot, type] {
                        nlohmann::json answer;
                        if (type == 8) answer = {{"imageId", "pic_2"}};
                        else if (type == 9) answer = {{"prescriptId", 1}};
                        else if (type == 7) answer = {{"message", "You are lovely!"}};
                        else answer = {{"message", "My answer is a secret <b>no more</b>"}};
                        AnswerTask(bot, answer);
                      }});
  }
}

// Only the target's first answer in the Choiced stage counts. It opens the voting, credits the
// competition and queues the moves that follow.
void ToDTable::AnswerTask(uint64_t userId, const nlohmann::json& answer) {
  if (_stage != Stage::Choiced || userId != _target || _answered) return;
  _answered = true;
  const int type = _activity.value("type", 2);
  nlohmann::json context{{"user", SeatCard(userId)}, {"isCompleted", true}, {"choice", _choice},
                         {"voteFinishTime", static_cast<uint64_t>(1'700'000'000) + static_cast<uint64_t>(_now + kTodVoteSeconds)},
                         {"text", _activity.value("text", std::string())}};
  // A task in words keeps its text, with the answer under it as the player typed it; any other
  // task answered in words shows the answer in the task's place.
  if (answer.contains("message")) {
    context["answer"] = answer["message"];
    if (type != 2 && type != 7) context["text"] = answer["message"];
  }
  if (answer.contains("imageId")) context["imageUrl"] = _http.baseUrl() + "content/image/" + answer["imageId"].get<std::string>() + ".png";
  // A picture task's line enlarges its picture on a tap, under a line of its own.
  const std::string answerer = context["user"].value("firstName", std::string());
  if (type == 8 && answer.contains("imageId"))
    context["zoomPicInfo"] = {{"imageId", answer["imageId"]}, {"dialogText", answerer + " likes this picture"}};
  // Sets both the task's text and the answer. Any prepared answer other than 1 reads "No".
  if (answer.contains("prescriptId")) context["text"] = context["answer"] = answer["prescriptId"].get<int>() == 1 ? "Yes" : "No";
  if (answer.contains("userId")) context["anotherUser"] = SeatCard(answer["userId"].get<uint64_t>());
  // Without a player named in the answer, the one the task itself proposed is shown.
  if (type == 7 && !context.contains("anotherUser")) context["anotherUser"] = _activity["activityData"]["activityProfile"];
  _stage = Stage::Doing;
  _stageEnds = _now + kTodResultAfter;
  CompetitionAnswered(userId);
  // The player's first answer at the table brings a new quest.
  if (userId == _table.options().ownUserId && !_questAdded) {
    _questAdded = true;
    _table.Push("tod.addQuests", {{"tasks", nlohmann::json::array({ToDSandboxQuest(23, "Complete a dare", 1, 0, 20)})}});
  }
  _openVotings.push_back({{"todContextType", type}, {"todContext", context}});
  // Keeps the five newest votings and drops the oldest first.
  if (_openVotings.size() > 5) _openVotings.erase(_openVotings.begin());
  PushRound("tod.roundDoing", {{"todContextType", type}, {"todContext", context}});
  // Voting closes on its own time, so the round goes on to Result and to the next round without
  // waiting for it.
  _table.OpenToDVoting(_roundId, kTodVoteSeconds, userId, _usersAtStart);
  // The bots' votes come in one by one.
  const std::string round = _roundId;
  // One vote a second for three seconds, for voteId 2, 1 and 2. The round's id is copied, so a
  // vote names the round it was made for even if it plays later.
  for (int i = 1; i <= 3; ++i)
    _moves.push_back({_now + i, [this, round, i] {
                        if (_table.ownPlayerSeated()) _table.Push("tod.voteUpdated", {{"roundId", round}, {"voteId", 1 + i % 2}, {"incVoteId", 1 + i % 2}});
                      }});
  // The player's first answer is liked by a bot of the other sex: a first match.
  if (userId == _table.options().ownUserId && !_matchSent) {
    // Set when the move is queued, not when it plays, so there is one attempt in the table's
    // lifetime. If by then the player has left or nobody of another gender is seated, no match is
    // sent.
    _matchSent = true;
    const uint64_t own = userId;
    _moves.push_back({_now + 2, [this, own] {
                        if (!_table.ownPlayerSeated()) return;
                        for (uint64_t id : SeatedIds())
                          if (id != own && TodSeatGender(_table, id) != TodSeatGender(_table, own)) {
                            _table.Push("tod.matchStarted", {{"userId", id}, {"matching", {{"isMatch", true}, {"isFirstMatch", true}}}});
                            return;
                          }
                      }});
  }
}

void ToDTable::Result() {
  _stage = Stage::Result;
  _stageEnds = _now + kTodPause;
  PushRound("tod.roundResult", {});
  _activity = nullptr;
  // Comes after the result push, so the client sees the round end before the competition does.
  CompetitionFinish();
}

void ToDTable::Advance(double now) {
  _now = now;
  // Bot moves that are due, in their order.
  while (true) {
    // The earliest move is looked up again on each pass because a move can queue another, as a
    // bot's Choose queues its answer. Of moves due at the same time, the one queued first plays
    // first.
    auto next = std::min_element(_moves.begin(), _moves.end(), [](const BotMove& a, const BotMove& b) { return a.at < b.at; });
    if (next == _moves.end() || next->at > now) break;
    // The action is moved out and its entry erased before it runs, since it may add to _moves and
    // so invalidate the iterator.
    auto act = std::move(next->act);
    _moves.erase(next);
    act();
  }
  // Without the player seated the stages stand still, while the queued moves above still play.
  if (!_table.ownPlayerSeated() || now < _stageEnds) return;
  // The table waits for a new player's tutorial round.
  if (_stage == Stage::Waiting && TutorialRoundPending()) return;
  switch (_stage) {
    case Stage::Waiting:
    case Stage::Result: StartRound(); break;
    case Stage::Started: Spin(); break;
    // Nobody chose in time: the server asks the player whether they are still there, and chooses
    // dare for the target.
    case Stage::Spinned:
      if (_target == _table.options().ownUserId) _table.Push("tod.userOnlineCheck", {{"userId", _target}});
      Choose(_target, 2, true);
      break;
    case Stage::Choiced: {
      // Nobody answered: the task is given up.
      _answered = true;
      _stage = Stage::Doing;
      _stageEnds = _now + kTodPause;
      PushRound("tod.roundDoing", {{"todContextType", _activity.value("type", 2)},
                                   {"todContext", {{"user", SeatCard(_target)}, {"isCompleted", false}, {"choice", 0},
                                                   {"text", _activity.value("text", std::string())}}}});
      break;
    }
    // Only Doing gets here, whether the task was answered or given up.
    default: Result(); break;
  }
}

nlohmann::json ToDQuestList() {
  return nlohmann::json::array({ToDSandboxQuest(21, "Answer three truths", 3, 0, 40), ToDSandboxQuest(22, "Rate five answers", 5, 5, 30)});
}

// Needs the HTTP server alone, so these two routes can be installed without a table.
void InstallToDPlayerRoutes(Sandbox& http) {
  // The effect's kind comes by name; a missing or empty kind is no effect the server handed out.
  http.SetHandler("api/TruthOrDare/ActivityEnd", [](const ReceivedRequest& r) {
    const std::optional<std::string> type = r.Query("type");
    if (!type || type->empty() || *type == "Empty") return Answer::Error(400, 400, "sandbox: no effect of that kind");
    return Answer::Envelope({{"success", true}});
  });
  // A task's reward by its id; id 0 is no task.
  http.SetHandler("api/TruthOrDare/GetQuestReward", [](const ReceivedRequest& r) {
    const nlohmann::json body = r.Json();
    // Only an unsigned JSON number counts as an id. A missing, negative or quoted one becomes 0
    // and is refused below.
    const uint64_t id = body.is_object() && body.contains("id") && body["id"].is_number_unsigned() ? body["id"].get<uint64_t>() : 0;
    if (id == 0) return Answer::Error(400, 400, "sandbox: no such task");
    return Answer::Envelope({{"success", true}});
  });
}

void ToDTable::InstallRoutes() {
  auto ok = [this](const nlohmann::json& response) { return Answer::Envelope(response, _table.AnswerStatus()); };
  auto refuse = [](const std::string& why) { return Answer::Error(403, 403, "sandbox: " + why); };
  // Read once, when the constructor installs the routes, and copied into the handlers.
  const uint64_t own = _table.options().ownUserId;
  // Returns the refusal, or nothing when the request may go on. The seat and the room are checked
  // before the turn and the stage, so the message names the broadest reason.
  auto inRound = [this, own, refuse](const ReceivedRequest& r, Stage stage, const char* what) -> std::optional<Answer> {
    if (_table.kind().roomPlayType != 1 || !_table.ownPlayerSeated()) return refuse("the player sits at no truth-or-dare table");
    if (TodFieldInt(r, "roomId") != _table.roomId()) return refuse("another room");
    if (_target != own) return refuse(std::string(what) + " out of turn");
    if (_stage != stage || _answered) return refuse(std::string(what) + " at the wrong stage");
    return std::nullopt;
  };
  _http.SetHandler("api/TruthOrDare/Choice", [this, own, ok, inRound](const ReceivedRequest& r) {
    if (auto refused = inRound(r, Stage::Spinned, "a choice")) return *refused;
    Choose(own, TodFieldInt(r, "choice"));
    return ok({{"success", true}});
  });
  _http.SetHandler("api/TruthOrDare/answer", [this, own, ok, inRound](const ReceivedRequest& r) {
    if (auto refused = inRound(r, Stage::Choiced, "an answer")) return *refused;
    nlohmann::json body = r.Json();
    const nlohmann::json context = body.is_object() && body.contains("context") && body["context"].is_object() ? body["context"] : nlohmann::json::object();
    nlohmann::json answer;
    // The first kind found wins, in this order: message, picture, prepared answer, player. An id
    // of 0 counts as not given.
    if (context.contains("message") && context["message"].is_string()) answer["message"] = context["message"];
    else if (context.contains("imageId") && context["imageId"].is_string()) answer["imageId"] = context["imageId"];
    else if (context.value("prescriptId", 0) != 0) answer["prescriptId"] = context["prescriptId"];
    else if (context.value("userId", uint64_t{0}) != 0) answer["userId"] = context["userId"];
    else return Answer::Error(400, 400, "sandbox: an empty answer");
    AnswerTask(own, answer);
    return ok({{"success", true}});
  });
  _http.SetHandler("api/TruthOrDare/OnlineCheck", [ok](const ReceivedRequest&) { return ok({{"success", true}}); });
  InstallToDPlayerRoutes(_http);
  _http.SetHandler("api/TruthOrDare/completeMatchingHint", [ok](const ReceivedRequest&) { return ok({{"success", true}}); });
  _http.SetHandler("api/TruthOrDare/getCompetitionLeaderboard",
                   [this, ok, refuse](const ReceivedRequest& r) {
                     // Only the table's own competition has a table; an unknown id is refused.
                     const std::string id = r.Field("id");
                     // The empty check matters before the first competition, when there is no id
                     // yet and an empty one would match.
                     if (id.empty() || id != _competitionId) return refuse("no such competition");
                     return ok(CompetitionLeaderboard());
                   });
  _http.SetHandler("api/TruthOrDare/GetMatchingList",
                   [ok](const ReceivedRequest&) { return ok({{"list", nlohmann::json::array()}, {"counters", {{"countOfUnwatchedMatching", 0}, {"countOfMatching", 0}}}}); });
  // The tutorial round: only while the world asks for it, a choice first, then one answer.
  _http.SetHandler("api/TruthOrDare/tutorialRoundChoice", [this, ok, refuse](const ReceivedRequest& r) {
    if (!TutorialRoundPending()) return refuse("no tutorial round runs");
    // The client may choose again until it answers, and the last choice decides the task. Here too
    // anything but 1 becomes 2.
    _tutorialChoice = TodFieldInt(r, "choice") == 1 ? 1 : 2;
    return ok({{"success", true}, {"activity", TutorialActivity()}});
  });
  _http.SetHandler("api/TruthOrDare/tutorialRoundAnswer", [this, ok, refuse](const ReceivedRequest& r) {
    if (!TutorialRoundPending() || _tutorialChoice == 0) return refuse("no tutorial answer is due");
    const nlohmann::json body = r.Json();
    const nlohmann::json context = body.is_object() && body.contains("context") && body["context"].is_object() ? body["context"] : nlohmann::json::object();
    if (!context.contains("message") || !context["message"].is_string() || context["message"].get<std::string>().empty())
      return Answer::Error(400, 400, "sandbox: an empty answer");
    FinishTutorialRound(context["message"].get<std::string>());
    return ok({{"success", true}});
  });
  // A journey's notices from the table's server, at once: how voting works, how the player's last
  // answer was rated, and a strike for a task let pass. Only a seated player hears them.
  auto notice = [this, refuse](const char* method, nlohmann::json data) {
    if (_table.kind().roomPlayType != 1 || !_table.ownPlayerSeated()) return refuse("the player sits at no truth-or-dare table");
    _table.Push(method, data);
    return Answer::Envelope({{"pushed", method}});
  };
  _http.SetHandler("sandbox/tod/vote-options", [notice](const ReceivedRequest&) { return notice("tod.voteInfoModal", nlohmann::json::object()); });
  _http.SetHandler("sandbox/tod/vote-info", [notice](const ReceivedRequest&) {
    return notice("tod.showInfo", {{"viewType", 1}, {"infoId", 1}});
  });
  _http.SetHandler("sandbox/tod/strike-warning", [notice](const ReceivedRequest&) { return notice("tod.showStrikeModal", nlohmann::json::object()); });
}

// Holds the table in Waiting through Advance and opens the two tutorial routes. It depends on the
// seat, so it's false while the player stands and true again once they sit down, until the answer
// is given.
bool ToDTable::TutorialRoundPending() const {
  return _table.options().todTutorialRound && !_tutorialDone && _table.kind().roomPlayType == 1 && _table.ownPlayerSeated();
}

nlohmann::json ToDTable::TutorialActivity() const {
  nlohmann::json activity{{"id", 900}, {"type", 2}, {"group", 1}, {"isAutomatic", false}, {"shortText", "First answer"}};
  activity["text"] = _tutorialChoice == 1 ? "What makes you laugh the most?" : "Tell the table your favourite joke";
  return activity;
}

void ToDTable::FinishTutorialRound(const std::string& message) {
  // Releases the table from Waiting. The tutorial doesn't touch _rounds, so the first real round
  // is still number 1 if none was played before.
  _tutorialDone = true;
  const uint64_t own = _table.options().ownUserId;
  // Built again from _tutorialChoice, which gives the same text the choice route answered with.
  const nlohmann::json activity = TutorialActivity();
  nlohmann::json context{{"user", SeatCard(own)}, {"isCompleted", true}, {"choice", _tutorialChoice},
                         {"text", activity["text"]}, {"answer", message}};
  _table.Push("tod.tutorialRoundDoing", {{"todContextType", 2}, {"todContext", context}, {"usersCanVote", nlohmann::json::array()},
                                         {"tutorialRoundId", "tod-tutorial-" + std::to_string(own)}, {"roomId", _table.roomId()}});
  // The table's own rounds start after a short pause.
  _stageEnds = _now + kTodPause;
}

}  // namespace sandbox
