#include "sandbox/GameServerRoutes.h"

namespace sandbox {

void GameServerWorld::Offer(nlohmann::json session) {
  std::lock_guard lock(mutex);
  offers.push_back(std::move(session));
}

void InstallGameServerRoutes(Sandbox& server, std::shared_ptr<GameServerWorld> world) {
  auto success = [](const ReceivedRequest&) { return Answer::Envelope({{"success", true}}, nullptr); };
  server.SetHandler("api/games_meta/startup", success);
  server.SetHandler("api/games_meta/gameAction", success);
  server.SetHandler("api/games_meta/finish", [world](const ReceivedRequest&) {
    std::lock_guard lock(world->mutex);
    return Answer::Envelope({{"success", !world->failFinish}}, nullptr);
  });
  server.SetHandler("api/games_meta/getStatus", [world](const ReceivedRequest&) {
    std::lock_guard lock(world->mutex);
    nlohmann::json data = nlohmann::json::array();
    for (const auto& offer : world->offers) data.push_back(offer);
    if (!world->repeatOffers) world->offers.clear();
    return Answer::Envelope({{"success", true}, {"gameData", data}}, nullptr);
  });
  server.SetHandler("api/games_meta/offer", [world](const ReceivedRequest& request) {
    nlohmann::json session = request.Json();
    if (!session.is_object()) return Answer::Envelope({{"success", false}}, nullptr);
    world->Offer(std::move(session));
    return Answer::Envelope({{"success", true}}, nullptr);
  });
}

nlohmann::json MakeGameSession(const std::string& sessionGuid, const std::string& guidPass, const std::string& gameType,
                               const std::string& modeType, int gameVersion, const std::string& rulesSettings,
                               const std::string& serverIp, int serverPort, const std::string& clientPlayerGuid,
                               const std::vector<SessionPlayer>& players) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : players)
    list.push_back({{"uid", p.uid}, {"playerId", p.playerId}, {"isBot", p.isBot}, {"botPreset", p.botPreset},
                    {"rating", 1000}, {"tokens", 10}});
  return {{"sessionGuid", sessionGuid},
          {"gameType", gameType},
          {"modeType", modeType},
          {"gameVersion", gameVersion},
          {"gameRulesSettings", rulesSettings},
          {"clientData", {{"serverIp", serverIp}, {"serverPort", serverPort}, {"playerGuid", clientPlayerGuid}}},
          {"serverData", {{"guidPass", guidPass}, {"players", list}, {"receiptRating", 10}, {"lossRating", 8}}}};
}

}  // namespace sandbox
