/*
 * Turns provider reports into a list of notices and remembers what was seen or dismissed. A
 * provider calls SetActive, which snapshots its notice and raises onChanged; the controller then
 * reconciles its one entry of that type and recomputes the two flags given to the procedural
 * storage. Router events travel the other way and mark the list as seen, run a notice's action or
 * dismiss it. SetupDependencies has to come before Initialize, because the providers are made from
 * its links and the flags are compared with the marker it loads.
 */
#include "notifications/LazyNotificationController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "engine/device/Preferences.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

// ---- Providers

void BaseLazyNotificationProvider::SetActive(bool value, int64_t sourceId) {
  // Repeats are dropped here, so providers may report as often as they like. Off after off is
  // ignored whatever the sourceId; on for 5 after on for 5 is ignored too, while on for 6 after on
  // for 5 goes through.
  if (value == active && (!value || sourceId == notification.sourceId)) return;
  active = value;
  // Built afresh on each change, even when turning off, since the handler needs the type and
  // occasion to find the entry. Texts are resolved now, so a listed notice keeps the wording of
  // this moment.
  notification = LazyNotification{type(), sourceId, iconColor(), iconBgColor(), iconName(), localizedHeader(), localizedText(),
                                  activateAction()};
  // Raised last: the handler gets only the provider and reads active and notification from it.
  onChanged.Invoke(this);
}

// Stopping first means a second Activate replaces the loop and does not add another.
void BasePollingLazyNotificationProvider::Activate() {
  Deactivate();
  _routine = engine::Routines::Start(nullptr, Repeat());
}

void BasePollingLazyNotificationProvider::Deactivate() {
  if (_routine.IsRunning()) engine::Routines::Stop(_routine);
  _routine = {};
}

// Polls before the first wait, and reads the interval again on each round. An exception from one
// poll is logged and the loop goes on, so a passing failure does not end the notice.
engine::Routine BasePollingLazyNotificationProvider::Repeat() {
  while (true) {
    try {
      Poll();
    } catch (const std::exception& e) {
      Logg::LogError(std::string("Got error in repeated call: ") + e.what());
    }
    co_await engine::WaitSeconds(pollingInterval());
  }
}

// ---- Controller

LazyNotificationController::LazyNotificationController() {
  makeProviders = [](const UI::AppLinks* links) { return MakeLazyNotificationProviders(links); };
  // A stored list that does not read is dropped: the notices simply show again.
  try {
    const auto stored = nlohmann::json::parse(engine::Preferences::GetString(kDismissedKey, "[]"));
    // Each entry is checked before it is read, so a malformed one is skipped and the others still
    // count: of an entry with only a type and one with a type and sourceId 7, the second is
    // restored.
    if (stored.is_array())
      for (const auto& n : stored)
        if (n.is_object() && n.contains("type") && n["type"].is_string() && n.contains("sourceId") && n["sourceId"].is_number_integer())
          _dismissedNotifications.push_back(LazyNotification{n["type"].get<std::string>(), n["sourceId"].get<int64_t>()});
  } catch (const std::exception& e) {
    Logg::LogError(std::string("[LazyNotificationController] The dismissed notices do not read: ") + e.what());
    _dismissedNotifications.clear();
  }
}

// Stops the providers while the list and flags still exist; as members, the providers are declared
// before the list and would be destroyed after it.
LazyNotificationController::~LazyNotificationController() {
  for (auto& provider : _notifications) provider->Deactivate();
}

void LazyNotificationController::SetupDependencies(const UI::AppLinks* links, Procedural::ProceduralDataSourceStorage* storage,
                                                   Procedural::ProceduralEventRouter* router) {
  _links = links;
  _storage = storage;
  _router = router;
  _lastSeenNotifications = engine::Preferences::GetString(kViewedKey, "");
  if (_storage) {
    _storage->ProvideData("DLazyNotificationsNew", &_hasNew);
    _storage->ProvideData("DNoLazyNotifications", &_hasNone);
    _storage->ProvideCollection("DLazyNotifications", &_lazyNotifications);
  }
  // Subscribed once; the handles end the handlers with this controller.
  if (_router && !_routed) {
    _routed = true;
    // The handlers capture this, so each first checks the token. _life is the last member declared
    // and thus the first destroyed, which makes the handlers inert before any other member goes.
    std::weak_ptr<char> life = _life;
    _routerSubscriptions.push_back(_router->Subscribe("lazyNotificationsSeen", [this, life](const std::string& a, const void*) {
      if (!life.expired()) SetSeenRequested(a);
    }));
    _routerSubscriptions.push_back(_router->Subscribe("activateLazyNotification", [this, life](const std::string& a, const void*) {
      if (!life.expired()) ActivateRequested(a);
    }));
    _routerSubscriptions.push_back(_router->Subscribe("dismissLazyNotification", [this, life](const std::string& a, const void*) {
      if (!life.expired()) DismissNotification(a);
    }));
  }
}

