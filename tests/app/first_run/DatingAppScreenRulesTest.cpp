// The first-run screen's rules on the stepped clock, from its prefabs: which page follows a button,
// what is un-completed by a jump back, how the flow ends, where a later run resumes, and what the
// views show of their models.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppPages.h"
#include "app/first_run/DatingAppScreen.h"
#include "app/first_run/DatingAppService.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/mapping/RecordReader.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VipRecords.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/SocialDialogs.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/widgets/RemoteRawImage.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/RemoteRawImage.h"

namespace {

using namespace Vorl::DatingApp;
using namespace Vorl::UI::DatingAppScreen;
using Vorl::UI::UIManager;
using nlohmann::json;

// A target of 0 means no explicit step, and type 10 is the plain "next" button. The tables below
// also use type 60 for a goto and type 20 for leaving the flow.
json Button(int id, int next = 0, int type = 10) { return {{"id", id}, {"nextStepId", next}, {"text", "b" + std::to_string(id)}, {"type", type}}; }

// Multi-button pages 1..n; `buttons[i]` are the buttons of step i+1 (one plain "next" by default).
json Flow(int n, std::map<int, json> buttons = {}) {
  json steps = json::array();
  // The map is asked with contains first, because operator[] on a missing id would insert a null
  // value and the page would get that in place of its default button.
  for (int id = 1; id <= n; ++id)
    steps.push_back({{"stepId", id}, {"stepName", "p" + std::to_string(id)}, {"bgName", ""}, {"titleText", "Page " + std::to_string(id)},
                     {"buttons", buttons.contains(id) ? buttons[id] : json::array({Button(1)})}});
  return {{"bgUrlTemplate", "http://127.0.0.1:9/{imgName}"}, {"multiButtonPages", {{"steps", steps}}}};
}

// The start-up the flow asks: it signs in as the test says and records the rooms the flow ends in.
struct FlowStartup : IDatingAppStartup {
  // Disconnected stands for a player who never signed in. The sign-in page then waits for a
  // button; another value makes it sign in with that provider by itself.
  Vorl::SocnetType last = Vorl::SocnetType::Disconnected;
  std::function<void(Vorl::SocnetType, Merovint::Utils::ProgressStatePtr)> signIn;
  std::vector<std::pair<uint64_t, std::string>>* rooms = nullptr;
  // The outcome travels through the progress state and not through the routine's end. Without a
  // callback the sign-in is failed explicitly, so that a page waiting on the state gets an answer.
  engine::Routine SignIn(Vorl::SocnetType type, Merovint::Utils::ProgressStatePtr state) override {
    if (signIn) signIn(type, state);
    else state->OnFailed("no sign-in");
    // This makes the function a coroutine, as its return type requires; there is nothing to wait
    // for, so it ends in the same step.
    co_return;
  }
  Vorl::SocnetType LastLoggedNetwork() const override { return last; }
  // No tutorial data, so these tests have no server answer that could mark popup pages as
  // completed.
  std::shared_ptr<Vorl::Config::UserInfoTutorialData> TutorialData() const override { return nullptr; }
  void OpenRoom(const Vorl::Room::RoomShowParameter& parameter, const std::string& from) override {
    if (rooms) rooms->emplace_back(parameter.refUserId, from);
  }
};

class DatingAppScreenRulesTest : public vorltest::EngineTest {
 protected:
  // The loading screen, the manager and the UI facade are put in place before any screen is asked
  // for, and the last Step lets the new components start. The start-up is replaced by a fresh one,
  // which drops callbacks a test has set, and only then pointed at the list of rooms.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    auto* root = engine::SceneObject::Create("UI");
    manager = root->MakeComponent<UIManager>();
    root->MakeComponent<Vorl::UI::VorlUI>();
    manager->onDialogRequested.Add([this](const Vorl::UI::UiTypePtr& type, const std::any& parameter) { released.emplace_back(type, parameter); });
    startup = FlowStartup{};
    startup.rooms = &rooms;
    Step();
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
  }

  // A fresh scene, clock and data folder for the next row of a table.
  void Restart() {
    // Test tables call this between rows, inside one test. The framework's own SetUp and TearDown
    // still enclose it, so the calls stay paired. Pointers to screens, views or the manager from
    // before the call must not be used after it; service and model are left as they were until the
    // next Open replaces them.
    TearDown();
    SetUp();
    exits = 0;
    released.clear();
    rooms.clear();
  }

