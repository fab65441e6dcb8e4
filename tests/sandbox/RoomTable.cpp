#include "sandbox/RoomTable.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

namespace {

// A field of a request: the query, a JSON body or a form part.
std::string RoomField(const ReceivedRequest& r, const std::string& name) {
  if (auto q = r.Query(name)) return *q;
  nlohmann::json body = r.Json();
  if (body.is_object() && body.contains(name)) {
    const auto& v = body[name];
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  if (const FormPart* p = r.Part(name)) return p->data;
  return {};
}

uint64_t FieldId(const ReceivedRequest& r, const std::string& name) {
  const std::string text = RoomField(r, name);
  try {
    return text.empty() ? 0 : std::stoull(text);
  } catch (...) {
    return 0;
  }
}

const char* const kFemaleNames[] = {"Alina", "Vera", "Mila", "Sofia", "Dasha", "Lena", "Katya", "Nika"};
const char* const kMaleNames[] = {"Ivan", "Oleg", "Pavel", "Artem", "Denis", "Kirill", "Maxim", "Roman"};

}  // namespace

struct RoomTable::Impl {
  std::map<std::string, int> failing;
  QTimer timer;
  std::chrono::steady_clock::time_point last;
};

RoomTable::RoomTable(Sandbox& http, SessionSocket& socket, Options options)
    : _http(http), _socket(socket), _options(std::move(options)), _rng(_options.seed), _impl(std::make_unique<Impl>()) {
  _roomId = _options.roomId - 1;
  NewTable();
  // The player starts outside rooms; a search or a join seats the player at a table.
  _seats[0].reset();
  _roomsVisited = 0;
  Install();
}

RoomTable::~RoomTable() { _socket.SetMessageHandler("room", nullptr); }

void RoomTable::FailPath(const std::string& path, int times) { _impl->failing[path] += times; }

void RoomTable::RunRealTime() {
  _impl->last = std::chrono::steady_clock::now();
  QObject::connect(&_impl->timer, &QTimer::timeout, [this] {
    auto now = std::chrono::steady_clock::now();
    Advance(std::chrono::duration<double>(now - _impl->last).count());
    _impl->last = now;
  });
  _impl->timer.start(50);
}

void RoomTable::NewTable() {
  ++_roomId;
  ++_roomsVisited;
  _seats.assign(12, std::nullopt);
  _phase = Phase::Idle;
  _spinner = _chosen = 0;
  _due.clear();
  _chat.clear();
  _phaseEnds = _now + _options.pauseBetweenRounds;
  const int filled = std::clamp(_options.seatsFilled, 1, 12);
  Seat own;
  own.userId = _options.ownUserId;
  own.firstName = _options.ownName;
  own.gender = _options.ownGender;
  own.isBot = false;
  _seats[0] = own;
  for (int i = 1; i < filled; ++i) SeatBot(i, i % 2);
}

nlohmann::json RoomTable::SeatProfile(const Seat& s) const {
  const std::string photo = "http://127.0.0.1/photo/" + std::to_string(s.userId);
  return {{"userId", s.userId}, {"firstName", s.firstName}, {"gender", s.gender}, {"age", 20 + static_cast<int>(s.userId % 15)},
          {"vorlesCount", s.vorles}, {"photo", {{"100", photo + "/100"}, {"200", photo + "/200"}}}};
}

nlohmann::json RoomTable::Status() const {
  nlohmann::json status = Answer::DefaultStatus();
  const bool seated = ownPlayerSeated();
  status["roomId"] = seated ? _roomId : 0;
  status["state"] = seated ? 3 : 1;
  return status;
}

nlohmann::json RoomTable::Snapshot() const {
  nlohmann::json players = nlohmann::json::array();
  nlohmann::json positions = nlohmann::json::object();
  nlohmann::json kicked = nlohmann::json::array();
  for (size_t i = 0; i < _seats.size(); ++i) {
    if (!_seats[i]) continue;
    const Seat& s = *_seats[i];
    players.push_back(SeatProfile(s));
    positions[std::to_string(s.userId)] = static_cast<int>(i);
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
                          {"roomPlayType", 0},
                          {"maxSlotAmount", 12},
                          {"channelName", ""},
                          {"isMusicRoom", false},
                          {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}};
  // The owner's whole id: a cut one could name another player.
  if (_options.ownerId != 0) snapshot["ownerId"] = _options.ownerId;
  return snapshot;
}

const RoomTable::Seat* RoomTable::FindSeat(uint64_t userId) const {
  for (const auto& s : _seats)
    if (s && s->userId == userId) return &*s;
  return nullptr;
}

int RoomTable::SeatOf(uint64_t userId) const {
  for (size_t i = 0; i < _seats.size(); ++i)
    if (_seats[i] && _seats[i]->userId == userId) return static_cast<int>(i);
  return -1;
}

void RoomTable::Push(const std::string& method, const nlohmann::json& data) { _socket.Push(method, data.dump()); }

void RoomTable::PushToOtherRoom(const std::string& method, nlohmann::json data) {
  data["roomId"] = _roomId + 1000;
  Push(method, data);
}

// ---- Moves

void RoomTable::StartRound(uint64_t spinnerId) {
  _spinner = spinnerId;
  _chosen = 0;
  _roundId = "round-" + std::to_string(_roomId) + "-" + std::to_string(++_roundCount);
  for (auto& s : _seats)
    if (s) s->answer = 0;
  nlohmann::json vorles = nlohmann::json::object();
  for (auto& s : _seats)
    if (s) vorles[std::to_string(s->userId)] = s->vorles;
  _phase = Phase::Chance;
  _phaseEnds = _now + _options.timeoutChance;
  Push("room.started", {{"fromUserId", spinnerId}, {"roomId", _roomId}, {"roundId", _roundId}, {"vorles", vorles},
                        {"increaseChanceFactor", nlohmann::json::object()}});
}

uint64_t RoomTable::PickChosen(uint64_t spinner) {
  const Seat* s = FindSeat(spinner);
  std::vector<uint64_t> candidates;
  for (auto& seat : _seats)
    if (seat && seat->userId != spinner && (!s || seat->gender != s->gender)) candidates.push_back(seat->userId);
  if (candidates.empty())
    for (auto& seat : _seats)
      if (seat && seat->userId != spinner) candidates.push_back(seat->userId);
  if (candidates.empty()) return 0;
  return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(_rng)];
}

