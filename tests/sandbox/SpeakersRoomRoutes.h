#pragma once
// The sandbox's speakers rooms: a dozen rooms, each with its owner, eight slots (slot 1 the
// owner's), a voice channel and token, players and a chat, and the "api/speakersRoom/" routes
// over them. As strict as a server: a slot that is blocked, taken or unknown is refused, as are
// the owner's actions by anyone else and a chat line outside a room; a new room is paid from the
// status balance (refused when it is short), a title or description with "badword" fails its
// moderation; each change is told to the
// room by its push ("speakersRoom.slotUse", "chatNew", "updateSlot", "userExit", ...) before the
// answer goes out.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;
struct Answer;

// The voice rooms' routes share these: a refusal (an error answer) noted in `refusals` as
// "path: why", and whether the next answer of `path` fails on purpose (counting it down).
Answer VoiceRoutesRefuse(std::vector<std::string>& refusals, const std::string& path, const std::string& why);
bool VoiceRoutesFailing(std::map<std::string, int>& failing, const std::string& path);

struct SpeakersRoomWorld {
  struct Player {
    uint64_t userId = 0;
    std::string name;
    int slot = 0;
    int points = 0;
    // A beginner the others may still give the free gift.
    bool newbie = false;
    // The profile carries its relationship block.
    bool relationship = false;
    // The player wears rich room enter and exit effects.
    bool richEffects = false;
  };
  struct Slot {
    int slotId = 0;
    bool isMuted = false;
    bool isBlocked = false;
  };
  struct Room {
    int roomId = 0;
    uint64_t ownerId = 0;
    std::string title;
    std::string description;
    std::vector<int> hashTags;
    std::string iconUrl;
    int points = 0;
    bool isFavorite = false;
    std::string adminMessage;
    std::vector<Player> players;
    std::vector<Slot> slotList;
    std::vector<uint64_t> blackList;
  };

  uint64_t ownUserId = 4242;
  std::string ownName = "Me";
  // The player's own profile wears rich room effects.
  bool ownRichEffects = false;
  std::map<int, Room> rooms;
  // The room the player is in, 0 outside.
  int currentRoomId = 0;
  // What the search answers.
  int searchRoomId = 1;
  std::vector<nlohmann::json> chatSent;
  std::vector<std::string> refusals;
  int exitRequests = 0;
  // A new room costs this many coins, taken from the status balance by the server.
  long long roomCreateCost = 100;
  std::string iconHost = "http://127.0.0.1/speakers-icons/";
  int iconsUploaded = 0;
  // The next answers of these paths fail (an error answer), one each.
  std::map<std::string, int> failing;
  // The next chat lines are answered "no" with this reason, one each, while any is left.
  std::vector<std::string> chatRefusals;
  // The next accepted chat lines of the player are not sent back to the room (a copy lost).
  int copiesLost = 0;

  // Twelve rooms ("Room 1" … "Room 12") with three bots each, one bot on slot 2 of every room.
  static SpeakersRoomWorld Default();
  Room* Find(int roomId);
  nlohmann::json RoomJson(const Room& room) const;
  nlohmann::json ShortJson(const Room& room) const;
  nlohmann::json PlayerJson(const Player& player) const;
  nlohmann::json ChatLine(uint64_t userId, const std::string& name, const std::string& text) const;

  // The world's own moves in the current room, each told by its push.
  void BotEnters(SessionSocket& socket, uint64_t userId, const std::string& name, int slot = 0);
  void BotLeaves(SessionSocket& socket, uint64_t userId);
  void BotTakesSlot(SessionSocket& socket, uint64_t userId, int slot);
  void BotSays(SessionSocket& socket, uint64_t userId, const std::string& text);
  void BotEarns(SessionSocket& socket, uint64_t userId, int points);
  // The bot gives `count` of the gift to every other seated player, with the room's answer line.
  void BotGiftsSpeakers(SessionSocket& socket, uint64_t userId, uint32_t giftId, int count);
  // Whether that player sits on a slot of the room the player is in; the room's push of the
  // player's own accepted gifts to those receivers.
  bool IsSpeakerHere(uint64_t userId) const;
  // The profile card of a player of any room (his id and name); none for a stranger.
  std::optional<nlohmann::json> PlayerCard(uint64_t userId) const;
  void OwnGiftsArrive(SessionSocket& socket, const nlohmann::json& receivers);
  // The player gave a beginner of the room his free gift: nobody may give it him again, which the
  // server tells the player ("gift.newbieFreeGift").
  void NoviceGiftGiven(SessionSocket& socket, uint64_t receiverId);
  // Told wherever the player is: a bot invites the player into a room, a room's owner enters it.
  void BotInvites(SessionSocket& socket, uint64_t userId, const std::string& name, int roomId);
  void OwnerEnters(SessionSocket& socket, int roomId);

  // The room the player is in lives on the world's clock while `alive`: every `lifeStep` seconds
  // its next move, in turn: a guest comes (one the room has banned is refused at the door and the
  // next one comes), a guest talks, a guest takes the last slot while it is free, a speaker earns
  // points, a guest gives every speaker a gift, a guest invites the player to another room, the
  // owner of another room enters it, and the guest who came last goes again.
  bool alive = false;
  double lifeStep = 3;
  // The guests the room's life brings, the first of them not in the room (the first is the
  // journeys' Boris).
  std::vector<Player> guests = {{5150, "Boris"}, {5190, "Oleg"}, {5191, "Polina"}};
  // Banned guests refused at the door.
  int doorRefusals = 0;
  void Advance(double seconds, SessionSocket& socket);
  // Advances the clock in real time (the run command's sandbox).
  void RunRealTime(SessionSocket& socket);

 private:
  void LifeMove(SessionSocket& socket);
  double _lifeClock = 0;
  int _lifeMove = 0;
  uint64_t _lastGuest = 0;
  struct Clock;
  std::shared_ptr<Clock> _clock;
};

void InstallSpeakersRoomRoutes(Sandbox& server, SessionSocket& socket, SpeakersRoomWorld& world);

}  // namespace sandbox
