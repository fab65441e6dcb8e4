// The season pass screen's show parameter: levels handed to a show are listed as they stand, a
// show with a place counts the click and shows the season again, never an earlier show's levels.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "progress/pass/VorlPassScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::progress {
namespace {

struct Clicks : Vorl::IStatisticsChannel {
  std::vector<std::string> places;
  void Send(const std::string& key, int, const std::string&, const std::string& plc, const std::string&) override {
    if (key == "vorl_pass_screen_click") places.push_back(plc);
  }
  void SendError(const std::string&, const std::string&, const std::optional<Vorl::StatisticData>&) override {}
};

class VorlPassScreenTest : public ScreenShowTest {
 protected:
  void SetUp() override {
    ScreenShowTest::SetUp();
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    modules.UpdateModules({{"vorl_pass", true,
                            {R"({"seasonInfo":{"name":"S","endTime":0,"seasonId":1,"levelId":1,"currentScore":0,
                                 "maxScore":10,"lastLevel":3}})"}}});
    clicks = std::make_shared<Clicks>();
    Vorl::Statistic::AddChannel(clicks);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
  }
  void TearDown() override {
    Vorl::Statistic::ClearChannels();
    Vorl::Statistic::SetDebugStatisticsEnabled(false);
    Vorl::Config::ModulesConfig::instance().Reset();
    ScreenShowTest::TearDown();
  }
  static Vorl::VorlPassPreview Levels(int count) {
    Vorl::VorlPassPreview preview;
    for (int i = 0; i < count; ++i) {
      Vorl::Config::VorlPassLevel level;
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

  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  // Without a controller there is no season to list: nothing of the earlier preview stays.
  screen = Show<Vorl::VorlPassScreen>(std::string("from_meta"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->preview(), nullptr);
  EXPECT_TRUE(screen->levelsLineData().empty());
  EXPECT_EQ(view->osaLevelScroller()->count(), 0);
  EXPECT_EQ(clicks->places, std::vector<std::string>{"from_meta"});

  // The variant itself is read as well.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::VorlPassScreen>(Vorl::VorlPassShowParameter(Levels(2)));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->levelsLineData().size(), 2u);
}

}  // namespace
}  // namespace vorltest::progress
