// The league onboarding plays its two stages to their ends: Next waits for each stage, moves the
// first on to the second ("next") and closes after the second ("finish"); the back key leaves it
// up, and the companion is of the other sex than the player.
#include <gtest/gtest.h>

#include "data/player/PlayerStats.h"
#include "dialogs/progress/LeagueOnboardingDialog.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::LeagueOnboardingDialog;
using Vorl::FeatureDialogs::LeagueOnboardingDialogView;

class LeagueOnboardingDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
  }
  LeagueOnboardingDialogView* ViewOf(LeagueOnboardingDialog* dialog) {
    return dialog ? dynamic_cast<LeagueOnboardingDialogView*>(dialog->view()) : nullptr;
  }
  // Steps until the stage that plays has shown its button.
  bool PlayStage(LeagueOnboardingDialogView* view) {
    return engine::Engine::StepUntil([&] { return view->isButtonShown(); }, 60 * 40);
  }
  static constexpr const char* kNext = "popup_button_click|LeagueOnboardingDialog|next|";
  static constexpr const char* kFinish = "popup_button_click|LeagueOnboardingDialog|finish|";
};

TEST_F(LeagueOnboardingDialogTest, NextWaitsForEachStageThenMovesOnAndFinallyCloses) {
  playerStats->profile().firstName = "Mia";
  playerStats->profile().gender = Vorl::Gender::Female;
  auto* dialog = Show<LeagueOnboardingDialog>();
  ASSERT_NE(dialog, nullptr);
  LeagueOnboardingDialogView* view = ViewOf(dialog);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(TextOf(dialog, "_text8"), "Mia, hello hello! Will you teach me how to win the league? 😉");
  EXPECT_EQ(TextOf(dialog, "_text7"), "ostrel_league_onboarding_text_1_female");

  // While the first stage plays, the button neither shows nor acts.
  Step(60);
  EXPECT_EQ(view->currentState(), "animation_1");
  EXPECT_FALSE(view->isButtonShown());
  Click(dialog, "_nextButton");
  Step(2);
  EXPECT_EQ(CountStatistic(kNext), 0);
  EXPECT_EQ(view->currentState(), "animation_1") << "a press during the stage changes nothing";

  // The back key does not close the onboarding.
  EXPECT_FALSE(dialog->canClose());

  ASSERT_TRUE(PlayStage(view)) << "the first stage never ended";
  EXPECT_EQ(view->currentState(), "animation_5");
  EXPECT_FLOAT_EQ(view->text(8)->alpha(), 0.0f) << "the companion's last words have faded";
  Click(dialog, "_nextButton");
  Step(2);
  EXPECT_EQ(CountStatistic(kNext), 1);
  EXPECT_EQ(view->currentState(), "scene_1");
  EXPECT_FALSE(view->isButtonShown());
  EXPECT_FALSE(view->skeletonGraphic()->sceneObject()->isActive());
  EXPECT_TRUE(view->skeletonGraphic2()->sceneObject()->isActive());

  ASSERT_TRUE(PlayStage(view)) << "the second stage never ended";
  EXPECT_EQ(view->currentState(), "scene_3_loop");
  Click(dialog, "_nextButton");
  Step(90);
  EXPECT_EQ(CountStatistic(kFinish), 1);
  EXPECT_EQ(CountStatistic(kNext), 1);
  EXPECT_EQ(Visible<LeagueOnboardingDialog>(), nullptr) << "the onboarding closes after its second stage";
}

TEST_F(LeagueOnboardingDialogTest, TheCompanionIsOfTheOtherSex) {
  struct Row {
    const char* name;
    Vorl::Gender gender;
    const char* skin;
    const char* firstWords;
  };
  const Row rows[] = {
      {"a woman meets a man", Vorl::Gender::Female, "man", "ostrel_league_onboarding_text_1_female"},
      {"a man meets a girl", Vorl::Gender::Male, "girl", "ostrel_league_onboarding_text_1_male"},
      {"anyone else meets a man", Vorl::Gender::Unknown, "man", "ostrel_league_onboarding_text_1_female"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    playerStats->profile().gender = r.gender;
    auto* dialog = Show<LeagueOnboardingDialog>();
    LeagueOnboardingDialogView* view = ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->skeletonGraphic()->skin(), r.skin);
    EXPECT_EQ(view->skeletonGraphic2()->skin(), r.skin);
    EXPECT_FALSE(view->skeletonGraphic2()->sceneObject()->isActive()) << "the second stage's companion waits";
    EXPECT_EQ(TextOf(dialog, "_text7"), r.firstWords);
    manager->HideAllDialogs();
    Step(90);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
