#include "games/minigames/MiniGameModels.h"

#include <algorithm>
#include <cctype>

#include "core/utils/log/Logg.h"

namespace Vorl::MiniGames {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

BetsModel::BetsModel(const std::shared_ptr<Config::GameData>& gameData) {
  const Config::BetsData noBets;
  const Config::TokenInfo noTokens;
  const Config::BetsData& betsData = gameData && gameData->bets ? *gameData->bets : noBets;
  const Config::TokenInfo& tokenInfo = gameData && gameData->tokenInfo ? *gameData->tokenInfo : noTokens;
  std::vector<std::shared_ptr<BetModel>> list;
  list.reserve(betsData.betsList.size());
  for (const auto& bet : betsData.betsList) {
    auto model = std::make_shared<BetModel>();
    model->betId = bet.betId;
    model->bgColor = bet.bgColor;
    model->bgShineColor = bet.shineColor;
    model->usersOnline = bet.usersOnline;
    model->prizeValue = bet.prizeValue;
    model->chargeValue = bet.chargeValue;
    const std::string title = Lower(bet.title);
    model->betUrlBig = Config::GameData::InsertPathValues(betsData.betsTemplate, "big_", title);
    model->betUrlSmall = Config::GameData::InsertPathValues(betsData.betsTemplate, "small_", title);
    list.push_back(std::move(model));
  }
  bets.AddRange(list);
  betsTemplate = betsData.betsTemplate;
  tokenPacksTemplate = tokenInfo.tokenPacksTemplate;
  _tokenAmount.SetValue(tokenInfo.tokenAmount);
}

std::shared_ptr<BetModel> BetsModel::GetCurrentBet(bool forceFirst) const {
  if (bets.Count() == 0) return nullptr;
  if (!forceFirst)
    for (int i = 0; i < bets.Count(); ++i)
      if (bets[i]->isCurrent) return bets[i];
  return bets[0];
}

GameModesModel::GameModesModel(const std::shared_ptr<Config::GameModes>&, const std::string& gameType,
                               const std::string& defaultImgUrl)
    : imgUrl(defaultImgUrl) {
  auto mode = std::make_shared<GameModeModel>();
  mode->modeType = Config::MiniGameModes::GetDefaultGameMode(gameType);
  mode->title = gameType;
  mode->isDefault = true;
  mode->isCurrent = true;
  gameModes.push_back(std::move(mode));
}

ServersModel::ServersModel(const std::vector<Config::ServerData>* serversData) {
  if (!serversData || serversData->empty()) {
    Logg::LogError("[ServerModel] ServersData: No servers available");
    return;
  }
  std::string listed;
  for (const auto& server : *serversData) {
    if (!listed.empty()) listed += ", ";
    listed += "[" + server.name + ": " + server.address + "]";
    auto model = std::make_shared<ServerModel>();
    model->name = server.name;
    model->ip = server.address;
    availableGameServers.push_back(std::move(model));
  }
  Logg::LogWarning("[ServerModel] ServersData: " + listed);
}

}  // namespace Vorl::MiniGames
