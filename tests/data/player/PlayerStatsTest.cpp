// The player state store: the status of every answer, the super-VIP check, presence samples,
// product changes with undo, loads and resets, and the read-only view across replacements.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "data/player/PlayerTestConfig.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/ServerRecords.h"
#include "core/utils/text/DateUtils.h"
#include "support/TestSupport.h"

using namespace Vorl;
using namespace playertest;

namespace {

// Gives each test its own PlayerStats component on a new scene object, with stored preferences
// wiped on both sides. The config is a member, so it is in place before SetUp() runs and outlives
// TearDown(). Tests steer the store's surroundings through it, such as the current room, owned
// stickers and feature counters, and read back what the store did to them.
class PlayerStatsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Wiped before the component is made, because the store keeps the registration time per
    // account in stored data and tests reuse user id 5.
    engine::Preferences::DeleteAll();
    boot = engine::SceneObject::Create("Stats");
    stats = boot->MakeComponent<PlayerStats>();
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
  }
  // Builds a server status with a fixed room, 7. Money defaults to 0, so a test that cares about
  // the balance has to pass it.
  static Network::ServerResponseUserStatus Status(int unread, uint32_t guests, bool vip, uint64_t vipEnd,
                                                  uint64_t money = 0) {
    Network::ServerResponseUserStatus s;
    s.roomId = 7;
    s.state = RoomStatus::InRoom;
    s.totalUnreadedMessageCount = unread;
    s.guestCount = guests;
    s.superVip = vip;
    s.superVipFinishTime = vipEnd;
    s.money = money;
    return s;
  }
  ScopedConfig config;
  engine::SceneObject* boot = nullptr;
  PlayerStats* stats = nullptr;
};

TEST_F(PlayerStatsTest, StatusEventsFireOnlyForChanges) {
  int unread = 0, guests = 0, vipTime = 0;
  stats->onTotalUnreadMessagesChanged.Add([&] { ++unread; });
  stats->onGuestCountChanged.Add([&](const uint64_t&) { ++guests; });
  stats->onVipTimeChanged.Add([&] { ++vipTime; });

  // An answer without a status is accepted and leaves the room id at 0.
  stats->UpdateState(std::nullopt);
  EXPECT_EQ(stats->roomId(), 0);
  stats->UpdateState(Status(2, 1, false, 0));
  // From the initial zeros, unread goes to 2 and guests to 1, one event each. The VIP end was 0
  // and stays 0, hence no third event.
  EXPECT_EQ(std::make_tuple(unread, guests, vipTime), std::make_tuple(1, 1, 0));
  EXPECT_EQ(stats->roomId(), 7);
  EXPECT_EQ(stats->state(), RoomStatus::InRoom);

  // A local increment that the server's count matches: no event, the increment goes.
  stats->IncrementUnreadMessageCount(false);
  // The local increment raises the event itself, without waiting for the server, and the count
  // shown becomes 2 + 1 = 3.
  EXPECT_EQ(unread, 2);
  EXPECT_EQ(stats->totalUnreadMessageCount(), 3);
  stats->UpdateState(Status(3, 1, true, 0));
  EXPECT_EQ(std::make_tuple(unread, guests, vipTime), std::make_tuple(2, 1, 0));
  // The server's 3 already includes the message counted locally. If the increment were kept, this
  // would read 4.
  EXPECT_EQ(stats->totalUnreadMessageCount(), 3);
  stats->UpdateState(Status(3, 1, false, 0));  // the flag flips, the end stays: no VIP-time event
  EXPECT_EQ(vipTime, 0);
}

TEST_F(PlayerStatsTest, SuperVipWithAnEndAlreadyPastLapsesAtOnce) {
  // The end is in Unix seconds, so 1000 lies in 1970. The server still says VIP, but the end time
  // overrules the flag once the engine has stepped.
  stats->UpdateState(Status(0, 0, true, 1000));
  Step(2);
  EXPECT_FALSE(stats->isSuperVip());
  // An hour ahead. The status must come back after the earlier lapse, so a lapse may not stick.
  const uint64_t future = Utils::DateUtils::TimeNowUnixTimestamp() + 3600;
  stats->UpdateState(Status(0, 0, true, future));
  Step(2);
  EXPECT_TRUE(stats->isSuperVip());
}

