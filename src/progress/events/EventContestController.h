#pragma once
// The seasonal event contest: whether an event runs and how long it has left, its currency,
// boxes, piece collectors, progress points and tasks, its three pushes, and what opens when the
// player taps one of its entry points. Its state is the event's record in the options: local
// changes (currency, pieces, received points, helix tries) are written into it, so every reader
// sees them at once. It owns the feature's five services. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "net/records/EventContestRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ProfileConfigRecords.h"
#include "progress/events/EventContestGeoService.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestRewardProgressService.h"
#include "progress/events/EventContestRewardService.h"
#include "progress/events/EventContestTopChallengersService.h"

namespace Vorl::Network::Events {
struct EventContestAddResource;
struct EventContestAddEventItem;
struct EventDailyTaskProgress;
}  // namespace Vorl::Network::Events

namespace Vorl {

class PlayerStats;
class DailyTaskContext;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

// The kinds of event, decided by the record's optional parts in this order.
enum class EventContestKind { None, Geo, Helix, Progress, Box };

class EventContestController {
 public:
  EventContestController();
  ~EventContestController();
  EventContestController(const EventContestController&) = delete;
  EventContestController& operator=(const EventContestController&) = delete;

  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         Network::BackendConnection* backendConnection);
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // At every options load: the module and push listeners afresh, then, while the event is on, its
  // task list, its end timer and its country groups.
  void Initialize();
  void Clear();
  // At logout: nothing of the last account's event goes on (its end timer, try key and requests).
  void Reset();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // ---- Queries
  // The module "event_contest" is on and its record exists.
  bool isEnabled() const;
  // The event's record while it is enabled; none otherwise.
  std::shared_ptr<Config::EventContestConfig> config() const;
  EventContestKind kind() const;
  // Seconds until the event's end by the server clock; 0 when it is not enabled or is over.
  uint64_t GetLeftTimer() const;
  bool IsActive() const { return GetLeftTimer() > 0; }
  uint64_t GetX2LeftTimer() const;
  bool IsX2Active() const { return GetX2LeftTimer() > 0; }
  uint64_t GetX2PushLeftTimer() const;
  // The event currency the player holds (the record's); 0 while the event is not enabled.
  uint64_t currentCurrency() const;
  Config::PieceCollector* GetPieceCollectorByType(EventBoxType type) const;
  Config::EventBox* GetEventBoxByType(EventBoxType type) const;
  bool CheckCanOpenBox(EventBoxType type) const;
  // The currency reaches the point. Both are compared as 64-bit counts: a currency past the
  // 32-bit range reaches every point instead of wrapping below them.
  bool CheckIsAvailablePoint(const Config::ProgressRewardPoint& point) const;
  bool isHaveAvailablePoints() const;
  // The id of the first progress point not taken that the currency reaches; -1 without one.
  int32_t GetFirstUnclaimedPointId() const;
  // A progress point of a progressive event, or either box, can be taken with the currency.
  bool CanClaimSomeReward() const;
  // The event runs and its started dialog has not been shown for this event's type.
  bool IsEventNew() const;
  // The preference that holds the type of the last event whose started dialog was shown.
  static constexpr const char* kStartedDialogShownKey = "eventContestStartedDialogShown";

  EventContestHelixService& helixService() { return _helix; }
  const EventContestHelixService& helixService() const { return _helix; }
  EventContestGeoService& geoService() { return _geo; }
  EventContestTopChallengersService& topChallengers() { return _top; }
  EventContestRewardService& rewardService() { return _reward; }
  EventContestRewardProgressService& rewardProgressService() { return _rewardProgress; }
  DailyTaskContext* dailyTaskContext() const { return _dailyTaskContext.get(); }
  bool endTimerRunning() const;

  // ---- Actions
  // Opens the event's main view while the event runs: the country groups, the helix dialog, the
  // progress dialog or the box dialog, by the event's kind.
  void ShowEventContestDialog(const std::string& place);
  // The places the main view was opened from, oldest first.
  std::vector<std::string> shownPlaces;
  // The screens and dialogs the event asked the facade for, oldest first.
  std::vector<std::string> dialogsAsked;
  // The started dialog, once for each event type.
  void CheckShowEventContestStartedDialog();
  // How often the start-up checks asked.
  size_t startedDialogChecks = 0;

  // Opens a box: the prize goes to the player state, the receive dialog shows it, then the box's
  // cost leaves the currency. A failure (an answer without a prize too) reaches `onError`.
  void GetReward(EventBoxType boxType, std::function<void()> onComplete, std::function<void(const std::string&)> onError);
  // Claims a reached progress point.
  void GetRewardProgress(Config::ProgressRewardPoint* rewardPoint, std::function<void()> onComplete,
                         std::function<void(const std::string&)> onError);
  void ShowReceiveRewardDialog(const PrizesBasic& prizes);

  // Adds an event-currency product to the record while the event is on; a product of another
  // type is refused by the record, and the readers are told either way.
  void AddCurrency(const ProductBasic& product);
  // Takes the count off the currency; a count above what the player holds changes nothing.
  void RemoveCurrency(const ProductBasic& product);
  // Sets the record's currency count (a count taken back by the server) and tells the readers.
  void SetCurrency(uint64_t count);
  // Adds a won piece to its collector; gives back how many pieces the collector took (it stops at
  // its maximum). Without a matching collector nothing changes.
  uint32_t AddPiece(const PieceItem& pieceItem);
  // Takes back pieces AddPiece added.
  void TakeBackPiece(EventBoxType type, uint32_t amount);
  void TryAddAndActivateEffect(const EffectsList& effects);

  // The pushes.
  void AddResource(const Network::Events::EventContestAddResource& event);
  void AddEventItem(const Network::Events::EventContestAddEventItem& event);
  void UpdateTaskData(const Network::Events::EventDailyTaskProgress& event);

  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;
  Utils::Event<> onCurrencyChanged;
  // Raised for each product of event currency the server grants.
  Utils::Event<ProductBasic> onAddCurrency;
  Utils::Event<> onPieceChanged;
  // Raised after every claimed point and every collected task reward.
  Utils::Event<>& onGetReward() { return _rewardProgress.onGetReward; }

  // With at least a second left: (re)starts the end timer; onStarted once for each event.
  void CheckTimer();

 private:
  void OnModulesUpdated(const std::vector<std::string>& keys);
  void OnModulesDisabled(const std::vector<std::string>& keys);
  // An event that ended before its timer (a push switched it off or moved its end into the past)
  // completes now, once.
  void EndRunningEvent();
  void InitDailyTaskContext();
  static engine::Routine EndRoutine(EventContestController* self, uint64_t seconds);
  void StopTimer();

  uint64_t _modulesRegistration = 0;
  uint64_t _modulesDisabledRegistration = 0;
  bool _listening = false;
  // The event onStarted was last raised for.
  std::pair<int32_t, uint64_t> _startedEvent{0, 0};
  engine::RoutineHandle _timer;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  EventContestRewardService _reward;
  EventContestTopChallengersService _top;
  EventContestRewardProgressService _rewardProgress;
  EventContestHelixService _helix;
  EventContestGeoService _geo;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
