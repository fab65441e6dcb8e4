/*
 * Runs a word game with one hidden spy for the seats of a RoomTable, driven from outside through
 * Advance. Advance takes the clock, matches players to seats with Sync, runs the bot moves that
 * are due and then makes at most one step of the stage machine: waiting, ready, start of round,
 * answers, votes, result, and another round or the end. HTTP routes feed the own player's
 * readiness, answers and votes into the same state, and bots reach it through timed entries in
 * _moves. Each change is pushed as a "spy." event, while a channel subscription gets the whole
 * state from StateData. Pointers from Find point into _players, so they must not be kept across a
 * Sync.
 */
#include "sandbox/SpyTable.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

namespace {

// These lengths are seconds on the table's clock, which SetStage adds to _now.
constexpr double kSpyStartSeconds = 2;
constexpr double kSpyResultSeconds = 3;
// Long enough to like and follow the others under the seats once the end dialog has closed.
constexpr double kSpyEndSeconds = 12;
constexpr const char* kSpyFreemanWord = "Lighthouse";
constexpr const char* kSpySpyWord = "Harbour";

// `base` with the members of `more` added.
nlohmann::json SpyWith(nlohmann::json base, const nlohmann::json& more) {
  // On a shared key the value from more wins; base is a by-value copy, so the caller's object
  // stays as it was.
  base.update(more);
  return base;
}

uint64_t SpyFieldId(const ReceivedRequest& r, const std::string& name) {
  // Missing, non-numeric and overflowing text all end as 0, which the routes treat as no user.
  // stoull stops at the first non-digit, so "12ab" reads as 12.
  try {
    return std::stoull(r.Field(name));
  } catch (...) {
    return 0;
  }
}

}  // namespace

SpyTable::SpyTable(Sandbox& http, SessionSocket& socket, RoomTable& table) : _http(http), _socket(socket), _table(table) {
  InstallRoutes();
  // The handler captures this, so the destructor has to clear it under the same "spy" key.
  _socket.SetMessageHandler("spy", [this](const std::string& method, const std::string& dataJson) -> std::optional<std::string> {
    if (method != "channel.subscribe") return std::nullopt;
    // Parsing with exceptions off gives a discarded value for broken text; that is no object, so
    // the channel stays empty and the request is declined with nullopt.
    const auto data = nlohmann::json::parse(dataJson, nullptr, false);
    const std::string channel = data.is_object() ? data.value("channelName", std::string()) : std::string();
    if (_table.kind().roomPlayType != 2 || channel != "party-" + std::to_string(_table.roomId())) return std::nullopt;
    // StateData is const and cannot refresh the players itself, so the seats are matched first.
    Sync();
    nlohmann::json game = StateData();
    if (reshapeSnapshot) reshapeSnapshot(game);
    // The game travels as a JSON string inside the JSON answer, hence the two dumps.
    return nlohmann::json{{"response", {{"type", "spyGame"}, {"contextData", game.dump()}}}}.dump();
  });
}

SpyTable::~SpyTable() { _socket.SetMessageHandler("spy", nullptr); }

void SpyTable::OnNewTable(double now) {
  // The clock is set first because Sync and SetStage compute their times from _now. Likes,
  // follows, the game count and the newcomer survive this reset.
  _now = now;
  _stage = Stage::Waiting;
  _players.clear();
  _votes.clear();
  _tied.clear();
  // Pending bot moves belong to the old game and must not act in the new one.
  _moves.clear();
  _round = 0;
  _short = false;
  _spy = 0;
  // The id already names the coming game: with _games at 0 it ends in "-1", and StartGame raises
  // _games to 1 and builds the same id. Routes compare this id, so both places must agree.
  _gameId = "spy-" + std::to_string(_table.roomId()) + "-" + std::to_string(_games + 1);
  _stageEnds = now;
  for (int seat : seatsFollowedBefore)
    if (seat >= 0 && static_cast<size_t>(seat) < _table.seats().size() && _table.seats()[seat]) _followed.insert(_table.seats()[seat]->userId);
}

