// The gift shop's panels as the player sees them: the short shop's items, texts and prices, and
// the buy-N menu's slots and placement.
#include <gtest/gtest.h>

#include <set>

#include "data/config/Collections.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/GoodsRecords.h"
#include "net/records/Profile.h"
#include "data/config/Gifts.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/RectTransform.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/CollectionItemPreview.h"
#include "room/extras/CollectionsWidget.h"
#include "room/extras/FreeGiftPanel.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "room/extras/GiftItem.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/ShopPointsWidget.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "support/TestSupport.h"
#include "analytics/Statistic.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "dialogs/shop/ValueOffersGoodView.h"
#include "room/extras/GiftsGroupsWidget.h"
#include "ui/widgets/RemoteRawImage.h"

namespace {

using namespace Vorl;

// GoogleTest builds a new fixture object for each test, so the catalogue, the shop view and the
// list of presses start afresh and a test may replace config->gifts or config->collections without
// restoring them.
class GiftShopViewsTest : public vorltest::EngineTest {
 protected:
  // The catalogue is in place before the shop prefab is instantiated and initialised. A failed
  // ASSERT here makes GoogleTest skip the test body, so tests can use view and panel without
  // checking them again.
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    std::vector<Config::Gift> list;
    // Cost and points follow from the id, so expected values can be worked out from it: gift 3
    // costs 30 and gives 3 points. Ids stop at 6, which lets a test use 99 as an unknown gift.
    for (uint32_t id = 1; id <= 6; ++id) {
      Config::Gift g;
      g.giftId = id;
      g.cost = 10 * id;
      g.points = id;
      list.push_back(g);
    }
    // There are no gift groups here, so a test that needs group tabs has to install its own Gifts.
    config->gifts = std::make_shared<Config::Gifts>(list, std::vector<Config::GenderGiftGroupsConfig>{});
    auto* root = engine::Prefabs::Instantiate(GiftsAndCollectionsShopView::kPrefab, engine::Ui::canvas());
    view = root->FindComponent<GiftsAndCollectionsShopView>();
    ASSERT_NE(view, nullptr);
    view->Initialize(nullptr);
    panel = view->freeGiftPanel();
    ASSERT_NE(panel, nullptr);
  }
  // Opens the short shop and returns the items it now shows. Items are reused by the next opening,
  // so pointers kept from an earlier call may by then show other gifts. Each press adds its gift
  // id to pressed, which is not cleared here: a test that counts presses in several stages clears
  // it itself.
  std::vector<GiftItemView*> Open(const std::vector<uint32_t>& gifts, CustomShortShop type, int base = 1) {
    panel->sceneObject()->SetActive(true);
    panel->Initialize(gifts, 1.5f, [this](GiftItemView* v) { pressed.push_back(v->gift().giftId); }, type, base);
    return panel->shownItems();
  }

  // The catalogue's one collection, 100 "First date", for both sexes.
  static Config::Collection MakeCollection(uint32_t id, const char* name, int32_t maxLevel, std::vector<Config::CollectionGift> gifts) {
    // A collection gift's four values are its id, the pieces one level needs, the cost and the
    // points. {50, 3, 25, 10} is gift 50, three pieces, 25 each and 10 points each. Reward and
    // required collections keep their defaults, so callers that need them set them afterwards.
    Config::Collection c;
    c.collectionId = id;
    c.name = name;
    c.maxLevel = maxLevel;
    c.gifts = std::move(gifts);
    return c;
  }
  // One group "Romance" of these collections for both sexes.
  void SetCollections(std::vector<Config::Collection> collections) {
    Config::CollectionGroup group;
    group.groupId = 1;
    group.name = "Romance";
    group.collections = std::move(collections);
    // The outer list has one entry per sex, the female groups first and the male ones second. The
    // same group goes into both, so the receiver's sex makes no difference to what these tests
    // see.
    config->collections = std::make_shared<Config::Collections>(std::vector<std::vector<Config::CollectionGroup>>{{group}, {group}});
  }
  // Returns a copy of the installed collection, for tests that must pass it on, as the progress
  // event does.
  Config::Collection OneCollection(int32_t maxLevel, std::vector<Config::CollectionGift> gifts) {
    Config::Collection c = MakeCollection(100, "First date", maxLevel, std::move(gifts));
    SetCollections({c});
    return c;
  }

  // The collections tab for a receiver, as the shop fills it.
  void ShowCollections(Profile& receiver, float costMultiplier = 1, float pointsMultiplier = 1) {
    // The two steps are needed because the cards are made in frames after Initialize; items() read
    // straight away would not have them yet. Callers activate the tab's object first, and the
    // receiver must outlive its use by the tab.
    CollectionsWidgetParams parameters;
    parameters.costMultiplier = costMultiplier;
    parameters.pointsMultiplier = pointsMultiplier;
    view->collectionsWidget()->Initialize(receiver.readOnly(), parameters);
    Step(2);
  }
  // Finds the button by its part name inside the card's template, so a renamed part in the prefab
  // also has to be renamed in the tests.
  static void Press(CollectionItemView* card, const char* part) {
    engine::TemplateParts(card->sceneObject()).Find<engine::Button>(part)->Click();
  }

  // These are plain pointers into the scene that SetUp fills in; the fixture does not delete them.
  GameConfig* config = nullptr;
  GiftsAndCollectionsShopView* view = nullptr;
  FreeGiftPanel* panel = nullptr;
  std::vector<uint32_t> pressed;
};

