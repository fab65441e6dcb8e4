/*
 * Times named intervals and frame rates, moves each entry from a started list to a finished one
 * when it completes, and turns the finished lists into per-id averages for
 * Statistic::SendPerformance. Creation loads the cached lists, opens the app-wide frame-rate
 * counter and starts the routines that save and send. Sending copies the finished lists, averages
 * the copies on a pool thread, then back in the routine erases what was reported and saves the
 * rest. Completing, loading, saving and sending share the finished lists, so code resuming after a
 * co_await must expect them to have changed.
 */
#include "analytics/PerformanceStatistics.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>

#include "core/utils/log/Logg.h"
#include "analytics/PerformanceKeys.h"
#include "analytics/Statistic.h"
#include "engine/device/Folders.h"
#include "engine/device/LocalTimeZone.h"
#include "engine/device/Preferences.h"
#include "engine/loop/ThreadPool.h"
#include "engine/loop/Time.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl {
namespace {

float PerformanceNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// %g gives up to six significant digits without trailing zeros, so 2.50 is logged as 2.5.
std::string Seconds(float s) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(s));
  return buffer;
}

std::string CachePath(const std::string& name) { return engine::Folders::persistentDataPath() + "/" + name; }

// ISO 8601 with the local offset, so the file reads the same in any time zone.
std::string ToIso(const Utils::DateTime& local) {
  const int64_t localSeconds = local.ClockSeconds();
  const int64_t offset = engine::LocalTimeZone::OffsetForLocalTime(localSeconds);
  // The sign is printed on its own, so hours and minutes come from the absolute offset: -12600
  // gives 12600, then 3 and 210 % 60 = 30, printed as -03:30.
  const int64_t a = offset < 0 ? -offset : offset;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.year(), local.month(),
                local.day(), local.hour(), local.minute(), local.second(), offset < 0 ? '-' : '+',
                static_cast<int>(a / 3600), static_cast<int>(a / 60 % 60));
  return buffer;
}

std::optional<Utils::DateTime> FromIso(const std::string& text) {
  int y, mo, d, h, mi, s;
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
  // The search begins at the 'T' because the hyphens of the date would otherwise be taken for the
  // sign of an offset.
  const size_t zone = text.find_first_of("+-Z", text.find('T'));
  // A text without a zone is taken as local time.
  if (zone == std::string::npos) return Utils::DateTime::FromCivil(y, mo, d, h, mi, s, Utils::DateTimeKind::Local);
  int oh = 0, om = 0;
  const char sign = text[zone];
  // One number is enough, so "+02" is accepted with zero minutes.
  if (sign != 'Z' && std::sscanf(text.c_str() + zone + 1, "%d:%d", &oh, &om) < 1) return std::nullopt;
  const int64_t offset = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
  // The written clock is first read as if it were UTC, then the offset is taken off:
  // 12:00:00+02:00 becomes 10:00:00 UTC, which is converted to the zone the device is in now.
  const auto clock = Utils::DateTime::FromCivil(y, mo, d, h, mi, s, Utils::DateTimeKind::Utc);
  return Utils::DateTime::FromUnixSeconds(clock.ClockSeconds() - offset, Utils::DateTimeKind::Utc).ToLocalTime();
}

// Load reads these members back by the same key names, so a key renamed on one side only would
// come back as its default.
nlohmann::json ToJson(const TimeInterval& i) { return {{"id", i.id}, {"beginTime", i.beginTime}, {"time", i.time}}; }
nlohmann::json ToJson(const AverageFPS& f) {
  return {{"id", f.id}, {"FPS", f.FPS}, {"beginFrames", f.beginFrames}, {"beginTime", f.beginTime}};
}

// Reads what it can: a member of the wrong type keeps its default.
template <class T>
void Take(const nlohmann::json& o, const char* key, T& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->template get<std::string>();
  } else {
    // Integers and fractions both count as numbers, so a stored 3 reads into a float as 3.
    if (it->is_number()) out = it->template get<T>();
  }
}

}  // namespace

void PerformanceStatistics::OnCreated() {
  SingletonComponent::OnCreated();
  // Stands in when the cache holds no readable send date: the delay then counts from this start.
  // It must come before Load, which overwrites it with the stored date.
  _lastStatisticsSendDate = Utils::DateTime::Now();
  if (!Statistic::enabledPerformanceLogging) return;
  if (!engine::Preferences::HasKey(kFirstTestPassedKey)) {
    engine::StartAppWide([&] { return StartRoutine(FirstRunRoutine()); });
    // Set as soon as the routine is started, not after its reports, so an app closed before them
    // does not run the first-start reports again next time.
    engine::Preferences::SetString(kFirstTestPassedKey, "true");
  }
  // Load replaces the finished lists as a whole, so it comes before the counter below is opened
  // and can add to them.
  Load();
  StartFPSCounting(PerformanceKeys::averageFPS);
  engine::StartAppWide([&] { return StartRoutine(SaveCycle()); });
}

