// The sticker album: its configuration's control sum and addresses, and the album controller
// against the sandbox on the stepped clock (pushed stickers, complete sets, exchanges, periods).
#include "data/config/GameConfig.h"
#include "data/player/Inventory.h"
#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "core/mapping/RecordReader.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/AlbumsRecords.h"
#include "progress/inventory/AlbumsController.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/InventoryRoutes.h"

namespace albums_test {
namespace {

using namespace Vorl;
using nlohmann::json;

// Builds a collection from bare numbers. Products are given as type and then count, while the
// record takes the count first, so the loop swaps them. Goods are all frames, and sticker names
// stay empty.
Albums::Collection Set(int32_t id, std::vector<int32_t> stickers, std::vector<std::pair<int, uint64_t>> products = {},
                       std::vector<std::pair<std::string, int32_t>> goods = {}) {
  Albums::Collection c;
  c.collectionId = id;
  for (int32_t s : stickers) c.stickers.push_back({s, ""});
  for (auto [type, count] : products) c.prizes.products.push_back({count, static_cast<ProductType>(type)});
  for (auto& [item, level] : goods) c.prizes.goods.push_back({"frame", item, level});
  return c;
}

TEST(AlbumsConfigRecordTest, TheControlSumFollowsTheContent) {
  Albums::AlbumsConfig album;
  EXPECT_EQ(album.controlSum(), "") << "no collections, no sum";
  album.collections = {Set(0, {})};
  // Once there is a collection, three sums are written one after another, for ids, stickers and
  // prize amounts, and a sum of zero still prints its digit.
  EXPECT_EQ(album.controlSum(), "000");
  album.collections = {Set(1, {10, 11}, {{1, 100}}, {{"gold", 2}})};
  // Read it as 1 for the id, 21 for stickers 10 + 11, 100 for the prize amount, then the good's
  // item id and level, gold2.
  EXPECT_EQ(album.controlSum(), "121100gold2");

  const std::string base = album.controlSum();
  struct Row {
    const char* name;
    std::function<void(Albums::AlbumsConfig&)> change;
    bool changes;
  };
  // The inserted set adds id 2 and sticker 20, so the first two sums go from 1 and 21 to 3 and 41.
  // A display name is not part of the sum, so renaming a set does not change it.
  const Row rows[] = {
      {"a sticker added", [](auto& a) { a.collections[0].stickers.push_back({5, ""}); }, true},
      {"a coin prize's amount", [](auto& a) { a.collections[0].prizes.products[0].count = 101; }, true},
      {"a good's level", [](auto& a) { a.collections[0].prizes.goods[0].level = 3; }, true},
      {"reordered sets, one with goods", [](auto& a) { a.collections.insert(a.collections.begin(), Set(2, {20})); }, true},
      {"a name", [](auto& a) { a.collections[0].name = "Other"; }, false},
  };
  for (const Row& row : rows) {
    // Every row starts from the same collections in a fresh config, so one row's change cannot
    // leak into the next.
    Albums::AlbumsConfig changed;
    changed.collections = album.collections;
    row.change(changed);
    EXPECT_EQ(changed.controlSum() != base, row.changes) << row.name;
  }
  // The same two sets in both orders add up alike. Just one of them has goods, so the text part at
  // the end is the same too.
  Albums::AlbumsConfig one, other;
  one.collections = {Set(1, {10}, {}, {{"gold", 2}}), Set(2, {20})};
  other.collections = {Set(2, {20}), Set(1, {10}, {}, {{"gold", 2}})};
  EXPECT_EQ(one.controlSum(), other.controlSum()) << "order does not count";
  // Negative ids count as their 64-bit pattern, and the sums wrap.
  Albums::AlbumsConfig negative;
  // As an unsigned 64-bit number -1 is the largest value there is, and adding 1 wraps it round to
  // 0.
  negative.collections = {Set(-1, {}), Set(1, {})};
  EXPECT_EQ(negative.controlSum(), "000");

  // The stored sum lives in the preferences, so they are emptied before and after. The value read
  // back can then only come from this call, and no later test finds it.
  engine::Preferences::DeleteAll();
  int told = 0;
  album.controlSumUpdated.Add([&] { ++told; });
  album.UpdateControlSum();
  EXPECT_EQ(engine::Preferences::GetString(Albums::AlbumsConfig::kControlSumKey), base);
  EXPECT_EQ(told, 1);
  engine::Preferences::DeleteAll();
}

TEST(AlbumsConfigRecordTest, AddressesGoodsAndRefreshesInPlace) {
  // The resolution is shared by the whole process and goes into every address below, so the last
  // line of the test sets it back to empty.
  GameConfig::SetResolutionForTests("xhdpi");
  Albums::AlbumsConfig album;
  // Without a template there is nothing to fill in, and the address is empty rather than half
  // built.
  EXPECT_EQ(album.GetStickerIconURL(4, true), "");
  EXPECT_EQ(album.GetActionIconURL(4), "");
  EXPECT_EQ(album.GetAlbumIconURL(), "");
  ASSERT_TRUE(album.ReadFromJson(R"({"sticker_template": "s/{resolution}/{sticker_id}.png", "action_template": "a/{resolution}/{id}",
     "album_template": "al/{resolution}.png", "vorl_pass_collection_id": 3, "remain_time": 50, "timer_enabled": true,
     "collections": [{"collection_id": 1, "prizes": {"goods": [{"type": "hat", "item_id": "h"}, {"type": "frame", "item_id": "f", "frame_level": 2},
                     {"type": "badge", "item_id": "b"}, {"item_id": "n"}]}}]})"));
  EXPECT_EQ(album.GetStickerIconURL(4, true), "s/xhdpi/4.png") << "a template without a size still gets the rest";
  EXPECT_EQ(album.GetActionIconURL(7), "a/xhdpi/7");
  EXPECT_EQ(album.GetAlbumIconURL(), "al/xhdpi.png");
  const auto& goods = album.collections[0].prizes.goods;
  ASSERT_EQ(goods.size(), 4u);
  // The wire type picks the artifact kind. Both badge and a good with no type at all end up as
  // Icons, so a missing type does not drop the good.
  EXPECT_EQ(goods[0].artifactType(), Artifact::Type::Hats);
  EXPECT_EQ(goods[1].artifactType(), Artifact::Type::Frames);
  EXPECT_EQ(goods[1].level, 2);
  EXPECT_EQ(goods[2].artifactType(), Artifact::Type::Icons);
  EXPECT_EQ(goods[3].artifactType(), Artifact::Type::Icons);

  int updated = 0;
  album.albumsConfigUpdated.Add([&] { ++updated; });
  Albums::AlbumsConfig next;
  // Only two fields are set here. Populate takes over the whole content, so the empty collections
  // of next replace the ones read above, while the album object and its listeners stay.
  next.vorlPassCollectionId = 9;
  next.remainingTimeStamp = 7;
  album.Populate(next);
  EXPECT_EQ(album.vorlPassCollectionId, 9);
  EXPECT_EQ(album.remainingTimeStamp, 7u);
  EXPECT_TRUE(album.collections.empty());
  EXPECT_EQ(updated, 1);
  // UpdateCollections is the silent way in: the listener count stays at 1, so a caller that wants
  // the views refreshed has to raise the event by other means.
  album.UpdateCollections({Set(5, {})});
  EXPECT_EQ(updated, 1) << "replacing the collections raises nothing";
  GameConfig::SetResolutionForTests("");
}

// The booster's answer reads under its wire names, and every record hands out a view that reads
// the record as it is now.
TEST(AlbumsConfigRecordTest, TheBoosterAndTheProgressReadIntoLiveViews) {
  Network::BuyStickersBoosterResponse answer;
  std::string error;
  ASSERT_TRUE(Records::ReadJson(R"({"stickerBooster": {"coins": 250, "timeout": 1800000000,
       "stickers_ranges": [{"rarity": "rare", "stickers": [11, 12]}, {"rarity": "shiny", "stickers": [99]},
                           {"rarity": "legendary", "stickers": [13]}]},
     "received": [{"rarity": "legendary", "id": 13}]})",
                                answer, error))
      << error;
  ASSERT_TRUE(answer.stickersBoosters);
  const Albums::StickersBoostersReadOnly* booster = answer.stickersBoosters->readOnly();
  EXPECT_EQ(booster->coins(), 250);
  // The wire carries Unix seconds, and the view hands them out as local time.
  EXPECT_EQ(booster->timeout(), Utils::DateTime::FromUnixSeconds(1800000000).ToLocalTime());
  const auto ranges = booster->stickers();
  ASSERT_EQ(ranges.size(), 2u) << "a range of an unknown rarity is left out, the others read";
  EXPECT_EQ(ranges[0]->rarity(), Albums::UnknownStrickers::Rarity::Rare);
  EXPECT_EQ(ranges[0]->stickers(), (std::vector<int32_t>{11, 12}));
  // The legendary range was third in the answer and is now at index 1, because dropping the
  // unknown rarity closes the gap. Positions in this list do not match positions on the wire.
  EXPECT_EQ(ranges[1]->rarity(), Albums::UnknownStrickers::Rarity::Legendary);
  ASSERT_EQ(answer.receivedStickersIds.size(), 1u);
  EXPECT_EQ(answer.receivedStickersIds[0].readOnly()->id(), 13);
  EXPECT_EQ(answer.receivedStickersIds[0].readOnly()->rarity(), Albums::UnknownStrickers::Rarity::Legendary);

  // A time before 1970 is 1970 itself.
  Albums::StickersBoosters early;
  early._timeout = -50;
  EXPECT_EQ(early.readOnly()->timeout(), Utils::DateTime::FromUnixSeconds(0).ToLocalTime());

  AlbumsStats stats;
  stats.actions = {{1, 3}, {2, 0}};
  stats.collections = {{7, {{71, 2}, {72, 1}}}};
  const auto actions = stats.readOnly()->actionsReadOnly();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]->actionId(), 1);
  EXPECT_EQ(actions[0]->count(), 3);
  const auto held = stats.readOnly()->collectionsReadOnly();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0]->collectionId(), 7);
  ASSERT_TRUE(held[0]->Find(72));
  EXPECT_EQ(held[0]->Find(72)->count(), 1);
  // A sticker without an entry gives null, which differs from an entry whose count is zero, so
  // callers must check before reading.
  EXPECT_FALSE(held[0]->Find(73));
  // The views are live: an exchange that takes a sticker shows through them.
  --stats.collections[0].stickers[1].count;
  // The view was taken before the count went down. Had it copied the record it would still say 1.
  EXPECT_EQ(held[0]->stickers()[1]->count(), 0);
}