TEST_F(PlayerStatsTest, PresenceSamplesCoverThePingPeriod) {
  auto* settings = boot->MakeComponent<Network::BackendConnectionSettings>();
  struct Case {
    float delay;
    size_t samples;
  } cases[] = {{60, 12}, {62.5f, 13}, {5, 1}};
  // One sample per 5 seconds of ping delay, rounded up: 60 / 5 = 12, 62.5 / 5 = 12.5 gives 13, and
  // 5 gives 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    settings->socketPingDelay = c.delay;
    config->roomScreen = true;
    config->roomId = 31;
    // Restarted in every row after the delay is set, so that samples of the previous row do not
    // count towards this one.
    stats->RestartPresenceStatus();
    // The first sample has to be taken while the room screen is still on; it is the one expected
    // to hold room 31.
    Step(1);
    config->roomScreen = false;  // leaves the room: later samples are 0
    // 20 steps of 5 seconds make 100 seconds, more than the longest delay in the table, so the
    // size check also proves that sampling stops at the limit.
    for (int i = 0; i < 20; ++i) Step(1, 5.0f);
    ASSERT_EQ(stats->presenceStatus().size(), c.samples);
    EXPECT_EQ(stats->presenceStatus().at(0), 31);
    // With a single sample the first is also the last and holds 31, so there is no later 0 to look
    // for.
    if (c.samples > 1) {
      EXPECT_EQ(stats->presenceStatus().rbegin()->second, 0);
    }
  }
  // The JSON maps the sample's index, as a string, to the room id.
  EXPECT_NE(stats->PresenceStatusJson().find("\"0\":31"), std::string::npos);
  stats->ClearPresenceStatus();
  EXPECT_EQ(stats->PresenceStatusJson(), "{}");
}

TEST_F(PlayerStatsTest, EveryProductKindAppliedAndUndoneLeavesTheStateAsBefore) {
  stats->money().SetRemote(100);
  stats->profile().points = 5;
  // Kick starts at 2, not 0, so an undo that simply dropped the entry would be caught: 2 + 40 = 42
  // must go back to 2.
  stats->profile().products.push_back(Products{ProductType::Kick, 2});
  struct Case {
    ProductType type;
    // Number of onProductChanged events that one AddProduct() raises. Coins raise none, as they
    // change the money balance instead, and CarromToken raises two.
    int productEvents;
  } cases[] = {{ProductType::Coins, 0},       {ProductType::LeaguePoints, 1}, {ProductType::ContestPoints, 1},
               {ProductType::ClanPoints, 1},  {ProductType::Kick, 1},         {ProductType::Food, 1},
               {ProductType::EventCurrency, 1}, {ProductType::CarromToken, 2}, {ProductType::Crystals, 1},
               {ProductType::HelixTry, 1},    {ProductType::EnergyStg, 1}};
  config->carromTokens = 0;
  for (const auto& c : cases) {
    // The snapshots are copies, taken anew for each row, because the change under test writes to
    // the same maps and lists.
    const auto counters = config->counters;
    const auto tokens = config->carromTokens;
    SCOPED_TRACE(static_cast<int>(c.type));
    const uint64_t money = stats->money().value();
    const uint64_t points = stats->profile().points;
    const uint64_t contest = stats->profile().contestPoints.value();
    const float clan = stats->profile().clanPoints;
    const auto products = stats->profile().products;
    int events = 0;
    auto id = stats->onProductChanged.Add([&](const ProductType&, const uint64_t&) { ++events; });
    auto undo = stats->AddProduct(c.type, 40);
    // Checked before the undo, which may raise events of its own.
    EXPECT_EQ(events, c.productEvents);
    undo.ApplyRevert();
    // The handler captures a counter local to this pass of the loop, so it must be gone before the
    // pass ends.
    stats->onProductChanged.RemoveRegistration(id);
    EXPECT_EQ(stats->money().value(), money);
    EXPECT_EQ(stats->profile().points, points);
    EXPECT_EQ(stats->profile().contestPoints.value(), contest);
    EXPECT_FLOAT_EQ(stats->profile().clanPoints, clan);
    // Compared by amount per type instead of list against list, so an entry left behind with count
    // 0 is accepted.
    for (const auto& before : products) EXPECT_EQ(stats->profile().GetProductsAmount(before.type), before.count);
    // A counter that did not exist before may exist now, provided it is 0.
    for (const auto& [type, amount] : config->counters) EXPECT_EQ(amount, counters.count(type) ? counters.at(type) : 0u);
    EXPECT_EQ(config->carromTokens, tokens);
    EXPECT_EQ(stats->profile().GetProductsAmount(c.type) , [&] {
      for (const auto& b : products)
        if (b.type == c.type) return b.count;
      return uint64_t{0};
    }());
  }
  EXPECT_EQ(config->counters[ProductType::Food], 0u) << "the feature counters are undone with the change";
}

