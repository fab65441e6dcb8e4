// The loot-box popup of a league place: the top two places show the crown and the exact header,
// the rows are parted only between two filled rows, music never shows, and a second press on the
// loot-box button that opened it closes it and lets the button go. The popup stands beside the
// button, its arrow at the button's height and its card spanning the arrow, wherever the button is.
#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "dialogs/progress/LootPrizesDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/ShortProfile.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/ProductSlotWithHint.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::LootPrizesDialog;
using Vorl::FeatureDialogs::LootPrizesDialogView;

// The tests build a prize group by hand, open the popup through Open and read what the view made
// of it: which cells are active, which separators stand and where the card lies. This helper
// counts the active children of a container, since cells may be present but switched off, and
// gives 0 for a null container. Two tests also pass a button that lives outside the popup, to
// check that a press on it closes the popup and that the card is placed beside it. Tests that open
// several popups wait for each to hide before opening the next.
size_t Shown(engine::SceneObject* container) {
  size_t n = 0;
  if (container)
    for (engine::SceneObject* child : container->children()) n += child->isActive();
  return n;
}

Vorl::ProductsRange Range(Vorl::ProductType type, int32_t min, int32_t max) {
  Vorl::ProductsRange range;
  range.type = type;
  range.range = {min, max};
  return range;
}

class LootPrizesDialogTest : public DialogTest {
 protected:
  // Wraps the group as the default group of a prize record with a fixed total of 900, which the
  // value text must repeat. Without a button the popup has nothing to stand beside. The 20 steps
  // let it open before the view is read, and the result is null if no dialog was shown.
  LootPrizesDialogView* Open(int32_t place, std::shared_ptr<Vorl::RangePrizes::Group> group, engine::Button* button = nullptr) {
    auto prizes = std::make_shared<Vorl::RangePrizes>();
    prizes->rewardTotalCoins = 900;
    prizes->defaultGroup = std::move(group);
    auto profile = std::make_shared<Vorl::ShortProfile>();
    profile->gender = Vorl::Gender::Female;
    auto* dialog = Show<LootPrizesDialog>(std::any(Vorl::LootDataForPopup(place, prizes, button, profile)));
    Step(20);
    return dialog ? dynamic_cast<LootPrizesDialogView*>(dialog->view()) : nullptr;
  }
};