TEST_F(GiftShopViewsTest, AShortShopReusesItsItemsAndAFreeOneGivesOneGiftPerOpening) {
  // Collects the distinct items seen over the three openings. Three gifts need three items, the
  // next two gifts reuse two of them, and the last four need one more, so the set ends at 4 and
  // not at 3 + 2 + 4 = 9.
  std::set<GiftItemView*> made;
  for (const std::vector<uint32_t>& gifts : {std::vector<uint32_t>{1, 2, 3}, {4, 5}, {1, 2, 3, 6}}) {
    auto items = Open(gifts, CustomShortShop::Free);
    ASSERT_EQ(items.size(), gifts.size());
    // A set drops repeated pointers, so equal sizes prove that no item stands for two gifts in the
    // same opening.
    EXPECT_EQ(std::set<GiftItemView*>(items.begin(), items.end()).size(), gifts.size()) << "each item once";
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->gift().giftId, gifts[i]);
      EXPECT_EQ(items[i]->shownPrice(), 0u) << "free";
      EXPECT_TRUE(items[i]->button()->interactable()) << "a new opening enables them again";
    }
    made.insert(items.begin(), items.end());
  }
  EXPECT_EQ(made.size(), 4u) << "new items only when the row has too few";

  // An unknown gift is left out; a tap gives that one gift and disables every item.
  auto items = Open({2, 99, 3, 4}, CustomShortShop::Free);
  // Gift 99 leaves no gap: the shown items are gifts 2, 3 and 4, so gift 3 sits at index 1
  // although it was third in the request.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(panel->GetElementById(3), items[1]);
  EXPECT_EQ(panel->GetElementById(99), nullptr);
  items[1]->button()->Click();
  // This second press lands on an item that the first one has just disabled, so it must add
  // nothing to pressed. Without that, one opening would give two gifts.
  items[0]->button()->Click();
  EXPECT_EQ(pressed, std::vector<uint32_t>{3});
  for (auto* item : items) EXPECT_FALSE(item->button()->interactable());

  // The speakers-room shop sells: every item stays pressable.
  pressed.clear();
  // The same item is pressed twice and must be recorded twice, which is the opposite of the free
  // shop's rule above.
  items = Open({1, 2}, CustomShortShop::SpeakersRoom, 10);
  ASSERT_EQ(items.size(), 2u);
  items[0]->button()->Click();
  items[0]->button()->Click();
  EXPECT_EQ(pressed, (std::vector<uint32_t>{1, 1}));
  EXPECT_TRUE(items[1]->button()->interactable());
}

TEST_F(GiftShopViewsTest, EachShortShopSaysWhatItIsAndTheSpeakersRoomPricesForEveryReceiver) {
  // One row per shop type, all opened on the same panel, so each opening has to write its own
  // texts over those of the row before. Only the league shop shows the extra panel, and it alone
  // has the larger bottom padding, 72 against 30.
  const struct {
    CustomShortShop type;
    std::string title, description;
    bool additional;
    float padding;
  } cases[] = {
      {CustomShortShop::Free, "Choose a free gift",
       "Give gifts to beginners, it's free and very nice! Bonuses for free gifts are calculated in full.", false, 30},
      {CustomShortShop::DatingSim, "Give a free gift", "Bonuses for free gifts are accrued \n in full.", false, 30},
      {CustomShortShop::SpeakersRoom, "Gifts", "Give gifts and raise the level of the room!", false, 30},
      {CustomShortShop::Novice, "Choose a free gift", "", false, 30},
      {CustomShortShop::CongratsLeague, "Congratulate the player on winning the league!",
       "Congratulate players who win the league for the first time, it's free!", true, 72},
  };
  for (const auto& c : cases) {
    Open({1}, c.type);
    EXPECT_EQ(panel->title()->text(), c.title);
    EXPECT_EQ(panel->description()->text(), c.description);
    EXPECT_EQ(panel->additionalInfoPanel()->isActive(), c.additional);
    EXPECT_EQ(panel->freeGiftPlaceholderLayoutGroup()->bottomPadding(), c.padding);
  }

  // ×10 for four receivers: cost × 40, points × 40 × the league-points factor.
  auto items = Open({2, 3}, CustomShortShop::SpeakersRoom, 10);
  // The receiver count and the points factor are set before UpdateCost, which then renews the
  // items already shown. Gift 2 costs 20 × 10 × 4 = 800 and gift 3 costs 1,200. Gift 3's points
  // are 3 × 10 × 4 × 1.5 = 180, while the prices ignore the 1.5.
  panel->SetPointsMultiplierAndUserCount(1.5f, 4);
  panel->UpdateCost(CustomShortShop::SpeakersRoom, 10);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->shownPrice(), 20u * 40);
  EXPECT_EQ(items[1]->shownPrice(), 30u * 40);
  EXPECT_EQ(items[1]->pointsCaption()->text(), "180");
}

