/*
 * Turns two sources of notifications, the messaging service and the device's own scheduler, into
 * one stream that ends in OnAnyNotificationReceived. SetupDependencies must run first, because it
 * builds both wrappers; InitEvents then hooks up the local one and InitializePush the remote one.
 * Both wrappers report through the callback made by Receiver, which holds the component weakly.
 * The shared state is the list of scheduled entries: each change to it is written to the file at
 * once, and the next start reads it back to see what fell due meanwhile. Times in that list are
 * local, so every incoming time passes through AsLocal before it is compared.
 */
#include "app/shell/PushNotifications.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "analytics/AnalyticsLauncher.h"
#include "analytics/FirebaseLauncher.h"
#include "analytics/LogHandler.h"
#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/common/MainThread.h"
#include "core/utils/text/ExtensionsDates.h"
#include "data/player/IgnoredAnswer.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"

namespace Vorl::Notifications {
namespace {

using Utils::DateTime;
using Utils::DateTimeKind;

constexpr const char* kPushTokenKey = "pushToken";
constexpr const char* kPushRepeatTimeKey = "pushRepeatTime";
// Check18HoursRetention compares whole ids with this one, so a reminder counts there only if it
// was scheduled under exactly this id.
constexpr const char* kNewbieId = "newbie";

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals. An empty function means the real clock.
std::function<DateTime()>& Clock() {
  static std::function<DateTime()> clock;
  return clock;
}

// "2026-12-29T10:00:00": the local wall-clock time, without an offset.
std::string FormatLocal(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                t.second());
  return text;
}

// Reads the date and time of an ISO 8601 text as local time; a fraction or offset after the
// seconds is ignored (the offset written is the local one).
std::optional<DateTime> ParseLocal(const std::string& text) {
  int y, mo, d, h, mi, s;
  // The count must be 6: a date alone, such as "2026-12-29", yields 3 and is rejected.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
  // Seconds may be 60, which leaves room for a leap second.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Local);
}

std::string ShortDateTime(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", t.day(), t.month(), t.year(), t.hour(), t.minute());
  return text;
}

// Compares raw ticks and ignores the kind, so both times must be of the same kind; the callers
// pass local ones. The result is absolute, so the order of the arguments does not matter.
double SecondsBetween(const DateTime& a, const DateTime& b) {
  return std::fabs(static_cast<double>((a - b).ticks) / static_cast<double>(DateTime::kTicksPerSecond));
}

// Only a UTC time is shifted. Any other kind keeps its clock reading and is merely relabelled, so
// an unspecified 10:00 becomes 10:00 local.
DateTime AsLocal(const DateTime& t) {
  if (t.kind == DateTimeKind::Utc) return t.ToLocalTime();
  return DateTime{t.ticks, DateTimeKind::Local};
}

std::optional<NotificationData> ParseData(const std::string& json) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in nullopt like a list or a bare number would.
  auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  NotificationData data;
  // Values that are not strings are kept as their JSON text: 5 becomes "5" and true becomes
  // "true".
  for (const auto& [key, value] : parsed.items()) data[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return data;
}

// A missing key and an empty value look the same to the caller; where the difference matters, the
// code uses count instead.
std::string PushNotificationsValue(const NotificationData& data, const std::string& key) {
  auto it = data.find(key);
  return it == data.end() ? std::string() : it->second;
}

}  // namespace

// ---- Availability

bool PushNotificationAvailability::ArePushNotificationsAvailable() {
  return platform::LocalNotifications::AreNotificationsEnabled();
}

// ---- Push-messaging wrapper

PushMessagingWrapper::PushMessagingWrapper(Network::BackendConnection* backend, bool verboseLogging,
                                           NotificationReceived onReceived)
    : _backend(backend ? backend->weak<Network::BackendConnection>() : engine::Weak<Network::BackendConnection>()),
      _verboseLogging(verboseLogging), _onReceived(std::move(onReceived)) {}

PushMessagingWrapper::~PushMessagingWrapper() { Dispose(); }

void PushMessagingWrapper::Initialize() {
  // The callback may come after Dispose or destruction. The weak pointer is tested before this is
  // touched; a shared one would keep the flag alive and defeat the test.
  std::weak_ptr<bool> alive = _alive;
  AnalyticsLauncher::firebaseLauncher().DoWhenFirebaseAvailable([this, alive] {
    if (alive.expired()) return;
    Subscribe();
  });
}

