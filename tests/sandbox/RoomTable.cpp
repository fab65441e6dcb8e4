/*
 * Runs a table of twelve seats around one player: it seats bots, plays the rounds and reports them
 * as socket pushes. Time is the simulated `_now`, moved by Advance, which runs the due actions,
 * then steps the round and lets the bots write and give. A bottle round goes from Idle through
 * Chance, Spin, Answers and AfterAnswers back to Idle; truth-or-dare and spy tables are stepped by
 * objects of their own. Table events go through PushTable, which is silent while the player has no
 * seat. A move to another room is NewTable followed by a "room.changed" push.
 */
#include "sandbox/RoomTable.h"
#include "sandbox/ToDTable.h"
#include "sandbox/SpyTable.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

namespace {
const char* const kFemaleNames[] = {"Alina", "Vera", "Mila", "Sofia", "Dasha", "Lena", "Katya", "Nika"};
const char* const kMaleNames[] = {"Ivan", "Oleg", "Pavel", "Artem", "Denis", "Kirill", "Maxim", "Roman"};
}  // namespace

// The 8 is the length of both lists, so they have to grow together. Gender 0 reads the female
// names, any other the male ones: number 10 with gender 1 is index 2, "Pavel".
const char* RoomTable::BotName(int gender, uint64_t n) { return (gender ? kMaleNames : kFemaleNames)[n % 8]; }

struct RoomTable::Impl {
  QTimer timer;
  // The moment up to which RunRealTime has already advanced the table.
  std::chrono::steady_clock::time_point last;
  // The rounds of a truth-or-dare table.
  std::unique_ptr<ToDTable> tod;
  // The games of a spy table.
  std::unique_ptr<SpyTable> spy;
};

// Exists at any kind of table, since the constructor makes it, but it is stepped only while
// `roomPlayType` is 1.
ToDTable& RoomTable::todTable() { return *_impl->tod; }

// The generator is seeded from the stored `_options`, so `_options` has to stay declared before
// `_rng`: members are initialized in the order of their declaration.
RoomTable::RoomTable(Sandbox& http, SessionSocket& socket, Options options)
    : _http(http),
      _socket(socket),
      _options(std::move(options)),
      _rng(_options.seed),
      _impl(std::make_unique<Impl>()) {
  // One below the configured id because NewTable counts up first: with 100 configured, the table
  // made here is 100 and the first one the player moves to is 101.
  _roomId = _options.roomId - 1;
  // Both games are made before NewTable, which calls them for their kinds of table.
  _impl->tod = std::make_unique<ToDTable>(_http, _socket, *this);
  _impl->spy = std::make_unique<SpyTable>(_http, _socket, *this);
  NewTable(Kind{});
  // The player starts outside rooms; a search or a join seats the player at a table.
  _seats[0].reset();
  _roomsVisited = 0;
  Install();
}

SpyTable& RoomTable::spyTable() { return *_impl->spy; }

// The socket is only referenced and may live on, so the "room" handler is taken off it here.
RoomTable::~RoomTable() { _socket.SetMessageHandler("room", nullptr); }

// Takes the whole price or nothing: of 50 coins a price of 50 leaves 0, a price of 60 leaves 50
// and gives false.
bool RoomTable::Charge(uint64_t price) {
  if (coins < price) return false;
  coins -= price;
  return true;
}

// Adds to failures still outstanding: calls with 1 and 2 for the same path make 3.
void RoomTable::FailPath(const std::string& path, int times) { _failing[path] += times; }

void RoomTable::Refuse(const std::string& path, const std::string& why) { _refusals.push_back(path + ": " + why); }

// Needs a running Qt event loop. The timer belongs to `_impl`, so its connection, which captures
// the table, ends with the table.
void RoomTable::RunRealTime() {
  _impl->last = std::chrono::steady_clock::now();
  QObject::connect(&_impl->timer, &QTimer::timeout, [this] {
    auto now = std::chrono::steady_clock::now();
    // Advances by the measured time, not by the 50 ms asked for, so a late tick loses nothing.
    // `now` was read before this call, so the time the call itself takes counts towards the next
    // tick.
    Advance(std::chrono::duration<double>(now - _impl->last).count());
    _impl->last = now;
  });
  _impl->timer.start(50);
}

// Appends to the friends already there. Anything but an array is ignored, and so are entries that
// are no objects or have no user id.
void RoomTable::AddOnlineFriends(Options& options, const nlohmann::json& cards) {
  if (!cards.is_array()) return;
  for (const auto& card : cards) {
    if (!card.is_object()) continue;
    Options::Friend buddy{card.value("userId", uint64_t{0}), card.value("firstName", std::string()), card.value("sex", 0)};
    if (buddy.userId != 0) options.onlineFriends.push_back(buddy);
  }
}

