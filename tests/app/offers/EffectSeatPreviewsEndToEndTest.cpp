// The effect previews that play on seats, as the running app opens them: the mutual animation's
// preview seats the player beside a partner and plays the animation over them, with the texts and
// the button it was given; the partner-choice preview plays the player's choice with a yes on the
// player's seat, again and again, until it closes.
#include <string>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/PreviewMutualVorlAnimatedDialog.h"
#include "dialogs/shop/RichEffectDialogs.h"
#include "dialogs/shop/RichEffectPanels.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/screen/MutualVorlRoomController.h"
#include "room/screen/PlayerAnswerPlaceRich.h"
#include "room/screen/PlayerSlot.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace startup_test {
namespace {

namespace FD = Vorl::FeatureDialogs;

class EffectSeatPreviewsEndToEndTest : public StartupTest {
 protected:
  // A known player in the lobby, with nothing the start-up opens by itself left on display.
  void StartInTheLobby() {
    world.returningPlayer = true;
    world.options.disabledModules.push_back("event_contest");
    StartApp();
    ASSERT_TRUE(StepUntil(
        [&] {
          for (auto* dialog : uiManager->visibleDialogs())
            if (dialog->view()) dialog->view()->Hide();
          return CurrentScreen() == "LobbyScreen" && uiManager->visibleDialogs().empty();
        },
        1800))
        << CurrentScreen();
  }
  Vorl::UI::VorlUI* Ui() const { return initializer->game().vorlUI; }
  template <class Model, class ModelView>
  ModelView* ShownView() const {
    auto* dialog = Dialog<Model>();
    return dialog ? dynamic_cast<ModelView*>(dialog->view()) : nullptr;
  }
  FD::PreviewMutualVorlAnimatedDialogView* Mutual() const {
    return ShownView<FD::PreviewMutualVorlAnimatedDialog, FD::PreviewMutualVorlAnimatedDialogView>();
  }
  static Vorl::Room::PlayerSlot* SeatOf(engine::SceneObject* object) {
    return object ? object->FindComponentInChildren<Vorl::Room::PlayerSlot>(true) : nullptr;
  }
  std::string OwnName() const { return initializer->game().playerStats->profile().firstName; }
  bool OwnIsMale() const { return initializer->game().playerStats->profile().gender == Vorl::Gender::Male; }
  // The partner seat shows at the partner's place, the other partner seat not at all.
  void ExpectThePartnerBeside(FD::RichEffectSeatsPanel* panel) const {
    engine::TemplateParts parts(panel->sceneObject());
    engine::SceneObject* woman = parts.FindObject("_fakeWoman");
    engine::SceneObject* man = parts.FindObject("_fakeMan");
    engine::SceneObject* place = parts.FindObject("_fakePlace");
    ASSERT_TRUE(woman && man && place);
    engine::SceneObject* partner = OwnIsMale() ? woman : man;
    EXPECT_EQ(panel->partner(), partner) << "a man's partner is the woman's seat, anyone else's the man's";
    EXPECT_TRUE(partner->isActive());
    EXPECT_FALSE((OwnIsMale() ? man : woman)->isActive());
    EXPECT_EQ(engine::RectTransform::Of(partner)->localPosition().x, engine::RectTransform::Of(place)->localPosition().x);
    Vorl::Room::PlayerSlot* seat = SeatOf(panel->player());
    ASSERT_NE(seat, nullptr);
    ASSERT_NE(seat->player().profile(), nullptr);
    EXPECT_EQ(seat->player().profile()->firstName(), OwnName()) << "the player's own seat";
    EXPECT_EQ(seat->player().position(), 1);
    EXPECT_FALSE(seat->player().kicked());
  }
};

// Each opener's texts: a text given shows, an empty one hides; without a button text the spacer
// takes its place; with no text at all only the animation shows. The animation loops over both
// seats until the dialog closes; the button runs its action once and closes the dialog.
TEST_F(EffectSeatPreviewsEndToEndTest, TheMutualPreviewPlaysOverThePairWithTheTextsAndButtonItWasGiven) {
  StartInTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  struct Row {
    const char* name;
    std::string title, description, button;
    Vorl::Gender gender;
  };
  // The player's gender picks the partner's seat: the woman's for a man, the man's otherwise.
  const Vorl::Gender own = initializer->game().playerStats->profile().gender;
  const Vorl::Gender other = own == Vorl::Gender::Male ? Vorl::Gender::Female : Vorl::Gender::Male;
  for (const Row& row : {Row{"how to get", "Your special moment!", "Get a unique vorl animation", "Go to relationship", own},
                         Row{"new level, no button", "A new level!", "", "", other}, Row{"inventory", "", "", "", own}}) {
    SCOPED_TRACE(row.name);
    initializer->game().playerStats->profile().gender = row.gender;
    int pressed = 0;
    Ui()->ShowPreviewMutualVorlAnimatedDialog(2, "InventoryScreen", row.title, row.description, row.button, [&] { ++pressed; });
    ASSERT_TRUE(StepUntil([&] { return Mutual() != nullptr; }, 300));
    FD::PreviewMutualVorlAnimatedDialogView* view = Mutual();
    engine::TemplateParts parts(view->sceneObject());
    EXPECT_EQ(parts.FindObject("_title")->isActive(), !row.title.empty());
    EXPECT_EQ(parts.FindObject("_description")->isActive(), !row.description.empty());
    EXPECT_EQ(parts.FindObject("_button")->isActive(), !row.button.empty());
    EXPECT_EQ(parts.FindObject("_buttonSpacer")->isActive(), row.button.empty());
    EXPECT_EQ(parts.FindObject("_textsAndButtonContainer")->isActive(), !row.title.empty() || !row.button.empty());
    if (!row.title.empty()) { EXPECT_EQ(parts.Find<engine::Text>("_title")->text(), row.title); }
    FD::MutualVorlAnimatedPanel* panel = view->animatedPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isPlaying());
    EXPECT_TRUE(panel->animationPlayer()->isActive()) << "the animation plays over the seats";
    ExpectThePartnerBeside(panel);
    bool counted = false;
    for (const auto& entry : statistics->sent)
      counted |= entry.key == "popup_show" && entry.value == "PreviewMutualVorlAnimatedDialog" && entry.plc == "InventoryScreen";
    EXPECT_TRUE(counted) << "shown from its opener's place";
    // Several cycles later it still plays.
    Step(600);
    EXPECT_TRUE(panel->animationPlayer()->isActive());
    engine::SceneObject* player = panel->animationPlayer();
    if (!row.button.empty()) {
      auto* button = parts.Find<engine::Button>("_button");
      button->Click();
      button->Click();
    } else {
      view->HideClick();
    }
    ASSERT_TRUE(StepUntil([&] { return Mutual() == nullptr; }, 300)) << "it closes";
    EXPECT_EQ(pressed, row.button.empty() ? 0 : 1) << "one action for two presses";
    EXPECT_FALSE(player && player->isActive()) << "the animation ends with the dialog";
  }
}

