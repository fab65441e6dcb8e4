#pragma once
// The player's collection pets: the current location's slots with one production routine per
// occupied slot, placing, feeding and merging through the pets requests, the food stock, the
// tutorial step, and the pass-points bonus and storage sale beside them.

#include "core/utils/common/RecentAsks.h"
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "net/records/PetRecords.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Routine.h"
#include "progress/pets/PetsStorageRoute.h"

namespace Vorl {

class InGameNotificationController;
class PetsNetService;
class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
struct PetGetTopResponse;
struct PetBuyFeedResponse;
struct PetRewardedResponse;
namespace Events {
struct PetAddResource;
struct PetUpdateCheckpointVorlPassPoints;
struct PetActivateLeaguePointsXn;
}  // namespace Events
}  // namespace Network

// The season-pass bonus the pets grant: the percent reached, the next checkpoint, and the
// server's current points, which its push replaces.
class PetVorlPassBonusService {
 public:
  bool isVPBonusActive() const;
  int32_t GetCurrentPercent() const;
  int32_t GetNextPercent() const;
  const Config::PetsRatingCheckpoint* GetNextCheckPoint() const;
  uint64_t GetRemainingPointsForNextLevel() const;
  // The bonus dialog has never been shown.
  bool isVPBonusReceivedFirstTime() const;
  // Whether the bonus dialog opens now: once, while the bonus is active.
  bool CheckVPBonusActivated();
  // A minute of engine time after the common tutorial, the same check.
  engine::Routine ActivateVPBonus(std::function<void()> open);
  void Register();
  void Unregister();
  void OnPointsUpdated(const Network::Events::PetUpdateCheckpointVorlPassPoints& event);

  Utils::Event<> onVPBonusPointsUpdated;
};

// The storage's timed league-points sale: whether it runs and until when, counted down on the
// engine clock against server time.
class PetsSaleNxService {
 public:
  ~PetsSaleNxService();
  void Initialize();
  // Ends the sale and its countdown.
  void Reset();
  void Register();
  void Unregister();
  void ActivateLeaguePointsXn(const Network::Events::PetActivateLeaguePointsXn& event);
  bool countdownRunning() const;

  bool isSalesNxActive = false;
  // Unix seconds; 0 for none.
  int64_t salesNxFinishTime = 0;
  static constexpr double _timeUpdateInterval = 1.0;
  Utils::Event<> onStartedNx;
  Utils::Event<> onCompletedNx;

 private:
  engine::Routine Countdown();
  engine::RoutineHandle _countdown;
};

class PetsController {
 public:
  using Failed = std::function<void(const std::string&)>;
  using PetPtr = std::shared_ptr<Config::Pet>;

  PetsController();
  ~PetsController();
  PetsController(const PetsController&) = delete;
  PetsController& operator=(const PetsController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController,
                         InGameNotificationController* inGameNotificationController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }

  // Expires with the controller: a view that outlives it no longer touches its events.
  std::weak_ptr<void> lifeToken() const { return _life; }

  // Starts afresh at every options load: one push registration, one routine per occupied slot.
  void Initialize();
  // Stops every routine and push handler; the logout calls it too.
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The pets module is on and carries its record; each Initialize reads it again.
  bool isEnabled = false;
  uint64_t currentFood() const;
  Config::TutorialState tutorialState() const;
  bool isVPBonusActive() const { return isEnabled && _petVorlPassBonusService.isVPBonusActive(); }
  // The current location's slots, floor by floor.
  std::vector<Config::PetLocationSlot*> slots() const;

  Config::PetLocation* GetCurrentLocation() const;
  // The slot of the pet's kind, whoever occupies it.
  Config::PetLocationSlot* GetSlot(const Config::Pet& pet) const;
  Config::PetLocationSlot* GetSlotByPetId(const std::string& petId) const;
  PetPtr GetNewTemporaryPet() const;
  PetPtr GetPetWithLongestLifeTimeFromSlot() const;
  // Seconds to the slot's next tick, 0 when empty, full or due.
  int64_t GetLeftTick(const Config::PetLocationSlot* slot) const;
  // Seconds until the pet's storage is full.
  int64_t GetPetRemainingTime(const Config::Pet& pet) const;
  const std::vector<PetPtr>& GetAllPets() const { return _pets; }
  int32_t GetCurrentPercent() const { return _petVorlPassBonusService.GetCurrentPercent(); }
  int32_t GetNextPercent() const { return _petVorlPassBonusService.GetNextPercent(); }
  uint64_t GetRemainingPointsForNextLevel() const { return _petVorlPassBonusService.GetRemainingPointsForNextLevel(); }
  // Production routines running now.
  size_t liveTickRoutines() const;

