/*
 * Measures the frame rate and the backend's answers and sends statistics events when they are bad.
 * OnOptionsLoaded reads the configuration through the environment and sets the switches, so
 * SetEnvironment has to come before it. One routine samples the frame count for GetAvgFps;
 * FpsCheck measures a single span for the low-rate loop, room entries and effects. Finished
 * requests come from BackendRequestObserver into BackendRequestDone, which judges the last ten.
 */
#include "analytics/HangStatistics.h"

#include <cstdio>

#include "analytics/EventStringifier.h"
#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "engine/loop/Time.h"
#include "engine/net/Reachability.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl {
namespace {

std::shared_ptr<IHangStatisticsSink>& Sink() {
  static std::shared_ptr<IHangStatisticsSink> sink;
  return sink;
}

HangStatistics::Environment& HangEnv() {
  static HangStatistics::Environment env;
  return env;
}

double HangNow() { return engine::Time::realtimeSinceStartup(); }

std::string Number(double v) {
  char buffer[32];
  // %g keeps six significant digits: 1234567 becomes 1.23457e+06, which is still a valid JSON
  // number.
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

int RoomId() { return HangEnv().roomId ? HangEnv().roomId() : 0; }

// Replaces the first place of each numbered mark; a mark without an argument stays in the text.
std::string Format(std::string text, std::initializer_list<std::string> args) {
  int i = 0;
  for (const auto& a : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
  }
  return text;
}

}  // namespace

std::string AdditionalStatInfo::ToJson() const {
  return "{\"fps\":" + Number(fps) + ",\"avgFps\":" + Number(avgFps) + ",\"time\":" + Number(time) + "}";
}

void BackendRequestObserver::SetDone() {
  if (_reported) return;
  _reported = true;
  const double taken = HangNow() - _startTime;
  const bool success = !_error.has_value();
  if (auto* s = HangStatistics::sink()) s->BackendRequestFinished(taken, success, _error.value_or(""));
  // A request can end while no HangStatistics exists; the sink has been told by then either way.
  if (HangStatistics::hasInstance()) HangStatistics::instance()->BackendRequestDone(taken, success, _error);
}

void BackendRequestObserver::SetFailed(const std::string& error) {
  // Even an empty text counts as a failure, because success is judged by _error having a value;
  // BackendRequestDone then stores "unknown error" unless the request was also slow.
  _error = error;
  SetDone();
}

void HangStatistics::SetEnvironment(Environment environment) { HangEnv() = std::move(environment); }

BackendRequestObserver HangStatistics::BackendRequestStarted() { return BackendRequestObserver(HangNow()); }

void HangStatistics::SetSink(std::shared_ptr<IHangStatisticsSink> sink) { Sink() = std::move(sink); }
IHangStatisticsSink* HangStatistics::sink() { return Sink().get(); }

void HangStatistics::Setup() {
  Reset();
  _avgFpsRoutine = engine::StartAppWide([&] { return StartRoutine(FrameCountRoutine()); });
}

// Checks already started for a room entry or an effect are not stopped here, but with _initialized
// cleared SendFpsEvent sends nothing for them. The configuration and the stored request results
// are kept.
void HangStatistics::Reset() {
  _initialized = false;
  StopRoutine(_avgFpsRoutine);
  _avgFpsRoutine = {};
  StopRoutine(_fpsMonitoringRoutine);
  _fpsMonitoringRoutine = {};
}

void HangStatistics::OnOptionsLoaded() {
  // The composition root sets up once per run; a logout's Reset stopped the frame count, and the
  // next account's options load starts it again.
  if (!_avgFpsRoutine.IsRunning()) _avgFpsRoutine = engine::StartAppWide([&] { return StartRoutine(FrameCountRoutine()); });
  _config = HangEnv().statisticConfig ? HangEnv().statisticConfig() : std::nullopt;
  _isNoResponseStatActive = _config && _config->isNoResponseStatActive;
  _isEffectFpsDropEventActive = _config && _config->isEffectFpsStatActive;
  _isRoomEnterFpsDropEventActive = _config && _config->isRoomEnterFpsDropStatActive;
  if (_config && _config->isLowFpsStatActive) {
    // A loop that is already running is left alone: it reads _config anew each round, so changed
    // values apply from its next check.
    if (!_fpsMonitoringRoutine.IsRunning()) _fpsMonitoringRoutine = engine::StartAppWide([&] { return StartRoutine(LowFpsRoutine()); });
  } else {
    StopRoutine(_fpsMonitoringRoutine);
    _fpsMonitoringRoutine = {};
  }
  _initialized = true;
}

engine::Routine HangStatistics::FrameCountRoutine() {
  // Averaging over 10 seconds takes 11 samples, since 11 samples have 10 one-second gaps between
  // them. After each write the index points at the oldest sample, the next to be overwritten.
  _frameCountsPerSecond.assign(static_cast<size_t>(_averageFpsOverSeconds + 1), 0);
  _frameCountsPerSecondIndex = 0;
  for (;;) {
    co_await engine::WaitSeconds(1);
    _frameCountsPerSecond[static_cast<size_t>(_frameCountsPerSecondIndex)] = engine::Time::frameCount();
    _frameCountsPerSecondIndex = (_frameCountsPerSecondIndex + 1) % static_cast<int>(_frameCountsPerSecond.size());
  }
}

// With 11 slots and the index at 3, the oldest sample is in slot 3 and the newest in slot 2, as (3
// + 10) % 11 = 2. Counts of 1000 and 1600 give 600 / 10 = 60 fps. Until every slot is filled the
// oldest still reads 0, so the result is the newest count divided by 10.
float HangStatistics::GetAvgFps() const {
  if (_frameCountsPerSecond.empty() || _averageFpsOverSeconds <= 0) return 0;
  const int n = static_cast<int>(_frameCountsPerSecond.size());
  const int64_t oldest = _frameCountsPerSecond[static_cast<size_t>(_frameCountsPerSecondIndex)];
  const int64_t newest = _frameCountsPerSecond[static_cast<size_t>((_frameCountsPerSecondIndex + n - 1) % n)];
  return static_cast<float>(newest - oldest) / static_cast<float>(_averageFpsOverSeconds);
}

// The two newest samples are taken one second apart, so their difference is already a rate.
float HangStatistics::GetLastSecondFps() const {
  if (_frameCountsPerSecond.empty()) return 0;
  const int n = static_cast<int>(_frameCountsPerSecond.size());
  const int64_t newest = _frameCountsPerSecond[static_cast<size_t>((_frameCountsPerSecondIndex + n - 1) % n)];
  const int64_t before = _frameCountsPerSecond[static_cast<size_t>((_frameCountsPerSecondIndex + n - 2) % n)];
  return static_cast<float>(newest - before);
}

// The parameters are taken by value because the coroutine goes on after the caller's statement has
// ended, when references to its temporaries would dangle.
engine::Routine HangStatistics::FpsCheck(float duration, float threshold, std::function<void(float)> action) {
  // A check over no time measures nothing: no rate, no report.
  if (!(duration > 0)) co_return;
  const double startTime = HangNow();
  const int64_t startFrames = engine::Time::frameCount();
  co_await engine::WaitSeconds(duration);
  // The rate uses the real time that passed, not the requested duration, as the wait can run
  // longer: 312 frames in 5.2 seconds are 60 fps, even if 5 seconds were asked for.
  const double seconds = HangNow() - startTime;
  if (!(seconds > 0)) co_return;
  const auto fps = static_cast<float>(static_cast<double>(engine::Time::frameCount() - startFrames) / seconds);
  if (threshold > fps && action) action(fps);
}

engine::Routine HangStatistics::LowFpsRoutine() {
  for (;;) {
    const float duration = _config ? static_cast<float>(_config->lowFpsDuration) : 0.0f;
    const float threshold = _config ? static_cast<float>(_config->lowFpsThreshold) : 0.0f;
    co_await FpsCheck(duration, threshold, [this](float fps) { SendLowFpsEvent(fps); });
    // A zero-length check would otherwise spin without yielding.
    if (!(duration > 0)) co_await engine::NextFrame();
  }
}

void HangStatistics::SendLowFpsEvent(float fps) {
  const double repeat = _config ? _config->lowFpsRepeatDelayS : 0;
  // The last-sent time starts at the lowest double, so the first event is never held back.
  if (HangNow() - _lastLowFpsStatSentAt < repeat) return;
  _lastLowFpsStatSentAt = HangNow();
  SendFpsEvent(LogKeys::generalLowFps, "", fps);
  Logg::LogWarning(Format("[HangStatistics] General fps drop detected: fps is {0}, average fps is {1}",
                          {Number(fps), Number(GetAvgFps())}));
}

void HangStatistics::SendFpsEvent(const char* key, const std::string& val, float fps) {
  if (!_initialized) return;
  const AdditionalStatInfo info{fps, GetAvgFps(), static_cast<float>(HangNow())};
  Statistic::Send(key, val, std::to_string(RoomId()), info.ToJson());
}

void HangStatistics::UserEnteredRoom(uint64_t userId) {
  if (!_isRoomEnterFpsDropEventActive || !_config) return;
  // The average is taken before the measurement starts, so a drop caused by the entry does not
  // lower the bar. With an average of 60 and a configured drop of 20 the threshold is 40: 35 fps
  // is reported, exactly 40 is not.
  const float average = GetAvgFps();
  const float threshold = average - static_cast<float>(_config->roomEnterFpsDropThreshold);
  StartRoutine(FpsCheck(static_cast<float>(_config->roomEnterFpsMeasureTimeS), threshold,
                          [this, userId, average](float fps) {
                            SendFpsEvent(LogKeys::userEnterLowFps, std::to_string(userId), fps);
                            Logg::LogWarning(Format(
                                "[HangStatistics] Fps drop after room enter detected: fps fell to {0} from average {1}, "
                                "entered user id is {2}",
                                {Number(fps), Number(average), std::to_string(userId)}));
                          }));
}

void HangStatistics::EffectPlaybackStarted(float duration, const std::string& effectName) {
  if (!_isEffectFpsDropEventActive || !_config) return;
  const float average = GetAvgFps();
  const float threshold = average - static_cast<float>(_config->effectFpsDropThreshold);
  // The check lasts as long as the effect itself, so an effect with no duration is never reported.
  StartRoutine(FpsCheck(duration, threshold, [this, effectName, average](float fps) {
    SendFpsEvent(LogKeys::effectLowFps, effectName, fps);
    Logg::LogWarning(Format(
        "[HangStatistics] Fps drop during effect detected: fps fell to {0} from average {1}, effect type_id are {2}",
        {Number(fps), Number(average), effectName}));
  }));
}

void HangStatistics::BackendRequestDone(double timeTaken, bool success, const std::optional<std::string>& error) {
  if (!_isNoResponseStatActive) return;
  std::optional<std::string> entry;
  // Slowness is tested before failure, so a request that was both is stored as a delay. With
  // noResponseDelayMs at 1500 the bound is 1.5 seconds, and 2.346 seconds is stored as "Delay
  // 2.35".
  if (_config && timeTaken > _config->noResponseDelayMs / 1000.0) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Delay %.2f", timeTaken);
    entry = buffer;
  } else if (!success) {
    entry = error && !error->empty() ? *error : std::string("unknown error");
  }
  // A good request is stored too, as an empty entry, so that it pushes an older bad one out of the
  // ring.
  _lastBackendRequestResults[static_cast<size_t>(_backendRequestResultsIndex)] = entry;
  _backendRequestResultsIndex = (_backendRequestResultsIndex + 1) % static_cast<int>(_lastBackendRequestResults.size());

