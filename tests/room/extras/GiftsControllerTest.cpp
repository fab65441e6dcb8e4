// The gift sender against the sandbox's gift counter at a real table: pooling by receivers and
// flags, the money check in 64 bits, the local charge and its refund when the server refuses or
// fails, and the pool's end at logout.
#include "room/extras/GiftsController.h"

#include "data/config/DebugSwitches.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/LeagueRecords.h"
#include "notifications/InGameNotificationController.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/GiftRoutes.h"

namespace room_test {
namespace {

using Vorl::GiftsController;

Config::Gift MakeGift(uint32_t id, uint32_t cost, bool clan = false) {
  Config::Gift g;
  g.giftId = id;
  g.cost = cost;
  g.isClanGift = clan;
  g.clanPoints = 4;
  return g;
}

class GiftsControllerTest : public RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    std::vector<Config::Gift> list{MakeGift(1, 6), MakeGift(2, 100), MakeGift(3, 40), MakeGift(5, 10), MakeGift(7, 3, true)};
    config->gifts = std::make_shared<Config::Gifts>(list, std::vector<Config::GenderGiftGroupsConfig>{});
    config->giftsPoolDelay = 1.0f;
    for (const auto& g : list) world.costById[g.giftId] = g.cost;
    world.newbieFree = {3};
    sandbox::InstallGiftRoutes(server, world, *table);
    gifts.SetupDependencies(backend, playerStats, &notices);
    auto entry = Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); });
    ASSERT_TRUE(entry->isSuccess()) << entry->error();
    SetCoins(1000);
  }
  void TearDown() override {
    gifts.Clear();
    Vorl::DebugSwitches::giftsFail = false;
    RoomSandboxTest::TearDown();
  }

  // The client and the server hold the same coins.
  void SetCoins(uint64_t coins) {
    playerStats->money().SetLocal(coins);
    sandbox::Answer::SetStatusMoney(static_cast<long long>(coins));
    table->coins = coins;
  }
  std::shared_ptr<Profile> At(int seat) { return room->players[static_cast<size_t>(seat)]->profile; }
  uint64_t Coins() const { return playerStats->money().value(); }

  struct Sent {
    int failures = 0;
    std::vector<uint64_t> failedFor;
  };
  bool Send(const std::vector<std::shared_ptr<Profile>>& to, uint32_t giftId, uint32_t amount, Sent* log = nullptr,
            bool isFree = false, bool noCheck = false, bool answer = false, uint64_t* required = nullptr) {
    uint64_t r = 0;
    const bool sent = gifts.TrySendGift(
        to, giftId, amount, isFree, r, nullptr, nullptr,
        [log](const std::shared_ptr<Profile>& p, const GiftsController::Packs&) {
          if (!log) return;
          ++log->failures;
          log->failedFor.push_back(p->userId);
        },
        false, noCheck, answer);
    if (required) *required = r;
    return sent;
  }
  std::vector<nlohmann::json> Bodies() {
    std::vector<nlohmann::json> out;
    for (const auto& r : server.RequestsTo("api/gift/send")) out.push_back(r.Json());
    return out;
  }
  bool AllAnswered() {
    return Until([&] { return server.PendingCount() == 0 && !gifts.isSenderRunning(); }, 600);
  }

  GameConfig* config = nullptr;
  sandbox::GiftWorld world;
  InGameNotificationController notices;
  GiftsController gifts;
};

