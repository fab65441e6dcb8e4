// The account, connection, password, rating and zoom dialogs against the sandbox.
#include "dialogs/progress/VorlPassEndIsNearDialogs.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/ShortProfile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/backend/BackendTestSupport.h"
#include "platform/UrlOpener.h"
#include "sandbox/AccountWorld.h"
#include "sandbox/DialogsRoutes.h"
#include "sandbox/PopupRoutes.h"
#include "ui/framework/UIManager.h"
#include "app/Game.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/accounts/AuthorizationController.h"
#include "auth/providers/CredentialPrefs.h"
#include "data/player/PlayerStats.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/AccountDialogsOpener.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/dialogs/account/RegistrationDialogs.h"
#include "ui/facade/dialogs/AccountLossWarningDialog.h"
#include "ui/facade/dialogs/AccountRestoreDialog.h"
#include "ui/facade/dialogs/AccountSelectDialog.h"
#include "ui/facade/dialogs/ChangePasswordDialog.h"
#include "ui/facade/dialogs/ConnectionProblemDialog.h"
#include "ui/dialogs/common/RateUsDialogBase.h"
#include "ui/facade/dialogs/ZoomImageDialog.h"

namespace vorltest::facade {

// A concrete rating dialog as the shared-dialogs area writes them.
class TestRateUsDialogView;
// The smallest rating dialog the base can run: it supplies the place and the statistic values and
// replaces the step that opens the review form. Choosing a rating, saving it and closing are left
// to the base, which is what the tests check.
class TestRateUsDialog : public Vorl::UI::RateUsDialogBase<TestRateUsDialogView> {
 public:
  VORL_UI_MODEL(TestRateUsDialog)
  std::string place() const override { return "test_place"; }
  std::string statisticVal() const override { return "rate_val"; }
  std::string statisticPlc() const override { return "rate_plc"; }
  // Kept outside the model: a review choice closes the dialog and frees it.
  static inline std::vector<int> feedbackRequests;