// The table's seats as the game's players: newcomers join, leavers go (before a game only).
void SpyTable::Sync() {
  const auto& seats = _table.seats();
  for (size_t i = 0; i < seats.size(); ++i) {
    if (!seats[i] || Find(seats[i]->userId)) continue;
    // Someone who sits down during a running game stays out of _players until the stage is
    // Waiting, Ready or End.
    if (_stage != Stage::Waiting && _stage != Stage::Ready && _stage != Stage::End) continue;
    Player p;
    p.userId = seats[i]->userId;
    p.slotId = static_cast<int>(i);
    _players.push_back(p);
    if (seats[i]->isBot) {
      const uint64_t bot = p.userId;
      // Bots ready one after another by seat index: the bot on seat 2 does so 0.5 + 0.6 = 1.1
      // seconds from now. The move keeps the id, not a pointer, because _players may reallocate or
      // lose the bot before it runs.
      _moves.push_back({_now + 0.5 + 0.3 * static_cast<double>(i), [this, bot] {
                          Player* b = Find(bot);
                          if (!b || b->online == 1 || (_stage != Stage::Waiting && _stage != Stage::Ready)) return;
                          b->online = 1;
                          Push("spy.userReadyStatus", {{"slotInfo", Slot(*b)}, {"roomId", _table.roomId()}});
                        }});
    }
  }
  // A player whose seat is empty or taken by someone else drops out; this removal, unlike joining,
  // does not look at the stage.
  std::erase_if(_players, [&](const Player& p) {
    return std::none_of(seats.begin(), seats.end(), [&](const auto& s) { return s && s->userId == p.userId; });
  });
}

void SpyTable::SetStage(Stage stage, double seconds) {
  // The deadline counts from _now, the time of the latest Advance or OnNewTable, so a stage set
  // while handling one tick starts at that tick.
  _stage = stage;
  _stageEnds = _now + seconds;
}

void SpyTable::Push(const std::string& method, nlohmann::json data) const {
  // Events are dropped while the own player is not seated; the game state itself has changed all
  // the same.
  if (_table.ownPlayerSeated()) _table.Push(method, data);
}

nlohmann::json SpyTable::Base() const {
  // Only spies still in the game count, so a caller that votes someone out must do so before
  // calling Base.
  int spies = 0;
  for (const auto& p : _players)
    if (p.role == 2 && p.game == 0) ++spies;
  // The duration sent is the time left, rounded to the nearest second: 4.6 gives 5, 4.4 gives 4,
  // and a passed deadline gives 0. SetStage therefore has to run before Base.
  return {{"stageId", static_cast<int>(_stage)}, {"gameId", _gameId}, {"roundNumber", _round}, {"roomId", _table.roomId()},
          {"stageDuration", static_cast<int>(std::max(0.0, _stageEnds - _now) + 0.5)}, {"spyAliveCount", spies}};
}

nlohmann::json SpyTable::Slot(const Player& p, bool revealRole) const {
  auto card = _table.SeatCard(p.userId);
  const bool own = p.userId == _table.options().ownUserId;
  // A player knows only the own role until the end.
  const int role = revealRole || own ? p.role : 0;
  // Before a game the role is sent as 0 for everybody, since the stored value is then only a
  // default. A player without a seat card is described by the id alone.
  return {{"slotId", p.slotId}, {"userId", p.userId}, {"user", card ? *card : nlohmann::json{{"userId", p.userId}}},
          {"onlineStatus", p.online}, {"gameStatus", p.game}, {"role", _stage == Stage::Waiting || _stage == Stage::Ready ? 0 : role}};
}

nlohmann::json SpyTable::Slots(bool revealRoles) const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : _players) list.push_back(Slot(p, revealRoles));
  return list;
}

nlohmann::json SpyTable::Answers() const {
  nlohmann::json list = nlohmann::json::array();
  // Players who have not answered are left out, as an empty string means no answer yet.
  for (const auto& p : _players)
    if (!p.answer.empty()) list.push_back({{"slotInfo", Slot(p)}, {"answer", p.answer}});
  return list;
}

