#pragma once
// Holds only what the options load, the header panels and the lobby's notices ask of it so far.
// Its state is the event's record in the options: whether the event runs, when it ends and the
// currency the player holds are read from there, and local changes are written back into it, so
// every reader sees them at once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/ProductBasic.h"

#include "net/records/EventContestRecords.h"
#include "net/records/ProfileConfigRecords.h"

namespace Vorl::Network::Events {
struct EventContestAddResource;
}

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class EventContestController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  ~EventContestController();
  // At every options load: listens to the currency push while the event is on, and to updates of
  // the event's module.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The module "event_contest" is on and its record exists.
  bool isEnabled() const;
  // The event's record while it is enabled; none otherwise.
  std::shared_ptr<Config::EventContestConfig> config() const;
  // The event currency the player holds (the record's); 0 while the event is not enabled.
  uint64_t currentCurrency() const;
  Utils::Event<> onCurrencyChanged;
  // Raised once for each event (its type and end) that an options load or a module update finds
  // running.
  Utils::Event<> onStarted;
  // Raised for each product of event currency the server grants.
  Utils::Event<ProductBasic> onAddCurrency;

  // Seconds until the event's end by the server clock; 0 when it is not enabled or is over.
  uint64_t GetLeftTimer() const;
  bool IsActive() const { return GetLeftTimer() > 0; }
  // Sets the record's currency count (a count taken back by the server) and tells the readers.
  void SetCurrency(uint64_t count);
  // Opens the event's main view while the event runs. The places it was opened with are kept
  // until the event's screens exist.
  void ShowEventContestDialog(const std::string& place) {
    if (isEnabled() && IsActive()) shownPlaces.push_back(place);
  }
  std::vector<std::string> shownPlaces;

  // Adds an event-currency product to the record while the event is on; a product of another
  // type is refused by the record, and the readers are told either way.
  void AddCurrency(const ProductBasic& product);
  // The server granted event currency ("eventContest.addResource").
  void AddResource(const Network::Events::EventContestAddResource& event);
  // Adds a won piece to its collector; without collectors (the event's screens bring them) it is
  // reported and kept aside.
  void AddPiece(const PieceItem& piece);
  std::vector<PieceItem> unplacedPieces;

  // The helix game of the event: its tries, fed by helix-try products while it is on.
  struct HelixService {
    // Sends the helix finish and shows its reward; until the helix game exists each result is
    // only kept.
    void ShowHelixReward(int32_t helixResult, bool isWin) { results.emplace_back(helixResult, isWin); }
    std::vector<std::pair<int32_t, bool>> results;
    bool isEnabled = false;
    uint64_t tries = 0;
    Utils::Event<> onHelixTryChanged;
    void AddHelixTry(const ProductBasic& product) {
      if (!isEnabled) return;
      tries += product.count;
      onHelixTryChanged.Invoke();
    }
  };
  HelixService helixService;

  // What the lobby's notices ask of the event, read from its record in the options
  // ("event_contest"): the currency is the one this controller holds.
  // The event runs and its started dialog has not been shown for this event's type.
  bool IsEventNew() const;
  // A progress point of a progressive event, or either box, can be taken with the currency.
  bool CanClaimSomeReward() const;
  // The id of the first progress point not taken that the currency reaches; -1 without one.
  int32_t GetFirstUnclaimedPointId() const;
  bool CheckCanOpenBox(EventBoxType type) const;
  // The preference that holds the type of the last event whose started dialog was shown.
  static constexpr const char* kStartedDialogShownKey = "eventContestStartedDialogShown";

  // The started-contest dialog's check (nothing to show until the event-contest feature).
  void CheckShowEventContestStartedDialog() { ++startedDialogChecks; }
  size_t startedDialogChecks = 0;
 private:
  void OnModulesUpdated(const std::vector<std::string>& keys);
  void CheckStarted();

  bool _listening = false;
  uint64_t _modulesRegistration = 0;
  // The event onStarted was last raised for.
  std::pair<int32_t, uint64_t> _startedEvent{0, 0};
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
