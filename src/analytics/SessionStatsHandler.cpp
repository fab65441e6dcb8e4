/*
 * Times the foreground stretches of a session in the preferences and sends their sum as one log
 * event. NewSessionBegin writes the start time, a pause writes the finish time, and a return adds
 * the finished stretch to a running total and opens a new one. Report runs when the component is
 * destroyed, or from the next NewSessionBegin if an earlier run left both times behind. Pause
 * events are ignored until NewSessionBegin has set _isLogging.
 */
#include "analytics/SessionStatsHandler.h"

#include <chrono>
#include <string>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "core/utils/text/DateTime.h"
#include "engine/device/Preferences.h"
#include "engine/loop/ApplicationState.h"

namespace Vorl {
namespace {

constexpr const char* kStart = "sessionLogStart";
constexpr const char* kFinish = "sessionLogFinish";
// Holds foreground seconds: the sum of the stretches that ended with a return to the app.
constexpr const char* kPause = "sessionLogPause";
constexpr const char* kCount = "sessionLogCount";
constexpr const char* kDay = "sessionLogDay";

SessionStatsHandler::Environment& SessionEnv() {
  static SessionStatsHandler::Environment env;
  return env;
}

int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A stored decimal; a missing or unreadable value counts as 0.
int64_t ReadSeconds(const char* key) {
  if (!engine::Preferences::HasKey(key)) return 0;
  try {
    return std::stoll(engine::Preferences::GetString(key, "0"));
  } catch (...) {
    return 0;
  }
}

// Counts from 1: 1 February lies 31 days after 1 January and gives 32. NewSessionBegin can
// therefore use 0 for "no day stored".
int DayOfYear(const Utils::DateTime& local) {
  const auto start = Utils::DateTime::FromCivil(local.year(), 1, 1, 0, 0, 0, local.kind);
  return static_cast<int>((local.Date().ticks - start.ticks) / (Utils::DateTime::kTicksPerSecond * 86400)) + 1;
}

}  // namespace

void SessionStatsHandler::SetEnvironment(Environment environment) { SessionEnv() = std::move(environment); }

void SessionStatsHandler::OnCreated() {
  _pauseToken = engine::ApplicationState::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void SessionStatsHandler::NewSessionBegin() {
  // Comes before the writes below, which replace the start time and raise the count that the
  // report sends.
  if (engine::Preferences::HasKey(kStart) && engine::Preferences::HasKey(kFinish)) Report();
  engine::Preferences::SetString(kStart, std::to_string(NowSeconds()));
  const uint64_t server = SessionEnv().serverTime ? SessionEnv().serverTime() : static_cast<uint64_t>(NowSeconds());
  const int day = DayOfYear(Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(server)).ToLocalTime());
  if (day != engine::Preferences::GetInt(kDay, 0)) {
    engine::Preferences::DeleteKey(kCount);
    engine::Preferences::SetInt(kDay, day);
  }
  engine::Preferences::SetInt(kCount, engine::Preferences::GetInt(kCount, 0) + 1);
  _isLogging = true;
  _isNewPlayer = SessionEnv().isNewPlayer && SessionEnv().isNewPlayer();
}

void SessionStatsHandler::OnApplicationPause(bool paused) {
  if (!_isLogging) return;
  if (paused) {
    engine::Preferences::SetString(kFinish, std::to_string(NowSeconds()));
    return;
  }
  // Start 1000, pause 1060, return 1100, close 1130: the return adds 60 and moves the start to
  // 1100, the close leaves a stretch of 30, and Report sends 90.
  const int64_t before = ReadSeconds(kFinish) - ReadSeconds(kStart);
  engine::Preferences::SetInt(kPause, engine::Preferences::GetInt(kPause, 0) + static_cast<int>(before));
  engine::Preferences::SetString(kStart, std::to_string(NowSeconds()));
  const bool allowed = SessionEnv().pushNotificationsAllowed && SessionEnv().pushNotificationsAllowed();
  Statistic::Send(LogKeys::pushPermissionState, allowed ? "True" : "False", "returnToApp");
}

void SessionStatsHandler::OnDestroying() {
  // The listener captures this, so it must go before the component does, even when no session was
  // begun.
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
  _pauseToken = 0;
  if (!_isLogging) return;
  engine::Preferences::SetString(kFinish, std::to_string(NowSeconds()));
  Report();
  engine::Preferences::Save();
}

void SessionStatsHandler::Report() {
  // A run killed in the foreground after a return leaves the finish of the earlier stretch
  // behind: that stretch counts as 0, never as a negative length.
  int64_t stretch = ReadSeconds(kFinish) - ReadSeconds(kStart);
  if (stretch < 0) stretch = 0;
  const int64_t length = stretch + engine::Preferences::GetInt(kPause, 0);
  Statistic::Send(LogKeys::sessionLog, std::to_string(length), std::to_string(engine::Preferences::GetInt(kCount, 0)),
                  _isNewPlayer ? "install" : "auth");
  // If the times stayed, the next NewSessionBegin would report the same session again.
  engine::Preferences::DeleteKey(kStart);
  engine::Preferences::DeleteKey(kFinish);
  engine::Preferences::DeleteKey(kPause);
}

}  // namespace Vorl
