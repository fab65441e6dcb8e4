#pragma once
// What every benchmark ends with: one line a goal, the figure, the goal, the ratio to the bare
// work measured beside it in the same run, and "met" or "over". The lines all begin with "goal:"
// so CI (and anyone) can pick them out of the tables above them; timings on a shared machine are
// noisy, so they inform and never fail a run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace benchgoals {

// Keeps each benchmark's figures by its full name ("BM_X/1000"): the best time an iteration of
// its repetitions in nanoseconds, wall and the main thread's processor time, and its counters.
class Reporter : public benchmark::ConsoleReporter {
 public:
  struct Figures {
    double realNs = 0, cpuNs = 0;
    std::map<std::string, double> counters;
  };
  std::map<std::string, Figures> runs;

  void ReportRuns(const std::vector<Run>& reports) override {
    for (const auto& run : reports) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const double real = run.GetAdjustedRealTime() * toNs, cpu = run.GetAdjustedCPUTime() * toNs;
      auto [it, fresh] = runs.try_emplace(run.benchmark_name());
      Figures& f = it->second;
      if (fresh || real < f.realNs) f.realNs = real;
      if (fresh || cpu < f.cpuNs) f.cpuNs = cpu;
      for (const auto& [key, counter] : run.counters) f.counters[key] = counter.value;
    }
    ConsoleReporter::ReportRuns(reports);
  }
  bool Has(const std::string& name) const { return runs.count(name) > 0; }
  // Milliseconds an iteration; not a number when the benchmark did not run (filtered out or
  // skipped), which its goal line then says.
  double RealMs(const std::string& name) const { return Has(name) ? runs.at(name).realNs / 1e6 : kNotRun; }
  double CpuMs(const std::string& name) const { return Has(name) ? runs.at(name).cpuNs / 1e6 : kNotRun; }
  double Counter(const std::string& name, const std::string& key) const {
    if (!Has(name)) return kNotRun;
    auto it = runs.at(name).counters.find(key);
    return it == runs.at(name).counters.end() ? kNotRun : it->second;
  }
  static constexpr double kNotRun = std::numeric_limits<double>::quiet_NaN();
};

inline std::string Number(double v) {
  char text[32];
  if (v != 0 && (v < 0.01 && v > -0.01))
    std::snprintf(text, sizeof text, "%.4f", v);
  else if (v < 10 && v > -10)
    std::snprintf(text, sizeof text, "%.3f", v);
  else if (v < 1000 && v > -1000)
    std::snprintf(text, sizeof text, "%.1f", v);
  else
    std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

// The bare work a figure is compared with: its name and its own figure in the figure's unit.
struct Bare {
  std::string what;
  double figure = 0;
};

// Prints one goal line. `below`: the goal is a figure at most `limit`, else at least `limit`. A
// figure that is not a number was not measured, which is never met.
inline void Line(const std::string& what, double figure, const std::string& unit, bool below, double limit, const Bare& bare = {},
                 const std::string& note = {}) {
  const bool measured = !std::isnan(figure);
  const bool met = measured && (below ? figure <= limit : figure >= limit);
  std::string ratio = "no bare baseline";
  if (!bare.what.empty())
    ratio = bare.figure > 0 && measured && figure > 0 ? Number(figure / bare.figure) + "x " + bare.what + " (" + Number(bare.figure) + " " + unit + ")"
                                        : bare.what + " not measured";
  std::printf("goal: %s: %s (goal %s %s %s); %s; %s%s%s\n", what.c_str(), measured ? (Number(figure) + " " + unit).c_str() : "not measured",
              below ? "<=" : ">=", Number(limit).c_str(), unit.c_str(), ratio.c_str(), met ? "met" : "over", note.empty() ? "" : "; ",
              note.c_str());
  std::fflush(stdout);
}

// A figure whose goal is a ratio to its bare work: the line's figure is the ratio itself.
inline void RatioLine(const std::string& what, double figure, double bareFigure, const std::string& bareWhat, double limit,
                      const std::string& unit) {
  const bool measured = !std::isnan(figure) && bareFigure > 0;
  const double ratio = measured ? figure / bareFigure : 0;
  const bool met = measured && ratio <= limit;
  std::printf("goal: %s: %s (goal <= %sx %s); %s; %s\n", what.c_str(), measured ? (Number(ratio) + "x").c_str() : "not measured",
              Number(limit).c_str(), bareWhat.c_str(),
              measured ? (Number(figure) + " " + unit + " against " + Number(bareFigure) + " " + unit + " bare").c_str() : "",
              met ? "met" : "over");
  std::fflush(stdout);
}

// A count whose goal is at most `limit` (0: none at all).
inline void CountLine(const std::string& what, int count, int limit, const std::string& note = {}) {
  std::printf("goal: %s: %d (goal <= %d); no bare baseline; %s%s%s\n", what.c_str(), count, limit, count <= limit ? "met" : "over",
              note.empty() ? "" : "; ", note.c_str());
  std::fflush(stdout);
}

// The process's resident memory in megabytes (0 where the system does not tell).
inline double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Runs the registered benchmarks with `reporter` (arguments already given to benchmark::Initialize).
inline void RunAll(Reporter& reporter) {
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
}

}  // namespace benchgoals
