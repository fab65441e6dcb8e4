/*
 * Turns each statistics event into one call of the event logger. The short Send, SendError and
 * SendPerformance all lead to the long Send, which takes over the caller's key and data lists,
 * adds the channel's own fields, cuts long texts and logs the result. With no logger the event is
 * dropped with an error line.
 */
#include "analytics/GrafanaChannel.h"

#include <set>

#include "analytics/ChannelUtils.h"
#include "analytics/CrashlyticsSender.h"
#include "core/utils/log/Logg.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/PerformanceRecords.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/common/Resolution.h"

namespace Vorl {
namespace {

const std::string& ErrorPrefix() {
  static const std::string prefix = "3error_";
  return prefix;
}

// The facts that are the same for every event of a run are read once per event here rather than
// once per field.
std::string Bundle() { return Utils::AppUtils::bundleName(); }

}  // namespace

void AddChannelField(StatisticData& fields, const std::string& name, IntOrString value) {
  auto it = fields.find(name);
  if (it != fields.end()) {
    static std::set<std::string> warned;
    // insert reports whether the name is new, so each clashing name is warned about once per run,
    // not at every event.
    if (warned.insert(name).second)
      Logg::LogWarning("[Statistic] A caller's field \"" + name + "\" is also a channel field: kept as caller_" + name);
    // A caller's "count" becomes "caller_count"; if that name is taken as well, it becomes
    // "caller_caller_count". The rename is done before the append below, so the iterator is not
    // used after the list has grown.
    std::string renamed = "caller_" + name;
    while (fields.Contains(renamed)) renamed = "caller_" + renamed;
    it->first = renamed;
  }
  fields.emplace_back(name, std::move(value));
}

void CutTexts(StatisticData& fields) {
  const int limit = Statistic::maxErrorDescriptionLength;
  for (auto& [name, value] : fields) {
    if (value.isInt() || value.isNull()) continue;
    const std::string& text = value.text();
    // A text of n bytes has at most n characters, so one within the limit in bytes needs no
    // counting. With a limit of 100, 60 two-byte letters make 120 bytes and still go on to
    // Truncate.
    if (text.size() <= static_cast<size_t>(limit < 0 ? 0 : limit)) continue;  // bytes bound characters
    value = IntOrString(Utils::Extensions::Truncate(text, limit));
  }
}

// The logger is found by its own registration, not by walking the scene at every event.
MerovintEventLogger* GrafanaChannel::EventLogger() { return MerovintEventLogger::First(); }

void GrafanaChannel::Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                          const std::string& reff) {
  Send(keyName, keyCount, val, plc, reff, std::nullopt, std::nullopt);
}

void GrafanaChannel::Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                          const std::string& reff, std::optional<StatisticData> keys, std::optional<StatisticData> data) {
  auto* logger = EventLogger();
  if (!logger) {
    Logg::LogError("Cant find merovint event logger");
    return;
  }
  StatisticData k = keys ? std::move(*keys) : StatisticData{};
  StatisticData d = data ? std::move(*data) : StatisticData{};
  // Room for the 12 key fields and the 8 data fields added below.
  k.reserve(k.size() + 12);
  d.reserve(d.size() + 8);
  const std::string bundle = Bundle();
  AddChannelField(k, "count", keyCount);
  AddChannelField(k, "app", ChannelUtils::devicePlatform());
  AddChannelField(k, "dev", ChannelUtils::isDeveloper() ? 1 : 0);
  AddChannelField(k, "cvn", ChannelUtils::appVersion());
  AddChannelField(k, "plt", ChannelUtils::socnetCode());
  AddChannelField(k, "sex", ChannelUtils::gender());
  AddChannelField(k, "age", ChannelUtils::ageCategory());
  AddChannelField(k, "league", ChannelUtils::leagueLevel());
  AddChannelField(k, "val", val);
  AddChannelField(k, "plc", plc);
  AddChannelField(k, "ref", reff);
  AddChannelField(k, "bundle", bundle);
  AddChannelField(d, "reg_", ChannelUtils::registered());
  AddChannelField(d, "user_id_", ChannelUtils::userId());
  AddChannelField(d, "bundle_", bundle);
  AddChannelField(d, "region_", ChannelUtils::regionCode());
  AddChannelField(d, "device_", ChannelUtils::deviceModel());
  AddChannelField(d, "device_uid_", ChannelUtils::deviceUid());
  AddChannelField(d, "screen_", Utils::Resolution::currentName());
  AddChannelField(d, "memory_", ChannelUtils::memorySizeMb());
  // The cut comes after the channel's fields are added, so that val, plc and the device texts are
  // limited as well as the caller's own.
  CutTexts(k);
  CutTexts(d);
  logger->Log(keyName, k, d);
}

// The error text travels as val, and the caller's data is passed as keys, so it is logged beside
// count and val and its names can clash with the channel's key fields.
void GrafanaChannel::SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) {
  Send(ErrorPrefix() + key, 1, Utils::Extensions::Truncate(value, Statistic::maxErrorDescriptionLength), "", "", data,
       std::nullopt);
}

// Sends one event per entry, so empty lists send nothing. The casts drop the fraction: a time of
// 1.2345 goes out as 1234, an FPS of 59.9 as 59.
void GrafanaChannel::SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps) {
  for (const auto& i : intervals)
    Send("time_perf", 1, i.id, "", "", std::nullopt, StatisticData{{"time", static_cast<int>(i.time * 1000)}});
  for (const auto& f : fps) Send("fps_perf", 1, f.id, "", "", std::nullopt, StatisticData{{"fps", static_cast<int>(f.FPS)}});
}

}  // namespace Vorl