void RoomTable::Spin(uint64_t toUserId) {
  _chosen = toUserId;
  _phase = Phase::Spin;
  _phaseEnds = _now + _options.timeoutSpinning;
  Push("room.spinned", {{"roomId", _roomId}, {"roundId", _roundId}, {"fromUserId", _spinner}, {"toUserId", toUserId},
                        {"mutualVorlAnimationId", 1}, {"moveCenterAnimationId", 2}});
  // The two round players' bots answer a while after the spin has ended.
  const double at = _now + _options.timeoutSpinning + _options.botAnswerDelay;
  const std::string round = _roundId;
  for (uint64_t id : {_spinner, _chosen}) {
    const Seat* seat = FindSeat(id);
    if (!seat || !seat->isBot) continue;
    const int value = std::uniform_real_distribution<double>(0, 1)(_rng) < 0.7 ? 2 : 1;
    _due.push_back({at, [this, id, value, round] {
                      if (_roundId == round && _phase != Phase::Idle) Answer(id, value);
                    }});
  }
}

void RoomTable::Answer(uint64_t senderId, int value) {
  const int seat = SeatOf(senderId);
  if (seat < 0 || (senderId != _spinner && senderId != _chosen) || _seats[static_cast<size_t>(seat)]->answer) return;
  _seats[static_cast<size_t>(seat)]->answer = value;
  const uint64_t receiver = senderId == _spinner ? _chosen : _spinner;
  if (value == 2)
    if (const int r = SeatOf(receiver); r >= 0) ++_seats[static_cast<size_t>(r)]->vorles;
  Push("room.answered", {{"answer", value}, {"answerBefore", 0}, {"fromUserId", _spinner}, {"receiverId", receiver},
                         {"senderId", senderId}, {"toUserId", _chosen}, {"roomId", _roomId}, {"roundId", _roundId},
                         {"timeoutAnswered", 0}});
}

