// The medal dialogs: the progress pager by the medal's kind (stage pages greyed above the medal's
// stage, goals held at the goal, no arrows, buttons or bars for a ratings medal), the equip button
// by the stage, and the new-medal and promo dialogs' ways to the medals screen.
#include <gtest/gtest.h>

#include "dialogs/progress/AchievementMedalDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/PictureSaturation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/RemoteRawImage.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::FeatureDialogs;
using Vorl::MedalTypes;
using Vorl::MedalVersion;

// Builds medals with three fixed stages and checks how the medal dialogs present them and what
// their buttons lead to. The progress dialog is opened through the fixture, which records equip
// and unequip calls in a list given by the test; the new-medal and promo dialogs are opened
// directly and judged by the statistics they leave. Table rows share one dialog manager, so each
// row hides its dialogs and steps on before the next opens.
std::shared_ptr<Vorl::Config::AchievementMedal> Medal(MedalVersion version, uint32_t stage, uint32_t points) {
  auto medal = std::make_shared<Vorl::Config::AchievementMedal>();
  medal->version = version;
  medal->medalType = MedalTypes::sendGifts;
  medal->currentStage = stage;
  medal->currentStageName = "Giver";
  medal->currentPoints = points;
  medal->count = 1;
  medal->stages = {{1, 50, "One", "Send 50"}, {2, 200, "Two", "Send 200"}, {3, 1000, "Three", "Send 1000"}};
  return medal;
}

class AchievementMedalDialogsTest : public DialogTest {
 protected:
  // The callbacks keep the pointer to the caller's list, so that list must outlive the dialog. The
  // steps after showing let the dialog settle before its view is read.
  AchievementMedalProgressDialogView* OpenProgress(std::shared_ptr<Vorl::Config::AchievementMedal> medal, bool equipped,
                                                   std::vector<std::string>* calls) {
    AchievementMedalProgressDialog::ShowParameters parameters;
    parameters.medal = std::move(medal);
    parameters.isEquipped = equipped;
    parameters.onEquipPressed = [calls](MedalTypes) { calls->push_back("equip"); };
    parameters.onUnequipPressed = [calls](MedalTypes) { calls->push_back("unequip"); };
    auto* dialog = Show<AchievementMedalProgressDialog>(std::any(parameters));
    Step(10);
    return dialog ? dynamic_cast<AchievementMedalProgressDialogView*>(dialog->view()) : nullptr;
  }
};

TEST_F(AchievementMedalDialogsTest, TheStagesByTheMedalsKind) {
  struct Row {
    const char* name;
    MedalVersion version;
    uint32_t stage, points;
    std::vector<bool> grey;
    std::vector<std::string> goals;  // empty: no bars
    bool arrows, stageButtons;
  };
  // With 120 points against goals of 50, 200 and 1000, the bars read 50/50, 120/200 and 120/1000:
  // points are capped at each page's own goal. An empty goals list means the bars must be switched
  // off.
  const Row rows[] = {
      {"an achievement medal at stage 1", MedalVersion::achievement, 1, 120, {false, true, true}, {"50/50", "120/200", "120/1000"}, true, true},
      {"points past every goal show the goal", MedalVersion::achievement, 3, 5000, {false, false, false}, {"50/50", "200/200", "1000/1000"}, true, true},
      {"a ratings medal: no arrows, buttons or bars", MedalVersion::ratingLeagues, 2, 0, {false, false, true}, {}, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> calls;
    AchievementMedalProgressDialogView* view = OpenProgress(Medal(r.version, r.stage, r.points), false, &calls);
    ASSERT_NE(view, nullptr);
    MedalProgressDialogContentConfigurator* content = view->configurator();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->stages().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      AchievementStageElement* page = content->stages()[i];
      // Page 0 belongs to stage 1, so a page is grey when its index plus one is above the medal's
      // stage. A medal at stage 2 leaves pages 0 and 1 coloured and greys page 2.
      EXPECT_EQ(page->isGrey(), r.grey[i]) << "page " << i;
      EXPECT_EQ(page->progressBar()->sceneObject()->isActive(), !r.goals.empty()) << "page " << i;
      if (!r.goals.empty()) { EXPECT_EQ(page->progressBar()->progressText()->text(), r.goals[i]) << "page " << i; }
    }
    // 5000 points against a goal of 1000 must fill the bar exactly, not five times over.
    if (!r.goals.empty() && r.points >= 1000) { EXPECT_FLOAT_EQ(content->stages()[2]->progressBar()->progressFill()->fillAmount(), 1.0f); }
    for (engine::SceneObject* arrow : content->arrowButtons()) EXPECT_EQ(arrow->isActive(), r.arrows);
    EXPECT_EQ(content->stageButtonsPanel()->sceneObject()->isActive(), r.stageButtons);
    if (r.stageButtons) {
      // The current stage's page is shown and its button alone glows.
      const auto& buttons = content->stageButtonsPanel()->stageButtons();
      // With no buttons the loop below would pass without checking anything.
      ASSERT_FALSE(buttons.empty());
      // Stages count from 1 and pages from 0, so stage 1 gives index 1, the page with the goal of
      // 200. Stage 3 would give 3 and is held at 2, the last page.
      const size_t page = std::min<size_t>(r.stage, content->stages().size() - 1);
      for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->glowing(), i == page) << "button " << i;
    }
    manager->HideAllDialogs();
    Step(90);
  }
}