void PerformanceStatistics::StartInterval(const std::string& id) {
  const float now = PerformanceNow();
  _startedTimeIntervals.push_back({id, now, 0});
  if (verboseLogging) Logg::DebugLog("[Performance] Start interval " + id + " at " + Seconds(now));
}

// Takes the first match, so when one id was started twice the older start is completed and the
// newer one stays open for the next call.
void PerformanceStatistics::CompleteInterval(const std::string& id) {
  for (auto it = _startedTimeIntervals.begin(); it != _startedTimeIntervals.end(); ++it) {
    if (it->id != id) continue;
    // Copied out before the erase, which invalidates the iterator; the loop must return afterwards
    // and not step on.
    TimeInterval done = *it;
    done.time = PerformanceNow() - done.beginTime;
    _startedTimeIntervals.erase(it);
    _timeIntervals.push_back(done);
    if (verboseLogging) Logg::DebugLog("[Performance] Complete interval " + id + ": " + Seconds(done.time));
    return;
  }
  if (verboseLogging) Logg::DebugLog("[Performance] Cant complete interval " + id + ": not started");
}

std::optional<TimeInterval> PerformanceStatistics::CompleteIntervalWithResult(const std::string& id) {
  for (auto it = _startedTimeIntervals.begin(); it != _startedTimeIntervals.end(); ++it) {
    if (it->id != id) continue;
    TimeInterval done = *it;
    done.time = PerformanceNow() - done.beginTime;
    _startedTimeIntervals.erase(it);
    _timeIntervals.push_back(done);
    if (verboseLogging) Logg::DebugLog("[Performance] Complete interval with result " + id + ": " + Seconds(done.time));
    return done;
  }
  if (verboseLogging) Logg::DebugLog("[Performance] Cant complete interval with result " + id + ": not started");
  return std::nullopt;
}

void PerformanceStatistics::CancelInterval(const std::string& id) {
  for (auto it = _startedTimeIntervals.begin(); it != _startedTimeIntervals.end(); ++it) {
    if (it->id == id) {
      _startedTimeIntervals.erase(it);
      break;
    }
  }
  if (verboseLogging) Logg::DebugLog("[Performance] Cancelled interval " + id);
}

void PerformanceStatistics::StartFPSCounting(const std::string& id) {
  const float now = PerformanceNow();
  _startedFPSCounters.push_back({id, 0, static_cast<int>(engine::Time::frameCount()), now});
  if (verboseLogging) Logg::DebugLog("[Performance] Started FPS " + id);
}

void PerformanceStatistics::CompleteFPSCounting(const std::string& id) {
  for (auto it = _startedFPSCounters.begin(); it != _startedFPSCounters.end(); ++it) {
    if (it->id != id) continue;
    AverageFPS done = *it;
    // Removed before the elapsed time is checked, so a counter that measured nothing is dropped
    // and does not stay open.
    _startedFPSCounters.erase(it);
    const float seconds = PerformanceNow() - done.beginTime;
    const auto frames = static_cast<float>(engine::Time::frameCount() - done.beginFrames);
    // A counter closed in the frame it was opened measured nothing; a rate of 0 or infinity would
    // only skew the average of its id.
    if (!(seconds > 0)) {
      if (verboseLogging) Logg::DebugLog("[Performance] Cant complete FPS " + id + ": no time has passed");
      return;
    }
    // 300 frames over 5 seconds give 60.
    done.FPS = frames / seconds;
    _FPSCounters.push_back(done);
    if (verboseLogging)
      Logg::DebugLog("[Performance] Completed FPS " + id + ": " + Seconds(done.FPS) + " - " + Seconds(seconds));
    return;
  }
  if (verboseLogging) Logg::DebugLog("[Performance] Cant complete FPS " + id + ": not found");
}

void PerformanceStatistics::CancelFPSCounting(const std::string& id) {
  for (auto it = _startedFPSCounters.begin(); it != _startedFPSCounters.end(); ++it) {
    if (it->id == id) {
      _startedFPSCounters.erase(it);
      break;
    }
  }
  if (verboseLogging) Logg::DebugLog("[Performance] Cancelled FPS " + id);
}