TEST_F(GiftShopViewsTest, TheBuyNMenuPricesEveryAmountForAllReceiversAndOnlyTenBuysInTheTutorial) {
  auto* menu = view->buyNGiftsMenu();
  ASSERT_NE(menu, nullptr);
  auto items = Open({1, 2}, CustomShortShop::Free);
  ASSERT_EQ(items.size(), 2u);
  // Records the gift id and the amount of each purchase, so the test can tell which slot bought
  // and for which item.
  std::vector<std::pair<uint32_t, uint32_t>> bought;
  menu->onNGiftsPressed = [&](GiftItemView* item, uint32_t amount) { bought.emplace_back(item->gift().giftId, amount); };
  // Reads each visible slot as "points/cost". Hidden slots stay in slotsOnScene(), so without the
  // isActive() test the list would include slots the player cannot see.
  auto texts = [&] {
    std::vector<std::string> out;
    for (NGiftsSlot* slot : menu->slotsOnScene())
      if (slot->sceneObject()->isActive()) out.push_back(slot->pointsText()->text() + "/" + slot->costText()->text());
    return out;
  };
  // ModulesConfig is a shared instance and is not rebuilt with the fixture, so Setup() runs before
  // this test loads its own amounts and again at the end. The checks in between are EXPECTs on
  // purpose of that last call: an ASSERT that failed would return before reaching it.
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"gift_shop", true, {R"({"giftsCount":[1,5,10]})"}}});
  config->multiGiftMenuEnabled = true;
  // The arguments after the item are the price of one gift, its points and the number of
  // receivers. For three receivers one gift gives 12 × 3 = 36 points for 30 × 3 = 90, five give
  // 180 for 450 and ten give 360 for 900.
  menu->Show(items[0], 30, 12, 3, false);
  EXPECT_TRUE(menu->isShown());
  EXPECT_EQ(texts(), (std::vector<std::string>{"36/90", "180/450", "360/900"}));
  EXPECT_FALSE(menu->handImage()->isActive());
  // Both halves are covered at once: 2,500 points go down to 2K and a cost of 1,500 goes up to 2K.
  // Rounding halves up would turn the points into 3K.
  menu->Show(items[0], 1500, 2500, 1, false);
  EXPECT_EQ(texts().front(), "2K/2K") << "halves go to the even thousand";

  // On a long press the single gift is a plain tap, so its slot is hidden.
  config->multiGiftMenuEnabled = false;
  // The last argument turns on the tutorial, in which the hand is shown.
  menu->Show(items[1], 30, 12, 1, true);
  EXPECT_EQ(menu->shownAmounts(), (std::vector<uint32_t>{5, 10}));
  EXPECT_TRUE(menu->handImage()->isActive());
  // The hidden slot for one gift still holds index 0, so index 1 is the slot of five and index 2
  // the slot of ten, although shownAmounts() lists only two amounts.
  menu->slotsOnScene()[1]->buyButton()->Click();
  EXPECT_TRUE(bought.empty()) << "only the slot of ten buys in the tutorial";
  EXPECT_TRUE(menu->isShown());
  menu->slotsOnScene()[2]->buyButton()->Click();
  EXPECT_EQ(bought, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 10}}));
  EXPECT_FALSE(menu->isShown());
  EXPECT_TRUE(menu->sceneObject()->isActive()) << "it closes over 0.3 s";
  // 24 frames of 1/60 s are 0.4 s, enough to pass the 0.3 s closing. isShown() turns false at the
  // press, but the object stays active until the animation ends, so the two must be checked
  // separately.
  engine::Engine::Step(24, 1.0f / 60);
  EXPECT_FALSE(menu->sceneObject()->isActive());
  EXPECT_TRUE(menu->shownAmounts().empty());
  Config::ModulesConfig::instance().Setup();
}

TEST_F(GiftShopViewsTest, TheBuyNMenuOpensTowardTheMiddleOfTheScreenWithItsArrowAtTheGift) {
  auto* menu = view->buyNGiftsMenu();
  auto items = Open({1, 2, 3, 4}, CustomShortShop::Free);
  ASSERT_EQ(items.size(), 4u);
  // The row needs frames to be laid out before its items have positions worth measuring.
  engine::Engine::Step(2);
  // The first and last of four items lie on different halves of the screen, so the loop covers
  // both opening directions.
  for (GiftItemView* item : {items.front(), items.back()}) {
    menu->Show(item, 10, 1, 1, false);
    engine::Engine::Step(1);
    // Corners 0 and 2 are opposite ones, with corner 2 at the larger x, so their mean is the
    // centre. They are read after a step, once the menu has been placed.
    const auto at = engine::RectTransform::Of(item->sceneObject())->worldCorners();
    const auto box = menu->menuRect()->worldCorners();
    const bool rightHalf = (at[0].x + at[2].x) / 2 > engine::Ui::canvasWidth() / 2;
    EXPECT_EQ(rightHalf, item == items.back());
    // On the right half the menu's right edge meets the gift's left edge; on the left half its
    // left edge meets the gift's right edge. One unit of tolerance absorbs rounding.
    EXPECT_NEAR(rightHalf ? box[2].x : box[0].x, rightHalf ? at[0].x : at[2].x, 1.0f) << "beside the gift";
    EXPECT_NEAR((box[0].y + box[2].y) / 2, (at[0].y + at[2].y) / 2, 1.0f);
    EXPECT_EQ(menu->arrowIcon()->anchoredPosition().x, rightHalf ? -1.0f : 7.0f);
    EXPECT_EQ(menu->arrowIcon()->localScale().x, rightHalf ? 1.0f : -1.0f) << "mirrored on the left side";
    menu->Hide();
  }
}