  int bad = 0;
  for (const auto& e : _lastBackendRequestResults)
    if (e && !e->empty()) ++bad;
  // The count has to exceed the threshold: 5 needs 6 bad results, and 10 or more can never be
  // exceeded with ten slots.
  if (_config && bad <= _config->noResponseThreshold) return;
  if (engine::Reachability::internetReachability() == engine::NetworkReachability::NotReachable) return;
  if (HangNow() - _lastNoResponseStatSentAt < _noResponseEventRepeatDelayS) return;
  // Noted before the internet check answers, so requests that finish meanwhile start no second
  // check; a negative answer uses up the repeat delay as well.
  _lastNoResponseStatSentAt = HangNow();
  if (!HangEnv().checkInternet) return;
  // The answer may come after this component is gone or after a logout, so it holds a weak
  // reference and tests _initialized again.
  auto self = weak<HangStatistics>();
  HangEnv().checkInternet([self, bad](bool reachable) {
    HangStatistics* me = self.get();
    if (!me || !reachable || !me->_initialized) return;
    Statistic::Send(LogKeys::noBackendResponse, std::to_string(bad), std::to_string(RoomId()));
    Logg::LogWarning(Format("[HangStatistics] No backend case detected: {0} of the last {1} requests are failed/lagged",
                            {std::to_string(bad), "10"}));
    // Clearing the ring makes the next report depend on new bad results. The write index can stay
    // where it is, since all slots are now equally empty.
    for (auto& e : me->_lastBackendRequestResults) e.reset();
  });
}

}  // namespace Vorl