void PerformanceStatistics::TrackLoadingTime(const std::string& point) {
  if (!logLoadingPerformance) return;
  const float now = PerformanceNow();
  const float delta = now - _lastLoadingTime;
  loadingTimePoints.push_back({point + " " + Seconds(delta), now, delta});
  Logg::Log("==== [" + point + "] -> [" + _lastLoadingTimePoint + "] " + Seconds(delta) + "sec at " + Seconds(now));
  _lastLoadingTimePoint = point;
  _lastLoadingTime = now;
}

void PerformanceStatistics::Load() {
  const std::string path = CachePath(_cacheFileName);
  std::string text;
  if (!engine::Folders::ReadFile(path, text)) {
    if (verboseLogging) Logg::DebugLog("[Performance] Nothing to load");
    return;
  }
  try {
    const auto root = nlohmann::json::parse(text);
    if (!root.is_object()) throw std::runtime_error("performance file is not a JSON object");
    if (auto it = root.find("intervals"); it != root.end() && it->is_array()) {
      // Filled aside and moved in at the end, so an exception halfway through leaves the member
      // list as it was.
      std::vector<TimeInterval> intervals;
      for (const auto& e : *it) {
        if (!e.is_object()) continue;
        TimeInterval i;
        Take(e, "id", i.id), Take(e, "beginTime", i.beginTime), Take(e, "time", i.time);
        intervals.push_back(std::move(i));
      }
      _timeIntervals = std::move(intervals);
    }
    if (auto it = root.find("fps"); it != root.end() && it->is_array()) {
      std::vector<AverageFPS> counters;
      for (const auto& e : *it) {
        if (!e.is_object()) continue;
        AverageFPS f;
        Take(e, "id", f.id), Take(e, "FPS", f.FPS), Take(e, "beginFrames", f.beginFrames), Take(e, "beginTime", f.beginTime);
        counters.push_back(std::move(f));
      }
      _FPSCounters = std::move(counters);
    }
    if (auto it = root.find("lastSendDate"); it != root.end() && it->is_string()) {
      if (auto date = FromIso(it->get<std::string>())) _lastStatisticsSendDate = *date;
    }
    // Started only when the file was read and parsed; a missing or broken file leaves no delayed
    // check for this run.
    engine::StartAppWide([&] { return StartRoutine(DelayedCheck()); });
    if (verboseLogging) Logg::DebugLog("[Performance] Loaded date");
  } catch (const std::exception& e) {
    Logg::LogCritical(e);
  }
}

void PerformanceStatistics::Save() {
  if (!Statistic::enabledPerformanceLogging) return;
  if (verboseLogging) Logg::DebugLog("[Performance] Saving data");
  // Cuts the list in memory too, not just in the file, and keeps the earliest entries: of 130
  // finished ones the last 30 go. Started but unfinished entries are not saved at all.
  if (static_cast<int>(_timeIntervals.size()) > _maxSaveEntries) _timeIntervals.resize(_maxSaveEntries);
  if (static_cast<int>(_FPSCounters.size()) > _maxSaveEntries) _FPSCounters.resize(_maxSaveEntries);
  nlohmann::json root = nlohmann::json::object();
  root["intervals"] = nlohmann::json::array();
  for (const auto& i : _timeIntervals) root["intervals"].push_back(ToJson(i));
  root["fps"] = nlohmann::json::array();
  for (const auto& f : _FPSCounters) root["fps"].push_back(ToJson(f));
  root["lastSendDate"] = ToIso(_lastStatisticsSendDate);
  std::string error;
  if (!engine::Folders::WriteFileAtomically(CachePath(_cacheFileName), root.dump(), &error))
    Logg::LogError("[Performance] Cant save " + _cacheFileName + ": " + error);
}

engine::Routine PerformanceStatistics::DelayedCheck() {
  co_await engine::WaitSeconds(15);
  // Widened before multiplying, so a large number of hours cannot overflow an int; 12 hours give
  // 43200 seconds.
  const auto due = _lastStatisticsSendDate.AddSeconds(static_cast<int64_t>(sendPerformanceDelayInHours) * 3600);
  if (Utils::DateTime::Now() >= due) {
    Logg::DebugLog("[Performance] Sending statistics after delay:" + std::to_string(sendPerformanceDelayInHours) + " hours");
    co_await SendStatistics();
  }
}

engine::Routine PerformanceStatistics::FirstRunRoutine() {
  // Waits in steps of one second and compares with the field each time, so a delay changed during
  // the wait still takes effect.
  for (int counted = 0; counted < firstPerformanceTestSendDelay; ++counted) co_await engine::WaitSeconds(1);
  Logg::DebugLog("[Performance] Sending FIRST statistics");
  co_await SendStatistics();
  for (int counted = 0; counted < secondPerformanceTestSendDelay; ++counted) co_await engine::WaitSeconds(1);
  Logg::DebugLog("[Performance] Sending SECOND statistics");
  co_await SendStatistics();
}