// Replaces the table's whole state without a push; the callers that move the player send
// "room.changed" afterwards. The clock and the round counter run on.
void RoomTable::NewTable(Kind kind) {
  ++_roomId;
  ++_roomsVisited;
  _kind = kind;
  // Told before the seats are filled, whereas the spy game is told at the end, when everybody
  // sits.
  if (kind.roomPlayType == 1) _impl->tod->OnNewTable(_now);
  _joinedFriend = 0;
  _seats.assign(12, std::nullopt);
  _phase = Phase::Idle;
  _spinner = _chosen = 0;
  _roundsAtTable = 0;
  // The rounds a player let pass are counted at the table they were let pass at.
  _ownUnansweredRounds = 0;
  // Drops what the old table still had planned, such as bot answers and the exits of kicked
  // players, which would otherwise happen at the new one.
  _due.clear();
  _chat.clear();
  _phaseEnds = _now + _options.pauseBetweenRounds;
  // At least the player's own seat counts as filled, so 0 and 1 both give a table without bots.
  const int filled = std::clamp(_options.seatsFilled, 1, 12);
  Seat own;
  own.userId = _options.ownUserId;
  own.firstName = _options.ownName;
  own.gender = _options.ownGender;
  own.isBot = false;
  _seats[0] = own;
  // Partners take the seats from 1 on, before the bots; those beyond the eleventh find no seat.
  for (size_t i = 0; i < _seatedAtNewTables.size() && i + 1 < 12; ++i) {
    Seat partner;
    partner.userId = _seatedAtNewTables[i].userId;
    partner.firstName = _seatedAtNewTables[i].firstName;
    partner.gender = _seatedAtNewTables[i].gender;
    _seats[i + 1] = partner;
  }
  // SeatBot leaves a taken seat alone, so partners count towards the filled seats: with two
  // partners and 6 to fill, bots take seats 3, 4 and 5.
  for (int i = 1; i < filled; ++i) SeatBot(i, i % 2);
  if (kind.roomPlayType == 2) _impl->spy->OnNewTable(_now);
}

// Takes effect from the next NewTable on; the present table does not change. A player already
// listed is not added twice.
void RoomTable::SeatAtNewTables(const Options::Friend& player) {
  for (const Options::Friend& seated : _seatedAtNewTables)
    if (seated.userId == player.userId) return;
  _seatedAtNewTables.push_back(player);
}

// Also works for a Seat that is not at the table, as the tutorial uses it: SeatOf then gives -1
// and the extras tied to a seat number stay off. What else a bot's card holds depends on the kind
// of the current table.
nlohmann::json RoomTable::SeatProfile(const Seat& s) const {
  // Served by this sandbox's content server: a test reaches no other host.
  const std::string photo = _http.baseUrl() + "content/image/photo_" + std::to_string(s.userId);
  // The age follows from the id, so a player keeps it from card to card: 4242 % 15 is 12, which
  // makes 32. The range is 20 to 34.
  nlohmann::json card{{"userId", s.userId}, {"firstName", s.firstName}, {"sex", s.gender}, {"age", 20 + static_cast<int>(s.userId % 15)},
                      {"vorlesCount", s.vorles}, {"photo", {{"100", photo + ".png?w=100&h=100"}, {"200", photo + ".png?w=200&h=200"}}}};
  if (s.isDatingTutorial) card["fake"] = true;
  // A negative option locks no conversation; it has to be ruled out first, because -1 is also what
  // SeatOf gives for somebody not seated.
  if (s.isBot && _options.lockedConversationSeat >= 0 && SeatOf(s.userId) == _options.lockedConversationSeat)
    card["isLockedMessengerDialog"] = true;
  // At the bottle table the bots with plain names stand high enough in the leagues for a robber
  // from their card.
  if (s.isBot && !_kind.isVoice && _kind.roomPlayType == 0 && s.userId % 2 == 0) card["league_level"] = 3;
  // Who has asked the player for the season pass so far: nobody.
  if (s.isBot) card["requestVpParams"] = {{"canGiftVorlPass", true}, {"alreadyRequestedVpUsers", nlohmann::json::array()}};
  // The spy table's bots stand high enough in the leagues for a robber from their card, wear a
  // VIP level's badge and have a photo large enough to zoom.
  if (s.isBot && _kind.roomPlayType == 2) {
    // Spreads the bots over levels 3 to 6 by their id, and over VIP levels 2 to 5 below.
    card["league_level"] = 3 + static_cast<int>(s.userId % 4);
    card["vipSystemLevelId"] = 2 + static_cast<int>(s.userId % 4);
    // Adds a third size to the photo object made above and keeps the other two.
    card["photo"]["orig"] = photo + ".png?w=400&h=400";
    card["userSubscriptionInfo"] = {{"visitors", 0},
                                    {"following", 0},
                                    {"followers", 0},
                                    {"isUserInSubscribes", _impl->spy->followed().count(s.userId) > 0}};
    if (_impl->spy->richEffectSeats.count(SeatOf(s.userId)))
      card["active_effects"] = nlohmann::json::array({{{"effectId", 5}, {"effectType", "room_enter_effect"}, {"version", 2}},
                                                      {{"effectId", 6}, {"effectType", "room_exit_effect"}, {"version", 2}}});
    // A price of zero leaves the card without a `relationship`.
    if (_impl->spy->courtingPrice > 0)
      card["relationship"] = {{"flirtation", {{"canAdmire", true}, {"price", _impl->spy->courtingPrice}, {"duration", 3600}}}};
  }
  // Every third bot wears a message frame and shows a medal in the chat.
  if (s.isBot && s.userId % 3 == 0) {
    // Only ids divisible by three come here, so `userId % 6` is 0 or 3 and the frame is "1" or
    // "4"; the medal type runs from 1 to 4.
    card["active_goods"] = nlohmann::json::array({{{"id", std::to_string(1 + s.userId % 6)}, {"type", "messageFrame"}}});
    card["achievementMedals"] = nlohmann::json::array({{{"version", 1}, {"medalType", 1 + static_cast<int>(s.userId % 4)}, {"currentStage", 2}}});
  }
  return card;
}

