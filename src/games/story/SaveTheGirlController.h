#pragma once
// The story feature's root: whether it is on, its services (energy, both task lists), the scene,
// path, skip and photo requests, and the end of a scene once its hidden quest is done.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "games/story/DailyTaskHiddenStgService.h"
#include "games/story/DailyTaskStgService.h"
#include "games/story/EnergyService.h"
#include "games/story/PhotoGalleryStgService.h"
#include "games/story/StoryEnergyBars.h"

namespace Merovint::Utils {
class ProgressState;
template <class T>
class ProgressWithResultState;
}  // namespace Merovint::Utils

namespace Vorl {

class PlayerStats;
class IStorePurchase;
class IUserInfoTutorial;
namespace Config {
struct SaveTheGirlConfig;
struct SaveTheGirlDailyTaskHiddenData;
}  // namespace Config
namespace Network {
class BackendConnection;
struct ChooseStgPathResponse;
struct SaveTheGirlBuyPhotoResponse;
}  // namespace Network

class SaveTheGirlController {
 public:
  SaveTheGirlController();
  ~SaveTheGirlController();
  SaveTheGirlController(const SaveTheGirlController&) = delete;
  SaveTheGirlController& operator=(const SaveTheGirlController&) = delete;

  // The scene the story goes on with after a hidden quest ended the current one (empty at the
  // story's end).
  Utils::Event<std::string> onHiddenQuestComplete;

  // Stores the collaborators and makes the energy service on the connection. The store sells the
  // story's energy packs (none: they are not sold).
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         IUserInfoTutorial* userInfoTutorialController, IStorePurchase* storePurchase = nullptr);
  IStorePurchase* storePurchase() const { return _storePurchase; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  IUserInfoTutorial* userInfoTutorialController() const { return _tutorialController; }
  // The user-info tutorial is due (something the server asks of the player is missing).
  bool isTutorialActive() const;
  // Runs the user-info tutorial from `fromPlace`; `onCompleted` runs at its end, and only when it
  // ran, so callers test `isTutorialActive` first.
  void CheckTutorial(const std::string& fromPlace, std::function<void()> onCompleted);

  // The story runs: its module is on and configured.
  bool isEnabled() const;
  // The module record, looked up afresh (null without the module).
  std::shared_ptr<Config::SaveTheGirlConfig> config() const;
  // Energy mode: the energy record is on. Hidden-quest mode: the record is there but off.
  bool isHiddenQuestMode() const;
  EnergyService* energy() const { return _energyService.get(); }

  // The gift category the room's gift shop opens at while a story task is active (the energy
  // tasks' over the hidden quest's); empty without one.
  std::string GetCategoryForOpenShop() const;
  // Start-up opens the story's screen first when the story is on and asks for it.
  bool CheckOpenSaveTheGirlScene() const;
  // The current scene's hidden quest while it is in progress, else null.
  std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData> GetCurrentHiddenQuest() const;

  // At every options load: starts afresh, and with the story on follows its energy and quests.
  void Initialize();
  // Stops the energy (its routine and reminder) and the quest subscription.
  void Clear();
  // The account's session ended: nothing of its story runs on into the next one.
  void ClearForLogout() { Clear(); }

  // ---- Requests, each a routine for a task to await; a failure ends up on the state.
  // After a win that leads to a hidden quest: the scene is marked complete once the server took it.
  engine::Routine ChangeState(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string sceneId);
  // A scene's end: completes it and unlocks the next one as answered, files an answered photo and
  // gives the scene the story goes on with.
  engine::Routine EndStgScene(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::string>> state,
                              std::string sceneId, bool isSuccess);
  // A choice pressed: a successful answer takes the chosen step's price away.
  engine::Routine ChoosePath(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ChooseStgPathResponse>>> requestState,
                             std::string stepId, std::string chosenStepId, std::string sceneId);
  // The energy pack the story sells, when the store can sell it (none in hidden-quest mode),
  // with the store's price text (empty while the store does not know it).
  struct EnergyPackOffer {
    std::string sku;
    int32_t count = 0;
    std::string price;
  };
  std::optional<EnergyPackOffer> GetEnergyPack() const;
  // Buys the energy pack through the store. Nothing is added here: the server verifies the
  // purchase and its energy state (pushed) is what the bar shows.
  engine::Routine BuyEnergyPack(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string placeFrom);
  // A hidden quest skipped for coins: the scene then ends as if the quest was done.
  engine::Routine SkipQuest(std::shared_ptr<Merovint::Utils::ProgressState> state, uint32_t questId);

  // A photo bought for coins; the answer's photo replaces the gallery's. Without the gallery
  // nothing is sent and `onFailed` says so.
  void BuyPhoto(const std::string& photoId, int place, std::function<void()> onCompleted,
                std::function<void(const std::string&)> onFailed);
  engine::Routine BuyPhotoRequest(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SaveTheGirlBuyPhotoResponse>>> state,
      std::string photoId, int place);
  // Reports the photos opened here; the ids reported leave the list once the server took them.
  void RequestViewedPhotos();
  engine::Routine SetPhotosAsViewedRequest(std::shared_ptr<Merovint::Utils::ProgressState> state, std::vector<std::string> photoIds);

  // A hidden quest done (task id as decimal text): in hidden-quest mode, when it is the current
  // scene's own quest, that scene ends won and the story moves on.
  void OnQuestComplete(const std::string& taskId);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The story's task lists and its photos; the room follows the lists while it is shown.
  DailyTaskStgService& dailyTaskStgService() { return _dailyTaskStgService; }
  DailyTaskHiddenStgService& dailyTaskHiddenStgService() { return _dailyTaskHiddenStgService; }
  PhotoGalleryStgService& photoGalleryStgService() { return _photoGalleryStgService; }
  const DailyTaskStgService& dailyTaskStgService() const { return _dailyTaskStgService; }
  const DailyTaskHiddenStgService& dailyTaskHiddenStgService() const { return _dailyTaskHiddenStgService; }
  const PhotoGalleryStgService& photoGalleryStgService() const { return _photoGalleryStgService; }
  // The energy panel of the dialogs outside the story, following this story's energy.
  UI::IStoryEnergyBars& energyBars() { return _energyBars; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  IUserInfoTutorial* _tutorialController = nullptr;
  IStorePurchase* _storePurchase = nullptr;
  DailyTaskStgService _dailyTaskStgService;
  DailyTaskHiddenStgService _dailyTaskHiddenStgService;
  PhotoGalleryStgService _photoGalleryStgService;
  std::unique_ptr<EnergyService> _energyService;
  StoryEnergyBars _energyBars{this};
  uint64_t _questSubscription = 0;
  // Ends with the controller, so a request's continuation never reaches a gone controller.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
