// The relations' onboarding: opened by the server's unlock push at its welcome page on real
// sockets and walked on the stepped clock to the room it opens; the story by the player's gender,
// and a show without its own parameter starting at the first scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/RelationsConfigRecords.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/RelationsOnboardingDialog.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "net/records/Profile.h"
#include "sandbox/SessionSocket.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/UIManager.h"

namespace {

using Vorl::FeatureDialogs::RelationsOnboardingDialog;
using Vorl::FeatureDialogs::RelationsOnboardingDialogView;

// The type must match exactly, so a dialog derived from this one would not count, and the
// static_cast relies on that check. Gives null when no onboarding is visible.
RelationsOnboardingDialog* VisibleOnboarding(Vorl::UI::UIManager* manager) {
  for (auto* m : manager->visibleDialogs())
    if (Vorl::UI::UiTypes::Of<RelationsOnboardingDialog>().IsExactTypeOf(m)) return static_cast<RelationsOnboardingDialog*>(m);
  return nullptr;
}

// Null both while the dialog is not shown and when its view has another type, which lets a test
// step until it turns non-null.
RelationsOnboardingDialogView* OnboardingView(Vorl::UI::UIManager* manager) {
  auto* dialog = VisibleOnboarding(manager);
  return dialog ? dynamic_cast<RelationsOnboardingDialogView*>(dialog->view()) : nullptr;
}

// Fixture with a signed-in backend on a real socket and its own UI manager, relations controller
// and service. Event listeners, cookies, UI links and the statistics listener are static, so they
// are cleared around the test.
class RelationsOnboardingSocketTest : public backend_test::BackendTest {
 protected:
  void SetUp() override {
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    Vorl::UI::VorlUILinks::Reset();
    // A fatal failure inside a helper ends only the helper, so the macro is needed to stop the set
    // up here as well.
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, 4344, "sid-onboarding"));
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    // The routine also stops running when it fails, so the end of the wait proves nothing by
    // itself and the state is checked after it.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    ASSERT_TRUE(state->isSuccess()) << state->error();
    backend->ProcessDelayedEvents();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
    ui = engine::SceneObject::Create("VorlUI")->MakeComponent<Vorl::UI::VorlUI>();
    ui->SetupDependencies(nullptr);
    controller.SetupDependencies(backend);
    service.SetupDependencies(&controller, nullptr);
    auto record = std::make_shared<Vorl::Config::RelationsConfig>();
    // Relations start out locked with 3 still to go, so that the push has something to unlock. The
    // test expects the amount to drop from 3 to 0.
    record->vorlesToUnlockAmount = 3;
    record->isRelationsDisabled = true;
    service.Initialize(record);
    controller.Initialize();
    Vorl::UI::FrameworkStatistics::SetListenerForTests([this](const std::string& line) { stats.push_back(line); });
    Step(2);
  }
  void TearDown() override {
    // The listener captures this fixture, so it is taken off before anything else is torn down.
    Vorl::UI::FrameworkStatistics::SetListenerForTests(nullptr);
    // The service works through a pointer to the controller, so it is cleared first.
    service.ClearForLogout();
    controller.Clear();
    Vorl::UI::VorlUILinks::Reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }
  // Sixty steps make one second, so 5 seconds are 300 steps. A part of a step is cut off.
  static void Seconds(double n) { Step(static_cast<int>(n * 60)); }
  // Whether one statistics line holds every fragment.
  bool Sent(std::initializer_list<std::string> fragments) const {
    // The fragments may stand in any order but must share one line. Lines are kept from the set up
    // on, so an earlier press can match too; a check for a new press needs a fragment that was not
    // sent before.
    return std::any_of(stats.begin(), stats.end(), [&](const std::string& line) {
      return std::all_of(fragments.begin(), fragments.end(), [&](const std::string& f) { return line.find(f) != std::string::npos; });
    });
  }

  sandbox::SessionSocket socket;
  Vorl::RelationsController controller;
  // Declared after the controller it points to, so it is destroyed before it.
  Vorl::RelationsService service;
  Vorl::UI::UIManager* manager = nullptr;
  Vorl::UI::VorlUI* ui = nullptr;
  std::vector<std::string> stats;
};