  // Opens the screen on a model of `questions`; false when it did not show.
  bool Open(const json& questions) {
    // Returns true as soon as the screen exists and its task has left Waiting and Processing,
    // within 240 steps. It says nothing about pages: a flow that is already finished opens a
    // screen without any page and still returns true.
    auto config = std::make_shared<Vorl::Config::DatingAppConfig>();
    std::string error;
    EXPECT_TRUE(Vorl::Records::ReadJson(questions.dump(), *config, error)) << error;
    model = std::make_shared<DatingAppModel>(config);
    // The screen receives plain pointers to the service and the start-up, so the service must know
    // the model before the screen opens. Both are fixture members and thus outlive the scene.
    service.SetModel(model);
    auto task = manager->ShowScreen<DatingAppScreen>(DatingAppScreen::ShowParameters{model, [this] { ++exits; }, &service, &startup});
    return engine::Engine::StepUntil([&] { return task->state() != Merovint::Utils::AsyncTask::State::Processing &&
                                                  task->state() != Merovint::Utils::AsyncTask::State::Waiting; },
                                     240) &&
           screen() != nullptr;
  }
  DatingAppScreen* screen() const { return dynamic_cast<DatingAppScreen*>(manager->currentScreen()); }
  // Gives 0 when there is no screen or no current page. A page whose own step id is 0 gives the
  // same value.
  int currentStep() const {
    auto* view = screen() ? screen()->currentPageView() : nullptr;
    return view ? view->GetPageModel()->GetStepId() : 0;
  }
  // Presses the button with that id on the current multi-button page.
  void Press(int id) {
    // The assertions in this helper leave the helper and not the calling test, so a test that
    // presses a missing button is marked failed but runs on.
    auto* view = dynamic_cast<MultiButtonsPageView*>(screen()->currentPageView());
    ASSERT_NE(view, nullptr);
    for (auto* button : view->createdButtons())
      if (button->buttonModel()->id == id) {
        button->sceneObject()->FindComponent<engine::Button>()->Click();
        // Thirty steps give the old page time to go and the next one time to become current, so
        // callers may ask for the current step straight away.
        Step(30);
        return;
      }
    FAIL() << "no button " << id << " on step " << currentStep();
  }

  // Belongs to the scene and is made anew in SetUp, so its value changes with each Restart.
  UIManager* manager = nullptr;
  DatingAppService service;
  std::shared_ptr<DatingAppModel> model;
  int exits = 0;
  std::vector<std::pair<Vorl::UI::UiTypePtr, std::any>> released;
  std::vector<std::pair<uint64_t, std::string>> rooms;
  FlowStartup startup;
};