void PushMessagingWrapper::Subscribe() {
  std::weak_ptr<bool> alive = _alive;
  // The service may answer on any thread: everything is handled on the main thread.
  auto onToken = [this, alive](const std::string& token) {
    // The token is captured by value because the task can outlive this call. The flag is tested
    // inside the task, since Dispose may run between posting and execution.
    MainThread::Execute([this, alive, token] {
      if (!alive.expired()) OnToken(token);
    });
  };
  platform::PushMessaging::SetTokenReceived(onToken);
  platform::PushMessaging::SetMessageReceived([this, alive](const platform::PushMessaging::Message& message) {
    MainThread::Execute([this, alive, message] {
      if (alive.expired()) return;
      if (!message.hasData) {
        Logg::LogWarning("[PushNotifications] Got null notification data");
        return;
      }
      if (_onReceived) _onReceived(message.data, message.notificationOpened, message.messageId);
    });
  });
  // Asked for only after both handlers are set. The answer takes the same path as a token the
  // service sends by itself, so OnToken may run several times, even with the same token.
  platform::PushMessaging::GetTokenAsync(onToken);
}

void PushMessagingWrapper::Dispose() {
  if (_alive) {
    platform::PushMessaging::SetTokenReceived(nullptr);
    platform::PushMessaging::SetMessageReceived(nullptr);
  }
  // Zero stands for no subscription. The connection is held weakly, so it may already be gone
  // here.
  if (_backend && _connectedSubscription) _backend->onConnected.RemoveRegistration(_connectedSubscription);
  _connectedSubscription = 0;
  // Replacing the flag expires every weak copy handed out so far, which silences pending
  // callbacks, while the fresh one lets Initialize be called again.
  _alive = std::make_shared<bool>(true);
}

void PushMessagingWrapper::OnToken(const std::string& token) {
  // Whatever line later carries the token (a request's address included) is masked in the log.
  if (!token.empty()) {
    // Three forms are masked, since SendToken escapes the token and an address may escape it
    // again: "&" would appear as %26 after one pass and %2526 after two. This has to come before
    // anything below that could log the token.
    LogHandler::AddSecretValue(token);
    LogHandler::AddSecretValue(engine::WebRequest::EscapeURL(token));
    LogHandler::AddSecretValue(engine::WebRequest::EscapeURL(engine::WebRequest::EscapeURL(token)));
  }
  // The statistic says whether notifications are allowed, without the token: every channel's
  // events end up in a log (the crash reporter's among them), and the token goes to the backend
  // through its own request.
  Statistic::Send(LogKeys::sendNotificationToken, "",
                  PushNotificationAvailability::ArePushNotificationsAvailable() ? "available" : "denied");
  // The statistic above is sent even for an empty token, but the return here leaves a previously
  // stored token untouched.
  if (token.empty()) {
    Logg::LogWarning("[PushNotifications] Got null/empty registration token");
    return;
  }
  // The token itself never goes to the log.
  if (_verboseLogging) Logg::Log("[PushNotifications] Registration token received");
  // Stored before the connection is looked at, because SendToken reads the token from the
  // preferences. If another token arrives before the connection does, the newer one is sent.
  engine::Preferences::SetString(kPushTokenKey, token);
  if (!_backend) return;
  if (_backend->currentState() == Network::BackendConnection::State::Connected) {
    SendToken();
    return;
  }
  // Several tokens may arrive while offline; dropping the earlier registration keeps a single one.
  // It stays after the first connection, and the flag in SendToken turns later reconnections into
  // no-ops.
  if (_connectedSubscription) _backend->onConnected.RemoveRegistration(_connectedSubscription);
  std::weak_ptr<bool> alive = _alive;
  _connectedSubscription = _backend->onConnected.Add([this, alive] {
    if (!alive.expired()) SendToken();
  });
}

void PushMessagingWrapper::SendToken() {
  const std::string token = engine::Preferences::GetString(kPushTokenKey, "");
  if (token.empty() || _hasSentTokenThisSession || !_backend) return;
  // Set when the request goes out, not when it is answered. The flag belongs to the wrapper
  // object, so a new wrapper from SetupDependencies sends again.
  _hasSentTokenThisSession = true;
  Network::TokenSendRequest request;
  request.token = engine::WebRequest::EscapeURL(token);
  _backend->SendServerRequestAsync<Network::TokenSendRequest, IgnoredAnswer>(std::move(request), {}, {});
}