std::optional<nlohmann::json> RoomTable::SeatCard(uint64_t userId) const {
  for (const auto& seat : _seats)
    if (seat && seat->userId == userId) return SeatProfile(*seat);
  return std::nullopt;
}

// Without a seat the room is reported as 0, although `_roomId` still holds the last table's
// number.
nlohmann::json RoomTable::Status() const {
  nlohmann::json status = Answer::DefaultStatus();
  const bool seated = ownPlayerSeated();
  status["roomId"] = seated ? _roomId : 0;
  status["state"] = seated ? 3 : 1;
  status["money"] = static_cast<uint64_t>(coins);
  return status;
}

// The full picture of the table, where the pushes tell changes. Empty seats are left out of
// `players`, so `playersPositions`, keyed by user id as a string, is what tells the seat numbers.
nlohmann::json RoomTable::Snapshot() const {
  nlohmann::json players = nlohmann::json::array();
  nlohmann::json positions = nlohmann::json::object();
  nlohmann::json kicked = nlohmann::json::array();
  for (size_t i = 0; i < _seats.size(); ++i) {
    if (!_seats[i]) continue;
    const Seat& s = *_seats[i];
    players.push_back(SeatProfile(s));
    positions[std::to_string(s.userId)] = static_cast<int>(i);
    // A player kicked both ways appears once, with both flags set.
    if (s.kicked || s.golden) kicked.push_back({{"userId", s.userId}, {"isKicked", s.kicked}, {"isKickedGold", s.golden}});
  }
  nlohmann::json snapshot{{"roomId", _roomId},
                          {"bottleId", 1},
                          {"round", {{"isStarted", _phase != Phase::Idle}, {"roundId", _roundId}}},
                          {"gameSettings",
                           {{"timeoutChance", _options.timeoutChance},
                            {"timeoutSpinning", _options.timeoutSpinning},
                            {"timeoutAnswer", _options.timeoutAnswer},
                            {"timeoutAfterAnswer", _options.timeoutAfterAnswer},
                            {"minPlayersCountToStartGame", 2},
                            {"minPlayersCountOfOneSexToStartGame", 1},
                            {"maxDuration", 0}}},
                          {"players", players},
                          {"playersPositions", positions},
                          {"additionalData", {{"kickedUsers", kicked}}},
                          {"roomLabel", _label},
                          {"roomPlayType", _kind.roomPlayType},
                          {"maxSlotAmount", 12},
                          {"channelName", _kind.roomPlayType ? "party-" + std::to_string(_roomId) : std::string()},
                          {"isMusicRoom", _options.isMusicRoom},
                          {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}};
  // The owner's whole id: a cut one could name another player.
  if (_options.ownerId != 0) snapshot["ownerId"] = _options.ownerId;
  if (_kind.isVoice) snapshot["voiceCommunication"] = {{"channelName", "voice-" + std::to_string(_roomId)}, {"token", "sandbox"}};
  return snapshot;
}

// The pointer leads into `_seats`: it no longer holds once that seat is emptied or NewTable
// replaces the seats, so read what is needed before either.
const RoomTable::Seat* RoomTable::FindSeat(uint64_t userId) const {
  for (const auto& s : _seats)
    if (s && s->userId == userId) return &*s;
  return nullptr;
}

// Gives -1 for somebody not seated; callers have to test it before using it as an index.
int RoomTable::SeatOf(uint64_t userId) const {
  for (size_t i = 0; i < _seats.size(); ++i)
    if (_seats[i] && _seats[i]->userId == userId) return static_cast<int>(i);
  return -1;
}

void RoomTable::Push(const std::string& method, const nlohmann::json& data) { _socket.Push(method, data.dump()); }

