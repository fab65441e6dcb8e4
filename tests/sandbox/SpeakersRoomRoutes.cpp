/*
 * Keeps a set of voice rooms in memory, answers room requests against them and reports changes as
 * pushes on the session socket. Changes come from three sides, the "api/speakersRoom/" routes, the
 * "sandbox/speakers-room/" switches and a timed cycle of moves, all working on one
 * SpeakersRoomWorld. They meet in `currentRoomId`: the room route sets it, exitRoom clears it, and
 * most moves and routes do nothing or refuse while it names no room. Handlers change the world
 * first, push next and answer last, so a client may see the push before the reply.
 */
#include "sandbox/SpeakersRoomRoutes.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QTimer>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {
// Slot ids run from 1 to this count without gaps, both in Default() and in rooms made by editRoom.
// LifeMove relies on that when it takes the number of slots as the id of the last one.
constexpr int kSpeakersSlotCount = 8;

// The result points into `room.players`, so it is good only until a player is added to or erased
// from that room. Null means the user is not there.
SpeakersRoomWorld::Player* SpeakersPlayerIn(SpeakersRoomWorld::Room& room, uint64_t userId) {
  for (auto& p : room.players)
    if (p.userId == userId) return &p;
  return nullptr;
}
}  // namespace

// Ids are derived from the room number so that they never meet: room 3 has owner 9003 and bots
// 7031 and 7032. The bot-gifts route rebuilds the first bot's id with the same formula. `names`
// needs an entry for every pass of the loop.
SpeakersRoomWorld SpeakersRoomWorld::Default() {
  SpeakersRoomWorld w;
  const char* names[] = {"Anna", "Boris", "Clara", "Dmitri", "Elena", "Fedor", "Galina", "Hugo", "Irina", "Jan", "Katya", "Lev"};
  for (int id = 1; id <= 12; ++id) {
    Room r;
    r.roomId = id;
    r.ownerId = 9000 + static_cast<uint64_t>(id);
    r.title = "Room " + std::to_string(id);
    r.description = "Talk with " + std::string(names[id - 1]);
    // Spreads the rooms over tags 1 to 3: room 1 gets tag 2, room 2 gets tag 3, room 3 gets tag 1.
    r.hashTags = {1 + id % 3};
    for (int s = 1; s <= kSpeakersSlotCount; ++s) r.slotList.push_back({s, false, false});
    r.players.push_back({r.ownerId, names[id - 1], 1, 10});
    r.players.push_back({7000 + static_cast<uint64_t>(id) * 10 + 1, "Bot " + std::to_string(id) + "a", 2, 5});
    r.players.push_back({7000 + static_cast<uint64_t>(id) * 10 + 2, "Bot " + std::to_string(id) + "b", 0, 0});
    // The sum of the three starting scores, 10 + 5 + 0. BotEarns later raises the player's and the
    // room's points together.
    r.points = 15;
    w.rooms[id] = r;
  }
  return w;
}

// The pointer leads into a map node, so it stays good when other rooms are added. Room numbers
// start at 1, which is why a `currentRoomId` of 0 finds nothing and stands for being outside.
SpeakersRoomWorld::Room* SpeakersRoomWorld::Find(int roomId) {
  auto it = rooms.find(roomId);
  return it == rooms.end() ? nullptr : &it->second;
}

json SpeakersRoomWorld::PlayerJson(const Player& p) const {
  json profile = {{"userId", p.userId}, {"firstName", p.name}};
  // The optional blocks are left out when their flag is off, not sent as false or empty.
  if (p.newbie) profile["canReceiveFreeNewbieGift"] = true;
  if (p.relationship) profile["relationship"] = {{"relationshipUsersCount", 1}};
  if (p.richEffects)
    profile["active_effects"] = json::array({{{"effectId", 5}, {"effectType", "room_enter_effect"}, {"version", 2}},
                                             {{"effectId", 6}, {"effectType", "room_exit_effect"}, {"version", 2}}});
  return {{"voicePoint", p.points}, {"voiceSlot", p.slot}, {"profile", profile}};
}

// The form used wherever a room is seen from outside: the list, an invitation, an owner's entry.
// RoomJson starts from it, so a field added here reaches the full form too.
json SpeakersRoomWorld::ShortJson(const Room& r) const {
  return {{"id", r.roomId},         {"ownerId", r.ownerId},   {"title", r.title},
          {"description", r.description}, {"hashTags", r.hashTags}, {"iconUrl", r.iconUrl},
          {"userCount", r.players.size()}, {"points", r.points},   {"isFavorite", r.isFavorite}};
}

json SpeakersRoomWorld::RoomJson(const Room& r) const {
  json room = ShortJson(r);
  json players = json::array(), top = json::array(), slotList = json::array();
  for (const auto& p : r.players) {
    players.push_back(PlayerJson(p));
    // A player with points appears twice, in `players` and in `top`. The top list keeps the order
    // of `players`; it is filtered, not sorted by points.
    if (p.points > 0) top.push_back(PlayerJson(p));
  }
  for (const auto& s : r.slotList) slotList.push_back({{"slotId", s.slotId}, {"isMuted", s.isMuted}, {"isBlocked", s.isBlocked}});
  room["players"] = players;
  room["top"] = top;
  room["slots"] = slotList;
  // A room is entered with no chat history; lines reach the client only through later chatNew
  // pushes.
  room["messages"] = json::array();
  room["admin_message"] = r.adminMessage;
  room["voiceCommunication"] = {{"channelName", "speakers-" + std::to_string(r.roomId)}, {"token", "token-" + std::to_string(r.roomId)}};
  return room;
}

