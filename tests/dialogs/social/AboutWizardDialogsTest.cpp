// The about-me questionnaire as the player walks it, against the sandbox: the invitation, the six
// questions with their answers kept as the player leaves each, the proposals list with its
// attempts, and a proposal taken to the editor; the server's nudge opens the editor with its reward.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/AboutQuestionDialogs.h"
#include "dialogs/social/AboutStartDialog.h"
#include "dialogs/social/AboutWizardDialogs.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/lists/SimpleButtons.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using nlohmann::json;

// Walks the questionnaire from dialog to dialog through the about service, as a player's clicks
// would. Requests go to the sandbox server, while finished proposals come back separately as
// pushed events, which Push() feeds into the event dispatch. Await() bridges each step by running
// the engine until the next dialog is visible. The tests then compare what the sandbox received
// and what the last dialog was given.
class AboutWizardDialogsTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    profiles = sandbox::ProfileWorld::Generate(server->baseUrl());
    sandbox::InstallProfileRoutes(*server, profiles, player);
    // The profile has to be loaded first: the name shown among the personal data and the editor's
    // starting text are compared with it.
    ASSERT_TRUE(playerStats->Load(player.profile.dump()));
    // Registers the push events with the dispatch that Push() uses to deliver a proposal.
    dispatch.RegisterTable([](auto&& v) { Network::VisitPushEvents(v); });
    game = std::make_unique<Game>();
    manager->SetupDependencies(game.get());
    ui = engine::SceneObject::Create("VorlUI")->MakeComponent<UI::VorlUI>();
    ui->SetupDependencies(game.get());
    game->aboutController->SetupDependencies(backend);
    game->aboutService->SetupDependencies(game->aboutController.get(), playerStats);
    game->aboutController->Initialize();
    auto settings = std::make_shared<Config::AboutSettings>();
    settings->isEnabled = true;
    // Two attempts left of three: the first generation takes one, and the button then reads 1/3.
    settings->attemptsAmount = 2;
    settings->maxAttemptsAmount = 3;
    // Two entries, so the body question builds exactly two buttons.
    settings->constitutions = {{Config::ConstitutionType::Slender, "Slender"}, {Config::ConstitutionType::Athletic, "Athletic"}};
    game->aboutService->Initialize(settings);
  }
  void TearDown() override {
    // The service goes before the controller it works through is cleared, and both before the game
    // that owns them is destroyed.
    game->aboutService->Dispose();
    game->aboutController->Clear();
    DialogTest::TearDown();
    game.reset();
  }
  template <class T>
  T* Await() {
    // The result of the wait is ignored on purpose of the return value: a dialog that never came
    // gives null, which each caller checks. The extra 40 steps let the new dialog settle before it
    // is used.
    engine::Engine::StepUntil([&] { return Visible<T>() != nullptr; }, 300);
    Step(40);
    return Visible<T>();
  }
  void Push(const std::string& method, const json& data) {
    // Wraps the data in the envelope the socket would deliver, with the method's name serving as
    // the id as well, so the message takes the dispatch's normal parsing path.
    dispatch.OnSocketsRecieved(json{{"version", 1}, {"id", method}, {"method", method}, {"data", data}}.dump());
  }

  sandbox::ProfileWorld profiles;
  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  Network::BackendEventDispatch dispatch;
  std::unique_ptr<Game> game;
  UI::VorlUI* ui = nullptr;
};