SpyTable::Player* SpyTable::Find(uint64_t userId) {
  auto it = std::find_if(_players.begin(), _players.end(), [&](const Player& p) { return p.userId == userId; });
  return it == _players.end() ? nullptr : &*it;
}

bool SpyTable::IsTied(uint64_t userId) const { return std::find(_tied.begin(), _tied.end(), userId) != _tied.end(); }

// In a short round only the tied players answer, and Votes lets only the others vote. With players
// 1 to 4 and a tie of 2 and 3, players 2 and 3 answer while 1 and 4 vote.
bool SpyTable::IsToAnswer(const Player& p) const { return p.game == 0 && (!_short || IsTied(p.userId)); }

bool SpyTable::Votes(const Player& p) const { return p.game == 0 && (!_short || !IsTied(p.userId)); }

nlohmann::json SpyTable::StateData() const {
  nlohmann::json voted = nlohmann::json::array();
  std::map<uint64_t, nlohmann::json> byChosen;
  std::vector<uint64_t> order;
  // Regroups voter to chosen as chosen to voters. Votes 1 to 3, 2 to 4 and 5 to 3 become 3 with
  // voters 1 and 5, then 4 with voter 2; order keeps the sequence in which the chosen first
  // appear.
  for (const auto& [voter, chosen] : _votes) {
    if (!byChosen.count(chosen)) order.push_back(chosen);
    auto& killers = byChosen[chosen];
    // A new map entry is null; making it an array keeps the field a list even if no voter is found
    // among the players.
    if (killers.is_null()) killers = nlohmann::json::array();
    for (const auto& p : _players)
      if (p.userId == voter) killers.push_back(Slot(p));
  }
  for (uint64_t chosen : order)
    for (const auto& p : _players)
      if (p.userId == chosen) voted.push_back({{"userChosen", Slot(p)}, {"userKillers", byChosen[chosen]}});
  nlohmann::json tied = nlohmann::json::array();
  for (const auto& p : _players)
    if (IsTied(p.userId)) tied.push_back(Slot(p));
  const bool ended = _stage == Stage::End;
  nlohmann::json data = Base();
  // Comparing stages relies on the numeric order of the enum: every value from StartRound up has
  // the word. The spy's word and everybody's roles are told only at the end.
  data.update({{"slotInfoList", Slots(ended)}, {"answers", Answers()}, {"word", _stage >= Stage::StartRound ? kSpyFreemanWord : ""},
               {"votedLists", voted}, {"usersToDeparture", tied}, {"spyWord", ended ? kSpySpyWord : ""},
               {"freemanWord", ended ? kSpyFreemanWord : ""}, {"gameEndState", 0}, {"isShortRound", _short}});
  return data;
}

void SpyTable::StartGame() {
  ++_games;
  _gameId = "spy-" + std::to_string(_table.roomId()) + "-" + std::to_string(_games);
  _round = 0;
  _short = false;
  _tied.clear();
  // The third player is the spy: never the own player, whose seat is the first.
  for (auto& p : _players) {
    // Roles are all set back to 1 before the spy is marked, otherwise an earlier spy would remain
    // one.
    p.game = 0;
    p.role = 1;
    p.answer.clear();
  }
  // The choice goes by position in _players, not by slot number. Advance starts a game only with
  // three or more players, so back() is not reached on an empty list from there.
  _spy = _players.size() > 2 ? _players[2].userId : _players.back().userId;
  Find(_spy)->role = 2;
  StartRound();
}

void SpyTable::StartRound() {
  ++_round;
  // The votes and answers of the last round go, but _short and _tied stay: Advance has just set
  // the one from the other, and they decide who answers and votes in this round.
  _votes.clear();
  for (auto& p : _players) p.answer.clear();
  SetStage(Stage::StartRound, kSpyStartSeconds);
  // The player is a civilian: the word pushed is the civilians'.
  Push("spy.startRound", SpyWith(Base(), {{"word", kSpyFreemanWord}, {"isShortRound", _short}, {"slotInfoList", Slots()}}));
}

