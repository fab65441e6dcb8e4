#pragma once
// The player's achievement medals: the slots of the own profile, the equipped list put into them
// in slot order, the VIP slots opened when the VIP level rises, slot changes sent to the server
// (only its answer changes the profile), and the medal dialogs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/MastersRecords.h"
#include "progress/mentors/AchievementMedalSlotService.h"

namespace Vorl {

class PlayerStats;
class IVipLevelSource;
class AchievementsUpdateService;
namespace Network {
class BackendConnection;
}

class AchievementMedalsController {
 public:
  static constexpr int minVipLevel = 3;

  AchievementMedalsController();
  ~AchievementMedalsController();

  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                         IVipLevelSource* vipSystemController);
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  IVipLevelSource* vipSystemController() const { return _vipSystemController; }

  // At every options load: starts afresh, and stops after the clear while the module is off.
  void Initialize();
  // Removes the subscriptions and the owned service's push.
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  bool enabled() const;
  std::vector<std::shared_ptr<AchievementMedalSlotData>> slotsData() const;
  // The own profile's list itself; empty without a player state.
  std::vector<AchievementMedalShort>& equippedMedals();
  // The configuration's medal of that type, or none.
  const Config::AchievementMedal* GetMedal(MedalTypes medalType) const;
  // Whether a slot that can hold that medal is empty (the ring slot holds the ring only).
  bool CheckEmptySlots(MedalTypes medalType) const;

  // The slot edits of the medals screen, each on a copy of the equipped list: nothing changes here
  // until the server answers.
  std::vector<AchievementMedalShort> WithMedalAppended(MedalTypes medalType) const;
  // None when the list has no medal of `prevMedalType` to replace.
  std::optional<std::vector<AchievementMedalShort>> WithMedalReplaced(MedalTypes prevMedalType, MedalTypes newMedalType) const;
  std::vector<AchievementMedalShort> WithMedalRemoved(MedalTypes medalType) const;

  // Sends the non-ring medals of `medals` in list order. On the server's acceptance the profile
  // and the slots take its answer and `onCompleted` runs; otherwise `onFailed` gets the error and
  // the profile stays as it was.
  void UpdateEquippedMedalsData(const std::vector<AchievementMedalShort>& medals,
                                std::function<void(const std::vector<MedalTypes>&)> onCompleted,
                                std::function<void(const std::string&)> onFailed = {});
  void UpdateEquippedMedalsDataLocal(const std::vector<MedalTypes>& medalTypes);

  void ShowMedalProgressDialog(MedalTypes medalType, std::function<void(MedalTypes)> onEquip,
                               std::function<void(MedalTypes)> onUnequip);
  // Run by the facade's start-up checks; `promoChecks` counts the runs.
  void CheckPromoDialog();
  size_t promoChecks = 0;
  void TutorialCompleteSend();

  // A medal was taken or changed: re-published to the medal views.
  void OnMedalUpdated(const Config::AchievementMedal& medal) { onMedalUpdated.Invoke(medal); }
  void OnSlotsUpdated();
  void OnNewAchievementAdded(const AchievementMedalShort& medal);
  void OnLevelUpdated();

  Utils::Event<Config::AchievementMedal> onMedalUpdated;
  Utils::Event<> onSlotsUpdated;

  AchievementsUpdateService* updateService() const { return _achievementsUpdateService.get(); }

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  IVipLevelSource* _vipSystemController = nullptr;
  std::unique_ptr<AchievementsUpdateService> _achievementsUpdateService;
  std::unique_ptr<AchievementMedalSlotService> _achievementMedalSlotsService;
  std::vector<AchievementMedalShort> _noPlayerMedals;
  uint64_t _medalSubscription = 0, _profileSubscription = 0, _newSubscription = 0, _levelSubscription = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