TEST_F(PlayerStatsTest, UndoAfterALaterChangeTakesOffOnlyItsOwnAmountAndNeverWraps) {
  auto first = stats->AddProduct(ProductType::Kick, 3);
  stats->AddProduct(ProductType::Kick, 4);
  // 3 + 4 - 3 = 4. Restoring a remembered value would give 0 and lose the second change.
  first.ApplyRevert();
  EXPECT_EQ(stats->profile().GetProductsAmount(ProductType::Kick), 4u);
  // The coins' undo takes its own amount off the balance shown, never below zero; once the server
  // has reported the balance, that balance stands.
  auto coins = stats->AddProduct(ProductType::Coins, 50);
  // Undoing 50 from a balance of 10 must stop at 0; the amounts are unsigned and would otherwise
  // wrap to a huge number.
  stats->money().SetLocal(10);  // spent meanwhile
  coins.ApplyRevert();
  EXPECT_EQ(stats->money().value(), 0u);
  auto credit = stats->AddProduct(ProductType::Coins, 50);
  // The server's report comes between the credit and its undo. The balance stays 30, where
  // subtracting would have made it 0.
  stats->money().SetRemote(30);
  credit.ApplyRevert();
  EXPECT_EQ(stats->money().value(), 30u);
}

// A refused claim takes back exactly what its prize added: goods, counters, effects, stickers,
// pieces and gifts; goods the bags got from other changes in between stay.
TEST_F(PlayerStatsTest, APrizeAppliedAndUndoneLeavesTheStateAsBefore) {
  config->hasHats = true;
  config->hats.items = {TestConfig::Item("h0", Artifact::Type::Hats, false), TestConfig::Item("h1", Artifact::Type::Hats, false)};
  config->gifts[4] = TestConfig::MakeGift(4, 0);
  // Sticker 7 is owned beforehand and the bundle brings 7 and 8, so the undo has to take away 8
  // but leave 7.
  config->stickers = {7};
  auto good = [](const std::string& id, Artifact::Type type) {
    Artifact a;
    a.id = id;
    a.type = type;
    return ExpiredGood(a);
  };
  // Lists a bag as sorted "id:level" texts such as "f:1". Sorting makes the order in the bag
  // irrelevant, and the level shows up an owned good that was changed and not put back.
  auto ids = [&](Artifact::Type type) {
    std::vector<std::string> out;
    for (const auto& g : stats->inventory().GetBag(type)->goods) out.push_back(g.id + ":" + std::to_string(g.level));
    std::sort(out.begin(), out.end());
    return out;
  };
  // Frame "f" and hat "h0" are owned before any claim, and each prize contains one of them. The
  // undo may not remove a good just because the prize had the same id.
  stats->inventory().AddExpiredGood(good("f", Artifact::Type::Frames));
  stats->inventory().AddExpiredGood(good("h0", Artifact::Type::Hats));
  // Adding goods also marks them as new. Cleared here so that the new-item lists checked below
  // start empty.
  stats->inventory().ResetNewItemsConfig();
  EffectItem worn;
  worn.effectId = 1;
  worn.type = EffectType::RoomEnter;
  // The bundle brings another room enter effect, 3. The worn effect 1 must still be the active one
  // after the undo.
  stats->profile().SwitchActiveEffect(worn);

  PrizesBasic bundle;
  bundle.products = {ProductBasic{10, ProductType::Coins}, ProductBasic{5, ProductType::Food}};
  bundle.goods = {good("f", Artifact::Type::Frames), good("h1", Artifact::Type::Hats)};
  EffectItem effect;
  effect.effectId = 3;
  effect.duration = 60;
  bundle.effects.roomEnterEffects = {effect};
  bundle.messageStickers = {7, 8};
  bundle.bottles = {9};
  bundle.pieceItems = {PieceItem{}};
  ContestPrizes contest;
  contest.hats = {ContestHats{"h0", 0, 60, 1}};
  contest.collectionGifts = {GiftPack{2, 4}};

  struct Case {
    const char* name;
    std::function<Utils::RevertAction()> apply;
  } cases[] = {{"bundle", [&] { return stats->AddPrizesBasic(&bundle); }},
               {"contest", [&] { return stats->AddContestPrizes(contest); }}};
  // Both rows run on the same store, so the second one starts from whatever the first left behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frames = ids(Artifact::Type::Frames), hats = ids(Artifact::Type::Hats);
    const auto bottles = ids(Artifact::Type::Bottles);
    const uint64_t money = stats->money().value();
    const uint64_t food = config->counters[ProductType::Food];
    const auto stickers = config->stickers;
    const size_t pieces = config->pieces.size();
    const size_t gifts = stats->profile().gifts.size();
    Utils::RevertAction undo = c.apply();
    // Another change meanwhile: its goods are none of the claim's business.
    stats->inventory().AddExpiredGood(good("g", Artifact::Type::Frames));
    stats->inventory().AddExpiredGood(good("b2", Artifact::Type::Bottles));
    undo.ApplyRevert();

    // Expected bag: the snapshot plus the one good added by the other change, sorted the same way
    // as ids() so that the two can be compared directly.
    auto with = [](std::vector<std::string> list, const std::string& id) {
      list.push_back(id);
      std::sort(list.begin(), list.end());
      return list;
    };
    EXPECT_EQ(ids(Artifact::Type::Frames), with(frames, "g:1"));
    EXPECT_EQ(ids(Artifact::Type::Hats), hats);
    EXPECT_EQ(ids(Artifact::Type::Bottles), with(bottles, "b2:1"));
    const NewItemsConfig& seen = stats->inventory().newItemConfig;
    EXPECT_EQ(seen.newHatsItemList, std::vector<std::string>{});
    // The new-item marks are undone along with the goods: "g" from the other change stays marked,
    // the prize's frame does not.
    EXPECT_EQ(seen.newFramesItemList, std::vector<std::string>{"g"});
    EXPECT_EQ(stats->money().value(), money);
    EXPECT_EQ(config->counters[ProductType::Food], food);
    EXPECT_EQ(config->stickers, stickers);
    EXPECT_EQ(config->pieces.size(), pieces);
    EXPECT_EQ(stats->profile().gifts.size(), gifts);
    EXPECT_TRUE(stats->effectsInventory().roomEnterBag.empty());
    ASSERT_NE(stats->profile().GetActiveEffect(EffectType::RoomEnter), nullptr);
    EXPECT_EQ(stats->profile().GetActiveEffect(EffectType::RoomEnter)->effectId, 1);
    // The other change's goods go before the next row.
    stats->inventory().GetBag(Artifact::Type::Frames)->RemoveGoodById("g");
    stats->inventory().GetBag(Artifact::Type::Bottles)->RemoveGoodById("b2");
    // Without this "g" would still be marked as new in the next row, where the list is expected to
    // hold it once.
    stats->inventory().ResetNewItemsConfig();
  }
}