void SpyTable::AnswerStage() {
  SetStage(_short ? Stage::ShortAnswer : Stage::Answer, kAnswerSeconds);
  Push(_short ? "spy.shortAnswerRound" : "spy.answerRound", Base());
  const uint64_t own = _table.options().ownUserId;
  double at = 1;
  for (const auto& p : _players) {
    if (p.userId == own || !IsToAnswer(p)) continue;
    const uint64_t bot = p.userId;
    const bool spy = p.role == 2;
    // Bots answer 1, 1.5, 2 and so on seconds into the stage, skipping those who are out or, in a
    // short round, not tied.
    _moves.push_back({_now + at, [this, bot, spy] { TakeAnswer(bot, spy ? "Ships come in there" : "It shines at night"); }});
    at += 0.5;
  }
}

void SpyTable::TakeAnswer(uint64_t userId, const std::string& text) {
  Player* p = Find(userId);
  // A move may come due after its stage or for a player who has gone, so every condition is
  // checked again and a misplaced answer is silently ignored.
  if (!p || !IsToAnswer(*p) || !p->answer.empty() || (_stage != Stage::Answer && _stage != Stage::ShortAnswer)) return;
  p->answer = text;
  Push("spy.userAnswered", {{"userAnswer", {{"slotInfo", Slot(*p)}, {"answer", text}}}, {"roomId", _table.roomId()}});
  // Everyone who answers has: the voting comes a moment later.
  if (std::all_of(_players.begin(), _players.end(), [&](const Player& q) { return !IsToAnswer(q) || !q.answer.empty(); }))
    _stageEnds = std::min(_stageEnds, _now + 1);
}

void SpyTable::VotingStage() {
  _votes.clear();
  SetStage(_short ? Stage::ShortVoting : Stage::Voting, kVoteSeconds);
  for (auto& p : _players)
    if (Votes(p) && p.online != 2) p.online = 4;
  Push(_short ? "spy.shortVotingRound" : "spy.votingRound", SpyWith(Base(), {{"answers", Answers()}}));
  const uint64_t own = _table.options().ownUserId;
  std::vector<uint64_t> bots;
  for (const auto& p : _players)
    if (p.userId != own && Votes(p)) bots.push_back(p.userId);
  if (_short) {
    // The short round finds the spy when the spy is tied; else the first tied player goes.
    const uint64_t target = IsTied(_spy) ? _spy : (_tied.empty() ? 0 : _tied.front());
    double at = 1;
    for (uint64_t bot : bots) {
      _moves.push_back({_now + at, [this, bot, target] { Vote(bot, target); }});
      at += 0.5;
    }
    return;
  }
  // The first round: the bots split between the spy and a civilian bot; the last bot keeps the
  // tie whatever the player votes.
  uint64_t civilian = 0;
  for (const auto& p : _players)
    if (p.userId != own && p.userId != _spy && p.game == 0) civilian = civilian ? civilian : p.userId;
  if (bots.empty() || civilian == 0) return;
  const uint64_t last = bots.back();
  bots.pop_back();
  double at = 1;
  bool toSpy = true;
  for (uint64_t bot : bots) {
    uint64_t target = toSpy ? _spy : civilian;
    // A bot whose turn would have it vote for itself takes the other of the two targets.
    if (target == bot) target = toSpy ? civilian : _spy;
    _moves.push_back({_now + at, [this, bot, target] { Vote(bot, target); }});
    toSpy = !toSpy;
    at += 0.5;
  }
  // The last bot waits until 13 of the 15 seconds have passed and counts the votes only then, so
  // it sees the player's vote. Take own player 1 and bots 2, 3 (spy) and 4: 2 votes for 3 and 3
  // for 2. If the player picks 3, bot 4 picks 2, and the result is 2 to 2.
  _moves.push_back({_now + kVoteSeconds - 2, [this, last, civilian, own] {
                      std::map<uint64_t, int> counts;
                      for (const auto& [voter, chosen] : _votes) ++counts[chosen];
                      uint64_t target = 0;
                      if (counts[_spy] > counts[civilian]) target = civilian;
                      else if (counts[civilian] > counts[_spy]) target = _spy;
                      else
                        for (const auto& p : _players)
                          if (p.userId != last && p.userId != own && p.game == 0 && counts[p.userId] + 1 < counts[_spy]) target = target ? target : p.userId;
                      if (target) Vote(last, target);
                    }});
}