// Each row is a whole run: the pages are pressed through one by one, then the state, the number of
// exits and the stored record are compared. Both ways of ending, by the last page and by an exit
// button, must call the exit callback exactly once.
TEST_F(DatingAppScreenRulesTest, ButtonsMoveBetweenPagesByTheirRules) {
  struct Case {
    const char* name;
    json questions;
    std::vector<int> presses;        // button ids pressed, one per page shown
    std::vector<int> steps;          // the step shown before each press
    DatingAppState state;            // after the last press
    int exits;
    std::vector<int> completed;      // the saved completed steps at the end
    int finalStep = 0;               // the page shown at the end, 0 once the flow ended
  };
  // In the jump back, page 8 leads to 5: steps 5 to 8 are taken out of the completed list and 1 to
  // 4 remain. In the jump forward, page 1 leads to 4: steps 1 to 4 are taken out, the page pressed
  // included, and finishing page 4 then leaves just {4}. Target 42 matches no page, so the flow
  // goes from 1 to 2. An exit button still completes its own page, hence {1, 2}.
  const Case cases[] = {
      {"next walks in step order and the last page finishes", Flow(3), {1, 1, 1}, {1, 2, 3}, DatingAppState::Finished, 1, {1, 2, 3}},
      {"goto behaves like next", Flow(2, {{1, json::array({Button(4, 0, 60)})}}), {4, 1}, {1, 2}, DatingAppState::Finished, 1, {1, 2}},
      {"a jump back un-completes from the target to the current page", Flow(8, {{8, json::array({Button(1), Button(2, 5)})}}),
       {1, 1, 1, 1, 1, 1, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8}, DatingAppState::Active, 0, {1, 2, 3, 4}, 5},
      // The range from the current page to the target is un-completed in either direction.
      {"a jump forward skips the pages between", Flow(4, {{1, json::array({Button(3, 4)})}}), {3, 1}, {1, 4},
       DatingAppState::Finished, 1, {4}},
      {"a target that names no page is the next page", Flow(3, {{1, json::array({Button(1, 42)})}}), {1}, {1},
       DatingAppState::Active, 0, {1}, 2},
      {"exit ends the flow once, from any page", Flow(3, {{2, json::array({Button(9, 0, 20)})}}), {1, 9}, {1, 2},
       DatingAppState::Exited, 1, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ASSERT_TRUE(Open(c.questions));
    for (size_t i = 0; i < c.presses.size(); ++i) {
      // A wrong page stops the test here, because the presses after it would land on buttons of
      // another page.
      ASSERT_EQ(currentStep(), c.steps[i]) << "before press " << i;
      Press(c.presses[i]);
    }
    if (c.finalStep != 0) { EXPECT_EQ(currentStep(), c.finalStep); }
    EXPECT_EQ(model->GetState(), c.state);
    EXPECT_EQ(exits, c.exits);
    // Reads the stored text and not the model, so the row also shows that the last change was
    // really written.
    const json saved = json::parse(Vorl::PlayerPrefs::GetString(Vorl::PlayerPrefsKeys::datingAppProgress));
    EXPECT_EQ(saved["completedSteps"], json(c.completed));
    EXPECT_EQ(saved["datingAppState"], static_cast<int>(c.state));
  }
}

// With 1, 2 and 3 completed out of five pages, the flow opens on 4. The completed pages get their
// views as well, but those stay inactive.
TEST_F(DatingAppScreenRulesTest, ALaterRunResumesAtTheFirstUncompletedPage) {
  Vorl::PlayerPrefs::SetString(Vorl::PlayerPrefsKeys::datingAppProgress,
                               R"({"completedSteps":[1,2,3],"newBgInfo":[],"datingAppState":10})");
  ASSERT_TRUE(Open(Flow(5)));
  EXPECT_EQ(currentStep(), 4);
  EXPECT_EQ(screen()->pageViews().size(), 5u) << "every page is made when the screen opens";
  auto* shown = screen()->currentPageView();
  EXPECT_TRUE(shown->sceneObject()->isActive());
  int active = 0;
  for (auto* page : screen()->pageViews()) active += page->sceneObject()->isActive() ? 1 : 0;
  EXPECT_EQ(active, 1) << "one page at a time";
}

TEST_F(DatingAppScreenRulesTest, PagesFadeInAndOut) {
  ASSERT_TRUE(Open(Flow(2)));
  // The page is still fading in when the screen opens; these steps let that end, so that the alpha
  // below starts from 1.
  Step(60);
  auto* first = screen()->currentPageView();
  auto* fading = first->sceneObject()->FindComponent<FadingPageComponent>();
  ASSERT_NE(fading, nullptr);
  EXPECT_FLOAT_EQ(fading->canvasGroup()->alpha(), 1.0f);
  auto* view = dynamic_cast<MultiButtonsPageView*>(first);
  view->createdButtons()[0]->OnButtonPressed();
  // One step of half the hide time lands in the middle of the fade, where alpha is strictly
  // between 0 and 1. The next step adds a full hide time, one and a half in total, which is past
  // the end, and the page object is switched off.
  Step(1, fading->_hideDuration / 2);
  EXPECT_GT(fading->canvasGroup()->alpha(), 0.0f);
  EXPECT_LT(fading->canvasGroup()->alpha(), 1.0f);
  EXPECT_TRUE(first->sceneObject()->isActive()) << "still fading out";
  Step(1, fading->_hideDuration);
  EXPECT_FALSE(first->sceneObject()->isActive());
}

// Steps 1 and 2 are stored as completed, so by the usual rule the flow would resume at 3. The
// sign-in page at step 2 is exempt from that rule: a stored completion does not mean that this run
// is signed in.
TEST_F(DatingAppScreenRulesTest, TheSignInPageComesBackAndSignsInWithTheProviderUsedBefore) {
  std::vector<Vorl::SocnetType> logins;
  // Has to be set before the screen opens, since the page asks for the last provider when it is
  // shown and starts the sign-in without a button.
  startup.last = Vorl::SocnetType::MobileDevice;
  startup.signIn = [&](Vorl::SocnetType type, Merovint::Utils::ProgressStatePtr state) {
    logins.push_back(type);
    state->Complete();
  };
  json questions = Flow(2);
  questions["registrationPage"] = {{"steps", json::array({{{"stepId", 2}, {"stepName", "auth"}, {"bgName", ""}}})}};
  // The second multi-button page moves from step 2 to 3 to leave 2 free for the sign-in page,
  // because step ids are shared by all lists of pages.
  questions["multiButtonPages"]["steps"][1]["stepId"] = 3;
  Vorl::PlayerPrefs::SetString(Vorl::PlayerPrefsKeys::datingAppProgress, R"({"completedSteps":[1,2],"newBgInfo":[],"datingAppState":10})");
  ASSERT_TRUE(Open(questions));
  Step(30);
  EXPECT_EQ(logins, (std::vector<Vorl::SocnetType>{Vorl::SocnetType::MobileDevice})) << "a completed sign-in page still runs";
  EXPECT_EQ(currentStep(), 3) << "the automatic sign-in moves on without an answer";
}

// The sign-in page has step 0 and therefore comes before page 1. No provider was used before, so
// it waits. Google is made to fail here and the other providers to succeed, which shows both
// outcomes on the same page.
TEST_F(DatingAppScreenRulesTest, SignInButtonsPickTheirProvider) {
  std::vector<Vorl::SocnetType> logins;
  startup.signIn = [&](Vorl::SocnetType type, Merovint::Utils::ProgressStatePtr state) {
    logins.push_back(type);
    if (type == Vorl::SocnetType::Google) state->OnFailed("cancelled");
    else state->Complete();
  };
  json questions = Flow(1);
  questions["registrationPage"] = {{"steps", json::array({{{"stepId", 0}, {"stepName", "auth"}, {"bgName", ""}, {"isLabelEnabled", false}}})}};
  ASSERT_TRUE(Open(questions));
  auto* auth = dynamic_cast<AuthPageView*>(screen()->currentPageView());
  ASSERT_NE(auth, nullptr);
  EXPECT_FALSE(auth->_labelObject->isActive()) << "the label shows only when enabled";
  auth->OnGoogleAuthButton();
  Step(30);
  EXPECT_EQ(currentStep(), 0) << "a sign-in that fails leaves the player on the page";
  // The email button starts no sign-in itself. It asks for the AuthDialog and hands over
  // loginAction; calling that is what signs in, with the type Auth.
  auth->OnEmailAuthButton();
  Step(5);
  ASSERT_FALSE(released.empty());
  EXPECT_EQ(released.back().first->name(), "AuthDialog");
  auto* parameters = std::any_cast<Vorl::UI::Dialogs::AuthDialog::ShowParameters>(&released.back().second);
  ASSERT_NE(parameters, nullptr);
  parameters->loginAction();
  Step(30);
  // The failed Google attempt is listed too, as the callback notes the type before it decides on
  // the outcome.
  EXPECT_EQ(logins, (std::vector<Vorl::SocnetType>{Vorl::SocnetType::Google, Vorl::SocnetType::Auth}));
  EXPECT_EQ(currentStep(), 1);
}

// The page gives its buttons to the dialog and waits for two reports: which button was pressed,
// and then the outcome. The press is merely remembered; onDone stores the result and the counters
// and sets the flow moving towards the remembered button's step.
TEST_F(DatingAppScreenRulesTest, APhotoVerificationPageFollowsTheDialogsOutcome) {
  // Buttons 0, 1 and 2 of the page lead to different steps: verified, skipped, back.
  json questions = Flow(4);
  // The first multi-button page moves to step 5, so that step 1 belongs to the verification page
  // and steps 2, 3 and 4 are the three distinct targets.
  questions["multiButtonPages"]["steps"][0]["stepId"] = 5;
  questions["popupPages"] = {{"steps", json::array({{{"stepId", 1}, {"stepName", "verify"}, {"bgName", ""}, {"popupType", 3},
                                                      {"buttons", json::array({Button(0, 2), Button(1, 3), Button(2, 4)})}}})}};
  struct Case {
    int pressed;
    int nextStep;
    const char* result;
  };
  for (const Case& c : {Case{0, 2, "verified"}, Case{1, 3, "unverified"}, Case{2, 4, "returned"}}) {
    SCOPED_TRACE(c.result);
    Restart();
    ASSERT_TRUE(Open(questions));
    ASSERT_EQ(currentStep(), 1);
    Step(5);
    ASSERT_FALSE(released.empty());
    EXPECT_EQ(released.back().first->name(), "ChangePhotoVerifiedDialog");
    auto parameters = std::any_cast<Vorl::FeatureDialogs::ChangePhotoVerifiedDialog::ShowParameters>(released.back().second);
    ASSERT_EQ(parameters.buttons.size(), 3u);
    auto* popup = dynamic_cast<PopupPageView*>(screen()->currentPageView());
    ASSERT_NE(popup, nullptr);
    parameters.onButtonPressed(parameters.buttons[c.pressed]);
    Step(5);
    EXPECT_EQ(currentStep(), 1) << "the page waits for the dialog's outcome";
    // The last argument is the number of failed verifications; the row's button index is reused
    // for it. In the row {1, 3, "unverified"} the page must report 1 failed attempt and go on to
    // step 3.
    parameters.onDone(c.result, 1, c.pressed);
    EXPECT_EQ(popup->actionResult(), c.result);
    EXPECT_EQ(popup->unsuccessfulVerifications(), c.pressed);
    Step(30);  // the user reload (no backend here) ends and the flow moves on
    EXPECT_EQ(currentStep(), c.nextStep);
  }
}

// Covers models that do not fill their prefab: one button for two places, one button model for two
// slots, and a content type that nobody knows. The three pages have steps 1, 2 and 3, so they
// stand at 0, 1 and 2 in pageViews().
TEST_F(DatingAppScreenRulesTest, ViewsShowTheirModels) {
  json questions = {
      {"bgUrlTemplate", "http://127.0.0.1:9/{imgName}"},
      {"twoButtonPages", {{"steps", json::array({{{"stepId", 1}, {"stepName", "one"}, {"bgName", ""}, {"titleText", "Only one?"},
                                                   {"isAlternative", false}, {"buttons", json::array({Button(3)})}}})}}},
      {"customButtonPages", {{"steps", json::array({{{"stepId", 2}, {"stepName", "c"}, {"bgName", ""}, {"titleText", "Pick"},
                                                      {"buttons", json::array({{{"id", 1}, {"text", "Girls"}, {"isTransparentBg", true}}})},
                                                      {"stepIds", json::array()}}})}}},
      {"universalPages", {{"steps", json::array({{{"stepId", 3}, {"stepName", "u"}, {"bgName", ""}, {"viewType", "nothing"}}})}}},
  };
  // Capturing starts before the screen opens, because the views are made and bound to their models
  // while it opens.
  vorltest::LogCapture log;
  ASSERT_TRUE(Open(questions));
  auto* two = dynamic_cast<TwoButtonsPageView*>(screen()->pageViews()[0]);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->standardView->_firstButton->buttonModel()->id, 3) << "one button shows in both places";
  EXPECT_EQ(two->standardView->_secondButton->buttonModel()->id, 3);
  EXPECT_EQ(two->standardView->_titleText->text(), "Only one?");
  EXPECT_FALSE(two->alternativeView->sceneObject()->isActive());
  auto* custom = dynamic_cast<CustomButtonsPageView*>(screen()->pageViews()[1]);
  ASSERT_NE(custom, nullptr);
  // The prefab has two button slots while the configuration describes one, so the second slot is
  // left without a model.
  ASSERT_EQ(custom->_buttons.size(), 2u);
  EXPECT_EQ(custom->_buttons[0]->text()->text(), "Girls");
  EXPECT_EQ(custom->_buttons[0]->background()->color().a, 0.0f) << "a transparent button shows no background";
  EXPECT_EQ(custom->_buttons[1]->text()->text(), "Guys") << "a slot beyond the models keeps the template";
  EXPECT_FALSE(custom->_buttons[1]->buttonModel());
  EXPECT_TRUE(log.Contains("No page info found for key nothing"));
  auto* universal = dynamic_cast<UniversalPageView*>(screen()->pageViews()[2]);
  ASSERT_NE(universal, nullptr);
  // An unknown view type is logged and leaves the content null; the page itself exists all the
  // same, so code that uses _pageContent has to expect null.
  EXPECT_EQ(universal->_pageContent, nullptr);
}

