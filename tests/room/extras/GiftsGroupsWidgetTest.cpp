// The gift shop's gift pages: one page per group of the receivers' sex, lines of four gifts, the
// groups the player may not use left out, the configured hidden gift dropped, pages kept per sex,
// and prices following the receivers.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/extras/GiftsGroupsWidget.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// Gives the group count consecutive ids from firstId on: a first id of 30 and a count of 2 make
// gifts 30 and 31.
Config::GiftGroup Group(const std::string& key, const std::string& name, uint32_t firstId, uint32_t count) {
  Config::GiftGroup group;
  group.group = key;
  group.name = name;
  for (uint32_t id = firstId; id < firstId + count; ++id) group.giftIds.push_back(id);
  return group;
}

class GiftsGroupsWidgetTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    std::vector<Config::Gift> list;
    // Every id that a group below names is in this list, the 372 put into the popular group
    // included. All cost 10, so a shown price is ten times the number of receivers until the cost
    // is set to zero.
    for (uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 372u, 20u, 21u, 30u, 31u, 40u, 50u}) {
      Config::Gift g;
      g.giftId = id;
      g.cost = 10;
      g.points = 1;
      list.push_back(g);
    }
    Config::GiftGroup popular = Group("popular", "Popular", 1, 8);
    // The order becomes 1, 2, 3, 372, 4 and so on to 8. Kept, the nine gifts would need three
    // lines (4, 4 and 1); dropped before the lines are cut, the hidden one leaves two full lines,
    // while dropping it afterwards would leave a gap in the first.
    popular.giftIds.insert(popular.giftIds.begin() + 3, 372);  // nine, one of them the hidden gift
    std::vector<Config::GenderGiftGroupsConfig> byGender(2);
    byGender[0].gender = Gender::Female;
    byGender[0].groups = {popular, Group("clan_league", "Clan", 20, 2), Group("special_premium", "VIP", 30, 2),
                          Group("event_contest", "Contest", 40, 1)};
    byGender[1].gender = Gender::Male;
    byGender[1].groups = {Group("men", "For him", 50, 1), Group("relationships", "Love", 20, 1)};
    config->gifts = std::make_shared<Config::Gifts>(list, byGender);
    auto* root = engine::Prefabs::Instantiate(GiftsAndCollectionsShopView::kPrefab, engine::Ui::canvas());
    view = root->FindComponent<GiftsAndCollectionsShopView>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use view without
    // checking it again.
    ASSERT_NE(view, nullptr);
    shop = std::make_unique<GiftsAndCollectionsShop>(nullptr, view);
    woman = Receiver(77, Gender::Female);
    man = Receiver(78, Gender::Male);
  }
  static std::shared_ptr<Profile> Receiver(uint64_t id, Gender gender) {
    auto p = std::make_shared<Profile>();
    p->userId = id;
    p->firstName = "R" + std::to_string(id);
    p->gender = gender;
    return p;
  }
  void Open(const std::shared_ptr<Profile>& who) {
    // The cast gives the null a type, so overload resolution sees a RectTransform pointer. The
    // steps let the loop run before a test reads pages and cells.
    shop->Show(who, static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
    engine::Engine::Step(3);
  }
  GiftsGroupsWidget* widget() const { return view->giftGroupScroll(); }

  GameConfig* config = nullptr;
  GiftsAndCollectionsShopView* view = nullptr;
  std::unique_ptr<GiftsAndCollectionsShop> shop;
  std::shared_ptr<Profile> woman, man;
};

