// The read-only views of the goods, effects and profile sub-records: they read through to their
// record, copies made from them take what the view exposes, and the views of stable objects
// (bags, profiles) stay bound when the contents change.
#include <gtest/gtest.h>

#include "data/player/Inventory.h"
#include "net/records/PlayerListRecords.h"
#include "data/player/PlayerTestConfig.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "core/utils/text/DateUtils.h"
#include "engine/device/Preferences.h"
#include "net/records/AccountsRecords.h"
#include "support/TestSupport.h"

using namespace Vorl;

namespace {

// Stored preferences are wiped before and after a test, so none carry over from one to the next.
// The wipes run inside the base set-up and tear-down, while the test engine is still in place.
class RecordViews : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
  }
};

ExpiredGood Good(const std::string& id, Artifact::Type type, uint32_t level = 1) {
  ExpiredGood g;
  g.id = id;
  g.type = type;
  g.level = level;
  return g;
}

TEST_F(RecordViews, GoodsHandOutTheirOwnKindOfViewAndCopiesTakeWhatTheViewShows) {
  ExpiredGood good = Good("7", Artifact::Type::Hats, 3);
  good.rarity = 2;
  good.displayLevel = 4;
  good.finishTime = 1'900'000'000;
  good.title = "Crown";
  good.isLocked = true;
  // The same record is asked for its view through its base type. Both routes must yield one
  // object, or identity comparisons between views would depend on the type of the caller's
  // reference.
  Artifact& asArtifact = good;
  ExpiredGoodReadOnly* view = good.readOnly();
  EXPECT_EQ(static_cast<ArtifactReadOnly*>(view), asArtifact.readOnly()) << "one view, whichever type asks";
  // Changed after the view was taken, so the 5 shows that the view holds no snapshot. The copy
  // below is made later and therefore takes 5 as well, not the original 3.
  good.level = 5;
  EXPECT_EQ(view->level(), 5u) << "reads through";
  EXPECT_EQ(view->title(), "Crown");
  EXPECT_TRUE(view->isLocked());

  ExpiredGood copy(*view);
  EXPECT_EQ(copy.id, "7");
  EXPECT_EQ(copy.type, Artifact::Type::Hats);
  EXPECT_EQ(copy.level, 5u);
  EXPECT_EQ(copy.rarity, 2u);
  EXPECT_EQ(copy.displayLevel, 4);
  EXPECT_EQ(copy.finishTime, 1'900'000'000);
  EXPECT_FALSE(copy.isLocked) << "neither the lock";
  EXPECT_TRUE(copy.title.empty()) << "nor the title";
  EXPECT_NE(copy.readOnly(), view) << "a copy has a view of its own";

  // The cast selects construction from the plain artifact view, which carries the identity but no
  // lifetime. The estimate is set by hand afterwards, and copying from the timed view drops it
  // again, back to -1.
  EstimatedGood timed(static_cast<const ArtifactReadOnly&>(*view));
  timed.estimate = 60;
  EXPECT_EQ(timed.id, "7");
  EXPECT_EQ(timed.readOnly()->estimate(), 60);
  EXPECT_EQ(EstimatedGood(*timed.readOnly()).estimate, -1) << "a copy of the identity is unlimited";

  // A default item counts as animated and lists English alone. Both frame counts have to be zero
  // before the view calls it static.
  InventoryItem item;
  EXPECT_TRUE(item.readOnly()->isAnimated());
  EXPECT_EQ(item.readOnly()->languages(), std::vector<std::string>{"en"});
  item.idleAnimationFramesCount = item.specialAnimationFramesCount = 0;
  EXPECT_FALSE(item.readOnly()->isAnimated());

  // A view with no record behind it answers with defaults, level 1, finish time -1 and an empty
  // id, so callers can read it without a check first.
  ExpiredGoodReadOnly unbound;
  EXPECT_EQ(unbound.level(), 1u);
  EXPECT_EQ(unbound.finishTime(), -1);
  EXPECT_TRUE(unbound.id().empty());
}

TEST_F(RecordViews, EffectViewsGiveTheKindsOfTheListsOwnItemsInTheListOrder) {
  EffectsList list;
  // The kind is left unset here on purpose: it has to come from the list the effect sits in, which
  // is what the expectations below rely on.
  auto effect = [](int32_t id) {
    EffectItem e;
    e.effectId = id;
    return e;
  };
  list.roomEnterEffects = {effect(1)};
  list.roomExitEffects = {effect(2)};
  list.moveToCenterEffects = {effect(3)};
  list.playerChooseEffects = {effect(4)};
  const auto all = list.readOnly()->allEffects();
  ASSERT_EQ(all.size(), 4u);
  // Ids follow the order in which the lists were filled, so 1, 3, 2, 4 shows that the combined
  // list puts move-to-center ahead of room exit.
  const std::pair<int32_t, const char*> expected[] = {
      {1, "room_enter_effect"}, {3, "move_to_center_effect"}, {2, "room_exit_effect"}, {4, "player_choose_effect"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(all[i]->effectId(), expected[i].first) << i;
    EXPECT_STREQ(all[i]->GetTypeString(), expected[i].second) << i;
  }
  EXPECT_EQ(list.roomExitEffects[0].type, EffectType::RoomExit) << "the kinds are set on the list itself";

  list.playerChooseEffects[0].version = EffectVersion::Rich;
  // Built from the view after the version was changed, so the worn effect must pick up the id, the
  // kind given by the list and the new version together.
  ActiveEffect worn(*list.readOnly()->playerChoose().at(0));
  EXPECT_EQ(worn.effectId, 4);
  EXPECT_EQ(worn.effectType, EffectType::PlayerChoose);
  EXPECT_EQ(worn.readOnly()->version(), EffectVersion::Rich);

  EffectInventoryItem owned;
  owned.effectId = 9;
  owned.endTime = 500;
  EXPECT_EQ(owned.readOnly()->endTime(), 500);
}

// Nested records follow the same rule as single ones: the view of a collection hands out views of
// its gifts and its reward, and a copy made from it gets gift records of its own.
TEST_F(RecordViews, SubRecordViewsReadThroughAndCopiesComeFromThem) {
  Collection set(3);
  set.count = 2;
  set.completed = 1;
  set.gifts = {CollectionGift(21, 2), CollectionGift(22, 0)};
  set.reward.id = "900";
  set.reward.estimate = 3600;
  CollectionReadOnly* view = set.readOnly();
  ASSERT_EQ(view->gifts().size(), 2u);
  EXPECT_EQ(view->FindGift(21)->count(), 2);
  // A gift that is not part of the collection gives null, not an unbound view, so callers have to
  // test the pointer.
  EXPECT_EQ(view->FindGift(99), nullptr);
  EXPECT_EQ(view->reward()->estimate(), 3600);
  // Edits the element in place; the view finds the new count of 5 without being taken again, and
  // the copy below takes it too.
  set.gifts[0].count = 5;
  EXPECT_EQ(view->FindGift(21)->count(), 5);

  Collection copy(*view);
  EXPECT_EQ(copy.id, 3u);
  EXPECT_EQ(copy.count, 2u);
  EXPECT_EQ(copy.completed, 1);
  ASSERT_EQ(copy.gifts.size(), 2u);
  EXPECT_EQ(copy.gifts[0].count, 5);
  EXPECT_EQ(copy.reward.id, "900");
  EXPECT_EQ(copy.reward.estimate, -1) << "the reward's identity, not its lifetime";

  // Copying from an unbound gift view is allowed and yields an empty record with id 0 and count 0.
  // isValid tells such a view from a bound one.
  CollectionGiftReadOnly nothing;
  EXPECT_FALSE(nothing.isValid());
  EXPECT_EQ(CollectionGift(nothing).id, 0u);
  EXPECT_EQ(CollectionGift(nothing).count, 0);

  // From here on, small records make the round trip from record to view to copy. A field with a
  // value unlike its neighbours is checked, so a mixed-up or forgotten field shows.
  Gift gift(5, 10, 11, 1234);
  EXPECT_EQ(Gift(*gift.readOnly()).created, 1234u);
  LeagueCup cup(4, 2);
  cup.shortName = "G";
  EXPECT_EQ(LeagueCup(*cup.readOnly()).shortName, "G");
  PushSetting push;
  push.name = "gifts";
  push.value = true;
  EXPECT_TRUE(PushSetting(*push.readOnly()).value);
  Products product(ProductType::Kick, 3);
  EXPECT_EQ(Products(*product.readOnly()).count, 3u);
  ProductsRange range;
  range.range = {2, 9};
  EXPECT_EQ(range.readOnly()->max(), 9);
  EXPECT_EQ(ProductsRange(*range.readOnly()).range, (std::vector<int32_t>{2, 9}));
  PopularGiftGroup group;
  group.gifts.resize(2);
  group.gifts[1].cost = 40;
  EXPECT_EQ(group.readOnly()->gifts().at(1)->cost(), 40u);

  // The user is optional. The view gives null while there is none and must notice one assigned
  // later, so it cannot hold on to the first answer.
  Guest guest;
  EXPECT_EQ(guest.readOnly()->user(), nullptr);
  guest.user = std::make_shared<ShortProfile>();
  guest.user->userId = 77;
  EXPECT_EQ(guest.readOnly()->user()->userId(), 77u);
}

TEST_F(RecordViews, ProfileViewListsAreViewsAndADeepCopyTakesThem) {
  Profile p;
  p.userId = 5;
  p.activeGoods = {Good("1", Artifact::Type::Frames), Good("2", Artifact::Type::Hats)};
  p.activeGoods[1].title = "Crown";
  p.gifts = {Gift(8, 1, 5, 0)};
  p.leagueCups = {LeagueCup(3, 1)};
  p.products = {Products(ProductType::Kick, 2)};
  ProfileReadOnly* view = p.readOnly();
  ASSERT_EQ(view->activeGoods().size(), 2u);
  EXPECT_EQ(view->activeGoods()[1]->id(), "2");
  EXPECT_EQ(view->gifts().at(0)->giftId(), 8u);
  EXPECT_EQ(view->leagueCups().at(0)->leagueId(), 3u);
  EXPECT_EQ(view->products().at(0)->count(), 2u);
  EXPECT_TRUE(view->superLeagueCups().empty());

  // Copies through the view, list by list. Goods therefore lose their title, as a single good
  // does, while ids, gift senders and product counts come across.
  Profile copy(*view);
  ASSERT_EQ(copy.activeGoods.size(), 2u);
  EXPECT_TRUE(copy.activeGoods[1].title.empty()) << "goods copied from their views";
  ASSERT_EQ(copy.gifts.size(), 1u);
  EXPECT_EQ(copy.gifts[0].senderId, 1u);
  EXPECT_EQ(copy.GetProductsAmount(ProductType::Kick), 2u);
  // Replaces the hat in the copy, from 2 to 3. If the two profiles shared their goods, the
  // original would now report hat 3.
  copy.SwitchActiveGood(Good("3", Artifact::Type::Hats));
  EXPECT_EQ(p.GetActiveHat()->id, "2") << "the copy's list is its own";

  EXPECT_EQ(ProfileReadOnly().gifts().size(), 0u) << "no full profile wrapped: no list";
}

TEST_F(RecordViews, TheProfileViewPassesCollectionChangesOnAsViews) {
  Profile p;
  ProfileReadOnly* view = p.readOnly();
  std::vector<std::pair<uint32_t, int32_t>> heard;
  view->onCollectionChanged().Add(
      [&](CollectionReadOnly* const& own, CollectionGiftReadOnly* const& gift, const Config::Collection&) {
        // Plain values are taken out during the call. The gift passed to Invoke is a temporary, so
        // a stored pointer to its view would dangle afterwards.
        heard.emplace_back(own->id(), gift->count());
      });
  Collection own(3);
  p.onCollectionChanged.Invoke(own, CollectionGift(21, 4), Config::Collection{});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], (std::pair<uint32_t, int32_t>{3, 4}));

  {
    // A view of its own, dropped before the profile: its relay goes quiet, the profile's own stays.
    ProfileReadOnly standalone;
    // The profile is handed over as its short base type, yet the view still has to relay the
    // collection event, which is raised on the full profile.
    standalone.SetObject(static_cast<ShortProfile*>(&p));
    int standaloneHeard = 0;
    standalone.onCollectionChanged().Add(
        [&](CollectionReadOnly* const&, CollectionGiftReadOnly* const&, const Config::Collection&) { ++standaloneHeard; });
    p.onCollectionChanged.Invoke(own, CollectionGift(21, 1), Config::Collection{});
    EXPECT_EQ(standaloneHeard, 1);
  }
  // The standalone view and its counter are gone by now, so a relay still attached would reach
  // into dead objects. The profile's own view has heard all three calls, hence a size of 3.
  p.onCollectionChanged.Invoke(own, CollectionGift(21, 2), Config::Collection{});
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(RecordViews, SwitchingToAGoodTheCardAlreadyWearsKeepsIt) {
  ShortProfile card;
  card.activeGoods = {Good("1", Artifact::Type::Frames), Good("7", Artifact::Type::Hats, 2)};
  // The argument is a reference into the very list being changed. If the old hat were removed
  // before the new one was copied, the reference would dangle; id 7 and level 2 must survive.
  card.SwitchActiveGood(*card.GetActiveHat());
  ASSERT_NE(card.GetActiveHat(), nullptr);
  EXPECT_EQ(card.GetActiveHat()->id, "7");
  EXPECT_EQ(card.GetActiveHat()->level, 2u);
  // The same overlap by way of a view: it reads from the frame that is about to be replaced. The
  // list must still hold two goods at the end.
  card.SwitchActiveGood(*card.readOnly()->activeGoods().at(0));
  EXPECT_EQ(card.GetActiveFrame()->id, "1");
  EXPECT_EQ(card.activeGoods.size(), 2u);

  EffectItem enter;
  enter.effectId = 4;
  card.SwitchActiveEffect(enter);
  enter.effectId = 5;
  // Both effects have the same kind, so the second replaces the first: one entry remains, with id
  // 5. This call passes a view, the one before passed the record.
  card.SwitchActiveEffect(*enter.readOnly());
  ASSERT_EQ(card.activeEffects.size(), 1u) << "one effect per kind";
  EXPECT_EQ(card.activeEffects[0].effectId, 5);
}

TEST_F(RecordViews, BagViewsStayBoundAcrossLoads) {
  playertest::ScopedConfig config;
  Inventory inv(R"({"result":[]})", nullptr);
  InventoryBagReadOnly* frames = inv.readOnly()->framesBag();
  // The lookup by type must return the same view object as the direct getter. A type without a bag
  // gives null.
  EXPECT_EQ(inv.readOnly()->GetBagByType(Artifact::Type::Frames), frames);
  EXPECT_EQ(inv.readOnly()->GetBagByType(Artifact::Type::AnimatedBackground), nullptr);
  int changes = 0;
  frames->onBagChanged().Add([&] { ++changes; });
  // Loads fresh contents after the view and its listener were obtained. The pointer must stay the
  // same, and the view must show the two loaded frames, then three once another is added.
  inv.Load(R"({"result":[{"type":0,"states":[{"id":"a","type":"frames"},{"id":"b","type":"frames"}]}]})", nullptr);
  EXPECT_EQ(inv.readOnly()->framesBag(), frames);
  ASSERT_EQ(frames->goods().size(), 2u);
  inv.AddExpiredGood(Good("c", Artifact::Type::Frames));
  // The test requires at least one notification and leaves open how many the load and the add
  // raise between them.
  EXPECT_GE(changes, 1);
  EXPECT_EQ(frames->goods().size(), 3u);
  EXPECT_EQ(frames->type(), Artifact::Type::Frames);
}

TEST_F(RecordViews, GoodsReceivedNowAndSocialPhotos) {
  EstimatedGood timed;
  timed.id = "4";
  timed.type = Artifact::Type::Frames;
  timed.estimate = 600;
  // Read before the good is built, so its finish time cannot be below now + 600. The upper bound
  // leaves one second for the clock to tick in between.
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  ExpiredGood received(timed, 3);
  EXPECT_EQ(received.id, "4");
  EXPECT_EQ(received.level, 3u);
  EXPECT_GE(received.finishTime, now + 600);
  EXPECT_LE(received.finishTime, now + 601);
  timed.estimate = -1;
  EXPECT_EQ(ExpiredGood(timed, 1).finishTime, -1) << "a negative estimate never expires";

  Photo social;
  // For a wanted size the smallest link at least that large is taken: 100 and 200 both give 250,
  // and 300 gives 800. The original is the largest link, and a photo without links leaves it
  // empty.
  social.photoData = {{50, "s50"}, {250, "s250"}, {800, "s800"}};
  UserPhoto photo(social);
  EXPECT_EQ(photo.x100, "s250");
  EXPECT_EQ(photo.x200, "s250");
  EXPECT_EQ(photo.x300, "s800");
  EXPECT_EQ(photo.x1000, "s800") << "past the largest link: the last one";
  EXPECT_EQ(photo.original, "s800");
  EXPECT_TRUE(UserPhoto(Photo{}).original.empty());
}

// A conversation's cache reads through its view: the partner, and each message's time, text,
// direction and language, in the cache's order; a message copied elsewhere has a view of its own.
TEST_F(RecordViews, AConversationCacheShowsItsMessagesThroughViews) {
  PersonalDialogData cache;
  cache.userId = 7001;
  cache.messages.push_back(Message(100, "Hi!", true, "en", 0, nullptr, "", nullptr));
  cache.messages.push_back(Message(160, "<b>Hey</b>", false, "de", 0, nullptr, "", nullptr));
  PersonalDialogDataReadOnly* view = cache.readOnly();
  EXPECT_EQ(view->userId(), 7001u);
  // The returned vector is built for the call, but its pointers lead to the cached messages' own
  // views. The text edited below therefore shows through a pointer fetched earlier.
  auto messages = view->messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]->time(), 100u);
  EXPECT_TRUE(messages[0]->direction());
  EXPECT_EQ(messages[1]->msg(), "<b>Hey</b>");
  EXPECT_FALSE(messages[1]->direction());
  EXPECT_EQ(messages[1]->lang(), "de");
  cache.messages[0].msg = "Hi again";
  EXPECT_EQ(messages[0]->msg(), "Hi again");

  // Copying a message must not copy the binding of its view. Otherwise the copy's view would read
  // the cached text, or the cached one would show the changed text.
  Message copy = cache.messages[1];
  copy.msg = "changed copy";
  EXPECT_NE(copy.readOnly(), messages[1]);
  EXPECT_EQ(messages[1]->msg(), "<b>Hey</b>");
  // As with goods, a message view with nothing behind it reads as time 0 and empty text.
  MessageReadOnly unbound;
  EXPECT_EQ(unbound.time(), 0u);
  EXPECT_EQ(unbound.msg(), "");
}

}  // namespace