// The screen itself opens in all of these cases; what it must not do is build pages or hold on to
// the parameter it refused. The stored state 20 is Finished, which makes the first flow inactive.
TEST_F(DatingAppScreenRulesTest, AnInactiveFlowOrAStrangeParameterShowsNothing) {
  Vorl::PlayerPrefs::SetString(Vorl::PlayerPrefsKeys::datingAppProgress, R"({"completedSteps":[],"newBgInfo":[],"datingAppState":20})");
  ASSERT_TRUE(Open(Flow(2)));
  EXPECT_TRUE(screen()->pageViews().empty());
  EXPECT_EQ(model->GetState(), DatingAppState::Finished);
  EXPECT_EQ(screen()->parameter().pagesModel, nullptr) << "a refused flow is not kept";
  // The three parameters are a value of a foreign type, one without a model and one without a
  // service. The model is made once, ahead of the loop, and the shared pointer keeps it alive
  // across Restart.
  auto pages = std::make_shared<DatingAppModel>(std::make_shared<Vorl::Config::DatingAppConfig>());
  for (std::any strange : {std::any(42), std::any(DatingAppScreen::ShowParameters{nullptr, {}, &service}),
                           std::any(DatingAppScreen::ShowParameters{pages, {}, nullptr})}) {
    Restart();
    // Asked for directly, since Open would always pass a complete parameter.
    manager->ShowScreen<DatingAppScreen>(strange);
    Step(20);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->pageViews().empty());
    EXPECT_EQ(screen()->parameter().pagesModel, nullptr);
    EXPECT_FALSE(screen()->IsDatingAppEnabled());
  }
}

}  // namespace