TEST_F(AchievementMedalDialogsTest, TheEquipButtonByTheStageActsOnceAndCloses) {
  struct Row {
    const char* name;
    uint32_t stage;
    bool equipped;
    const char* text;
    bool interactable;
    std::vector<std::string> calls;
  };
  // Stage 0 stands for a medal not yet earned. From stage 1 on, the equipped flag decides both the
  // button's text and which callback runs.
  const Row rows[] = {
      {"a medal not earned cannot be worn", 0, false, "Equip", false, {}},
      {"an earned medal is worn", 1, false, "Equip", true, {"equip"}},
      {"a worn medal is taken off", 2, true, "Unequip", true, {"unequip"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> calls;
    AchievementMedalProgressDialogView* view = OpenProgress(Medal(MedalVersion::achievement, r.stage, 10), r.equipped, &calls);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->equipText()->text(), r.text);
    EXPECT_FLOAT_EQ(view->equipText()->alpha(), r.interactable ? 1.0f : 0.5f);
    EXPECT_EQ(view->equipButton()->interactable(), r.interactable);
    view->equipButton()->Click();
    // Calling the handler directly goes past the button's own state. For the unearned medal the
    // handler must therefore refuse by itself, and for the others this second press must add no
    // second call.
    view->OnEquipButtonPressed();
    Step(90);
    EXPECT_EQ(calls, r.calls);
    // The comparison covers both outcomes: the dialog is gone after an accepted press and still up
    // after a refused one.
    EXPECT_EQ(Visible<AchievementMedalProgressDialog>() == nullptr, r.interactable) << "a press closes the dialog";
    manager->HideAllDialogs();
    Step(90);
  }
}

TEST_F(AchievementMedalDialogsTest, TheNewMedalNamesItsStagePlainAndThePromoShowsOnce) {
  AchievementMedalReceivedDialog::ShowParameters parameters;
  parameters.medalData.version = MedalVersion::ratingLeagues;
  parameters.medalData.medalType = MedalTypes::sendGifts;
  parameters.medalData.currentStage = 2;
  parameters.medalData.currentStageName = "<b>Top</b>";
  auto* received = Show<AchievementMedalReceivedDialog>(std::any(parameters));
  ASSERT_NE(received, nullptr);
  auto* view = dynamic_cast<AchievementMedalReceivedDialogView*>(received->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->description()->renderedText().find("<b>Top</b>"), std::string::npos) << "the stage's name is not markup";
  Click(received, "_toAchievementsButton");
  Step(90);
  // The source in this line tells this way to the medals screen from the promo's, which reports
  // fromPromo.
  EXPECT_TRUE(HasStatistic("achievement_medals_screen_open||fromNewAchievementDialog|"));
  EXPECT_EQ(Visible<AchievementMedalReceivedDialog>(), nullptr);

  // The key outlives a dialog, so it is removed first; finding it afterwards then proves that this
  // showing wrote it.
  engine::Preferences::DeleteKey(AchievementMedalsPromoDialog::kShownKey);
  auto* promo = Show<AchievementMedalsPromoDialog>();
  ASSERT_NE(promo, nullptr);
  EXPECT_FALSE(promo->canClose()) << "the back key leaves the promo up";
  EXPECT_TRUE(engine::Preferences::HasKey(AchievementMedalsPromoDialog::kShownKey)) << "once shown, it is not offered again";
  Click(promo, "_button");
  Step(90);
  EXPECT_TRUE(HasStatistic("achievement_medals_screen_open||fromPromo|"));
  EXPECT_EQ(Visible<AchievementMedalsPromoDialog>(), nullptr);
}

}  // namespace
}  // namespace vorltest::dialogs
