// The survey against the sandbox: questions one at a time, a mark needed before moving on, each
// answer sent as the player moves on and the last with the close notice; presses during a
// question change do nothing; leaving asks first, and the way back reopens the question on screen.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/games/InterviewDialog.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/PopupRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"

namespace {

using Vorl::FeatureDialogs::InterviewAcceptExitDialog;
using Vorl::FeatureDialogs::InterviewAcceptExitDialogView;
using Vorl::FeatureDialogs::InterviewDialog;
using Vorl::FeatureDialogs::InterviewDialogView;

// A minimal set of app links: the connection the survey posts through and the dialog manager are
// assigned in SetUp(), while the overrides here answer null for the startup, sign-in and
// collaborator lookups.
class InterviewLinks : public Vorl::UI::AppLinks {
 public:
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  // Converts to a weak pointer, so whoever keeps the result can tell when the links are gone
  // without keeping them alive.
  std::weak_ptr<const void> linksLife() const override { return life; }
  // The int's value carries no meaning; what counts is the ownership, which ends together with the
  // fixture.
  std::shared_ptr<const void> life = std::make_shared<int>(0);

 protected:
  const void* FindCollaborators(const std::type_info&) const override { return nullptr; }
};

class InterviewDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // The order matters: StartBackend() runs before the popup routes are installed on the server and
  // before the connection is put into the links, and the manager receives the links only once both
  // of their fields are filled.
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    sandbox::InstallPopupRoutes(*server);
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    links.backendConnection = backend;
    links.uiManager = manager;
    // The manager is given the address of a fixture member, so the links stay valid for the whole
    // test body.
    manager->SetupDependencies(nullptr, &links);
  }
  // The modules' configuration is a singleton, so without the reset one test's survey would still
  // be there for the next.
  void TearDown() override {
    Vorl::Config::ModulesConfig::instance().Reset();
    DialogTest::TearDown();
  }
  // The questions are pasted into the JSON unquoted, so the argument has to be a complete JSON
  // array. The award of 10 comes back in the send button's "+10", and the survey number 1 is what
  // a sent answer must carry as "number".
  void UseSurvey(const std::string& questions, bool closeEnable) {
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    modules.UpdateModules({{"interview", true,
                            {R"({"title":"Tell us","questions":)" + questions + R"(,"closeEnable":)" + (closeEnable ? "true" : "false") +
                             R"(,"awardSum":10,"number":1})"}}});
  }
  // The number goes in as an int32_t because std::any keeps the exact type. The view is returned
  // once a question is set and the opening change is over. If the wait runs out the view is still
  // returned, and if no dialog of the expected kind was shown the result is null, which the tests
  // assert on before using it.
  InterviewDialogView* Open(int32_t number) {
    auto* dialog = Show<InterviewDialog>(std::any(number));
    auto* view = dialog ? dynamic_cast<InterviewDialogView*>(dialog->view()) : nullptr;
    if (view) engine::Engine::StepUntil([&] { return !view->changing() && view->currentQuestion(); }, 200);
    return view;
  }
  InterviewLinks links;
};

// Starts at question 2 of 3, so two answers are due: the one for question 2 goes with the next
// button, the one for question 3 with the send button, which also closes the survey.
TEST_F(InterviewDialogTest, EachAnswerGoesAsThePlayerMovesOnAndTheLastWithTheCloseNotice) {
  UseSurvey(R"(["What do you like?","What would you change?","Anything else?"])", true);
  InterviewDialogView* view = Open(2);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->currentQuestion()->number, 2) << "the push's next question";
  EXPECT_EQ(view->questionNumberText()->text(), "Question 2/3");
  EXPECT_EQ(view->questionText()->text(), "What would you change?");
  EXPECT_TRUE(view->nextQuestionButton()->sceneObject()->isActive());
  EXPECT_TRUE(view->closeButton()->sceneObject()->isActive());
  EXPECT_EQ(view->awardText()->text(), "Send answers +10  :coins:");
  ASSERT_GE(view->markCount(), 3);

  // Without a mark neither way on does anything.
  view->nextQuestionButton()->Click();
  view->sendAnswersButton()->Click();
  // Gives a request that was wrongly sent time to arrive, so that the count of zero means
  // something.
  Settle(5);
  EXPECT_EQ(server->RequestCount("api/popupInterview/answer"), 0);

  // Mark 4 differs from the question's number and from the survey's, so a mix-up of the fields in
  // the request would show.
  view->markButton(4)->Click();
  view->inputField()->SetText("More <b>rooms</b>");
  view->nextQuestionButton()->Click();
  // The question changes: presses meanwhile are ignored.
  EXPECT_TRUE(view->changing());
  // Had these presses counted, the answer would carry mark 1 instead of 4, or a second answer
  // would go out and the total below would be three instead of two.
  view->markButton(1)->Click();
  view->nextQuestionButton()->Click();
  ASSERT_TRUE(WaitForRequests("api/popupInterview/answer", 1));
  // The request can arrive before the change is finished, so the new question is read only after
  // this second wait.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !view->changing(); }, 200));
  EXPECT_EQ(view->mark(), 0) << "the new question starts without a mark";
  EXPECT_EQ(view->currentQuestion()->number, 3);
  EXPECT_FALSE(view->nextQuestionButton()->sceneObject()->isActive()) << "the last question has only the send";
  EXPECT_EQ(view->inputField()->text(), "");
  // The fallback values differ from the expected ones, so a field left out of the request fails
  // the checks just as a wrong one does.
  auto answer = server->LastRequest("api/popupInterview/answer")->Json();
  EXPECT_EQ(answer.value("number", 0), 1);
  EXPECT_EQ(answer.value("askNumber", 0), 2);
  EXPECT_EQ(answer.value("mark", 0), 4);
  EXPECT_EQ(answer.value("answer", ""), "More <b>rooms</b>") << "the comment as typed";

  view->markButton(5)->Click();
  view->sendAnswersButton()->Click();
  // The second press comes before the close notice has been waited for and must add neither an
  // answer nor a second close.
  view->sendAnswersButton()->Click();
  ASSERT_TRUE(WaitForRequests("api/popupInterview/close", 1));
  Settle();
  EXPECT_EQ(server->RequestCount("api/popupInterview/answer"), 2);
  EXPECT_EQ(server->RequestCount("api/popupInterview/close"), 1);
  // Reading with a fallback of false makes a notice without the field fail.
  EXPECT_TRUE(server->LastRequest("api/popupInterview/close")->Json().value("success", false));
  EXPECT_EQ(Visible<InterviewDialog>(), nullptr);
  // The press of next and the first press of send make the two lines; the presses without a mark,
  // during the change and after the send add none.
  EXPECT_EQ(CountStatistic("popup_button_click|SurveyDialog|send_answers_survey_click|"), 2) << "one per answer";
}