TEST_F(GiftsGroupsWidgetTest, PagesOfTheReceiversSexWithoutTheGroupsThePlayerMayNotUse) {
  Open(woman);
  ASSERT_NE(widget(), nullptr);
  // Outside a clan there is no clan page; with no own profile the VIP page shows (not a tutorial).
  EXPECT_EQ(view->groupKeys(), (std::vector<std::string>{"popular", "special_premium", "event_contest"}));
  EXPECT_EQ(view->groupNames().back(), ":contestPoint: Contest");

  // Nine gifts of which the hidden one goes: two full lines of four.
  GiftsScrollList* popular = widget()->shownLists().front();
  ASSERT_EQ(popular->data.size(), 2u);
  for (const auto& row : popular->data) {
    auto* line = dynamic_cast<GiftsItemsLineData*>(row.get());
    ASSERT_NE(line, nullptr) << "one group on a page has no caption";
    EXPECT_EQ(line->gifts.size(), 4u);
    for (const auto& gift : line->gifts) EXPECT_NE(gift.giftId, 372u);
  }
  EXPECT_EQ(view->giftItems().size(), 8u);
  // The argument is a position here, not a gift id: with the hidden gift gone the lines are 1 to 4
  // and 5 to 8, so position 4 holds gift 5.
  EXPECT_EQ(view->GetGiftById(4, false), view->giftItems()[4]) << "position 4 is the first cell of the second line";

  // A key that no group has goes to the first page.
  view->SelectGroup(2);
  // The page was moved to 2 first, so landing on 0 is the work of the fallback and not of a page
  // that never changed.
  widget()->GoToCategory("no_such_group");
  EXPECT_EQ(view->currentGroup(), 0);
  widget()->GoToCategory("event_contest");
  EXPECT_EQ(view->currentGroup(), 2);
  engine::Engine::Step(1);
  ASSERT_EQ(view->giftItems().size(), 1u) << "a line with one gift hides its spare cells";
  EXPECT_EQ(view->giftItems()[0]->gift().giftId, 40u);
}

TEST_F(GiftsGroupsWidgetTest, EachSexsPagesAreBuiltOnceAndPricesFollowTheReceivers) {
  Open(man);
  ASSERT_NE(widget(), nullptr);
  EXPECT_EQ(view->groupKeys(), (std::vector<std::string>{"men"})) << "love gifts only for a love-house partner";
  GiftsScrollList* menPage = widget()->shownLists().front();
  Open(woman);
  EXPECT_EQ(view->groupKeys().front(), "popular");
  Open(man);
  ASSERT_EQ(widget()->shownLists().size(), 1u);
  // The woman's pages were shown in between. Comparing the list's address tells a kept page from a
  // new one with equal contents.
  EXPECT_EQ(widget()->shownLists().front(), menPage) << "the men's pages are kept, not built again";

  Open(woman);
  engine::Engine::Step(2);
  ASSERT_FALSE(view->giftItems().empty());
  EXPECT_EQ(view->giftItems()[0]->shownPrice(), 10u);
  // No step runs between these calls and their checks, so SetReceiversCount and SetGiftsCostZero
  // must update the visible cells before they return: 10 x 3 gives 30, and the zero cost wins
  // although the count is still 3.
  widget()->SetReceiversCount(3);
  EXPECT_EQ(view->giftItems()[0]->shownPrice(), 30u) << "the cells in sight are bound again";
  view->SetGiftsCostZero();
  EXPECT_EQ(view->giftItems()[0]->shownPrice(), 0u);
}

TEST_F(GiftsGroupsWidgetTest, AListOfSeveralGroupsPutsACaptionBeforeEach) {
  Open(woman);
  GiftsScrollList* list = widget()->shownLists().front();
  list->InitializeData({Group("popular", "Popular", 1, 2), Group("event_actions_contest", "Roles", 20, 1)}, nullptr);
  // Each group gives a caption and one line, since its gifts fit in four cells: caption, gifts 1
  // and 2, caption, gift 20. Index 2 is therefore the second caption.
  ASSERT_EQ(list->data.size(), 4u);
  auto* caption = dynamic_cast<GiftsGroupCaptionData*>(list->data[2].get());
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "Roles");
  EXPECT_EQ(caption->group, "event_actions_contest");
  // Set before InitializeData, which builds the rows anew; the two rows left are Popular's caption
  // and its line.
  list->SetAccessRoleGifts(false);
  list->InitializeData({Group("popular", "Popular", 1, 2), Group("event_actions_contest", "Roles", 20, 1)}, nullptr);
  EXPECT_EQ(list->data.size(), 2u) << "a blocked group has neither caption nor lines";
}

}  // namespace