engine::Routine PerformanceStatistics::SaveCycle() {
  while (Statistic::enabledPerformanceLogging) {
    co_await engine::WaitSeconds(_cacheFileSaveInterval);
    // The flag may have been cleared during the wait. Once the loop has ended, nothing in it
    // resumes saving when the flag is set again.
    if (!Statistic::enabledPerformanceLogging) break;
    Save();
  }
}

// Runs on a pool thread, so it must use its argument alone and no shared state. Times of 2 and 4
// under one id and 5 under another give 3 and 5; beginTime stays 0 in the results.
std::vector<TimeInterval> PerformanceStatistics::AverageIntervals(const std::vector<TimeInterval>& intervals) {
  std::vector<TimeInterval> result;
  std::vector<int> counts;
  for (const auto& i : intervals) {
    size_t k = 0;
    while (k < result.size() && result[k].id != i.id) ++k;
    // Both vectors grow together, so k indexes the same id in each and no count is 0 at the
    // division.
    if (k == result.size()) result.push_back({i.id, 0, 0}), counts.push_back(0);
    result[k].time += i.time;
    ++counts[k];
  }
  for (size_t k = 0; k < result.size(); ++k) result[k].time /= static_cast<float>(counts[k]);
  return result;
}

std::vector<AverageFPS> PerformanceStatistics::AverageCounters(const std::vector<AverageFPS>& counters) {
  std::vector<AverageFPS> result;
  std::vector<int> counts;
  for (const auto& f : counters) {
    size_t k = 0;
    while (k < result.size() && result[k].id != f.id) ++k;
    if (k == result.size()) result.push_back({f.id, 0, 0, 0}), counts.push_back(0);
    // A plain mean of the rates, not weighted by how long each was measured: 60 over one second
    // and 30 over a hundred give 45.
    result[k].FPS += f.FPS;
    ++counts[k];
  }
  for (size_t k = 0; k < result.size(); ++k) result[k].FPS /= static_cast<float>(counts[k]);
  return result;
}

engine::Routine PerformanceStatistics::SendStatistics() {
  if (!Statistic::enabledPerformanceLogging) co_return;
  Logg::DebugLog("[Performance] Sending statistics");
  _lastStatisticsSendDate = Utils::DateTime::Now();
  // Closes the running app-wide counter so that its rate is part of this report; it is opened
  // again at the end.
  CompleteFPSCounting(PerformanceKeys::averageFPS);

  // The worker averages copies: the main thread keeps completing intervals and counters while it
  // runs, and those must neither race with the averaging nor be lost by the clearing below.
  struct Job {
    std::vector<TimeInterval> intervals;
    std::vector<AverageFPS> counters;
    std::vector<TimeInterval> averagedIntervals;
    std::vector<AverageFPS> averagedCounters;
    std::atomic<bool> done{false};
  };
  // The worker holds its own reference, so the job outlives this routine if the component ends
  // while the averaging runs.
  auto job = std::make_shared<Job>();
  job->intervals = _timeIntervals;
  job->counters = _FPSCounters;
  engine::ThreadPool::Queue([job] {
    try {
      job->averagedIntervals = AverageIntervals(job->intervals);
      job->averagedCounters = AverageCounters(job->counters);
    } catch (...) {
      // The exception must stop here so that done is still set; otherwise the routine would wait
      // forever. The report then goes out empty.
      job->averagedIntervals.clear();
      job->averagedCounters.clear();
    }
    // Release pairs with the acquire in the loop below, so the averages are fully visible once
    // done reads true.
    job->done.store(true, std::memory_order_release);
  });
  while (!job->done.load(std::memory_order_acquire)) co_await engine::WaitForFrameEnd();

  Statistic::SendPerformance(job->averagedIntervals, job->averagedCounters);
  // Only what was reported goes; entries finished meanwhile were appended after it.
  _timeIntervals.erase(_timeIntervals.begin(),
                       _timeIntervals.begin() + static_cast<std::ptrdiff_t>(std::min(job->intervals.size(), _timeIntervals.size())));
  _FPSCounters.erase(_FPSCounters.begin(),
                     _FPSCounters.begin() + static_cast<std::ptrdiff_t>(std::min(job->counters.size(), _FPSCounters.size())));
  // Writes the shortened lists and the new send date together, so a restart does not load the
  // reported entries again.
  Save();
  StartFPSCounting(PerformanceKeys::averageFPS);
}

}  // namespace Vorl