// ---- Local-notification wrapper

LocalNotificationsWrapper::LocalNotificationsWrapper(bool verboseLogging, NotificationReceived onReceived)
    : _verboseLogging(verboseLogging), _onReceived(std::move(onReceived)) {}

LocalNotificationsWrapper::~LocalNotificationsWrapper() { Dispose(); }

void LocalNotificationsWrapper::Initialize() {
  // Data left by the intent is reported as a tap, with an empty native id. This happens inside the
  // call, so onPushClicked listeners should be in place before InitEvents.
  if (auto intent = platform::LocalNotifications::GetLastIntent()) {
    if (auto data = ParseData(intent->intentData); data && _onReceived) _onReceived(*data, true, std::string());
  }
  // Replaced, never added twice, however often this runs.
  auto onReceived = _onReceived;
  // The handler captures a copy of the callback rather than this, so it does not depend on the
  // wrapper's lifetime.
  platform::LocalNotifications::SetReceived([onReceived](const platform::LocalNotifications::Notification& n) {
    auto data = ParseData(n.intentData);
    if (data && onReceived) onReceived(*data, false, std::to_string(n.id));
  });
  _subscribed = true;
  // CreateNotification posts to this same channel id, and Android requires a channel to be
  // registered before notifications are posted to it, so Initialize belongs before any scheduling.
  platform::LocalNotifications::RegisterChannel(_channelId, _androidChannelName, _androidChannelDescription, 4);
}

void LocalNotificationsWrapper::Dispose() {
  // A wrapper that was not initialized leaves the platform's handler alone, as it may belong to
  // another one.
  if (_subscribed) platform::LocalNotifications::SetReceived(nullptr);
  _subscribed = false;
}

std::optional<std::string> LocalNotificationsWrapper::CreateNotification(const std::string& title,
                                                                         const std::string& text,
                                                                         const DateTime& time,
                                                                         const NotificationData& userData) {
  // The map becomes a JSON object that ParseData reads back on delivery. dump throws on invalid
  // UTF-8, so keys and values must be valid UTF-8.
  const std::string json = nlohmann::json(userData).dump();
  const DateTime local = AsLocal(time);
  if (_verboseLogging)
    Logg::Log("[PushNotifications] Creating notification for the time " + FormatLocal(local) + " with title " + title);
  const DateTime now = PushNotifications::Now();
  // A time equal to now is refused too. The empty result tells Schedule to record nothing.
  if (local <= now) {
    Logg::LogError("[PushNotification] CreateNotification requested at time " + ShortDateTime(local) +
                   ", while now is " + ShortDateTime(now));
    return std::nullopt;
  }
  platform::LocalNotifications::Notification n;
  n.channelId = _channelId;
  n.title = title;
  n.text = text;
  // Converted to UTC before it is reduced to seconds, so the number does not depend on the
  // device's time zone.
  n.fireTime = local.ToUniversalTime().ClockSeconds();
  n.smallIcon = SmallIconId;
  n.largeIcon = LargeIconId;
  n.intentData = json;
  const int id = platform::LocalNotifications::Send(std::move(n));
  if (_verboseLogging) Logg::Log("[PushNotifications] New notification's id: " + std::to_string(id));
  return std::to_string(id);
}

void LocalNotificationsWrapper::CancelNotification(const std::string& nativeId) {
  try {
    size_t used = 0;
    const long value = std::stol(nativeId, &used);
    // stol stops at the first character that is not a digit: "12abc" gives 12 with 2 of 5
    // characters used, and is refused. The range test matters where long is wider than int. Text
    // without digits makes stol itself throw, so every bad id ends in the same log line.
    if (used != nativeId.size() || value < INT32_MIN || value > INT32_MAX) throw std::invalid_argument(nativeId);
    platform::LocalNotifications::Cancel(static_cast<int>(value));
  } catch (const std::exception&) {
    Logg::LogError("[PushNotifications] Unparsable android native notification id " + nativeId);
  }
}

void LocalNotificationsWrapper::OpenNotificationSettings() { platform::LocalNotifications::OpenSettings(); }

// ---- PushNotifications

void PushNotifications::SetClockForTests(std::function<DateTime()> clock) { Clock() = std::move(clock); }

// A replaced clock may return UTC; AsLocal makes its result comparable with the stored times.
DateTime PushNotifications::Now() { return Clock() ? AsLocal(Clock()()) : DateTime::Now(); }