json SpeakersRoomWorld::ChatLine(uint64_t userId, const std::string& name, const std::string& text) const {
  // The counter belongs to the process, not to a world, so line ids stay unique even when several
  // worlds are made one after another. The first is "speakers-line-1".
  static int lineId = 0;
  return {{"id", "speakers-line-" + std::to_string(++lineId)},
          {"type", "ChatMessage"},
          {"message", text},
          // The guests write in Spanish, the player in the translator's language.
          {"lang", userId == ownUserId ? "en" : "es"},
          {"user", {{"userId", userId}, {"firstName", name}}}};
}

// The slot is taken as given, with no check that it is free or open; that is up to the caller.
void SpeakersRoomWorld::BotEnters(SessionSocket& socket, uint64_t userId, const std::string& name, int slot) {
  Room* r = Find(currentRoomId);
  if (!r) return;
  Player p{userId, name, slot, 0};
  // Someone already in the room is overwritten, not added again, so one user keeps one entry. It
  // also starts him afresh: points go back to 0 and the newbie, relationship and effect flags are
  // cleared.
  if (Player* there = SpeakersPlayerIn(*r, userId))
    *there = p;
  else
    r->players.push_back(p);
  socket.Push("speakersRoom.userEnter", json{{"user", PlayerJson(p)}}.dump());
}

void SpeakersRoomWorld::BotLeaves(SessionSocket& socket, uint64_t userId) {
  Room* r = Find(currentRoomId);
  if (!r) return;
  int slot = 0;
  // The slot must be read while the entry still exists, since the push names the slot that became
  // free. It is captured by reference because the algorithm may copy the predicate. If the user is
  // not in the room, the push still goes out, with slot 0.
  std::erase_if(r->players, [&](const Player& p) {
    if (p.userId != userId) return false;
    slot = p.slot;
    return true;
  });
  socket.Push("speakersRoom.userExit", json{{"userId", userId}, {"slotId", slot}}.dump());
}

// Seats the player without looking at the slot's state, so callers check first that it is free. An
// absent user changes nothing in the room, yet the push is sent all the same.
void SpeakersRoomWorld::BotTakesSlot(SessionSocket& socket, uint64_t userId, int slot) {
  Room* r = Find(currentRoomId);
  if (!r) return;
  if (Player* p = SpeakersPlayerIn(*r, userId)) p->slot = slot;
  socket.Push("speakersRoom.slotUse", json{{"userId", userId}, {"slotId", slot}}.dump());
}

void SpeakersRoomWorld::BotSays(SessionSocket& socket, uint64_t userId, const std::string& text) {
  Room* r = Find(currentRoomId);
  if (!r) return;
  const Player* p = SpeakersPlayerIn(*r, userId);
  // A speaker who is not in the room still gets his line through, under the name "Guest".
  socket.Push("speakersRoom.chatNew", json{{"message", ChatLine(userId, p ? p->name : "Guest", text)}}.dump());
}

void SpeakersRoomWorld::BotEarns(SessionSocket& socket, uint64_t userId, int points) {
  Room* r = Find(currentRoomId);
  if (!r) return;
  Player* p = SpeakersPlayerIn(*r, userId);
  if (!p) return;
  // The push carries the player's new total, not the gain: an owner with 10 points who earns 5 is
  // pushed as 15, while the room goes from 15 to 20.
  p->points += points;
  r->points += points;
  socket.Push("speakersRoom.updateRoomPoint", json{{"userId", userId}, {"points", p->points}}.dump());
}

void SpeakersRoomWorld::BotGiftsSpeakers(SessionSocket& socket, uint64_t userId, uint32_t giftId, int count) {
  Room* r = Find(currentRoomId);
  if (!r) return;
  Player* sender = SpeakersPlayerIn(*r, userId);
  if (!sender) return;
  json receivers = json::array();
  // Listeners (slot 0) and the sender get nothing. The sender himself need not be seated, only
  // present; if nobody else is seated, the push goes out with an empty receiver list.
  for (const auto& p : r->players)
    if (p.slot != 0 && p.userId != userId) receivers.push_back({{"receiverId", p.userId}, {"gifts", json::array({{{"giftId", giftId}, {"count", count}}})}});
  // The announcement travels inside the gift push as a speakers room admin message. No points are
  // changed by a gift.
  const json line = {{"text", sender->name + " gave gifts to every speaker"}, {"giftId", giftId}, {"count", count}, {"senderId", userId}};
  socket.Push("room.newMultipleGifts",
              json{{"senderId", userId},
                   {"sender", {{"userId", userId}, {"firstName", sender->name}}},
                   {"receivers", receivers},
                   {"additional", {{"adminMessages", json::array()}, {"speakersRoomAdminMessages", json::array({line})}}}}
                  .dump());
}