TEST_F(AboutWizardDialogsTest, TheSixQuestionsReachTheGeneratorAndAProposalReachesTheEditor) {
  game->aboutService->ShowAIHelpDialog();
  auto* help = Await<AboutAIHelpDialog>();
  ASSERT_NE(help, nullptr);
  Click(help, "_beginButton");

  auto* height = Await<AboutHeightDialog>();
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(TextOf(height, "_descriptionText"), "Step 1 from 6");
  Type(height, "_heightInput", "180");
  Click(height, "_nextButton");

  auto* body = Await<AboutBodyDialog>();
  ASSERT_NE(body, nullptr);
  auto* bodyView = static_cast<AboutBodyDialogView*>(body->view());
  ASSERT_EQ(bodyView->buttons().size(), 2u);
  bodyView->OnButtonPressed(1);
  // A second press replaces the first choice: button 1 loses its mark and "3" is what the
  // generator receives.
  bodyView->OnButtonPressed(3);
  engine::TemplateParts slender(bodyView->buttons().at(1).get()->sceneObject());
  EXPECT_FALSE(slender.FindObject("_selectableItem")->isActive()) << "one body type is marked";
  Click(body, "_nextButton");

  // One input serves both tabs; each keeps its own text.
  auto* career = Await<AboutCareerDialog>();
  ASSERT_NE(career, nullptr);
  auto* careerView = static_cast<AboutCareerDialogView*>(career->view());
  Type(career, "_textInput", "Designer");
  // The study tab must start empty, or the work text would have leaked through the shared input.
  // Going back to work must then bring "Designer" back.
  careerView->OnTabPressed(AboutCareerDialogView::BUTTON_ID_STUDY);
  EXPECT_EQ(Part<engine::InputField>(career, "_textInput")->text(), "");
  Type(career, "_textInput", "Art school");
  careerView->OnTabPressed(AboutCareerDialogView::BUTTON_ID_WORK);
  EXPECT_EQ(Part<engine::InputField>(career, "_textInput")->text(), "Designer");
  Click(career, "_nextButton");

  // The personal data: the city is taken when its box is ticked; the age is left out.
  auto* other = Await<AboutOtherDialog>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(TextOf(other, "_nameText"), playerStats->profile().readOnly()->firstName());
  Type(other, "_cityInput", "Gdańsk");
  Part<Widgets::SelectableButton>(other, "_cityCheckBox")->OnButtonPressed();
  // One press turns the age off, and the request carries useAge false. The name's box is left
  // alone and is sent as true.
  Part<Widgets::SelectableButton>(other, "_ageCheckBox")->OnButtonPressed();
  Click(other, "_nextButton");

  auto* description = Await<AboutDescriptionDialog>();
  ASSERT_NE(description, nullptr);
  Type(description, "_textInput", "calm and curious");
  Click(description, "_nextButton");
  auto* tone = Await<AboutToneDialog>();
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(TextOf(tone, "_descriptionText"), "Step 6 from 6");
  Type(tone, "_textInput", "warm");
  Click(tone, "_nextButton");

  // Attempts are left: the proposals list asks for one at once and waits for it.
  auto* generation = Await<AboutGenerationDialog>();
  ASSERT_NE(generation, nullptr);
  // No button is pressed in the list before this; opening it with attempts left sends the request.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return profiles.aboutGenerations.size() == 1; }, 600));
  const json& sent = profiles.aboutGenerations[0];
  EXPECT_EQ(sent["height"], "180");
  EXPECT_EQ(sent["constitution"], "3");
  EXPECT_EQ(sent["work"], "Designer");
  EXPECT_EQ(sent["education"], "Art school");
  EXPECT_EQ(sent["city"], "Gdańsk");
  EXPECT_EQ(sent["description"], "calm and curious");
  EXPECT_EQ(sent["tone"], "warm");
  EXPECT_EQ(sent["useAge"], false);
  EXPECT_EQ(sent["useName"], true);
  auto* generationView = static_cast<AboutGenerationDialogView*>(generation->view());
  // Time passes and the list is still blocked: the answer to the request does not end the wait,
  // only the pushed proposal does.
  Settle();
  EXPECT_TRUE(generationView->isBlockInput()) << "blocked until the proposal arrives";
  EXPECT_TRUE(Shown(generation, "_sendingPanel"));
  EXPECT_EQ(TextOf(generation, "_generateButtonText"), "Regenerate 1/3") << "the server left two of three";

  // One character past the limit: 271 needs the expand button, 270 does not.
  const std::string longText(271, 'a');
  Push("profile.aboutGenerationComplete", {{"text", longText}});
  Step(2);
  EXPECT_FALSE(generationView->isBlockInput());
  ASSERT_EQ(generationView->resultViews().size(), 1u);
  EXPECT_TRUE(generationView->resultViews().at(0).get()->expandShown()) << "271 characters need the expand button";
  EXPECT_FALSE(AboutResultElement::NeedsExpand(std::string(270, 'a')));
  // A further proposal is added after the first rather than replacing it, so the one to apply is
  // at index 1.
  Push("profile.aboutGenerationComplete", {{"text", "A calm designer from Gdańsk"}});
  Step(2);
  ASSERT_EQ(generationView->resultViews().size(), 2u);
  generationView->resultViews().at(1).get()->OnApplyButtonPressed();

  auto* editor = Await<AboutStartDialog>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Part<engine::InputField>(editor, "_inputField")->text(), "A calm designer from Gdańsk");
  // The applied text arrives marked as generated, which lets the editor report it so while it
  // stays untouched.
  EXPECT_TRUE(editor->parameter().isGenerated);
}

TEST_F(AboutWizardDialogsTest, BackWalksTheQuestionsAndTheHelpsCancelReopensTheEditor) {
  // Opens the first question directly, without passing the invitation, so the invitation seen next
  // can only come from the back button.
  game->aboutService->ShowDialogByField(AboutModelFieldType::Height);
  auto* height = Await<AboutHeightDialog>();
  ASSERT_NE(height, nullptr);
  Click(height, "_backButton");
  auto* help = Await<AboutAIHelpDialog>();
  ASSERT_NE(help, nullptr) << "back on the first question opens the invitation";
  Click(help, "_cancelButton");
  auto* editor = Await<AboutStartDialog>();
  ASSERT_NE(editor, nullptr);
  // With no proposal applied, the editor starts from the about text in the player's profile.
  EXPECT_EQ(editor->parameter().inputText, playerStats->profile().readOnly()->about());
  EXPECT_TRUE(HasStatistic("popup_hide_click|AboutAIHelpDialog||"));
}

TEST_F(AboutWizardDialogsTest, TheNudgeShowsTheRewardAndOpensTheEditorWithIt) {
  // The gender picks which of the two pictures is shown, and the count of 40 ends up in the reward
  // line.
  AboutUpdateProfileDialogParameters p{std::make_shared<ProductBasic>(ProductBasic{40, ProductType::Coins}), Gender::Male};
  auto* nudge = Show<AboutUpdateProfileDialog>(p);
  ASSERT_NE(nudge, nullptr);
  EXPECT_TRUE(Shown(nudge, "_manImg"));
  EXPECT_FALSE(Shown(nudge, "_womanImg"));
  EXPECT_EQ(TextOf(nudge, "_rewardText"), "Reward + 40");
  Click(nudge, "_fillButton");
  auto* editor = Await<AboutStartDialog>();
  ASSERT_NE(editor, nullptr);
  // The reward has to travel on to the editor, since the editor builds its send caption from the
  // reward it is given.
  ASSERT_TRUE(editor->parameter().reward);
  EXPECT_EQ(editor->parameter().reward->count, 40u);
}

}  // namespace
