#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class StatisticConfig;

// Where finished backend requests are reported besides the hang statistics (tests).
class IHangStatisticsSink {
 public:
  virtual ~IHangStatisticsSink() = default;
  virtual void BackendRequestFinished(double seconds, bool success, const std::string& error) = 0;
};

// Watches one backend request from its start (engine real time) to its end.
class BackendRequestObserver {
 public:
  BackendRequestObserver() = default;
  explicit BackendRequestObserver(double startTime) : _startTime(startTime) {}

  // Reports the duration; success means no error text was kept. Only the first call reports.
  void SetDone();
  // Keeps the error text, then reports.
  void SetFailed(const std::string& error);

 private:
  double _startTime = 0;
  std::optional<std::string> _error;
  bool _reported = false;
};

// The fps record sent with the frame-rate events.
struct AdditionalStatInfo {
  float fps = 0;
  float avgFps = 0;
  float time = 0;
  std::string ToJson() const;
};

// Watches for hangs and reports them as statistics events: a low frame rate, a frame-rate drop
// after a player enters the room or while a room effect plays, and runs of slow or failed
// backend requests while the device is online. Each check is switched by the statistics
// configuration read at every options load. Main thread only.
class HangStatistics : public Merovint::Utils::SingletonComponent<HangStatistics> {
 public:
  // The switches and thresholds this class reads of the statistics configuration.
  struct Config {
    bool isLowFpsStatActive = false;
    int lowFpsThreshold = 0;
    int lowFpsDuration = 0;
    int lowFpsRepeatDelayS = 0;
    bool isNoResponseStatActive = false;
    int noResponseThreshold = 0;
    int noResponseDelayMs = 0;
    bool isEffectFpsStatActive = false;
    int effectFpsDropThreshold = 0;
    bool isRoomEnterFpsDropStatActive = false;
    int roomEnterFpsMeasureTimeS = 0;
    int roomEnterFpsDropThreshold = 0;
  };
  // What the composition root wires: the statistics configuration (none until its module has
  // arrived), the current room id, and the fresh internet check.
  struct Environment {
    std::function<std::optional<Config>()> statisticConfig;
    std::function<int()> roomId;
    std::function<void(std::function<void(bool reachable)>)> checkInternet;
  };
  static void SetEnvironment(Environment environment);

  static BackendRequestObserver BackendRequestStarted();
  // Null: reports go only to the hang statistics.
  static void SetSink(std::shared_ptr<IHangStatisticsSink> sink);
  static IHangStatisticsSink* sink();

  // Reset, then start the frame-count routine. The composition root calls OnOptionsLoaded after
  // every options load.
  void Setup();
  // At logout: stops both routines; the next options load starts them again.
  void Reset();
  void OnOptionsLoaded();

  void BackendRequestDone(double timeTaken, bool success, const std::optional<std::string>& error);
  void UserEnteredRoom(uint64_t userId);
  void EffectPlaybackStarted(float duration, const std::string& effectName);

  float GetAvgFps() const;
  float GetLastSecondFps() const;

  bool initialized() const { return _initialized; }
  // The statistics configuration of the last options load (none before one, or without the module).
  const std::optional<Config>& config() const { return _config; }
  const std::array<std::optional<std::string>, 10>& lastBackendRequestResults() const { return _lastBackendRequestResults; }

  // (fps measured over `duration` seconds of game time) → the action when the threshold is above
  // it. A zero-length check measures nothing and calls nothing.
  engine::Routine FpsCheck(float duration, float threshold, std::function<void(float)> action);

 private:
  engine::Routine FrameCountRoutine();
  engine::Routine LowFpsRoutine();
  void SendLowFpsEvent(float fps);
  void SendFpsEvent(const char* key, const std::string& val, float fps);

  int _averageFpsOverSeconds = 10;
  float _noResponseEventRepeatDelayS = 3600;
  bool _isNoResponseStatActive = false;
  bool _isEffectFpsDropEventActive = false;
  bool _isRoomEnterFpsDropEventActive = false;
  engine::RoutineHandle _fpsMonitoringRoutine;
  double _lastLowFpsStatSentAt = std::numeric_limits<double>::lowest();
  double _lastNoResponseStatSentAt = std::numeric_limits<double>::lowest();
  std::array<std::optional<std::string>, 10> _lastBackendRequestResults{};
  int _backendRequestResultsIndex = 0;
  bool _initialized = false;
  engine::RoutineHandle _avgFpsRoutine;
  std::vector<int64_t> _frameCountsPerSecond;
  int _frameCountsPerSecondIndex = 0;
  std::optional<Config> _config;
};

}  // namespace Vorl