 protected:
  // Only the rating is noted and no form opens, so the screen stays free for the next show.
  void ShowSendReviewDialog(int32_t rating, const std::string&) override { feedbackRequests.push_back(rating); }
};
// The model takes this view as a template argument and the view takes the model, which is why the
// view is declared ahead of both.
class TestRateUsDialogView : public Vorl::UI::AnimatedAppearDialogView<TestRateUsDialog> {};
VORL_DIALOG_RESOURCE(TestRateUsDialog, "FacadeTestRateUsDlg", TestRateUsDialogView)

namespace {

using namespace backend_test;
using namespace Vorl::UI;
using engine::Preferences;

// Runs the facade and its dialogs on the sandbox server of the base fixture. Links, preferences,
// module settings and opened pages are shared by the process, so they are cleared here and not
// left to the single tests.
class FacadeDialogsTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    VorlUILinks::Reset();
    Preferences::DeleteAll();
    // The list of opened pages grows until it is reset, and the tests compare it whole or by its
    // size.
    platform::UrlOpener::ResetForTests();
    sandbox::InstallDialogsRoutes(server);
    sandbox::InstallPopupRoutes(server);
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    // The facade the dialogs reach the player and the account services through.
    game = std::make_unique<Vorl::Game>();
    // The record shares the player and the backend of the base fixture, so a change a test makes
    // to the profile is the one the dialogs see.
    game->playerStats = playerStats;
    game->backendConnection = backend;
    ui = engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>();
    // The facade gets a raw pointer to a record that already has its player and backend. Tests add
    // the account controllers to the same record later.
    ui->SetupDependencies(game.get());
    Step();
  }
  void TearDown() override {
    // The opener of account dialogs is global; the binding test installs one, and it must not
    // answer for later tests.
    Vorl::Auth::AccountDialogs::Set(nullptr);
    VorlUILinks::Reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    Preferences::DeleteAll();
    BackendTest::TearDown();
    // Last, as the facade made in SetUp was given a raw pointer to it.
    game.reset();
  }
  template <class T>
  T* Show(std::any parameter = {}) {
    // Asking only queues the dialog; it becomes visible when the engine is stepped. The parameter
    // travels as std::any, so the caller must pass exactly the type the dialog expects.
    auto task = manager->ShowDialog<T>(std::move(parameter));
    // Reports a failure with the task's error but goes on, so a dialog that never came ends in the
    // null below and callers check for it.
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return manager->IsDialogVisible<T>(); }, 300)) << task->error();
    // The exact type is compared before the static cast, so a dialog derived from T is not
    // returned in its place.
    for (auto* m : manager->visibleDialogs())
      if (UiTypes::Of<T>().IsExactTypeOf(m)) return static_cast<T*>(m);
    return nullptr;
  }
  // The popups module with the rate-us settings given (none: no popups module).
  static void RateUsSettings(const char* rateUs) {
    auto& modules = Vorl::Config::ModulesConfig::instance();
    // Setup and then Reset, so that nothing from the row before remains. With null settings it
    // ends there, without a popups module.
    modules.Setup();
    modules.Reset();
    // Wraps the given object: {"minVorlesCount":10} becomes {"rateUs":{"minVorlesCount":10}}, the
    // shape the module keeps it in.
    if (rateUs) modules.UpdateModules({{"popups", true, {std::string(R"({"rateUs":)") + rateUs + "}"}}});
  }
  // The account controller of the record, on the sandbox's backend.
  void UseAccountController() {
    // Needed before any test that saves a login or a password, because the record starts without
    // this controller.
    game->authUserController = std::make_unique<Vorl::Auth::AuthUserController>();
    game->authUserController->SetupDependencies(backend, nullptr);
  }
  UIManager* manager = nullptr;
  VorlUI* ui = nullptr;
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(FacadeDialogsTest, RatingRulesDecideWhetherThePromptMayShow) {
  struct Row {
    const char* name;
    const char* rateUs;
    // No value means the row does not care about the count; the loop then writes 0 and does not
    // leave the number of the row before.
    std::optional<uint64_t> vorles;
    int dontShow;
    bool canShow;
  };
  // The minimum has to be exceeded: with 10 set, 10 is refused and 11 passes. The socket setting
  // refuses on its own, whatever the count, and so does the stored "never again" mark.
  const std::vector<Row> rows = {
      {"nothing set", nullptr, std::nullopt, 0, true},
      {"socket driven", R"({"isShowBySocket":true})", 50, 0, false},
      {"vorls equal to the minimum", R"({"minVorlesCount":10})", 10, 0, false},
      {"vorls above the minimum", R"({"minVorlesCount":10})", 11, 0, true},
      {"never again", nullptr, std::nullopt, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RateUsSettings(row.rateUs);
    playerStats->profile().vorlesCount = row.vorles.value_or(0);
    // Written for every row, also as 0, so that a mark from one row does not decide the next.
    Preferences::SetInt("rateUsDontShow", row.dontShow);
    EXPECT_EQ(RateUsRules::CanShow(), row.canShow);
  }
  Preferences::DeleteKey("rateUsDontShow");
  RateUsSettings(nullptr);
  // The date is stored as text in seconds. Here it lies 3600 seconds back, well inside a day.
  Preferences::SetString("rateUsShowedDate", std::to_string(std::time(nullptr) - 3600));
  EXPECT_TRUE(RateUsRules::CanShow()) << "the date alone starts no cooldown";
  // The cooldown needs both the mark and the date: the same date that allowed the prompt a line
  // ago now refuses it.
  Preferences::SetInt("rateUsCooldown", 1);
  EXPECT_FALSE(RateUsRules::CanShow()) << "an hour into the default day";
  // One second past the default of 86400, so the prompt is allowed again with the mark still set.
  Preferences::SetString("rateUsShowedDate", std::to_string(std::time(nullptr) - 86401));
  EXPECT_TRUE(RateUsRules::CanShow());
  // The stored date stays 86401 seconds old, but the cooldown is now 200000, so the same state is
  // refused again.
  RateUsSettings(R"({"cooldown":200000})");
  EXPECT_EQ(RateUsRules::GetCooldown(), 200000);
  EXPECT_FALSE(RateUsRules::CanShow());
}

TEST_F(FacadeDialogsTest, FourStarsOpenTheStoreThreeStarsTheFeedback) {
  // The store page of this edition, from the options.
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  const std::string store = Vorl::GameConfig::instance()->GetStoreUrl();
  // Searching backwards from position 0 tests the beginning only. It also keeps an empty store
  // address from passing the comparison further down.
  ASSERT_EQ(store.rfind("https://", 0), 0u) << store;
  // The list is static and outlives the dialogs and the tests, so it is emptied before it is
  // counted.
  TestRateUsDialog::feedbackRequests.clear();
  auto* dialog = Show<TestRateUsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose());
  // Four is the lowest rating that leads to the store; the second half uses three, the highest
  // that leads to the feedback.
  dialog->SetUserRating(4);
  dialog->ReviewSelect();
  EXPECT_EQ(platform::UrlOpener::openedForTests(), (std::vector<std::string>{store}));
  EXPECT_EQ(Preferences::GetInt("rateUsDontShow", 0), 1);
  EXPECT_TRUE(TestRateUsDialog::feedbackRequests.empty());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/popup/save_rate_us") == 1; }, 600));
  EXPECT_EQ(server.LastRequest("api/popup/save_rate_us")->Json()["stars"], 4);
  // The first dialog has to be gone before the same type is shown again, or Show would find the
  // old one still visible.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !manager->IsDialogVisible<TestRateUsDialog>(); }, 300));

  // Removes the "never again" mark of the first half, so that its absence after three stars says
  // something about three stars.
  Preferences::DeleteAll();
  dialog = Show<TestRateUsDialog>();
  dialog->SetUserRating(3);
  dialog->ReviewSelect();
  EXPECT_EQ(TestRateUsDialog::feedbackRequests, (std::vector<int>{3}));
  // A low rating only starts the cooldown, so the player can be asked again later, while a high
  // one ends the asking for good.
  EXPECT_EQ(Preferences::GetInt("rateUsCooldown", 0), 1);
  EXPECT_FALSE(Preferences::HasKey("rateUsDontShow"));
  // The list still holds the page opened for four stars; a size of 2 would mean that three stars
  // opened the store too.
  EXPECT_EQ(platform::UrlOpener::openedForTests().size(), 1u);
  // Requests are counted from the start of the test, so the second rating brings the total to 2:
  // both outcomes save their stars.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/popup/save_rate_us") == 2; }, 600));
}