// Events of the table go through here, so after PlayerLeaves the client hears no more of them. A
// message that has to arrive without a seat uses Push.
void RoomTable::PushTable(const std::string& method, const nlohmann::json& data) {
  if (ownPlayerSeated()) Push(method, data);
}

// Overwrites any `roomId` in the data with one that is not the current table's, and sends even
// when the player has no seat.
void RoomTable::PushToOtherRoom(const std::string& method, nlohmann::json data) {
  data["roomId"] = _roomId + 1000;
  Push(method, data);
}

// ---- Moves

void RoomTable::StartRound(uint64_t spinnerId) {
  _spinner = spinnerId;
  _chosen = 0;
  // The counter is not reset by NewTable, so no two rounds share an id, and an answer planned for
  // an old round can tell that it is over.
  _roundId = "round-" + std::to_string(_roomId) + "-" + std::to_string(++_roundCount);
  _chanceSteps = 0;
  // Zero means not answered yet; a value left from the last round would make Answer refuse the
  // player.
  for (auto& s : _seats)
    if (s) s->answer = 0;
  nlohmann::json vorles = nlohmann::json::object();
  for (auto& s : _seats)
    if (s) vorles[std::to_string(s->userId)] = s->vorles;
  _phase = Phase::Chance;
  _phaseEnds = _now + _options.timeoutChance;
  PushTable("room.started", {{"fromUserId", spinnerId}, {"roomId", _roomId}, {"roundId", _roundId}, {"vorles", vorles},
                        {"increaseChanceFactor", nlohmann::json::object()}});
}

uint64_t RoomTable::PickChosen(uint64_t spinner) {
  // Null when the spinner is no longer seated; the gender is then not compared and anyone may be
  // chosen.
  const Seat* s = FindSeat(spinner);
  // Past the player's own rounds the player is left out of the pair.
  const uint64_t left = _options.ownRoundsFirst > 0 && _roundsAtTable > _options.ownRoundsFirst ? _options.ownUserId : 0;
  std::vector<uint64_t> candidates;
  for (auto& seat : _seats)
    if (seat && seat->userId != spinner && seat->userId != left && (!s || seat->gender != s->gender))
      candidates.push_back(seat->userId);
  // Without anyone of another gender, the choice widens to anyone else, still without the spinner
  // and the player left out above.
  if (candidates.empty())
    for (auto& seat : _seats)
      if (seat && seat->userId != spinner && seat->userId != left) candidates.push_back(seat->userId);
  // Zero means nobody can be chosen; a Spin to 0 then gets an answer from the spinner at most.
  if (candidates.empty()) return 0;
  return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(_rng)];
}

void RoomTable::Spin(uint64_t toUserId) {
  _chosen = toUserId;
  _phase = Phase::Spin;
  _phaseEnds = _now + _options.timeoutSpinning;
  PushTable("room.spinned", {{"roomId", _roomId}, {"roundId", _roundId}, {"fromUserId", _spinner}, {"toUserId", toUserId},
                        {"mutualVorlAnimationId", 1}, {"moveCenterAnimationId", 2}});
  // The two round players' bots answer a while after the spin has ended.
  const double at = _now + _options.timeoutSpinning + _options.botAnswerDelay;
  const std::string round = _roundId;
  for (uint64_t id : {_spinner, _chosen}) {
    const Seat* seat = FindSeat(id);
    // The own player is no bot and answers through the client; an id without a seat is skipped
    // too.
    if (!seat || !seat->isBot) continue;
    // Seven answers in ten are 2 on average, the value that counts as a vorl in Answer; the others
    // are 1.
    const int value = std::uniform_real_distribution<double>(0, 1)(_rng) < 0.7 ? 2 : 1;
    // The round id is copied into the action: when it runs, this round may be over and another one
    // under way, in which the same bot may play.
    _due.push_back({at, [this, id, value, round] {
                      if (_roundId == round && _phase != Phase::Idle) Answer(id, value);
                    }});
  }
}

// Gives an empty string when the answer counts, else the reason for the refusal, and a refused
// answer changes nothing. An answer is final: a second one in the same round is refused.
std::string RoomTable::Answer(uint64_t senderId, int value) {
  const int seat = SeatOf(senderId);
  if (seat < 0) return "not seated";
  // Zero needs its own test, since between rounds `_spinner` and `_chosen` are both 0 and would
  // match it.
  if (senderId == 0 || (senderId != _spinner && senderId != _chosen)) return "not a player of this round";
  if (_phase != Phase::Answers) return "not the answer phase";
  if (value != 1 && value != 2) return "no such answer " + std::to_string(value);
  if (_seats[static_cast<size_t>(seat)]->answer) return "already answered";
  _seats[static_cast<size_t>(seat)]->answer = value;
  const uint64_t receiver = senderId == _spinner ? _chosen : _spinner;
  // The receiver may have left during the round; the answer then still counts but adds to nobody.
  // One player's 2 is enough, whatever the other answers.
  const bool vorl = value == 2 && SeatOf(receiver) >= 0;
  if (vorl) ++_seats[static_cast<size_t>(SeatOf(receiver))]->vorles;
  PushTable("room.answered", {{"answer", value}, {"answerBefore", 0}, {"fromUserId", _spinner}, {"receiverId", receiver},
                         {"senderId", senderId}, {"toUserId", _chosen}, {"roomId", _roomId}, {"roundId", _roundId},
                         {"timeoutAnswered", 0}});
  // Called after the push, so the client has been told of the answer before the hook adds
  // anything.
  if (vorl && onVorl) onVorl(receiver);
  return {};
}

