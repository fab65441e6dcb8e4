#pragma once
// The client-side models of one mini game: its stakes with the token balance, its modes and its
// game servers. The mini-games configuration makes each the first time a screen asks for it by
// game type and keeps it while that configuration lives, so every screen shares one instance.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "data/config/MiniGameRecords.h"

namespace Vorl::MiniGames {

// One stake level.
struct BetModel {
  uint32_t betId = 0;
  std::string betUrlBig;
  std::string betUrlSmall;
  std::string bgColor;
  std::string bgShineColor;
  uint32_t usersOnline = 0;
  // The tokens a won game pays and a game costs.
  int32_t prizeValue = 0;
  int32_t chargeValue = 0;
  bool isCurrent = false;
};

class BetsModel {
 public:
  // A missing game data, bets or token info counts as an empty one.
  explicit BetsModel(const std::shared_ptr<Config::GameData>& gameData);
  static std::shared_ptr<BetsModel> FromData(const std::shared_ptr<Config::GameData>& gameData) {
    return std::make_shared<BetsModel>(gameData);
  }

  std::string betsTemplate;
  std::string tokenPacksTemplate;
  RX::ReactiveCollection<std::shared_ptr<BetModel>> bets;
  const RX::ReadOnlyReactiveProperty<int64_t>& tokenAmount() const { return _tokenAmount; }

  bool IsValidData() const { return bets.Count() > 0; }
  // The first marked bet, or the first bet when forced or none is marked; none on an empty list.
  std::shared_ptr<BetModel> GetCurrentBet(bool forceFirst) const;
  void AddTokensAmountLocal(int64_t tokens) { _tokenAmount.SetValue(_tokenAmount.value() + tokens); }

 private:
  RX::ReactiveProperty<int64_t> _tokenAmount;
};

struct GameModeModel {
  std::string modeType;
  std::string title;
  bool isDefault = false;
  bool isCurrent = false;
};

class GameModesModel {
 public:
  // One mode, the game type's default; the configuration's own mode list is not read.
  GameModesModel(const std::shared_ptr<Config::GameModes>& gameModesData, const std::string& gameType,
                 const std::string& defaultImgUrl);
  static std::shared_ptr<GameModesModel> FromData(const std::shared_ptr<Config::GameModes>& gameModesData,
                                                  const std::string& gameType, const std::string& defaultImgUrl) {
    return std::make_shared<GameModesModel>(gameModesData, gameType, defaultImgUrl);
  }

  std::string imgUrl;
  std::vector<std::shared_ptr<GameModeModel>> gameModes;
};

struct ServerModel {
  std::string name;
  // The configuration's address.
  std::string ip;
  // Until measured, no server is fastest.
  float ping = std::numeric_limits<float>::infinity();
};

class ServersModel {
 public:
  // A missing or empty list is logged and leaves the model without servers.
  explicit ServersModel(const std::vector<Config::ServerData>* serversData);

  std::vector<std::shared_ptr<ServerModel>> availableGameServers;
  bool isPingCompleted = false;
};

}  // namespace Vorl::MiniGames
