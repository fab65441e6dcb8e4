#pragma once
// The sandbox's season: the season pass with its levels, prizes and packs, the daily tasks that
// the player's play in rooms progresses, the win-streak tour and a reward track, kept as a server
// keeps them and as strict: a reward that is not available, collected twice or of another player
// is refused with an error status and credits nothing.
//
// Routes: api/dailytasks/accept_reward, api/dailytasks/accept_super_reward, api/dailytasks/trigger,
// api/modules (the season's own modules from this world, the others as the options world makes
// them), api/vorlPass/get, api/vorlPass/collectReward, api/vorlPass/getLevelPacks,
// api/vorlPass/requestVorlPass, api/smartOptions/getModuleByType, api/winstreak/get, api/winstreak/start,
// api/winstreak/drop, api/winstreak/getReward, api/rewardTrack/get, api/rewardTrack/receiveReward.
// Pushes: "dailytasks.progress", "vorl_pass.points", "rewardTrack.updatePoints". Control route:
// "sandbox/dailytasks/gift-sent" (the day's gift task moves on, as a gift sent would); the
// journeys' "sandbox/season/..." routes further below.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct SeasonWorld {
  // Module parameters as the server keeps them now ("daily_quests", "vorl_pass", "win_streak",
  // "reward_track"): the options world's own at the start.
  nlohmann::json dailyQuests;
  nlohmann::json vorlPass;
  nlohmann::json winStreak;
  nlohmann::json rewardTrack;
  // The season's levels, each with its free and premium reward ({"levelId", "freeReward",
  // "premiumReward"}), and the points each level needs.
  nlohmann::json levels = nlohmann::json::array();
  int pointsPerLevel = 100;
  // Pass points a vorl the player receives brings.
  int pointsPerVorl = 20;
  // What each daily task counts: "vorl" (vorls the player gets), "gift" (gifts sent) or a screen
  // trigger ("leagues.main").
  std::map<uint32_t, std::string> taskCounts;
  // The level packs, and the store products that make the player premium or add levels.
  nlohmann::json levelPacks = nlohmann::json::array();
  std::string premiumSku = "vorl_pass_premium";
  std::map<std::string, int> levelsBySku;
  // The reward track (Ocean): points and levels.
  int trackPoints = 0;
  nlohmann::json trackLevels = nlohmann::json::array();
  // The Space track (event type 2): the clan's points bring its points.
  int spacePoints = 0;
  nlohmann::json spaceLevels = nlohmann::json::array();
  // The sticker rush (event type 3): stickers of the album's set bring its points.
  int rushPoints = 0;
  nlohmann::json rushLevels = nlohmann::json::array();
  nlohmann::json rushContext = nlohmann::json::object();
  int rushGets = 0;
  // The tour's players and stage.
  int streakStage = 1;
  uint64_t ownUserId = 0;
  // The sandbox's address the other modules' pictures point at.
  std::string contentBase;
  // Counts of what was credited (coins go to the world's balance).
  int rewardsCredited = 0;
  int refusals = 0;
  // A collect's answer tells the balance from before its credit (the next answer's tells it).
  bool statusBeforeCredit = false;

  static std::shared_ptr<SeasonWorld> Generate(uint64_t ownUserId, const std::string& contentBase = {});

  // A vorl the player received: the vorl tasks and the pass points move on (pushes go out).
  void PlayerGotVorl(SessionSocket& socket);
  // A gift the player sent: the gift tasks move on.
  void PlayerSentGift(SessionSocket& socket);
  // A store purchase the server verified for this player: the premium pass or levels.
  void PurchaseCredited(SessionSocket& socket, const std::string& sku);
  // Adds pass points as the server does (levels roll over; the player's level rewards open).
  void AddPassPoints(SessionSocket& socket, int points);
  // The module record ({"type", "enabled", "parameters"}) of one of the season's keys; null else.
  nlohmann::json ModuleOf(const std::string& key) const;
};

void InstallSeasonRoutes(Sandbox& server, SessionSocket& socket, std::shared_ptr<SeasonWorld> world);

}  // namespace sandbox