TEST_F(PlayerStatsTest, SpendingListProducts) {
  stats->profile().products.push_back(Products{ProductType::Robber, 3});
  Utils::RevertAction undo;
  EXPECT_TRUE(stats->SubstractProduct(ProductType::Robber, 3, undo));
  EXPECT_EQ(stats->profile().GetProductsAmount(ProductType::Robber), 0u);
  // Nothing is left to spend, so the call fails and hands back an empty undo. The undo of the
  // first spend would have put 3 back; the count staying at 0 shows that it was replaced.
  EXPECT_FALSE(stats->SubstractProduct(ProductType::Robber, 1, undo));
  undo.ApplyRevert();  // empty
  EXPECT_EQ(stats->profile().GetProductsAmount(ProductType::Robber), 0u);
  // Spending zero succeeds even when the player has none of the product.
  EXPECT_TRUE(stats->SubstractProduct(ProductType::Robber, 0, undo));
}

TEST_F(PlayerStatsTest, LoadReadsTheRecordTheBlackListAndTheRegistrationTimePerAccount) {
  int changes = 0;
  stats->onProfileChanged.Add([&](ProfileReadOnly* const& v) {
    ++changes;
    EXPECT_NE(v, nullptr);
  });
  // With this flag set, Load() gives the account a registration time and stores it under its user
  // id.
  stats->isNewPlayer = true;
  ASSERT_TRUE(stats->Load(R"({"userId":5,"firstName":"Ann","products":{"4":2},"black_list":[8,9]})"));
  EXPECT_EQ(stats->profile().GetProductsAmount(ProductType::Kick), 2u);
  EXPECT_EQ(stats->blackList().usersIds, (std::vector<uint64_t>{8, 9}));
  const auto registered = stats->registeredTime();
  EXPECT_GT(registered.ClockSeconds(), 0);

  // Switched off so that the following loads have to look for a stored time instead of making a
  // new one.
  stats->isNewPlayer = false;
  ASSERT_TRUE(stats->Load(R"({"userId":6})"));  // another account: nothing stored for it
  EXPECT_EQ(stats->registeredTime(), registered);  // keeps its value
  // Back to the first account, whose time is now read from storage. It is compared in clock
  // seconds, not as a whole value.
  ASSERT_TRUE(stats->Load(R"({"userId":5})"));
  EXPECT_EQ(stats->registeredTime().ClockSeconds(), registered.ClockSeconds());
  // One event per load so far, including the loads that carry little more than a user id.
  EXPECT_EQ(changes, 3);

  // A product key that is no number costs that entry only, not the user record.
  std::string error;
  EXPECT_TRUE(stats->Load(R"({"userId":5,"firstName":"Bo","products":{"x":1,"4":3}})", &error)) << error;
  EXPECT_EQ(stats->profile().firstName, "Bo");
  EXPECT_EQ(stats->profile().GetProductsAmount(ProductType::Kick), 3u);
  EXPECT_EQ(stats->profile().products.size(), 1u);
}

