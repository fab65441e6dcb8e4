// The hall of fame as the player sees it: at least ten places a list, thrones by place, free
// places named so, the tab's countdown, the loading screen's strip from the kept copy of the top,
// and the tutorial that waits for the tap on the hall of fame's tab.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/ShortProfile.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/HallOfFameItems.h"
#include "progress/leagues/HallOfFamePanel.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// The panels run against a real PlayerStats and GameConfig on one scene object, both made before a
// test builds its prefab.
class HallOfFamePanelsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = engine::SceneObject::Create("Boot");
    holder->MakeComponent<PlayerStats>();
    config = holder->MakeComponent<GameConfig>();
    // The ids are out of order, with the highest in the middle, so the tour's title can read
    // "League 7" only if the top league is found by id and not by position.
    for (uint32_t id : {1u, 7u, 3u}) {
      LeagueConfig league;
      league.leagueId = id;
      league.name = "League " + std::to_string(id);
      config->leaguesConfig.push_back(league);
    }
  }
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
  // Works for both the monthly and the tour entry types, which share these fields. The points fall
  // by one from 1000, so the list is already in order of place: entry 0 is P1 with 1000 points,
  // entry 2 is P3 with 998.
  template <class Entry>
  static std::vector<Entry> Entries(int count) {
    std::vector<Entry> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      list[static_cast<size_t>(i)].shortProfile = std::make_shared<ShortProfile>();
      list[static_cast<size_t>(i)].shortProfile->userId = static_cast<uint64_t>(100 + i);
      list[static_cast<size_t>(i)].shortProfile->firstName = "P" + std::to_string(i + 1);
      list[static_cast<size_t>(i)].points = static_cast<uint64_t>(1000 - i);
    }
    return list;
  }
  engine::SceneObject* holder = nullptr;
  GameConfig* config = nullptr;
};

// Three monthly entries are fewer than the ten places and twelve tour entries are more, so one
// test covers both filling up and not cutting off.
TEST_F(HallOfFamePanelsTest, TheMonthKeepsTenPlacesWithThronesAndTheTourShowsEveryEntry) {
  auto* panel = Make<HallOfFamePanel>("Widgets/hdpi/Leagues/HallOfFamePanel");
  ASSERT_NE(panel, nullptr);
  HallOfFameTop top;
  top.monthly = std::make_shared<HallOfFameTopMonthly>();
  top.monthly->userList = Entries<Config::HallOfFameUserTop>(3);
  top.monthly->userList[0].cupsAmount = 4;
  top.monthly->finishTime = 4102444800;
  top.tour = std::make_shared<HallOfFameTopTour>();
  top.tour->userList = Entries<Config::HallOfFameUserTopShort>(12);
  // Differs from the month's finish time, so the time shown tells which tab it came from.
  top.tour->finishTime = 4000000000;
  panel->Initialize(top);

  const std::vector<std::string> month = panel->shownNames();
  ASSERT_EQ(month.size(), 10u);
  EXPECT_EQ(month[0], "P1");
  EXPECT_EQ(month[2], "P3");
  // Entries fill indexes 0 to 2, and the seven places after them are free.
  for (size_t i = 3; i < 10; ++i) EXPECT_EQ(month[i], "Place is free") << i;
  // The first place has an item of its own, so this list starts at the second place: items[0] is
  // place 2, items[1] is P3, and items[2] is place 4, the first free one.
  const auto& items = panel->monthTop()->items();
  EXPECT_EQ(panel->monthTop()->firstPlaceItem()->cupsAmount()->text(), "4");
  EXPECT_EQ(items[0]->throneSprite(), "emoji:🥈");
  EXPECT_EQ(items[1]->throneSprite(), "emoji:🥉");
  EXPECT_EQ(items[2]->throneSprite(), "emoji:🪑");
  EXPECT_TRUE(items[1]->infoShown());
  EXPECT_FALSE(items[2]->infoShown()) << "a free place shows no points";
  EXPECT_EQ(panel->shownFinishTime(), 4102444800u);

  // Tab 1 is the tour. The names, the title and the countdown must all follow the switch, without
  // another Initialize.
  panel->OnTabChanged(1);
  EXPECT_FALSE(panel->isMonth());
  EXPECT_EQ(panel->shownFinishTime(), 4000000000u);
  EXPECT_EQ(panel->tourTitle()->text(), "League 7") << "the top league's name";
  const std::vector<std::string> tour = panel->shownNames();
  ASSERT_EQ(tour.size(), 12u) << "no empty row";
  EXPECT_EQ(tour[11], "P12");

  // A top without its parts: ten free places and ten empty rows, the times unknown.
  panel->Initialize(HallOfFameTop{});
  // The tour tab was open before this second Initialize, so it also shows that Initialize goes
  // back to the month.
  EXPECT_TRUE(panel->isMonth());
  EXPECT_EQ(panel->shownNames(), std::vector<std::string>(10, "Place is free"));
  panel->ChangeTab(false);
  // Both lists are filled up to ten, but an empty tour row has no name, whereas a free monthly
  // place is labelled.
  EXPECT_EQ(panel->shownNames(), std::vector<std::string>(10, ""));
  EXPECT_EQ(panel->shownFinishTime(), 0u);
}

