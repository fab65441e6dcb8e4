#include "platform/LocalNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>
#include <algorithm>
#include <chrono>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"

namespace platform {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";

struct State {
  std::vector<LocalNotifications::Notification> pending;
  std::vector<std::string> shown;
  std::vector<std::string> channels;
  LocalNotifications::ReceivedHandler onReceived;
  std::optional<LocalNotifications::Notification> lastIntent;
  std::function<int64_t()> clock;
  int nextId = 1;
  int frameHook = 0;
};

State& S() {
  static State state;
  return state;
}

int64_t Now() {
  if (S().clock) return S().clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The desktop's notification service, looked up once; none in containers and CI.
bool DesktopServiceAvailable() {
  static const bool available = [] {
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
  }();
  return available;
}

void Show(const LocalNotifications::Notification& n) {
  S().shown.push_back(n.title + "\n" + n.text);
  if (DesktopServiceAvailable()) {
    QDBusInterface service(kService, "/org/freedesktop/Notifications", kService, QDBusConnection::sessionBus());
    service.call("Notify", QStringLiteral("vorlroom"), 0u, QString(), QString::fromStdString(n.title),
                 QString::fromStdString(n.text), QStringList(), QVariantMap(), -1);
    return;
  }
  engine::Log::Write(engine::LogLevel::Information, "[LocalNotifications] " + n.title + ": " + n.text);
}

// Fires what is due, earliest first; a handler may post or cancel others meanwhile.
void FireDue() {
  const int64_t now = Now();
  for (;;) {
    auto& pending = S().pending;
    auto due = std::min_element(pending.begin(), pending.end(),
                                [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    if (due == pending.end() || due->fireTime > now) return;
    const LocalNotifications::Notification fired = *due;
    pending.erase(due);
    Show(fired);
    if (auto handler = S().onReceived) handler(fired);
  }
}

void EnsureFrameHook() {
  if (S().frameHook) return;
  S().frameHook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [] { FireDue(); });
}

}  // namespace

void LocalNotifications::RegisterChannel(const std::string& id, const std::string&, const std::string&, int) {
  if (std::find(S().channels.begin(), S().channels.end(), id) == S().channels.end()) S().channels.push_back(id);
}

int LocalNotifications::Send(Notification notification) {
  notification.id = S().nextId++;
  S().pending.push_back(std::move(notification));
  EnsureFrameHook();
  return S().pending.back().id;
}

void LocalNotifications::Cancel(int id) {
  auto& pending = S().pending;
  pending.erase(std::remove_if(pending.begin(), pending.end(), [id](const auto& n) { return n.id == id; }), pending.end());
}

void LocalNotifications::SetReceived(ReceivedHandler handler) {
  S().onReceived = std::move(handler);
  EnsureFrameHook();
}

std::optional<LocalNotifications::Notification> LocalNotifications::GetLastIntent() { return S().lastIntent; }

bool LocalNotifications::AreNotificationsEnabled() { return true; }

void LocalNotifications::OpenSettings() {
  engine::Log::Write(engine::LogLevel::Information, "[LocalNotifications] Notification settings are the desktop's own");
}

std::vector<LocalNotifications::Notification> LocalNotifications::pending() { return S().pending; }
std::vector<std::string> LocalNotifications::shown() { return S().shown; }

void LocalNotifications::SetClockForTests(std::function<int64_t()> clock) { S().clock = std::move(clock); }
void LocalNotifications::SetLastIntentForTests(std::optional<Notification> intent) { S().lastIntent = std::move(intent); }

void LocalNotifications::ResetForTests() {
  if (S().frameHook) engine::Engine::RemoveFrameHook(S().frameHook);
  S() = State{};
}

}  // namespace platform
