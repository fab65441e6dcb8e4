/*
 * Turns configuration records into the models that the mini-game screens read and change: stakes
 * with a token balance, modes and servers. Building the stake model copies each playable stake and
 * the starting balance; after that, the mark on a stake decides which prize or charge moves the
 * balance, and a held charge remembers what a refund must give back. Later balance changes here
 * all go through one saturating add, which sets the new value once. Servers are listed first and
 * take their pings by name, and only then can a fastest one be named.
 */
#include "games/minigames/MiniGameModels.h"

#include <algorithm>
#include <cctype>

#include "core/utils/common/Resolution.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"

namespace Vorl::MiniGames {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, and a plain char may be negative. It works byte by byte, so "Gold" gives "gold" but
// multi-byte letters are not lowered as letters.
std::string LowerBetTitle(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

BetsModel::BetsModel(const std::shared_ptr<Config::GameData>& gameData) {
  // The references below bind to these empty records when the game data or one of its parts is
  // missing, so the loop and the copies after it need no null checks. They must stay declared
  // ahead of those references and live as long.
  const Config::BetsData noBets;
  const Config::TokenInfo noTokens;
  const Config::BetsData& betsData = gameData && gameData->bets ? *gameData->bets : noBets;
  const Config::TokenInfo& tokenInfo = gameData && gameData->tokenInfo ? *gameData->tokenInfo : noTokens;
  if (gameData && !gameData->strikerTemplate.empty())
    strikerImgPath = gameData->GetRewardImgPathByReward(gameData->GetCurrentStrikerId(), "striker_small_");
  std::vector<std::shared_ptr<BetModel>> list;
  list.reserve(betsData.betsList.size());
  for (const auto& bet : betsData.betsList) {
    // A stake that charges or pays less than nothing cannot be played: it is not offered.
    if (bet.chargeValue < 0 || bet.prizeValue < 0) {
      Logg::LogError("[BetsModel] bet " + std::to_string(bet.betId) + " skipped: charge " + std::to_string(bet.chargeValue) +
                     ", prize " + std::to_string(bet.prizeValue));
      continue;
    }
    // Zero passes the check above, so a free stake, or one that pays nothing, is still offered.
    auto model = std::make_shared<BetModel>();
    model->betId = bet.betId;
    model->bgColor = bet.bgColor;
    model->bgShineColor = bet.shineColor;
    model->usersOnline = bet.usersOnline;
    model->prizeValue = bet.prizeValue;
    model->chargeValue = bet.chargeValue;
    // The lowered title goes only into the two picture paths; the model keeps no title.
    const std::string title = LowerBetTitle(bet.title);
    model->betUrlBig = Config::GameData::InsertPathValues(betsData.betsTemplate, "big_", title);
    model->betUrlSmall = Config::GameData::InsertPathValues(betsData.betsTemplate, "small_", title);
    list.push_back(std::move(model));
  }
  // No stake is marked at this point, so GetCurrentBet falls back to the first one until a mark is
  // set.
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

// An id that no stake has clears every mark, and GetCurrentBet then falls back to the first stake.
void BetsModel::SetBetAsCurrent(uint32_t betId) {
  for (int i = 0; i < bets.Count(); ++i) bets[i]->isCurrent = bets[i]->betId == betId;
}

// Each reached stake replaces the previous pick, so list order decides and not the size of the
// prize. With a balance of 700, prizes of 100, 500, 2000 mark the 500 stake, while prizes of 500,
// 100 mark the 100 stake.
void BetsModel::SetCurrentBetByTokensAmount() {
  std::shared_ptr<BetModel> reached;
  for (int i = 0; i < bets.Count(); ++i)
    if (bets[i]->prizeValue <= _tokenAmount.value()) reached = bets[i];
  if (reached) SetBetAsCurrent(reached->betId);
}

void BetsModel::SetCurrentBetByTutorResult(bool isWin) {
  const int32_t prize = isWin ? 5000 : 1000;
  for (int i = 0; i < bets.Count(); ++i)
    if (bets[i]->prizeValue == prize) {
      bets[i]->isCurrent = true;
      return;
    }
}

bool BetsModel::UpdateTokensByCurrentBet(bool increment) {
  const auto bet = GetCurrentBet(false);
  if (!bet) return false;
  const int32_t value = increment ? bet->prizeValue : bet->chargeValue;
  // The constructor drops negative stakes, but the model's fields are public and can change later,
  // so the sign is tested again before the balance moves.
  if (value < 0) {
    Logg::LogError("[BetsModel] bet " + std::to_string(bet->betId) + " has a negative value " + std::to_string(value));
    return false;
  }
  // Widened to 64 bits before the sign is flipped, to match the balance. From 1000 tokens, a
  // charge of 200 leaves 800 and a prize of 350 makes 1350.
  AddTokensAmountLocal(increment ? int64_t{value} : -int64_t{value});
  return true;
}

bool BetsModel::ChargeCurrentBet() {
  if (_heldCharge) {
    Logg::LogError("[BetsModel] a stake is already held");
    return false;
  }
  const auto bet = GetCurrentBet(false);
  if (!bet || !UpdateTokensByCurrentBet(false)) return false;
  // Recorded only after the balance has changed, so a refused charge leaves nothing to refund. The
  // amount itself is kept because the mark may move to another stake before the refund: 1000 less
  // 200 is 800, and the refund restores 1000 whichever stake is current by then.
  _heldCharge = bet->chargeValue;
  return true;
}

bool BetsModel::RefundCharge() {
  if (!_heldCharge) return false;
  AddTokensAmountLocal(*_heldCharge);
  _heldCharge.reset();
  return true;
}

// A sum can overflow only when both operands have the same sign, so the sign of the added amount
// tells which edge was crossed. Adding 10 to a balance 5 below the maximum gives the maximum.
void BetsModel::AddTokensAmountLocal(int64_t tokens) {
  int64_t sum = 0;
  if (__builtin_add_overflow(_tokenAmount.value(), tokens, &sum))
    sum = tokens > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  _tokenAmount.SetValue(sum);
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

// The placeholders are filled one after another in the same string, so
// "{game_type}/{image_type}.png" with "carrom" and "icon" becomes "carrom/icon.png". A placeholder
// missing from the template is simply not filled.
std::string MiniGameImagePath(const std::string& imgUrl, const std::string& gameType, const std::string& imageType) {
  std::string path = imgUrl;
  const auto replace = [&path](const std::string& key, const std::string& value) {
    path = Vorl::Utils::TextUtils::ReplaceAll(std::move(path), key, value);
  };
  replace("{resolution}", Utils::Resolution::currentName());
  replace("{game_type}", gameType);
  replace("{image_type}", imageType);
  return path;
}

// The mode takes the place of the image type in the template.
std::string GameModesModel::GetImgPathByGameMode(const std::string& gameMode, const std::string& gameType) const {
  return MiniGameImagePath(imgUrl, gameType, gameMode);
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
    // Configuration order is kept, and it later settles both equal pings and repeated names.
    availableGameServers.push_back(std::move(model));
  }
  Logg::LogWarning("[ServerModel] ServersData: " + listed);
}

}  // namespace Vorl::MiniGames

namespace Vorl::MiniGames {

std::map<std::string, std::string> ServersModel::GetAsDictionary() const {
  std::map<std::string, std::string> byName;
  for (const auto& server : availableGameServers) byName.emplace(server->name, server->ip);
  return byName;
}

// Servers that share a name all take the same ping, and one absent from the results keeps its
// earlier value, infinity if it was never measured. A non-empty map completes the measurement even
// when none of its names match.
void ServersModel::UpdatePingValues(const std::map<std::string, float>& pingResults) {
  if (pingResults.empty()) return;
  for (auto& server : availableGameServers)
    if (auto it = pingResults.find(server->name); it != pingResults.end()) server->ping = it->second;
  isPingCompleted = true;
}

std::string ServersModel::GetFastestServerName() const {
  if (!isPingCompleted) return {};
  float best = std::numeric_limits<float>::infinity();
  std::string name;
  // The strict comparison against infinity keeps unmeasured servers from winning and lets the
  // first of equals stay: pings of 40, 25, 25 pick the second server.
  for (const auto& server : availableGameServers)
    if (server->ping < best) {
      best = server->ping;
      name = server->name;
    }
  return name;
}

}  // namespace Vorl::MiniGames
