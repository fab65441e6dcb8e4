// The strips of goods on the generic strip: new goods first and the check mark on the worn one,
// the empty placeholder's tap handled once however often the strip is filled, the optional
// kinds' empty cell, and a league's effect card shown as text.
#include <gtest/gtest.h>

#include "data/player/Inventory.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/inventory/InventoryGoodsWidgets.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using namespace Vorl;

// Fills strips from one instantiated panel and reads back the cells they made. A test builds an
// InventoryBag, hands its read-only form to SetData together with the worn id and the set of new
// ids, then calls MakePendingCells, because filling a strip does not make new cells by itself.
// Only after that can a test look up a view by its good's id. The placeholder, the empty cell and
// the effect card are reached by part name instead, so renaming a part in the prefab breaks these
// tests.
class GoodsStripsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("InventoryStripsTestPanel", engine::Ui::canvas());
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use root and both
    // strips without checking them again.
    ASSERT_TRUE(root);
    hats = root->FindChild("_hats")->FindComponent<ExpiredGoodsWidget>();
    nameColors = root->FindChild("_nameColors")->FindComponent<ExpiredGoodsWidget>();
    ASSERT_TRUE(hats && nameColors);
  }
  static ExpiredGood Good(Artifact::Type type, const std::string& id, int32_t displayLevel = 0) {
    ExpiredGood good;
    good.type = type;
    good.id = id;
    good.displayLevel = displayLevel;
    return good;
  }
  // Keeps the order of the views, so one comparison covers which goods are shown and where they
  // stand.
  static std::vector<std::string> Ids(const ExpiredGoodsWidget* strip) {
    std::vector<std::string> ids;
    for (ExpiredGoodView* view : strip->views()) ids.push_back(view->good().id);
    return ids;
  }
  // Returns the scene object rather than a component, which lets a test ask whether a part is
  // hidden.
  static engine::SceneObject* Part(engine::Component* owner, const char* name) {
    return engine::TemplateParts(owner->sceneObject()).FindObject(name);
  }
  engine::SceneObject* root = nullptr;
  ExpiredGoodsWidget* hats = nullptr;
  ExpiredGoodsWidget* nameColors = nullptr;
};

TEST_F(GoodsStripsTest, NewGoodsComeFirstAndTheCheckMarkFollowsTheWornGoodTakingItsNewMarker) {
  InventoryBag bag(Artifact::Type::Hats);
  for (const char* id : {"h1", "h2", "h3", "h4", "h5"}) bag.goods.push_back(Good(Artifact::Type::Hats, id));
  // h1 is worn but not new, h3 and h5 are new. The new pair moves ahead in bag order and the rest
  // follow in theirs: h3, h5, then h1, h2, h4. Being worn does not move a cell forward.
  hats->SetData(bag.readOnly(), std::string("h1"), {"h3", "h5"});
  EXPECT_TRUE(Ids(hats).empty()) << "a strip's cells are made over frames";
  hats->MakePendingCells(100, 100);
  EXPECT_EQ(Ids(hats), (std::vector<std::string>{"h3", "h5", "h1", "h2", "h4"}));
  EXPECT_TRUE(hats->GetItemView("h1")->selected());
  EXPECT_TRUE(hats->GetItemView("h3")->isNewShown());
  EXPECT_FALSE(hats->GetItemView("h2")->isNewShown());
  EXPECT_FALSE(hats->placeholderShown());

  // h3 is still marked new when it becomes the worn good, so this one call has to move the check
  // mark from h1 and clear h3's marker. h5 is new but not worn and must keep its marker.
  hats->SetActiveElement(std::string("h3"));
  EXPECT_TRUE(hats->GetItemView("h3")->selected());
  EXPECT_FALSE(hats->GetItemView("h3")->isNewShown()) << "the worn cell loses its new marker";
  EXPECT_FALSE(hats->GetItemView("h1")->selected());
  EXPECT_TRUE(hats->GetItemView("h5")->isNewShown());

  // UpdateData keeps the smaller bag for the next filling; the cells stay.
  InventoryBag smaller(Artifact::Type::Hats);
  smaller.goods.push_back(Good(Artifact::Type::Hats, "h2"));
  hats->UpdateData(smaller.readOnly(), std::string("h2"));
  EXPECT_EQ(Ids(hats).size(), 5u);
  // Five cells exist and one good is left, so no new cell has to be made. That is why the ids are
  // right without another MakePendingCells call, and why nothing is pending at the end.
  hats->SetData(smaller.readOnly(), std::string("h2"), {});
  EXPECT_EQ(Ids(hats), (std::vector<std::string>{"h2"})) << "a kept cell is bound again at once";
  EXPECT_TRUE(hats->GetItemView("h2")->selected());
  EXPECT_FALSE(hats->hasPendingCells());
}

TEST_F(GoodsStripsTest, AFramesCellShowsItsLevelAndAHatsShowsNone) {
  InventoryBag bag(Artifact::Type::Frames);
  bag.goods.push_back(Good(Artifact::Type::Frames, "7", 3));
  // A hat put in a bag of frames, with the same display level as the frame. The two goods differ
  // in type and id, so the level text has to follow the good's own type and not the bag's.
  bag.goods.push_back(Good(Artifact::Type::Hats, "8", 3));
  hats->SetData(bag.readOnly(), std::nullopt, {});
  hats->MakePendingCells(10, 10);
  auto* frameLevel = engine::TemplateParts(hats->GetItemView("7")->sceneObject()).Find<engine::Text>("_levelText");
  ASSERT_TRUE(frameLevel);
  EXPECT_TRUE(frameLevel->sceneObject()->isActive());
  EXPECT_EQ(frameLevel->text(), "3 lvl.");
  EXPECT_FALSE(Part(hats->GetItemView("8"), "_levelText")->isActive());
  EXPECT_FALSE(Part(hats->GetItemView("8"), "_timerText")->isActive()) << "a good that never expires shows no time";
}