// Searches `rooms` directly because Find() is not const. A listener in the room gives false, as
// does being outside any room.
bool SpeakersRoomWorld::IsSpeakerHere(uint64_t userId) const {
  auto it = rooms.find(currentRoomId);
  if (it == rooms.end()) return false;
  const Room* r = &it->second;
  return std::any_of(r->players.begin(), r->players.end(), [userId](const Player& p) { return p.userId == userId && p.slot != 0; });
}

// Goes through the rooms in rising number and takes the first match. The player's own id gives no
// card even while he stands in a room.
std::optional<json> SpeakersRoomWorld::PlayerCard(uint64_t userId) const {
  for (const auto& [id, room] : rooms)
    for (const Player& p : room.players)
      if (p.userId == userId && userId != ownUserId) return json{{"userId", userId}, {"firstName", p.name}};
  return std::nullopt;
}

// Passes `receivers` on unchanged, so the caller supplies the same shape that BotGiftsSpeakers
// builds: a receiverId with its list of gifts. Nothing is sent while the player is outside a room.
void SpeakersRoomWorld::OwnGiftsArrive(SessionSocket& socket, const json& receivers) {
  if (!Find(currentRoomId)) return;
  socket.Push("room.newMultipleGifts",
              json{{"senderId", ownUserId},
                   {"sender", {{"userId", ownUserId}, {"firstName", ownName}}},
                   {"receivers", receivers},
                   {"additional", {{"adminMessages", json::array()}, {"speakersRoomAdminMessages", json::array()}}}}
                  .dump());
}

void SpeakersRoomWorld::NoviceGiftGiven(SessionSocket& socket, uint64_t receiverId) {
  Room* r = Find(currentRoomId);
  Player* p = r ? SpeakersPlayerIn(*r, receiverId) : nullptr;
  // The flag works as a one-time ticket: it is cleared before the push, so a second call for the
  // same player ends here silently.
  if (!p || !p->newbie) return;
  p->newbie = false;
  socket.Push("gift.newbieFreeGift", json{{"sender_id", ownUserId}, {"receiver_id", receiverId}, {"roomId", currentRoomId}}.dump());
}

void SpeakersRoomWorld::BotInvites(SessionSocket& socket, uint64_t userId, const std::string& name, int roomId) {
  // Looks up the room named by the caller, not the current one, so the invitation also works while
  // the player is outside.
  const Room* r = Find(roomId);
  if (!r) return;
  socket.Push("speakersRoom.invite", json{{"profile", {{"userId", userId}, {"firstName", name}}}, {"room", ShortJson(*r)}}.dump());
}

// Only announces the entry; the room's player list is not touched.
void SpeakersRoomWorld::OwnerEnters(SessionSocket& socket, int roomId) {
  const Room* r = Find(roomId);
  if (!r) return;
  socket.Push("speakersRoom.ownerEnter", json{{"room", ShortJson(*r)}}.dump());
}

// ---- The rooms' own life

struct SpeakersRoomWorld::Clock {
  QTimer timer;
  // Measures the time that really passed between ticks, so a late tick makes the life catch up
  // instead of running slow.
  QElapsedTimer elapsed;
};

// Needs a running Qt event loop on this thread. The timer's callback keeps `this` and the socket,
// so the world must already be at its final address and both must live as long as the timer.
// Calling it again replaces the clock, and the old timer stops when its last holder lets it go.
void SpeakersRoomWorld::RunRealTime(SessionSocket& socket) {
  _clock = std::make_shared<Clock>();
  _clock->elapsed.start();
  // restart() returns the milliseconds since the previous tick and begins the next measurement in
  // one step, so no time falls between two ticks.
  QObject::connect(&_clock->timer, &QTimer::timeout, [this, &socket] { Advance(_clock->elapsed.restart() / 1000.0, socket); });
  _clock->timer.start(250);
}

void SpeakersRoomWorld::Advance(double seconds, SessionSocket& socket) {
  // Outside a room, or while the world stands still, the clock waits: the next move comes a full
  // step after the room is entered or the life goes on.
  if (!alive || !Find(currentRoomId)) {
    _lifeClock = 0;
    return;
  }
  _lifeClock += seconds;
  // One long step may hold several moves: with `lifeStep` 3, advancing 7 seconds from zero makes
  // two moves and keeps 1 second for later. `lifeStep` must be above zero, or the loop would never
  // use up the time.
  while (_lifeClock >= lifeStep && alive && Find(currentRoomId)) {
    _lifeClock -= lifeStep;
    LifeMove(socket);
  }
}

