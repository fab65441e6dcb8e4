#pragma once
// The mini-games module: the games of the app with their ratings, bets, token packs, periodical
// rewards, tasks, modes, tutorial steps and servers, lookups by game type, and the per-type view
// models the mini-games client makes from them.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/TaskRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct UserCurrentData {
  // The striker in use.
  int32_t currentStrikeId = 0;

  void SetCurrentStrikeId(int32_t newId) { currentStrikeId = newId; }
};
VORL_RECORD(UserCurrentData, VORL_FIELD(currentStrikeId))

struct BetData {
  uint32_t betId = 0;
  std::string bgColor;
  std::string shineColor;
  std::string title;
  // The win and the stake.
  int32_t prizeValue = 0;
  int32_t chargeValue = 0;
  // Players waiting at this bet.
  uint32_t usersOnline = 0;
};
VORL_RECORD(BetData, VORL_FIELD(betId), VORL_FIELD(bgColor), VORL_FIELD(shineColor), VORL_FIELD(title), VORL_FIELD(prizeValue),
            VORL_FIELD(chargeValue), VORL_FIELD(usersOnline))

struct BetsData {
  std::string betsTemplate;
  std::vector<BetData> betsList;
};
VORL_RECORD(BetsData, VORL_FIELD(betsTemplate), VORL_FIELD(betsList))

struct TokenInfo {
  std::string tokenPacksTemplate;
  // The player's tokens.
  int64_t tokenAmount = 0;
};
VORL_RECORD(TokenInfo, VORL_FIELD(tokenPacksTemplate), VORL_FIELD(tokenAmount))

struct MiniGamePeriodicalRewardData {
  int64_t id = 0;
  int64_t period = 0;
  // Time until it can be taken.
  int64_t timeLeft = 0;
  std::string imageId;
  std::vector<ProductBasic> products;
};
VORL_RECORD(MiniGamePeriodicalRewardData, VORL_FIELD(id), VORL_FIELD(period), VORL_FIELD(timeLeft), VORL_FIELD(imageId),
            VORL_FIELD(products))

struct PeriodicalRewardsInfo {
  std::string periodicalRewardsTemplate;
  std::vector<MiniGamePeriodicalRewardData> periodicalRewards;
};
VORL_RECORD(PeriodicalRewardsInfo, VORL_FIELD(periodicalRewardsTemplate), VORL_FIELD(periodicalRewards))

// A mini-game task; its type is fixed whatever the JSON says.
struct MiniGamesDailyTaskData : ADailyTaskWithHintData {
  DailyTaskType type() const override { return DailyTaskType::MiniGames; }
};
VORL_RECORD_DERIVED(MiniGamesDailyTaskData, ADailyTaskWithHintData)

struct MiniGamesDailyTasksInfo {
  std::optional<std::vector<std::shared_ptr<MiniGamesDailyTaskData>>> tasks;
  // Server timestamp.
  uint64_t finishTime = 0;
  std::shared_ptr<PrizesBasic> superPrize;
  // The striker the tasks give, if any.
  std::optional<int32_t> strikeId;
};
VORL_RECORD(MiniGamesDailyTasksInfo, VORL_FIELD_AS(tasks, "tasks_data"), VORL_FIELD_AS(finishTime, "tasks_end_time"),
            VORL_FIELD_AS(superPrize, "super_prize"), VORL_FIELD(strikeId))

struct GameData {
  int32_t rating = 0;
  // Address template of striker and reward images.
  std::string strikerTemplate;
  std::shared_ptr<UserCurrentData> userCurrentData = std::make_shared<UserCurrentData>();
  std::shared_ptr<BetsData> bets;
  std::shared_ptr<TokenInfo> tokenInfo;
  std::shared_ptr<PeriodicalRewardsInfo> periodicalRewardsInfo;
  std::shared_ptr<MiniGamesDailyTasksInfo> dailyTasksInfo;

  // 0 without the player's current data.
  int32_t GetCurrentStrikerId() const { return userCurrentData ? userCurrentData->currentStrikeId : 0; }
  std::string GetRewardImgPathByReward(int32_t rewardId, const std::string& prefix) const;
  // "{game_type}" is always "carrom" (the one template set), then "{resolution}", then "{id}" by
  // the prefix and the value.
  static std::string InsertPathValues(const std::string& url, const std::string& prefix, const std::string& value);
};
VORL_RECORD(GameData, VORL_FIELD(rating), VORL_FIELD(strikerTemplate), VORL_FIELD(userCurrentData), VORL_FIELD(bets),
            VORL_FIELD(tokenInfo), VORL_FIELD(periodicalRewardsInfo), VORL_FIELD(dailyTasksInfo))

struct MiniGameTutorialStep {
  int32_t step = 0;
  bool isCheckpoint = false;
  // Run-time state.
  bool isCompleted = false;
};
VORL_RECORD(MiniGameTutorialStep, VORL_FIELD(step), VORL_FIELD(isCheckpoint))

struct GameMode {
  std::string modeType;
  std::string title;
  bool isDefault = false;
};
VORL_RECORD(GameMode, VORL_FIELD(modeType), VORL_FIELD(title), VORL_FIELD(isDefault))

struct GameModes {
  std::string imgPath;
  std::vector<GameMode> modes;
};
VORL_RECORD(GameModes, VORL_FIELD(imgPath), VORL_FIELD(modes))

struct ServerData {
  std::string name;
  std::string address;
};
VORL_RECORD(ServerData, VORL_FIELD(name), VORL_FIELD(address))

// A record shape that no feature reads.
struct RewardInfo {
  enum class Status { isNotAvailable = 0, isAvailable = 1, isCurrent = 2 };
  int32_t id = 0;
  std::string title;
  Status status = Status::isNotAvailable;
};
VORL_ENUM_NAMES(RewardInfo::Status, isNotAvailable, isAvailable, isCurrent)
VORL_RECORD(RewardInfo, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(status))