TEST_F(LootPrizesDialogTest, ThePlaceTheRowsAndTheirSeparators) {
  using G = Vorl::RangePrizes::Good;
  using Vorl::Artifact;
  using Vorl::ProductType;
  struct Row {
    const char* name;
    int32_t place;
    std::vector<G> goods;
    std::vector<Vorl::ProductsRange> products;
    std::vector<Vorl::FreeGiftsRange> gifts;
    size_t goodsShown, productsShown, giftsShown;
    // The expected state of the two separators, between goods and products and between products
    // and gifts.
    bool goodsProducts, productsGifts;
  };
  // The third row is the telling one: goods and gifts are both filled, but each separator borders
  // the empty products row, so neither shows. In the fourth, two ranges go in and one cell comes
  // out, because the music range is dropped.
  const Row rows[] = {
      {"first place, every row", 1, {{Artifact::Type::Frames, "3", 0}, {Artifact::Type::Hats, "4", 0}},
       {Range(ProductType::Coins, 100, 500)}, {{12, {1, 3}}}, 2, 1, 1, true, true},
      {"second place, products only", 2, {}, {Range(ProductType::Coins, 100, 500)}, {}, 0, 1, 0, false, false},
      {"third place, goods and gifts without products", 3, {{Artifact::Type::Icons, "9", 0}}, {}, {{12, {1, 3}}}, 1, 0, 1,
       false, false},
      {"music ranges never show", 5, {}, {Range(ProductType::Music, 1, 2), Range(ProductType::Coins, 5, 9)}, {}, 0, 1, 0,
       false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto group = std::make_shared<Vorl::RangePrizes::Group>();
    group->goods = r.goods;
    group->products = r.products;
    group->freeGifts = r.gifts;
    LootPrizesDialogView* view = Open(r.place, group);
    ASSERT_NE(view, nullptr);
    // Open returns the view, while the part lookups below need the dialog, so it is fetched again
    // here.
    auto* model = Visible<LootPrizesDialog>();
    // Places 1 and 2 get the icon, the exact header and white digits; from place 3 on there is no
    // icon and the digits are black.
    const bool top = r.place < 3;
    EXPECT_EQ(TextOf(model, "_placeText"), std::to_string(r.place));
    EXPECT_EQ(TextOf(model, "_placeHeaderText"), top ? "The total value of the award" : "The total value of the award ut to");
    EXPECT_EQ(Shown(model, "_placeIcon"), top);
    EXPECT_EQ(Part<engine::Text>(model, "_placeText")->color(), top ? engine::Color::white() : engine::Color::black());
    EXPECT_EQ(TextOf(model, "_overalRewardValueText"), "900");
    // Qualified because inside a test the fixture's own Shown, which takes a dialog and a part
    // name, hides the free function.
    EXPECT_EQ(::vorltest::dialogs::Shown(view->GoodsContainer()), r.goodsShown);
    EXPECT_EQ(::vorltest::dialogs::Shown(view->ProductsContainer()), r.productsShown);
    EXPECT_EQ(::vorltest::dialogs::Shown(view->GiftsContainer()), r.giftsShown);
    EXPECT_EQ(view->GoodsProductsSeparator()->isActive(), r.goodsProducts);
    EXPECT_EQ(view->ProductsGiftsSeparator()->isActive(), r.productsGifts);
    for (engine::SceneObject* cell : view->ProductsContainer()->children()) {
      // Inactive cells are skipped: they are not on screen and what they hold does not matter.
      if (cell->isActive()) {
        EXPECT_NE(cell->FindComponent<Vorl::Payments::ProductSlotWithHint>()->productType(), ProductType::Music);
      }
    }
    // The popup must be gone before the next row, or Visible could return the previous row's
    // dialog.
    manager->HideAllDialogs();
    Step(90);
  }
}

TEST_F(LootPrizesDialogTest, CaptionsCountTheBoxAndKeepOnlyTheCountOnASmallScreen) {
  auto group = std::make_shared<Vorl::RangePrizes::Group>();
  group->goods = {{Vorl::Artifact::Type::Hats, "4", 0}};
  group->products = {Range(Vorl::ProductType::Coins, 100, 500)};
  group->uniqueGifts = {{40}};
  LootPrizesDialogView* view = Open(1, group);
  ASSERT_NE(view, nullptr);
  // The test asks for the screen class instead of fixing it, so the expected captions hold on
  // whichever resolution it runs at.
  const bool small = Vorl::Utils::Resolution::IsLessThenXhdpi();
  auto captionOf = [](engine::SceneObject* container) {
    for (engine::SceneObject* cell : container->children())
      if (cell->isActive())
        if (auto* icon = cell->FindComponent<Vorl::PrizeIcon>()) return icon->caption()->text();
    return std::string("<none>");
  };
  // The count is the number of prizes in the group, one hat here. A small screen drops the word
  // but keeps the space before the count, giving " <b>x1</b>".
  EXPECT_EQ(captionOf(view->GoodsContainer()), std::string(small ? "" : "Hat") + " <b>x1</b>");
  EXPECT_EQ(captionOf(view->GiftsContainer()), std::string(small ? "" : "Unique gifts") + " <b>x1</b>");
  auto* slot = view->ProductsContainer()->children()[0]->FindComponent<Vorl::Payments::ProductSlotWithHint>();
  ASSERT_NE(slot, nullptr);
  // A product shows its range instead of a number of prizes, so 100 to 500 coins read x100-500.
  // Only that part is searched for, as the caption may hold more.
  EXPECT_NE(slot->countText()->text().find("<b>x100-500</b>"), std::string::npos) << slot->countText()->text();
  // Without markup the bold tags would be printed as plain characters.
  EXPECT_TRUE(slot->countText()->showsMarkup());
}

TEST_F(LootPrizesDialogTest, ASecondPressOnTheLootBoxButtonClosesThePopupAndLetsTheButtonGo) {
  auto* holder = engine::SceneObject::Create("LootBoxButton", engine::Ui::canvas());
  holder->MakeComponent<engine::RectTransform>();
  auto* button = holder->MakeComponent<engine::Button>();
  int presses = 0;
  // This stands for the screen's own listener. It must keep firing while the popup listens to the
  // same button and after the popup has let it go.
  button->onClick.AddListener([&presses] { ++presses; });
  auto group = std::make_shared<Vorl::RangePrizes::Group>();
  group->products = {Range(Vorl::ProductType::Coins, 1, 2)};
  LootPrizesDialogView* view = Open(4, group, button);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->referenceButton(), button);
  // Pressed on the button itself, because it belongs to the canvas and is not a part of the
  // dialog.
  button->Click();
  Step(90);
  EXPECT_EQ(Visible<LootPrizesDialog>(), nullptr) << "the loot-box button's second press closes the popup";
  EXPECT_EQ(presses, 1);
  // The button is the screen's again: a later press opens nothing and reaches no closed popup.
  button->Click();
  Step(5);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(Visible<LootPrizesDialog>(), nullptr);
}

