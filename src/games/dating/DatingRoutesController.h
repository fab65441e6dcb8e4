#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "core/reactive/Event.h"
#include "data/config/IHintInfoProvider.h"
#include <cstddef>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

namespace Vorl {

class IStatisticService;
class ProfileReadOnly;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class DatingRoutesController : public IHintInfoProvider {
 public:
  // The room's quest hints: no dating-route quest runs yet, so there is none to point at.
  const Config::IHintInfo* hintInfo() const override { return nullptr; }
  std::string GetStatisticPlc() const override { return {}; }
  bool isActive() const override { return false; }
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         IStatisticService* statisticService) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _statisticService = statisticService;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  IStatisticService* statisticService() const { return _statisticService; }
  // Start-up opens the dating routes first only when the routes say so; they never do yet.
  bool CheckOpenDatingRoutesScene() const { return false; }
  // Whether the active quest waives the coin check of gifts; no quest runs yet.
  bool IsNoCheckingMoney() const { return false; }
  // The quest the player is on, by its kind ("tasks_with_user": the partner onboarding's); none
  // runs yet.
  struct ActiveQuest {
    std::string type;
  };
  const ActiveQuest* GetActiveQuest() const { return nullptr; }
  // The player card's shop for a quest that asks for a gift to the other sex: its category and
  // whether the quest's short shop opens, with its gifts. No quest runs yet, so none.
  std::string GetCategoryForOpenShop() const { return {}; }
  bool CheckShowDsShortShop(const ProfileReadOnly&) const { return false; }
  std::vector<uint32_t> GetGiftDsShortShopConfig() const { return {}; }
  void Initialize(std::function<void()> onDisabled) {
    Clear();
    (void)onDisabled;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  Utils::Event<> onQuestProgressChange;
  // The completed quest's id.
  Utils::Event<int> onQuestCompleted;
  // Leaves the room when a quest takes the player to the dating routes; set and cleared by the room screen.
  std::function<void()> exitRoomToDatingRoutesAction;

  // A dialog of the current quest waits to be played (the lobby card asks the player to finish it).
  bool hasCurrentDialog = false;
  bool HasCurrentDialog() const { return hasCurrentDialog; }
  // The season-pass quest of the current location is active or done, or the location has none.
  bool vorlPassInDatingRoutesActive = true;
  bool CheckVorlPassInDatingRoutesActive() const { return vorlPassInDatingRoutesActive; }

  // The current location's scene is "main", and the dialogs completed there; no location until
  // the dating-routes feature loads one.
  bool IsMainScene() const { return isMainScene; }
  int32_t GetCompletedQuestCount() const { return completedQuestCount; }
  bool isMainScene = false;
  int32_t completedQuestCount = 0;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  IStatisticService* _statisticService = nullptr;
};

}  // namespace Vorl