TEST_F(PlayerStatsTest, AReturningPlayerWithoutStoredTimeKeepsTheEpoch) {
  // The player is not flagged as new and SetUp() wiped the preferences, so no time can be found
  // and the value stays at 0 seconds.
  ASSERT_TRUE(stats->Load(R"({"userId":5})"));
  EXPECT_EQ(stats->registeredTime().ClockSeconds(), 0);
}

TEST_F(PlayerStatsTest, ViewSubscribersKeepHearingAfterEveryReplacement) {
  // The view is fetched once and the handlers are added once. What follows replaces the objects
  // behind it several times, and nobody subscribes again.
  auto view = PlayerStats::readOnly();
  std::vector<uint64_t> money, tour;
  int newItems = 0, clanScore = 0, tourViaProfile = 0;
  view->onMoneyChanged().Add([&](const uint64_t& v) { money.push_back(v); });
  auto tourSub = view->currentLeaguePoints().Subscribe([&](const uint64_t& v) { tour.push_back(v); });
  view->inventory()->onNewItemAdded().Add([&] { ++newItems; });
  view->clanLeague()->scoreUpdated().Add([&](const float&) { ++clanScore; });
  view->profile()->onTourPointsChanged().Add([&](const uint64_t&) { ++tourViaProfile; });

  stats->money().SetRemote(10);
  ASSERT_TRUE(stats->Load(R"({"userId":5,"tourPoints":7})"));  // a new profile
  stats->Reset();                                                // new money, inventory, clan league
  stats->money().SetRemote(20);
  stats->profile().tourPoints.SetRemote(9);
  ASSERT_TRUE(stats->Load(R"({"userId":5,"tourPoints":11})"));
  ExpiredGood good;
  good.id = "3";
  stats->inventory().AddExpiredGood(good);
  // Remembered so that the check below proves an event from the second add, after the inventory
  // has been loaded anew, and not just from the first.
  const int itemsBefore = newItems;
  stats->inventory().Load(R"({"result":[]})", nullptr);
  stats->inventory().AddExpiredGood(good);
  // Scores are set on both sides of a Reset(), so at least two events must arrive, one from each
  // clan league object.
  stats->clanLeague().score.SetRemote(4);
  stats->Reset();
  stats->clanLeague().score.SetRemote(6);

  // 10 is set, the first Reset() gives 0, then 20 is set and the second Reset() gives 0 again.
  // Loading a profile in between adds no entry.
  EXPECT_EQ(money, (std::vector<uint64_t>{10, 0, 20, 0}));
  EXPECT_EQ(view->moneyProperty().value(), 0u);
  EXPECT_EQ(tour.back(), 0u);
  EXPECT_NE(std::find(tour.begin(), tour.end(), 11u), tour.end());
  // The points run through 7, 0, 9, 11 and 0. These are lower bounds because a replacement may
  // raise more events than the changes themselves.
  EXPECT_GE(tourViaProfile, 4);
  EXPECT_GT(newItems, itemsBefore);
  EXPECT_GE(clanScore, 2);
  EXPECT_EQ(view->profile()->userId(), 0u);
}

