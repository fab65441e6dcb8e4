// The pet box's odds popup on its own prefab: the rows the server's texts show, in the template's
// order whatever the list's, only the exact "0%" hidden, and no popup for a box the odds omit;
// the gallery's grid filled from empty over frames, ending with every pet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetsProbabilityPopup.h"
#include "progress/pets/PetsScreenWidgets.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::PetsProbabilityPopup;

class PetsProbabilityPopupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    // Box 2 lists its rarities out of order; box 3 writes zero in other ways.
    modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"petOffers":{"probabilityCfg":[
        {"petBoxType":2,"rarityProb":[{"rarity":5,"prob":"0%"},{"rarity":3,"prob":"9.5%"},{"rarity":1,"prob":"90.5%"}]},
        {"petBoxType":3,"rarityProb":[{"rarity":2,"prob":"0.0%"},{"rarity":4,"prob":"0 %"}]}]}})"}}});
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetsProbabilityPopup", engine::Ui::canvas());
    popup = root ? root->FindComponent<PetsProbabilityPopup>() : nullptr;
    Step();
  }
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  // The shown rows as "rarity text", in the template's order.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (Vorl::RarityProbView* row : popup->rarityViews())
      if (row->sceneObject()->isActive()) rows.push_back(std::to_string(static_cast<int>(row->rarity())) + " " + row->probText()->text());
    return rows;
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  PetsProbabilityPopup* popup = nullptr;
};

TEST_F(PetsProbabilityPopupTest, ABoxShowsItsNonZeroRaritiesInTheTemplatesOrder) {
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->rarityViews().size(), 5u);
  struct Case {
    int32_t box;
    bool shown;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {2, true, {"1 90.5%", "3 9.5%"}},
      {3, true, {"2 0.0%", "4 0 %"}},  // only the exact "0%" hides a row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    popup->Show(engine::Rect{200, 200, 40, 40}, c.box);
    EXPECT_EQ(popup->isVisible(), c.shown);
    EXPECT_EQ(Rows(), c.rows);
    popup->Hide();
    Step(30);
  }
}

TEST_F(PetsProbabilityPopupTest, ABoxTheOddsOmitShowsNoPopup) {
  ASSERT_NE(popup, nullptr);
  popup->Show(engine::Rect{200, 200, 40, 40}, 7);
  Step();
  EXPECT_FALSE(popup->isVisible());
}

// The house's places: 3 of 5 occupied reads 3/5 with the alert mark and a press shows the hint; a
// full house shows no alert and a press does nothing; an empty house reads 0/0 as full.
TEST_F(PetsProbabilityPopupTest, TheSlotsInfoCountsTheOccupiedPlacesAndHintsOnlyWhileSomeAreFree) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetSlotsInfoView", engine::Ui::canvas());
  auto* info = root ? root->FindComponent<Vorl::PetSlotsInfoView>() : nullptr;
  ASSERT_NE(info, nullptr);
  auto* button = engine::TemplateParts(root).Find<engine::Button>("_button");
  ASSERT_NE(button, nullptr);
  auto slots = [](size_t all, size_t occupied) {
    std::vector<Vorl::Config::PetLocationSlot> made(all);
    for (size_t i = 0; i < occupied; ++i) made[i].pet = std::make_shared<Vorl::Config::Pet>();
    return made;
  };
  const struct {
    size_t all, occupied;
    const char* text;
    bool full;
  } cases[] = {{5, 3, "3/5", false}, {5, 5, "5/5", true}, {0, 0, "0/0", true}, {2, 0, "0/2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    info->Initialize(slots(c.all, c.occupied));
    EXPECT_EQ(info->slotCountText()->text(), c.text);
    EXPECT_EQ(info->isFull(), c.full);
    EXPECT_EQ(info->alertShown(), !c.full);
    EXPECT_FALSE(info->hintShown());
    button->Click();
    Step();
    EXPECT_EQ(info->hintShown(), !c.full);
  }
}

class PetsGalleryGridTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    screen = engine::Prefabs::Instantiate("Scenes/hdpi/PetsGalleryScreen", engine::Ui::canvas());
    engine::SceneObject* grid = screen ? screen->FindChild("_galleryGridAdapter", true) : nullptr;
    adapter = grid ? grid->FindComponent<Vorl::PetsOsaGridAdapter>() : nullptr;
    if (adapter) adapter->Initialize(nullptr, nullptr);
    Step(2);
    for (int i = 0; i < 60; ++i) {
      auto pet = std::make_shared<Vorl::Config::Pet>();
      pet->id = "p" + std::to_string(i);
      pet->name = "Pet " + std::to_string(i);
      pet->type = 1 + i % 6;
      pet->rarity = Vorl::Config::PetRarityTypes::common;
      pet->level = 1;
      pets.push_back(pet);
    }
  }
  std::string FirstCellsPet() const {
    engine::SceneObject* row = adapter->list()->ViewForIndex(0);
    auto* card = row ? row->FindComponentInChildren<Vorl::PetGridItem>(true) : nullptr;
    return card && card->pet() ? card->pet()->id : "";
  }
  engine::SceneObject* screen = nullptr;
  Vorl::PetsOsaGridAdapter* adapter = nullptr;
  std::vector<Vorl::PetsGalleryItem> pets;
};

TEST_F(PetsGalleryGridTest, AnEmptyGridsFirstFillComesOverFramesAndEndsWithEveryPetEvenWhenHidden) {
  ASSERT_NE(adapter, nullptr);
  adapter->SetData(pets);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !adapter->filling(); }, 120)) << "the fill ends";
  EXPECT_EQ(adapter->list()->itemCount(), 60);
  EXPECT_EQ(FirstCellsPet(), "p0");
  // A grid with cells binds a new list where they stand, at once.
  std::vector<Vorl::PetsGalleryItem> reversed(pets.rbegin(), pets.rend());
  adapter->SetData(reversed);
  EXPECT_FALSE(adapter->filling());
  EXPECT_EQ(adapter->list()->itemCount(), 60);
  EXPECT_EQ(FirstCellsPet(), "p59");
  // Emptied and filled again, then hidden before the fill ends: the whole list stands.
  adapter->SetData({});
  EXPECT_EQ(adapter->list()->itemCount(), 0);
  Step();
  adapter->SetData(pets);
  screen->SetActive(false);
  EXPECT_FALSE(adapter->filling());
  EXPECT_EQ(adapter->list()->itemCount(), 60);
  screen->SetActive(true);
  Step(2);
  EXPECT_EQ(FirstCellsPet(), "p0");
}

}  // namespace
}  // namespace vorltest