  void AddPetToSlot(PetPtr pet, std::function<void()> onCompleted, Failed onFailed);
  void RemoveFromSlot(PetPtr pet, std::function<void()> onCompleted, Failed onFailed);
  void FeedPet(PetPtr pet, std::function<void()> onComplete);
  // A refusal, or an answer without the new pet, ends with `onFailed`.
  void MergePet(PetPtr pet, PetPtr secondPet, std::function<void(PetPtr)> onComplete, Failed onFailed = {});

  engine::Routine RequestPetList(Merovint::Utils::ProgressStatePtr state);
  void AddPets(const std::vector<PetPtr>& pets);
  // Adds a food product to the food stock while the pets are on.
  void AddFood(const ProductBasic& product);
  // Takes food back, never below 0.
  void TakeBackFood(uint64_t amount);
  void AddProductToPlayer(const ProductBasic& product);
  void SendTutorialState(Config::TutorialState state);
  void CompleteCommonTutorial();
  void CheckVPBonusActivated();
  // A temporary pet's life ended on a pets screen; `pet` may be none. Each dead pet opens one
  // leave dialog, and the tutorial moves on only when a pet left.
  void CheckTemporaryPetLeavingDlgShow(const PetPtr& pet);
  void RemoveDeadTemporaryPet(const PetPtr& pet);
  void RemoveAllDeadTemporaryPets();

  Utils::Event<Config::PetLocationSlot*> onSlotTicked;
  Utils::Event<> onFoodChanged;
  Utils::Event<> onSlotsChanged;
  Utils::Event<> onStorageUpdated;
  Utils::Event<> onTutorialStateChanged;
  Utils::Event<> onModuleUpdated;

  // The pets' welcome (during the common tutorial), the temporary pet's welcome (during its
  // tutorial, for a new temporary pet in a slot) and the rebalance (1) or conversion (2) popup the
  // configuration lists.
  void CheckPetsWelcomeDialog();
  void CheckTemporaryPetWelcomeDlgShow();
  void CheckPetsPopup(int32_t popupType);
  // The start-up found the pets off: a new player's first options are the shipped template, and
  // the player's own record comes with the options load after the lobby. The start-up's pets checks
  // (welcome, temporary pet, rebalance, conversion) then run once, at the next Initialize that
  // turns the pets on; a logout forgets them.
  void CheckStartupDialogsWhenEnabled();
  bool startupChecksWaiting() const { return _startupChecksWaiting; }
  // The new pets' promotion, at each showing of the room, once.
  void CheckPetsNewPromoDialog();
  // The checks asked, oldest first ("welcome", "popup 1", ...), whatever they opened.
  ::Vorl::Utils::RecentAsks<std::string> dialogChecks;
  // Opens a pets dialog by its name (queued for the next frame, or over the others), and keeps
  // the ask in `dialogsAsked`; a dialog this build lacks is logged.
  void OpenDialog(const std::string& name, std::any parameter = {}, bool overOthers = false);

  PetsSaleNxService& petsSaleNxService() { return _petsSaleNxService; }
  const PetsSaleNxService& petsSaleNxService() const { return _petsSaleNxService; }
  // The way the screens and dialogs outside the pets reach the storage.
  UI::IPetsStorageRoute& storageRoute() { return _storageRoute; }
  PetVorlPassBonusService& bonusService() { return _petVorlPassBonusService; }
  // What the season pass asks of the pets: the activation that changes the pass levels, the pass
  // points bonus and the pets a reward grants.
  Utils::Event<> onPetActivated;
  Utils::Event<> onPetsRatingVorlPassPointsUpdated;
  Utils::Event<> onVPBonusActivated;
  // The pets dialogs asked for, oldest first ("TemporaryPetLeaveDialog", ...).
  std::vector<std::string> dialogsAsked;