TEST_F(PlayerStatsTest, ResetClearsTheSessionStateAndKeepsTheFlags) {
  stats->isNewPlayer = true;
  // Unread, guests and money are all given values other than zero, so the zeros expected after the
  // reset cannot be leftovers of the initial state.
  stats->UpdateState(Status(2, 3, false, 0, 50));
  stats->adPointsAvailable = {"a"};
  stats->contacts().profiles.emplace_back();
  League tour;
  tour._intStatus = 1;
  tour.expire = 3600;
  stats->league().Populate(tour);
  stats->Reset();
  // Time passes after the reset so that a countdown left over from the tour populated above would
  // have a chance to show.
  Step(2, 1.0f);
  EXPECT_EQ(stats->league().status(), LeagueStatus::waitingStart);  // no tour, so no end
  // Reset() clears session data but must leave this flag, which Load() still needs for an account
  // that loads afterwards.
  EXPECT_TRUE(stats->isNewPlayer);
  EXPECT_EQ(stats->roomId(), 0);
  EXPECT_EQ(stats->guestCount(), 0u);
  EXPECT_EQ(stats->money().value(), 0u);
  EXPECT_EQ(stats->totalUnreadMessageCount(), 0);
  EXPECT_TRUE(stats->adPointsAvailable.empty());
  EXPECT_TRUE(stats->contacts().profiles.empty());
  EXPECT_FALSE(stats->isLeaguesCached());
}

TEST_F(PlayerStatsTest, ProfileHooks) {
  ASSERT_TRUE(stats->Load(R"({"userId":5})"));
  int gallery = 0;
  stats->onPhotoGalleryUpdated.Add([&] { ++gallery; });
  stats->OnPhotoGalleryUpdated("http://a/p.png");
  // The same address again: no second event and no second gallery entry.
  stats->OnPhotoGalleryUpdated("http://a/p.png");
  EXPECT_EQ(gallery, 1);
  EXPECT_EQ(stats->profile().photoGallery.size(), 1u);

  stats->profile().clanId = 3;
  // User 99 is not the loaded player, so someone else leaving must not touch this player's clan.
  stats->OnUserLeftClan(99, false);
  EXPECT_EQ(stats->profile().clanId, 3);
  stats->OnUserLeftClan(5, true);
  EXPECT_EQ(stats->profile().clanId, 0);
  // When the player leaves, the clan league is told too; clearing the clan id alone would leave
  // the two out of step.
  EXPECT_EQ(stats->clanLeague().status, ClanLeagueStatus::haventClan);
}

}  // namespace
