// The gallery's pet panel on the gallery's own prefab: which pet may take the place of the one in
// its slot, which buttons a locked or top-level pet shows, the card it fills, and the presses it
// hands on, each once and only while it shows a pet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetGalleryInfoPanel.h"
#include "progress/pets/PetInfoItem.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::PetsGalleryItem;

// Fixture that shows the panel from the gallery's prefab and records the ids its callbacks hand
// on, in the order of the presses. gtest builds a new fixture object for each test, so both lists
// start empty.
class PetGalleryInfoPanelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    screen = engine::Prefabs::Instantiate("Scenes/hdpi/PetsGalleryScreen", engine::Ui::canvas());
    // A missing prefab or child ends as a null panel, which the single assertion below reports
    // instead of a crash.
    engine::SceneObject* root = screen ? screen->FindChild("_petGalleryInfoPanel", true) : nullptr;
    panel = root ? root->FindComponent<Vorl::PetGalleryInfoPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    Step(2);
  }
  // Builds a pet whose storage holds 3 ticks of 10, so a full one yields 30 whatever producedTicks
  // says. The id doubles as the name, which the card test reads.
  static PetsGalleryItem MakePet(const char* id, int level, bool temporary = false, int producedTicks = 0) {
    auto pet = std::make_shared<Vorl::Config::Pet>();
    pet->id = id;
    pet->name = id;
    pet->type = 4;
    pet->subtype = 1;
    pet->rarity = Vorl::Config::PetRarityTypes::rare;
    pet->level = level;
    pet->isTemporary = temporary;
    pet->production = std::make_shared<Vorl::Config::Production>();
    pet->production->maxTickAmount = 3;
    pet->production->currentState = producedTicks;
    pet->production->products.push_back(Vorl::ProductBasic{10, Vorl::ProductType(1)});
    return pet;
  }
  // The callbacks only note the id, so a press handed on twice shows as an extra entry.
  void ShowWithCounts(const PetsGalleryItem& pet, const PetsGalleryItem& occupant) {
    panel->Show(pet, occupant, [this](const PetsGalleryItem& p) { placed.push_back(p->id); },
                [this](const PetsGalleryItem& p) { merged.push_back(p->id); }, nullptr);
  }
  engine::SceneObject* screen = nullptr;
  Vorl::PetGalleryInfoPanel* panel = nullptr;
  std::vector<std::string> placed, merged;
};

TEST_F(PetGalleryInfoPanelTest, APetTakesItsKindsPlaceOnlyFromALowerLevelAndNeverFromATopLevelVisitor) {
  struct Row {
    const char* name;
    PetsGalleryItem pet;
    PetsGalleryItem occupant;  // none: the slot is empty
    bool canPlace;
  };
  // The same object serves as pet and occupant in the last row, as when the gallery shows a pet
  // that already stands in its slot.
  auto inSlot = MakePet("placed", 4);
  inSlot->isInSlot = true;
  // The pet needs a strictly higher level than the occupant, so 5 over 5 is refused. A temporary
  // occupant at level 10 holds its place even against level 11, while a temporary one at level 2
  // gives way to level 4.
  const Row rows[] = {
      {"an empty slot", MakePet("a", 1), nullptr, true},
      {"a level 3 below a level 5", MakePet("a", 3), MakePet("b", 5), false},
      {"a level 6 over a level 5", MakePet("a", 6), MakePet("b", 5), true},
      {"an equal level", MakePet("a", 5), MakePet("b", 5), false},
      {"a higher level over a temporary level-10 pet", MakePet("a", 11), MakePet("b", 10, true), false},
      {"a higher level over a lasting level-10 pet", MakePet("a", 11), MakePet("b", 10), true},
      {"a higher level over a lower temporary pet", MakePet("a", 4), MakePet("b", 2, true), true},
      {"the pet already in its slot", inSlot, inSlot, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShowWithCounts(row.pet, row.occupant);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->sceneObject()->isActive());
    EXPECT_EQ(panel->setInSlotButton()->interactable(), row.canPlace);
    EXPECT_TRUE(panel->setInSlotButton()->sceneObject()->isActive());
    // Clicked in the refused rows too: a button that is not interactable must hand nothing on.
    // Four of the eight rows are placeable, hence four entries in placed.
    panel->setInSlotButton()->Click();
  }
  EXPECT_EQ(placed, (std::vector<std::string>{"a", "a", "a", "a"})) << "only the placeable rows hand the press on";
}

TEST_F(PetGalleryInfoPanelTest, ALockedPetShowsNoButtonsAndATopLevelPetCannotOpenTheMerge) {
  struct Row {
    const char* name;
    int level;
    bool locked;
    bool buttonsShown, canMerge;
  };
  // Level 10 keeps the merge button visible but switches it off. The locked pet is the reverse:
  // its merge button stays interactable while its object is inactive, and the click must still
  // hand nothing on. That leaves the level 9 pet alone in merged.
  for (const Row& row : {Row{"a level 9 pet", 9, false, true, true}, Row{"a level 10 pet", 10, false, true, false},
                         Row{"a locked pet", 2, true, false, true}}) {
    SCOPED_TRACE(row.name);
    auto pet = MakePet(row.name, row.level);
    pet->isLocked = row.locked;
    ShowWithCounts(pet, nullptr);
    EXPECT_EQ(panel->updateButton()->sceneObject()->isActive(), row.buttonsShown);
    EXPECT_EQ(panel->setInSlotButton()->sceneObject()->isActive(), row.buttonsShown);
    EXPECT_EQ(panel->updateButton()->interactable(), row.canMerge);
    panel->updateButton()->Click();
  }
  EXPECT_EQ(merged, std::vector<std::string>{"a level 9 pet"});
}

TEST_F(PetGalleryInfoPanelTest, TheCardShowsThePetsYieldAndAHiddenPanelHandsNothingOn) {
  ShowWithCounts(MakePet("Hoot", 2), nullptr);
  Vorl::PetInfoItem* card = panel->item();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->nameText()->text(), "Hoot");
  EXPECT_EQ(card->levelItem()->levelText()->text(), "2");
  EXPECT_EQ(card->starsPanel()->shownStars(), 3);
  EXPECT_FALSE(card->timerShown());
  // A full storage of three ticks of ten.
  EXPECT_EQ(card->resourceInfoPanel()->shownRewards(), std::vector<std::string>{"30"});
  panel->Hide();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(panel->sceneObject()->isActive());
  // The handlers are called directly, past the buttons, so the panel itself has to refuse a press
  // while it is hidden.
  panel->OnSetInSlotPressed();
  panel->OnShowMergeViewPressed();
  EXPECT_TRUE(placed.empty());
  EXPECT_TRUE(merged.empty());
  // Shown again, then closed by its own button: closed as by a hide.
  ShowWithCounts(MakePet("Hoot", 2), nullptr);
  // Searched from the screen's root, and asserted first because the next line dereferences the
  // result.
  ASSERT_NE(screen->FindChild("_closeInfoButton", true), nullptr);
  screen->FindChild("_closeInfoButton", true)->FindComponent<engine::Button>()->Click();
  EXPECT_TRUE(panel->isHidden());
}

}  // namespace
}  // namespace vorltest