// Sends no push. Zeroing the two ids makes Answer refuse latecomers, and the pause before the next
// round starts from here.
void RoomTable::EndRound() {
  _phase = Phase::Idle;
  _phaseEnds = _now + _options.pauseBetweenRounds;
  for (auto& s : _seats)
    if (s) s->answer = 0;
  _spinner = _chosen = 0;
}

// Does nothing for somebody not seated. A round the bot was part of goes on, and its missing
// answer is waited for until the timeout.
void RoomTable::BotLeaves(uint64_t userId) {
  const int seat = SeatOf(userId);
  if (seat < 0) return;
  _seats[static_cast<size_t>(seat)].reset();
  PushTable("room.userExit", {{"roomId", _roomId}, {"userId", userId}});
}

// Seats and announces a bot; gives 0 without a push when the position is out of range or taken.
uint64_t RoomTable::BotEnters(int position, int gender) {
  const uint64_t id = SeatBot(position, gender);
  if (!id) return 0;
  PushTable("room.userEnter", {{"position", position}, {"roomId", _roomId}, {"user", SeatProfile(*FindSeat(id))},
                          {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}});
  return id;
}

// Gives 0 without a player at the table, or when no seat is free and no bot can give one up.
uint64_t RoomTable::NamedBotSits(const std::string& name, int gender) {
  if (!ownPlayerSeated()) return 0;
  int position = -1;
  for (int i = 0; i < 12 && position < 0; ++i)
    if (!_seats[static_cast<size_t>(i)]) position = i;
  // A full table: a bot outside the round gives up its seat.
  for (int i = 0; i < 12 && position < 0; ++i) {
    // Not empty here: the loop above would have taken an empty seat.
    const auto& s = _seats[static_cast<size_t>(i)];
    if (s->isBot && !s->staysSeated && s->userId != _spinner && s->userId != _chosen) {
      BotLeaves(s->userId);
      position = i;
    }
  }
  if (position < 0) return 0;
  // Plain names go with even ids (see SeatBot), which the leagues rank high enough.
  if (_nextBotId % 2 == 0) ++_nextBotId;
  const uint64_t id = SeatBot(position, gender);
  Seat& bot = *_seats[static_cast<size_t>(position)];
  // Replaces the name SeatBot chose before the push is built, so the client meets the bot under
  // this name.
  bot.firstName = name;
  // Keeps the bot out of the random departures after a round and from giving up its seat to a
  // later named bot.
  bot.staysSeated = true;
  PushTable("room.userEnter", {{"position", position}, {"roomId", _roomId}, {"user", SeatProfile(bot)},
                               {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}});
  return id;
}

// Names with rich text tags, an overlong word, a right-to-left override and joined emoji. The
// address enters the first one, so that an image a client wrongly loads is asked of the sandbox.
// Callers pick by index modulo the size, so a new entry shifts who gets which name.
std::vector<std::string> RoomTable::HostileNames(const std::string& sandboxBaseUrl) {
  return {
      "<url=\"" + sandboxBaseUrl + "hostile/name.png\" y=-5 xInv=true>Eve",
      "<size=77>Huge</size>",
      "<color=#13579B>Blue</color>",
      "<b>Bold</b> <i>Slant</i> <br> next",
      "<link=\"steal\">Tap</link> <sprite name=\"coin\"> :coin:",
      std::string(120, 'W') + " Longname",
      "\u202Eolleh \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
      "\U0001F37E\U0001F525 Ola \U0001F469\u200D\u2764\uFE0F\u200D\U0001F468",
  };
}

