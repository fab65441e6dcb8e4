/*
 * Keeps posted notifications in one process-wide state and lets a per-frame hook move them from
 * waiting to shown. Send and SetReceived install that hook on first need; from then on each
 * EarlyUpdate compares fire times with the clock, removes what is due, shows it and passes it to
 * the handler. Nothing here locks the state, so posting, cancelling and firing must all happen on
 * the thread that runs the frames.
 */
#include "platform/LocalNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"

namespace platform {
namespace {

constexpr const char* kNotificationService = "org.freedesktop.Notifications";

// Process-wide and kept in memory, so waiting notifications end with the run. A frameHook of 0 is
// read as no hook installed yet.
struct NotificationState {
  std::vector<LocalNotifications::Notification> pending;
  std::vector<std::string> shown;
  std::vector<std::string> channels;
  LocalNotifications::ReceivedHandler onReceived;
  std::optional<LocalNotifications::Notification> lastIntent;
  std::function<int64_t()> clock;
  int nextId = 1;
  int frameHook = 0;
  bool enabled = true;
};

// The run says how the player set the system's notification switch (VORL_NOTIFICATIONS_OFF=1:
// off), as a device tells an app at start; allowed otherwise.
bool AllowedAtStart() {
  const char* off = std::getenv("VORL_NOTIFICATIONS_OFF");
  return !(off && std::strcmp(off, "1") == 0);
}

NotificationState& NotificationData() {
  static NotificationState state = [] {
    NotificationState made;
    made.enabled = AllowedAtStart();
    return made;
  }();
  return state;
}

// Seconds since the Unix epoch, the same unit as fireTime; a clock set by a test takes precedence.
int64_t Now() {
  if (NotificationData().clock) return NotificationData().clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The desktop's notification service, looked up once; none in containers and CI.
bool DesktopServiceAvailable() {
  // The answer is cached for the life of the process, so a notification service that starts or
  // stops later is not noticed.
  static const bool available = [] {
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kNotificationService).value();
  }();
  return available;
}

void Show(const LocalNotifications::Notification& n) {
  // The text is recorded before the way of showing is chosen, so shown() reports the same with or
  // without a desktop service.
  NotificationData().shown.push_back(n.title + "\n" + n.text);
  if (DesktopServiceAvailable()) {
    QDBusInterface service(kNotificationService, "/org/freedesktop/Notifications", kNotificationService, QDBusConnection::sessionBus());
    // The argument types must match the service's Notify signature: 0u is the unsigned id of a
    // notification to replace (none), and -1 leaves the display time to the service.
    service.call("Notify", QStringLiteral("vorlroom"), 0u, QString(), QString::fromStdString(n.title),
                 QString::fromStdString(n.text), QStringList(), QVariantMap(), -1);
    return;
  }
  engine::Log::Write(engine::LogLevel::Information, "[LocalNotifications] " + n.title + ": " + n.text);
}

// Fires what is due, earliest first; a handler may post or cancel others meanwhile.
void FireDue() {
  // The time is read once per pass. With now at 100 and waiting times 90, 120 and 80, the pass
  // fires 80, then 90, and leaves 120; one a handler posts for time 95 still fires in this pass.
  const int64_t now = Now();
  for (;;) {
    auto& pending = NotificationData().pending;
    auto due = std::min_element(pending.begin(), pending.end(),
                                [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    if (due == pending.end() || due->fireTime > now) return;
    // Copied and erased before the handler runs, because a handler that posts or cancels can move
    // the elements and leave the iterator dangling. The list is searched afresh on each turn for
    // the same reason.
    const LocalNotifications::Notification fired = *due;
    pending.erase(due);
    Show(fired);
    // Calls a copy of the handler, so it may replace or clear itself through SetReceived while it
    // runs.
    if (auto handler = NotificationData().onReceived) handler(fired);
  }
}

void EnsureFrameHook() {
  if (NotificationData().frameHook) return;
  NotificationData().frameHook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [] { FireDue(); });
}

}  // namespace

void LocalNotifications::RegisterChannel(const std::string& id, const std::string&, const std::string&, int) {
  if (std::find(NotificationData().channels.begin(), NotificationData().channels.end(), id) == NotificationData().channels.end()) NotificationData().channels.push_back(id);
}

// The id passed in is overwritten with the next of a rising count. A fire time already past is
// accepted and fires at the next frame's check.
int LocalNotifications::Send(Notification notification) {
  notification.id = NotificationData().nextId++;
  NotificationData().pending.push_back(std::move(notification));
  EnsureFrameHook();
  return NotificationData().pending.back().id;
}

// Reaches waiting notifications only; an id that has fired or was never given out changes nothing.
void LocalNotifications::Cancel(int id) {
  auto& pending = NotificationData().pending;
  pending.erase(std::remove_if(pending.begin(), pending.end(), [id](const auto& n) { return n.id == id; }), pending.end());
}

void LocalNotifications::SetReceived(ReceivedHandler handler) {
  NotificationData().onReceived = std::move(handler);
  EnsureFrameHook();
}

std::optional<LocalNotifications::Notification> LocalNotifications::GetLastIntent() { return NotificationData().lastIntent; }

bool LocalNotifications::AreNotificationsEnabled() { return NotificationData().enabled; }

void LocalNotifications::SetNotificationsEnabled(bool enabled) { NotificationData().enabled = enabled; }

void LocalNotifications::OpenSettings() {
  engine::Log::Write(engine::LogLevel::Information, "[LocalNotifications] Notification settings are the desktop's own");
}

std::vector<LocalNotifications::Notification> LocalNotifications::pending() { return NotificationData().pending; }
std::vector<std::string> LocalNotifications::shown() { return NotificationData().shown; }

void LocalNotifications::SetClockForTests(std::function<int64_t()> clock) { NotificationData().clock = std::move(clock); }
void LocalNotifications::SetLastIntentForTests(std::optional<Notification> intent) { NotificationData().lastIntent = std::move(intent); }

void LocalNotifications::ResetForTests() {
  // The hook is removed while its token is still known; replacing the state first would lose the
  // token and leave the old hook running beside a new one.
  if (NotificationData().frameHook) engine::Engine::RemoveFrameHook(NotificationData().frameHook);
  // As a fresh start finds it: the switch as the run says.
  NotificationState fresh;
  fresh.enabled = AllowedAtStart();
  NotificationData() = std::move(fresh);
}

}  // namespace platform
