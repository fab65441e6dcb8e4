/*
 * Checks the list adapters of several features against prefabs made by a shared fixture. Each test
 * finds its adapter by object name, initialises it, feeds it data, steps time so that rows are
 * bound, and then reads the rows, callbacks or computed heights. Many cases turn on the difference
 * between rows in sight, which change at once, and rows out of sight, which take their state when
 * they are bound. Views are therefore looked up again by index after a scroll, and callbacks are
 * recorded in locals so that their number and order can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "dialogs/social/SettingsItemView.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "games/minigames/CarromBetsScrollItemView.h"
#include "games/minigames/CarromRatingScrollItemView.h"
#include "games/minigames/MiniGameModels.h"
#include "support/TestSupport.h"
#include "ui/widgets/FeatureListTestSupport.h"
#include "social/relations/AdvancedRelationsAdapter.h"
#include "games/minigames/CarromBetsOsaListAdapter.h"
#include "ui/widgets/lists/CarromRatingsOsaListAdapter.h"
#include "progress/leagues/ClanInviteOsaListAdapter.h"
#include "shop/payments/LoopBenefitsOsaListAdapter.h"
#include "social/relations/RelationListAdapters.h"
#include "progress/mentors/WardsOsaListAdapter.h"

namespace {

using namespace Vorl::Widgets;

using vorltest::lists::Person;
using vorltest::lists::Relation;

// Keeps the order of the items. Each item must have a profile, because it is dereferenced without
// a check.
std::vector<uint64_t> RelationIds(const std::vector<RelationItem>& items) {
  std::vector<uint64_t> ids;
  for (const auto& i : items) ids.push_back(i->GetProfile()->userId);
  return ids;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class FeatureListAdaptersTest : public vorltest::lists::FeatureListTest {};

TEST_F(FeatureListAdaptersTest, NewRelationsAreReportedOnceAsTheyComeIntoSight) {
  auto* relations = On<AdvancedRelationsAdapter>(Make("RelationLists"), "_relations");
  ASSERT_NE(relations, nullptr);
  std::vector<std::vector<uint64_t>> shown;
  int bottoms = 0;
  // Each report is stored as a separate batch, so the test can tell how many reports came as well
  // as which ids they held.
  relations->Initialization(nullptr, [&] { ++bottoms; }, [&](const std::vector<RelationItem>& items) { shown.push_back(RelationIds(items)); });
  Step(2);
  EXPECT_EQ(bottoms, 0) << "an empty list reports no bottom";
  // Every third relation is new; ids 1..30 at indices 0..29; a second entry for id 3 is dropped.
  std::vector<RelationItem> items;
  for (uint64_t id = 1; id <= 30; ++id) items.push_back(std::make_shared<Relation>(id, id % 3 == 0));
  items.push_back(std::make_shared<Relation>(3, true));
  relations->SetItems(items);
  // 30 / 3 = 10 new ids. The repeated id 3 adds nothing to this cache, yet it stays in the list as
  // a row, which is why the count at the end is 31.
  EXPECT_EQ(relations->newRelationsCache().size(), 10u);
  Step(2);
  // The first rows in sight: only id 3 among them is new.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::vector<uint64_t>({3}));
  EXPECT_EQ(bottoms, 0);
  // A few rows down, back up and down again: each new relation once, in order of appearance.
  auto* list = relations->list();
  // Four rows at 96 units each.
  list->ScrollBy(96 * 4);
  Step(2);
  list->ScrollBy(-96 * 4);
  Step(2);
  list->ScrollBy(96 * 4);
  Step(2);
  std::vector<uint64_t> all;
  // The batches are joined because only the order and the absence of repeats matter here, not how
  // the ids were split between calls.
  for (const auto& s : shown) all.insert(all.end(), s.begin(), s.end());
  // Rows 4 to 7 (ids 5 to 8) came into sight: id 6 joins, id 3 is not reported again.
  EXPECT_EQ(all, std::vector<uint64_t>({3, 6})) << "never a repeat, never an old relation";
  // The bottom: every relation still cached at once, then the rows now in sight by themselves.
  shown.clear();
  list->ScrollToEnd();
  Step(2);
  EXPECT_EQ(bottoms, 1);
  ASSERT_GE(shown.size(), 2u);
  // Of the ten new ids, 3 and 6 were reported while scrolling, which leaves these eight.
  EXPECT_EQ(shown[0], std::vector<uint64_t>({9, 12, 15, 18, 21, 24, 27, 30})) << "the cache is reported whole";
  EXPECT_EQ(shown[1].back(), 30u) << "and stays cached for the rows that come into sight";
  // Staying near the bottom raises it once; leaving and coming back raises it again.
  list->ScrollBy(-10);
  // Ten units up is still near the bottom, so this must not count as leaving it; the jump to 0.6
  // below does.
  Step(2);
  EXPECT_EQ(bottoms, 1);
  list->SetNormalizedPosition(0.6);
  Step(2);
  list->ScrollToEnd();
  Step(2);
  EXPECT_EQ(bottoms, 2);
  // Clear forgets the new entries only.
  relations->Clear();
  // The rows themselves stay: clearing affects the record of new relations, not the data.
  EXPECT_TRUE(relations->newRelationsCache().empty());
  EXPECT_EQ(relations->count(), 31);
}

TEST_F(FeatureListAdaptersTest, WardsAreTrackedByTheirProfileAndScrollToARow) {
  auto* wards = On<WardsOsaListAdapter>(Make("RelationLists"), "_wards");
  ASSERT_NE(wards, nullptr);
  std::vector<uint64_t> shown;
  // The profile can be dereferenced here because wards without one are not tracked and so are not
  // reported.
  wards->Initialization(nullptr, nullptr, [&](const std::vector<WardItem>& items) {
    for (const auto& w : items) shown.push_back(w->profile->userId);
  });
  std::vector<WardItem> items;
  // Ids 1 and 12 are new, at index 0 and 11: one in sight from the start, the other reached only
  // by scrolling.
  for (uint64_t id = 1; id <= 20; ++id) items.push_back(std::make_shared<Vorl::WardModel>(Vorl::WardModel{id == 1 || id == 12, Person(id)}));
  items.push_back(std::make_shared<Vorl::WardModel>(Vorl::WardModel{true, nullptr}));  // no profile: not tracked
  wards->InsertAtEnd(items);
  // Three wards are flagged as new, but the one without a profile is left out of the cache while
  // still counting as a row below.
  EXPECT_EQ(wards->newWardsCache().size(), 2u);
  EXPECT_EQ(wards->Data().size(), 21u);
  Step(2);
  EXPECT_EQ(shown, std::vector<uint64_t>({1}));
  // Takes an index, not an id: row 11 holds id 12. The rows passed on the way are not new, so a
  // single id is added to the reports.
  wards->ScrollTo(11);
  Step(12);
  EXPECT_EQ(shown, std::vector<uint64_t>({1, 12}));
  EXPECT_EQ(wards->list()->VisibleIndices().front(), 11);
}

TEST_F(FeatureListAdaptersTest, BetCarouselMovesOneBetPerSwipe) {
  auto* bets = On<CarromBetsOsaListAdapter>(Make("CarromLists"), "_bets");
  ASSERT_NE(bets, nullptr);
  bets->Initialization(nullptr);
  std::vector<BetItem> items;
  // The models are all alike, so the later comparison with items[1] is one of pointer identity.
  for (int i = 0; i < 5; ++i) items.push_back(std::make_shared<Vorl::MiniGames::BetModel>());
  bets->SetData(items);
  int begun = 0, finished = 0;
  bets->OnBeginScroll = [&] { ++begun; };
  bets->OnScrollFinished = [&] { ++finished; };
  Step(1);
  // Reads the button of the first visible card. A missing view also gives false, so it is the true
  // result after the scroll that proves a card was found.
  auto cardInteractable = [&] {
    auto* card = FindOnRoot<CarromBetsScrollItemView>(bets->list()->ViewForIndex(bets->list()->VisibleIndices().front()));
    return card && card->_button->interactable();
  };
  // Presses at x 300 and releases at 300 + dx. With -120 the release is at 180 and the next bet is
  // chosen; +120 asks for the previous one.
  auto swipe = [&](float dx) {
    engine::PointerInput down{{300, 100}, {300, 100}, {}, {}};
    engine::PointerInput up{{300 + dx, 100}, {300, 100}, {}, {}};
    bets->OnBeginDrag(down);
    bets->OnEndDrag(up);
  };
  // Past the first bet: nothing, and no events.
  swipe(+120);
  EXPECT_EQ(bets->CurrentIndex(), 0);
  EXPECT_EQ(begun, 0);
  swipe(-120);
  EXPECT_EQ(bets->CurrentIndex(), 1);
  // The index and the element move on at the start of the scroll, before the cards have come to
  // rest.
  EXPECT_EQ(bets->CurrentElement(), items[1]);
  EXPECT_EQ(begun, 1);
  EXPECT_FALSE(cardInteractable()) << "bets cannot be pressed while the carousel moves";
  swipe(-120);  // while moving: ignored
  EXPECT_EQ(bets->CurrentIndex(), 1);
  EXPECT_EQ(begun, 1);
  // 70 steps are about 1.17 s. The ignored swipe must not have queued a second scroll, so exactly
  // one finish is counted.
  Step(70);  // past the 1 s scroll
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(bets->isScrolling());
  EXPECT_TRUE(cardInteractable());
  // Past the last bet: nothing.
  bets->SetCurrentIndex(4);
  swipe(-120);
  EXPECT_EQ(bets->CurrentIndex(), 4);
  // Still 1 from the first accepted swipe: neither setting the index directly nor a swipe past the
  // end raises the event.
  EXPECT_EQ(begun, 1);
  // A drag that ends without having begun moves nothing.
  engine::PointerInput stray{{0, 0}, {0, 0}, {}, {}};
  bets->OnEndDrag(stray);
  EXPECT_EQ(begun, 1);
  // With five bets the valid indices are 0 to 4, so these two are the nearest values outside.
  EXPECT_FALSE(bets->IsIndexInRange(-1));
  EXPECT_FALSE(bets->IsIndexInRange(5));
}

TEST_F(FeatureListAdaptersTest, ClanInviteListIsAsTallAsItsRowsWithinBounds) {
  // The template row is 100 tall; the list has spacing 10 and margins 20 + 20.
  auto* invites = On<ClanInviteOsaListAdapter>(Make("InviteAndBenefits"), "_invites");
  ASSERT_NE(invites, nullptr);
  // The height is rows x 100 + gaps x 10 + 40, then clamped. Three rows have two gaps: 300 + 20 +
  // 40 = 360. A single row has no gap: 100 + 40 = 140.
  const struct {
    int profiles;
    float max;
    float height;
  } cases[] = {
      {12, 840, 840},    // 12 x 100 + 110 + 40 = 1350, clamped
      {12, 2000, 1350},
      {3, 840, 360},
      {1, 840, 140},
      {0, 840, 100},     // the minimum
      {3, 50, 100},      // a maximum below the minimum leaves the minimum
  };
  for (const auto& c : cases) {
    // Set before Initialize, which works out the height and applies the bounds in the same call.
    invites->_maxHeight = c.max;
    // Default profiles are enough, since only their number affects the height.
    std::vector<Vorl::InvitePlayerProfile> profiles(static_cast<size_t>(c.profiles));
    invites->Initialize(profiles, nullptr);
    EXPECT_FLOAT_EQ(invites->sceneObject()->FindComponent<engine::LayoutElement>()->minHeight(), c.height) << c.profiles;
  }
}

TEST_F(FeatureListAdaptersTest, RelationsSummaryGrowsByItsNonEmptyBlocks) {
  // Each block of the template is 110 tall.
  auto* progress = On<RelationProgressListAdapter>(Make("RelationLists"), "_relationProgress");
  ASSERT_NE(progress, nullptr);
  const Vorl::Relations::UserRelationProgress one{Person(1), 2};
  // The fixed part is 294 and each block that is not empty adds 110: one gives 404, two give 514
  // and three give 624. Which blocks are filled makes no difference to the sum.
  const struct {
    const char* name;
    bool n, inc, dec;
    float height;
  } cases[] = {
      {"none", false, false, false, 294},
      {"new only", true, false, false, 404},
      {"increased and decreased", false, true, true, 514},
      {"all three", true, true, true, 624},
  };
  for (const auto& c : cases) {
    Vorl::Relations::RelationsProgressListItemModel model;
    if (c.n) model.newRelations = {one};
    if (c.inc) model.increasedRelations = {one};
    if (c.dec) model.decreasedRelations = {one};
    EXPECT_FLOAT_EQ(progress->ContentHeight(model), c.height) << c.name;
  }
  // All three blocks need 624, as in the last case above, so the layout element ends up with the
  // maximum instead.
  progress->_maxHeight = 500;
  Vorl::Relations::RelationsProgressListItemModel full{{one}, {one}, {one}};
  progress->Initialize(full, nullptr);
  EXPECT_FLOAT_EQ(progress->sceneObject()->FindComponent<engine::LayoutElement>()->minHeight(), 500);
}

TEST_F(FeatureListAdaptersTest, SettingRowShowsTheNewSelectionAndKeepsIt) {
  auto* settings = On<RelationSettingsItemsAdapter>(Make("RelationLists"), "_settings");
  ASSERT_NE(settings, nullptr);
  settings->Initialization(nullptr);
  std::vector<Vorl::SettingItemViewModel> values;
  // Value i sits at index i - 1, and only the first value starts selected.
  for (int i = 1; i <= 12; ++i) values.push_back({{true, i, i}, {}, i == 1});
  settings->SetData(values);
  Step(1);
  // Asks the list each time instead of keeping a pointer, because a view may serve another row
  // after a scroll.
  auto row = [&](int index) { return FindOnRoot<Vorl::SettingsItemView>(settings->list()->ViewForIndex(index)); };
  ASSERT_NE(row(1), nullptr);
  EXPECT_FALSE(row(1)->isSelected());
  // The row is matched by its value: 2 is at index 1. It is in sight, so the change shows without
  // a step.
  settings->UpdateItemView({{true, 2, 2}, {}, true});
  EXPECT_TRUE(row(1)->isSelected());
  EXPECT_TRUE(row(1)->_selected->isActive());
  settings->UpdateItemView({{true, 99, 0}, {}, true});  // unknown value: nothing
  // A row out of sight takes the state when it is bound.
  settings->UpdateItemView({{true, 12, 12}, {}, true});
  settings->list()->ScrollToEnd();
  Step(2);
  ASSERT_NE(row(11), nullptr);
  EXPECT_TRUE(row(11)->isSelected());
  // Position 1 is the start of the list, the opposite end from ScrollToEnd.
  settings->list()->SetNormalizedPosition(1);
  Step(2);
  // Value 2 is still selected although 12 was selected after it: an update touches the value it
  // names and does not deselect that other row.
  EXPECT_TRUE(row(1)->isSelected()) << "bound again after scrolling away";
}

TEST_F(FeatureListAdaptersTest, BenefitsScrollEndlesslyAtTheirVelocity) {
  auto* band = On<LoopBenefitsOsaListAdapter>(Make("InviteAndBenefits"), "_topOsa");
  ASSERT_NE(band, nullptr);
  band->Initialization(nullptr);
  band->SetData({{1, "a"}, {2, "b"}, {3, "c"}});
  // The flag picks the direction: false gives a negative velocity, true a positive one. The second
  // start needs no stop in between and simply replaces the velocity.
  band->LoopStart(80, false);
  EXPECT_FLOAT_EQ(band->velocity().x, -80);
  EXPECT_FLOAT_EQ(band->velocity().y, -80);
  band->LoopStart(80, true);
  EXPECT_FLOAT_EQ(band->velocity().x, 80);
  Step(2);
  const int start = band->list()->VisibleIndices().front();
  // 80 x 20 = 1600 units of travel.
  Step(60 * 20);  // 20 s at 80 units a second: many rows on
  const int later = band->list()->VisibleIndices().front();
  EXPECT_GT(later, start + 4);
  EXPECT_LT(band->list()->VisibleIndices().back(), band->list()->itemCount() - 3) << "the rows never run out";
  // The three items repeat along the list, so an index maps to its item by remainder: index 7
  // gives 7 % 3 = 1, the second item, with id 2.
  EXPECT_EQ(band->ItemAt(later)->id, static_cast<int>(later % 3) + 1);
  band->LoopStop();
  EXPECT_FLOAT_EQ(band->velocity().x, 0);
  Step(2);
  // Taken after two steps, so that any movement still due from before the stop is not counted
  // against it.
  const int stopped = band->list()->VisibleIndices().front();
  Step(60);
  EXPECT_EQ(band->list()->VisibleIndices().front(), stopped);
  vorltest::LogCapture logs;
  // Inserting into the endless band is refused. count() stays at the three real items, unlike
  // itemCount(), which covers the repeated rows.
  EXPECT_FALSE(band->InsertItem(1, {4, "d"}));
  EXPECT_EQ(band->count(), 3);
}

TEST_F(FeatureListAdaptersTest, RatingRowsMarkTheFirstPlacesAndShowNamesAsTyped) {
  auto* top = On<CarromRatingsOsaListAdapter>(Make("CarromLists"), "_ratings");
  ASSERT_NE(top, nullptr);
  top->Initialization(nullptr);
  // The second entry is at index 1 but has place 5, so a row that marked places by its position in
  // the list would fail.
  top->SetData({{Person(1, "<b>Max</b>"), 1500, 1}, {Person(2, "Ann"), 900, 5}});
  Step(1);
  auto* first = FindOnRoot<Vorl::MiniGames::CarromRatingScrollItemView>(top->list()->ViewForIndex(0));
  auto* fifth = FindOnRoot<Vorl::MiniGames::CarromRatingScrollItemView>(top->list()->ViewForIndex(1));
  ASSERT_TRUE(first && fifth);
  // One background for each of the first three places; place 1 lights the first, and place 5
  // lights none.
  ASSERT_EQ(first->_placeBgs.size(), 3u);
  EXPECT_TRUE(first->_placeBgs[0]->isActive());
  EXPECT_FALSE(first->_placeBgs[1]->isActive());
  for (auto* bg : fifth->_placeBgs) EXPECT_FALSE(bg->isActive());
  // Gives null when the object or its text is missing, so the assertion below can stop the test
  // before any text is read.
  const auto textOf = [](Vorl::MiniGames::CarromRatingScrollItemView* row, const char* name) {
    engine::SceneObject* object = row->sceneObject()->FindChild(name, true);
    return object ? object->FindComponent<engine::Text>() : nullptr;
  };
  ASSERT_TRUE(textOf(first, "_nameText") && textOf(first, "_pointsText") && textOf(fifth, "_placeText"));
  EXPECT_EQ(textOf(first, "_nameText")->renderedText(), "<b>Max</b>") << "shown as typed";
  EXPECT_FALSE(textOf(first, "_nameText")->showsMarkup());
  // Points are grouped by thousands with a space.
  EXPECT_EQ(textOf(first, "_pointsText")->text(), "1 500");
  EXPECT_EQ(textOf(fifth, "_placeText")->text(), "5");
  // The row's own threshold: 0 shows every place; no place yet reads as a dash.
  ASSERT_TRUE(fifth->_playerRatingPanel);
  // This panel's threshold is 30 here, so 31 is the first place shown in the shortened form.
  fifth->_playerRatingPanel->SetPlace(31);
  EXPECT_EQ(textOf(fifth, "_placeText")->text(), "30+");
  fifth->_playerRatingPanel->_placeThreshold = 0;
  fifth->_playerRatingPanel->SetPlace(31);
  EXPECT_EQ(textOf(fifth, "_placeText")->text(), "31");
  fifth->_playerRatingPanel->SetPlace(0);
  EXPECT_EQ(textOf(fifth, "_placeText")->text(), "-");
  // The points' icon: the stakes' one when carrom has stakes, the arena's otherwise, the default
  // for a type the settings do not list.
  using Vorl::MiniGames::RatingPointsTypes;
  Vorl::MiniGames::CarromRatingSettings settings;
  // Only the arena type is listed, so asking for the stakes type exercises the fallback.
  settings._list = {{"emoji:🏟", RatingPointsTypes::Arena}};
  EXPECT_EQ(settings.GetPointsSpriteByType(RatingPointsTypes::Arena), "emoji:🏟");
  EXPECT_EQ(settings.GetPointsSpriteByType(RatingPointsTypes::Bets), settings._defaultSprite);
  auto* icon = first->sceneObject()->FindComponentInChildren<Vorl::MiniGames::CarromRatingPointsSpriteChanger>(true);
  ASSERT_NE(icon, nullptr);
  auto stakes = std::make_shared<Vorl::MiniGames::BetsModel>(nullptr);
  icon->Apply(stakes);
  EXPECT_EQ(icon->sceneObject()->FindComponent<engine::Image>()->sprite(), "emoji:🏟");
  // A single stake is enough to switch the icon. Apply is called again after the change so that
  // the icon is chosen from the new contents.
  stakes->bets.Add(std::make_shared<Vorl::MiniGames::BetModel>());
  icon->Apply(stakes);
  EXPECT_EQ(icon->sceneObject()->FindComponent<engine::Image>()->sprite(), "emoji:🪙");
  // Places past the threshold read as the threshold and "+"; a threshold of 0 shows every place.
  using Vorl::MiniGames::PlayerRatingPanel;
  // 30 and 31 sit on either side of the limit: the threshold itself is still shown exactly. With a
  // threshold of 0 even 100000 appears in full, and without the spaces that points get.
  const struct {
    int32_t place, threshold;
    const char* shown;
  } places[] = {{30, 30, "30"}, {31, 30, "30+"}, {1, 30, "1"}, {31, 0, "31"}, {100000, 0, "100000"}};
  for (const auto& c : places) EXPECT_EQ(PlayerRatingPanel::PlaceText(c.place, c.threshold), c.shown) << c.place << "/" << c.threshold;
  // Grouping counts digits from the right and leaves the sign out, so no space follows the minus.
  EXPECT_EQ(PlayerRatingPanel::PointsText(-1234567), "-1 234 567");
}

}  // namespace