// Places a bot silently; announcing it is up to the caller. Zero means that the seat is taken or
// does not exist, so no bot has the id 0.
uint64_t RoomTable::SeatBot(int position, int gender) {
  if (position < 0 || position >= 12 || _seats[static_cast<size_t>(position)]) return 0;
  Seat bot;
  bot.userId = ++_nextBotId;
  bot.isDatingTutorial = position == _options.datingTutorialSeat;
  // Every other bot takes a name a hostile player could pick.
  const auto hostile = HostileNames(_http.baseUrl());
  // Odd ids take a hostile name, shifted by four for gender 1 so that neighbours of different
  // gender differ: id 7 gets entry 3 with gender 0 and entry 7 with gender 1. Even ids take a
  // plain one.
  bot.firstName = bot.userId % 2 ? hostile[(bot.userId / 2 + (gender ? 4u : 0u)) % hostile.size()] : BotName(gender, bot.userId);
  bot.gender = gender;
  bot.vorles = bot.userId % 40;
  _seats[static_cast<size_t>(position)] = bot;
  return bot.userId;
}

// Marks the player and plans the exit for `kickDelay` later. Gives an empty string on success,
// else the reason.
std::string RoomTable::Kick(uint64_t senderId, uint64_t receiverId, bool golden) {
  const int seat = SeatOf(receiverId);
  if (seat < 0) return "not seated";
  if (receiverId == senderId) return "a player cannot kick themselves";
  Seat& kicked = *_seats[static_cast<size_t>(seat)];
  // A golden kick may follow a plain one, but not the other way round, and neither may be repeated
  // while it stands.
  if (kicked.golden || (kicked.kicked && !golden)) return "already kicked";
  (golden ? kicked.golden : kicked.kicked) = true;
  PushTable("kick.kicked", {{"senderId", senderId}, {"receiverId", receiverId}, {"roomId", _roomId}, {"isGoldenKick", golden}});
  // Unsaved when the delay is over (a golden kick cannot be saved), the player has to go: a bot
  // leaves the table, the own player is seated at another one, as after a search.
  const int room = _roomId;
  _due.push_back({_now + _options.kickDelay, [this, receiverId, room] {
                    const Seat* s = FindSeat(receiverId);
                    // Looks everything up again, because during the delay the player may have been
                    // saved, have left, or the table may have changed.
                    if (room != _roomId || !s || !(s->kicked || s->golden)) return;
                    if (receiverId != _options.ownUserId) return BotLeaves(receiverId);
                    // Has to go out before the move: it names the old room, and NewTable changes
                    // the room id.
                    PushTable("room.userExit", {{"roomId", _roomId}, {"userId", receiverId}});
                    MovePlayerToNewRoom(false);
                  }});
  return {};
}

std::string RoomTable::Save(uint64_t senderId, uint64_t receiverId) {
  const int seat = SeatOf(receiverId);
  if (seat < 0) return "not seated";
  Seat& saved = *_seats[static_cast<size_t>(seat)];
  if (!saved.kicked) return saved.golden ? "a golden kick cannot be saved" : "not kicked";
  // Clearing the flag is enough to cancel a plain kick: the planned exit still runs, finds no flag
  // set and does nothing.
  saved.kicked = false;
  PushTable("kick.saved", {{"senderId", senderId}, {"receiverId", receiverId}, {"roomId", _roomId}});
  return {};
}

// The line is kept even when nobody is told, so the history has it later. A writer without a seat
// is given by id alone.
void RoomTable::ChatLine(uint64_t fromUserId, const std::string& text) {
  const Seat* s = FindSeat(fromUserId);
  // The bots write in another language than the player's translator one.
  nlohmann::json line{{"id", "line-" + std::to_string(_chat.size() + 1)}, {"type", "ChatMessage"}, {"text", text}, {"lang", "es"},
                      {"user", s ? SeatProfile(*s) : nlohmann::json{{"userId", fromUserId}}}};
  _chat.push_back(line);
  PushTable("chat.new", {{"chatMessage", line}, {"roomId", _roomId}});
}

void RoomTable::SetBackground(uint64_t byUserId, int backgroundId) {
  const Seat* s = FindSeat(byUserId);
  PushTable("room.setBackground", {{"roomId", _roomId}, {"backgroundId", backgroundId},
                              {"user", s ? SeatProfile(*s) : nlohmann::json(nullptr)}});
}

void RoomTable::MovePlayerToNewRoom(bool fromQueue) { MovePlayerToNewRoom(_kind, fromQueue); }

// The table is made first because the push has to carry the new room's id.
void RoomTable::MovePlayerToNewRoom(Kind kind, bool fromQueue) {
  NewTable(kind);
  Push("room.changed", {{"roomId", _roomId}, {"fromQueue", fromQueue}, {"isVoice", kind.isVoice}, {"roomPlayType", kind.roomPlayType}});
}

void RoomTable::MoveToFriend(const Options::Friend& buddy, bool fromQueue) {
  NewTable(Kind{});
  Seat seat;
  seat.userId = buddy.userId;
  seat.firstName = buddy.firstName;
  seat.gender = buddy.gender;
  // The friend plays along as the bots do.
  _seats[1] = seat;
  _joinedFriend = buddy.userId;
  Push("room.changed", {{"roomId", _roomId}, {"fromQueue", fromQueue}, {"isVoice", false}, {"roomPlayType", 0}});
}

