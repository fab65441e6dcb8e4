#pragma once
// Holds only what the options load and the header panels ask of it so far: a repeatable
// Initialize that starts afresh, whether the event runs, its currency and its main view.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/player/ProductBasic.h"

#include "data/config/EventContestRecords.h"
#include "data/config/ProfileConfigRecords.h"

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
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Switched on in the options with a configuration.
  bool isEnabled = false;
  // The event's end on the server clock (Unix seconds).
  uint64_t finishTime = 0;
  // The event currency the player holds.
  int64_t currencyCount = 0;
  Utils::Event<> onCurrencyChanged;
  // Raised for each product of event currency the server grants.
  Utils::Event<ProductBasic> onAddCurrency;

  // Seconds until the event's end by the server clock; 0 when it is not enabled or is over.
  uint64_t GetLeftTimer() const;
  bool IsActive() const { return GetLeftTimer() > 0; }
  void SetCurrency(int64_t count) {
    currencyCount = count;
    onCurrencyChanged.Invoke();
  }
  // Opens the event's main view while the event runs. The places it was opened with are kept
  // until the event's screens exist.
  void ShowEventContestDialog(const std::string& place) {
    if (isEnabled && IsActive()) shownPlaces.push_back(place);
  }
  std::vector<std::string> shownPlaces;

  // Adds an event-currency product while the event is on.
  void AddCurrency(const ProductBasic& product) {
    if (!isEnabled) return;
    SetCurrency(currencyCount + static_cast<int64_t>(product.count));
    onAddCurrency.Invoke(product);
  }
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
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