// Makes one move of a cycle of eight; with a step of 3 seconds a cycle lasts 24. Entering room 3
// of Default() at the start gives: Boris comes, Clara talks, Boris takes slot 8, Clara earns 5
// points, gives gifts and invites the player to room 1, room 1's owner enters it, Boris leaves.
// The current room must exist, which Advance checks before each call.
void SpeakersRoomWorld::LifeMove(SessionSocket& socket) {
  Room* r = Find(currentRoomId);
  // Id 0 means that no guest is remembered, so it never counts as present.
  auto here = [&](uint64_t id) { return id != 0 && SpeakersPlayerIn(*r, id) != nullptr; };
  // Anyone in the room but the player, the speakers first.
  auto someone = [&](bool speaker) -> const Player* {
    // With `speaker` set, only seated players qualify; without it the first in list order is
    // taken, seated or not. The pointer stays good during the move, because the moves that use it
    // do not add or erase players.
    for (const Player& p : r->players)
      if (p.userId != ownUserId && (!speaker || p.slot != 0)) return &p;
    return nullptr;
  };
  auto otherRoom = [&]() -> int {
    // The map is ordered, so this is the lowest-numbered other room: 2 when the player is in room
    // 1, otherwise 1 with the default rooms. 0 means there is no other.
    for (const auto& [id, room] : rooms)
      if (id != currentRoomId) return id;
    return 0;
  };
  // The count goes up even when the move finds nobody to act, and it is not reset on leaving a
  // room or pausing, so the cycle resumes where it stopped.
  const int move = _lifeMove++ % 8;
  switch (move) {
    case 0: {
      // The first guest not in the room comes; one the room banned is turned away at the door.
      for (const Player& guest : guests) {
        if (here(guest.userId) || guest.userId == ownUserId) continue;
        // A ban does not end the move: with Boris banned, the refusal is counted and Oleg comes
        // instead. If every guest is present or banned, `_lastGuest` stays 0, and the slot and
        // leaving moves of this cycle pass idle.
        if (std::find(r->blackList.begin(), r->blackList.end(), guest.userId) != r->blackList.end()) {
          ++doorRefusals;
          refusals.push_back("userEnter: a banned guest at the door");
          continue;
        }
        // Remembered for the two later moves of the cycle that seat this guest and send him away.
        _lastGuest = guest.userId;
        BotEnters(socket, guest.userId, guest.name, 0);
        return;
      }
      return;
    }
    case 1:
      if (const Player* p = someone(false)) BotSays(socket, p->userId, "Good evening, everyone!");
      return;
    case 2: {
      // The room's last slot, while it is free and open, is the guests' to take.
      const int last = static_cast<int>(r->slotList.size());
      const bool open = std::any_of(r->slotList.begin(), r->slotList.end(), [&](const Slot& s) { return s.slotId == last && !s.isBlocked; });
      const bool taken = std::any_of(r->players.begin(), r->players.end(), [&](const Player& p) { return p.slot == last; });
      // The guest may have been kicked since he came, so his presence is checked again before he
      // is seated.
      if (open && !taken && here(_lastGuest)) BotTakesSlot(socket, _lastGuest, last);
      return;
    }
    case 3:
      if (const Player* p = someone(true)) BotEarns(socket, p->userId, 5);
      return;
    case 4:
      if (const Player* p = someone(true)) BotGiftsSpeakers(socket, p->userId, 1, 1);
      return;
    case 5:
      if (const Player* p = someone(false); p && otherRoom() != 0) BotInvites(socket, p->userId, p->name, otherRoom());
      return;
    case 6:
      if (otherRoom() != 0) OwnerEnters(socket, otherRoom());
      return;
    default:
      if (here(_lastGuest)) BotLeaves(socket, _lastGuest);
      // Forgotten even if he was already gone, so that the next cycle starts without a stale
      // guest.
      _lastGuest = 0;
      return;
  }
}

// The same reason goes two ways: a taken slot is noted as "setSpeaker: a taken slot" and answered
// as "sandbox: a taken slot". Outcomes that a route answers with "success": false do not pass
// through here and leave no note.
Answer VoiceRoutesRefuse(std::vector<std::string>& refusals, const std::string& path, const std::string& why) {
  refusals.push_back(path + ": " + why);
  return Answer::Error(403, 403, "sandbox: " + why);
}

