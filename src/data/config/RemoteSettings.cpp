/*
 * Pushes one settings record into switches spread over statistics, performance reports, exception
 * tracing and the crash reporter. Start applies the cached text first and then subscribes to the
 * options event; an options load that brings a record rewrites the cache and goes through the same
 * ApplyValues. Targets above this layer are reached through callbacks, so SetupDependencies has to
 * run before Start.
 */
#include "data/config/RemoteSettings.h"

#include "analytics/CrashlyticsSender.h"
#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/Statistic.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/StatisticsConfigRecords.h"
#include "engine/device/Preferences.h"

namespace Vorl::Config {

void RemoteSettings::SetupDependencies(RemoteSettingsDependencies dependencies) {
  _dependencies = std::move(dependencies);
}

// Without a GameConfig instance there is no subscription, and the cached or default values stay in
// force.
void RemoteSettings::Start() {
  LoadFromCache();
  if (auto* config = GameConfig::instance())
    _optionsLoadedRegistration = config->optionsLoaded.Add([this] { OnOptionsLoaded(); });
}

// The handler captures `this`, so it must be removed before the component is gone. hasInstance is
// asked first because the configuration may already have been destroyed; 0 marks no registration.
void RemoteSettings::OnDestroying() {
  if (_optionsLoadedRegistration && GameConfig::hasInstance())
    GameConfig::instance()->optionsLoaded.RemoveRegistration(_optionsLoadedRegistration);
  _optionsLoadedRegistration = 0;
}

void RemoteSettings::LoadFromCache() {
  const std::string cached = engine::Preferences::GetString(LocalCacheKey, "");
  RemoteSettingsConfig record;
  bool defaults = true;
  if (!cached.empty()) {
    // The cache is only ever written from a record, so a text that does not read back whole is
    // damaged: the defaults are safer than half of it.
    RemoteSettingsConfig read;
    std::string error;
    // Parsing goes into a separate object, and `record` takes it over only on success, so a failed
    // read leaves the defaults untouched.
    if (Records::ReadJson(cached, read, error)) {
      record = read;
      defaults = false;
    } else {
      Logg::LogWarning("[RemoteSettings] Unreadable cache, defaults applied: " + error);
    }
  }
  Logg::Log(std::string("[RemoteSettings] Loaded (defaults? ") + (defaults ? "True" : "False") +
            ") cached values: " + cached);
  ApplyValues(record);
}

void RemoteSettings::OnOptionsLoaded() {
  auto record = ModulesConfig::instance().GetModuleConfig<RemoteSettingsConfig>();
  // Returning here leaves both the cache and the applied values as they were.
  if (!record) {
    Logg::LogError("[RemoteSettings] Received null RemoteSettingsConfig");
    return;
  }
  const auto cached = CacheValues(record);
  Logg::Log("[RemoteSettings] Applying remote values: " + cached.value_or(""));
  ApplyValues(*record);
}

std::optional<std::string> RemoteSettings::CacheValues(const std::shared_ptr<RemoteSettingsConfig>& record) {
  if (!record) return std::nullopt;
  std::string json = Records::WriteJson(*record);
  engine::Preferences::SetString(LocalCacheKey, json);
  return json;
}

// An unset callback is skipped and its value is not kept for later, so wiring it afterwards has no
// effect until the next call.
void RemoteSettings::ApplyValues(const RemoteSettingsConfig& record) {
  Statistic::enabledErrorsLogging = record.errorsLogging;
  Statistic::maxErrorDescriptionLength = record.errorsLength;
  if (_dependencies.setOfflineNotifications) _dependencies.setOfflineNotifications(record.offlineNotifications);
  Statistic::enabledPerformanceLogging = record.performanceLogging;
  // The timings live on the instance: one created after this call does not get them until values
  // are applied again.
  if (PerformanceStatistics::hasInstance()) {
    auto* performance = PerformanceStatistics::instance();
    performance->firstPerformanceTestSendDelay = record.performanceFirstDelay;
    performance->secondPerformanceTestSendDelay = record.performanceSecondDelay;
    performance->sendPerformanceDelayInHours = record.performanceSendDelayHours;
  }
  // The coins-bonus-sale flag is driven by the record's christmasEnabled field.
  if (_dependencies.setCoinsBonusSaleEnabled) _dependencies.setCoinsBonusSaleEnabled(record.christmasEnabled);
  LogHandler::enableExceptionsTrace = record.exceptionsTrace;
  CrashlyticsSender::SetEnabled(record.crashlyticsLogging);
}

}  // namespace Vorl::Config