void SpyTable::Vote(uint64_t voter, uint64_t chosen) {
  Player* v = Find(voter);
  Player* c = Find(chosen);
  // Checks only that both exist and that the voter has not voted; stage and eligibility are for
  // the caller to ensure, as the vote route does.
  if (!v || !c || _votes.count(voter)) return;
  _votes[voter] = chosen;
  Push("spy.userVoted", {{"userChosen", Slot(*c)}, {"userKiller", Slot(*v)}, {"roomId", _table.roomId()}});
  if (std::all_of(_players.begin(), _players.end(), [&](const Player& p) { return !Votes(p) || _votes.count(p.userId); }))
    _stageEnds = std::min(_stageEnds, _now + 1);
}

void SpyTable::Result() {
  std::map<uint64_t, int> counts;
  for (const auto& [voter, chosen] : _votes) ++counts[chosen];
  int best = 0;
  for (const auto& [id, n] : counts) best = std::max(best, n);
  std::vector<uint64_t> top;
  // The map is ordered, so the leaders are collected by ascending id and _tied.front() is the
  // lowest of them. Without votes best is 0 and nobody leads.
  for (const auto& [id, n] : counts)
    if (n == best && best > 0) top.push_back(id);
  int endState = 4;  // nobody out
  _tied.clear();
  _short = false;
  if (top.size() > 1) {
    endState = 3;
    // The tie is only recorded here; Advance turns it into a short round when the result stage
    // ends.
    _tied = top;
  } else if (top.size() == 1) {
    Player* out = Find(top.front());
    out->game = 1;
    // State 1 means a civilian went out and 2 the spy, which tells the role although the slot
    // itself still hides it.
    endState = out->role == 2 ? 2 : 1;
  }
  for (auto& p : _players)
    if (p.online == 4) p.online = 1;
  SetStage(Stage::VoteResult, kSpyResultSeconds);
  nlohmann::json tied = nlohmann::json::array();
  for (const auto& p : _players)
    if (IsTied(p.userId)) tied.push_back(Slot(p));
  nlohmann::json event = Base();
  if (top.size() == 1) event["userKilled"] = Slot(*Find(top.front()));
  event.update({{"endState", endState}, {"usersToDeparture", tied}, {"slotInfoList", Slots()}});
  Push("spy.voteResultRound", event);
}

void SpyTable::CreditSpyPointsTo(nlohmann::json& profile, int points) {
  // A missing count starts at 0 and negative points add nothing: 10 with 40 becomes 50, 10 with -5
  // stays 10.
  profile["spyPointsCount"] = profile.value("spyPointsCount", uint64_t{0}) + static_cast<uint64_t>(std::max(0, points));
}

void SpyTable::EndGame(bool freemenWon) {
  SetStage(Stage::End, kSpyEndSeconds);
  const uint64_t own = _table.options().ownUserId;
  nlohmann::json spies = nlohmann::json::array();
  for (const auto& p : _players)
    if (p.role == 2) spies.push_back(Slot(p, true));
  const Player* me = Find(own);
  const bool ownSpy = me && me->role == 2;
  // The end is told from the own player's side: 1 and 2 are a freeman's win and loss, 3 and 4 a
  // spy's. When the freemen win, a freeman gets 1 and the reward of 40, a spy gets 4 and nothing.
  const int endState = ownSpy ? (freemenWon ? 4 : 3) : (freemenWon ? 1 : 2);
  const bool won = endState == 1 || endState == 3;
  const int reward = won ? kReward : 0;
  // Credited before it is announced: what the end says it gives is the player's.
  if (reward > 0) {
    _spyPointsGiven += reward;
    if (creditSpyPoints) creditSpyPoints(reward);
  }
  Push("spy.endGame", SpyWith(Base(), {{"gameEndState", endState}, {"spyInfoList", spies}, {"slotInfoList", Slots(true)},
                                     {"rewardAmount", reward}, {"spyWord", kSpySpyWord}, {"freemanWord", kSpyFreemanWord}}));
}