// The unlock push opens the onboarding at its welcome page; next walks the three scenes in the
// skeleton's order, each button live only once its scene's timeline showed it, and the last press
// opens the room and closes the dialog.
TEST_F(RelationsOnboardingSocketTest, TheUnlockPushOpensTheWelcomeAndNextWalksTheScenesToTheRoom) {
  Vorl::LocalizationData::instance().LoadStrings({{"ostrel_relations_tutor_scene_3_button_text", "Let's go"}});
  socket.Push("datingGoals.unlock", "{}");
  // The push travels over a real socket, so the number of steps until it arrives is not fixed. The
  // limit of 1200 steps is 20 seconds of stepped time.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return OnboardingView(manager) != nullptr; }, 1200));
  Step(30);
  RelationsOnboardingDialogView* view = OnboardingView(manager);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(service.vorlesToUnlockAmount.value(), 0);
  EXPECT_FALSE(VisibleOnboarding(manager)->canClose()) << "the back key does not close it";
  EXPECT_TRUE(view->isWelcomeShown());
  EXPECT_EQ(view->currentSceneName(), "Welcome");
  EXPECT_EQ(view->titleText(), "Relations available now!");
  EXPECT_EQ(view->descriptionText(), "");
  EXPECT_EQ(view->buttonText(), "Next");

  struct Scene {
    const char* name;
    const char* title;
    const char* description;
    const char* button;
  };
  const Scene scenes[] = {
      {"Scene_1", "Make new acquaintances!", "Vorl, give gifts and write to those you like", "Next"},
      {"Scene_2", "Develop your relationships", "Communicate and spend time together", "Next"},
      {"Scene_3", "Get the most out of your relationship!",
       "The higher the relationship level, the more opportunities open up to you.", "Let's go"},
  };
  // Runs one scene behind the loop, since a press is logged with the place it leaves: the first
  // gives click_button|Next|Welcome, the second click_button|Next|Scene_1.
  std::string placeBefore = "Welcome";
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    view->OnNextButtonPressed();
    EXPECT_TRUE(Sent({"click_button|Next|" + placeBefore})) << "the press names the scene it left";
    EXPECT_FALSE(view->isWelcomeShown());
    EXPECT_EQ(view->currentSceneName(), scene.name);
    EXPECT_EQ(view->titleText(), scene.title);
    EXPECT_EQ(view->descriptionText(), scene.description);
    EXPECT_FALSE(view->isButtonShown()) << "hidden until the scene's animation nears its end";
    // The handler is called directly, past the hidden button, so the view itself has to refuse the
    // press. Without that a quick double press would skip a scene.
    view->OnNextButtonPressed();
    EXPECT_EQ(view->currentSceneName(), scene.name) << "a press on the hidden button moved the story";
    Seconds(5);
    EXPECT_TRUE(view->isButtonShown());
    placeBefore = scene.name;
  }
  // Checked before the last press, so that the line found afterwards can only come from that
  // press.
  EXPECT_FALSE(Sent({"popup_button_click", "RelationsOnboardingDialog", "go_to_room"}));
  view->OnNextButtonPressed();
  EXPECT_TRUE(Sent({"popup_button_click", "RelationsOnboardingDialog", "go_to_room"}));
  Step(120);
  EXPECT_EQ(VisibleOnboarding(manager), nullptr) << "the last press closes the dialog";

  // A second unlock finds nothing left to unlock and opens nothing.
  socket.Push("datingGoals.unlock", "{}");
  // That nothing opens cannot be waited for with a condition, so a fixed two seconds of steps pass
  // before the look.
  Step(120);
  EXPECT_EQ(VisibleOnboarding(manager), nullptr);
}

