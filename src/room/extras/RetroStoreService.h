#pragma once
// The retro store of loot boxes bought with crystals: the rules over the "retro_store" module's
// current record and the store screen's only way to the backend. Every read goes to the current
// record, so a module update needs no handling.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorl {

class PlayerStats;
class RetroStoreController;
namespace Config {
class ModulesController;
struct RetroStoreConfig;
struct RetroStoreLootBox;
}  // namespace Config
namespace Network {
class BackendConnection;
struct RetroStoreGetLootBoxContentResponse;
}  // namespace Network
struct PrizesBasic;

class RetroStoreService {
 public:
  RetroStoreService();
  ~RetroStoreService();
  RetroStoreService(const RetroStoreService&) = delete;
  RetroStoreService& operator=(const RetroStoreService&) = delete;

  // Creates the request controller on that backend connection.
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         Network::BackendConnection* backendConnection);
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // The module is on and its record is there.
  bool isEnabled() const;
  std::shared_ptr<Config::RetroStoreConfig> config() const;
  // The record's lists; none without a record.
  const std::vector<Config::RetroStoreLootBox>* lootBoxes() const;
  const std::vector<Config::RetroStoreLootBox>* seasonLootBoxes() const;
  std::string seasonTitle() const;
  // Whole seconds until the season ends by the server's clock; 0 when it has ended, has no end, or
  // the store is off.
  int GetLeftTimer() const;
  // The device's Unix seconds at which the season ends: the screen's countdown runs to it.
  uint64_t GetFinishTime() const;

  // Buys one box; the server answers with the prizes, shown in the reward dialog that adds them
  // when the player takes them. An answer without prizes is an error like any failure.
  void BuyLootBox(const Config::RetroStoreLootBox& lootBox, std::function<void()> onCompleted,
                  std::function<void(const std::string&)> onError);
  // Opens the box's content preview; an empty answer shows nothing and still completes.
  void GetLootBoxContent(const Config::RetroStoreLootBox& lootBox, std::function<void()> onCompleted,
                         std::function<void(const std::string&)> onError);

  // The box's preview with the goods of the server's answer; a missing or empty answer is logged
  // and opens nothing (false).
  bool ShowLootBoxContentPreviewDialog(const Config::RetroStoreLootBox& lootBox,
                                       const std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>& response);
  // The reward dialog of a bought box, which adds the prizes when the player takes them.
  void ShowLootBoxReceiveRewardDialog(const Config::RetroStoreLootBox& lootBox, const PrizesBasic& prizes);

  // The text an answer without prizes fails with.
  static constexpr const char* kNoPrizesError = "Prizes is null";

 private:
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<RetroStoreController> _retroStoreController;
};

}  // namespace Vorl