TEST_F(FacadeDialogsTest, AccountLossWarningTellsTheServerAtEveryShow) {
  auto* dialog = Show<AccountLossWarningDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/popup/save_shown") == 1; }, 600));
  const auto body = server.LastRequest("api/popup/save_shown")->Json();
  EXPECT_EQ(body["popup"], "AccountLossWarningDialog");
  // The key is looked for before it is read, because the body is const and reading a missing key
  // of a const json object is not allowed.
  EXPECT_TRUE(!body.contains("context") || body["context"].is_null());
}

// A device account warned at the start: its link offers to bind an e-mail. A login saved with
// its password asks for the code the server sent, in the code dialog's own words (a text key is
// never shown); once it is confirmed the account is secured, and the same warning, come again,
// no longer offers a binding: its link only closes it.
TEST_F(FacadeDialogsTest, TheLossWarningOffersABindingOnlyUntilTheAccountIsSecured) {
  // Shared between the routes and the test, so the code the server issues can be read back below
  // as if from the mail.
  auto accounts = std::make_shared<sandbox::AccountWorld>();
  sandbox::InstallAccountRoutes(server, accounts);
  Vorl::Auth::AccountDialogs::Set(std::make_shared<Vorl::UI::Dialogs::AccountDialogsOpener>());
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  modules.Reset();
  // An empty value that is not confirmed makes the account count as unbound, and the popups module
  // carries the settings entry of the e-mail dialog.
  modules.UpdateModules({{"auth", true, {R"({"accountLossWarning":true,"email":{"value":"","isConfirmed":false},)"
                                         R"("phone":{"value":"","isConfirmed":false}})"}},
                         {"popups", true, {R"({"emailDialog":{}})"}}});
  UseAccountController();
  // Shows the warning anew for each use and presses its link, then steps so that whatever the link
  // opens can become visible. It is run once before and once after the account is secured.
  auto pressLink = [&] {
    auto* warning = Show<AccountLossWarningDialog>();
    EXPECT_NE(warning, nullptr);
    if (!warning) return;
    // Pressed through the button in the view, so the wiring of the link is covered as well.
    engine::TemplateParts(warning->view()->sceneObject()).Get<engine::Button>("_linkButton")->Click();
    Step(60);
  };
  // Clears the screen and steps on, so that a later visibility check speaks of a newly opened
  // dialog.
  auto hideAll = [&] {
    for (auto* m : manager->visibleDialogs()) manager->HideDialog(m, false);
    Step(120);
  };

  pressLink();
  EXPECT_TRUE(manager->IsDialogVisible<Vorl::UI::Dialogs::EmailDialog>()) << "an unbound account is offered no binding";
  hideAll();

  bool saved = false;
  game->authUserController->SaveLoginData("mira@sandbox.test", "sandbox-mira-1", [&] { saved = true; }, nullptr);
  using Vorl::UI::Dialogs::ValidateCodeDialog;
  // Waits for both: the callback says that the login was saved, and the code dialog is opened by
  // the controller and not by the test.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return saved && manager->IsDialogVisible<ValidateCodeDialog>(); }, 900));
  ValidateCodeDialog* code = nullptr;
  // Show cannot be used to get the pointer, as it would ask for a second dialog, so the open one
  // is searched for.
  for (auto* m : manager->visibleDialogs())
    if (auto* c = dynamic_cast<ValidateCodeDialog*>(m)) code = c;
  ASSERT_NE(code, nullptr);
  engine::TemplateParts parts(code->view()->sceneObject());
  const std::pair<const char*, const char*> texts[] = {{"_title", "Confirm your e-mail"},
                                                       {"_description", "Enter the code we sent to your e-mail"},
                                                       {"_buttonText", "Change e-mail"}};
  for (const auto& [part, text] : texts) EXPECT_EQ(parts.Get<engine::Text>(part)->text(), text) << part;

  const std::string digits = accounts->LastCode("mira@sandbox.test");
  ASSERT_FALSE(digits.empty());
  // One character to each cell, counted from _cell0. No button is pressed afterwards: filling the
  // cells is enough to send the code.
  for (size_t i = 0; i < digits.size(); ++i)
    parts.Get<engine::InputField>("_cell" + std::to_string(i))->SetText(std::string(1, digits[i]));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return game->authUserController->isAccountSecured(); }, 900))
      << "the code was not confirmed";
  hideAll();

  pressLink();
  // The same press that opened the e-mail dialog before must now open nothing; only the state of
  // the account has changed in between.
  EXPECT_FALSE(manager->IsDialogVisible<Vorl::UI::Dialogs::EmailDialog>()) << "a secured account is offered a binding";
  EXPECT_FALSE(manager->IsDialogVisible<AccountLossWarningDialog>()) << "the link did not close the warning";
}