TEST_F(GiftShopViewsTest, AReceiverCardShowsUpToTenLettersOfAName) {
  const struct {
    // The limit counts letters, not bytes. Ten letters stay whole, while eleven are cut to the
    // first nine plus two dots: "Alexandrina" gives "Alexandri..". The Cyrillic name has eleven
    // characters but 21 bytes in UTF-8, so counting or cutting by bytes would give another result.
    std::string name, shown;
  } cases[] = {{"Anastasiia", "Anastasiia"}, {"Alexandrina", "Alexandri.."}, {"Анастасия Б", "Анастасия.."}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(MultipleGiftsPanelWidget::GetShortName(c.name), c.shown) << c.name;
}

TEST_F(GiftShopViewsTest, ACollectionsRewardPreviewShowsAFrameAtItsFirstAndHighestLevel) {
  Config::CollectionGroup group;
  group.groupId = 1;
  group.name = "Romance";
  // Two collections that differ in the type of their reward: a frame, which has levels, and a hat,
  // which has none. Their order here is the order of the cards pressed below.
  for (auto [id, type] : {std::pair{100u, Artifact::Type::Frames}, std::pair{101u, Artifact::Type::Hats}}) {
    Config::Collection c;
    c.collectionId = id;
    c.name = "Collection " + std::to_string(id);
    c.maxLevel = 5;
    c.gifts = {Config::CollectionGift{1, 3, 25, 10}};
    c.reward = std::make_shared<EstimatedGood>();
    c.reward->id = "7";
    c.reward->type = type;
    group.collections.push_back(c);
  }
  config->collections = std::make_shared<Config::Collections>(std::vector<std::vector<Config::CollectionGroup>>{{group}, {group}});
  // The collection has five levels, but frames stop at 3, so the preview's second slot must read
  // "Level 3" and not "Level 5".
  config->frames.maxAvailableFramesLevel = 3;
  Profile mia;
  mia.userId = 77;
  mia.firstName = "Mia";
  mia.gender = Gender::Female;
  CollectionsWidget* tab = view->collectionsWidget();
  ASSERT_NE(tab, nullptr);
  tab->sceneObject()->SetActive(true);
  ShowCollections(mia);
  ASSERT_EQ(tab->items().size(), 2u);
  CollectionItemPreview* preview = view->collectionPreview();
  ASSERT_NE(preview, nullptr);

  // Reads the level of each shown slot. "?" stands for a slot without a level widget or text and
  // matches none of the expected lists, so a missing part cannot pass for a level text that is
  // merely switched off, which reads as an empty string.
  auto levels = [&] {
    std::vector<std::string> out;
    for (CollectionItemPreviewSlot* slot : preview->shownSlots()) {
      EXPECT_EQ(slot->nameField()->text(), "Mia");
      std::vector<ShopLevelWidget*> w;
      slot->sceneObject()->FindComponentsInChildren<ShopLevelWidget>(w, true);
      if (w.empty() || !w[0]->levelText()) {
        out.push_back("?");
        continue;
      }
      out.push_back(w[0]->levelText()->sceneObject()->isActive() ? w[0]->levelText()->text() : "");
    }
    return out;
  };
  Press(tab->items()[0], "_collectionImageButton");
  EXPECT_TRUE(preview->sceneObject()->isActive());
  EXPECT_EQ(levels(), (std::vector<std::string>{"Level 1", "Level 3"}));
  // The preview is still open from the first card, so this press has to refill it and also remove
  // the slot that the frame's highest level used.
  Press(tab->items()[1], "_collectionImageButton");
  EXPECT_EQ(levels(), std::vector<std::string>{""}) << "a hat has no level; the second slot is put away";
}

}  // namespace

namespace {

// The cell shows one points icon per kind of gift with its own points, the free amount in place
// of a price, and keeps a caption written in place of the price.
TEST_F(GiftShopViewsTest, AGiftCellShowsTheIconAndPointsOfItsKindAndTheFreeAmountInPlaceOfThePrice) {
  auto items = Open({1}, CustomShortShop::SpeakersRoom);
  ASSERT_EQ(items.size(), 1u);
  GiftItemView* cell = items[0];
  // Looks parts up by template name and tells whether the part itself is active.
  auto shown = [cell](const char* part) { return engine::TemplateParts(cell->sceneObject()).FindObject(part)->isActive(); };
  struct Case {
    const char* name;
    bool contest, clan, love, myStore;
    uint32_t freeCount;
    const char* icon;
    std::string points, cost;
  };
  // Costs are 1,000 × 2.5 = 2,500. Each kind takes its own points times 3: plain and contest gifts
  // 500 × 3 = 1,500, shown as 2K, clan gifts 10 × 3 = 30, or 5 × 3 = 15 in one's own shop, and
  // relationship gifts 15 × 3 = 45. The free row's cost is not compared, because the amount takes
  // its place.
  const Case cases[] = {
      {"plain", false, false, false, false, 0, "_heartIcon", "2K", "2K"},
      {"contest", true, false, false, false, 0, "_starIcon", "2K", "2K"},
      {"clan, to another", false, true, false, false, 0, "_clanIcon", "30", "2K"},
      {"clan, to oneself", false, true, false, true, 0, "_clanIcon", "15", "2K"},
      {"relationship", false, false, true, false, 0, "_loveIcon", "45", "2K"},
      {"free pieces", false, false, false, false, 4, "_heartIcon", "2K", ""},
  };
  uint32_t id = 200;
  for (const Case& c : cases) {
    Config::Gift g;
    g.giftId = ++id;  // a new gift each time: the same one with the same factors is left as it is
    g.cost = 1000;
    g.points = 500;
    g.clanPoints = 10;
    g.selfClanPoints = 5;
    g.lovePoints = 15;
    g.isContestGift = c.contest;
    g.isClanGift = c.clan;
    g.isRelationshipGift = c.love;
    g.freeCount = c.freeCount;
    cell->Initialize(g, 2.5f, 3.0f, c.myStore, c.freeCount > 0);
    // All four icons are checked for each kind, so an icon left over from the previous gift on
    // this same cell also fails the test.
    for (const char* icon : {"_heartIcon", "_starIcon", "_clanIcon", "_loveIcon"})
      EXPECT_EQ(shown(icon), std::string(icon) == c.icon) << c.name << ": " << icon;
    ASSERT_NE(cell->pointsCaption(), nullptr) << c.name;
    EXPECT_EQ(cell->pointsCaption()->text(), c.points) << c.name;
    EXPECT_EQ(shown("_costParent"), c.freeCount == 0) << c.name;
    EXPECT_EQ(shown("_amountCaption"), c.freeCount > 0) << c.name;
    if (c.freeCount == 0) { EXPECT_EQ(cell->costCaption()->text(), c.cost) << c.name << ": 2,500 goes to the even thousand"; }
    else EXPECT_EQ(cell->amountCaption()->text(), "4 pcs") << c.name;
    EXPECT_EQ(shown("_selection"), c.freeCount > 0) << c.name;
  }

  // A caption written in place of the price stays through new factors until it is cleared.
  cell->SetCostTextCaption("Free");
  // The new factors must be remembered while the written caption hides them. Once it is cleared
  // the price reads 1,000 × 1 = "1K"; a cell that ignored this call would go back to the 2K of its
  // last set-up.
  cell->UpdateCost(1, 1);
  EXPECT_EQ(cell->costCaption()->text(), "Free");
  cell->SetCostTextCaption("");
  EXPECT_EQ(cell->costCaption()->text(), "1K");
  // One shared list shows both that each button raises its own callback alone and that they come
  // in the order pressed. The hold is a separate button part, so the test clicks it without
  // waiting.
  std::vector<std::string> presses;
  cell->onPressed = [&](GiftItemView*) { presses.push_back("tap"); };
  cell->onLongPressed = [&](GiftItemView*) { presses.push_back("hold"); };
  cell->button()->Click();
  engine::TemplateParts(cell->sceneObject()).Find<engine::Button>("_longPress")->Click();
  EXPECT_EQ(presses, (std::vector<std::string>{"tap", "hold"}));
}

}  // namespace