// Does nothing while the awaited friend is not among those online, and the player stays queued.
void RoomTable::SeatFromQueue() {
  const auto& friends = _options.onlineFriends;
  const auto buddy = std::find_if(friends.begin(), friends.end(), [&](const Options::Friend& f) { return f.userId == _queuedFor; });
  if (buddy == friends.end()) return;
  _queuedFor = 0;
  MoveToFriend(*buddy, true);
}

// Gives -1 both when no friend was joined and when the friend has left the table.
int RoomTable::FriendSeat() const { return _joinedFriend ? SeatOf(_joinedFriend) : -1; }

bool RoomTable::TakesIdlePlayerOut() {
  const uint64_t own = _options.ownUserId;
  // A round without the player changes nothing: it neither adds to the count nor clears it.
  if (_spinner != own && _chosen != own) return false;
  const Seat* seat = FindSeat(own);
  if (!seat || seat->answer) {
    _ownUnansweredRounds = 0;
    return false;
  }
  // A limit of zero or less turns this off. The count goes up before it is compared: with a limit
  // of 2 the first missed round gives 1 and the player stays, the second gives 2 and the player is
  // taken out.
  if (_options.idleRoundsBeforeExit <= 0 || ++_ownUnansweredRounds < _options.idleRoundsBeforeExit) return false;
  _ownUnansweredRounds = 0;
  // Pushed before PlayerLeaves, after which PushTable would drop it.
  PushTable("room.exitToMeta", {{"roomId", _roomId}, {"isForceChangeScreen", true}, {"isShowExitBanner", true}});
  PlayerLeaves();
  return true;
}

void RoomTable::PlayerLeaves() {
  const int seat = SeatOf(_options.ownUserId);
  if (seat < 0) return;
  _seats[static_cast<size_t>(seat)].reset();
  // What the table does from now on is no longer the player's business: nothing of it is pushed.
  if (_spinner == _options.ownUserId || _chosen == _options.ownUserId) EndRound();
}

// ---- Clock

