// The profile's super-league page in the profile screen's own prefab: one cell per cup (an empty
// cup for a league not won), a picture address from the cup's template, the grid one row closed
// and every row open, and no page without cups. And the league page's cups: the player's merged
// with an empty cup of every configured league.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/records/ProfileSubRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "social/profile/widgets/LeagueCupsWidget.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using namespace Vorl;

class LeagueCupsWidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Scenes/hdpi/ProfileScreen", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    // The page sits off the screen in the leagues pager, which keeps every page awake on the
    // profile screen.
    if (auto* pager = engine::TemplateParts(root).Find<Widgets::HorizontalPager>("_additionalContentPager")) pager->enableClipping = false;
    Step(2);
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

TEST(LeaguePageCups, ThePlayersCupsMergeWithAnEmptyCupOfEveryConfiguredLeagueByLeague) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint32_t, uint32_t>> won;  // league id, count, in the profile's order
    std::vector<uint32_t> configured;                // in the configuration's order
    std::vector<std::pair<uint32_t, uint32_t>> shown;
  };
  const Case cases[] = {
      {"no cups: every league empty, in league order", {}, {3, 1, 2}, {{1, 0}, {2, 0}, {3, 0}}},
      {"the cups won keep their counts among the empty ones", {{2, 4}, {1, 1}}, {1, 2, 3}, {{1, 1}, {2, 4}, {3, 0}}},
      {"a cup of a league the configuration lacks stays", {{9, 2}}, {1, 2}, {{1, 0}, {2, 0}, {9, 2}}},
      {"without a configuration only the cups won, sorted", {{5, 1}, {2, 3}}, {}, {{2, 3}, {5, 1}}},
      {"a configured league listed twice gets one empty cup", {}, {4, 4}, {{4, 0}}},
      {"nothing at all", {}, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<LeagueCup> cups;
    for (auto [league, count] : c.won) {
      cups.emplace_back(league, count);
      cups.back().shortName = "won " + std::to_string(league);
    }
    std::vector<LeagueCupReadOnly*> views;
    for (LeagueCup& cup : cups) views.push_back(cup.readOnly());
    std::vector<LeagueConfig> leagues;
    for (uint32_t id : c.configured) {
      leagues.emplace_back();
      leagues.back().leagueId = id;
    }
    const std::vector<LeagueCup> merged = ProfileScreenView::MergeUserCupsAndConfig(views, leagues);
    std::vector<std::pair<uint32_t, uint32_t>> shown;
    for (const LeagueCup& cup : merged) {
      shown.emplace_back(cup.leagueId, cup.count);
      const bool won = std::any_of(c.won.begin(), c.won.end(), [&](auto w) { return w.first == cup.leagueId; });
      EXPECT_EQ(cup.shortName, won ? "won " + std::to_string(cup.leagueId) : "") << c.name << ": a won cup is copied whole";
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

}  // namespace
}  // namespace vorltest::social
