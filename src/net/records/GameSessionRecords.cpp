/*
 * Turns game-server requests into JSON text and reads answers and sessions back from text. The
 * functions are thin overloads chosen by record type, which keeps the mapping implementation
 * header out of their callers.
 */
#include "net/records/GameSessionRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

// ServerStartupResponse and MiniGameFinishedResponse are not listed because they are aliases of
// GameServerSuccessResponse.
VORL_RECORD_IMPL(MiniGamePlayerResult, VoiceChannelInfo, MiniGameClientData, MiniGamePlayerData, MiniGameServerData,
                 MiniGameSessionData, ServerStartupRequest, ServerGetStatusRequest, GameServerSuccess,
                 GameServerSuccessResponse, ServerGetStatusAnswer, ServerGetStatusResponse, MiniGameFinishedRequest,
                 ActionsInfo, MiniGameActionRequest)

std::string GameServerRequestJson(const ServerStartupRequest& request) { return Records::ToJson(request).dump(); }
std::string GameServerRequestJson(const ServerGetStatusRequest& request) { return Records::ToJson(request).dump(); }
std::string GameServerRequestJson(const MiniGameFinishedRequest& request) { return Records::ToJson(request).dump(); }
std::string GameServerRequestJson(const MiniGameActionRequest& request) { return Records::ToJson(request).dump(); }

// The type of `out` selects the answer shape. Its `response` pointer starts null, so check it
// before reading `success`.
bool ReadGameServerAnswer(std::string_view body, GameServerSuccessResponse& out, std::string& error) {
  return Records::ReadJson(body, out, error);
}
bool ReadGameServerAnswer(std::string_view body, ServerGetStatusResponse& out, std::string& error) {
  return Records::ReadJson(body, out, error);
}
bool ReadMiniGameSession(std::string_view json, MiniGameSessionData& out, std::string& error) {
  return Records::ReadJson(json, out, error);
}

}  // namespace Vorl