namespace {

TEST_F(GiftShopViewsTest, ThePointsBadgeShowsPlusThePointsAndASmallGiftPictureClearsAway) {
  auto* badge = engine::Prefabs::Instantiate("Widgets/hdpi/ShopPointsWidget", engine::Ui::canvas())->FindComponent<ShopPointsWidget>();
  ASSERT_NE(badge, nullptr);
  // Made straight from its prefab, apart from the shop view, so the badge has to work with nothing
  // but the points it is given.
  badge->Show(25);
  ASSERT_NE(badge->caption(), nullptr);
  EXPECT_EQ(badge->caption()->text(), "+25");
  ASSERT_NE(badge->icon(), nullptr);
  EXPECT_EQ(badge->icon()->sprite(), "emoji:❤") << "the template's points picture";

  auto* item = engine::Prefabs::Instantiate("Widgets/hdpi/GiftItem", engine::Ui::canvas())->FindComponent<GiftItem>();
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->giftImage(), nullptr);
  item->Initialize(3);
  // No frame is stepped between set-up and check, so Clear() has to hide the item and drop the
  // picture's address at once.
  item->Clear();
  EXPECT_FALSE(item->sceneObject()->isActive());
  EXPECT_TRUE(item->giftImage()->url().empty());
}

}  // namespace

namespace {

// The collection buy menu: which ways show for the levels left, the short points, the row
// presses, and the closing that a new opening within its animation takes back.
TEST_F(GiftShopViewsTest, TheCollectionMenuOffersTheWaysTheLevelsLeftAllowAndClosesAfterItsAnimation) {
  OneCollection(8, {Config::CollectionGift{1, 2, 25, 10}, Config::CollectionGift{2, 1, 15, 500}});
  CollectionsWidget* tab = view->collectionsWidget();
  ASSERT_NE(tab, nullptr);
  tab->sceneObject()->SetActive(true);
  BuyCollectionContextMenu* menu = nullptr;
  // A row for 3 or 5 levels appears only when more than that many are left, since otherwise it
  // would offer the same as the row for all. With 5 of 8 done three are left, so the 3-level row
  // is hidden; with 4 done four are left and it shows. The row for all needs at least two levels
  // left.
  const struct {
    uint32_t levelsDone;
    std::vector<bool> rows;  // remaining, 3 levels, 5 levels, all
  } cases[] = {{7, {true, false, false, false}}, {6, {true, false, false, true}}, {5, {true, false, false, true}},
               {4, {true, true, false, true}},   {3, {true, true, false, true}},   {2, {true, true, true, true}},
               {0, {true, true, true, true}}};
  // The tab keeps the profile it shows: it lives as long as the test.
  Profile mia;
  mia.userId = 77;
  mia.gender = Gender::Female;
  // The loop itself does not hide the menu, so each click must also renew a menu that is already
  // open. The case with nothing done comes last because the code below reads and taps the
  // five-level row, which has to be visible then.
  for (const auto& k : cases) {
    Collection progress(100);
    progress.count = k.levelsDone;
    mia.collections.assign(1, progress);
    ShowCollections(mia);
    ASSERT_EQ(tab->items().size(), 1u);
    menu = view->buyCollectionContextMenu();
    ASSERT_NE(menu, nullptr);
    tab->items()[0]->buyButton()->Click();
    EXPECT_TRUE(menu->isShown());
    EXPECT_EQ(menu->shownRows(), k.rows) << k.levelsDone << " of 8 levels done";
  }
  // A level's points are 2 × 10 + 500 = 520; five levels 2,600, shown rounded to thousands.
  auto text = [&](const char* part) { return engine::TemplateParts(menu->sceneObject()).Find<engine::Text>(part)->text(); };
  EXPECT_EQ(text("_remainingPoints"), "❤ 520");
  EXPECT_EQ(text("_buy5Points"), "❤ 3K");

  // The menu keeps to the card's buy button: it opens beside it.
  const engine::Rect button = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(tab->items()[0]->buyButton()->sceneObject()));
  const engine::Rect shown = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(menu->sceneObject()));
  // Either side of the button is accepted, so the check does not depend on which way y grows; the
  // one unit allows for rounding.
  EXPECT_TRUE(shown.y >= button.y + button.height - 1 || shown.y + shown.height <= button.y + 1) << "above or below the button";

  // Closing plays for 0.3 s; an opening meanwhile keeps the menu; a row press closes it and buys.
  menu->Hide();
  EXPECT_FALSE(menu->isShown());
  // Six frames fall inside the closing animation, and the 30 after the new opening go well past
  // its end. If the old closing were still running, it would have put the menu away by then.
  Step(6);
  EXPECT_TRUE(menu->sceneObject()->isActive()) << "still closing";
  tab->items()[0]->buyButton()->Click();
  Step(30);
  EXPECT_TRUE(menu->isShown()) << "the new opening took the closing back";
  // A double tap on a row buys once: the closing menu takes no input.
  int bought = 0;
  menu->onBuy5LevelsPressed = [&] { ++bought; };
  // The tap point is taken while the menu is open and used for both taps. TapAt goes by screen
  // position instead of calling a button directly, so it shows whether the closing menu still
  // takes input.
  const auto corners = engine::RectTransform::Of(engine::TemplateParts(menu->sceneObject()).FindObject("_buy5Item"))->worldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  engine::Ui::TapAt(at);
  Step(6);
  engine::Ui::TapAt(at);
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(menu->isShown());
  Step(30);
  EXPECT_FALSE(menu->sceneObject()->isActive());
}

}  // namespace

