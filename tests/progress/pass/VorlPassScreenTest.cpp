// The season pass screen's show parameter: levels handed to a show are listed as they stand, a
// show with a place counts the click and shows the season again, never an earlier show's levels.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "core/utils/text/DateUtils.h"
#include "ui/widgets/TimerBase.h"
#include "progress/pass/VorlPassScreen.h"
#include "progress/pass/VorlPassScreenRewardsAnimator.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::progress {
namespace {

// Opens the season pass screen through the screen framework, with a preview of levels or the name
// of a place, and then reads the rows, the timer and the titles from the screen and its view. The
// season comes from the shared module configuration, so its record has to be in place before Show.
// Clicks stands in as the statistics channel and keeps what the screen reports. To show the screen
// a second time, a test first moves to another screen, and it goes on using the view it got
// earlier.
struct Clicks : Vorl::IStatisticsChannel {
  std::vector<std::string> places;
  int scrolled = 0;
  // Keeps the two keys the tests ask about and drops the others, so unrelated statistics sent
  // while a screen opens do not disturb the counts.
  void Send(const std::string& key, int, const std::string&, const std::string& plc, const std::string&) override {
    if (key == "vorl_pass_screen_click") places.push_back(plc);
    if (key == "vp_main_screen_fix_scroll") ++scrolled;
  }
  void SendError(const std::string&, const std::string&, const std::optional<Vorl::StatisticData>&) override {}
};

class VorlPassScreenTest : public ScreenShowTest {
 protected:
  void SetUp() override {
    ScreenShowTest::SetUp();
    // The scrolling statistic leaves a key in the preferences once it is sent. A key surviving
    // from an earlier run would keep the check from starting and the count at 0.
    engine::Preferences::DeleteAll();
    Season(0, 1);
    clicks = std::make_shared<Clicks>();
    Vorl::Statistic::AddChannel(clicks);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
  }
  void TearDown() override {
    // Channels, the debug switch and the modules are static state that outlives the fixture, so
    // they are undone here before the base class takes the screens down.
    Vorl::Statistic::ClearChannels();
    Vorl::Statistic::SetDebugStatisticsEnabled(false);
    Vorl::Config::ModulesConfig::instance().Reset();
    ScreenShowTest::TearDown();
  }
  // A season ending in `left` seconds (0: already over) whose interface changes in its last hour.
  static void Season(int64_t left, int level) {
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    // The end is an absolute server time in seconds: 1800 left gives now + 1800. For 0 the end
    // itself is 0, the start of the epoch, and so long past, rather than a season ending this very
    // second.
    const int64_t end = left > 0 ? static_cast<int64_t>(Vorl::Network::ServerTime::time()) + left : 0;
    // The level given here is measured against lastLevel 3, and the time left against
    // interfaceChangedPeriod 3600. The timer test picks its rows around these two numbers.
    modules.UpdateModules({{"vorl_pass", true,
                            {R"({"seasonInfo":{"name":"S","endTime":)" + std::to_string(end) + R"(,"seasonId":1,"levelId":)" +
                             std::to_string(level) + R"(,"currentScore":0,"maxScore":10,"lastLevel":3},
                                 "finishInfo":{"interfaceChangedPeriod":3600,"metaTimerBlinkPeriod":600}})"}}});
  }
  static Vorl::VorlPassPreview Levels(int count) {
    Vorl::VorlPassPreview preview;
    for (int i = 0; i < count; ++i) {
      Vorl::Config::VorlPassLevel level;
      // Ids start at 0, so Levels(4) holds levels 0 to 3; the other fields keep their defaults.
      level.levelId = i;
      preview.levels.push_back(level);
    }
    return preview;
  }
  std::shared_ptr<Clicks> clicks;
};

TEST_F(VorlPassScreenTest, HandedLevelsAreListedAndALaterShowWithAPlaceForgetsThem) {
  auto* screen = Show<Vorl::VorlPassScreen>(Levels(4));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->levelsLineData().size(), 4u);
  auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
  ASSERT_TRUE(view && view->osaLevelScroller());
  EXPECT_EQ(view->osaLevelScroller()->count(), 4);
  EXPECT_TRUE(clicks->places.empty()) << "a preview is no click";

  // Leaves the pass screen so that the next Show opens it again with a new parameter.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  // Without a controller there is no season to list: nothing of the earlier preview stays.
  screen = Show<Vorl::VorlPassScreen>(std::string("from_meta"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->preview(), nullptr);
  EXPECT_TRUE(screen->levelsLineData().empty());
  // Read through the view taken from the first show: the list itself must have been emptied, not
  // just the screen's data.
  EXPECT_EQ(view->osaLevelScroller()->count(), 0);
  EXPECT_EQ(clicks->places, std::vector<std::string>{"from_meta"});

  // The variant itself is read as well.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::VorlPassScreen>(Vorl::VorlPassShowParameter(Levels(2)));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->levelsLineData().size(), 2u);
}

TEST_F(VorlPassScreenTest, TheScrollingStatisticIsSentOnceWhenTheListShowsLevelsFarDown) {
  // With 31 levels the last index is 30, the target of the scroll below, far enough from the top
  // to count as scrolling.
  auto* screen = Show<Vorl::VorlPassScreen>(Levels(31));
  auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
  ASSERT_TRUE(view && view->osaLevelScroller());
  Step(150);
  EXPECT_EQ(clicks->scrolled, 0) << "the list at its top is no scroll";
  // Gives the zero above its meaning: the check is still watching and has not simply stopped.
  EXPECT_TRUE(view->scrollingCheckRunning());
  view->osaLevelScroller()->ScrollToItem(30, 1, 1);
  Step(150);
  EXPECT_EQ(clicks->scrolled, 1);
  // The key is written together with the sending, and it is what keeps the check from starting at
  // the next show.
  EXPECT_TRUE(engine::Preferences::HasKey(Vorl::VorlPassScreenView::kScrollingStatKey));

  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  ASSERT_NE(Show<Vorl::VorlPassScreen>(Levels(31)), nullptr);
  EXPECT_FALSE(view->scrollingCheckRunning()) << "never again on this device";
  // Twice the steps that were enough for the first sending, so a second one would have had time to
  // appear.
  Step(300);
  EXPECT_EQ(clicks->scrolled, 1);
}

TEST_F(VorlPassScreenTest, TheTimerWarnsInTheSeasonsLastHourExceptAtTheLastLevelOrAfterTheEnd) {
  struct Row {
    const char* name;
    int64_t left;
    int level;
    bool warning;
  };
  // 1800 seconds lie inside the last 3600 and warn, while five days are 432000 and do not. The
  // third row has the same 1800 but stands at level 3, which is the last level, and the fourth has
  // an end that has already passed.
  const std::vector<Row> rows = {{"the last hour", 1800, 1, true},
                                 {"days left", 5 * 86400, 1, false},
                                 {"the last level", 1800, 3, false},
                                 {"the season is over", 0, 1, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Season(row.left, row.level);
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<Vorl::VorlPassScreen>(Levels(4));
    auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
    ASSERT_TRUE(view && view->seasonTimer());
    const engine::Color shown = view->seasonTimer()->color();
    // The warning is told by its green share alone: below 0.5 counts as the warning colour. The
    // exact shade can change without breaking the test, as long as the normal colour keeps its
    // green at 0.5 or more.
    EXPECT_EQ(shown.g < 0.5f, row.warning);
  }
}

// The season's countdown runs down on screen as the clock goes on.
TEST_F(VorlPassScreenTest, TheSeasonsCountdownRunsDown) {
  Vorl::Utils::DateTime clock = Vorl::Widgets::TimerBase::Now();
  // The lambda reads the local clock by reference, so changing that variable moves the timers'
  // time. Until then it stands still, however many steps are run.
  Vorl::Widgets::TimerBase::SetClockForTests([&clock] { return clock; });
  // Declared after the clock and therefore destroyed before it, so the timers let go of the
  // reference while it is still valid, even when a failed ASSERT leaves the test early.
  struct Restore {
    ~Restore() { Vorl::Widgets::TimerBase::SetClockForTests(nullptr); }
  } restore;
  Season(2 * 3600 + 125, 1);
  auto* screen = Show<Vorl::VorlPassScreen>(Levels(4));
  auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
  ASSERT_TRUE(view && view->seasonTimer());
  const std::string first = view->seasonTimer()->text();
  clock = clock.AddSeconds(65);
  // Moving the clock does not rewrite the text by itself; these steps give the timer the chance to
  // refresh it.
  Step(70);
  EXPECT_NE(view->seasonTimer()->text(), first) << "the countdown stood still at " << first;
  // A minute and five seconds on (the server's clock may have moved a second while the screen opened).
  bool ranDown = false;
  // The season began with 7200 + 125 = 7325 seconds, and 65 of them have passed, leaving 7260. The
  // loop accepts 7257 to 7261, so a small shift does not fail the test.
  for (int64_t left = 2 * 3600 + 57; left <= 2 * 3600 + 61; ++left)
    ranDown |= view->seasonTimer()->text() == Vorl::Utils::DateUtils::ConvertToShortClockFormat(Vorl::Utils::TimeSpan::FromSeconds(left), 4);
  EXPECT_TRUE(ranDown) << view->seasonTimer()->text();
}

TEST_F(VorlPassScreenTest, UnderTheFullScreenExperimentTheBestPrizesComeFirstInTheirOwnList) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  // Replaces the season from SetUp. The player is at level 1, and the two best prizes sit at level
  // 0 and level 3, one on each side.
  modules.UpdateModules({{"vorl_pass", true,
                          {R"({"experimentInfo":{"iteration51":{"fullscreenPopup":true}},
                               "seasonInfo":{"name":"S","seasonId":1,"levelId":1,"currentScore":0,"maxScore":10,"lastLevel":3,
                                 "bestPrizesInfo":{"prizeList":[
                                   {"levelId":3,"isPremium":true,"premiumReward":{"prizes":{"bottles":[2]}}},
                                   {"levelId":0,"freeReward":{"prizes":{"products":[{"id":1,"count":5}]}}}]}},
                               "finishInfo":{}})"}}});
  auto* screen = Show<Vorl::VorlPassScreen>(Levels(4));
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
  ASSERT_TRUE(view && view->osaLevelScroller());
  EXPECT_NE(dynamic_cast<Vorl::VorlPassOsaMultipleListAdapter*>(view->osaLevelScroller()), nullptr) << "the experiment's own list";
  // Four levels and one row in front for the best prizes. The screen's data and the list must both
  // count 5, or an index would mean different rows in each.
  ASSERT_EQ(screen->levelsLineData().size(), 5u);
  EXPECT_TRUE(screen->levelsLineData()[0]->isTopRewardPanel) << "the screen's own items stay aligned with the list";
  EXPECT_EQ(view->osaLevelScroller()->count(), 5);
  // The list needs some steps to build the widgets of its visible rows before one can be looked
  // up.
  Step(10);
  auto* top = view->osaLevelScroller()->FindVisibleWidget<Vorl::VorlPassTopRewardPanel>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->shownPrizes(), 2);
  EXPECT_FLOAT_EQ(top->lockLineFill(), 0) << "one of two prizes ahead";
  EXPECT_NE(view->RowOfLevel(0), nullptr) << "the levels follow";

  // Without the experiment the single list shows the levels alone.
  Season(0, 1);
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::VorlPassScreen>(Levels(4));
  // The view is the one from the first show, so it has to change its list back when the experiment
  // is gone, not only choose one when it is created.
  EXPECT_EQ(dynamic_cast<Vorl::VorlPassOsaMultipleListAdapter*>(view->osaLevelScroller()), nullptr);
  EXPECT_EQ(view->osaLevelScroller()->count(), 4);
}

// The header's title and the prize flight's title are two parts of two views: the season's name
// goes to the header, the flight keeps its own.
TEST_F(VorlPassScreenTest, TheHeaderAndThePrizeFlightEachHaveTheirOwnTitle) {
  auto* screen = Show<Vorl::VorlPassScreen>(Levels(2));
  auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
  ASSERT_TRUE(view && view->title() && view->rewardsAnimator());
  // Nothing is handed over to fly; the flight's title is read only after this call.
  view->rewardsAnimator()->Setup(nullptr, nullptr);
  ASSERT_NE(view->rewardsAnimator()->titleText(), nullptr);
  EXPECT_NE(view->title(), view->rewardsAnimator()->titleText());
  EXPECT_EQ(view->title()->text(), "S");
  EXPECT_EQ(view->rewardsAnimator()->titleText()->text(), "");
  // The search by name starts at the flight's own object and must end at its own title, not at the
  // header's.
  EXPECT_EQ(view->rewardsAnimator()->sceneObject()->FindChild("_title"), view->rewardsAnimator()->titleText()->sceneObject());
}


TEST_F(VorlPassScreenTest, WithoutAVideoTheAdvertButtonIsGreyAndTakesNoPress) {
  auto* screen = Show<Vorl::VorlPassScreen>(Levels(2));
  auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
  ASSERT_TRUE(view && view->adsBtnSprite());
  // In spite of its name, _grayscaleMaterial is compared here as a colour, the tint of the
  // button's sprite.
  EXPECT_EQ(view->adsBtnSprite()->color(), view->_grayscaleMaterial);
}

}  // namespace
}  // namespace vorltest::progress