// An animation the app does not ship: nothing plays (logged), the seats still show and the
// dialog closes as ever.
TEST_F(EffectSeatPreviewsEndToEndTest, AMutualAnimationTheAppLacksPlaysNothingAndTheDialogStillCloses) {
  StartInTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  Ui()->ShowPreviewMutualVorlAnimatedDialog(404, "InventoryScreen", "", "", "", {});
  ASSERT_TRUE(StepUntil([&] { return Mutual() != nullptr; }, 300));
  FD::MutualVorlAnimatedPanel* panel = Mutual()->animatedPanel();
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_FALSE(panel->animationPlayer()->isActive());
  ExpectThePartnerBeside(panel);
  Mutual()->HideClick();
  EXPECT_TRUE(StepUntil([&] { return Mutual() == nullptr; }, 300));
}

// The partner-choice preview: the player's seat says yes with the effect's arrow, the place
// clears 1.7 s later and says it again 1.7 s after that, until the dialog closes.
TEST_F(EffectSeatPreviewsEndToEndTest, TheChoicePreviewSaysYesWithTheEffectOnThePlayersSeatAgainAndAgainUntilItCloses) {
  StartInTheLobby();
  ASSERT_FALSE(HasFatalFailure());
  auto preview = [&] { return ShownView<FD::PreviewRichEffectDialog, FD::PreviewRichEffectDialogView>(); };
  Ui()->template ShowDialogOverOthers<Vorl::UI::PreviewRichEffectDialogKey>(
      Vorl::UI::PreviewRichEffectParameters{Vorl::EffectType::PlayerChoose, Vorl::EffectVersion::Rich, 2});
  ASSERT_TRUE(StepUntil([&] { return preview() != nullptr; }, 300));
  FD::PreviewRichEffectDialogView* view = preview();
  FD::PlayerChooseRichEffectPanel* panel = view->choosePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sceneObject()->isActive());
  EXPECT_FALSE(view->namePlayer()->sceneObject()->isActive()) << "the choice shows on the seat, not under a name";
  ExpectThePartnerBeside(panel);
  auto* place = panel->sceneObject()->FindComponentInChildren<Vorl::Room::PlayerAnswerPlaceRich>(true);
  ASSERT_NE(place, nullptr);
  EXPECT_TRUE(panel->isLooping());
  EXPECT_EQ(panel->playedTimes(), 1);
  EXPECT_EQ(place->shownAnswer(), Vorl::PlayerAnswer::Yes);
  EXPECT_EQ(place->yesArrowSprite(), "emoji:💝") << "the effect's own arrow";
  EXPECT_EQ(place->playerSlot(), SeatOf(panel->player()));
  ASSERT_TRUE(StepUntil([&] { return !place->hasShownAnswer(); }, 200)) << "the place clears";
  EXPECT_EQ(panel->playedTimes(), 1);
  ASSERT_TRUE(StepUntil([&] { return panel->playedTimes() == 2; }, 200)) << "and says yes again";
  EXPECT_TRUE(place->hasShownAnswer());
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return preview() == nullptr; }, 300));
  EXPECT_FALSE(panel->isLooping()) << "the loop ends with the dialog";
}

}  // namespace
}  // namespace startup_test
