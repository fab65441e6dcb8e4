/*
 * Checks two list adapters from one prefab: an avatar picker that keeps a selected value, and a
 * grid of loot box cells. SetUp finds both adapters, each test initializes the one it uses and
 * gives it data, and Step lets the rows appear before they are read.
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/FeatureListAdapters.h"
#include "ui/widgets/player/GoodViews.h"

namespace {

using namespace Vorl::Widgets;

class FeatureListsTest : public vorltest::EngineTest {
 protected:
  // The base runs first because the prefab needs the engine and its canvas.
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/FeatureLists", engine::Ui::canvas());
    avatars = root->FindChild("_avatars")->FindComponent<GeneratedAvatarsAdapter>();
    loot = root->FindChild("_lootBox")->FindComponent<LootBoxPreviewOsaGridAdapter>();
  }
  engine::SceneObject* root = nullptr;
  GeneratedAvatarsAdapter* avatars = nullptr;
  LootBoxPreviewOsaGridAdapter* loot = nullptr;
};

TEST_F(FeatureListsTest, AvatarPickerChoosesTheMiddleRowAndSelectsByPicture) {
  ASSERT_NE(avatars, nullptr);
  avatars->Initialization(nullptr);
  avatars->ResetDataTo({"a", "b", "c", "d", "e"});
  Step(1);
  // The middle one of the rows in sight is chosen.
  const auto visible = avatars->list()->VisibleIndices();
  ASSERT_FALSE(visible.empty());
  // With five rows in sight this takes the third, and with four also the third, since the division
  // rounds down.
  const std::string middle = *avatars->ItemAt(visible[visible.size() / 2]);
  EXPECT_EQ(avatars->selectedValue.value(), middle);
  // Starts capturing before the request, so that the message about the unknown item is caught.
  vorltest::LogCapture logs;
  avatars->SelectElement("z");
  Step(10);
  EXPECT_TRUE(logs.Contains("[GeneratedAvatarsAdapter] Requested select of non-present item 'z'"));
  EXPECT_EQ(avatars->selectedValue.value(), middle) << "an unknown picture leaves the choice";
  avatars->SelectElement("e");
  // Selecting takes time, so the value is read after 15 steps and not right after the call.
  Step(15);
  EXPECT_EQ(avatars->selectedValue.value(), "e");
  avatars->SelectElement("a");
  Step(15);
  EXPECT_EQ(avatars->selectedValue.value(), "a") << "the nearest repeat: one row on, not four back";
}

TEST_F(FeatureListsTest, LootBoxCellsShowTheirGoods) {
  ASSERT_NE(loot, nullptr);
  loot->Initialization(nullptr);
  std::vector<LootBoxPreview> cells;
  for (int i = 0; i < 4; ++i) {
    auto cell = std::make_shared<LootBoxPreviewData>();
    // Only cell 0 is of the Frames type; its level text is the one checked.
    cell->good.type = i == 0 ? Vorl::Artifact::Type::Frames : Vorl::Artifact::Type::Bottles;
    cell->good.displayLevel = 4;
    // Cell 1 alone is selectable, and the checkmark must follow this flag.
    cell->isSelectable = i == 1;
    cells.push_back(cell);
  }
  loot->SetData(cells);
  Step(1);
  auto view = [&](int i) { return loot->list()->ViewForIndex(i)->FindComponentInChildren<GoodView>(true); };
  ASSERT_NE(loot->list()->ViewForIndex(1), nullptr);
  ASSERT_NE(view(0), nullptr);
  ASSERT_NE(view(1), nullptr);
  EXPECT_TRUE(view(0)->_levelText->sceneObject()->isActive());
  EXPECT_EQ(view(0)->_levelText->text(), "4 lvl.");
  EXPECT_FALSE(view(0)->_selectedCheckmark->isActive());
  EXPECT_TRUE(view(1)->_selectedCheckmark->isActive());
}

}  // namespace
