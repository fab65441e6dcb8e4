#pragma once
// The lobby's list of lasting notices (a prize to claim, a league that ends soon, ...): providers
// watch the game state and switch their notice on or off; the controller keeps the notices that
// are on and not dismissed, whether the list changed since the player last saw it, and the
// dismissed notices across runs. The procedural home screen reads and drives it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/procedural/LazyNotification.h"

namespace Vorl {

namespace UI {
class AppLinks;
}
namespace Procedural {
class ProceduralDataSourceStorage;
class ProceduralEventRouter;
}  // namespace Procedural

class BaseLazyNotificationProvider {
 public:
  explicit BaseLazyNotificationProvider(const UI::AppLinks* links) : links(links) {}
  virtual ~BaseLazyNotificationProvider() = default;
  virtual std::string type() const = 0;
  std::string plc() const { return type(); }
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  // Turns the notice on or off for an occasion; a new occasion while on is applied too.
  void SetActive(bool value, int64_t sourceId);
  bool active = false;
  LazyNotification notification;
  // What the provider reads the app's controllers from (NotificationsCollaborators).
  const UI::AppLinks* links;
  Utils::Event<BaseLazyNotificationProvider*> onChanged;

 protected:
  virtual engine::Color iconColor() const = 0;
  virtual engine::Color iconBgColor() const = 0;
  virtual std::string iconName() const = 0;
  virtual std::string localizedHeader() const = 0;
  virtual std::string localizedText() const = 0;
  virtual std::function<void()> activateAction() const = 0;
};

class BasePollingLazyNotificationProvider : public BaseLazyNotificationProvider {
 public:
  using BaseLazyNotificationProvider::BaseLazyNotificationProvider;
  ~BasePollingLazyNotificationProvider() override { Deactivate(); }
  void Activate() override;
  void Deactivate() override;
  virtual float pollingInterval() const = 0;
  virtual void Poll() = 0;

 private:
  engine::Routine Repeat();
  engine::RoutineHandle _routine;
};

class LazyNotificationController {
 public:
  static constexpr const char* kViewedKey = "viewedLazyNotifications";
  static constexpr const char* kDismissedKey = "dismissedLazyNotifications";

  LazyNotificationController();
  ~LazyNotificationController();
  void SetupDependencies(const UI::AppLinks* links, Procedural::ProceduralDataSourceStorage* storage,
                         Procedural::ProceduralEventRouter* router);
  const UI::AppLinks* links() const { return _links; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }
  Procedural::ProceduralEventRouter* router() const { return _router; }
  void Initialize();
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  void SetSeenRequested(const std::string& argument);
  void ActivateRequested(const std::string& type);
  void DismissNotification(const std::string& type);
  void OnNotificationStateChanged(BaseLazyNotificationProvider* const& provider);
  // The marker of what is listed: every notice's type and occasion, so a notice replaced by
  // another with the count unchanged still reads as new.
  std::string SeenMarker() const;

  RX::ReactiveCollection<LazyNotification>& lazyNotifications() { return _lazyNotifications; }
  bool hasNew() const { return _hasNew.value(); }
  bool hasNone() const { return _hasNone.value(); }
  const std::vector<LazyNotification>& dismissed() const { return _dismissedNotifications; }
  // The providers the list is built from (tests add their own).
  std::vector<std::unique_ptr<BaseLazyNotificationProvider>>& providers() { return _notifications; }
  std::function<std::vector<std::unique_ptr<BaseLazyNotificationProvider>>(const UI::AppLinks*)> makeProviders;

 private:
  void InitNotifications();
  void Watch(BaseLazyNotificationProvider* provider);
  void UpdateFlags();

  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  Procedural::ProceduralEventRouter* _router = nullptr;
  std::string _lastSeenNotifications;
  std::vector<std::unique_ptr<BaseLazyNotificationProvider>> _notifications;
  std::vector<uint64_t> _providerRegistrations;
  RX::ReactiveCollection<LazyNotification> _lazyNotifications;
  RX::ReactiveProperty<bool> _hasNew{false};
  RX::ReactiveProperty<bool> _hasNone{true};
  std::vector<LazyNotification> _dismissedNotifications;
  const UI::AppLinks* _links = nullptr;
  // Its handlers on the router, ended with this controller.
  std::vector<RX::SubscriptionPtr> _routerSubscriptions;
  bool _routed = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

// The ten providers, in the order the list is built: the league's and the club league's prize and
// end, the season pass's start, prize and end, and the event's start, prize and end.
std::vector<std::unique_ptr<BaseLazyNotificationProvider>> MakeLazyNotificationProviders(const UI::AppLinks* links);

}  // namespace Vorl