namespace {

// The slot variants: one names its frame and where it sits when tapped; the goods-alone one shows
// a view per given good, the hat and icon with their locked marks, and names the tapped good.
TEST_F(GiftShopViewsTest, APreviewSlotWithHintNamesItsFrameAndTheGoodsSlotShowsOnlyTheGivenGoods) {
  // Both goods are locals that outlive the slots' use of them in this test. The frame has a level
  // and no lock, and the hat a lock and no level, so neither flag can be read from the wrong good
  // unnoticed.
  ExpiredGood frame;
  frame.id = "12";
  frame.type = Artifact::Type::Frames;
  frame.level = 3;
  ExpiredGood hat;
  hat.id = "40";
  hat.type = Artifact::Type::Hats;
  hat.isLocked = true;

  auto* hint = engine::Prefabs::Instantiate("Widgets/hdpi/CollectionItemPreviewSlotWithHint", engine::Ui::canvas())
                   ->FindComponent<CollectionItemPreviewSlotWithHint>();
  ASSERT_NE(hint, nullptr);
  std::vector<std::string> named;
  // The three pointers after the name are the frame, the hat and the icon; null means that the
  // good is not given. The callback receives the tapped good and its rectangle, which must have a
  // width for a hint to be placed by.
  hint->Initialize(nullptr, Gender::Female, "Mia", &frame, nullptr, nullptr, 0,
                   [&](const ExpiredGoodReadOnly* good, engine::Rect rect) {
                     named.push_back(good ? good->id() + "@" + std::to_string(good->level()) : "none");
                     EXPECT_GT(rect.width, 0);
                   });
  EXPECT_EQ(hint->nameField()->text(), "Mia");
  hint->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(named, std::vector<std::string>{"12@3"});

  auto* goods = engine::Prefabs::Instantiate("Widgets/hdpi/CollectionItemMultiplePreviewSlot", engine::Ui::canvas())
                    ->FindComponent<CollectionItemMultiplePreviewSlot>();
  ASSERT_NE(goods, nullptr);
  named.clear();
  auto onPressed = [&](const ExpiredGoodReadOnly* good, engine::Rect) { named.push_back(good ? good->id() : "none"); };
  goods->Initialize(nullptr, Gender::Female, "Mia", nullptr, &hat, nullptr, 0, onPressed);
  // All three views exist whichever goods are given; a missing good only makes its view inactive.
  // The check comes first because the lines below dereference each view.
  ASSERT_TRUE(goods->frameView() && goods->hatView() && goods->iconView());
  EXPECT_FALSE(goods->frameView()->sceneObject()->isActive());
  EXPECT_TRUE(goods->hatView()->sceneObject()->isActive());
  EXPECT_FALSE(goods->iconView()->sceneObject()->isActive());
  EXPECT_TRUE(goods->hatView()->lockedShown()) << "the hat carries its locked flag";
  goods->hatView()->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(named, std::vector<std::string>{"40"});

  // A second set-up with the frame alone: the hat view goes and taps name the frame once.
  named.clear();
  // The same slot and callback are set up again, so a view that added its handler a second time
  // would name the frame twice.
  goods->Initialize(nullptr, Gender::Female, "Mia", &frame, nullptr, nullptr, 0, onPressed);
  EXPECT_TRUE(goods->frameView()->sceneObject()->isActive());
  EXPECT_FALSE(goods->hatView()->sceneObject()->isActive());
  goods->frameView()->OnClickItem();
  EXPECT_EQ(named, std::vector<std::string>{"12"});
}

}  // namespace