// The sandbox server answers from world, so a test changes what the next request returns by
// editing world. The controller sees such a change only after a load, a reload or a push.
class AlbumsControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    // The base class goes first because the server, socket, backend and player stats used below
    // come from it.
    RoomSandboxTest::SetUp();
    engine::Preferences::DeleteAll();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    world = sandbox::InventoryWorld::Default();
    sandbox::InstallInventoryRoutes(server, socket, world);
    // The stats get their backend before the album controller is given the stats to work on.
    playerStats->SetupDependencies(backend);
    albums.SetupDependencies(backend, playerStats);
    albums.onDisabled.Add([this] { ++disabled; });
    albums.onInitialized.Add([this] { ++initialized; });
    albums.onStickerReceived.Add([this](const int32_t& id) { received.push_back(id); });
  }
  void TearDown() override {
    // The controller is cleared before the base class takes down the sandbox it was connected to.
    albums.Clear();
    engine::Preferences::DeleteAll();
    RoomSandboxTest::TearDown();
  }
  // The options load: the album as the world has it, then the player's stickers.
  void Load() {
    // A new config is read from the world as it is at this moment, so a test can call Load again
    // after changing world.albums to begin another period.
    config->albums = std::make_shared<Albums::AlbumsConfig>();
    ASSERT_TRUE(config->albums->ReadFromJson(world.albums.dump()));
    // The controller is initialized from the config before the player's stickers arrive, so
    // whether the album is enabled does not depend on them.
    albums.Initialize();
    auto state = Run([this](auto s) { return playerStats->albums().Load(s); });
    ASSERT_TRUE(state->isSuccess()) << state->error();
    // Five actions is a precondition for the tests on complete sets: the number of actions decides
    // how many sticker entries a set needs.
    ASSERT_EQ(playerStats->albums().actions.size(), 5u) << server.RequestCount("api/sticker/get");
  }
  // Gives 0 both for a sticker with no entry and for one whose count has dropped to zero, so the
  // tests need not tell these apart.
  int Count(int32_t collectionId, int32_t stickerId) const {
    for (const auto& c : playerStats->albums().collections)
      if (c.collectionId == collectionId)
        for (const auto& s : c.stickers)
          if (s.stickerId == stickerId) return s.count;
    return 0;
  }
  // The clock runs at 60 steps a second, and a fraction of a step is cut off.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60)); }

  GameConfig* config = nullptr;
  sandbox::InventoryWorld world;
  AlbumsController albums;
  int disabled = 0, initialized = 0;
  std::vector<int32_t> received;
};

