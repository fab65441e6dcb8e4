/*
 * Builds the mini-game models from small pieces of configuration JSON and checks what they make of
 * it: image paths, the marked bet or mode, the token balance, the choice of server and the timing
 * of rewards. The JSON is read into a shared record first, and a model is then built from that
 * record, from null or from a plain list. After that the state lives in the model: marks pick the
 * current entry, the balance is a reactive property, and a held charge ties charging, settling and
 * refunding together. The last test joins a bets model to the shop's packs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "core/utils/common/Resolution.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "games/minigames/CarromTokenShopDialog.h"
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
  // The JSON names no game type, yet {game_type} comes out as carrom. {id} becomes a size prefix
  // plus the title in lower case, so "Gold" gives big_gold and small_gold.
  EXPECT_EQ(gold->betUrlBig, "carrom/" + bucket + "/big_gold.png");
  EXPECT_EQ(gold->betUrlSmall, "carrom/" + bucket + "/small_gold.png");
  EXPECT_EQ(bets->tokenPacksTemplate, "t");
  EXPECT_EQ(bets->tokenAmount().value(), 4999);

  EXPECT_EQ(bets->GetCurrentBet(false), gold) << "no bet marked: the first";
  bets->bets[1]->isCurrent = true;
  EXPECT_EQ(bets->GetCurrentBet(false), bets->bets[1]);
  // With true the first bet comes back although the second one carries the mark.
  EXPECT_EQ(bets->GetCurrentBet(true), gold);

  int64_t heard = 0;
  auto subscription = bets->tokenAmount().Subscribe(
      Vorl::RX::ReadOnlyReactiveProperty<int64_t>::ChangeHandler([&](const int64_t& v) { heard = v; }));
  // 4999 - 5000 leaves -1. The subscriber hears the new balance, not the difference.
  bets->AddTokensAmountLocal(-5000);
  EXPECT_EQ(heard, -1) << "the balance is not clamped";
}

TEST_F(MiniGameModelsTest, MissingDataGivesEmptyModels) {
  vorltest::LogCapture log;
  // Null data, an empty object and token info without bets. The last one shows that the balance
  // does not depend on the bets: the model has no valid bets but still holds 12 tokens.
  for (const auto& data : {std::shared_ptr<GameData>(), Data("{}"), Data(R"({"tokenInfo":{"tokenAmount":12}})")}) {
    const BetsModel bets(data);
    EXPECT_FALSE(bets.IsValidData());
    EXPECT_EQ(bets.GetCurrentBet(true), nullptr);
    EXPECT_EQ(bets.tokenAmount().value(), data && data->tokenInfo ? 12 : 0);
    const PeriodicalRewardsModel rewards(data);
    EXPECT_FALSE(rewards.periodicalRewards.has_value());
    EXPECT_EQ(rewards.activeRewardsCount().value(), 0);
  }
  // A null list is accepted: it leaves the model empty and logs the same line a reader of the log
  // would look for when no server can be chosen.
  const ServersModel none(nullptr);
  EXPECT_TRUE(none.availableGameServers.empty());
  EXPECT_TRUE(log.Contains("[ServerModel] ServersData: No servers available"));
}

TEST_F(MiniGameModelsTest, ModesServersAndRewards) {
  // The two modes in the JSON are there to be ignored: the model makes a single mode out of the
  // game type "domino", and that mode is default and current at once.
  auto modes = GameModesModel::FromData(std::make_shared<Vorl::Config::GameModes>(
                                            Read<Vorl::Config::GameModes>(R"({"modes":[{"modeType":"a"},{"modeType":"b"}]})")),
                                        "domino", "img");
  ASSERT_EQ(modes->gameModes.size(), 1u) << "the configuration's modes are not read";
  EXPECT_EQ(modes->gameModes[0]->modeType, "domino");
  EXPECT_TRUE(modes->gameModes[0]->isDefault && modes->gameModes[0]->isCurrent);
  EXPECT_EQ(modes->imgUrl, "img");
  EXPECT_EQ(modes->GetCurrentGameMode(), modes->gameModes[0]);
  // A configuration mode taken one by one: the default is the current one.
  const auto listed = GameModeModel::FromMany(
      {Vorl::Config::GameMode{"a", "A", false}, Vorl::Config::GameMode{"b", "B", true}});
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->title, "A");
  EXPECT_FALSE(listed[0]->isCurrent);
  EXPECT_TRUE(listed[1]->isDefault && listed[1]->isCurrent);
  EXPECT_TRUE(GameModeModel::FromMany({}).empty());
  // A type that no mode has still clears the old mark, so nothing is marked until
  // SetDefaultGameModeAsCurrent puts it back. In between, GetCurrentGameMode falls back to the
  // default mode.
  modes->SwitchCurrentGameMode("other");
  EXPECT_FALSE(modes->gameModes[0]->isCurrent);
  EXPECT_EQ(modes->GetCurrentGameMode(), modes->gameModes[0]) << "none marked: the default";
  modes->SetDefaultGameModeAsCurrent();
  EXPECT_TRUE(modes->gameModes[0]->isCurrent);
  // {game_type} stands here twice to show that each occurrence is replaced, while {image_type}
  // takes the first argument, carrom.
  modes->imgUrl = "{resolution}/{game_type}/{image_type}/{game_type}";
  EXPECT_EQ(modes->GetImgPathByGameMode("carrom", "domino"),
            Vorl::Utils::Resolution::currentName() + "/domino/carrom/domino");

  // The server list is logged while the model is being built, so the capture has to exist before
  // it.
  vorltest::LogCapture log;
  const std::vector<Vorl::Config::ServerData> list{{"eu", "1.2.3.4"}, {"us", "5.6.7.8"}};
  const ServersModel servers(&list);
  ASSERT_EQ(servers.availableGameServers.size(), 2u);
  EXPECT_EQ(servers.availableGameServers[1]->ip, "5.6.7.8");
  EXPECT_FALSE(servers.isPingCompleted);
  EXPECT_TRUE(log.Contains("[ServerModel] ServersData: [eu: 1.2.3.4], [us: 5.6.7.8]"));

  // A timeLeft of zero or less counts as ready. Of 0, 60 and -5 only the 60 still waits, which
  // leaves two active rewards.
  const PeriodicalRewardsModel rewards(Data(R"({"periodicalRewardsInfo":{"periodicalRewards":[
      {"id":1,"timeLeft":0},{"id":2,"timeLeft":60},{"id":3,"timeLeft":-5}]}})"));
  ASSERT_TRUE(rewards.periodicalRewards.has_value());
  EXPECT_EQ(rewards.periodicalRewards->size(), 3u);
  EXPECT_EQ(rewards.activeRewardsCount().value(), 2);
}

TEST_F(MiniGameModelsTest, TheConfigurationKeepsOneModelPerType) {
  MiniGamesConfig config = Read<MiniGamesConfig>(R"({"imgUrl":"i","miniGames":[{"gameType":"carrom",
      "gameData":{"bets":{"betsList":[{"betId":1}]}},"gameServers":[{"name":"eu","address":"a"}]}]})");
  // The second request must return the same pointer: marks, balance and a held charge live in the
  // model, so a new model per call would lose them.
  const auto bets = config.GetBetsModelByType<BetsModel>("carrom");
  EXPECT_EQ(config.GetBetsModelByType<BetsModel>("carrom"), bets);
  EXPECT_TRUE(bets->IsValidData());
  EXPECT_FALSE(config.GetBetsModelByType<BetsModel>("ludo")->IsValidData()) << "a missing game gives an empty model";
  EXPECT_EQ(config.GetServersModelByType<ServersModel>("carrom")->availableGameServers.size(), 1u);
  // The image address comes from the top level of the configuration, not from the game's own
  // entry.
  EXPECT_EQ(config.GetGameModesByType<GameModesModel>("carrom")->imgUrl, "i");
  EXPECT_FALSE(config.GetPeriodicalRewardsModelByType<PeriodicalRewardsModel>("carrom")->periodicalRewards);
}

// The stake by balance, charge, prize and refund, one row a case. Bets pay 1000, 5000 and 20000
// for charges of 500, 2500 and 10000; a negative or huge value is the server's to send.
TEST_F(MiniGameModelsTest, StakesChargePayAndRefundByTable) {
  // One row: the state before, one operation, and the state expected after it. Each row builds its
  // own model, so rows do not influence one another.
  struct Case {
    const char* name;
    int64_t balance;
    int32_t middleCharge;
    // -1: no mark before; else the index marked.
    int markedBefore;
    // What the row does: 'b' stake by balance, 'c' charge, 'p' prize, 'r' refund, 'C' two charges,
    // 'R' charge then two refunds, 's' charge, settle, refund, 'w'/'l' tutorial result.
    char op;
    // Index of the bet that GetCurrentBet(false) must return afterwards. Where several bets are
    // marked the lowest index wins, so the 'w' row expects 0 although bet 1 is marked as well.
    int markedAfter;
    int64_t balanceAfter;
  };
  // By balance, the dearest prize that the balance reaches is marked: 4999 reaches 1000, 5000
  // reaches 5000, and 999 reaches none and leaves the marks alone. A charge is 300 - 2500 = -2200,
  // a prize 10 + 20000 = 20010. In the negative-charge row the middle bet is dropped as the model
  // is built, so index 1 is the 10000 bet from the start: 6000 - 10000 = -4000.
  const Case cases[] = {
      {"balance 4999 reaches the 1000 bet", 4999, 2500, -1, 'b', 0, 4999},
      {"balance 5000 reaches the 5000 bet", 5000, 2500, 0, 'b', 1, 5000},
      {"balance 999 keeps the marks", 999, 2500, 2, 'b', 2, 999},
      {"a charge may leave the balance below zero", 300, 2500, 1, 'c', 1, -2200},
      {"a prize adds the current bet's prize", 10, 2500, 2, 'p', 2, 20010},
      {"a refund with nothing held gives nothing", 700, 2500, 1, 'r', 1, 700},
      {"a second charge while one is held is refused", 6000, 2500, 1, 'C', 1, 3500},
      {"a held charge comes back once", 6000, 2500, 1, 'R', 1, 6000},
      {"a settled charge is not given back", 6000, 2500, 1, 's', 1, 3500},
      {"a bet of a negative charge is not offered: the next is charged", 6000, -2500, 1, 'c', 1, -4000},
      {"a huge prize saturates instead of wrapping", std::numeric_limits<int64_t>::max() - 5, 2500, 2, 'p', 2,
       std::numeric_limits<int64_t>::max()},
      {"a won tutorial marks the 5000 bet too", 0, 2500, 0, 'w', 0, 0},
      {"a lost tutorial marks the 1000 bet", 0, 2500, -1, 'l', 0, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    vorltest::LogCapture log;
    auto bets = BetsModel::FromData(Data(R"({"bets":{"betsList":[{"betId":1,"prizeValue":1000,"chargeValue":500},
        {"betId":2,"prizeValue":5000,"chargeValue":)" + std::to_string(row.middleCharge) + R"(},
        {"betId":3,"prizeValue":20000,"chargeValue":10000}]},"tokenInfo":{"tokenAmount":)" + std::to_string(row.balance) + "}}"));
    // Marking goes by bet id, looked up through the index, because a dropped bet shifts the
    // positions but not the ids.
    if (row.markedBefore >= 0) bets->SetBetAsCurrent(bets->bets[row.markedBefore]->betId);
    int changes = 0;
    auto subscription = bets->tokenAmount().Subscribe(
        Vorl::RX::ReadOnlyReactiveProperty<int64_t>::ChangeHandler([&](const int64_t&) { ++changes; }));
    // Reset after subscribing, so that a call made by the subscription itself would not be counted
    // as a change caused by the operation.
    changes = 0;
    switch (row.op) {
      case 'b': bets->SetCurrentBetByTokensAmount(); break;
      case 'c': bets->ChargeCurrentBet(); break;
      case 'p': EXPECT_TRUE(bets->UpdateTokensByCurrentBet(true)); break;
      case 'r': EXPECT_FALSE(bets->RefundCharge()); break;
      case 'C':
        EXPECT_TRUE(bets->ChargeCurrentBet());
        EXPECT_FALSE(bets->ChargeCurrentBet());
        break;
      case 'R':
        EXPECT_TRUE(bets->ChargeCurrentBet());
        EXPECT_TRUE(bets->RefundCharge());
        // The first refund releases the held charge, so a second one finds nothing to give back
        // and the balance stays at 6000.
        EXPECT_FALSE(bets->RefundCharge());
        break;
      case 's':
        EXPECT_TRUE(bets->ChargeCurrentBet());
        // Settling drops the hold without touching the balance: 6000 - 2500 stays at 3500 and the
        // refund after it is refused.
        bets->SettleCharge();
        EXPECT_FALSE(bets->RefundCharge());
        break;
      case 'w': bets->SetCurrentBetByTutorResult(true); break;
      case 'l': bets->SetCurrentBetByTutorResult(false); break;
    }
    EXPECT_EQ(bets->tokenAmount().value(), row.balanceAfter);
    EXPECT_EQ(bets->GetCurrentBet(false), bets->bets[row.markedAfter]);
    // The tutorial result adds its mark without clearing the one set before, unlike a stake chosen
    // by balance, which moves the mark.
    if (row.op == 'w') {
      EXPECT_TRUE(bets->bets[1]->isCurrent && bets->bets[0]->isCurrent) << "other marks stay";
    }
    if (row.op == 'c' || row.op == 'p') {
      // The saturating prize also counts as a change: the balance moves by the 5 that were left
      // below the maximum.
      EXPECT_EQ(changes, row.balanceAfter == row.balance ? 0 : 1) << "one change event";
    }
  }
  // Without a 5000 prize a won tutorial changes nothing.
  auto plain = BetsModel::FromData(Data(R"({"bets":{"betsList":[{"betId":1,"prizeValue":1000}]}})"));
  plain->SetCurrentBetByTutorResult(true);
  EXPECT_FALSE(plain->bets[0]->isCurrent);
}

TEST_F(MiniGameModelsTest, TheFastestServerIsTheFirstOfTheSmallestFinitePing) {
  const std::vector<Vorl::Config::ServerData> list{{"eu", "a"}, {"us", "b"}, {"as", "c"}, {"eu", "d"}};
  ServersModel servers(&list);
  // "eu" is listed twice. The dictionary keeps the first address, "a", and drops "d".
  EXPECT_EQ(servers.GetAsDictionary(), (std::map<std::string, std::string>{{"eu", "a"}, {"us", "b"}, {"as", "c"}}));
  EXPECT_EQ(servers.GetFastestServerName(), "") << "before any measurement";
  servers.UpdatePingValues({});
  EXPECT_FALSE(servers.isPingCompleted) << "an empty result changes nothing";
  // Infinity marks a server without a usable measurement, so a result made of nothing else names
  // no server.
  servers.UpdatePingValues({{"eu", std::numeric_limits<float>::infinity()}});
  EXPECT_EQ(servers.GetFastestServerName(), "") << "no finite ping";
  // "us" and "as" tie at 45. "us" wins because it stands first in the server list, although "as"
  // sorts before it by name.
  servers.UpdatePingValues({{"eu", 80.f}, {"us", 45.f}, {"as", 45.f}});
  EXPECT_EQ(servers.GetFastestServerName(), "us");
}

// A reward counts down from the options load, then locks for its period after each claim.
TEST_F(MiniGameModelsTest, APeriodicalRewardUnlocksAfterItsCountdownAndLocksForItsPeriodAfterAClaim) {
  // The load time is passed in and the later times are offsets from it, so the outcome does not
  // depend on the machine's clock.
  const int64_t loaded = 1'800'000'000;
  PeriodicalRewardsModel rewards(Data(R"({"periodicalRewardsInfo":{"periodicalRewardsTemplate":"{game_type}/{resolution}/{id}.png",
      "periodicalRewards":[{"id":9,"timeLeft":3600,"period":86400,"products":[{"id":68,"count":300}]}]}})"),
                                 loaded);
  const auto reward = rewards.Find(9);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->imageUrl, "carrom/" + Vorl::Utils::Resolution::currentName() + "/.png") << "no image id: empty";
  struct Step {
    int64_t at;
    bool claim;
    bool locked;
  };
  // The steps build on one another and must stay in order. The first unlock comes 3600 s after the
  // load. The claim at 4000 moves the next one to 4000 + 86400 = 90400, so 90399 is still locked
  // and 90400 is open.
  const Step steps[] = {{0, false, true}, {3599, false, true}, {3600, false, false}, {4000, true, true},
                        {4000 + 86399, false, true}, {4000 + 86400, false, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.at);
    // The claim runs before the checks of the same step, which is why step 4000 expects a locked
    // reward.
    if (step.claim) { EXPECT_TRUE(rewards.UpdatePeriodicalRewardTimeLocal(9, loaded + step.at)); }
    EXPECT_EQ(reward->IsLocked(loaded, loaded + step.at), step.locked);
    EXPECT_EQ(rewards.GetActiveRewardsCount(loaded + step.at), step.locked ? 0 : 1);
  }
  vorltest::LogCapture log;
  EXPECT_FALSE(rewards.UpdatePeriodicalRewardTimeLocal(10, loaded));
  EXPECT_TRUE(log.Contains("failed to update time for reward with id 10: Reward is null!"));
}

}  // namespace

// The not-enough-tokens dialog offers the first pack, in offer order, that gives more than the
// stake lacks: never one that gives exactly the lack.
TEST(TokenPackHelperTest, TheFirstPackThatCoversMoreThanTheLack) {
  auto pack = [](const char* sku, uint64_t count) {
    CarromTokenShopPack shown;
    shown.pack.sku = sku;
    Vorl::ProductWithOldCount product;
    product.id = Vorl::ProductType::CarromToken;
    product.count = count;
    shown.pack.products = {product};
    return shown;
  };
  const std::vector<CarromTokenShopPack> packs = {pack("p50", 50), pack("p80", 80), pack("p200", 200)};
  struct Row {
    const char* name;
    int64_t lack;
    const char* chosen;  // null: none
  } rows[] = {
      {"a lack of 60 takes the 80, not the 200", 60, "p80"},
      {"a lack equal to a pack's count passes it", 80, "p200"},
      {"no lack takes the first", 0, "p50"},
      {"a lack above every pack takes none", 200, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto chosen = TokenPackHelper::GetPackBasedOnLack(packs, row.lack);
    ASSERT_EQ(chosen.has_value(), row.chosen != nullptr);
    if (chosen) {
      EXPECT_EQ(chosen->pack.sku, row.chosen);
    }
  }
  // Even a lack of 0 needs a product that gives more than 0, so a pack without products is passed
  // over.
  CarromTokenShopPack empty;
  empty.pack.sku = "none";
  EXPECT_FALSE(TokenPackHelper::GetPackBasedOnLack({empty}, 0)) << "a pack without products covers nothing";

  // From the stake: 30 tokens held for a stake that charges 100 lack 70, which only a product of
  // more than 70 covers; more tokens than the stake takes the first pack with a product.
  auto packOf = [&](const char* sku, std::vector<uint64_t> counts) {
    CarromTokenShopPack shown = pack(sku, 0);
    shown.pack.products.clear();
    for (uint64_t count : counts) {
      Vorl::ProductWithOldCount product;
      product.id = Vorl::ProductType::CarromToken;
      product.count = count;
      shown.pack.products.push_back(product);
    }
    return shown;
  };
  // Products are weighed one by one, not summed: 50 and 60 make 110 together, but neither covers a
  // lack of 70. The 70 equals the lack and fails too, which leaves p80.
  const std::vector<CarromTokenShopPack> offer = {packOf("p70", {70}), packOf("p50_60", {50, 60}), packOf("p80", {80})};
  const auto bets = BetsModel::FromData(Data(R"({"bets":{"betsList":[{"betId":1,"title":"Iron","prizeValue":190,"chargeValue":100}]},
      "tokenInfo":{"tokenAmount":30}})"));
  const auto chosen = TokenPackHelper::GetPackBasedOnLack(&offer, bets.get());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->pack.sku, "p80");
  // 30 + 100 = 130 tokens against a charge of 100: the lack is now below zero, so the first
  // product of the offer covers it.
  bets->AddTokensAmountLocal(100);
  const auto rich = TokenPackHelper::GetPackBasedOnLack(&offer, bets.get());
  ASSERT_TRUE(rich);
  EXPECT_EQ(rich->pack.sku, "p70");

  vorltest::LogCapture log;
  // Either pointer may be null: the helper then returns no pack, and the log says which of the two
  // was missing.
  EXPECT_FALSE(TokenPackHelper::GetPackBasedOnLack(nullptr, bets.get()));
  EXPECT_TRUE(log.Contains("[TokenPackHelper] offer is null!"));
  EXPECT_FALSE(TokenPackHelper::GetPackBasedOnLack(&offer, nullptr));
  EXPECT_TRUE(log.Contains("[TokenPackHelper] betsModel is null!"));
}