void SpyTable::Advance(double now) {
  _now = now;
  Sync();
  while (true) {
    // Due moves run in order of time before any stage change, so after a long clock step the bots
    // still act in the stage that is about to end.
    auto next = std::min_element(_moves.begin(), _moves.end(), [](const BotMove& a, const BotMove& b) { return a.at < b.at; });
    if (next == _moves.end() || next->at > now) break;
    auto act = std::move(next->act);
    // The move leaves the list before it runs, so whatever the act does to _moves cannot
    // invalidate the iterator.
    _moves.erase(next);
    act();
  }
  if (!_table.ownPlayerSeated()) return;
  // A game needs three players, all with status 1; a newcomer starts at 0 and so stops a running
  // countdown.
  const bool allReady = _players.size() >= 3 && std::all_of(_players.begin(), _players.end(), [](const Player& p) { return p.online == 1; });
  switch (_stage) {
    case Stage::Waiting:
      if (allReady) {
        SetStage(Stage::Ready, kReadySeconds);
        Push("spy.readyGame", SpyWith(Base(), {{"slotInfoList", Slots()}}));
      }
      return;
    case Stage::Ready:
      if (!allReady) {
        // The countdown is given up, not paused: the next Ready stage starts with its full length.
        SetStage(Stage::Waiting, 0);
        Push("spy.waitingGame", SpyWith(Base(), {{"slotInfoList", Slots()}}));
        return;
      }
      if (now >= _stageEnds) StartGame();
      return;
    default: break;
  }
  if (now < _stageEnds) return;
  switch (_stage) {
    case Stage::StartRound: AnswerStage(); break;
    case Stage::Answer:
    case Stage::ShortAnswer: VotingStage(); break;
    case Stage::Voting:
    case Stage::ShortVoting: Result(); break;
    case Stage::VoteResult: {
      int spies = 0, freemen = 0;
      for (const auto& p : _players)
        if (p.game == 0) ++(p.role == 2 ? spies : freemen);
      if (spies == 0) EndGame(true);
      else if (freemen <= spies) EndGame(false);
      else {
        _short = !_tied.empty();
        StartRound();
      }
      break;
    }
    case Stage::End: {
      // A new game: everyone is to ready again; the bots do so at once.
      OnNewTable(now);
      Sync();
      Push("spy.waitingGame", SpyWith(Base(), {{"slotInfoList", Slots()}}));
      break;
    }
    default: break;
  }
}

uint64_t SpyTable::SeatNewcomer(bool withRichEffects) {
  const auto& seats = _table.seats();
  int free = -1;
  // Seat 0 is passed over in both searches, as it is the own player's.
  for (size_t i = 1; i < seats.size() && free < 0; ++i)
    if (!seats[i]) free = static_cast<int>(i);
  // At a full table the last bot gives its seat up first.
  if (free < 0)
    for (size_t i = seats.size() - 1; i > 0 && free < 0; --i)
      if (seats[i] && seats[i]->isBot && seats[i]->userId != _newcomer) {
        free = static_cast<int>(i);
        BotLeavesGame(seats[i]->userId);
      }
  if (free < 0) return 0;
  // The mark is settled before the bot enters, and erased when not wanted because the seat may
  // still carry it from an earlier newcomer.
  if (withRichEffects) richEffectSeats.insert(free);
  else richEffectSeats.erase(free);
  _newcomer = _table.BotEnters(free, 0);
  // Between games the newcomer joins the next one: the game tells their seat.
  Sync();
  // During a running game Sync does not add the newcomer, so Find gives null and no slot is
  // announced.
  if (const Player* joined = Find(_newcomer)) Push("spy.updateSlotInfo", {{"slotInfo", Slot(*joined)}, {"roomId", _table.roomId()}});
  return _newcomer;
}

bool SpyTable::NewcomerLeaves() {
  if (_newcomer == 0 || _table.SeatOf(_newcomer) < 0) return false;
  // The id is zeroed as it is handed over, so a second call finds no newcomer and returns false.
  BotLeavesGame(std::exchange(_newcomer, 0));
  return true;
}

