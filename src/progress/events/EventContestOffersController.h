#pragma once
// The paid packs of the running event: one single offer (also a widget of the coin bank) or a
// multiple offer (shown with the helix free try). It picks the current one, opens its dialog once
// the store is ready, sells its packs through the purchase facade and withdraws the offer at the
// event's end. A bought pack is credited by the server alone (its verified purchase, the status
// and "eventContest.addResource"); the dialogs only show what it gave. Main thread only.

#include "core/utils/common/RecentAsks.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class EventContestController;
class PlayerStats;
namespace Config {
class ModulesController;
struct EventContestOfferPack;
struct EventContestSingleOfferConfig;
struct EventContestMultipleOfferConfig;
}  // namespace Config

// What differs between the two kinds of event offer.
class IEventContestOfferContext {
 public:
  virtual ~IEventContestOfferContext() = default;
  virtual bool isEnabled() const = 0;
  virtual const char* moduleType() const = 0;
  virtual void ShowOfferDialog(const std::string& fromPlc) = 0;
  virtual std::optional<std::vector<Config::EventContestOfferPack>> GetPacks() const = 0;
};

class EventContestSingleOfferContext final : public IEventContestOfferContext {
 public:
  bool isEnabled() const override;
  const char* moduleType() const override { return "event_contest_single_offer"; }
  void ShowOfferDialog(const std::string& fromPlc) override;
  std::optional<std::vector<Config::EventContestOfferPack>> GetPacks() const override;
};

class EventContestMultipleOfferContext final : public IEventContestOfferContext {
 public:
  bool isEnabled() const override;
  const char* moduleType() const override { return "event_contest_multiple_offer"; }
  void ShowOfferDialog(const std::string& fromPlc) override;
  std::optional<std::vector<Config::EventContestOfferPack>> GetPacks() const override;
};

class EventContestOffersController {
 public:
  EventContestOffersController();
  ~EventContestOffersController();
  EventContestOffersController(const EventContestOffersController&) = delete;
  EventContestOffersController& operator=(const EventContestOffersController&) = delete;

  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         EventContestController* eventContestController) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _eventContestController = eventContestController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  EventContestController* eventContestController() const { return _eventContestController; }

  // At every options load: one modules subscription, then the current offer (the single one wins)
  // and its end.
  void Initialize(std::function<void()> clearOffer);
  void Clear();
  // At logout: no end or dialog of the last account's offer goes on.
  void Reset();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  static bool isSingleOfferEnabled();
  static bool isMultiOfferEnabled();
  static std::shared_ptr<Config::EventContestSingleOfferConfig> singleOfferConfig();
  static std::shared_ptr<Config::EventContestMultipleOfferConfig> multipleOfferConfig();
  // The current offer, or none.
  const IEventContestOfferContext* context() const { return _context.get(); }
  // The packs of the current offer; none without one.
  std::optional<std::vector<Config::EventContestOfferPack>> GetPacks() const;
  // An offer lasts exactly as long as the event.
  int GetLeftTimer() const;
  // With at least a second of the event left: raises onStarted and (re)starts the end routine.
  void CheckTimer();
  // Opens the current offer's dialog once the store is ready (waits up to 15 s); a second ask
  // replaces a waiting one.
  void CheckAndShowOfferDialog(const std::string& fromPlc);
  // The places the offer dialog was asked from, oldest first.
  ::Vorl::Utils::RecentAsks<std::string> checkedPlaces;
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  // Clears both offer modules and tells the readers.
  void RemoveOffer();
  bool endRoutineRunning() const;
  bool dialogRoutineRunning() const;

  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

 private:
  void OnModulesUpdate(const std::vector<std::string>& moduleTypes);
  static engine::Routine TryShowOfferDialog(EventContestOffersController* self, std::string fromPlc);
  static engine::Routine EndRoutine(EventContestOffersController* self, int seconds);
  void StopRoutines();

  std::function<void()> _clearOffer;
  std::unique_ptr<IEventContestOfferContext> _context;
  engine::RoutineHandle _timer;
  engine::RoutineHandle _offerCoroutine;
  uint64_t _modulesSubscription = 0;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  EventContestController* _eventContestController = nullptr;
};

}  // namespace Vorl