TEST_F(FacadeDialogsTest, TheSeasonsEndTellsTheServerItWasShown) {
  auto* dialog = Show<Vorl::FeatureDialogs::VorlPassEndDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/popup/save_shown") == 1; }, 600));
  // The name sent is a fixed one and not the name of the class, unlike that of the account loss
  // warning.
  EXPECT_EQ(server.LastRequest("api/popup/save_shown")->Json()["popup"], "vorl_pass_season_finished");
}

TEST_F(FacadeDialogsTest, AccountChoiceSizesItsListAndLogsInWithTheSelectedAccount) {
  // The list grows by 140 from one account to two. At that pace five would need 684, so the 480
  // shows that the height stops growing and the rest is scrolled.
  EXPECT_EQ(AccountSelectDialogView::ListHeight(5), 480);
  EXPECT_EQ(AccountSelectDialogView::ListHeight(2), 264);
  EXPECT_EQ(AccountSelectDialogView::ListHeight(1), 124);

  int logins = 0;
  game->authorizationController = std::make_unique<Vorl::Auth::AuthorizationController>();
  AccountSelectDialog::ShowParameters p;
  p.loginAction = [&] { ++logins; };
  // Each account gets its own id and token, so the stored pair tells which one was chosen and that
  // the two belong together.
  for (int i = 0; i < 2; ++i) {
    Vorl::Network::UserProfile u;
    u.profile = std::make_shared<Vorl::ShortProfile>();
    u.socialId = "social-" + std::to_string(i);
    u.accessToken = "token-" + std::to_string(i);
    p.users.push_back(u);
  }
  auto* dialog = Show<AccountSelectDialog>(p);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<AccountSelectDialogView*>(dialog->view());
  ASSERT_EQ(view->items().size(), 2u);
  // The first account is selected without a press, so the login button has an account from the
  // start.
  EXPECT_TRUE(view->items()[0]->isSelected());
  view->items()[1]->OnPressed();
  // One account is selected at a time: pressing the second has to release the first.
  EXPECT_FALSE(view->items()[0]->isSelected());
  EXPECT_TRUE(view->items()[1]->isSelected());
  engine::TemplateParts parts(view->sceneObject());
  EXPECT_TRUE(parts.GetObject("_scrollBottomSpacer")->isActive()) << "two accounts need no scrolling";
  // The layout of the open dialog must use the same figure that ListHeight gives for two accounts.
  EXPECT_FLOAT_EQ(parts.Get<engine::LayoutElement>("_layout")->preferredHeight(), 264);
  view->OnLogin();
  // The chosen account's sign-in goes to the store the device-account provider reads.
  EXPECT_EQ(Merovint::Socnet::CredentialPrefs::Get(Merovint::Socnet::CredentialPrefs::kAdAuthSocialId), std::optional<std::string>("social-1"));
  EXPECT_EQ(Merovint::Socnet::CredentialPrefs::Get(Merovint::Socnet::CredentialPrefs::kAdAuthToken), std::optional<std::string>("token-1"));
  EXPECT_EQ(logins, 1);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !manager->IsDialogVisible<AccountSelectDialog>(); }, 300));

  // Without accounts the error takes the place of both the list and the login button, so nothing
  // can be logged in with.
  dialog = Show<AccountSelectDialog>(AccountSelectDialog::ShowParameters{});
  view = dynamic_cast<AccountSelectDialogView*>(dialog->view());
  engine::TemplateParts empty(view->sceneObject());
  EXPECT_TRUE(empty.GetObject("_noAccountsError")->isActive());
  EXPECT_FALSE(empty.GetObject("_scrollView")->isActive());
  EXPECT_FALSE(empty.GetObject("_authButton")->isActive());
}