namespace {

using Vorl::Network::MatchedProfileData;

// The record holds its profile by shared pointer, so one has to be created before its fields can
// be set. The element type is taken from the member, which keeps this helper independent of the
// record's name.
MatchedProfileData Player(uint64_t userId, const std::string& name, int roomId, int percent) {
  MatchedProfileData data;
  data.profile = std::make_shared<decltype(data.profile)::element_type>();
  data.profile->userId = userId;
  data.profile->firstName = name;
  data.roomId = roomId;
  data.matchPercent = percent;
  return data;
}

class MatchedPlayersPanelTest : public vorltest::EngineTest {};

// The same panel is initialised twice, first without and then with players, so it must also
// recover from being hidden. Pressed players are noted by room id, which differs from the user id:
// Vera is user 2 in room 71.
TEST_F(MatchedPlayersPanelTest, ShowsOnlyWithPlayersAndReportsThePressedOne) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/DatingApp/MatchedPlayersPanel", engine::Ui::canvas());
  auto* panel = root->FindComponent<MatchedPlayersPanel>();
  ASSERT_NE(panel, nullptr);
  int refreshes = 0;
  std::vector<int> pressed;
  panel->Init(MatchedPlayersData{{}, [&](const MatchedProfileData& p) { pressed.push_back(p.roomId); }}, [&] { ++refreshes; });
  EXPECT_FALSE(root->isActive()) << "no players: hidden, and nothing else happens";
  ASSERT_NE(panel->_gridOsa, nullptr);
  EXPECT_EQ(panel->_gridOsa->count(), 0);