void RoomTable::Advance(double seconds) {
  const double target = _now + seconds;
  // Due actions in their order; an action may add more.
  while (true) {
    // Among actions due at the same time the first one added runs first, since min_element gives
    // the earliest of equals.
    auto next = std::min_element(_due.begin(), _due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    if (next == _due.end() || next->at > target) break;
    // The clock stops at the action's own time, so what it plans counts from there: in Advance(10)
    // from 0, an action at 3 that plans another 4 seconds later has it run at 7, within the same
    // call.
    _now = next->at;
    // Taken out and erased before it runs: an action may add to `_due` or clear it through
    // NewTable, and either would invalidate the iterator.
    auto action = std::move(next->action);
    _due.erase(next);
    action();
  }
  _now = target;
  // Called once for the whole step, so a bottle round moves on by one phase at most, however many
  // seconds passed. To see each phase, advance in several calls.
  AutoStep();
  BotChatter();
  BotGifts();
}

void RoomTable::BotGifts() {
  if (!_options.autoPlay || _options.botGiftInterval <= 0 || !ownPlayerSeated()) return;
  if (_nextBotGift == 0) _nextBotGift = _now + _options.botGiftInterval;
  // One round of gifts at most per call, and the next is planned from now, so a long step does not
  // bring a burst.
  if (_now < _nextBotGift) return;
  _nextBotGift = _now + _options.botGiftInterval;
  std::vector<uint64_t> bots;
  for (auto& s : _seats)
    if (s && s->userId != _options.ownUserId) bots.push_back(s->userId);
  // A sender and at least one receiver are needed; the turn is used up all the same.
  if (bots.size() < 2) return;
  std::shuffle(bots.begin(), bots.end(), _rng);
  // One bot sends a few of one gift to two others.
  nlohmann::json receivers = nlohmann::json::array();
  // The sender is index 0 of the shuffled list, so receivers start at 1 and are two at most, with
  // gifts 12 and 13.
  for (size_t i = 1; i < std::min<size_t>(bots.size(), 3); ++i)
    receivers.push_back({{"receiverId", bots[i]}, {"gifts", nlohmann::json::array({{{"giftId", 11 + i}, {"count", 3}}})}});
  PushTable("room.newMultipleGifts", {{"senderId", bots[0]}, {"receivers", receivers}, {"roomId", _roomId}});
}

void RoomTable::AutoStep() {
  // The table is played for the player: without the player it stands still.
  if (!ownPlayerSeated()) return;
  // A truth-or-dare table plays its own rounds.
  if (_kind.roomPlayType == 1) {
    if (_options.autoPlay) _impl->tod->Advance(_now);
    return;
  }
  // A spy table plays its own games.
  if (_kind.roomPlayType == 2) {
    if (_options.autoPlay) _impl->spy->Advance(_now);
    return;
  }
  // The Answers phase is let through before its time because two answers end it early.
  if (_now < _phaseEnds && _phase != Phase::Answers) return;
  switch (_phase) {
    case Phase::Idle: {
      if (!_options.autoPlay) return;
      std::vector<uint64_t> seated;
      for (auto& s : _seats)
        if (s) seated.push_back(s->userId);
      if (seated.size() < 2) return;
      // Read before the count goes up, so rounds are numbered from 0 here: with four own rounds
      // first, the player spins in 0 and 2, and a bot spins in 1 and 3.
      const bool ownRound = _roundsAtTable < _options.ownRoundsFirst;
      const bool ownSpins = ownRound && _roundsAtTable % 2 == 0;
      std::vector<uint64_t> spinners;
      for (uint64_t id : seated)
        if (ownRound ? (id == _options.ownUserId) == ownSpins : !_options.ownRoundsFirst || id != _options.ownUserId)
          spinners.push_back(id);
      // If the rule leaves nobody, any seated player spins, so the table does not stall.
      if (spinners.empty()) spinners = seated;
      ++_roundsAtTable;
      StartRound(spinners[std::uniform_int_distribution<size_t>(0, spinners.size() - 1)(_rng)]);
      break;
    }
    case Phase::Chance: {
      // Without automatic play the round waits here until Spin is called from outside.
      if (!_options.autoPlay) break;
      // In the player's own rounds a bot that spins chooses the player.
      const bool ownRound = _roundsAtTable <= _options.ownRoundsFirst && _spinner != _options.ownUserId;
      const uint64_t chosen = ownRound && ownPlayerSeated() ? _options.ownUserId : PickChosen(_spinner);
      Spin(chosen);
      break;
    }
    case Phase::Spin:
      // From this step on Answer accepts answers; the spin time has passed.
      _phase = Phase::Answers;
      _phaseEnds = _now + _options.timeoutAnswer;
      break;
    case Phase::Answers: {
      const Seat* a = FindSeat(_spinner);
      const Seat* b = FindSeat(_chosen);
      const bool both = a && b && a->answer && b->answer;
      if (!both && _now < _phaseEnds) return;
      // The player's exit has already ended the round and set the pause, so the phase must not be
      // overwritten below.
      if (TakesIdlePlayerOut()) return;
      _phase = Phase::AfterAnswers;
      _phaseEnds = _now + _options.timeoutAfterAnswer;
      break;
    }
    case Phase::AfterAnswers: {
      EndRound();
      if (std::uniform_real_distribution<double>(0, 1)(_rng) < _options.botLeaveChance) {
        std::vector<uint64_t> bots;
        for (auto& s : _seats)
          if (s && s->isBot && !s->staysSeated) bots.push_back(s->userId);
        if (!bots.empty()) {
          const uint64_t leaving = bots[std::uniform_int_distribution<size_t>(0, bots.size() - 1)(_rng)];
          const int seat = SeatOf(leaving);
          // Read before BotLeaves empties the seat this looks into.
          const int gender = FindSeat(leaving)->gender;
          BotLeaves(leaving);
          // Half a second later a bot of the other gender takes the seat; if somebody sits there
          // by then, BotEnters does nothing.
          _due.push_back({_now + 0.5, [this, seat, gender] { BotEnters(seat, 1 - gender); }});
        }
      }
      break;
    }
  }
}

}  // namespace sandbox

namespace sandbox {

// Fills `tutorialData` with twelve cards made from seats that are not put on the table, so a game
// in progress is not touched.
void RoomTable::ServeNewPlayerTutorial() {
  nlohmann::json players = nlohmann::json::array();
  Seat own;
  own.userId = _options.ownUserId;
  own.firstName = _options.ownName;
  own.gender = _options.ownGender;
  players.push_back(SeatProfile(own));
  const auto hostile = HostileNames(_http.baseUrl());
  // Eleven bots of both sexes, every third with a name a hostile player could pick.
  for (uint64_t i = 1; i < 12; ++i) {
    Seat bot;
    // Ids 700001 to 700011, a range of their own beside the counter SeatBot uses.
    bot.userId = 700000 + i;
    bot.gender = static_cast<int>(i % 2);
    // Bots 3, 6 and 9 take hostile entries 3, 6 and 1, the last because 9 wraps around the eight
    // names.
    bot.firstName = i % 3 == 0 ? hostile[i % hostile.size()] : BotName(bot.gender, i);
    bot.vorles = i * 3;
    players.push_back(SeatProfile(bot));
  }
  tutorialData = {{"players", players},       {"state", 0},           {"gift_id_female", 1}, {"gift_id_male", 2},
                  {"coins_count", 150},       {"coins_icon_url", ""}, {"experiments", nlohmann::json::array()},
                  {"isNeedAge", false},       {"isNeedPhoto", false}, {"isNeedName", false}};
}

}  // namespace sandbox