TEST_F(LootPrizesDialogTest, TheArrowPointsAtTheButtonAndTheCardSpansItWhereverTheButtonIs) {
  const float canvasHeight = engine::Ui::canvasHeight();
  struct Case {
    const char* where;
    float y;
  };
  // Heights near both ends of the canvas are the hard cases: a card simply centred on the button
  // could run off the screen, so the card and the arrow have to be placed separately.
  for (const Case& c : {Case{"near the top", canvasHeight - 90}, Case{"in the middle", canvasHeight / 2},
                        Case{"near the bottom", 120}}) {
    SCOPED_TRACE(c.where);
    auto* holder = engine::SceneObject::Create("LootBoxButton", engine::Ui::canvas());
    auto* rect = holder->MakeComponent<engine::RectTransform>();
    rect->SetSize({40, 40});
    rect->SetPosition({496, c.y, 0});
    auto* button = holder->MakeComponent<engine::Button>();
    auto group = std::make_shared<Vorl::RangePrizes::Group>();
    group->products = {Range(Vorl::ProductType::Coins, 1, 2)};
    LootPrizesDialogView* view = Open(1, group, button);
    ASSERT_NE(view, nullptr);
    Step(30);
    engine::TemplateParts parts(view->sceneObject());
    // As the checks below use them, corner 0 is the lower left, corner 1 the upper left and corner
    // 2 lies on the right edge, with y growing upwards.
    const auto arrow = engine::RectTransform::Of(parts.FindObject("_arrow"))->worldCorners();
    const auto body = engine::RectTransform::Of(parts.FindObject("_popupBody"))->worldCorners();
    const auto chest = rect->worldCorners();
    // The mean of the arrow's lower and upper edge is its middle, which may differ from the
    // button's height by one unit at most.
    EXPECT_NEAR((arrow[0].y + arrow[1].y) / 2, c.y, 1.0f) << "the arrow at the button's height";
    EXPECT_LE(body[0].y, arrow[0].y + 0.5f) << "the card reaches below the arrow";
    EXPECT_GE(body[1].y, arrow[1].y - 0.5f) << "and above it";
    // The card's right edge must not pass the button's left edge, so the card is expected on the
    // left side.
    EXPECT_LE(body[2].x, chest[0].x) << "the card stands beside the button, not over it";
    button->Click();
    Step(90);
    ASSERT_EQ(Visible<LootPrizesDialog>(), nullptr);
    // The button is destroyed only once the popup that refers to it has closed, and before the
    // next case creates its own.
    engine::SceneObject::Destroy(holder);
    Step(2);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