TEST_F(FacadeDialogsTest, AShortNewPasswordShowsTheLengthErrorAndSendsNothing) {
  UseAccountController();
  // The connection is dropped without an answer, which the dialog later reports as "no internet".
  // The first two saves must not get that far.
  server.SetAnswer("api/auth/changePassword", sandbox::Answer::Dropped());
  // Asks the server at each call, so the same check serves before and after a request was sent.
  auto changes = [&] { return server.RequestCount("api/auth/changePassword"); };
  auto* dialog = Show<ChangePasswordDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ChangePasswordDialogView*>(dialog->view());
  engine::TemplateParts parts(view->sceneObject());
  parts.Get<engine::InputField>("_oldPassword")->SetText("old-secret");
  // Seven characters, one short of the eight accepted below. Both fields hold the same text, so
  // the length is the only thing wrong.
  parts.Get<engine::InputField>("_password")->SetText("1234567");
  parts.Get<engine::InputField>("_confirmedPassword")->SetText("1234567");
  view->OnSavePressed();
  Step(10);
  EXPECT_EQ(changes(), 0);
  EXPECT_TRUE(parts.GetObject("_passwordError")->isActive());
  // Now long enough, but the confirmation still has the seven characters, so the second rule is
  // the one that refuses.
  parts.Get<engine::InputField>("_password")->SetText("12345678");
  view->OnSavePressed();
  Step(10);
  EXPECT_EQ(changes(), 0) << "the confirmation differs";
  EXPECT_TRUE(parts.GetObject("_confirmedPasswordError")->isActive());
  parts.Get<engine::InputField>("_confirmedPassword")->SetText("12345678");
  view->OnSavePressed();
  // The text is empty until the failure has come back, so its first content marks the end of the
  // request.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !parts.Get<engine::Text>("_oldPasswordError")->text().empty(); }, 900));
  // Three presses and one request: the two that were refused never left the dialog.
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(parts.Get<engine::Text>("_oldPasswordError")->text(), "no internet");
  EXPECT_TRUE(manager->IsDialogVisible<ChangePasswordDialog>()) << "a failed change keeps the dialog";
}