// The strip takes its content from the preferences alone. The same strip is set up again for every
// case, so a hidden case after a shown one also proves that the earlier content does not keep it
// visible.
TEST_F(HallOfFamePanelsTest, TheLoadingStripShowsTheKeptTopOnlyWhileAskedTo) {
  auto* strip = Make<HallOfFameLoadingScreenPanel>("Scenes/hdpi/LoadingScreen");
  ASSERT_NE(strip, nullptr);
  struct Case {
    const char* name;
    int showInTop;
    const char* kept;
    bool shown;
    size_t filled;
  };
  const Case cases[] = {
      {"two kept entries fill two of five", 1,
       R"([{"shortProfile":{"userId":1,"firstName":"Star"},"points":5,"cupsAmount":2},{"shortProfile":{"userId":2,"firstName":"Nova"},"points":4,"cupsAmount":1}])",
       true, 2},
      {"switched off", 0, R"([{"shortProfile":{"userId":1,"firstName":"Star"},"points":5}])", false, 0},
      {"nothing kept", 1, "", false, 0},
      {"an unreadable copy", 1, "{broken", false, 0},
  };
  for (const Case& c : cases) {
    // Both keys are written before Initialize, which is where the strip reads them.
    engine::Preferences::SetInt(HallOfFameController::kShowInTopKey, c.showInTop);
    engine::Preferences::SetString(HallOfFameController::kUsersTopKey, c.kept);
    strip->Initialize();
    // The five items exist even while the strip is hidden; being filled is a matter of being
    // active.
    ASSERT_EQ(strip->items().size(), 5u);
    EXPECT_EQ(strip->stripShown(), c.shown) << c.name;
    // What the items of a hidden strip hold is left open, so their number and names are not
    // checked.
    if (!c.shown) continue;
    size_t filled = 0;
    for (auto* item : strip->items()) filled += item->sceneObject()->isActive() ? 1 : 0;
    EXPECT_EQ(filled, c.filled) << c.name;
    // Index 1 is the second kept entry, so the kept order is the order shown.
    EXPECT_EQ(strip->items()[1]->playerName()->text(), "Nova") << c.name;
  }
}

// The first tap closes the tutorial and calls back. The second one finds it closed and must not
// call back again, or pressed would be 2.
TEST_F(HallOfFamePanelsTest, TheTutorialWaitsForTheTapAndCallsBackOnce) {
  auto* tutorial = Make<LeagueHallOfFameTutorial>("Scenes/hdpi/LeaguesScreen");
  ASSERT_NE(tutorial, nullptr);
  int pressed = 0;
  tutorial->Show(nullptr, [&] { ++pressed; });
  EXPECT_TRUE(tutorial->isShown());
  tutorial->OnButtonPressed();
  tutorial->OnButtonPressed();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(tutorial->isShown());
}

}  // namespace
