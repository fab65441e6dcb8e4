#pragma once
// Applies the remote-settings module: the logging switches of the statistics, the log file and the
// crash reporter, offline notifications, the performance report timings and the player state's
// coins-bonus-sale flag. The last values received are cached in the preferences and applied at the
// next start, before any options arrive.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/Scene.h"

namespace Vorl::Config {

struct RemoteSettingsConfig;

// The targets above this layer, handed over by the composition root.
struct RemoteSettingsDependencies {
  // The player state's coins-bonus-sale flag; unset while the player state is not wired.
  std::function<void(bool)> setCoinsBonusSaleEnabled;
  // The app's offline-notifications switch.
  std::function<void(bool)> setOfflineNotifications;
};

class RemoteSettings : public engine::Component {
 public:
  static constexpr const char* LocalCacheKey = "RemoteSettingsCache";

  // Called before the component starts.
  void SetupDependencies(RemoteSettingsDependencies dependencies);

  // Applies the cached values, or the defaults when there is no readable cache.
  void LoadFromCache();
  // Applies and caches the registry's "remote_settings" record, enabled or not; without a record
  // everything stays as it is.
  void OnOptionsLoaded();
  // Stores the record as JSON under the cache key and returns the text; none stores nothing.
  static std::optional<std::string> CacheValues(const std::shared_ptr<RemoteSettingsConfig>& record);
  void ApplyValues(const RemoteSettingsConfig& record);

 protected:
  void Start() override;
  void OnDestroying() override;

 private:
  RemoteSettingsDependencies _dependencies;
  uint64_t _optionsLoadedRegistration = 0;
};

}  // namespace Vorl::Config