void SpyTable::BotLeavesGame(uint64_t userId) {
  // Has to be asked before Sync, which removes the player from the list.
  const bool joined = Find(userId) != nullptr;
  _table.BotLeaves(userId);
  // Before the game begins its players are told again without the one who left.
  Sync();
  if (joined && (_stage == Stage::Waiting || _stage == Stage::Ready))
    Push(_stage == Stage::Waiting ? "spy.waitingGame" : "spy.readyGame", SpyWith(Base(), {{"slotInfoList", Slots()}}));
}

// Uses the wall clock, not the table's. The ban ends at the very second of unbanTime, and 0 means
// there is none.
bool SpyTable::Barred() const { return unbanTime != 0 && unbanTime > static_cast<uint64_t>(std::time(nullptr)); }

void SpyTable::InstallRoutes() {
  auto ok = [this](const nlohmann::json& response) { return Answer::Envelope(response, _table.AnswerStatus()); };
  auto refuse = [](const std::string& why) { return Answer::Error(403, 403, "sandbox: " + why); };
  // An empty result lets the request through, a value is the refusal to return. Its Sync may move
  // the players, so routes call it before they take any pointer from Find.
  auto atTable = [this, refuse](const ReceivedRequest& r) -> std::optional<sandbox::Answer> {
    if (_table.kind().roomPlayType != 2 || !_table.ownPlayerSeated()) return refuse("the player sits at no spy table");
    Sync();
    if (r.Field("gameId") != _gameId) return refuse("another game");
    return std::nullopt;
  };
  // The journeys' nudge: the first seated bot sends the next one a gift, as the room pushes it.
  _http.SetHandler("sandbox/spy/gift", [this, refuse](const ReceivedRequest&) {
    std::vector<uint64_t> bots;
    for (const auto& seat : _table.seats())
      if (seat && seat->userId != _table.options().ownUserId) bots.push_back(seat->userId);
    if (bots.size() < 2) return refuse("too few players at the table");
    _table.Push("room.newMultipleGifts", {{"senderId", bots[0]},
                                          {"receivers", {{{"receiverId", bots[1]}, {"gifts", {{{"giftId", 11}, {"count", 3}}}}}}},
                                          {"roomId", _table.roomId()}});
    return Answer::Envelope({{"success", true}});
  });
  // The journeys' nudges: a bot wearing rich effects comes to the table, and leaves it again.
  _http.SetHandler("sandbox/spy/newcomer", [this, refuse](const ReceivedRequest&) {
    if (SeatNewcomer() == 0) return refuse("the table is full");
    return Answer::Envelope({{"success", true}});
  });
  _http.SetHandler("sandbox/spy/newcomer-leaves", [this, refuse](const ReceivedRequest&) {
    if (!NewcomerLeaves()) return refuse("no newcomer sits at the table");
    return Answer::Envelope({{"success", true}});
  });
  auto tellBan = [this](uint64_t until) {
    unbanTime = until;
    // Goes straight to the table and so skips the seated check of this class's own Push.
    _table.Push("spy.banStatus", {{"unbanTime", until}});
    return Answer::Envelope({{"unbanTime", until}});
  };
  _http.SetHandler("sandbox/spy/ban", [tellBan](const ReceivedRequest&) {
    return tellBan(static_cast<uint64_t>(std::time(nullptr)) + 3600);
  });
  _http.SetHandler("sandbox/spy/unban", [tellBan](const ReceivedRequest&) { return tellBan(0); });
  _http.SetHandler("api/spyGame/joinToFriend", [this, ok](const ReceivedRequest& r) {
    const uint64_t friendId = SpyFieldId(r, "userId");
    // A failed join is a normal answer with success false and a reason, not a 403 like the other
    // refusals.
    if (friendId == 0 || friendId == _table.options().ownUserId || !_table.FindSeat(friendId))
      return ok({{"success", false}, {"error", "friend_not_in_game"}});
    if (friendGameFull) return ok({{"success", false}, {"error", "room_is_full"}});
    return ok({{"success", true}});
  });
  _http.SetHandler("api/spyGame/userReady", [this, ok, refuse, atTable](const ReceivedRequest& r) {
    if (auto refused = atTable(r)) return *refused;
    if (_stage != Stage::Waiting && _stage != Stage::Ready) return refuse("the game has begun");
    Player* me = Find(_table.options().ownUserId);
    if (!me) return refuse("not a player of this game");
    // Anything but "true" withdraws readiness, and the next Advance then falls back from Ready to
    // Waiting.
    me->online = r.Field("isReady") == "true" ? 1 : 0;
    Push("spy.userReadyStatus", {{"slotInfo", Slot(*me)}, {"roomId", _table.roomId()}});
    return ok({{"success", true}});
  });
  _http.SetHandler("api/spyGame/roundAnswer", [this, ok, refuse, atTable](const ReceivedRequest& r) {
    if (auto refused = atTable(r)) return *refused;
    Player* me = Find(_table.options().ownUserId);
    const std::string text = r.Field("answer");
    // TakeAnswer would drop a wrong answer without a word, so each case is checked here to give
    // the caller a reason.
    if (_stage != Stage::Answer && _stage != Stage::ShortAnswer) return refuse("an answer outside an answer stage");
    if (!me || !IsToAnswer(*me)) return refuse("an answer from a player who does not answer now");
    if (!me->answer.empty()) return refuse("a second answer");
    if (text.empty()) return refuse("an empty answer");
    TakeAnswer(me->userId, text);
    return ok({{"success", true}});
  });
  _http.SetHandler("api/spyGame/roundVote", [this, ok, refuse, atTable](const ReceivedRequest& r) {
    if (auto refused = atTable(r)) return *refused;
    const uint64_t own = _table.options().ownUserId;
    const uint64_t chosen = SpyFieldId(r, "userId");
    Player* me = Find(own);
    Player* target = Find(chosen);
    if (_stage != Stage::Voting && _stage != Stage::ShortVoting) return refuse("a vote outside a voting stage");
    if (chosen == own) return refuse("a vote for oneself");
    if (!me || !Votes(*me)) return refuse("a vote from a player who does not vote now");
    if (_votes.count(own)) return refuse("a second vote");
    if (!target || target->game != 0) return refuse("a vote for a player out of the game");
    if (_short && !IsTied(chosen)) return refuse("a vote for a player who is not tied");
    // Affects the own player alone, since bots call Vote directly.
    if (refusedVotes.count(chosen)) return refuse("a vote the test refuses");
    Vote(own, chosen);
    return ok({{"success", true}});
  });
  _http.SetHandler("api/spyGame/userLike", [this, ok, refuse, atTable](const ReceivedRequest& r) {
    if (auto refused = atTable(r)) return *refused;
    const uint64_t liked = SpyFieldId(r, "userId");
    Player* p = Find(liked);
    if (!p || liked == _table.options().ownUserId) return refuse("a like for nobody or oneself");
    // Likes have no stage or repeat limit; the count per player keeps growing across games.
    Push("spy.userLiked", {{"userLiked", Slot(*p)}, {"likedCount", ++_likes[liked]}, {"roomId", _table.roomId()}});
    return ok({{"success", true}});
  });
  _http.SetHandler("api/followers/add_follow", [this, ok, refuse](const ReceivedRequest& r) {
    // Only a spy table's seats are followed here; elsewhere the world answers no follow.
    if (_table.kind().roomPlayType != 2) return refuse("following is answered only at a spy table");
    const uint64_t chosen = SpyFieldId(r, "userId");
    const bool seated = std::any_of(_table.seats().begin(), _table.seats().end(), [&](const auto& s) { return s && s->userId == chosen; });
    if (!seated || chosen == _table.options().ownUserId) return refuse("a follow of nobody at the table or of oneself");
    if (refusedFollows.count(chosen)) return refuse("the follow is refused");
    // insert reports whether the id was new, so a repeat is refused, as is a seat followed from
    // the start. The test's refusal comes earlier and leaves nothing recorded.
    if (!_followed.insert(chosen).second) return refuse("already followed");
    return ok({{"success", true}});
  });
}

}  // namespace sandbox