std::string PushNotifications::FilePath() {
  return engine::Folders::persistentDataPath() + "/" + _scheduledNotificationCacheFile;
}

NotificationReceived PushNotifications::Receiver() {
  // The platform can hold this callback longer than the component lives, so it is looked up on
  // each call and the notification is dropped if it is gone.
  auto self = weak<PushNotifications>();
  return [self](const NotificationData& data, bool clicked, const std::string& nativeId) {
    if (auto* push = self.get()) push->OnAnyNotificationReceived(data, clicked, nativeId);
  };
}

void PushNotifications::OnCreated() {
  SingletonComponent<PushNotifications>::OnCreated();
  // Must precede loading: LoadScheduledNotifications removes due entries from the file, and a due
  // entry is exactly what the retention check looks for.
  Check18HoursRetention();
  LoadScheduledNotifications();
}

void PushNotifications::OnDestroying() {
  // Destroying the wrappers detaches the platform handlers but cancels nothing: scheduled
  // notifications stay with the platform and in the file.
  _pushMessaging.reset();
  _localNotifications.reset();
}

void PushNotifications::SetupDependencies(Network::BackendConnection* backendConnection) {
  // The old wrappers unregister their handlers here and the new ones register nothing when built,
  // so InitEvents and InitializePush have to be called again afterwards.
  _pushMessaging.reset();
  _localNotifications.reset();
  _pushMessaging = std::make_unique<PushMessagingWrapper>(backendConnection, verboseLogging, Receiver());
  _localNotifications = std::make_unique<LocalNotificationsWrapper>(verboseLogging, Receiver());
}

void PushNotifications::InitEvents() {
  if (_localNotifications) _localNotifications->Initialize();
}

void PushNotifications::CheckInitialization() { InitializePush(true); }

void PushNotifications::InitializePush(bool userAccessGranted) {
  if (verboseLogging) Logg::Log(std::string("[PushNotifications] Initialize, access granted: ") + (userAccessGranted ? "true" : "false"));
  if (_pushMessaging) _pushMessaging->Initialize();
  // Raised without waiting for the token, which may arrive much later, once the analytics service
  // is available.
  onInitialized.Invoke();
}

void PushNotifications::ScheduleNotification(const std::string& id, const DateTime& time, const std::string& title,
                                             const std::string& text, const std::string& type,
                                             const std::string& extraData) {
  const DateTime local = AsLocal(time);
  for (const auto& entry : _scheduledNotifications) {
    // An entry with the same id less than 1200 seconds away makes the request a duplicate. With
    // one at 10:00, a request for 10:19 is dropped and the old title and text stay, while 10:20 is
    // scheduled as a second entry.
    if (entry.id == id && SecondsBetween(entry.time, local) < _scheduledNotificationsRangeThreshold) {
      if (verboseLogging) Logg::Log("Notification " + id + "on " + FormatLocal(local) + " already scheduled!");
      return;
    }
  }
  Schedule(id, local, title, text, type, extraData);
}

void PushNotifications::ScheduleNotificationWithPrefix(const std::string& prefix, const DateTime& time,
                                                       const std::string& title, const std::string& text,
                                                       const std::string& type, const std::string& extraData) {
  // Removal comes first and is not undone: if the new time is already past, the old notification
  // is gone and no new one replaces it.
  UnScheduleAndDeleteNotificationByPrefix(prefix);
  Schedule(prefix, AsLocal(time), title, text, type, extraData);
}

void PushNotifications::Schedule(const std::string& id, const DateTime& time, const std::string& title,
                                 const std::string& text, const std::string& type, const std::string& extraData) {
  if (!_localNotifications) return;
  // The id and time travel inside the payload so that OnAnyNotificationReceived can find the
  // matching entry, and the offline key marks the notification as local.
  NotificationData data{{TypeKey, type}, {IsOfflineKey, "true"}, {IdKey, id}, {TimeKey, Utils::Extensions::Serialize(time)}};
  if (!extraData.empty()) data[ExtraDataKey] = extraData;
  auto nativeId = _localNotifications->CreateNotification(title, text, time, data);
  // Only what the platform accepted is recorded, so each entry has a native id that can be
  // cancelled later.
  if (!nativeId) return;
  _scheduledNotifications.push_back({id, *nativeId, time, type, extraData});
  SaveScheduledNotifications();
  if (verboseLogging)
    Logg::Log("Notification " + id + "on " + FormatLocal(time) + "nativeId:" + *nativeId + " scheduled!");
}

