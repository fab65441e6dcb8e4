// The profile's super-league page in the profile screen's own prefab: one cell per cup (an empty
// cup for a league not won), a picture address from the cup's template, the grid one row closed
// and every row open, and no page without cups.
#include <gtest/gtest.h>

#include "data/player/ProfileSubRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "social/profile/widgets/LeagueCupsWidget.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using namespace Vorl;

class LeagueCupsWidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Scenes/hdpi/ProfileScreen", engine::Ui::canvas());
    Step(2);
    ASSERT_NE(root, nullptr);
    page = engine::TemplateParts(root).Find<ProfileSuperLeaguesWidget>("_superLeaguesWidget");
    ASSERT_NE(page, nullptr);
    grid = engine::TemplateParts(page->sceneObject()).Find<LeagueCupsWidget>("_leagueCupsWidget");
    ASSERT_NE(grid, nullptr);
  }
  ProfileLeaguesWidgetData Data(std::vector<LeagueCup>& cups) {
    ProfileLeaguesWidgetData data;
    for (LeagueCup& cup : cups) data.cups.push_back(cup.readOnly());
    return data;
  }
  engine::SceneObject* root = nullptr;
  ProfileSuperLeaguesWidget* page = nullptr;
  LeagueCupsWidget* grid = nullptr;
};

TEST_F(LeagueCupsWidgetTest, ACupsPictureComesFromItsTemplate) {
  LeagueCup named(31, 2);
  named.urlTemplates = "https://cdn.example.invalid/super/{leagueId}.png";
  LeagueCup plain(32, 1);
  plain.urlTemplates = "https://cdn.example.invalid/super/cup.png";
  EXPECT_EQ(ProfileSuperLeaguesWidget::CupImageUrl(*named.readOnly()), "https://cdn.example.invalid/super/31.png");
  EXPECT_EQ(ProfileSuperLeaguesWidget::CupImageUrl(*plain.readOnly()), "https://cdn.example.invalid/super/cup.png")
      << "a template without the id stays as it is";
}

TEST_F(LeagueCupsWidgetTest, TheGridShowsEveryCupAndOpensFromOneRowToAll) {
  std::vector<LeagueCup> cups;
  for (uint32_t id = 31; id < 40; ++id) {
    LeagueCup cup(id, id == 33 ? 0 : 1);
    cup.shortName = "League " + std::to_string(id);
    cups.push_back(cup);
  }
  auto data = Data(cups);
  page->SetData(&data, false);
  Step(2);
  ASSERT_EQ(grid->cupCount(), 9u);
  EXPECT_EQ(engine::TemplateParts(grid->sceneObject()).Find<engine::Text>("_titleText")->text(), "Player wins ");
  EXPECT_FALSE(grid->cupsGroupExpanded());
  ASSERT_GT(grid->closedGridHeight(), 0);
  ASSERT_GT(grid->openedGridHeight(), grid->closedGridHeight()) << "nine cups need more than one row";
  EXPECT_FLOAT_EQ(grid->gridHeight(), grid->closedGridHeight());

  grid->OnExpandCupsButtonPressed();
  Step(60);
  EXPECT_TRUE(grid->cupsGroupExpanded());
  EXPECT_FLOAT_EQ(grid->gridHeight(), grid->openedGridHeight());
  grid->OnExpandCupsButtonPressed();
  Step(60);
  EXPECT_FLOAT_EQ(grid->gridHeight(), grid->closedGridHeight());

  // A refill closes the grid again; the own profile reads its own title.
  grid->OnExpandCupsButtonPressed();
  Step(10);
  page->SetData(&data, true);
  EXPECT_FALSE(grid->cupsGroupExpanded());
  EXPECT_FLOAT_EQ(grid->gridHeight(), grid->closedGridHeight());
  EXPECT_EQ(engine::TemplateParts(grid->sceneObject()).Find<engine::Text>("_titleText")->text(), "Your wins ");

  std::vector<LeagueCup> none;
  auto empty = Data(none);
  page->SetData(&empty, true);
  EXPECT_FALSE(grid->sceneObject()->isActive()) << "no cups, no grid";
  page->SetData(nullptr, true);
}

}  // namespace
}  // namespace vorltest::social
