/*
 * Turns backend session records into what a host needs to run them, and finished games back into
 * backend requests. PlanHostedSession checks the record and sorts its players into a plan.
 * MakeUdpSession then moves the transport's share out of that plan, leaving the user ids and bot
 * presets for the game container. The two request builders only copy values out of the statistics
 * or the container and send nothing themselves.
 */
#include "games/session/HostedSession.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "engine/device/Log.h"
#include "games/session/GameRules.h"
#include "games/session/ServerGameContainer.h"

namespace Vorl::Session {

namespace {
// True for an empty string as well. The unsigned char parameter matters, because isspace is
// undefined for negative char values.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }
}  // namespace

std::optional<HostedSessionPlan> PlanHostedSession(const MiniGameSessionData& sessionInfo, const GameGuid& sessionGuid,
                                                   const std::string& tag) {
  const std::string where = "[" + tag + "] ";
  if (!sessionInfo.serverData) {
    LogError(where + "The session '" + sessionInfo.sessionGuid + "' has no server data");
    return std::nullopt;
  }
  const auto& players = sessionInfo.serverData->players;
  // Counts the entries as sent, before parsing, so entries with an unreadable id count towards the
  // limit too.
  if (players.size() > static_cast<size_t>(BaseGameRules::kMaxPlayers)) {
    LogError(where + "The session '" + sessionInfo.sessionGuid + "' names " + std::to_string(players.size()) +
             " players, more than a session holds");
    return std::nullopt;
  }
  const auto pass = GameGuid::Parse(sessionInfo.serverData->guidPass);
  if (!pass) {
    LogError(where + "The session '" + sessionInfo.sessionGuid + "' has a pass that is not a GUID");
    return std::nullopt;
  }
  HostedSessionPlan plan;
  plan.sessionGuid = sessionGuid;
  plan.pass = *pass;
  std::unordered_set<GameGuid, GameGuidHash> seen;
  for (const auto& player : players) {
    const auto guid = GameGuid::Parse(player.playerId);
    if (!guid) {
      LogError(where + "Could not parse player GUID '" + player.playerId + "' in session '" + sessionInfo.sessionGuid + "'");
      continue;
    }
    // Compares parsed GUIDs rather than text, so two spellings that parse to the same GUID are
    // still a duplicate. A repeat refuses the session even when one entry is a bot and the other a
    // human.
    if (!seen.insert(*guid).second) {
      LogError(where + "The session '" + sessionInfo.sessionGuid + "' names a player twice");
      return std::nullopt;
    }
    // A bot's secret is ignored, even a malformed one. An empty secret puts no entry in the map,
    // and the human still gets a seat.
    if (!player.isBot && !player.secret.empty()) {
      const auto secret = GameGuid::Parse(player.secret);
      if (!secret) {
        LogError(where + "The session '" + sessionInfo.sessionGuid + "' has a seat secret that is not a GUID");
        return std::nullopt;
      }
      plan.secrets[*guid] = *secret;
    }
    (player.isBot ? plan.bots : plan.humans).push_back(*guid);
    plan.userIds[*guid] = player.uid;
    if (player.isBot && !IsBlank(player.botPreset)) plan.botPresets[*guid] = player.botPreset;
  }
  return plan;
}

// Empties humans, bots and secrets in the plan, so it can be called once per plan; anything that
// needs those lists must read them first.
std::unique_ptr<ServerUdpSession> MakeUdpSession(HostedSessionPlan& plan) {
  auto session = std::make_unique<ServerUdpSession>(plan.sessionGuid, plan.pass, std::move(plan.humans), std::move(plan.bots));
  session->SetSeatSecrets(std::move(plan.secrets));
  return session;
}

MiniGameActionRequest ActionRequestOf(const CarromStats& stats, const std::string& gameType) {
  MiniGameActionRequest request;
  request.matchId = stats.SessionId().ToString();
  request.game = gameType;
  request.playerGuid = stats.playerGuid.ToString();
  request.isBot = stats.isBot;
  request.info.modeType = stats.modeType;
  request.info.firstTouch = HitTypeName(stats.firstTouch);
  request.info.turnTransition = stats.isTurnTransition;
  request.info.ownChips = stats.ownChipsScored;
  request.info.opponentChips = stats.opponentChipsScored;
  request.info.queen = stats.isQueenScored;
  request.info.striker = stats.isStrikerScored;
  request.info.timeIsOver = stats.isTimerOver;
  return request;
}

// The results are made at the moment of the call, so a container that is still running gives its
// standing so far.
MiniGameFinishedRequest FinishedRequestOf(ServerGameContainer& container) {
  MiniGameFinishedRequest request;
  request.type = container.RulesId();
  request.sessionId = container.Session().SessionGuid().ToString();
  request.guidPass = container.Session().SessionGuidPass().ToString();
  request.result = container.MakeResults();
  return request;
}

}  // namespace Vorl::Session