void LazyNotificationController::Initialize() {
  Clear();
  InitNotifications();
  // Set here as well as in UpdateFlags, because a provider with nothing to show raises no change
  // and UpdateFlags may not run at all.
  _hasNone.SetValue(_lazyNotifications.Count() == 0);
  ++initializeCount;
  initialized = true;
}

void LazyNotificationController::InitNotifications() {
  // The previous providers go with their subscriptions; the listed notices stay until the new
  // providers correct them.
  for (auto& provider : _notifications) provider->Deactivate();
  _notifications.clear();
  if (makeProviders) _notifications = makeProviders(_links);
  for (auto& provider : _notifications) Watch(provider.get());
}

void LazyNotificationController::Watch(BaseLazyNotificationProvider* provider) {
  // The handler is added before activation, so a report made during Activate is not lost.
  provider->onChanged.Add({this, &LazyNotificationController::OnNotificationStateChanged});
  provider->Activate();
}

// Works on a sorted copy, so the order in which notices arrived does not count as a change. Type X
// for 5 and type Y for 7 give "X:5" and "Y:7", each ended by a line break; an empty list gives an
// empty marker.
std::string LazyNotificationController::SeenMarker() const {
  std::vector<LazyNotification> listed(_lazyNotifications.begin(), _lazyNotifications.end());
  std::sort(listed.begin(), listed.end());
  std::string marker;
  for (const LazyNotification& n : listed) marker += n.type + ":" + std::to_string(n.sourceId) + "\n";
  return marker;
}

void LazyNotificationController::UpdateFlags() {
  // A plain comparison of markers: a withdrawn notice counts as a change as much as an added one.
  _hasNew.SetValue(SeenMarker() != _lastSeenNotifications);
  _hasNone.SetValue(_lazyNotifications.Count() == 0);
}

void LazyNotificationController::OnNotificationStateChanged(BaseLazyNotificationProvider* const& provider) {
  const LazyNotification& notice = provider->notification;
  const bool show = provider->active && std::find(_dismissedNotifications.begin(), _dismissedNotifications.end(), notice) ==
                                            _dismissedNotifications.end();
  bool met = false;
  // Walks backwards so that Remove(i) does not shift entries still to be visited. If the type is
  // listed for 5 and the provider reports on for 6, entry 5 goes here and 6 is added after the
  // loop. An entry for the same occasion is kept as it stands.
  for (int i = _lazyNotifications.Count() - 1; i >= 0; --i) {
    const LazyNotification& listed = _lazyNotifications[i];
    if (listed.type != notice.type) continue;
    if (listed.sourceId != notice.sourceId) {
      _lazyNotifications.Remove(i);
      continue;
    }
    met = true;
    if (!show) _lazyNotifications.Remove(i);
    break;
  }
  if (!met && show) _lazyNotifications.Add(notice);
  UpdateFlags();
}

// The router's argument is not used. The marker is saved at once, so the seen state carries over
// to the next run.
void LazyNotificationController::SetSeenRequested(const std::string&) {
  _lastSeenNotifications = SeenMarker();
  engine::Preferences::SetString(kViewedKey, _lastSeenNotifications);
  _hasNew.SetValue(false);
}

void LazyNotificationController::DismissNotification(const std::string& type) {
  std::optional<LazyNotification> taken;
  for (const LazyNotification& n : _lazyNotifications)
    if (n.type == type) {
      // A copy, because the entry itself is removed just below and the dismissal still needs its
      // sourceId.
      taken = n;
      break;
    }
  _lazyNotifications.RemoveAll([&](const LazyNotification& n) { return n.type == type; });
  _hasNone.SetValue(_lazyNotifications.Count() == 0);
  // Runs after the removal so that the marker describes the shortened list; otherwise dismissing a
  // notice would itself make the list read as new.
  SetSeenRequested("");
  if (!taken) return;
  // Keeps one dismissal per type: dismissing occasion 6 replaces the record for 5, so the stored
  // list does not grow with each new occasion.
  std::erase_if(_dismissedNotifications, [&](const LazyNotification& n) { return n.type == type; });
  _dismissedNotifications.push_back(*taken);
  nlohmann::json stored = nlohmann::json::array();
  for (const LazyNotification& n : _dismissedNotifications) stored.push_back({{"type", n.type}, {"sourceId", n.sourceId}});
  engine::Preferences::SetString(kDismissedKey, stored.dump());
}

void LazyNotificationController::ActivateRequested(const std::string& type) {
  std::function<void()> action;
  for (const LazyNotification& n : _lazyNotifications)
    if (n.type == type) {
      // Copied out of the list before it runs, since the action may lead to changes in the list. A
      // type that is not listed has no action, but the popup is still hidden and the list marked
      // as seen.
      action = n.activateAction;
      break;
    }
  if (action) action();
  if (_router) _router->Raise("hidePopup", "");
  DismissNotification(type);
}

}  // namespace Vorl
