/*
 * Implements the mini-game record mappings, the image addresses and the lookups by game type. The
 * lookups of data, modes and the entertainer flag go through Find, so they agree on the first game
 * of a type. RemoveUnavailableGame shortens the list they search and remembers the types it took
 * out.
 */
#include "data/config/MiniGameRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"
#include <algorithm>

namespace Vorl::Config {

VORL_RECORD_IMPL(UserCurrentData, BetData, BetsData, TokenInfo, MiniGamePeriodicalRewardData, PeriodicalRewardsInfo,
                 MiniGamesDailyTaskData, MiniGamesDailyTasksInfo, GameData, MiniGameTutorialStep, GameMode, GameModes,
                 ServerData, RewardInfo, MiniGameData, MiniGamesConfig)

std::string GameData::GetRewardImgPathByReward(int32_t rewardId, const std::string& prefix) const {
  return InsertPathValues(strikerTemplate, prefix, std::to_string(rewardId));
}

std::string GameData::InsertPathValues(const std::string& url, const std::string& prefix, const std::string& value) {
  std::string result = FillTemplate(url, "{game_type}", MiniGameTypes::carrom);
  result = FillTemplate(std::move(result), "{resolution}", Utils::Resolution::currentName());
  // Prefix and value are joined without a separator: prefix "reward_" and value "7" give
  // "reward_7".
  return FillTemplate(std::move(result), "{id}", prefix + value);
}

std::string MiniGameTypes::GetGameTypeByBundle() {
  // The table starts empty, so until it is filled every bundle gives "bottle".
  auto it = gameTypeByBundle.find(Utils::AppUtils::bundleName());
  return it == gameTypeByBundle.end() ? bottle : it->second;
}

// The pointer leads into `miniGames`; take it again after the list changes.
const MiniGameData* MiniGamesConfig::Find(const std::string& gameType) const {
  for (const auto& game : miniGames)
    if (game.gameType == gameType) return &game;
  return nullptr;
}

void MiniGamesConfig::RemoveUnavailableGame(const std::vector<std::string>& gameTypes) {
  for (const auto& type : gameTypes) {
    // One entry leaves per name given, so a type listed twice in `gameTypes` can remove two games.
    auto it = std::find_if(miniGames.begin(), miniGames.end(), [&](const MiniGameData& g) { return g.gameType == type; });
    // A type that is not in the list is not recorded, which keeps WasOffered false for it.
    if (it == miniGames.end()) continue;
    miniGames.erase(it);
    removedGameTypes.push_back(type);
  }
}

// Gives copies in the order of `miniGames`; their `gameData` and `gameModes` are still shared with
// the originals.
std::vector<MiniGameData> MiniGamesConfig::GetMiniGamesWithLobby() const {
  std::vector<MiniGameData> games;
  for (const auto& game : miniGames)
    if (std::find(miniGamesStartsWithLobby.begin(), miniGamesStartsWithLobby.end(), game.gameType) !=
        miniGamesStartsWithLobby.end())
      games.push_back(game);
  return games;
}

std::vector<MiniGameData> MiniGamesConfig::GetMiniGamesWithPeriodicalRewards() const {
  std::vector<MiniGameData> games;
  for (const auto& game : miniGames)
    if (std::find(miniGamesWithPeriodicRewards.begin(), miniGamesWithPeriodicRewards.end(), game.gameType) !=
        miniGamesWithPeriodicRewards.end())
      games.push_back(game);
  return games;
}

std::shared_ptr<GameData> MiniGamesConfig::GetGameDataByType(const std::string& gameType) const {
  const MiniGameData* game = Find(gameType);
  // Null means either no such game or a game that came without data.
  return game ? game->gameData : nullptr;
}

std::shared_ptr<GameModes> MiniGamesConfig::GetGameModesDataByType(const std::string& gameType) const {
  const MiniGameData* game = Find(gameType);
  return game ? game->gameModes : nullptr;
}

bool MiniGamesConfig::IsEntertainer(const std::string& gameType) const {
  const MiniGameData* game = Find(gameType);
  // An unknown type counts as no entertainer.
  return game && game->isEntertainer;
}

}  // namespace Vorl::Config