TEST_F(GoodsStripsTest, AnEmptyBagShowsThePlaceholderWhoseTapIsHandledOnceHoweverOftenTheStripIsFilled) {
  int taps = 0;
  int cellTaps = 0;
  // The handlers are set once, before any filling. Separate counters show which one ran: a
  // placeholder tap that also reached the cell handler would make cellTaps 2 at the end.
  hats->SetHandlers([&](const ExpiredGood&, engine::Rect) { ++cellTaps; }, [&] { ++taps; });
  InventoryBag empty(Artifact::Type::Hats);
  // If each filling added its own listener to the placeholder button, the single click below would
  // count three taps instead of one.
  for (int i = 0; i < 3; ++i) hats->SetData(empty.readOnly(), std::nullopt, {});
  hats->MakePendingCells(10, 10);
  EXPECT_TRUE(hats->placeholderShown());
  EXPECT_TRUE(Ids(hats).empty());
  hats->SetPlaceholderText("No hats");
  EXPECT_EQ(engine::TemplateParts(root->FindChild("_hats")).Find<engine::Text>("_text")->text(), "No hats");
  engine::TemplateParts(root->FindChild("_hats")).Find<engine::Button>("_placeholderButton")->Click();
  EXPECT_EQ(taps, 1);

  InventoryBag one(Artifact::Type::Hats);
  one.goods.push_back(Good(Artifact::Type::Hats, "h1"));
  // The same strip goes from empty to one good, so the placeholder has to be taken away again and
  // not merely left out of a first filling.
  hats->SetData(one.readOnly(), std::nullopt, {});
  hats->MakePendingCells(10, 10);
  EXPECT_FALSE(hats->placeholderShown());
  hats->GetItemView("h1")->OnPressed();
  EXPECT_EQ(cellTaps, 1);
}

TEST_F(GoodsStripsTest, TheEmptyCellTakesTheKindOffAndTheNameColoursShowsTheOwnNameAsText) {
  std::vector<Artifact::Type> takenOff;
  nameColors->SetEmptyItemPressed([&](Artifact::Type type) { takenOff.push_back(type); });
  // A name with tags in it: the text has to hold the tags exactly as given.
  nameColors->SetOwnFirstName("<b>Mira</b>");
  InventoryBag bag(Artifact::Type::NameColors);
  bag.goods.push_back(Good(Artifact::Type::NameColors, "c1"));
  nameColors->SetData(bag.readOnly(), std::nullopt, {});
  EXPECT_TRUE(nameColors->emptyItemSelected()) << "nothing worn: the empty cell is checked";
  EXPECT_FALSE(nameColors->placeholderShown()) << "an optional kind shows its empty cell, not the placeholder";
  auto* name = engine::TemplateParts(root->FindChild("_nameColors")).Find<engine::Text>("_nameWithColor");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "<b>Mira</b>");

  auto* button = engine::TemplateParts(root->FindChild("_nameColors")).Find<engine::Button>("_emptyItem_6");
  ASSERT_TRUE(button) << "the empty cell's button is named after its kind";
  button->Click();
  EXPECT_EQ(takenOff, (std::vector<Artifact::Type>{Artifact::Type::NameColors}));

  // Neither MakePendingCells nor a step has run in this test, so the empty cell's check mark must
  // follow the worn id alone and not wait for c1's cell.
  nameColors->SetActiveElement(std::string("c1"));
  EXPECT_FALSE(nameColors->emptyItemSelected());
  nameColors->SetActiveElement(std::nullopt);
  EXPECT_TRUE(nameColors->emptyItemSelected());
  button->Click();
  EXPECT_EQ(takenOff.size(), 2u) << "one call a tap, however often the cell was set";
}

TEST_F(GoodsStripsTest, ALeaguesEffectCardShowsItsKindAndTheLeaguesNameAsText) {
  auto* card = root->FindChild("_promoCard")->FindComponent<PromoEffectView>();
  ASSERT_TRUE(card);
  struct Case {
    EffectType type;
    const char* header;
  };
  // One card is filled four times over, so each SetData has to replace the header left by the kind
  // before it.
  for (const Case c : {Case{EffectType::RoomEnter, "Room Enter"}, Case{EffectType::RoomExit, "Room Exit"},
                       Case{EffectType::MoveToCenter, "Move to Center"}, Case{EffectType::PlayerChoose, "Player Choose"}}) {
    EffectItem item;
    item.effectId = 1;
    item.type = c.type;
    LeagueConfig league;
    league.leagueId = 15;
    league.name = "<i>Gold</i> league";
    card->SetData(item, league);
    EXPECT_EQ(engine::TemplateParts(card->sceneObject()).Find<engine::Text>("_effectTypeHeaderText")->text(), c.header);
    EXPECT_EQ(engine::TemplateParts(card->sceneObject()).Find<engine::Text>("_leagueText")->text(), "<i>Gold</i> league");
  }
  EXPECT_EQ(card->rarity(), 0u) << "no catalogue: no rarity";
  EXPECT_FALSE(Part(card, "_rarityImage")->isActive());
  EXPECT_FALSE(Part(card, "_previewButton")->isActive()) << "no preview to open: no preview button";
}

}  // namespace
}  // namespace vorltest::progress