TEST_F(AlbumsControllerTest, PushedStickersCountPastAnUnknownId) {
  Load();
  ASSERT_TRUE(albums.isEnabled());
  EXPECT_EQ(initialized, 1);
  // Four ids give three received events: 999 raises none, and 22 raises one each time it occurs.
  sandbox::InventoryPushes::StickersReceived(socket, {22, 999, 23, 22});
  ASSERT_TRUE(Until([&] { return received.size() == 3; }));
  EXPECT_EQ(Count(2, 22), 2) << "the same sticker twice counts twice";
  EXPECT_EQ(Count(2, 23), 1) << "an unknown id does not drop the rest of the push";
  EXPECT_EQ(albums.newStickers(), (std::vector<int32_t>{22, 23})) << "each new sticker once";
  albums.ClearNewStickersList();
  EXPECT_TRUE(albums.newStickers().empty());

  // A hostile push: a hundred thousand ids no collection holds around one it does.
  std::vector<int> flood(100000, 999);
  // The one real id sits in the middle, so reading has to get past 50000 unknown ones to reach it,
  // and must not stop at the first.
  flood[50000] = 21;
  sandbox::InventoryPushes::StickersReceived(socket, flood);
  ASSERT_TRUE(Until([&] { return received.size() == 4; }));
  // One event brought the count to 2, so the player already had this sticker. It is still listed
  // as new: the list means received since the last clear, not owned for the first time.
  EXPECT_EQ(Count(2, 21), 2);
  EXPECT_EQ(albums.newStickers(), (std::vector<int32_t>{21}));

  // Without an album the pushes reach nothing.
  config->albums = nullptr;
  // Initializing again with no album is what detaches the controller from the pushes. Setting the
  // config to null is not relied on alone.
  albums.Initialize();
  sandbox::InventoryPushes::StickersReceived(socket, {22});
  // Nothing is expected to happen, so there is no condition to wait for. Half a second of steps
  // gives a wrong count time to show up.
  Step(30);
  EXPECT_EQ(Count(2, 22), 2);
}