TEST_F(GiftsControllerTest, PoolMergesOnlySendsToTheSameReceiversWithTheSameFlags) {
  const auto a = At(3), b = At(5);
  // The first send leaves at once; the next ones wait for the next slot.
  ASSERT_TRUE(Send({a}, 5, 1));
  ASSERT_TRUE(Send({a}, 5, 1));
  ASSERT_TRUE(Send({a}, 5, 1));
  ASSERT_TRUE(Send({b, a}, 5, 1));
  ASSERT_TRUE(Send({a, b}, 2, 1));  // the same set in another order
  ASSERT_TRUE(Send({a}, 5, 1, nullptr, false, true));       // no money check: its own entry
  ASSERT_TRUE(Send({a}, 3, 1, nullptr, true));               // a newbie gift to the same receiver
  ASSERT_TRUE(Send({a}, 5, 1, nullptr, false, false, true)); // a free-gift answer: its own entry
  ASSERT_EQ(gifts.pooledGiftsInfo().size(), 4u) << "{a}, {a,b}, {a} unchecked, {a} answer";
  EXPECT_EQ(gifts.pooledGiftsInfo()[0].giftPacks.size(), 2u) << "gift 5 x2 and the newbie gift apart";
  ASSERT_TRUE(AllAnswered());
  const auto bodies = Bodies();
  ASSERT_EQ(bodies.size(), 5u);
  EXPECT_EQ(bodies[0]["receivers"][0]["gifts"][0]["count"], 1);
  // {a}: gift 5 merged to 2, the newbie pack kept apart and free.
  ASSERT_EQ(bodies[1]["receivers"].size(), 1u);
  ASSERT_EQ(bodies[1]["receivers"][0]["gifts"].size(), 2u);
  EXPECT_EQ(bodies[1]["receivers"][0]["gifts"][0]["count"], 2);
  EXPECT_EQ(bodies[1]["receivers"][0]["gifts"][1]["isNoviceFreeGift"], true);
  EXPECT_EQ(bodies[1]["isMassGiftForGirl"], false);
  // {b, a}: both gifts to each receiver.
  ASSERT_EQ(bodies[2]["receivers"].size(), 2u);
  EXPECT_EQ(bodies[2]["receivers"][0]["gifts"].size(), 2u);
  EXPECT_EQ(bodies[3]["isMassGiftForGirl"], true);
  EXPECT_EQ(bodies[3]["isFreeGiftAnswer"], false);
  EXPECT_EQ(bodies[4]["isFreeGiftAnswer"], true);
  EXPECT_TRUE(world.refusals.empty()) << world.refusals.front();
  // Client and server took the same coins once: 5 x10, 2 x10 x2, 2 x100 x2 ... the newbie gift free.
  EXPECT_EQ(Coins(), static_cast<uint64_t>(sandbox::Answer::StatusMoney()));
  EXPECT_EQ(Coins(), 1000u - 10 * 3 - (10 + 100) * 2 - 10 - 10);
}

TEST_F(GiftsControllerTest, MoneyCheckIsMadeInSixtyFourBits) {
  struct Row {
    const char* name;
    uint64_t coins;
    uint32_t giftId;
    uint32_t amount;
    int receivers;
    bool sent;
    uint64_t required;
  };
  const Row rows[] = {
      {"exactly the coins held", 100, 2, 1, 1, true, 100},
      {"one coin short", 99, 2, 1, 1, false, 100},
      {"the price of two receivers", 200, 2, 1, 2, true, 200},
      {"a price that wraps 32 bits to 0", 1000, 1, 1u << 31, 1, false, 6ull << 31},
      {"receivers times amount past 32 bits", 1000, 2, 1u << 31, 2, false, 400ull << 30},
      {"no amount", 1000, 2, 0, 1, false, 0},
      {"a gift the configuration lacks", 1000, 999, 1, 1, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetCoins(row.coins);
    std::vector<std::shared_ptr<Profile>> to{At(3)};
    if (row.receivers == 2) to.push_back(At(4));
    uint64_t required = 1;
    const bool sent = Send(to, row.giftId, row.amount, nullptr, false, false, false, &required);
    EXPECT_EQ(sent, row.sent);
    EXPECT_EQ(required, row.required);
    if (!sent) { EXPECT_EQ(Coins(), row.coins) << "a refused send takes nothing"; }
    ASSERT_TRUE(AllAnswered());
  }
  // A newbie gift needs no coins and costs none.
  SetCoins(0);
  EXPECT_TRUE(Send({At(3)}, 3, 1, nullptr, true));
  EXPECT_EQ(Coins(), 0u);
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 0);
}

