#pragma once
// Push messages and local notifications. PushNotifications registers the device's messaging token
// with the backend, keeps the scheduled local notifications in "scheduledNotifications.json" in
// the persistent folder, and hands every received or tapped notification to its listeners. Two
// thin wrappers stand between it and the platform's services. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/common/SingletonComponent.h"
#include "core/utils/text/DateTime.h"
#include "ui/framework/PushPermissions.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl::Notifications {

using NotificationData = std::map<std::string, std::string>;
// (data map, opened by a tap, the platform's id of the notification)
using NotificationReceived = std::function<void(const NotificationData&, bool clicked, const std::string& nativeId)>;

struct ScheduledNotification {
  std::string id;
  std::string nativeId;
  // Local wall-clock time it fires at.
  Utils::DateTime time;
  std::string type;
  std::string extraData;
};

class PushNotificationAvailability {
 public:
  static bool ArePushNotificationsAvailable();
};

class PushMessagingWrapper {
 public:
  PushMessagingWrapper(Network::BackendConnection* backend, bool verboseLogging, NotificationReceived onReceived);
  ~PushMessagingWrapper();
  PushMessagingWrapper(const PushMessagingWrapper&) = delete;
  PushMessagingWrapper& operator=(const PushMessagingWrapper&) = delete;

  // Subscribes to the service's token and messages once the analytics service is available,
  // and asks for the current token.
  void Initialize();
  void Dispose();
  // Sends the stored token once per run.
  void SendToken();

 private:
  void OnToken(const std::string& token);
  void Subscribe();

  // Weak: the connection may be destroyed first, in the same pass of the scene.
  engine::Weak<Network::BackendConnection> _backend;
  bool _verboseLogging;
  NotificationReceived _onReceived;
  bool _hasSentTokenThisSession = false;
  uint64_t _connectedSubscription = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class LocalNotificationsWrapper {
 public:
  LocalNotificationsWrapper(bool verboseLogging, NotificationReceived onReceived);
  ~LocalNotificationsWrapper();
  LocalNotificationsWrapper(const LocalNotificationsWrapper&) = delete;
  LocalNotificationsWrapper& operator=(const LocalNotificationsWrapper&) = delete;

  void Initialize();
  void Dispose();
  // The platform's id in decimal, or nothing when the time is not in the future.
  std::optional<std::string> CreateNotification(const std::string& title, const std::string& text,
                                                const Utils::DateTime& time, const NotificationData& userData);
  void CancelNotification(const std::string& nativeId);
  void OpenNotificationSettings();

  static constexpr const char* _channelId = "defaultChannel";
  static constexpr const char* _androidChannelName = "Default Channel";
  static constexpr const char* _androidChannelDescription = "All notifications";
  static constexpr const char* SmallIconId = "icon_small";
  static constexpr const char* LargeIconId = "icon_large";

 private:
  bool _verboseLogging;
  NotificationReceived _onReceived;
  bool _subscribed = false;
};

class PushNotifications : public Merovint::Utils::SingletonComponent<PushNotifications>, public UI::IPushPermissions {
 public:
  bool verboseLogging = true;
  Utils::Event<NotificationData> onPushClicked;
  Utils::Event<> onInitialized;

  static constexpr double _scheduledNotificationsRangeThreshold = 1200.0;
  static constexpr const char* _scheduledNotificationCacheFile = "scheduledNotifications.json";
  static constexpr const char* IsOfflineKey = "is_offline";
  static constexpr const char* TypeKey = "type";
  static constexpr const char* ExtraDataKey = "extra";
  static constexpr const char* IdKey = "___Id";
  static constexpr const char* TimeKey = "___Time";

  void SetupDependencies(Network::BackendConnection* backendConnection);
  void InitEvents();
  void CheckInitialization();
  void InitializePush(bool userAccessGranted) override;
  void ScheduleNotification(const std::string& id, const Utils::DateTime& time, const std::string& title,
                            const std::string& text, const std::string& type, const std::string& extraData = {});
  void ScheduleNotificationWithPrefix(const std::string& prefix, const Utils::DateTime& time, const std::string& title,
                                      const std::string& text, const std::string& type,
                                      const std::string& extraData = {});
  void UnScheduleAndDeleteNotificationByPrefix(const std::string& prefix);
  // Cancels and removes every entry: all of them are the signed-in account's reminders.
  void UnScheduleAndDeleteAll();
  bool IsNotificationsAllowed() const override;
  void OpenNotificationSettings() override;
  void iOSPopupsCooldownStart() override;
  bool IsIOSPopupsCooldownActive() const;

  const std::vector<ScheduledNotification>& scheduledNotifications() const { return _scheduledNotifications; }
  bool is18HoursRetentionStatisticSended() const { return _is18HoursRetentionStatisticSended; }
  // The retention check, also run when the app regains focus or resumes.
  void Check18HoursRetention();

  // The local clock the schedule is compared with (DateTime::Now unless set).
  static void SetClockForTests(std::function<Utils::DateTime()> clock);
  static Utils::DateTime Now();

  static std::string FilePath();

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void OnAnyNotificationReceived(const NotificationData& userData, bool clicked, const std::string& nativeId);
  void Schedule(const std::string& id, const Utils::DateTime& time, const std::string& title, const std::string& text,
                const std::string& type, const std::string& extraData);
  void LoadScheduledNotifications();
  bool ReadFile(std::vector<ScheduledNotification>& out) const;
  void SaveScheduledNotifications();
  NotificationReceived Receiver();

  std::unique_ptr<PushMessagingWrapper> _pushMessaging;
  std::unique_ptr<LocalNotificationsWrapper> _localNotifications;
  std::vector<ScheduledNotification> _scheduledNotifications;
  std::vector<ScheduledNotification> _notificationsBuffer;
  bool _is18HoursRetentionStatisticSended = false;
};

}  // namespace Vorl::Notifications