void PushNotifications::UnScheduleAndDeleteNotificationByPrefix(const std::string& prefix) {
  for (size_t i = 0; i < _scheduledNotifications.size();) {
    // The whole id is compared, so "newbie" does not match "newbie2". Several entries may share an
    // id, and all of them are removed.
    if (_scheduledNotifications[i].id != prefix) {
      ++i;
      continue;
    }
    if (_localNotifications) _localNotifications->CancelNotification(_scheduledNotifications[i].nativeId);
    // The index stays put after an erase, because the next entry has moved into this position.
    _scheduledNotifications.erase(_scheduledNotifications.begin() + static_cast<long>(i));
    SaveScheduledNotifications();
  }
}

void PushNotifications::UnScheduleAndDeleteAll() {
  // Nothing to cancel, so the file is not rewritten.
  if (_scheduledNotifications.empty()) return;
  if (_localNotifications)
    for (const auto& entry : _scheduledNotifications) _localNotifications->CancelNotification(entry.nativeId);
  _scheduledNotifications.clear();
  SaveScheduledNotifications();
}

bool PushNotifications::IsNotificationsAllowed() const { return PushNotificationAvailability::ArePushNotificationsAvailable(); }

void PushNotifications::OpenNotificationSettings() {
  if (_localNotifications) _localNotifications->OpenNotificationSettings();
  else platform::LocalNotifications::OpenSettings();
}

void PushNotifications::iOSPopupsCooldownStart() {
#ifndef NDEBUG
  constexpr int64_t rest = 5 * 60;
#else
  constexpr int64_t rest = 24 * 60 * 60;
#endif
  const int64_t now = Now().ToUniversalTime().ClockSeconds();
  // The end of the cooldown is stored, not its start. With the 86400-second rest, a start at 1000
  // stores 87400; the cooldown is active at 87399 and over at 87400.
  engine::Preferences::SetString(kPushRepeatTimeKey, std::to_string(static_cast<uint64_t>(now + rest)));
}

bool PushNotifications::IsIOSPopupsCooldownActive() const {
  if (!engine::Preferences::HasKey(kPushRepeatTimeKey)) return false;
  try {
    const uint64_t until = std::stoull(engine::Preferences::GetString(kPushRepeatTimeKey, "0"));
    return static_cast<uint64_t>(Now().ToUniversalTime().ClockSeconds()) < until;
  } catch (const std::exception&) {
    // An unreadable value counts as no cooldown, the same as a missing one.
    return false;
  }
}

void PushNotifications::OnAnyNotificationReceived(const NotificationData& userData, bool clicked,
                                                  const std::string& nativeId) {
  // Listeners run before the entry is removed and may change the schedule themselves; the search
  // below starts only afterwards, so it sees their changes.
  if (clicked) onPushClicked.Invoke(userData);
  // Only the presence of the key counts, not its value.
  const bool local = userData.count(IsOfflineKey) > 0;
  const std::string type = PushNotificationsValue(userData, TypeKey);
  const std::string extra = PushNotificationsValue(userData, ExtraDataKey);
  // Without a type no statistic is sent, but the matching entry is still removed below.
  if (userData.count(TypeKey)) {
    const char* key = local ? (clicked ? LogKeys::localPushVisit : LogKeys::localPushReceive)
                            : (clicked ? LogKeys::remotePushVisit : LogKeys::remotePushReceive);
    Statistic::Send(key, type, nativeId, extra);
    if (verboseLogging)
      Logg::Log("[Notifications] nativeId:" + nativeId + " " + (clicked ? "Clicked" : "Received") + " " + type + " (" +
                extra + ")" + (local ? "offline" : "remote"));
  }
  const std::string id = PushNotificationsValue(userData, IdKey);
  const auto time = Utils::Extensions::TryDeserialize(PushNotificationsValue(userData, TimeKey));
  for (size_t i = 0; i < _scheduledNotifications.size(); ++i) {
    const auto& entry = _scheduledNotifications[i];
    if (entry.id != id) continue;
    // Separates entries that share an id by the same 1200-second threshold used when scheduling.
    // If the payload has no readable time, the id alone decides.
    if (time && SecondsBetween(entry.time, AsLocal(*time)) >= _scheduledNotificationsRangeThreshold) continue;
    // At most one entry goes per notification. When the same one is first received and then
    // tapped, the second call usually finds its entry already gone, yet still sends its statistic.
    _scheduledNotifications.erase(_scheduledNotifications.begin() + static_cast<long>(i));
    SaveScheduledNotifications();
    break;
  }
}