namespace {

TEST_F(GiftShopViewsTest, ACollectionCardFollowsItsReceiversProgressWhileItIsShown) {
  const Config::Collection c = OneCollection(5, {Config::CollectionGift{1, 3, 25, 10}});
  // Held by a shared pointer so that the test can end the receiver's life before that of the card
  // showing it.
  auto mia = std::make_shared<Profile>();
  mia->userId = 77;
  mia->gender = Gender::Female;
  CollectionsWidget* tab = view->collectionsWidget();
  ASSERT_NE(tab, nullptr);
  tab->sceneObject()->SetActive(true);
  ShowCollections(*mia);
  ASSERT_EQ(tab->items().size(), 1u);
  CollectionItemView* card = tab->items()[0];
  EXPECT_EQ(card->shortCaption()->text(), "0 from 3");

  // The receiver's progress changes as a booked gift changes it.
  auto give = [&](uint32_t levels, int32_t gifts) {
    mia->collections = {Collection(100)};
    mia->collections[0].count = levels;
    mia->collections[0].gifts = {CollectionGift(1, gifts)};
    mia->onCollectionChanged.Invoke(mia->collections[0], mia->collections[0].gifts[0], c);
  };
  give(0, 2);
  EXPECT_EQ(card->shortCaption()->text(), "2 from 3") << "the card updates by itself";
  // A hidden card lets go and catches up when it shows again.
  card->sceneObject()->SetActive(false);
  // The event is raised while the card is hidden, so the old "2 from 3" must stay; the level done
  // meanwhile shows up when the card is activated again.
  give(1, 0);
  EXPECT_EQ(card->shortCaption()->text(), "2 from 3") << "hidden, it does not follow";
  card->sceneObject()->SetActive(true);
  EXPECT_EQ(card->headCaption()->text(), "1 collected from 5");
  // A receiver that goes first leaves the card nothing to let go of.
  mia.reset();
  tab->Reset();
  Step(2);
}

// The list makes its cards frames after the tab is filled; a receiver gone by then (the shop moved
// on to another player) leaves cards without a receiver, never one read from freed memory.
TEST_F(GiftShopViewsTest, CardsMadeAfterTheirReceiverWentShowNoReceiver) {
  OneCollection(5, {Config::CollectionGift{1, 3, 25, 10}});
  auto mia = std::make_shared<Profile>();
  mia->userId = 77;
  mia->gender = Gender::Female;
  CollectionsWidget* tab = view->collectionsWidget();
  ASSERT_NE(tab, nullptr);
  tab->sceneObject()->SetActive(true);
  CollectionsWidgetParams parameters;
  // Initialize is called directly because ShowCollections() would step two frames and make the
  // cards while the receiver still exists. Here the receiver goes before the first step.
  tab->Initialize(mia->readOnly(), parameters);
  mia.reset();
  Step(2);
  ASSERT_EQ(tab->items().size(), 1u);
  CollectionItemView* card = tab->items()[0];
  EXPECT_EQ(card->playerProfile(), nullptr);
  EXPECT_EQ(card->profileCollection(), nullptr);
  // Hiding and showing runs the card's letting go and catching up once more, now with no receiver
  // to follow.
  card->sceneObject()->SetActive(false);
  card->sceneObject()->SetActive(true);
  Step(2);
}

}  // namespace

namespace {

// Keeps each report as "key|value|place|reference" and leaves the number out, so a test can
// compare whole reports as text.
struct StatisticRecorder : IStatisticsChannel {
  std::vector<std::string> sent;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    sent.push_back(key + "|" + val + "|" + plc + "|" + reff);
  }
};

// Quick clicks on the group tabs report only the last one, half a second after it.
TEST_F(GiftShopViewsTest, QuickGroupTabClicksReportOnlyTheLastOne) {
  std::vector<Config::Gift> list;
  for (uint32_t id = 1; id <= 4; ++id) {
    Config::Gift g;
    g.giftId = id;
    g.cost = 10;
    list.push_back(g);
  }
  Config::GenderGiftGroupsConfig female;
  female.gender = Gender::Female;
  // The order gives the tab indexes used below: 0 is popular, 1 is love and 2 is fun. Name and key
  // differ in their capital letter, which shows where each of them ends up in the report.
  for (auto [key, name] : {std::pair{"popular", "Popular"}, std::pair{"love", "Love"}, std::pair{"fun", "Fun"}}) {
    Config::GiftGroup group;
    group.group = key;
    group.name = name;
    group.giftIds = {1, 2};
    female.groups.push_back(group);
  }
  config->gifts = std::make_shared<Config::Gifts>(list, std::vector<Config::GenderGiftGroupsConfig>{female});
  auto recorder = std::make_shared<StatisticRecorder>();
  // Channels are registered statically, outside the fixture, so the recorder is removed again at
  // the end and does not go on collecting in later tests.
  Statistic::AddChannel(recorder);
  Profile mia;
  mia.userId = 77;
  mia.gender = Gender::Female;
  view->Show(mia.readOnly(), false, "");
  Step(2);
  const auto& lists = view->giftGroupScroll()->shownLists();
  ASSERT_EQ(lists.size(), 3u);
  // rfind with position 0 matches only at the start, so this keeps the tab reports and ignores
  // whatever else the shop sends.
  auto clicks = [&] {
    std::vector<std::string> out;
    for (const std::string& s : recorder->sent)
      if (s.rfind("shop_category_click|", 0) == 0) out.push_back(s);
    return out;
  };
  lists[1]->tabButton()->button()->Click();
  Step(10);
  lists[2]->tabButton()->button()->Click();
  // The last click is 20 frames old at the first check and 40 at the second, and the half second
  // ends between them. The click on "love" is older still, yet it must not appear in either,
  // because the later click replaced it.
  Step(20);
  EXPECT_TRUE(clicks().empty()) << "nothing while the clicks go on";
  Step(20);
  EXPECT_EQ(clicks(), std::vector<std::string>{"shop_category_click|Fun||fun"});
  Statistic::RemoveChannel(recorder);
}

}  // namespace