  // The second Init brings its own callbacks along with the data. The two counters are captured by
  // reference and therefore go on counting over both.
  panel->Init(MatchedPlayersData{{Player(1, "Alina", 70, 90), Player(2, "Vera", 71, 80), Player(3, "Kira", 72, 70)},
                                 [&](const MatchedProfileData& p) { pressed.push_back(p.roomId); }},
              [&] { ++refreshes; });
  EXPECT_TRUE(root->isActive());
  ASSERT_EQ(panel->_gridOsa->count(), 3);
  EXPECT_EQ(panel->_titleText->text(), "Or meet one of these girls");
  // Cells follow the order of the data, so index 1 is Vera, and her 80 percent appear as "matching
  // 80%".
  auto* second = panel->_gridOsa->cells()[1]->FindComponent<ProfileElementView>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->_playerName->text(), "Vera");
  EXPECT_EQ(second->_text->text(), "matching 80%");
  panel->_gridOsa->cells()[1]->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(pressed, (std::vector<int>{71}));
  panel->_refreshButton->Click();
  EXPECT_EQ(refreshes, 1);
  panel->SetRefreshButtonActive(false);
  EXPECT_FALSE(panel->_refreshButton->interactable());
  // UpdateData replaces the list and does not append to it: after three players and an update with
  // one, the grid holds one. The callbacks from Init are not passed again.
  panel->UpdateData({Player(4, "Lena", 73, 60)});
  Step();
  EXPECT_EQ(panel->_gridOsa->count(), 1);
  panel->ClearData();
  EXPECT_EQ(panel->_gridOsa->count(), 0);
}