// Fixture for the dialog alone, without a socket: it is shown directly, with whatever parameter a
// test wants to try.
class RelationsOnboardingDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // Takes std::any so that a test can also hand over a record of another type or nothing at all.
  RelationsOnboardingDialogView* Open(std::any parameter) {
    auto* dialog = Show<RelationsOnboardingDialog>(std::move(parameter));
    return dialog ? dynamic_cast<RelationsOnboardingDialogView*>(dialog->view()) : nullptr;
  }
  // Hides the dialog through the manager, so the scenes need not be walked to their end. Does
  // nothing but step when no onboarding is visible.
  void Close() {
    if (auto* dialog = Visible<RelationsOnboardingDialog>()) manager->HideDialog(dialog, false);
    Step(120);
  }
};

// Only the dialog's own parameter asking for it shows the welcome; anything else starts at the
// first scene. A player whose profile is not a man's sees the man's story, everyone else the
// woman's, and the scene captions follow with their keys' gender suffix.
TEST_F(RelationsOnboardingDialogTest, OnlyItsOwnParameterShowsTheWelcomeAndTheStoryFollowsTheGender) {
  // `skin` and `caption` stay empty for the welcome row, where they are not compared.
  struct Row {
    const char* name;
    std::any parameter;
    bool withProfile;
    Vorl::Gender gender;
    const char* scene;
    const char* skin;
    const char* caption;
  };
  // The skin is the person met in the story, not the player: a man gets the skin woman and the
  // caption whose key ends in _male, "Say hello to her". Without a profile the story is the same
  // as for a man. The third row's string is not a ShowParameters, so its text asks for nothing.
  const Row rows[] = {
      {"welcome asked", std::any(RelationsOnboardingDialog::ShowParameters{true}), false, Vorl::Gender::Unknown, "Welcome", "", ""},
      {"no welcome, no profile", std::any(RelationsOnboardingDialog::ShowParameters{false}), false, Vorl::Gender::Unknown,
       "Scene_1", "woman", "Say hello to her"},
      {"another record, a man", std::any(std::string("startWithWelcome")), true, Vorl::Gender::Male, "Scene_1", "woman", "Say hello to her"},
      {"no parameter, a woman", std::any(), true, Vorl::Gender::Female, "Scene_1", "man", "Say hello to him"},
  };
  Vorl::LocalizationData::instance().LoadStrings({{"ostrel_relations_tutor_scene_1_caption_male", "Say hello to her"},
                                                   {"ostrel_relations_tutor_scene_1_caption_female", "Say hello to him"}});
  Vorl::PlayerStats* stats = nullptr;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Once made, the stats stay for the later rows, so the rows without a profile have to come
    // first in the table.
    if (row.withProfile && !stats) stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
    // Set before the dialog opens, because the skin and the caption are compared right after.
    if (stats) stats->profile().gender = row.gender;
    RelationsOnboardingDialogView* view = Open(row.parameter);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->currentSceneName(), row.scene);
    if (std::string(row.scene) != "Welcome") {
      EXPECT_EQ(view->skin(), row.skin);
      ASSERT_EQ(view->sceneTexts().size(), 3u) << "the template's three scenes";
      ASSERT_FALSE(view->sceneTexts()[0].textShowParameters.empty());
      const auto& caption = view->sceneTexts()[0].textShowParameters[0];
      ASSERT_NE(caption.text, nullptr);
      EXPECT_EQ(caption.text->text(), row.caption) ;
      EXPECT_FLOAT_EQ(caption.text->alpha(), 0) << "captions fade in on the timeline";
      // Steps to the end of the fade and six frames more. A delay of 0.5 and a duration of 0.25
      // would give 45 + 6 = 51 steps.
      Step(static_cast<int>((caption.delay + caption.duration) * 60) + 6);
      EXPECT_FLOAT_EQ(caption.text->alpha(), 1);
    }
    // The next row has to open a dialog of its own, with its own parameter and gender.
    Close();
  }
}

}  // namespace