// Goes round the exit question twice, first back to the survey and then out of it, and checks that
// the mark given before leaving is neither kept nor sent.
TEST_F(InterviewDialogTest, LeavingAsksFirstAndTheWayBackReopensTheQuestionOnScreen) {
  UseSurvey(R"(["One?","Two?"])", true);
  InterviewDialogView* view = Open(2);
  ASSERT_TRUE(view);
  view->markButton(2)->Click();
  view->closeButton()->Click();
  // The exit question is not there at once after the press, so the test steps until it is visible;
  // the assertion also guards the pointer read below.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<InterviewAcceptExitDialog>() != nullptr; }, 300));
  EXPECT_EQ(Visible<InterviewDialog>(), nullptr);
  auto* exit = Visible<InterviewAcceptExitDialog>();
  // The exit dialog carries the question's number, which is how the way back can reopen question 2
  // rather than the first.
  EXPECT_EQ(exit->questionNumber(), 2);
  auto* exitView = dynamic_cast<InterviewAcceptExitDialogView*>(exit->view());
  ASSERT_TRUE(exitView);
  exitView->returnButton()->Click();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<InterviewDialog>() != nullptr; }, 300));
  EXPECT_EQ(Visible<InterviewAcceptExitDialog>(), nullptr);
  auto* back = Visible<InterviewDialog>();
  // The view is fetched again from the dialog now visible, because the earlier pointer belongs to
  // the one that was hidden.
  view = dynamic_cast<InterviewDialogView*>(back->view());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return view->currentQuestion() && !view->changing(); }, 200));
  EXPECT_EQ(view->currentQuestion()->number, 2);
  EXPECT_EQ(view->mark(), 0) << "its mark cleared";

  // Out: the survey is closed as not completed, once.
  view->closeButton()->Click();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<InterviewAcceptExitDialog>() != nullptr; }, 300));
  exitView = dynamic_cast<InterviewAcceptExitDialogView*>(Visible<InterviewAcceptExitDialog>()->view());
  exitView->exitButton()->Click();
  // A second press on the same view must not send a second close notice.
  exitView->exitButton()->Click();
  ASSERT_TRUE(WaitForRequests("api/popupInterview/close", 1));
  Settle();
  EXPECT_EQ(server->RequestCount("api/popupInterview/close"), 1);
  // Here the fallback is true, so a notice without the field fails the check for false.
  EXPECT_FALSE(server->LastRequest("api/popupInterview/close")->Json().value("success", true));
  // Mark 2 was given before leaving, yet leaving sends no answer for it.
  EXPECT_EQ(server->RequestCount("api/popupInterview/answer"), 0);
  EXPECT_TRUE(HasStatistic("popup_button_click|SurveyCloseDialog|exit_from_survey_click|"));
  EXPECT_TRUE(HasStatistic("popup_button_click|SurveyCloseDialog|return_to_survey_click|"));
}

// A survey of one question: no way on but the send, and no close without closeEnable; a question
// past the last sets none.
TEST_F(InterviewDialogTest, AOneQuestionSurveyOnlySendsAndOnePastItsEndSetsNoQuestion) {
  // With one question the first is also the last, so the next button is hidden from the start;
  // closeEnable false hides the close button as well.
  UseSurvey(R"(["Only one?"])", false);
  InterviewDialogView* view = Open(1);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->nextQuestionButton()->sceneObject()->isActive());
  EXPECT_FALSE(view->closeButton()->sceneObject()->isActive());
  view->markButton(3)->Click();
  view->sendAnswersButton()->Click();
  ASSERT_TRUE(WaitForRequests("api/popupInterview/close", 1));
  Settle();
  // The single press of send makes both requests, the answer and the close notice.
  EXPECT_EQ(server->RequestCount("api/popupInterview/answer"), 1);
  // Questions are numbered from 1, so with one question both 2 and 0 fall outside. The lookup is
  // static and reads the configured survey without an open dialog.
  EXPECT_EQ(InterviewDialog::GetQuestion(2), std::nullopt);
  EXPECT_EQ(InterviewDialog::GetQuestion(0), std::nullopt);
}

}  // namespace
