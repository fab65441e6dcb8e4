#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/PeriodicalRewardsModel.h"
#include "support/TestSupport.h"

using namespace Vorl::MiniGames;
using Vorl::Config::GameData;
using Vorl::Config::MiniGamesConfig;
using configtest::Read;

namespace {

class MiniGameModelsTest : public vorltest::EngineTest {};

std::shared_ptr<GameData> Data(const std::string& json) { return std::make_shared<GameData>(Read<GameData>(json)); }

TEST_F(MiniGameModelsTest, BetsModelFromGameData) {
  const auto bets = BetsModel::FromData(Data(R"({"bets":{"betsTemplate":"{game_type}/{resolution}/{id}.png",
      "betsList":[{"betId":7,"bgColor":"#111","shineColor":"#222","title":"Gold","prizeValue":1000,"chargeValue":500,
      "usersOnline":3},{"betId":8,"title":"Iron","prizeValue":5000}]},
      "tokenInfo":{"tokenPacksTemplate":"t","tokenAmount":4999}})"));
  ASSERT_TRUE(bets->IsValidData());
  const auto gold = bets->bets[0];
  EXPECT_EQ(gold->betId, 7u);
  EXPECT_EQ(gold->bgShineColor, "#222");
  EXPECT_EQ(gold->usersOnline, 3u);
  EXPECT_EQ(gold->chargeValue, 500);
  EXPECT_FALSE(gold->isCurrent);
  const std::string bucket = Vorl::Utils::Resolution::currentName();
  EXPECT_EQ(gold->betUrlBig, "carrom/" + bucket + "/big_gold.png");
  EXPECT_EQ(gold->betUrlSmall, "carrom/" + bucket + "/small_gold.png");
  EXPECT_EQ(bets->tokenPacksTemplate, "t");
  EXPECT_EQ(bets->tokenAmount().value(), 4999);

  EXPECT_EQ(bets->GetCurrentBet(false), gold) << "no bet marked: the first";
  bets->bets[1]->isCurrent = true;
  EXPECT_EQ(bets->GetCurrentBet(false), bets->bets[1]);
  EXPECT_EQ(bets->GetCurrentBet(true), gold);

  int64_t heard = 0;
  auto subscription = bets->tokenAmount().Subscribe(
      Vorl::RX::ReadOnlyReactiveProperty<int64_t>::ChangeHandler([&](const int64_t& v) { heard = v; }));
  bets->AddTokensAmountLocal(-5000);
  EXPECT_EQ(heard, -1) << "the balance is not clamped";
}

TEST_F(MiniGameModelsTest, MissingDataGivesEmptyModels) {
  vorltest::LogCapture log;
  for (const auto& data : {std::shared_ptr<GameData>(), Data("{}"), Data(R"({"tokenInfo":{"tokenAmount":12}})")}) {
    const BetsModel bets(data);
    EXPECT_FALSE(bets.IsValidData());
    EXPECT_EQ(bets.GetCurrentBet(true), nullptr);
    EXPECT_EQ(bets.tokenAmount().value(), data && data->tokenInfo ? 12 : 0);
    const PeriodicalRewardsModel rewards(data);
    EXPECT_FALSE(rewards.periodicalRewards.has_value());
    EXPECT_EQ(rewards.activeRewardsCount().value(), 0);
  }
  const ServersModel none(nullptr);
  EXPECT_TRUE(none.availableGameServers.empty());
  EXPECT_TRUE(log.Contains("[ServerModel] ServersData: No servers available"));
}

TEST_F(MiniGameModelsTest, ModesServersAndRewards) {
  auto modes = GameModesModel::FromData(std::make_shared<Vorl::Config::GameModes>(
                                            Read<Vorl::Config::GameModes>(R"({"modes":[{"modeType":"a"},{"modeType":"b"}]})")),
                                        "domino", "img");
  ASSERT_EQ(modes->gameModes.size(), 1u) << "the configuration's modes are not read";
  EXPECT_EQ(modes->gameModes[0]->modeType, "domino");
  EXPECT_TRUE(modes->gameModes[0]->isDefault && modes->gameModes[0]->isCurrent);
  EXPECT_EQ(modes->imgUrl, "img");

  vorltest::LogCapture log;
  const std::vector<Vorl::Config::ServerData> list{{"eu", "1.2.3.4"}, {"us", "5.6.7.8"}};
  const ServersModel servers(&list);
  ASSERT_EQ(servers.availableGameServers.size(), 2u);
  EXPECT_EQ(servers.availableGameServers[1]->ip, "5.6.7.8");
  EXPECT_FALSE(servers.isPingCompleted);
  EXPECT_TRUE(log.Contains("[ServerModel] ServersData: [eu: 1.2.3.4], [us: 5.6.7.8]"));

  const PeriodicalRewardsModel rewards(Data(R"({"periodicalRewardsInfo":{"periodicalRewards":[
      {"id":1,"timeLeft":0},{"id":2,"timeLeft":60},{"id":3,"timeLeft":-5}]}})"));
  ASSERT_TRUE(rewards.periodicalRewards.has_value());
  EXPECT_EQ(rewards.periodicalRewards->size(), 3u);
  EXPECT_EQ(rewards.activeRewardsCount().value(), 2);
}

TEST_F(MiniGameModelsTest, TheConfigurationKeepsOneModelPerType) {
  MiniGamesConfig config = Read<MiniGamesConfig>(R"({"imgUrl":"i","miniGames":[{"gameType":"carrom",
      "gameData":{"bets":{"betsList":[{"betId":1}]}},"gameServers":[{"name":"eu","address":"a"}]}]})");
  const auto bets = config.GetBetsModelByType<BetsModel>("carrom");
  EXPECT_EQ(config.GetBetsModelByType<BetsModel>("carrom"), bets);
  EXPECT_TRUE(bets->IsValidData());
  EXPECT_FALSE(config.GetBetsModelByType<BetsModel>("ludo")->IsValidData()) << "a missing game gives an empty model";
  EXPECT_EQ(config.GetServersModelByType<ServersModel>("carrom")->availableGameServers.size(), 1u);
  EXPECT_EQ(config.GetGameModesByType<GameModesModel>("carrom")->imgUrl, "i");
  EXPECT_FALSE(config.GetPeriodicalRewardsModelByType<PeriodicalRewardsModel>("carrom")->periodicalRewards);
}

}  // namespace