struct MiniGameData {
  std::string gameType;
  std::string gameTitle;
  int32_t victoryCount = 0;
  bool isEnabled = false;
  std::vector<MiniGameTutorialStep> tutorialSteps;
  bool isComingSoon = false;
  std::shared_ptr<GameData> gameData;
  std::shared_ptr<GameModes> gameModes;
  std::vector<ServerData> gameServers;
  bool isEntertainer = false;
};
VORL_RECORD(MiniGameData, VORL_FIELD(gameType), VORL_FIELD(gameTitle), VORL_FIELD(victoryCount), VORL_FIELD(isEnabled),
            VORL_FIELD(tutorialSteps), VORL_FIELD(isComingSoon), VORL_FIELD(gameData), VORL_FIELD(gameModes),
            VORL_FIELD(gameServers), VORL_FIELD(isEntertainer))

// Names of the game types.
struct MiniGameTypes {
  static constexpr const char* bottle = "bottle";
  static constexpr const char* spyfall = "spyfall";
  static constexpr const char* carrom = "carrom";
  static constexpr const char* domino = "domino";
  static constexpr const char* ludo = "ludo";
  static constexpr const char* mahjong = "mahjong";
  static constexpr const char* among = "among";

  // The running edition's game type from its bundle name; "bottle" for every other bundle. The
  // table of edition bundles is an edition setting.
  static std::string GetGameTypeByBundle();
  static inline std::map<std::string, std::string> gameTypeByBundle;
};

struct MiniGameModes {
  static constexpr const char* carrom = "carrom";

  static std::string GetDefaultGameMode(const std::string& gameType) { return gameType == carrom ? carrom : gameType; }
};

// Module "mini_games". Lookups compare game types exactly.
struct MiniGamesConfig {
  // Image template handed to the modes model.
  std::string imgUrl;
  std::vector<MiniGameData> miniGames;
  // Run-time lists.
  std::vector<std::string> miniGamesStartsWithLobby{"carrom", "domino", "ludo", "mahjong"};
  std::vector<std::string> miniGamesWithPeriodicRewards{"carrom"};

  bool ContainsGame(const std::string& gameType) const { return Find(gameType) != nullptr; }
  // The first game of each given type leaves the list, and is remembered as offered.
  void RemoveUnavailableGame(const std::vector<std::string>& gameTypes);
  // The server's list held the type, even where the device has no rules for it and the game left
  // the list (the spy game is played in its room, not under mini-game rules).
  bool WasOffered(const std::string& gameType) const {
    return ContainsGame(gameType) || std::find(removedGameTypes.begin(), removedGameTypes.end(), gameType) != removedGameTypes.end();
  }
  // Run-time list: the types taken off "miniGames".
  std::vector<std::string> removedGameTypes;
  std::vector<MiniGameData> GetMiniGamesWithLobby() const;
  std::vector<MiniGameData> GetMiniGamesWithPeriodicalRewards() const;
  std::shared_ptr<GameData> GetGameDataByType(const std::string& gameType) const;
  std::shared_ptr<GameData> GetModelDataByType(const std::string& gameType) const { return GetGameDataByType(gameType); }
  std::shared_ptr<GameModes> GetGameModesDataByType(const std::string& gameType) const;
  bool IsEntertainer(const std::string& gameType) const;

  // The view models of a game type, made on the first request (also for a missing game) and the
  // same object afterwards. The mini-games client names the model types:
  //   Model(std::shared_ptr<GameModes>, gameType, imgUrl)      modes
  //   Model(std::shared_ptr<GameData>)                          bets, periodical rewards
  //   Model(const std::vector<ServerData>*)                     servers (none without the game)
  template <class Model>
  std::shared_ptr<Model> GetGameModesByType(const std::string& gameType) {
    return Cached<Model>(gameModesModels, gameType, [&] { return std::make_shared<Model>(GetGameModesDataByType(gameType), gameType, imgUrl); });
  }
  template <class Model>
  std::shared_ptr<Model> GetBetsModelByType(const std::string& gameType) {
    return Cached<Model>(gameBets, gameType, [&] { return std::make_shared<Model>(GetGameDataByType(gameType)); });
  }
  template <class Model>
  std::shared_ptr<Model> GetPeriodicalRewardsModelByType(const std::string& gameType) {
    return Cached<Model>(gamePeriodicalRewards, gameType, [&] { return std::make_shared<Model>(GetGameDataByType(gameType)); });
  }
  template <class Model>
  std::shared_ptr<Model> GetServersModelByType(const std::string& gameType) {
    return Cached<Model>(gameServers, gameType, [&] {
      const MiniGameData* game = Find(gameType);
      return std::make_shared<Model>(game ? &game->gameServers : nullptr);
    });
  }

  const MiniGameData* Find(const std::string& gameType) const;

 private:
  template <class Model, class Make>
  static std::shared_ptr<Model> Cached(std::map<std::string, std::shared_ptr<void>>& cache, const std::string& gameType,
                                       Make make) {
    auto& slot = cache[gameType];
    if (!slot) slot = make();
    return std::static_pointer_cast<Model>(slot);
  }

  std::map<std::string, std::shared_ptr<void>> gameModesModels;
  std::map<std::string, std::shared_ptr<void>> gameBets;
  std::map<std::string, std::shared_ptr<void>> gamePeriodicalRewards;
  std::map<std::string, std::shared_ptr<void>> gameServers;
};
VORL_RECORD(MiniGamesConfig, VORL_FIELD(imgUrl), VORL_FIELD(miniGames))

}  // namespace Vorl::Config
