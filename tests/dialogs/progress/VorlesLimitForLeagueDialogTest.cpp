// The league's points limit notice counts down to the tour's end: the options' load time plus the
// league's `expire`, whatever the engine's clock has run since the app started.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "net/records/LeagueRecords.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/TimerBase.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::VorlesLimitForLeagueDialog;
using Vorl::FeatureDialogs::VorlesLimitForLeagueDialogView;

class VorlesLimitForLeagueDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  }
  void TearDown() override {
    Vorl::Widgets::TimerBase::SetClockForTests(nullptr);
    DialogTest::TearDown();
  }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(VorlesLimitForLeagueDialogTest, TheCountdownEndsAtTheOptionsLoadPlusTheLeaguesExpire) {
  constexpr int64_t kLoaded = 1'700'000'000;
  struct Row {
    const char* name;
    double expire;
    double secondsRun;  // the engine's clock since the options arrived
    int64_t endsAt;     // 0: no countdown
  };
  const Row rows[] = {
      {"an hour left at the load", 3600, 0, kLoaded + 3600},
      {"the app has run a while: the end stays put", 3600, 2.5, kLoaded + 3600},
      {"a count past any calendar is held", 1e15, 0, kLoaded + 3'000'000'000},
      {"a negative count ends at the load", -50, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    config->referenceTime = kLoaded;
    playerStats->league().leagueId = 2;
    playerStats->league().expire = r.expire;
    // The device's clock a minute after the load.
    Vorl::Widgets::TimerBase::SetClockForTests([] { return Vorl::Utils::DateUtils::ConvertToDateTime(kLoaded + 60); });
    Step(static_cast<int>(r.secondsRun * 60));
    auto* dialog = Show<VorlesLimitForLeagueDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<VorlesLimitForLeagueDialogView*>(dialog->view());
    ASSERT_TRUE(view && view->timer());
    const int64_t expected = r.endsAt == 0 ? kLoaded : r.endsAt;
    EXPECT_EQ(VorlesLimitForLeagueDialog::LeagueEndsAt(playerStats), expected);
    EXPECT_EQ(static_cast<int64_t>(Vorl::Utils::DateUtils::ConvertToUnixTimestamp(view->timer()->endTime())), expected);
    EXPECT_EQ(view->timer()->InProgress(), r.endsAt != 0) << "a tour that ended shows no countdown";
    manager->HideAllDialogs();
    Step(150);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
