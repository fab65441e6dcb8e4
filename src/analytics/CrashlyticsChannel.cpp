/*
 * Turns statistics events, errors and performance samples into lines for CrashlyticsSender. The
 * short Send, SendError and SendPerformance all end in the long Send, which adds the common player
 * and device fields, cuts the texts and passes the result on. Events that arrive while logging is
 * off or the crash reporter is not yet available are dropped, not queued.
 */
#include "analytics/CrashlyticsChannel.h"

#include "analytics/ChannelUtils.h"
#include "analytics/CrashlyticsSender.h"
#include "analytics/PerformanceRecords.h"
#include "core/utils/common/Extensions.h"

namespace Vorl {

void CrashlyticsChannel::Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                              const std::string& reff) {
  Send(keyName, keyCount, val, plc, reff, std::nullopt, std::nullopt);
}

// The count is left unnamed because this channel does not put it into the line.
void CrashlyticsChannel::Send(const std::string& keyName, int, const std::string& val, const std::string& plc,
                              const std::string& reff, std::optional<StatisticData> keys,
                              std::optional<StatisticData> data) {
  auto* sender = CrashlyticsSender::instance();
  // Without the crash reporter the line would be dropped anyway; skip building it.
  if (!sender || !sender->enabledLogging || !sender->firebaseInitialized()) return;
  // The arguments are this call's own copies, so they can be moved from and extended without
  // touching the caller's data.
  StatisticData k = keys ? std::move(*keys) : StatisticData{};
  StatisticData d = data ? std::move(*data) : StatisticData{};
  AddChannelField(k, "dev", ChannelUtils::isDeveloper() ? 1 : 0);
  AddChannelField(k, "plt", ChannelUtils::socnetCode());
  AddChannelField(k, "sex", ChannelUtils::gender());
  AddChannelField(k, "age", ChannelUtils::ageCategory());
  AddChannelField(k, "league", ChannelUtils::leagueLevel());
  AddChannelField(k, "val", val);
  AddChannelField(k, "plc", plc);
  AddChannelField(k, "ref", reff);
  AddChannelField(d, "region_", ChannelUtils::regionCode());
  AddChannelField(d, "device_uid_", ChannelUtils::deviceUid());
  // Cutting comes after the last field is added, so that the common fields go through it as well
  // as the caller's.
  CutTexts(k);
  CutTexts(d);
  sender->SendVorlStat(keyName, k, d);
}

void CrashlyticsChannel::SendError(const std::string& key, const std::string& value,
                                   const std::optional<StatisticData>& data) {
  // The caller's data is passed as the keys, not as the data part, so it lands beside fields such
  // as "dev" and "val". The description is shortened first and travels as "val".
  Send("3error_" + key, 0, Utils::Extensions::Truncate(value, Statistic::maxErrorDescriptionLength), "", "", data,
       std::nullopt);
}

void CrashlyticsChannel::SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps) {
  for (const auto& i : intervals)
    Send("time_perf", 0, i.id, "", "", std::nullopt, StatisticData{{"time", static_cast<int>(i.time * 1000)}});
  for (const auto& f : fps) Send("fps_perf", 0, f.id, "", "", std::nullopt, StatisticData{{"fps", static_cast<int>(f.FPS)}});
}

}  // namespace Vorl