// Asking uses up one planned failure, so a handler should ask once per request. A count of 2 fails
// the next two answers; the count stops at 0, and a path never set is not added to the map.
bool VoiceRoutesFailing(std::map<std::string, int>& failing, const std::string& path) {
  auto it = failing.find(path);
  if (it == failing.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

// The small helpers are copied into each handler that uses them, so they outlast this call.
// `world` and `socket` are held by reference and must live as long as the server may run the
// handlers.
void InstallSpeakersRoomRoutes(Sandbox& server, SessionSocket& socket, SpeakersRoomWorld& world) {
  auto refuse = [&world](const std::string& path, const std::string& why) { return VoiceRoutesRefuse(world.refusals, path, why); };
  auto failing = [&world](const std::string& path) { return VoiceRoutesFailing(world.failing, path); };
  // Anything but a JSON object becomes an empty one, because value() throws on other types. The
  // handlers then fall back to their defaults, such as room 0.
  auto body = [](const ReceivedRequest& r) {
    json b = r.Json();
    return b.is_object() ? b : json::object();
  };
  // The room the player is in; the owner's actions also need the player to own it.
  auto current = [&world]() { return world.Find(world.currentRoomId); };

  server.SetHandler("api/speakersRoom/room", [=, &world, &socket](const ReceivedRequest& r) {
    if (failing("room")) return refuse("room", "failing on purpose");
    const int id = body(r).value("roomId", 0);
    SpeakersRoomWorld::Room* room = world.Find(id);
    // An unknown room and a ban are ordinary answers with "success": false, not refusals, and they
    // leave the player where he was.
    if (!room) return Answer::Envelope({{"success", false}});
    if (std::find(room->blackList.begin(), room->blackList.end(), world.ownUserId) != room->blackList.end())
      return Answer::Envelope({{"success", false}});
    // Entering a room leaves the one before.
    if (world.currentRoomId != 0 && world.currentRoomId != id)
      if (SpeakersRoomWorld::Room* before = world.Find(world.currentRoomId))
        std::erase_if(before->players, [&](const SpeakersRoomWorld::Player& p) { return p.userId == world.ownUserId; });
    // Set only after the old room has lost the player, so he is never listed in two rooms.
    // Entering the room he is already in keeps his entry, with its slot and points.
    world.currentRoomId = id;
    if (!SpeakersPlayerIn(*room, world.ownUserId)) {
      // In his own room the player lands on slot 1, elsewhere in the audience.
      SpeakersRoomWorld::Player me{world.ownUserId, world.ownName, room->ownerId == world.ownUserId ? 1 : 0, 0};
      me.richEffects = world.ownRichEffects;
      room->players.push_back(me);
    }
    (void)socket;
    // Built after the player was added, so the list and the user count already include him. No
    // push announces his own entry.
    return Answer::Envelope({{"success", true}, {"room", world.RoomJson(*room)}});
  });
  server.SetHandler("api/speakersRoom/roomsList", [=, &world](const ReceivedRequest&) {
    if (failing("roomsList")) return refuse("roomsList", "failing on purpose");
    json list = json::array();
    for (const auto& [id, room] : world.rooms) list.push_back(world.ShortJson(room));
    return Answer::Envelope({{"rooms", list}});
  });
  // The request's content is ignored; the answer is whatever `searchRoomId` was set to.
  server.SetHandler("api/speakersRoom/search", [=, &world](const ReceivedRequest&) {
    if (failing("search")) return refuse("search", "failing on purpose");
    return Answer::Envelope({{"success", true}, {"roomId", world.searchRoomId}});
  });
  server.SetHandler("api/speakersRoom/setSpeaker", [=, &world, &socket](const ReceivedRequest& r) {
    const json b = body(r);
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("setSpeaker", "not in a room");
    const uint64_t userId = b.value("userId", uint64_t{0});
    const int slotId = b.value("slotId", 0);
    const bool owner = room->ownerId == world.ownUserId;
    if (userId != world.ownUserId && !owner) return refuse("setSpeaker", "another player's slot");
    SpeakersRoomWorld::Player* p = SpeakersPlayerIn(*room, userId);
    if (!p) return refuse("setSpeaker", "an unknown player");
    // Slot 0 means stepping down to the audience, which needs no slot checks.
    if (slotId != 0) {
      auto slot = std::find_if(room->slotList.begin(), room->slotList.end(), [&](const auto& s) { return s.slotId == slotId; });
      if (slot == room->slotList.end()) return refuse("setSpeaker", "an unknown slot");
      if (slot->isBlocked) return refuse("setSpeaker", "a blocked slot");
      if (slotId == 1 && userId != room->ownerId) return refuse("setSpeaker", "the owner's slot");
      // The player's own entry is left out, so asking again for the slot he already holds
      // succeeds.
      for (const auto& other : room->players)
        if (other.slot == slotId && other.userId != userId) return refuse("setSpeaker", "a taken slot");
    }
    // Overwriting the number also frees the old slot: a move from 3 to 5 sends a single push,
    // naming slot 5.
    p->slot = slotId;
    socket.Push("speakersRoom.slotUse", json{{"userId", userId}, {"slotId", slotId}}.dump());
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/speakersRoom/chatSend", [=, &world, &socket](const ReceivedRequest& r) {
    const json b = body(r);
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("chatSend", "not in a room");
    // Asked after the room check, so a line sent outside a room does not use up the planned
    // failure.
    if (failing("chatSend")) return refuse("chatSend", "failing on purpose");
    // Reasons are used from the front, one per request, before the line is looked at; even an
    // empty line consumes one.
    if (!world.chatRefusals.empty()) {
      const std::string why = world.chatRefusals.front();
      world.chatRefusals.erase(world.chatRefusals.begin());
      return Answer::Envelope({{"success", false}, {"error", why}});
    }
    const std::string text = b.value("message", std::string());
    // A sticker may come without text. The pushed copy carries only the text; the sticker's id
    // stays in `chatSent`.
    if (text.empty() && b.value("stickerId", 0) == 0) return refuse("chatSend", "an empty line");
    world.chatSent.push_back(b);
    // The line counts as accepted and is recorded either way; only its push is left out.
    if (world.copiesLost > 0)
      --world.copiesLost;
    else
      socket.Push("speakersRoom.chatNew", json{{"message", world.ChatLine(world.ownUserId, world.ownName, text)}}.dump());
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
  // A journey's switch: the next chat line's request fails.
  server.SetHandler("sandbox/speakers-room/lose-next-line", [&world](const ReceivedRequest&) {
    // Sets the count instead of adding to it, so two calls in a row still fail a single line.
    world.failing["chatSend"] = 1;
    return Answer::Envelope({{"success", true}});
  });
  // Succeeds outside a room too, and counts every request. The player's slot goes with his entry,
  // and no push is sent.
  server.SetHandler("api/speakersRoom/exitRoom", [=, &world](const ReceivedRequest&) {
    ++world.exitRequests;
    if (SpeakersRoomWorld::Room* room = current())
      std::erase_if(room->players, [&](const SpeakersRoomWorld::Player& p) { return p.userId == world.ownUserId; });
    world.currentRoomId = 0;
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/speakersRoom/updateSlot", [=, &world, &socket](const ReceivedRequest& r) {
    if (failing("updateSlot")) return refuse("updateSlot", "failing on purpose");
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("updateSlot", "not in a room");
    // Without a "slot" object the id falls to 0, which no slot has, so the request is refused as
    // an unknown slot.
    const json slot = body(r).value("slot", json::object());
    const int slotId = slot.value("slotId", 0);
    auto at = std::find_if(room->slotList.begin(), room->slotList.end(), [&](const auto& s) { return s.slotId == slotId; });
    if (at == room->slotList.end()) return refuse("updateSlot", "an unknown slot");
    // The owner locks and mutes any slot; a speaker mutes his own and locks nothing.
    if (room->ownerId != world.ownUserId) {
      const bool holds = std::any_of(room->players.begin(), room->players.end(),
                                     [&](const auto& p) { return p.userId == world.ownUserId && p.slot == slotId; });
      // A missing isBlocked counts as false and must match the slot's present state: a speaker on
      // open slot 4 may send a mute alone, but not isBlocked true.
      if (!holds || slot.value("isBlocked", false) != at->isBlocked) return refuse("updateSlot", "not the owner");
    }
    // Both flags are replaced together; one left out of the request becomes false, so locking a
    // muted slot without isMuted also unmutes it.
    at->isMuted = slot.value("isMuted", false);
    at->isBlocked = slot.value("isBlocked", false);
    // Locking a slot sends its holder to the audience, with updateSlot as the only push. Slot 1 is
    // exempt, so the owner stays seated.
    if (at->isBlocked && slotId != 1)
      for (auto& p : room->players)
        if (p.slot == slotId) p.slot = 0;
    socket.Push("speakersRoom.updateSlot",
                json{{"slot", {{"slotId", slotId}, {"isMuted", at->isMuted}, {"isBlocked", at->isBlocked}}}}.dump());
    return Answer::Envelope({{"success", true}});
  });
  // Works on any room by number, whether or not the player is in it.
  server.SetHandler("api/speakersRoom/setFavorite", [=, &world](const ReceivedRequest& r) {
    if (failing("setFavorite")) return refuse("setFavorite", "failing on purpose");
    const json b = body(r);
    SpeakersRoomWorld::Room* room = world.Find(b.value("roomId", 0));
    if (!room) return refuse("setFavorite", "an unknown room");
    room->isFavorite = b.value("favorite", false);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/speakersRoom/setAdminMessage", [=, &world, &socket](const ReceivedRequest& r) {
    SpeakersRoomWorld::Room* room = current();
    if (!room || room->ownerId != world.ownUserId) return refuse("setAdminMessage", "not the owner");
    // A request without text clears the message.
    room->adminMessage = body(r).value("text", std::string());
    socket.Push("speakersRoom.updateAdminMessage", json{{"admin_message", room->adminMessage}}.dump());
    return Answer::Envelope({{"success", true}});
  });
  // Makes the handler for both removal routes. The inner lambda keeps its own copy of `path`,
  // since the parameter is gone by the time a request arrives.
  auto kick = [=, &world, &socket](const std::string& path, bool ban) {
    return [=, &world, &socket](const ReceivedRequest& r) {
      SpeakersRoomWorld::Room* room = current();
      if (!room || room->ownerId != world.ownUserId) return refuse(path, "not the owner");
      const uint64_t userId = body(r).value("userId", uint64_t{0});
      if (userId == world.ownUserId) return refuse(path, "the owner");
      if (!SpeakersPlayerIn(*room, userId)) return refuse(path, "an unknown player");
      // The ban is what LifeMove reads at the door, so a plain kick lets the guest come back in a
      // later cycle.
      if (ban) room->blackList.push_back(userId);
      // Erases the player and pushes userExit with the slot he held; the presence check above
      // keeps that push from naming a stranger.
      world.BotLeaves(socket, userId);
      return Answer::Envelope({{"success", true}});
    };
  };
  server.SetHandler("api/speakersRoom/kickFromRoom", kick("kickFromRoom", false));
  server.SetHandler("api/speakersRoom/addBlackList", kick("addBlackList", true));
  // A journey's stand-ins for coins spent elsewhere: the next status leaves one coin short of a
  // new room, or exactly its price.
  server.SetHandler("sandbox/speakers-room/one-coin-short", [&world](const ReceivedRequest&) {
    Answer::SetStatusMoney(world.roomCreateCost - 1);
    return Answer::Envelope(json{{"coins", world.roomCreateCost - 1}});
  });
  // A journey's guest: Boris comes into the player's room and takes slot 6.
  server.SetHandler("sandbox/speakers-room/guest-enters", [=, &world, &socket](const ReceivedRequest&) {
    if (!current()) return refuse("guest-enters", "not in a room");
    // Uses the id of the first entry in `guests`, so while he is here the life passes him over and
    // brings the next guest.
    world.BotEnters(socket, 5150, "Boris", 6);
    return Answer::Envelope(json{{"entered", true}});
  });
  // The current room's first bot gives three gifts to every other speaker.
  server.SetHandler("sandbox/speakers-room/bot-gifts", [=, &world, &socket](const ReceivedRequest&) {
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("bot-gifts", "not in a room");
    // For room 3 this gives 7031, the bot that Default() seats on slot 2. BotGiftsSpeakers sends
    // nothing if that bot is not in the room.
    world.BotGiftsSpeakers(socket, 7000 + static_cast<uint64_t>(room->roomId) * 10 + 1, 1, 3);
    return Answer::Envelope(json{{"gifted", true}});
  });
  // A journey's chatter: the current room's last guest says a line in Spanish and then another.
  server.SetHandler("sandbox/speakers-room/guest-says", [=, &world, &socket](const ReceivedRequest&) {
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("guest-says", "not in a room");
    // New players are added at the end, so searching backwards finds the latest one who is not the
    // player himself.
    auto guest = std::find_if(room->players.rbegin(), room->players.rend(), [&](const SpeakersRoomWorld::Player& p) { return p.userId != world.ownUserId; });
    if (guest == room->players.rend()) return refuse("guest-says", "nobody else in the room");
    world.BotSays(socket, guest->userId, "¿Alguien de Madrid?");
    world.BotSays(socket, guest->userId, "spam spam spam");
    return Answer::Envelope(json{{"said", 2}});
  });
  // A journey's listener: Vesna comes into the player's room and stays in the audience.
  server.SetHandler("sandbox/speakers-room/listener-enters", [=, &world, &socket](const ReceivedRequest&) {
    if (!current()) return refuse("listener-enters", "not in a room");
    world.BotEnters(socket, 5160, "Vesna", 0);
    return Answer::Envelope(json{{"entered", true}});
  });
  // A journey's guest who wears rich room effects: Rada comes into the current room and stays in
  // the audience.
  server.SetHandler("sandbox/speakers-room/rich-guest-enters", [=, &world, &socket](const ReceivedRequest&) {
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("rich-guest-enters", "not in a room");
    // Built by hand because BotEnters makes a player with all flags off, and the effects must
    // already be in the pushed profile.
    SpeakersRoomWorld::Player rada{5180, "Rada", 0, 0};
    rada.richEffects = true;
    room->players.push_back(rada);
    socket.Push("speakersRoom.userEnter", json{{"user", world.PlayerJson(rada)}}.dump());
    return Answer::Envelope(json{{"entered", true}});
  });
  // A journey's beginner: Nina comes into the current room, may still be given the free gift, and
  // stays in the audience.
  server.SetHandler("sandbox/speakers-room/newbie-enters", [=, &world, &socket](const ReceivedRequest&) {
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("newbie-enters", "not in a room");
    // The fifth value is the newbie flag, which puts canReceiveFreeNewbieGift into the profile
    // until NoviceGiftGiven clears it.
    SpeakersRoomWorld::Player nina{5170, "Nina", 0, 0, true};
    room->players.push_back(nina);
    socket.Push("speakersRoom.userEnter", json{{"user", world.PlayerJson(nina)}}.dump());
    return Answer::Envelope(json{{"entered", true}});
  });
  // The journey's beginner takes slot 7 of the current room.
  server.SetHandler("sandbox/speakers-room/newbie-takes-slot", [=, &world, &socket](const ReceivedRequest&) {
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("newbie-takes-slot", "not in a room");
    // Checked here because BotTakesSlot seats a player without looking at who holds the slot.
    const bool taken = std::any_of(room->players.begin(), room->players.end(), [](const SpeakersRoomWorld::Player& p) { return p.slot == 7; });
    if (taken || !SpeakersPlayerIn(*room, 5170)) return refuse("newbie-takes-slot", "slot 7 is taken or the beginner is not here");
    world.BotTakesSlot(socket, 5170, 7);
    return Answer::Envelope(json{{"slotId", 7}});
  });
  // A journey's switches of the rooms' own life, and its check that a banned guest was turned
  // away at the door since the life went on.
  server.SetHandler("sandbox/speakers-room/alive", [&world](const ReceivedRequest&) {
    world.alive = true;
    // Starts the count afresh, so that banned-stays-out reports only refusals made after this
    // switch.
    world.doorRefusals = 0;
    return Answer::Envelope(json{{"alive", true}});
  });
  server.SetHandler("sandbox/speakers-room/still", [&world](const ReceivedRequest&) {
    // The next Advance drops the time gathered so far; the place in the cycle of moves is kept.
    world.alive = false;
    return Answer::Envelope(json{{"alive", false}});
  });
  server.SetHandler("sandbox/speakers-room/banned-stays-out", [&world](const ReceivedRequest&) {
    // Stays an error until the life has reached an arrival with a banned guest, which may take a
    // whole cycle, so the question can be repeated.
    if (world.doorRefusals == 0) return Answer::Error(409, 409, "no banned guest was turned away");
    return Answer::Envelope(json{{"turnedAway", world.doorRefusals}});
  });
  // The edge case on the other side: a balance equal to the price is enough, and creating the room
  // brings it to 0.
  server.SetHandler("sandbox/speakers-room/exact-cost", [&world](const ReceivedRequest&) {
    Answer::SetStatusMoney(world.roomCreateCost);
    return Answer::Envelope(json{{"coins", world.roomCreateCost}});
  });
  // Checks only that the player is in a room; nothing is stored or pushed.
  server.SetHandler("api/speakersRoom/invite", [=, &world](const ReceivedRequest&) {
    if (!current()) return refuse("invite", "not in a room");
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/speakersRoom/addIcon", [=, &world](const ReceivedRequest& r) {
    if (failing("addIcon")) return refuse("addIcon", "failing on purpose");
    const FormPart* icon = r.Part("icon");
    if (!icon || !icon->isFile() || icon->data.empty()) return Answer::Envelope({{"errorCode", "rejected"}, {"url", ""}});
    // The picture's bytes are not kept. The number grows only for accepted files, so the first
    // address ends in "icon-1.png".
    return Answer::Envelope({{"errorCode", ""}, {"url", world.iconHost + "icon-" + std::to_string(++world.iconsUploaded) + ".png"}});
  });
  server.SetHandler("api/speakersRoom/editRoom", [=, &world](const ReceivedRequest& r) {
    if (failing("editRoom")) return refuse("editRoom", "failing on purpose");
    const json b = body(r);
    const int roomId = b.value("roomId", 0);
    const std::string title = b.value("title", std::string());
    const std::string description = b.value("description", std::string());
    auto fails = [&](const char* error) { return Answer::Envelope({{"success", false}, {"error", error}}); };
    // Both texts are checked before any money is taken, so a failed moderation costs nothing. When
    // both are bad, the title's error is the one reported.
    if (title.find("badword") != std::string::npos) return fails("moderation_name_error");
    if (description.find("badword") != std::string::npos) return fails("moderation_description_error");
    std::vector<int> tags;
    if (b.contains("hashTags") && b["hashTags"].is_array())
      for (const auto& t : b["hashTags"])
        if (t.is_number_integer()) tags.push_back(t.get<int>());
    SpeakersRoomWorld::Room* room = nullptr;
    // Room number 0, or none at all, asks for a new room; any other number edits an existing one,
    // free of charge and only by its owner.
    if (roomId == 0) {
      if (Answer::StatusMoney() < world.roomCreateCost) return fails("not_enough_money");
      Answer::SetStatusMoney(Answer::StatusMoney() - world.roomCreateCost);
      // One above the highest number in use: 13 after the twelve default rooms.
      const int id = world.rooms.empty() ? 1 : world.rooms.rbegin()->first + 1;
      SpeakersRoomWorld::Room fresh;
      fresh.roomId = id;
      fresh.ownerId = world.ownUserId;
      for (int s = 1; s <= kSpeakersSlotCount; ++s) fresh.slotList.push_back({s, false, false});
      world.rooms[id] = fresh;
      // The map holds a copy of `fresh`, so the pointer must be taken from the map for the edits
      // below to last. The new room has no players yet; its owner gets slot 1 on entering.
      room = &world.rooms[id];
    } else {
      room = world.Find(roomId);
      if (!room) return refuse("editRoom", "an unknown room");
      if (room->ownerId != world.ownUserId) return refuse("editRoom", "another player's room");
    }
    // All four fields are replaced, so one missing from the request is cleared. The change is
    // reported only in the answer, without a push.
    room->title = title;
    room->description = description;
    room->hashTags = tags;
    room->iconUrl = b.value("iconUrl", std::string());
    return Answer::Envelope({{"success", true}, {"error", ""}, {"room", world.RoomJson(*room)}});
  });
  server.SetHandler("api/speakersRoom/DeleteMessage", [=, &world, &socket](const ReceivedRequest& r) {
    const json b = body(r);
    SpeakersRoomWorld::Room* room = current();
    if (!room) return refuse("DeleteMessage", "not in a room");
    const uint64_t author = b.value("authorId", uint64_t{0});
    // The player may delete his own lines anywhere, and other people's only in a room he owns. A
    // missing authorId is 0 and thus counts as someone else's.
    if (author != world.ownUserId && room->ownerId != world.ownUserId) return refuse("DeleteMessage", "another player's line");
    // Rooms store no chat lines, so nothing is removed here; the push names the line by its author
    // and text, and `chatSent` keeps its record.
    socket.Push("speakersRoom.deleteMessage", json{{"authorId", author}, {"text", b.value("text", std::string())}}.dump());
    return Answer::Envelope({{"success", true}});
  });
}

}  // namespace sandbox