void RoomTable::EndRound() {
  _phase = Phase::Idle;
  _phaseEnds = _now + _options.pauseBetweenRounds;
  for (auto& s : _seats)
    if (s) s->answer = 0;
  _spinner = _chosen = 0;
}

void RoomTable::BotLeaves(uint64_t userId) {
  const int seat = SeatOf(userId);
  if (seat < 0) return;
  _seats[static_cast<size_t>(seat)].reset();
  Push("room.userExit", {{"roomId", _roomId}, {"userId", userId}});
}

uint64_t RoomTable::BotEnters(int position, int gender) {
  const uint64_t id = SeatBot(position, gender);
  if (!id) return 0;
  Push("room.userEnter", {{"position", position}, {"roomId", _roomId}, {"user", SeatProfile(*FindSeat(id))},
                          {"decorInfo", {{"backgroundId", 0}, {"isBackgroundChanged", false}}}});
  return id;
}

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

uint64_t RoomTable::SeatBot(int position, int gender) {
  if (position < 0 || position >= 12 || _seats[static_cast<size_t>(position)]) return 0;
  Seat bot;
  bot.userId = ++_nextBotId;
  // Every other bot takes a name a hostile player could pick.
  const auto& names = gender ? kMaleNames : kFemaleNames;
  const auto hostile = HostileNames(_http.baseUrl());
  bot.firstName = bot.userId % 2 ? hostile[(bot.userId / 2 + (gender ? 4u : 0u)) % hostile.size()] : names[bot.userId % 8];
  bot.gender = gender;
  bot.vorles = bot.userId % 40;
  _seats[static_cast<size_t>(position)] = bot;
  return bot.userId;
}

void RoomTable::Kick(uint64_t senderId, uint64_t receiverId, bool golden) {
  const int seat = SeatOf(receiverId);
  if (seat >= 0) (golden ? _seats[static_cast<size_t>(seat)]->golden : _seats[static_cast<size_t>(seat)]->kicked) = true;
  Push("kick.kicked", {{"senderId", senderId}, {"receiverId", receiverId}, {"roomId", _roomId}, {"isGoldenKick", golden}});
}

void RoomTable::Save(uint64_t senderId, uint64_t receiverId) {
  if (const int seat = SeatOf(receiverId); seat >= 0) _seats[static_cast<size_t>(seat)]->kicked = false;
  Push("kick.saved", {{"senderId", senderId}, {"receiverId", receiverId}, {"roomId", _roomId}});
}

void RoomTable::ChatLine(uint64_t fromUserId, const std::string& text) {
  const Seat* s = FindSeat(fromUserId);
  nlohmann::json line{{"id", "line-" + std::to_string(_chat.size() + 1)}, {"type", "ChatMessage"}, {"text", text},
                      {"user", s ? SeatProfile(*s) : nlohmann::json{{"userId", fromUserId}}}};
  _chat.push_back(line);
  Push("chat.new", {{"chatMessage", line}, {"roomId", _roomId}});
}

void RoomTable::SetBackground(uint64_t byUserId, int backgroundId) {
  const Seat* s = FindSeat(byUserId);
  Push("room.setBackground", {{"roomId", _roomId}, {"backgroundId", backgroundId},
                              {"user", s ? SeatProfile(*s) : nlohmann::json(nullptr)}});
}

void RoomTable::MovePlayerToNewRoom(bool fromQueue) {
  NewTable();
  Push("room.changed", {{"roomId", _roomId}, {"fromQueue", fromQueue}, {"isVoice", false}, {"roomPlayType", 0}});
}

// ---- Clock

