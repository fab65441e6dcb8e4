#pragma once
// Records of the real-time session engine: the session the backend hands out (to the app when a
// match is found, to a game server in its status answer) and one player's result of it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// One player's result of a mini-game session.
struct MiniGamePlayerResult {
  std::string playerId;  // the player's GUID text
  bool isWin = false;
  bool isConceded = false;
  bool isTimeout = false;
};
VORL_RECORD(MiniGamePlayerResult, VORL_FIELD(playerId), VORL_FIELD(isWin), VORL_FIELD(isConceded), VORL_FIELD(isTimeout))

// The voice channel of a match.
struct VoiceChannelInfo {
  std::string token;
  std::string channelName;
};
VORL_RECORD(VoiceChannelInfo, VORL_FIELD(token), VORL_FIELD(channelName))

// What the receiving client needs: where the game server is and who it is there.
struct MiniGameClientData {
  std::string serverIp;  // "127.0.0.1": the app hosts the session itself
  int32_t serverPort = 0;
  std::string playerGuid;
  // This player's own seat secret (a GUID text) when the backend issued one: the game server
  // admits the seat only with it. Empty from a backend that issues none.
  std::string playerSecret;
  std::shared_ptr<VoiceChannelInfo> voiceData;
};
VORL_RECORD(MiniGameClientData, VORL_FIELD(serverIp), VORL_FIELD(serverPort), VORL_FIELD(playerGuid),
            VORL_FIELD(playerSecret), VORL_FIELD(voiceData))

// One participant of a session.
struct MiniGamePlayerData {
  uint64_t uid = 0;
  std::string playerId;  // GUID text
  bool isBot = false;
  std::string botPreset;
  int32_t rating = 0;
  int32_t tokens = 0;
  // The seat's secret, in the hosting server's copy only (a client's list never holds one).
  std::string secret;
};
VORL_RECORD(MiniGamePlayerData, VORL_FIELD(uid), VORL_FIELD(playerId), VORL_FIELD(isBot), VORL_FIELD(botPreset),
            VORL_FIELD(rating), VORL_FIELD(tokens), VORL_FIELD(secret))

// What the hosting server needs (clients read the player list too; a client of a session it does
// not host gets neither the pass nor any seat's secret).
struct MiniGameServerData {
  std::string guidPass;
  std::vector<MiniGamePlayerData> players;
  int32_t receiptRating = 0;
  int32_t lossRating = 0;
};
VORL_RECORD(MiniGameServerData, VORL_FIELD(guidPass), VORL_FIELD(players), VORL_FIELD(receiptRating),
            VORL_FIELD(lossRating))

// A mini-game session as the backend hands it out.
struct MiniGameSessionData {
  std::string sessionGuid;
  std::string gameType;
  std::string modeType;
  int32_t gameVersion = 0;
  std::string gameRulesSettings;  // the game's settings as JSON text
  std::shared_ptr<MiniGameClientData> clientData;
  std::shared_ptr<MiniGameServerData> serverData;
};
VORL_RECORD(MiniGameSessionData, VORL_FIELD(sessionGuid), VORL_FIELD(gameType), VORL_FIELD(modeType),
            VORL_FIELD(gameVersion), VORL_FIELD(gameRulesSettings), VORL_FIELD(clientData), VORL_FIELD(serverData))

// ---- A game server's calls under "api/games_meta/"

// "startup": a game server announces itself.
struct ServerStartupRequest {
  std::string type;
  std::string version;
  std::string name;
  std::string address;
  uint32_t port = 0;
  int32_t sessionsCount = 0;
  uint32_t sessionsLimit = 0;
};
VORL_RECORD(ServerStartupRequest, VORL_FIELD(type), VORL_FIELD(version), VORL_FIELD(name), VORL_FIELD(address),
            VORL_FIELD(port), VORL_FIELD(sessionsCount), VORL_FIELD(sessionsLimit))

// "getStatus": a game server asks for sessions to host.
struct ServerGetStatusRequest {
  std::string name;
  std::string version;
  std::string address;
  uint32_t port = 0;
  int32_t sessionsCount = 0;
  uint32_t sessionsLimit = 0;
};
VORL_RECORD(ServerGetStatusRequest, VORL_FIELD(name), VORL_FIELD(version), VORL_FIELD(address), VORL_FIELD(port),
            VORL_FIELD(sessionsCount), VORL_FIELD(sessionsLimit))

struct GameServerSuccess {
  bool success = false;
};
VORL_RECORD(GameServerSuccess, VORL_FIELD(success))

// The answer of "startup", "finish" and "gameAction".
struct GameServerSuccessResponse {
  std::shared_ptr<GameServerSuccess> response;
};
VORL_RECORD(GameServerSuccessResponse, VORL_FIELD(response))

// The answers of "startup" and of "finish" and "gameAction" have that one shape.
using ServerStartupResponse = GameServerSuccessResponse;
using MiniGameFinishedResponse = GameServerSuccessResponse;

struct ServerGetStatusAnswer {
  bool success = false;
  std::vector<MiniGameSessionData> gameData;
};
VORL_RECORD(ServerGetStatusAnswer, VORL_FIELD(success), VORL_FIELD(gameData))

struct ServerGetStatusResponse {
  std::shared_ptr<ServerGetStatusAnswer> response;
};
VORL_RECORD(ServerGetStatusResponse, VORL_FIELD(response))

// "finish": a session's results.
struct MiniGameFinishedRequest {
  std::string type;
  std::string sessionId;
  std::string guidPass;
  std::vector<MiniGamePlayerResult> result;
};
VORL_RECORD(MiniGameFinishedRequest, VORL_FIELD(type), VORL_FIELD(sessionId), VORL_FIELD(guidPass), VORL_FIELD(result))

// One shot's statistics.
struct ActionsInfo {
  std::string modeType;
  std::string firstTouch;
  bool turnTransition = false;
  uint32_t ownChips = 0;
  uint32_t opponentChips = 0;
  bool queen = false;
  bool striker = false;
  bool timeIsOver = false;
};
VORL_RECORD(ActionsInfo, VORL_FIELD(modeType), VORL_FIELD(firstTouch), VORL_FIELD(turnTransition), VORL_FIELD(ownChips),
            VORL_FIELD(opponentChips), VORL_FIELD(queen), VORL_FIELD(striker), VORL_FIELD(timeIsOver))

// "gameAction": one player's statistics of a session.
struct MiniGameActionRequest {
  std::string matchId;
  std::string game;
  std::string playerGuid;
  bool isBot = false;
  ActionsInfo info;
};
VORL_RECORD(MiniGameActionRequest, VORL_FIELD(matchId), VORL_FIELD(game), VORL_FIELD(playerGuid), VORL_FIELD(isBot),
            VORL_FIELD(info))

// The JSON text of the requests, and the answers read from a body (unknown keys ignored); false
// with `error` set when the body is not such an answer.
std::string GameServerRequestJson(const ServerStartupRequest& request);
std::string GameServerRequestJson(const ServerGetStatusRequest& request);
std::string GameServerRequestJson(const MiniGameFinishedRequest& request);
std::string GameServerRequestJson(const MiniGameActionRequest& request);
bool ReadGameServerAnswer(std::string_view body, GameServerSuccessResponse& out, std::string& error);
bool ReadGameServerAnswer(std::string_view body, ServerGetStatusResponse& out, std::string& error);
bool ReadMiniGameSession(std::string_view json, MiniGameSessionData& out, std::string& error);

}  // namespace Vorl