bool PushNotifications::ReadFile(std::vector<ScheduledNotification>& out) const {
  std::string text;
  // False means the file could not be read. Damaged content throws instead, and both callers catch
  // and log it.
  if (!engine::Folders::ReadFile(FilePath(), text)) return false;
  const auto json = nlohmann::json::parse(text);
  if (!json.is_array()) throw std::runtime_error("not a list");
  std::vector<ScheduledNotification> list;
  for (const auto& row : json) {
    ScheduledNotification n;
    // Every field is required: at throws on a missing one, so a single bad row rejects the whole
    // list.
    n.id = row.at("id").get<std::string>();
    n.nativeId = row.at("nativeId").get<std::string>();
    auto time = ParseLocal(row.at("time").get<std::string>());
    if (!time) throw std::runtime_error("unreadable time of " + n.id);
    n.time = *time;
    n.type = row.at("type").get<std::string>();
    n.extraData = row.at("extraData").get<std::string>();
    list.push_back(std::move(n));
  }
  // Assigned only once all rows are read, so a failure midway leaves the caller's list unchanged.
  out = std::move(list);
  return true;
}

void PushNotifications::Check18HoursRetention() {
  if (_is18HoursRetentionStatisticSended) return;
  try {
    std::vector<ScheduledNotification> list;
    if (!ReadFile(list)) return;
    // The file replaces the list in memory, which relies on every change having been saved at
    // once. Due entries are included and stay until they are received or the next load drops them.
    _scheduledNotifications = std::move(list);
    const DateTime now = Now();
    for (const auto& n : _scheduledNotifications) {
      // An entry delivered while the app was running has already been removed from the file, so
      // what is found here fell due without being reported.
      if (n.id == kNewbieId && n.time <= now) {
        Statistic::Send(LogKeys::localPushVisit, "18_hours_retention", "");
        _is18HoursRetentionStatisticSended = true;
        break;
      }
    }
  } catch (const std::exception& e) {
    Logg::LogError(std::string("[PushNotifications] Retention check failed: ") + e.what());
  }
}

void PushNotifications::LoadScheduledNotifications() {
  try {
    std::vector<ScheduledNotification> list;
    if (!ReadFile(list)) return;
    const DateTime now = Now();
    _notificationsBuffer.clear();
    std::vector<ScheduledNotification> kept;
    // Due entries go to the buffer, the rest are kept. At 12:00, entries for 11:59 and 12:00 are
    // due and one for 12:01 stays.
    for (auto& n : list) (n.time <= now ? _notificationsBuffer : kept).push_back(std::move(n));
    _scheduledNotifications = std::move(kept);
    // Saved before the statistics go out, so that a stop in between does not count the same
    // entries again at the next start.
    SaveScheduledNotifications();
    for (const auto& n : _notificationsBuffer) Statistic::Send(LogKeys::localPushReceive, n.type, n.id, n.extraData);
    _notificationsBuffer.clear();
#ifndef NDEBUG
    for (const auto& n : _scheduledNotifications) Logg::Log("Scheduled " + n.id + " on " + FormatLocal(n.time));
#endif
  } catch (const std::exception& e) {
    // The unreadable file is left as it is, and the next save overwrites it.
    Logg::LogError(std::string("[PushNotifications] Cannot read the scheduled notifications: ") + e.what());
  }
}

void PushNotifications::SaveScheduledNotifications() {
  // The ordered variant writes the fields in the order they are set; plain json would sort them by
  // name. An empty schedule is written as [].
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& n : _scheduledNotifications) {
    nlohmann::ordered_json row;
    row["id"] = n.id;
    row["nativeId"] = n.nativeId;
    // Whole seconds only: a fraction is lost on reload, which is far below the matching threshold.
    row["time"] = FormatLocal(n.time);
    row["type"] = n.type;
    row["extraData"] = n.extraData;
    list.push_back(std::move(row));
  }
  std::string error;
  // An atomic write keeps a half-written list from replacing the old file. A failure is only
  // logged; the list in memory stays as it is and goes out with the next save.
  if (!engine::Folders::WriteFileAtomically(FilePath(), list.dump(), &error))
    Logg::LogError("[PushNotifications] Cannot save the scheduled notifications: " + error);
}

}  // namespace Vorl::Notifications