void RoomTable::Advance(double seconds) {
  const double target = _now + seconds;
  // Due actions in their order; an action may add more.
  while (true) {
    auto next = std::min_element(_due.begin(), _due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    if (next == _due.end() || next->at > target) break;
    _now = next->at;
    auto action = std::move(next->action);
    _due.erase(next);
    action();
  }
  _now = target;
  AutoStep();
}

void RoomTable::AutoStep() {
  if (_now < _phaseEnds && _phase != Phase::Answers) return;
  switch (_phase) {
    case Phase::Idle: {
      if (!_options.autoPlay) return;
      std::vector<uint64_t> seated;
      for (auto& s : _seats)
        if (s) seated.push_back(s->userId);
      if (seated.size() < 2) return;
      StartRound(seated[std::uniform_int_distribution<size_t>(0, seated.size() - 1)(_rng)]);
      break;
    }
    case Phase::Chance:
      if (_options.autoPlay) Spin(PickChosen(_spinner));
      break;
    case Phase::Spin:
      _phase = Phase::Answers;
      _phaseEnds = _now + _options.timeoutAnswer;
      break;
    case Phase::Answers: {
      const Seat* a = FindSeat(_spinner);
      const Seat* b = FindSeat(_chosen);
      const bool both = a && b && a->answer && b->answer;
      if (!both && _now < _phaseEnds) return;
      _phase = Phase::AfterAnswers;
      _phaseEnds = _now + _options.timeoutAfterAnswer;
      break;
    }
    case Phase::AfterAnswers: {
      EndRound();
      if (std::uniform_real_distribution<double>(0, 1)(_rng) < _options.botLeaveChance) {
        std::vector<uint64_t> bots;
        for (auto& s : _seats)
          if (s && s->isBot) bots.push_back(s->userId);
        if (!bots.empty()) {
          const uint64_t leaving = bots[std::uniform_int_distribution<size_t>(0, bots.size() - 1)(_rng)];
          const int seat = SeatOf(leaving);
          const int gender = FindSeat(leaving)->gender;
          BotLeaves(leaving);
          _due.push_back({_now + 0.5, [this, seat, gender] { BotEnters(seat, 1 - gender); }});
        }
      }
      break;
    }
  }
}

// ---- Routes

void RoomTable::Install() {
  auto route = [this](const std::string& path, std::function<nlohmann::json(const ReceivedRequest&)> answer) {
    _http.SetHandler(path, [this, path, answer](const ReceivedRequest& r) {
      if (auto it = _impl->failing.find(path); it != _impl->failing.end() && it->second > 0) {
        --it->second;
        return Answer::Error(500, 500, "sandbox: failing " + path);
      }
      return Answer::Envelope(answer(r), Status());
    });
  };
  route("api/room/get", [this](const ReceivedRequest&) { return Snapshot(); });
  route("api/room/search", [this](const ReceivedRequest&) {
    _due.push_back({_now + 0.2, [this] { MovePlayerToNewRoom(false); }});
    return nlohmann::json{{"result", true}};
  });
  route("api/room/answer", [this](const ReceivedRequest& r) {
    int value = 1;
    try {
      value = std::stoi(RoomField(r, "answer"));
    } catch (...) {
    }
    Answer(_options.ownUserId, value);
    return nlohmann::json{{"result", true}};
  });
  route("api/room/incrementChance", [this](const ReceivedRequest&) {
    if (const int seat = SeatOf(_options.ownUserId); seat >= 0) _seats[static_cast<size_t>(seat)]->chance = 1.5f;
    Push("room.incrementedChance", {{"roundId", _roundId}, {"senderId", _options.ownUserId}, {"fromUserId", _options.ownUserId},
                                    {"percent", 50}, {"roomId", _roomId}});
    return nlohmann::json{{"result", true}};
  });
  route("api/room/sit_down_to_friend", [this](const ReceivedRequest&) {
    nlohmann::json answer = nextJoinAnswer;
    if (answer.value("result", false) && !answer.value("queue", false))
      _due.push_back({_now + 0.2, [this] { MovePlayerToNewRoom(false); }});
    return answer;
  });
  route("api/room/remove_from_queue", [](const ReceivedRequest&) { return nlohmann::json{{"result", true}}; });
  route("api/room/onlineCheck", [](const ReceivedRequest&) { return nlohmann::json{{"success", true}}; });
  route("api/products/use_robber", [this](const ReceivedRequest& r) {
    Push("robber.stealing", {{"senderId", _options.ownUserId}, {"receiverId", FieldId(r, "receiverId")}, {"roomId", _roomId}});
    return nlohmann::json{{"succes", true}};
  });
  route("api/chat/list", [this](const ReceivedRequest&) { return nlohmann::json{{"list", _chat}, {"topic", nullptr}}; });
  route("api/chat/send", [this](const ReceivedRequest& r) {
    const Seat* own = FindSeat(_options.ownUserId);
    _chat.push_back({{"id", "line-" + std::to_string(_chat.size() + 1)}, {"type", "ChatMessage"}, {"text", RoomField(r, "message")},
                     {"user", own ? SeatProfile(*own) : nlohmann::json{{"userId", _options.ownUserId}}}});
    return nlohmann::json{{"result", true}, {"error", ""}};
  });
  route("api/kick/kick", [this](const ReceivedRequest& r) {
    Kick(_options.ownUserId, FieldId(r, "receiverId"), false);
    return nlohmann::json{{"success", true}, {"goldenKickCount", 2}, {"canGoldenKick", true}};
  });
  route("api/kick/save", [this](const ReceivedRequest& r) {
    Save(_options.ownUserId, FieldId(r, "receiverId"));
    return nlohmann::json{{"result", true}};
  });
  // Host tools: the server decides rights on whole 64-bit ids.
  route("api/room/setAdminLabel", [this](const ReceivedRequest& r) {
    if (_options.ownerId == 0 || _options.ownerId != _options.ownUserId) {
      ++refusedHostRequests;
      return nlohmann::json{{"success", false}};
    }
    _label = RoomField(r, "text");
    Push("room.updateLabel", {{"text", _label}});
    return nlohmann::json{{"success", true}};
  });
  route("api/entertainer/removeChatMessage", [this](const ReceivedRequest& r) {
    if (_options.ownerId == 0 || _options.ownerId != _options.ownUserId) {
      ++refusedHostRequests;
      return nlohmann::json{{"success", false}};
    }
    const uint64_t author = FieldId(r, "userId");
    const std::string text = RoomField(r, "text");
    std::erase_if(_chat, [&](const nlohmann::json& l) { return l.value("text", "") == text && l["user"].value("userId", 0ull) == author; });
    Push("room.removeChatMessage", {{"authorId", author}, {"text", text}});
    return nlohmann::json{{"success", true}};
  });
  route("api/dating/getRoomUsers", [this](const ReceivedRequest& r) {
    int count = 6;
    try {
      count = std::stoi(RoomField(r, "count"));
    } catch (...) {
    }
    nlohmann::json users = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
      Seat s;
      s.userId = 800000 + static_cast<uint64_t>(i);
      s.firstName = kFemaleNames[i % 8];
      users.push_back({{"profile", SeatProfile(s)}, {"roomId", 500 + i}, {"matchPercent", 90 - i}});
    }
    return nlohmann::json{{"success", true}, {"users", users}};
  });
  route("api/room/chooseRoom", [this](const ReceivedRequest&) {
    _due.push_back({_now + 0.2, [this] { MovePlayerToNewRoom(false); }});
    return nlohmann::json{{"success", true}};
  });
  route("api/tutorial/get", [this](const ReceivedRequest&) {
    return tutorialData.is_null() ? nlohmann::json::object() : nlohmann::json{{"result", tutorialData}};
  });
  route("api/tutorial/set_state", [this](const ReceivedRequest& r) {
    savedTutorialStates.push_back(static_cast<int>(FieldId(r, "state")));
    return nlohmann::json{{"result", true}};
  });
  route("api/tutorial/sendStepStatistics", [this](const ReceivedRequest& r) {
    tutorialStepStatistics.push_back(static_cast<int>(FieldId(r, "stepId")));
    return nlohmann::json{{"result", true}};
  });
  _socket.SetMessageHandler("room", [this](const std::string& method, const std::string& dataJson) -> std::optional<std::string> {
    auto data = nlohmann::json::parse(dataJson, nullptr, false);
    if (method == "room.change") {
      _due.push_back({_now + 0.2, [this] { MovePlayerToNewRoom(false); }});
    } else if (method == "room.exit") {
      if (data.is_object() && data.value("exit_now", data.value("now", false))) {
        if (const int seat = SeatOf(_options.ownUserId); seat >= 0) _seats[static_cast<size_t>(seat)].reset();
      }
    }
    return std::nullopt;
  });
}

}  // namespace sandbox
