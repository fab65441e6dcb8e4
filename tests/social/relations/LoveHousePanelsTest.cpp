// The love house screen's panels in the screen's own template: the level views spread along the
// bar and taken back from their pool, the couple's panel with too few partners, and the rings'
// grid filled anew when the public ring changes.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationshipRecords.h"
#include "social/relations/LoveHousePanels.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

class LoveHousePanelsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen = engine::Prefabs::Instantiate("Scenes/hdpi/LoveHouseScreen", engine::Ui::canvas());
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    Step();
    parts = std::make_unique<engine::TemplateParts>(screen);
  }
  static std::vector<Vorl::Config::LoveHouseLevel> Levels(int count) {
    std::vector<Vorl::Config::LoveHouseLevel> levels;
    for (int i = 1; i <= count; ++i) levels.push_back({i, (i - 1) * 1000});
    return levels;
  }
  engine::SceneObject* screen = nullptr;
  std::unique_ptr<engine::TemplateParts> parts;
};

TEST_F(LoveHousePanelsTest, LevelViewsSpreadAlongTheBarAndComeBackFromTheirPool) {
  using Panel = Vorl::LoveHouseProgressPanel;
  struct Case {
    int index, count;
    float bar, view, offset;
  };
  // One level has nowhere to spread to; a bar narrower than its view keeps every level at the start.
  const Case cases[] = {{0, 4, 560, 76, 0}, {3, 4, 560, 76, 484}, {1, 4, 560, 76, 484.0f / 3}, {0, 1, 560, 76, 0},
                        {2, 3, 50, 76, 0},  {-1, 4, 560, 76, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Panel::LevelOffset(c.index, c.count, c.bar, c.view), c.offset) << c.index << " of " << c.count;

  auto* panel = parts->Find<Panel>("_progressPanel");
  ASSERT_NE(panel, nullptr);
  panel->UpdateProgress(2, 1500, Levels(4));
  ASSERT_EQ(panel->visibleLevels().size(), 4u);
  EXPECT_EQ(panel->madeLevels(), 4);
  std::vector<bool> reached;
  for (auto* view : panel->visibleLevels()) reached.push_back(view->isReached());
  EXPECT_EQ(reached, (std::vector<bool>{true, true, false, false}));
  EXPECT_FLOAT_EQ(panel->fill(), 0.5f) << "level 2 of 4 and half way to level 3";

  // Fewer levels: the rest wait in the pool; more: the pool is used up before one more is made.
  panel->UpdateProgress(1, 0, Levels(2));
  EXPECT_EQ(panel->visibleLevels().size(), 2u);
  EXPECT_EQ(panel->pooledLevels(), 2u);
  panel->UpdateProgress(5, 9000, Levels(5));
  EXPECT_EQ(panel->visibleLevels().size(), 5u);
  EXPECT_EQ(panel->pooledLevels(), 0u);
  EXPECT_EQ(panel->madeLevels(), 5);
  EXPECT_FLOAT_EQ(panel->fill(), 1.0f) << "the top level is full";
  // No levels at all: nothing shown, the bar full rather than a NaN.
  panel->UpdateProgress(3, 10, {});
  EXPECT_TRUE(panel->visibleLevels().empty());
  EXPECT_FLOAT_EQ(panel->fill(), 1.0f);
}

TEST_F(LoveHousePanelsTest, TheCoupleNeedsAPartnerForEachViewAndTheRingsAreHeldOnce) {
  auto* couple = parts->Find<Vorl::LoveHousePartnersInfoPanel>("_partnersPanel");
  ASSERT_NE(couple, nullptr);
  ASSERT_EQ(couple->partnerViews().size(), 2u);
  Vorl::Config::LoveHouseConfig house;
  for (const char* name : {"Ann", "<b>Ben</b>"}) {
    Vorl::ShortProfile p;
    p.userId = house.partners.size() + 700;
    p.firstName = name;
    house.partners.push_back(p);
  }
  std::vector<uint64_t> pressed;
  couple->Initialize(house, "1500", 3, [&](const Vorl::ShortProfile& p) { pressed.push_back(p.userId); });
  EXPECT_EQ(couple->partnerViews()[1]->partner().firstName, "<b>Ben</b>");
  EXPECT_EQ(couple->daysText()->text(), "3 days together");
  couple->partnerViews()[1]->OnPressed();
  EXPECT_EQ(pressed, std::vector<uint64_t>{701});
  // One partner for two views: logged, and the views keep the couple they showed.
  house.partners.resize(1);
  house.partners[0].firstName = "Cleo";
  couple->Initialize(house, "0", 0, nullptr);
  EXPECT_EQ(couple->partnerViews()[0]->partner().firstName, "Ann");

  auto* rings = parts->Find<Vorl::LoveHouseRingsPanel>("_ringsPanel");
  ASSERT_NE(rings, nullptr);
  std::vector<Vorl::LoveHouseRingData> items(3);
  for (int i = 0; i < 3; ++i) items[static_cast<size_t>(i)].ringData.id = i + 1;
  items[1].isMain = true;
  rings->Initialize(items, [](const Vorl::LoveHouseRingData&) {});
  ASSERT_NE(rings->grid(), nullptr);
  ASSERT_EQ(rings->grid()->count(), 3);
  EXPECT_TRUE(rings->grid()->GetData()[1].isMain);
  // Filled again (the public ring changed): the grid holds the rings once, not twice.
  items[1].isMain = false;
  items[2].isMain = true;
  rings->Initialize(items, nullptr);
  ASSERT_EQ(rings->grid()->count(), 3);
  EXPECT_TRUE(rings->grid()->GetData()[2].isMain);
}

}  // namespace
}  // namespace vorltest::social