TEST_F(FacadeDialogsTest, ANewPasswordCountsCharactersAndOneSaveIsSentAtATime) {
  UseAccountController();
  // The change is refused as a wrong old password.
  server.SetAnswer("api/auth/changePassword", sandbox::Answer::Envelope({{"success", false}, {"error", "wrong_password"}}));
  // Joins the old and the new password of each request, so one comparison shows how many were sent
  // and what each contained.
  auto sent = [&] {
    std::vector<std::string> bodies;
    for (const auto& r : server.Requests())
      if (r.path == "api/auth/changePassword") bodies.push_back(r.Json()["oldPassword"].get<std::string>() + "/" + r.Json()["password"].get<std::string>());
    return bodies;
  };
  auto* dialog = Show<ChangePasswordDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ChangePasswordDialogView*>(dialog->view());
  engine::TemplateParts parts(view->sceneObject());
  // Fills all three fields each time, with a confirmation that always matches, which leaves the
  // length as the only rule in question.
  auto type = [&](const std::string& password) {
    parts.Get<engine::InputField>("_oldPassword")->SetText("old-secret");
    parts.Get<engine::InputField>("_password")->SetText(password);
    parts.Get<engine::InputField>("_confirmedPassword")->SetText(password);
  };
  // Counting bytes would let this pass, as 14 is above the minimum of eight; counting characters
  // gives 7 and refuses it.
  type("пароль7");  // seven characters in fourteen bytes
  view->OnSavePressed();
  Step(10);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(parts.GetObject("_passwordError")->isActive());

  type("пароль78");
  auto* save = parts.Get<engine::Button>("_saveButton");
  // Two presses with no step between, so the second comes while the first change is still under
  // way.
  save->Click();
  save->Click();
  EXPECT_FALSE(save->interactable()) << "the save shows it is busy";
  // The fields are emptied as soon as the change is sent, before any answer. The request checked
  // below still carries the typed passwords, so they were taken first.
  for (const char* field : {"_oldPassword", "_password", "_confirmedPassword"})
    EXPECT_EQ(parts.Get<engine::InputField>(field)->text(), "") << field << " keeps no sent password";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return save->interactable(); })) << "a failed change may be sent again";
  EXPECT_EQ(sent(), (std::vector<std::string>{"old-secret/пароль78"})) << "one change while it was under way";
  EXPECT_EQ(parts.Get<engine::Text>("_oldPasswordError")->text(), "Wrong password")
      << "the refusal is shown under the old password in words, never as the server's code";
}

TEST_F(FacadeDialogsTest, AZoomPictureThatCannotBeShownClosesTheDialog) {
  server.SetAnswer("missing.png", sandbox::Answer::Text("no such picture", 404));
  auto* dialog = Show<ZoomImageDialog>(ZoomImageDialog::ShowParametersImage{server.baseUrl() + "missing.png", 42, "chat"});
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !manager->IsDialogVisible<ZoomImageDialog>(); }, 600));
  EXPECT_FALSE(Preferences::HasKey("zoomAvatarHintShown")) << "only avatar zooms mark the hint";
  // Asked of the manager without waiting for it to be seen, because here only the stored mark
  // matters, and that is set although the picture is missing.
  manager->ShowDialog<ZoomImageDialog>(ZoomImageDialog::ShowParametersPhoto{Vorl::UserPhoto(server.baseUrl() + "missing.png"), "42"});
  Step(5);
  EXPECT_EQ(Preferences::GetInt("zoomAvatarHintShown", 0), 1);
}