TEST_F(AlbumsControllerTest, CompleteSetsNeedOneStickerPerActionColumn) {
  Load();
  auto& stats = playerStats->albums();
  struct Row {
    const char* name;
    std::vector<int32_t> counts;
    int32_t sets;
  };
  // The number of sets is the smallest count, provided there is an entry for each of the five
  // actions. Counts 2, 3, 2, 4, 2 make two sets, while four entries of 9 make none because the
  // fifth is missing.
  const Row rows[] = {
      {"four entries for five actions", {9, 9, 9, 9}, 0},
      {"the least count of five", {2, 3, 2, 4, 2}, 2},
      {"one sticker short", {1, 0, 1, 1, 1}, 0},
      {"no entries", {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Albums::CollectionStickerCollected record{1, {}};
    // Sticker ids run from 11 upwards, so a full row covers 11 to 15, the same ids as the record
    // used for the push below.
    for (size_t i = 0; i < row.counts.size(); ++i) record.stickers.push_back({11 + static_cast<int32_t>(i), row.counts[i]});
    stats.collections = {record};
    albums.UpdateCollectedCollections();
    EXPECT_EQ(stats.collectedCollections, row.sets);
  }
  int updates = 0;
  albums.onCollectedCollectionsUpdated.Add([&] { ++updates; });
  // The record is changed directly, and the last row left the number of sets at 0. The 1 expected
  // after the push therefore proves that the push itself causes the recount.
  stats.collections = {{1, {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}}}};
  sandbox::InventoryPushes::CollectionCompleted(socket, room_test::kMe, 1);
  ASSERT_TRUE(Until([&] { return updates == 1; }));
  EXPECT_EQ(stats.collectedCollections, 1);
}

TEST_F(AlbumsControllerTest, AnExchangeTakesTheSetAtOnceAndARefusalGivesEverythingBack) {
  Load();
  auto& stats = playerStats->albums();
  albums.UpdateCollectedCollections();
  ASSERT_EQ(stats.collectedCollections, 1);
  const uint64_t coins = playerStats->money().value();
  // A copy, so the set handed to the exchange does not depend on the config.
  const Albums::Collection set = *config->albums->FindCollection(1);

  struct Row {
    const char* name;
    bool refuse;
  };
  // The refusal has to come first. It must restore everything, so the accepted row can start from
  // the same stickers, whereas an accepted exchange uses up the only complete set.
  for (const Row& row : {Row{"refused", true}, Row{"accepted", false}}) {
    SCOPED_TRACE(row.name);
    world.refuseExchange = row.refuse;
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    // The coroutine runs up to its first wait inside this call, so the checks right after it see
    // the changes made before any answer.
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(albums.ExchangeStickersCollection(state, set));
    // Taken at once, before the server answers.
    EXPECT_EQ(Count(1, 11), 0);
    EXPECT_EQ(stats.collectedCollections, 0);
    EXPECT_NE(playerStats->inventory().framesBag.FindGood("frame_sea"), nullptr);
    ASSERT_TRUE(Until([&] { return !h.IsRunning(); }));
    if (row.refuse) {
      EXPECT_FALSE(state->isSuccess());
      // The counts return to exactly what they were, 1 and 2. Sticker 12 had a spare, so a
      // rollback that wrote fixed values instead of undoing the change would show here.
      EXPECT_EQ(Count(1, 11), 1);
      EXPECT_EQ(Count(1, 12), 2);
      EXPECT_EQ(stats.collectedCollections, 1);
      EXPECT_EQ(playerStats->inventory().framesBag.FindGood("frame_sea"), nullptr) << "the prize good goes back too";
      EXPECT_EQ(playerStats->money().value(), coins);
      EXPECT_TRUE(world.exchanges.empty());
    } else {
      EXPECT_TRUE(state->isSuccess()) << state->error();
      EXPECT_EQ(Count(1, 11), 0);
      // One of each sticker is spent: 12 goes from 2 to 1 and 11 from 1 to 0, and that zero is why
      // no complete set remains.
      EXPECT_EQ(Count(1, 12), 1);
      EXPECT_EQ(stats.collectedCollections, 0);
      EXPECT_NE(playerStats->inventory().framesBag.FindGood("frame_sea"), nullptr);
      ASSERT_EQ(world.exchanges.size(), 1u);
      EXPECT_EQ(world.exchanges[0]["collection_id"], 1);
    }
  }

  // A set the player has no record of changes nothing.
  auto state = Run([&](auto s) { return albums.ExchangeStickersCollection(s, Set(7, {71})); });
  // The error is set on the state, and the list of exchanges keeps its single entry, so the server
  // recorded nothing for this set.
  EXPECT_EQ(state->error(), "Player has no collection with id 7");
  EXPECT_EQ(world.exchanges.size(), 1u);
}

TEST_F(AlbumsControllerTest, APeriodEndReloadsOnceAndAnAlbumWithoutTimeNeverPolls) {
  // No time left from the start: off, nothing counts down and nothing is asked.
  world.albums["remain_time"] = 0;
  Load();
  EXPECT_FALSE(albums.isEnabled());
  EXPECT_EQ(initialized, 0);
  int zero = 0;
  albums.onAlbumsRemainingTimeIsZero.Add([&] { ++zero; });
  // Ten seconds is well past any moment at which a countdown from zero could end, so neither the
  // event nor a request is still on its way.
  StepSeconds(10);
  EXPECT_EQ(server.RequestCount("api/sticker/config"), 0);
  EXPECT_EQ(zero, 0);

  // Two seconds left: the period ends after them, and one reload goes out.
  world.albums["remain_time"] = 2;
  // The second Load reads the two seconds into the config. The world is set to 0 only afterwards,
  // so the coming reload finds no new period.
  Load();
  ASSERT_TRUE(albums.isEnabled());
  world.albums["remain_time"] = 0;
  StepSeconds(2.5);
  // The two seconds are over, yet no request has gone out: the reload follows the end of the
  // period after a delay.
  EXPECT_EQ(server.RequestCount("api/sticker/config"), 0);
  // The disabled event is the sign that the reload's answer has been handled, so the request count
  // below is settled by then.
  ASSERT_TRUE(Until([&] { return disabled == 1; }, 600));
  EXPECT_EQ(zero, 1);
  EXPECT_EQ(server.RequestCount("api/sticker/config"), 1);
  EXPECT_FALSE(albums.isEnabled());
  StepSeconds(10);
  EXPECT_EQ(server.RequestCount("api/sticker/config"), 1) << "a reload without a new period does not ask again at once";

  // Later the server opens a new period: the slow retry finds it.
  world.albums["remain_time"] = 3600;
  // The limit has to be longer than the wait of the slow retry. A shorter one would fail although
  // the controller works.
  ASSERT_TRUE(Until([&] { return albums.isEnabled(); }, 60 * 70));
  EXPECT_EQ(server.RequestCount("api/sticker/config"), 2);
  // One comes from the Load with two seconds left and one from the retry. The first Load, with no
  // time left, did not count.
  EXPECT_GE(initialized, 2);
}

}  // namespace
}  // namespace albums_test
