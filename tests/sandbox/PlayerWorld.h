#pragma once
// The sandbox's signed-in player: one generated player whose profile "api/me/get" returns and
// whose inventory, effects, contest, league, clan league, tasks, contacts, black list and albums
// the player-state requests answer. Tests change the world and then read what the client sent;
// every player-state push event can be built for this player and pushed over the session socket.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

class SessionSocket;

struct PlayerWorld {
  uint64_t userId = 4242;
  nlohmann::json profile;        // the user record
  nlohmann::json bags;           // list of bags {"type", "states"}
  nlohmann::json effects;        // {"room_enter_effect": [...], ...}
  nlohmann::json contest;        // {"contest", "users", "rewards"}
  nlohmann::json league;         // the league data
  nlohmann::json clanLeague;     // the clan league answer
  nlohmann::json tasks;          // the answer's new tasks
  // The tasks are the player's own list: a taken task pays its coins and leaves it, a skipped one
  // leaves it, and each answer carries what is left.
  bool ownTasks = false;
  nlohmann::json contacts;       // list of cards
  nlohmann::json onlineContacts; // list of cards
  nlohmann::json interactions;   // list of cards
  nlohmann::json albums;         // {"actions", "collections", "offer_pack"}
  std::vector<uint64_t> blackList;
  // The club league prizes the server pays once when claimed: league id, coins. A claim of a league
  // not listed is taken without paying anything.
  std::vector<std::pair<uint32_t, long long>> clanLeaguePrizes;
  // While set, these paths answer an error status.
  std::vector<std::string> failing;
  // A new account that has not said its sex yet: its sessions ask for it ("isNeedSex") until
  // "api/me/confirm_sex" takes one (StartupWorld).
  bool needsSex = false;

  // A player with a few of everything, the same for every seed.
  static PlayerWorld Generate(uint64_t userId = 4242);
  // The contest has ended with the player second: its prize of 300 coins waits to be taken.
  void EndContest();
};

// Answers the player-state paths from `world` (kept by reference: tests may change it).
void InstallPlayerRoutes(Sandbox& server, PlayerWorld& world);

// The player-state push events for the world's player, as (method, data JSON) pairs.
namespace PlayerPushes {
using Push = std::pair<std::string, std::string>;
Push GiftsReceived(const PlayerWorld& w, uint64_t receiverId, const std::string& goodId);
Push InventoryActivated(uint64_t userId, const std::string& goodId, const std::string& type);
Push InventoryDeactivated(uint64_t userId, const std::string& type);
Push TaskProgress(uint32_t taskId, bool finished, uint32_t count, uint32_t total);
Push ContestPoints(uint64_t userId, uint64_t points);
Push RoomUpdateLeaguePoints(uint64_t userId, uint64_t points, uint64_t tourPoints);
Push LeagueReward(uint32_t leagueId, int status);
Push LeagueUpdate(uint32_t leagueId, int status);
Push PrizesReceived(uint64_t coins, const std::string& frameId, uint32_t giftId, uint32_t giftCount);
Push InventoryReceived(const std::string& id, const std::string& type);
Push AdPointsUpdate(const std::vector<std::string>& points);
Push ClanPointsUpdated(float points);
Push ActivateImageUpload(uint64_t interlocutorId);
Push ActivateVoiceMessaging(uint64_t interlocutorId, float maxDuration);
Push ProductsUpdate(uint64_t crystals);
Push ClanLeagueReward(uint32_t leagueId, uint64_t coins);
Push ProfileUpdated(uint64_t userId, const std::string& firstName);
Push ProfileCompletionUpdate(int percentage);
void Send(SessionSocket& socket, const Push& push);
}  // namespace PlayerPushes

}  // namespace sandbox