  // Routines whose result and failure land on the caller's state.
  // Buys the coin pack of that id; the answer says whether the server sold it.
  engine::Routine BuyFood(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::PetBuyFeedResponse>>> state,
                          int32_t offerId);
  // The pets rating as the server answers it, on the caller's result-carrying state.
  engine::Routine GetTop(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::PetGetTopResponse>>> state);
  // Another player's current location; a failed fetch leaves the result empty and fails nothing.
  engine::Routine GetUserLocation(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Config::PetLocation>>> state,
                                  uint64_t userId);
  engine::Routine GetDialogCoinsReward(Merovint::Utils::ProgressStatePtr state, Config::PetPopupTypes popupType);
  // The popup's product from the server ("giveMoney"): `onDone(true)` once it granted it, `onDone(false)`
  // on a refusal or a failure; nothing for the next account.
  void TakePopupReward(Config::PetPopupTypes popupType, std::function<void(bool granted)> onDone);
  // Stores the storage record the server answers.
  engine::Routine GetStorage(Merovint::Utils::ProgressStatePtr state);
  void OpenStorage(std::function<void()> onCompleted, Failed onFailed);
  // The storage's dialog: at once with `fastOpen`, otherwise once the storage's points came anew.
  void ShowStorageDialog(bool fastOpen);

  // Asks the server for the pets a reward granted; any it names go to the pets-received dialog.
  void GetRewardedPets();
  // The pets-received dialog with what a reward or a purchase gave. Until that dialog is built the
  // ask is kept, and the food it would add to the stock is added here.
  void ShowPetRewardDialog(const std::vector<Config::Pet>& pets, const std::optional<ProductBasic>& food);
  // After a verified purchase: its food mirrored into the stock once, then the pets the server
  // says it granted ("api/collectionPets/rewarded") shown with that food. A failed ask shows the
  // food alone; the pets come with the next list.
  void ShowGrantedPets(const std::optional<ProductBasic>& food);
  // The pets of the last rewarded answer or shown reward that named any, for that dialog.
  std::vector<PetPtr> lastRewardedPets;
  size_t rewardedPetsRequests = 0;

 private:
  // The rewarded-pets request as a routine: the answer, or the failure, lands in `state`.
  engine::Routine RequestRewardedPets(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::PetRewardedResponse>>> state);
  void OpenRewardDialog(const std::optional<ProductBasic>& food);
  engine::Routine TickTimer(Config::PetLocationSlot* slot, std::shared_ptr<Config::PetsConfig> holder);
  void StartTickRoutine(Config::PetLocationSlot* slot);
  void StopTickRoutine(Config::PetLocationSlot* slot);
  void StopAllTickRoutines();
  void SetPetToSlot(Config::PetLocationSlot* slot, const PetPtr& pet);
  // The pet's feed reminder again, at the time its storage fills (none for a full one).
  void AddFeedNotifications(const Config::Pet& pet);
  void RemovePetFromSlot(const Config::Pet& pet);
  void RequestAddToSlot(PetPtr pet, std::function<void()> onCompleted, Failed onFailed);
  engine::Routine FeedPetRequest(Merovint::Utils::ProgressStatePtr state, PetPtr pet, std::shared_ptr<bool> fed);
  void AfterFeed(const PetPtr& pet);
  void AddResource(const Network::Events::PetAddResource& event);
  void OnModulesUpdated(std::vector<std::string> moduleTypes);
  void OnBonusPoints() { onPetsRatingVorlPassPointsUpdated.Invoke(); }
  // Starts a request routine that ends with the session.
  void Start(engine::Routine routine);
  void AskDialog(const std::string& name, std::any parameter = {}) { OpenDialog(name, std::move(parameter)); }
  engine::RoutineHandle _bonusCheck;
  // Ids of the dead pets whose leave dialog was asked for.
  std::vector<std::string> _leavesShown;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  std::unique_ptr<PetsNetService> _netService;
  PetVorlPassBonusService _petVorlPassBonusService;
  PetsSaleNxService _petsSaleNxService;
  PetsStorageRoute _storageRoute{this};
  std::vector<PetPtr> _pets;
  std::map<Config::PetLocationSlot*, engine::RoutineHandle> _slotTicks;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  // Raised by every Clear: an answer of an earlier account or load changes nothing.
  uint64_t _epoch = 0;
  bool _startupChecksWaiting = false;
};

}  // namespace Vorl