// Without a known gender the title falls back to the key that male players get; a known female
// player gets the other one.
TEST_F(MatchedPlayersPanelTest, TheTitleAddressesMenOnlyWhenThePlayerIsKnownAndNotMale) {
  EXPECT_EQ(MatchedPlayersPanel::TitleKey(std::nullopt), "ostrel_dropdown_menu_title");
  EXPECT_EQ(MatchedPlayersPanel::TitleKey(Vorl::Gender::Male), "ostrel_dropdown_menu_title");
  EXPECT_EQ(MatchedPlayersPanel::TitleKey(Vorl::Gender::Female), "ostrel_dropdown_menu_mans_title");
}

}  // namespace

namespace {

// After a room is opened from the flow: the VIP promotion or trial, by the offer's settings.
TEST_F(DatingAppScreenRulesTest, TheVipOfferAfterTheRoomFollowsItsSettings) {
  using Vorl::Config::VipTrialDialogContentKeys;
  // The last two fields describe the expected dialog. The parameter is compared with the place for
  // a promotion and with the content key for a trial, since the two dialogs take different kinds
  // of parameter.
  struct Case {
    const char* name;
    bool superVip, purchases, moduleOn, showTrial;
    VipTrialDialogContentKeys design;
    std::string dialog;      // released dialog's type, empty for none
    std::string parameter;   // its place or content key
  };
  // The last three rows repeat the settings of the "trial of design 1" row with a single switch
  // turned off, which shows that any one of the three is enough to suppress the offer. In the
  // first row the design is set but plays no part, as showTrial is off.
  const Case cases[] = {
      {"promotion when the trial is not shown", true, true, true, false, VipTrialDialogContentKeys::vipSubscriptionType2,
       "VipPromoDialog", "_datingApp"},
      {"trial of design 1", true, true, true, true, VipTrialDialogContentKeys::vipSubscriptionType2, "VipTrialDialog",
       "vipSubscriptionType2"},
      {"trial of design 2", true, true, true, true, VipTrialDialogContentKeys::vipSubscriptionType3, "VipTrialDialog",
       "vipSubscriptionType3"},
      {"design 0 offers nothing", true, true, true, true, VipTrialDialogContentKeys::vipSubscription, "", ""},
      {"super VIP switched off", false, true, true, true, VipTrialDialogContentKeys::vipSubscriptionType2, "", ""},
      {"VIP purchases switched off", true, false, true, true, VipTrialDialogContentKeys::vipSubscriptionType2, "", ""},
      {"module switched off", true, true, false, true, VipTrialDialogContentKeys::vipSubscriptionType2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Created after Restart, because Restart clears the scene and would take this component with
    // it.
    auto* config = engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
    config->superVipEnabled = c.superVip;
    config->isVipPurchaseEnabled = c.purchases;
    config->superVipConfig = std::make_shared<Vorl::Config::SuperVipConfig>();
    config->superVipConfig->showTrial = c.showTrial;
    auto vip = std::make_shared<Vorl::Config::VipSubscriptionConfig>();
    vip->vipTrialStartDesignType = c.design;
    // The modules are a single shared instance outside the scene, so Restart does not touch them.
    // They are set up for the row here and reset at its end, so that a row's module switch does
    // not reach the next one.
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    modules.GetModule<Vorl::Config::VipSubscriptionConfig>()->Setup(vip, c.moduleOn);
    ASSERT_TRUE(Open(Flow(1)));
    // Dialogs asked for while the flow opened are dropped, so the checks below see the offer
    // alone.
    released.clear();
    screen()->TryShowVipTrialDialog();
    Step(3);
    if (c.dialog.empty()) {
      EXPECT_TRUE(released.empty()) << released.front().first->name();
    } else {
      ASSERT_EQ(released.size(), 1u);
      EXPECT_EQ(released[0].first->name(), c.dialog);
      // The pointer form of any_cast gives null for another type instead of throwing, so it can
      // tell a promotion, which carries its place as a string, from a trial, which carries a
      // content key together with the place.
      if (auto* place = std::any_cast<std::string>(&released[0].second)) { EXPECT_EQ(*place, c.parameter); }
      else if (auto* key = std::any_cast<Vorl::FeatureDialogs::VipTrialDialogContentParams>(&released[0].second)) {
        EXPECT_EQ(key->contentKey, c.parameter);
        EXPECT_EQ(key->fromPlace, "_datingApp");
      } else {
        ADD_FAILURE() << "unexpected parameter";
      }
    }
    modules.Reset();
  }
}

}  // namespace

namespace {

// What the answers carry when a page is left: the sign-in page names the provider's button, the
// photo page whether the default picture was sent, the other pages an empty record.
TEST_F(DatingAppScreenRulesTest, LeavingDetailsByPageKind) {
  // The lists are merged by step: the multi-button page is views[0], the photo page with step 2 is
  // views[1] and the sign-in page with step 3 is views[2].
  json questions = Flow(1);
  questions["registrationPage"] = {{"steps", json::array({{{"stepId", 3}, {"stepName", "auth"}, {"bgName", ""}}})}};
  questions["popupPages"] = {{"steps", json::array({{{"stepId", 2}, {"stepName", "photo"}, {"bgName", ""}, {"popupType", 2}}})}};
  ASSERT_TRUE(Open(questions));
  const auto& views = screen()->pageViews();
  ASSERT_EQ(views.size(), 3u);
  DatingAppStatisticHelper helper(nullptr);
  // The same guest button is passed for different pages. The multi-button page ignores its type
  // and gives the empty record; the sign-in page puts it into actionResult.
  ButtonModel guest;
  guest.type = ButtonType::AuthGuest;
  const std::string empty =
      R"({"ageConfirmed":0,"nameConfirmed":"","actionResult":{"actionName":""},"actionDetails":{"details":""},"selectedUserId":0,"successfulVerifications":0,"unsuccessfulVerifications":0})";
  // There are two kinds of "nothing": an empty string when there is no view, or no button on the
  // sign-in page, and a full record with default values for an ordinary page. Whoever parses the
  // details has to handle the empty string separately.
  EXPECT_EQ(helper.GetCommonPageHideStatDetails(nullptr, guest), "");
  EXPECT_EQ(helper.GetCommonPageHideStatDetails(views[0], guest), empty);
  EXPECT_EQ(json::parse(helper.GetCommonPageHideStatDetails(views[2], guest))["actionResult"]["actionName"], "AuthGuest");
  EXPECT_EQ(helper.GetCommonPageHideStatDetails(views[2], std::nullopt), "");
  EXPECT_EQ(helper.GetPageShowStatDetailsByPageView(views[0]), "");

  // The photo page keeps what its dialog reported.
  Press(1);
  ASSERT_EQ(currentStep(), 2);
  Step(5);
  ASSERT_FALSE(released.empty());
  auto photo = std::any_cast<Vorl::FeatureDialogs::ChangePhotoDialog::ShowParameters>(released.back().second);
  // Before the dialog has reported anything the photo page already answers "uploaded";
  // onDone(true) turns that into "skipped", as true means that the default picture was sent.
  EXPECT_EQ(json::parse(helper.GetCommonPageHideStatDetails(views[1], std::nullopt))["actionResult"]["actionName"], "uploaded");
  photo.onDone(true);
  EXPECT_EQ(json::parse(helper.GetCommonPageHideStatDetails(views[1], std::nullopt))["actionResult"]["actionName"], "skipped");
}

}  // namespace