TEST_F(GiftsControllerTest, ChargeStaysOnSuccessAndComesBackOnceOnRefusalOrError) {
  struct Row {
    const char* name;
    std::function<void()> arrange;
    bool fails;
  };
  const Row rows[] = {
      {"accepted", [] {}, false},
      // The client believes in more coins than the server holds: the server refuses.
      {"refused for too few coins", [] { sandbox::Answer::SetStatusMoney(5); }, true},
      {"server error", [this] { world.failNext = 1; }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetCoins(500);
    notices.moderationToasts.clear();
    row.arrange();
    const auto a = At(3), b = At(5);
    const size_t giftsBefore = a->gifts.size();
    const float scoreBefore = playerStats->clanLeague().score.value();
    Sent log;
    // Two sends merged into one entry behind a first one: one refund each, every callback told.
    ASSERT_TRUE(Send({a, b}, 7, 1, &log));
    ASSERT_TRUE(Send({a, b}, 5, 2, &log));
    ASSERT_TRUE(Send({a, b}, 5, 1, &log));
    EXPECT_EQ(Coins(), 500u - 3 * 2 - 10 * 2 * 2 - 10 * 2);
    EXPECT_GT(playerStats->clanLeague().score.value(), scoreBefore);
    EXPECT_GT(a->gifts.size(), giftsBefore);
    ASSERT_TRUE(AllAnswered());
    if (!row.fails) {
      EXPECT_EQ(Coins(), 500u - 66);
      EXPECT_EQ(log.failures, 0);
      EXPECT_TRUE(notices.moderationToasts.empty());
      continue;
    }
    const bool allRefused = std::string(row.name).find("refused") != std::string::npos;
    if (allRefused) {
      EXPECT_EQ(Coins(), 500u) << "every refused send is given back";
      EXPECT_EQ(log.failures, 6) << "three sends, two receivers, one of them merged";
      EXPECT_EQ(notices.moderationToasts.size(), 2u);
      EXPECT_FLOAT_EQ(playerStats->clanLeague().score.value(), scoreBefore);
      EXPECT_EQ(a->gifts.size(), giftsBefore);
    } else {
      // Only the first request failed: its send comes back, the merged two stand.
      EXPECT_EQ(Coins(), 500u - 60);
      EXPECT_EQ(log.failures, 2);
      EXPECT_EQ(notices.moderationToasts.size(), 1u);
    }
    if (!notices.moderationToasts.empty()) { EXPECT_EQ(notices.moderationToasts[0], "Can not send gift"); }
  }
}

TEST_F(GiftsControllerTest, LogoutDropsThePoolUnsentAndLeavesTheNextAccountsCoins) {
  server.HoldAnswers("api/gift/send");
  ASSERT_TRUE(Send({At(3)}, 5, 1));
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/gift/send") == 1; }));
  ASSERT_TRUE(Send({At(3)}, 5, 1));
  ASSERT_EQ(gifts.pooledGiftsInfo().size(), 1u);
  backend->EndSession();
  gifts.Clear();
  SetCoins(300);  // the next account
  server.StopHolding("api/gift/send");
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(server.RequestCount("api/gift/send"), 1) << "the pooled send never left";
  EXPECT_EQ(Coins(), 300u) << "no refund of the last account reached the next";
  // The next account's sends go out as usual.
  ASSERT_TRUE(Send({At(3)}, 5, 1));
  ASSERT_TRUE(AllAnswered());
}

TEST_F(GiftsControllerTest, AFailedMergedSendTellsEachSenderOnlyItsOwnGifts) {
  const auto a = At(3);
  // What each send's failure handler was told: "giftId x count" per pack, per call.
  std::vector<std::vector<std::string>> toldFirst, toldRose, toldKiss, toldRoseAgain;
  auto Sender = [](std::vector<std::vector<std::string>>* told) {
    return [told](const std::shared_ptr<Profile>&, const GiftsController::Packs& packs) {
      std::vector<std::string> row;
      for (const auto& p : packs) row.push_back(std::to_string(p.giftId) + "x" + std::to_string(p.count));
      told->push_back(row);
    };
  };
  uint64_t required = 0;
  // The first send leaves at once and is accepted; the next three merge into one entry.
  ASSERT_TRUE(gifts.TrySendGift({a}, 1, 1, false, required, nullptr, nullptr, Sender(&toldFirst), false, false, false));
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/gift/send") == 1 && server.PendingCount() == 0; }));
  ASSERT_TRUE(gifts.TrySendGift({a}, 5, 2, false, required, nullptr, nullptr, Sender(&toldRose), false, false, false));
  ASSERT_TRUE(gifts.TrySendGift({a}, 2, 1, false, required, nullptr, nullptr, Sender(&toldKiss), false, false, false));
  ASSERT_TRUE(gifts.TrySendGift({a}, 5, 1, false, required, nullptr, nullptr, Sender(&toldRoseAgain), false, false, false));
  ASSERT_EQ(gifts.pooledGiftsInfo().size(), 1u);
  world.failNext = 1;
  ASSERT_TRUE(AllAnswered());
  EXPECT_TRUE(toldFirst.empty()) << "the accepted send is not cancelled";
  using Told = std::vector<std::vector<std::string>>;
  EXPECT_EQ(toldRose, (Told{{"5x2"}}));
  EXPECT_EQ(toldKiss, (Told{{"2x1"}}));
  EXPECT_EQ(toldRoseAgain, (Told{{"5x1"}}));
  EXPECT_EQ(Coins(), 1000u - 6) << "the merged sends come back, the accepted one stands";
}

TEST_F(GiftsControllerTest, CollectionLevelsAndRemainingGiftsUseOnePriceAndAreUndoneOnFailure) {
  Config::Collection collection;
  collection.collectionId = 77;
  collection.maxLevel = 3;
  collection.gifts = {Config::CollectionGift{1, 2, 15, 1}, Config::CollectionGift{5, 1, 30, 1}};
  world.levelCostById[77] = 2 * 15 + 30;
  const auto a = At(3);
  uint64_t required = 0;
  // The remaining gifts go as plain gifts: the check and the charge use their own price, the one
  // the server takes.
  ASSERT_TRUE(gifts.TrySendRemainingCollectionGifts(a, collection, required, nullptr, nullptr, nullptr, false));
  EXPECT_EQ(required, 2u * 6 + 10);
  EXPECT_EQ(Coins(), 978u);
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 978);
  EXPECT_EQ(Coins(), 978u);
  // The server refuses whole levels: the levels and their coins come back.
  sandbox::Answer::SetStatusMoney(10);
  int failed = 0;
  ASSERT_TRUE(gifts.TrySendCollections(a, collection, 2, required, nullptr, nullptr,
                                       [&](const std::string&, const Config::Collection&, const std::shared_ptr<Profile>&,
                                           int amount) { failed += amount; },
                                       false));
  EXPECT_EQ(required, 120u);
  EXPECT_EQ(Coins(), 858u);
  ASSERT_TRUE(Until([&] { return failed == 2; }));
  EXPECT_EQ(Coins(), 978u);
  // The tutorial takes nothing.
  ASSERT_TRUE(gifts.TrySendCollections(a, collection, 1, required, nullptr, nullptr, nullptr, true));
  EXPECT_EQ(Coins(), 978u);
  EXPECT_EQ(server.RequestCount("api/collections/add_collection"), 1);
}

}  // namespace
}  // namespace room_test