namespace {

// A card's captions, price and lock for the receiver's progress: nothing yet, a level done (which
// opens the collection that requires it), and the last level done. Prices and points are the
// factors' products rounded halves to even (37.5 → 38, 22.5 → 22).
TEST_F(GiftShopViewsTest, ACollectionCardShowsTheProgressTheNextGiftAndWhetherItCanBeGivenNow) {
  // The gifts are not in the catalogue: the cards show the collection's prices.
  Config::Collection second =
      MakeCollection(101, "Sweet tooth", 2, {Config::CollectionGift{52, 1, 40, 4}});
  // One finished level of collection 100 is enough to meet this: the second case below has 1 of 5
  // and already opens the card.
  second.requiredCollectionsIds = {100};
  // The number 5 has two meanings on this card: the head counts the 5 levels, and the short
  // caption counts the pieces of one level, 3 of gift 50 plus 2 of gift 51.
  SetCollections({MakeCollection(100, "First date", 5, {Config::CollectionGift{50, 3, 25, 10}, Config::CollectionGift{51, 2, 15, 8}}),
                  second});
  Profile mia;
  mia.userId = 77;
  mia.gender = Gender::Female;
  CollectionsWidget* tab = view->collectionsWidget();
  tab->sceneObject()->SetActive(true);

  struct Card {
    std::string head, shortText, cost, points;
    bool open;
  };
  // Besides collecting the captions, each reading checks that the buy button and the half opacity
  // agree with isAvailable(), so a locked card both looks locked and is.
  const auto shown = [&](size_t index) {
    CollectionItemView* card = tab->items().at(index);
    EXPECT_EQ(card->buyButton()->interactable(), card->isAvailable());
    EXPECT_FLOAT_EQ(card->sceneObject()->FindComponent<engine::OpacityGroup>()->alpha(), card->isAvailable() ? 1.0f : 0.5f);
    return Card{card->headCaption()->text(), card->shortCaption()->text(), card->costCaption()->text(),
                card->pointsCaption()->text(), card->isAvailable()};
  };
  const auto progress = [](uint32_t id, uint32_t levels, std::vector<CollectionGift> gifts) {
    Collection c(id);
    c.count = levels;
    c.gifts = std::move(gifts);
    return c;
  };
  // Once three of gift 50 are given, the card moves on to gift 51: its points are 8 × 1.5 = 12 and
  // the caption counts 3 of 5 pieces. The second card costs 40 × 1.5 = 60. In the last case its
  // requirement is met but both its levels are done, so it is closed again while still showing its
  // first gift.
  const struct {
    const char* name;
    std::vector<Collection> collections;
    Card first, second;
  } cases[] = {
      {"no progress", {}, {"0 collected from 5", "0 from 5", "38", "❤ 15", true}, {"Required: First date", "0 from 1", "60", "❤ 6", false}},
      {"a level and the first gift done",
       {progress(100, 1, {CollectionGift(50, 3)})},
       {"1 collected from 5", "3 from 5", "22", "❤ 12", true},
       {"0 collected from 2", "0 from 1", "60", "❤ 6", true}},
      {"the last level done", {progress(100, 1, {}), progress(101, 2, {})}, {"1 collected from 5", "0 from 5", "38", "❤ 15", true},
       {"2 collected from 2", "0 from 1", "60", "❤ 6", false}},
  };
  for (const auto& c : cases) {
    mia.collections = c.collections;
    ShowCollections(mia, 1.5f, 1.5f);
    ASSERT_EQ(tab->items().size(), 2u) << c.name;
    for (const auto& [index, expected] : {std::pair{size_t(0), c.first}, std::pair{size_t(1), c.second}}) {
      const Card card = shown(index);
      EXPECT_EQ(card.head, expected.head) << c.name << ", card " << index;
      EXPECT_EQ(card.shortText, expected.shortText) << c.name << ", card " << index;
      EXPECT_EQ(card.cost, expected.cost) << c.name << ", card " << index;
      EXPECT_EQ(card.points, expected.points) << c.name << ", card " << index;
      EXPECT_EQ(card.open, expected.open) << c.name << ", card " << index;
    }
  }
  // A locked card's buttons give nothing.
  mia.collections.clear();
  ShowCollections(mia);
  int presses = 0;
  tab->onCollectionBuyPressed.Add([&](CollectionItemView* const&) { ++presses; });
  tab->onCollectionBuyOnePressed.Add([&](CollectionItemView* const&) { ++presses; });
  // The handlers are called directly, past the disabled button, so the card itself has to refuse.
  tab->items()[1]->OnGiftAllPressed();
  tab->items()[1]->OnGiftOnePressed();
  EXPECT_EQ(presses, 0);
  // The open card raises exactly one event, which shows that the zero above comes from the lock
  // and not from handlers that were never connected.
  tab->items()[0]->OnGiftOnePressed();
  EXPECT_EQ(presses, 1);
}

// Each sex has its own group pages; showing a sex again reuses the pages built for it.
TEST_F(GiftShopViewsTest, TheCollectionPagesFollowTheReceiversSexAndAreBuiltOncePerSex) {
  const auto groupOf = [](uint32_t id, const char* name) {
    Config::CollectionGroup g;
    g.groupId = id;
    g.name = name;
    Config::Collection c;
    c.collectionId = 100 + id;
    c.name = name;
    c.gifts = {Config::CollectionGift{1, 1, 10, 1}};
    g.collections = {c};
    return g;
  };
  config->collections = std::make_shared<Config::Collections>(std::vector<std::vector<Config::CollectionGroup>>{
      {groupOf(1, "Romance"), groupOf(2, "Sweets")}, {groupOf(3, "Gentlemen")}});
  Profile mia, tom;
  mia.userId = 77;
  mia.gender = Gender::Female;
  tom.userId = 78;
  tom.gender = Gender::Male;
  CollectionsWidget* tab = view->collectionsWidget();
  tab->sceneObject()->SetActive(true);
  ShowCollections(mia);
  EXPECT_EQ(tab->groupNames(), (std::vector<std::string>{"Romance", "Sweets"}));
  // A copy, because the next showing changes what shownLists() returns. Comparing the pointers
  // later tells kept pages from new ones with the same content.
  const std::vector<CollectionListScroll*> herPages = tab->shownLists();
  ShowCollections(tom);
  EXPECT_EQ(tab->groupNames(), std::vector<std::string>{"Gentlemen"});
  ASSERT_EQ(tab->items().size(), 1u);
  EXPECT_EQ(tab->items()[0]->collection().name, "Gentlemen");
  ShowCollections(mia);
  EXPECT_EQ(tab->shownLists(), herPages) << "her pages are kept, not built again";
  // She has two groups with one collection each, yet one card is expected: items() covers the open
  // page, which is the first one again after the switch.
  ASSERT_EQ(tab->items().size(), 1u);
  EXPECT_EQ(tab->items()[0]->collection().name, "Romance");
}

}  // namespace