TEST_F(FacadeDialogsTest, AZoomShowsAPictureOrAPhotoGivenAsEitherKind) {
  // None of the pictures can be loaded, so each dialog closes by itself and makes room for the
  // next case.
  for (const char* name : {"picture.png", "photo.png", "gift.png"}) server.SetAnswer(name, sandbox::Answer::Text("no such picture", 404));
  const std::string url = server.baseUrl() + "picture.png";
  const Vorl::UserPhoto photo(server.baseUrl() + "photo.png");
  struct Case {
    // The three cases hold different types, and std::any keeps each as it was given: an image, a
    // photo, or the wrapper that carries image parameters.
    std::any given;
    std::string shown;
    const char* place;
  };
  const Case cases[] = {{ZoomImageDialog::ShowParametersImage{url, 42, "chat"}, url, "chat"},
                        {ZoomImageDialog::ShowParametersPhoto{photo, "42"}, photo.GetPhoto(1000, false), "avatar"},
                        {ZoomImageParameter(ZoomImageParameters{server.baseUrl() + "gift.png", 7, "gift"}), server.baseUrl() + "gift.png", "gift"}};
  // Keeps only the place of each popup_show and drops every other statistic, so the last entry
  // belongs to the dialog shown last.
  struct Shows : Vorl::IStatisticsChannel {
    std::vector<std::string> places;
    void Send(const std::string& key, int, const std::string&, const std::string& plc, const std::string&) override {
      if (key == "popup_show") places.push_back(plc);
    }
  };
  auto shows = std::make_shared<Shows>();
  Vorl::Statistic::AddChannel(shows);
  Vorl::Statistic::SetDebugStatisticsEnabled(true);
  for (const Case& row : cases) {
    auto* dialog = Show<ZoomImageDialog>(row.given);
    ASSERT_NE(dialog, nullptr) << row.place;
    // Read while the dialog is still open. A photo is expected at the address that GetPhoto gives
    // for 1000, not simply at the one it was made from.
    EXPECT_EQ(dynamic_cast<ZoomImageDialogView*>(dialog->view())->shownUrl(), row.shown) << row.place;
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !manager->IsDialogVisible<ZoomImageDialog>(); }, 600)) << row.place;
    ASSERT_FALSE(shows->places.empty());
    EXPECT_EQ(shows->places.back(), row.place);
  }
  // The channel and the debug switch belong to the whole process and not to the fixture, so the
  // test puts them back itself.
  Vorl::Statistic::ClearChannels();
  Vorl::Statistic::SetDebugStatisticsEnabled(false);
}

TEST_F(FacadeDialogsTest, ConnectionProblemButtonRunsTheCallbackAndHides) {
  int pressed = 0;
  auto* dialog = Show<ConnectionProblemDialog>(ConnectionProblemDialog::ShowParameters{"Oops", "Lost", "Retry", [&] { ++pressed; }});
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ConnectionProblemDialogView*>(dialog->view());
  engine::TemplateParts parts(view->sceneObject());
  EXPECT_EQ(parts.Get<engine::Text>("_errorText")->text(), "Oops");
  EXPECT_EQ(parts.Get<engine::Text>("_buttonName")->text(), "Retry");
  // No step follows, so both the callback and the hide have to happen within the press.
  view->OnButtonPressed();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(manager->IsDialogVisible<ConnectionProblemDialog>());
}

// The cross of each account dialog closes it: a cross that does nothing leaves only the back key.
TEST_F(FacadeDialogsTest, TheAccountDialogsCrossClosesThem) {
  // Takes the visibility check as a callable because the dialog types differ. A dialog that did
  // not show, or has no view, counts as a failure and is not touched.
  auto crossCloses = [&](IDialogViewModel* dialog, auto visible) {
    auto* view = dialog ? dynamic_cast<engine::Component*>(dialog->view()) : nullptr;
    if (!view) return false;
    engine::TemplateParts(view->sceneObject()).Get<engine::Button>("_closeButton")->Click();
    // Asks the manager for the type and does not use the dialog pointer again, since a closed
    // dialog may already be freed.
    return engine::Engine::StepUntil([&] { return !visible(); }, 300);
  };
  EXPECT_TRUE(crossCloses(Show<AccountRestoreDialog>(), [&] { return manager->IsDialogVisible<AccountRestoreDialog>(); }));
  EXPECT_TRUE(crossCloses(Show<ChangePasswordDialog>(), [&] { return manager->IsDialogVisible<ChangePasswordDialog>(); }));
}

}  // namespace
}  // namespace vorltest::facade
