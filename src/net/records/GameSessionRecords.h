#pragma once
// Records of the real-time session engine: the session the backend hands out (to the app when a
// match is found, to a game server in its status answer) and one player's result of it.

#include <cstdint>
#include <memory>
#include <string>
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
  std::shared_ptr<VoiceChannelInfo> voiceData;
};
VORL_RECORD(MiniGameClientData, VORL_FIELD(serverIp), VORL_FIELD(serverPort), VORL_FIELD(playerGuid),
            VORL_FIELD(voiceData))

// One participant of a session.
struct MiniGamePlayerData {
  uint64_t uid = 0;
  std::string playerId;  // GUID text
  bool isBot = false;
  std::string botPreset;
  int32_t rating = 0;
  int32_t tokens = 0;
};
VORL_RECORD(MiniGamePlayerData, VORL_FIELD(uid), VORL_FIELD(playerId), VORL_FIELD(isBot), VORL_FIELD(botPreset),
            VORL_FIELD(rating), VORL_FIELD(tokens))

// What the hosting server needs (clients read the player list too).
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

}  // namespace Vorl
