#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PerformanceRecords.h"
#include "core/utils/common/SingletonComponent.h"
#include "core/utils/text/DateTime.h"
#include "engine/loop/Routine.h"

namespace Vorl {

// Measures named time intervals and average frame rates, keeps the finished ones in
// "performance.json" across runs and reports their per-name averages through
// Statistic::SendPerformance: twice shortly after the first start on a device, then whenever
// sendPerformanceDelayInHours have passed since the last report. Main thread only.
//
// The screen manager runs one frame-rate counter per shown screen:
//   if (auto* p = PerformanceStatistics::instance()) p->StartFPSCounting("screen_avg_fps_" + type);
//   ... p->CompleteFPSCounting("screen_avg_fps_" + type) when the screen is left.
class PerformanceStatistics : public Merovint::Utils::SingletonComponent<PerformanceStatistics> {
 public:
  // The remote settings overwrite the three delays.
  int firstPerformanceTestSendDelay = 120;   // seconds
  int secondPerformanceTestSendDelay = 60;   // seconds
  int sendPerformanceDelayInHours = 12;
  bool verboseLogging = true;
  bool logLoadingPerformance = false;
  std::vector<LoadingTimePoint> loadingTimePoints;

  void StartInterval(const std::string& id);
  void CompleteInterval(const std::string& id);
  // The finished interval; none when no interval of that id was started.
  std::optional<TimeInterval> CompleteIntervalWithResult(const std::string& id);
  void CancelInterval(const std::string& id);

  void StartFPSCounting(const std::string& id);
  void CompleteFPSCounting(const std::string& id);
  void CancelFPSCounting(const std::string& id);

  // Records a start-up milestone (while logLoadingPerformance is set).
  void TrackLoadingTime(const std::string& point);

  // Reports the averages of everything finished so far, then starts afresh. The routines run on
  // this component, so they end with it.
  engine::Routine SendStatistics();
  void Save();
  void Load();

  // Read-only views for the debug display and tests.
  const std::vector<TimeInterval>& finishedIntervals() const { return _timeIntervals; }
  const std::vector<AverageFPS>& finishedFPSCounters() const { return _FPSCounters; }
  const Utils::DateTime& lastStatisticsSendDate() const { return _lastStatisticsSendDate; }

  // Groups by id in order of first appearance and averages time (intervals) or FPS (counters).
  static std::vector<TimeInterval> AverageIntervals(const std::vector<TimeInterval>& intervals);
  static std::vector<AverageFPS> AverageCounters(const std::vector<AverageFPS>& counters);

  static constexpr const char* kFirstTestPassedKey = "firstPerformanceTestPassed";

 protected:
  void OnCreated() override;

 private:
  engine::Routine FirstRunRoutine();
  engine::Routine DelayedCheck();
  engine::Routine SaveCycle();

  float _lastLoadingTime = 0;
  std::string _lastLoadingTimePoint;
  std::vector<TimeInterval> _startedTimeIntervals;
  std::vector<AverageFPS> _startedFPSCounters;
  std::vector<TimeInterval> _timeIntervals;
  std::vector<AverageFPS> _FPSCounters;
  Utils::DateTime _lastStatisticsSendDate;
  std::string _cacheFileName = "performance.json";
  int _cacheFileSaveInterval = 60;
  int _maxSaveEntries = 100;
};

}  // namespace Vorl
