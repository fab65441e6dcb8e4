/*
 * Passes each event through the build gate and then to the channels, first the fixed ones and then
 * those added at run time. The public calls check their own switch and GatePasses, wrap the
 * channel call in a lambda and hand it to FanOut, which runs it through SendTo for one channel
 * after another. The channels, the build override and the random generator live in one
 * function-local state, while the switches are public statics of the class.
 */
#include "analytics/Statistic.h"

#include <exception>
#include <random>

#include "analytics/CrashlyticsChannel.h"
#include "analytics/GrafanaChannel.h"
#include "analytics/KibanaChannel.h"
#include "core/utils/log/Logg.h"
#include "analytics/PerformanceRecords.h"

namespace Vorl {
namespace {

struct StatisticState {
  // The app's own channels, in order; never changed after start, so an event walks them without
  // taking a copy.
  const std::vector<std::shared_ptr<IStatisticsChannel>> _channels{std::make_shared<KibanaChannel>(),
                                                                   std::make_shared<GrafanaChannel>(),
                                                                   std::make_shared<CrashlyticsChannel>()};
  // Channels added at run time (tests, tools).
  std::vector<std::shared_ptr<IStatisticsChannel>> added;
  // Empty means that the compile-time kStatisticDebugBuild decides; setting it back to nullopt
  // restores that.
  std::optional<bool> developmentOverride;
  std::mt19937 random{std::random_device{}()};
};

// Built on first use, so the fixed channels are constructed by whichever call gets here first.
StatisticState& Statistics() {
  static StatisticState s;
  return s;
}

constexpr bool kStatisticDebugBuild =
#ifndef NDEBUG
    true;
#else
    false;
#endif

// Every channel gets the event under its own guard: one channel that fails must not cost the
// channels after it the event.
template <class F>
void SendTo(IStatisticsChannel& channel, const char* what, F& call) {
  try {
    call(channel);
  } catch (const std::exception& e) {
    Logg::LogError(std::string("[Statistic] ") + what + " failed on a channel: " + e.what());
  } catch (...) {
    // Catches what does not derive from std::exception, so that it cannot end the loop in FanOut
    // either.
    Logg::LogError(std::string("[Statistic] ") + what + " failed on a channel");
  }
}

template <class F>
void FanOut(const char* what, F&& call) {
  for (const auto& channel : Statistics()._channels) SendTo(*channel, what, call);
  if (Statistics().added.empty()) return;
  // A copy: a channel may be added or removed while an event goes out.
  const auto added = Statistics().added;
  // The copied pointers keep a channel alive until the loop ends, even if it is removed meanwhile;
  // one added meanwhile gets its first event with the next fan-out.
  for (const auto& channel : added) SendTo(*channel, what, call);
}

}  // namespace

bool Statistic::isDevelopmentBuild() { return Statistics().developmentOverride.value_or(kStatisticDebugBuild); }
void Statistic::SetDevelopmentBuildForTests(std::optional<bool> development) { Statistics().developmentOverride = development; }

// A release build passes whatever the switch says; a development build passes only with
// enableDebugBuildStatistics on.
bool Statistic::GatePasses() { return !isDevelopmentBuild() || enableDebugBuildStatistics; }

// The short forms fill in a count of 1 or empty strings and end in the five-argument form, which
// checks the gate for them.
void Statistic::Send(const std::string& keyName) { Send(keyName, 1, "", "", ""); }
void Statistic::Send(const std::string& keyName, int keyCount) { Send(keyName, keyCount, "", "", ""); }
void Statistic::Send(const std::string& keyName, const std::string& val, const std::string& plc) {
  Send(keyName, 1, val, plc, "");
}
void Statistic::Send(const std::string& keyName, const std::string& val, const std::string& plc,
                     const std::string& reff) {
  Send(keyName, 1, val, plc, reff);
}

void Statistic::Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                     const std::string& reff) {
  if (!GatePasses()) return;
  FanOut("Send", [&](IStatisticsChannel& c) { c.Send(keyName, keyCount, val, plc, reff); });
}

void Statistic::Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                     const std::string& reff, const std::optional<StatisticData>& keys,
                     const std::optional<StatisticData>& data) {
  if (!GatePasses()) return;
  // A channel that does not override this longer form gets the base version, which drops keys and
  // data and calls its five-argument Send.
  FanOut("Send", [&](IStatisticsChannel& c) { c.Send(keyName, keyCount, val, plc, reff, keys, data); });
}

void Statistic::SendWithProb(const std::string& keyName, float prob, const std::string& val, const std::string& plc,
                             const std::string& reff) {
  if (!GatePasses()) return;
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  // With prob 0.25 about one event in four goes out. The comparison is strict, so a prob of 0 or
  // less never sends, even on a draw of exactly 0.
  if (prob > draw(Statistics().random)) Send(keyName, 1, val, plc, reff);
}

void Statistic::SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) {
  // Off by default, so errors reach no channel until something turns the switch on.
  if (!enabledErrorsLogging) return;
  if (!GatePasses()) return;
  FanOut("SendError", [&](IStatisticsChannel& c) { c.SendError(key, value, data); });
}

void Statistic::SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps) {
  if (!enabledPerformanceLogging) return;
  if (!GatePasses()) return;
  FanOut("SendPerformance", [&](IStatisticsChannel& c) { c.SendPerformance(intervals, fps); });
}

std::vector<std::shared_ptr<IStatisticsChannel>> Statistic::channels() {
  // A copy: a channel may be added or removed while an event goes out.
  auto all = Statistics()._channels;
  all.insert(all.end(), Statistics().added.begin(), Statistics().added.end());
  return all;
}

void Statistic::AddChannel(std::shared_ptr<IStatisticsChannel> channel) {
  // A null pointer is dropped here because FanOut dereferences each entry without a check.
  if (channel) Statistics().added.push_back(std::move(channel));
}

// Erases every entry equal to the pointer, so a channel added twice is gone after one call; an
// unknown one changes nothing. The fixed channels cannot be removed this way.
void Statistic::RemoveChannel(const std::shared_ptr<IStatisticsChannel>& channel) { std::erase(Statistics().added, channel); }
void Statistic::ClearChannels() { Statistics().added.clear(); }

}  // namespace Vorl
