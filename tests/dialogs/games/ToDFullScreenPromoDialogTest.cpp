// The truth-or-dare introduction: the story by the player's sex, its first stage replaying until
// the button moves it on, the later stages' timings, and the room opened from its last step.
#include <gtest/gtest.h>

#include "app/shell/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/ToDFullScreenPromoDialog.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::UI::Dialogs::ToDFullScreenPromoDialog;
using Vorl::UI::Dialogs::ToDFullScreenPromoDialogView;

class ToDFullScreenPromoDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  ToDFullScreenPromoDialogView* Open() {
    auto* dialog = Show<ToDFullScreenPromoDialog>();
    return dialog ? dynamic_cast<ToDFullScreenPromoDialogView*>(dialog->view()) : nullptr;
  }
  void Close() {
    if (auto* dialog = Visible<ToDFullScreenPromoDialog>()) manager->HideDialog(dialog, false);
    Step(120);
  }
  static void Seconds(double n) { Step(static_cast<int>(n * 60)); }
};

TEST_F(ToDFullScreenPromoDialogTest, AManSeesTheWomansStoryAndEveryoneElseTheMans) {
  struct Row {
    const char* name;
    bool withProfile;
    Vorl::Gender gender;
    const char* skin;
    const char* text4;
  };
  const Row rows[] = {
      {"no profile", false, Vorl::Gender::Unknown, "female", "She tells the table a secret"},
      {"a man", true, Vorl::Gender::Male, "female", "She tells the table a secret"},
      {"a woman", true, Vorl::Gender::Female, "male", "He tells the table a secret"},
  };
  Vorl::Shell::LocalizationData::instance().LoadStrings({{"ostrel_tod_full_promo_text_2_female", "She tells the table a secret"},
                                                         {"ostrel_tod_full_promo_text_2_male", "He tells the table a secret"}});
  Vorl::PlayerStats* stats = nullptr;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.withProfile && !stats) stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
    if (stats) stats->profile().gender = row.gender;
    ToDFullScreenPromoDialogView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->skin(), row.skin);
    EXPECT_EQ(view->text(4), row.text4);
    EXPECT_EQ(view->text(6), "Online");
    EXPECT_EQ(view->buttonText(), "Next");
    EXPECT_FALSE(Visible<ToDFullScreenPromoDialog>()->canClose()) << "the back key does not close it";
    Close();
  }
  Vorl::Shell::LocalizationData::ResetForTests();
}

// Without their translations the story's captions keep the template's words: never a text key.
TEST_F(ToDFullScreenPromoDialogTest, CaptionsWithoutTranslationKeepTheTemplatesWords) {
  ToDFullScreenPromoDialogView* view = Open();
  ASSERT_NE(view, nullptr);
  for (size_t i : {1, 3, 4, 5, 7, 10}) {
    EXPECT_FALSE(view->text(i).empty()) << i;
    EXPECT_EQ(view->text(i).find("ostrel_"), std::string::npos) << i << ": " << view->text(i);
  }
  EXPECT_EQ(view->text(4), "Dare! I'm ready");
  Close();
  // A second show keeps them too.
  view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(4), "Dare! I'm ready");
  Close();
}

TEST_F(ToDFullScreenPromoDialogTest, TheFirstStageReplaysUntilPressedAndTheLastStepOpensTheRoomOnce) {
  ToDFullScreenPromoDialogView* view = Open();
  ASSERT_NE(view, nullptr);
  Seconds(1.5);
  EXPECT_EQ(view->currentState(), "state_1");
  EXPECT_FALSE(view->isButtonShown()) << "hidden for the stage's first 2.37 s";
  view->OnGoToRoomButtonPressed();
  EXPECT_EQ(view->currentState(), "state_1") << "a press on the hidden button does nothing";
  Seconds(1.2);
  EXPECT_TRUE(view->isButtonShown());
  // Left alone it replays and never moves on; the button stays.
  Seconds(30);
  EXPECT_EQ(view->currentState(), "state_1");
  EXPECT_TRUE(view->isButtonShown());

  // Pressed during the stage's wait: the second stage, with its texts at their end.
  view->OnGoToRoomButtonPressed();
  EXPECT_EQ(view->currentState(), "state_2");
  Step(2);
  EXPECT_FLOAT_EQ(view->textAlpha(1), 0);
  for (size_t i = 2; i <= 4; ++i) EXPECT_FLOAT_EQ(view->textAlpha(i), 1) << i;
  EXPECT_FALSE(view->isButtonShown());
  view->OnGoToRoomButtonPressed();
  EXPECT_EQ(view->currentState(), "state_2") << "no press for 5 s";
  // The button fades in for 0.2 s before it takes presses.
  Seconds(5.25);
  EXPECT_EQ(view->currentState(), "state_2_loop");
  EXPECT_TRUE(view->isButtonShown());

  view->OnGoToRoomButtonPressed();
  EXPECT_EQ(view->currentState(), "state_3");
  EXPECT_FALSE(view->isButtonShown());
  Seconds(3.5);
  EXPECT_FALSE(view->isButtonShown()) << "hidden until the stage's end";
  Seconds(0.6);
  EXPECT_TRUE(view->isButtonShown());
  EXPECT_NEAR(view->textAlpha(12), 1, 0.01);
  EXPECT_NEAR(view->textAlpha(6), 0.45, 0.01);
  EXPECT_FLOAT_EQ(view->textAlpha(2), 0);

  view->OnGoToRoomButtonPressed();
  view->OnGoToRoomButtonPressed();
  Step(120);
  EXPECT_EQ(Visible<ToDFullScreenPromoDialog>(), nullptr);
  EXPECT_EQ(CountStatistic("popup_button_click|ToDFullScreenPromoDialog|go_to_room|"), 1)
      << "the room opens once";
}

// The button takes presses only once it has faded in fully, so it never looks greyed while it does.
TEST_F(ToDFullScreenPromoDialogTest, TheButtonTakesPressesOnlyOnceFullyShown) {
  ToDFullScreenPromoDialogView* view = Open();
  ASSERT_NE(view, nullptr);
  auto* canvas = view->sceneObject()->FindChild("_buttonCanvas")->FindComponent<engine::OpacityGroup>();
  ASSERT_NE(canvas, nullptr);
  bool sawFading = false;
  for (int frame = 0; frame < 60 * 4 && !view->isButtonShown(); ++frame) {
    Step();
    sawFading = sawFading || (canvas->alpha() > 0 && canvas->alpha() < 1);
  }
  ASSERT_TRUE(view->isButtonShown());
  EXPECT_TRUE(sawFading) << "it fades in";
  EXPECT_FLOAT_EQ(canvas->alpha(), 1) << "pressable while still see-through";
}

}  // namespace
