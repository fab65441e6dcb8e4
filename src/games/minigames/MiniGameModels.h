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
#include "net/records/ShortProfile.h"

namespace Vorl::MiniGames {

// A game's picture from the options' image template ("{resolution}", "{game_type}", "{image_type}").
std::string MiniGameImagePath(const std::string& imgUrl, const std::string& gameType, const std::string& imageType);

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
  // The player's current striker on the slider's knob; empty without a striker template.
  std::string strikerImgPath;
  RX::ReactiveCollection<std::shared_ptr<BetModel>> bets;
  const RX::ReadOnlyReactiveProperty<int64_t>& tokenAmount() const { return _tokenAmount; }

  bool IsValidData() const { return bets.Count() > 0; }
  // The first marked bet, or the first bet when forced or none is marked; none on an empty list.
  std::shared_ptr<BetModel> GetCurrentBet(bool forceFirst) const;
  // Marks the bet of that id current and clears every other mark.
  void SetBetAsCurrent(uint32_t betId);
  // The last bet whose prize the balance reaches becomes current; none reached: marks unchanged.
  void SetCurrentBetByTokensAmount();
  // After a tutorial game: the first bet paying 5000 (won) or 1000 (lost) gets marked too.
  void SetCurrentBetByTutorResult(bool isWin);
  // Adds the current bet's prize (true) or takes its charge (false), in one change. A negative
  // prize or charge is refused (false): no stake takes tokens by paying or pays by taking.
  bool UpdateTokensByCurrentBet(bool increment);
  // The stake of a match being set up: taken once when matchmaking hands over to the match, given
  // back once when no match comes of it, kept once the match has started. A second charge while
  // one is held is refused, so nothing is charged twice.
  bool ChargeCurrentBet();
  bool RefundCharge();
  void SettleCharge() { _heldCharge.reset(); }
  std::optional<int32_t> heldCharge() const { return _heldCharge; }
  // The token pack's picture, and a mode's background ("{id}" is the mode followed by "Bg").
  std::string GetTokenPackImgPathById(const std::string& id) const {
    return Config::GameData::InsertPathValues(tokenPacksTemplate, "", id);
  }
  std::string GetImgPathByGameMode(const std::string& gameMode) const {
    return Config::GameData::InsertPathValues(betsTemplate, "", gameMode + "Bg");
  }
  // Saturating: a huge amount ends at the range's edge instead of wrapping.
  void AddTokensAmountLocal(int64_t tokens);

 private:
  RX::ReactiveProperty<int64_t> _tokenAmount;
  std::optional<int32_t> _heldCharge;
};

// A player of a carrom match: the profile and what the session says of them.
struct CarromPlayer {
  ShortProfile profile;
  int32_t rating = 0;
  int64_t tokens = 0;
};

struct GameModeModel {
  std::string modeType;
  std::string title;
  bool isDefault = false;
  bool isCurrent = false;

  // A mode as the configuration lists it; the default one starts as the current one.
  static std::shared_ptr<GameModeModel> FromData(const Config::GameMode& gameModeData) {
    auto mode = std::make_shared<GameModeModel>();
    mode->modeType = gameModeData.modeType;
    mode->title = gameModeData.title;
    mode->isDefault = gameModeData.isDefault;
    mode->isCurrent = gameModeData.isDefault;
    return mode;
  }
  static std::vector<std::shared_ptr<GameModeModel>> FromMany(const std::vector<Config::GameMode>& gameModesData) {
    std::vector<std::shared_ptr<GameModeModel>> modes;
    modes.reserve(gameModesData.size());
    for (const Config::GameMode& gameModeData : gameModesData) modes.push_back(FromData(gameModeData));
    return modes;
  }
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

  // The first marked mode, else the default one; the first marked default, else the first mode.
  std::shared_ptr<GameModeModel> GetCurrentGameMode() const {
    for (const auto& mode : gameModes)
      if (mode->isCurrent) return mode;
    return GetDefaultGameMode();
  }
  std::shared_ptr<GameModeModel> GetDefaultGameMode() const {
    for (const auto& mode : gameModes)
      if (mode->isDefault) return mode;
    return gameModes.empty() ? nullptr : gameModes.front();
  }
  void SwitchCurrentGameMode(const std::string& gameModeType) {
    for (auto& mode : gameModes) mode->isCurrent = mode->modeType == gameModeType;
  }
  void SetDefaultGameModeAsCurrent() {
    if (auto mode = GetDefaultGameMode()) SwitchCurrentGameMode(mode->modeType);
  }
  // "{resolution}", then "{game_type}", then "{image_type}" filled in.
  std::string GetImgPathByGameMode(const std::string& gameMode, const std::string& gameType) const;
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

  // Name to address; of two servers with one name the first stays.
  std::map<std::string, std::string> GetAsDictionary() const;
  // A missing or empty map changes nothing; otherwise the named servers take their pings and the
  // measurement counts as completed.
  void UpdatePingValues(const std::map<std::string, float>& pingResults);
  // The server of the smallest finite ping, the first of equals; empty before any measurement or
  // when none has a finite ping.
  std::string GetFastestServerName() const;
};

}  // namespace Vorl::MiniGames
