#include "sandbox/GameServerRoutes.h"

#include <cstdio>
#include <random>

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
  server.SetHandler("api/games_meta/getStatus", [world](const ReceivedRequest& request) {
    std::lock_guard lock(world->mutex);
    nlohmann::json data = nlohmann::json::array();
    const nlohmann::json status = request.Json();
    // A stopping server reports a limit of 0: it is handed nothing, and the offers wait.
    const bool stopping = status.is_object() && status.contains("sessionsLimit") && status.value("sessionsLimit", 1) == 0;
    if (stopping) return Answer::Envelope({{"success", true}, {"gameData", data}}, nullptr);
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

namespace {
std::string NewSecretText() {
  static std::mutex mutex;
  static std::random_device device;
  std::lock_guard lock(mutex);
  uint32_t words[4];
  for (auto& w : words) w = device();
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFF,
                0x8000 | (words[2] >> 18), words[2] & 0xFFFF, words[3]);
  return text;
}
}  // namespace

void IssueSeatSecrets(nlohmann::json& session) {
  const std::string client = session["clientData"].value("playerGuid", "");
  for (auto& player : session["serverData"]["players"]) {
    if (player.value("isBot", false)) continue;
    player["secret"] = NewSecretText();
    if (player.value("playerId", "") == client) session["clientData"]["playerSecret"] = player["secret"];
  }
}

nlohmann::json ClientCopyOfSession(nlohmann::json session) {
  if (!session.contains("serverData")) return session;
  session["serverData"].erase("guidPass");
  for (auto& player : session["serverData"]["players"]) player.erase("secret");
  return session;
}

std::string SeatSecretOf(const nlohmann::json& session, const std::string& playerGuid) {
  for (const auto& player : session["serverData"]["players"])
    if (player.value("playerId", "") == playerGuid) return player.value("secret", "");
  return "";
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
