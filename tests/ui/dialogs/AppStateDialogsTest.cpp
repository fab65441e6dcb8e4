/*
 * Checks the dialogs that report on the state of the app: inactivity, a forced update, full
 * storage, a lost connection, quitting and a trouble notice. The tests show a dialog through the
 * fixture, press its parts by name, step frames, and read the outcome from callbacks, opened links
 * and statistics lines. Where a dialog needs services of the shell, UseRecord comes first and
 * builds a Game whose connection attempts are scripted by `startup`. Links, module settings and
 * the build flag are shared by the whole process, so TearDown puts them back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptedStartup.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "sandbox/DialogsRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "app/Game.h"
#include "engine/device/Folders.h"
#include "platform/NativeProxy.h"
#include "room/extras/ReportService.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/VorlUILinks.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;

// The phone's storage settings page, opened.
class CountingNativeProxy : public Vorl::Platform::INativeProxy {
 public:
  // The count stays with the test and is reached by pointer, so it must be alive whenever the
  // storage page is opened.
  explicit CountingNativeProxy(int* opened) : _opened(opened) {}
  int64_t GetAvailableSpace() override { return INT32_MAX; }
  void OpenStorageSetting() override { ++*_opened; }

 private:
  int* _opened;
};

class AppStateDialogsTest : public DialogTest {
 protected:
  // The record is released last, after the base teardown, because the VorlUI component made in
  // UseRecord was handed a plain pointer to it.
  void TearDown() override {
    Vorl::UI::VorlUILinks::Reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    Vorl::Statistic::SetDevelopmentBuildForTests(std::nullopt);
    DialogTest::TearDown();
    game.reset();
  }
  // The facade with the record the dialogs reach the shell's services through.
  Vorl::Game& UseRecord() {
    // Call this once per test: a second call destroys the Game that the first VorlUI component
    // still points to. Services such as the native proxy are put into the returned record
    // afterwards.
    game = std::make_unique<Vorl::Game>();
    // The record points at the fixture's member, so a test may replace the scripted attempt after
    // this call and the record still finds it.
    game->startupConnection = &startup;
    engine::SceneObject::Create("VorlUI")->MakeComponent<Vorl::UI::VorlUI>()->SetupDependencies(game.get());
    return *game;
  }
  std::unique_ptr<Vorl::Game> game;
  // The start-up of the record, which the retries ask.
  vorltest::ScriptedStartup startup;
};

TEST_F(AppStateDialogsTest, InactivityDialogAnswersNoOnceWhenTheTimeRunsOutAndYesWhenPressed) {
  std::vector<bool> answers;
  auto* dialog = Show<UserInactivityDialog>(UserInactivityDialog::ShowParameters{[&](bool v) { answers.push_back(v); }, 10, false});
  ASSERT_NE(dialog, nullptr);
  // At 60 frames a second this is 9 s of the 10 s limit. With the 2 frames stepped by Show and the
  // next 70, the total is 612 frames, about 10.2 s, so the answer has to fall in that second
  // stretch.
  Step(60 * 9);
  EXPECT_TRUE(answers.empty());
  Step(70);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Visible<UserInactivityDialog>(), nullptr);
  // Three more seconds would bring out a countdown that goes on answering after it ran out.
  Step(60 * 3);
  EXPECT_EQ(answers.size(), 1u);

  answers.clear();
  auto* again = Show<UserInactivityDialog>(UserInactivityDialog::ShowParameters{[&](bool v) { answers.push_back(v); }, 10, true});
  ASSERT_NE(again, nullptr);
  // The last parameter swaps the buttons; the lower sibling index stands first under their parent.
  EXPECT_LT(Part(again, "_noButton")->GetSiblingIndex(), Part(again, "_yesButton")->GetSiblingIndex())
      << "reversed buttons put no first";
  Click(again, "_yesButton");
  // Twelve seconds outlast the 10 s limit, so a countdown that survived the press would add a
  // second answer, false.
  Step(60 * 12);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "the countdown ends with the answer";
  EXPECT_TRUE(HasStatistic("popup_button_click|UserInactivityDialog|UserInactivityDialog|yes"));
  EXPECT_TRUE(HasStatistic("popup_hide_click|UserInactivityDialog||"));
}

TEST_F(AppStateDialogsTest, ForcedVersionPopupCannotBeClosedAndItsButtonOpensTheStoreEveryTime) {
  // The store address is read from the GameConfig instance, so the component has to exist before
  // the button is pressed.
  engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
  auto* dialog = Show<VersionUpdateDialog>(
      Vorl::Network::ServerResponseNewVersionPopup{"New", "Update now", "Update", "", "forced", false});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(HasStatistic("popup_show|VersionUpdateDialog|forced|"));
  EXPECT_FALSE(Shown(dialog, "_closeButton"));
  EXPECT_FALSE(dialog->canClose());
  EXPECT_FALSE(manager->TryHideDialog());
  Click(dialog, "_button");
  // A forced popup stays open after the press, so the player can come back and press again; two
  // presses must give two openings.
  Click(dialog, "_button");
  Step();
  ASSERT_EQ(platform::UrlOpener::openedForTests().size(), 2u);
  EXPECT_EQ(platform::UrlOpener::openedForTests()[0], Vorl::GameConfig::instance()->GetStoreUrl());
  EXPECT_NE(Visible<VersionUpdateDialog>(), nullptr);
}

TEST_F(AppStateDialogsTest, NoFreeSpaceDialogIgnoresTheBackKeyAndItsRetryReleasesTheDownload) {
  int settingsOpened = 0;
  UseRecord().nativeProxy = std::make_unique<CountingNativeProxy>(&settingsOpened);
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  // The wait is shared by the test and the dialog. From here keepWaiting() holds until the retry
  // button ends it, which stands for the download being let go.
  wait->Reset();
  auto* dialog = Show<NoFreeSpaceDialog>(wait);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(manager->TryHideDialog());
  Click(dialog, "_settingsButton");
  Step();
  EXPECT_EQ(settingsOpened, 1);
  EXPECT_NE(Visible<NoFreeSpaceDialog>(), nullptr) << "the settings button leaves it open";
  EXPECT_TRUE(wait->keepWaiting());
  Click(dialog, "_retryButton");
  Step();
  EXPECT_FALSE(wait->keepWaiting());
  EXPECT_EQ(Visible<NoFreeSpaceDialog>(), nullptr);
  EXPECT_TRUE(HasStatistic("popup_button_click|NoFreeSpaceDialog|setting|"));
  EXPECT_TRUE(HasStatistic("popup_button_click|NoFreeSpaceDialog|retry|"));
}

TEST_F(AppStateDialogsTest, ConnectionErrorRetriesOnceAndShowsItsErrorTextOnlyInDevelopmentBuilds) {
  UseRecord();
  // Both kinds of build take the same path and differ only in the error text, so `development`
  // itself serves as the expected visibility of "_description".
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    Vorl::Statistic::SetDevelopmentBuildForTests(development);
    int attempts = 0, callerStopped = 0;
    // A coroutine lambda reaches its captures through the closure, which therefore must outlive
    // the run. It is kept in `startup` until the next pass replaces it, and by then the frames at
    // the end of this pass have gone by.
    startup.tryConnectGameServer = [&](Merovint::Utils::ProgressStatePtr state, bool showErrors) -> engine::Routine {
      EXPECT_TRUE(showErrors);
      ++attempts;
      state->Complete();
      co_return;
    };
    auto* dialog = Show<BackendConnectionErrorDialog>(
        BackendConnectionErrorDialog::ShowParameters{"socket closed", [&] { ++callerStopped; }, false});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog, "_description"), development);
    // The false at the end of the parameters leaves out the report button and the email field
    // together; the report test passes true.
    EXPECT_FALSE(Shown(dialog, "_sendReportButton"));
    EXPECT_FALSE(Shown(dialog, "_emailContainer"));
    Click(dialog, "_retryButton");
    Step(5);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(callerStopped, 1);
    EXPECT_EQ(Visible<BackendConnectionErrorDialog>(), nullptr);
    // Gives the hidden dialog over 3 s to be destroyed, so the next pass starts without it and
    // nothing of it can reach this pass's counters after they are gone.
    Step(200);
  }
}

TEST_F(AppStateDialogsTest, ConnectionErrorReportSendsTheTypedEmailAndRetriesWhateverBecomesOfIt) {
  // The report goes to the very backend that could not be reached: waiting for its send before
  // trying the connection again would leave the player stuck whenever the send fails.
  StartBackend();
  // With the answer held back, the checks right after the press run while the report cannot have
  // finished, which proves that the retry did not wait for it.
  server->HoldAnswers("api/feedback/report");
  // The log folder the report zips.
  const std::string logs = engine::Folders::persistentDataPath() + "/Logs";
  std::filesystem::create_directories(logs);
  std::ofstream(logs + "/log.txt") << "a line\n";
  UseRecord().reportService = std::make_unique<Vorl::ReportService>();
  // The service needs `backend`, which is null until StartBackend has run; hence the order of the
  // set-up.
  game->reportService->SetupDependencies(backend);
  int attempts = 0;
  startup.tryConnectGameServer = [&](Merovint::Utils::ProgressStatePtr state, bool) -> engine::Routine {
    ++attempts;
    state->Complete();
    co_return;
  };
  // The stop callback is null here, and the retry has to work without it.
  auto* dialog = Show<BackendConnectionErrorDialog>(BackendConnectionErrorDialog::ShowParameters{"x", nullptr, true});
  ASSERT_NE(dialog, nullptr);
  // The spaces around the address are deliberate: the request is expected to carry the field's
  // text exactly as typed.
  Type(dialog, "_fieldEmail", " me@example.org ");
  Click(dialog, "_sendReportButton");
  Step();
  EXPECT_EQ(Visible<BackendConnectionErrorDialog>(), nullptr) << "it hides at once";
  EXPECT_EQ(attempts, 1) << "the connection is tried again without waiting for the report";
  // The report arrives some frames after the press, so the test steps up to 900 frames, 15 s,
  // until the sandbox holds it.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server->HeldCount("api/feedback/report") == 1; }, 900)) << "no report sent";
  const auto report = server->LastRequest("api/feedback/report");
  ASSERT_TRUE(report && report->Part("email"));
  EXPECT_EQ(report->Part("email")->data, " me@example.org ");
  Step(200);  // the dialog is destroyed before the send ends
  // Lets the report finish when its dialog no longer exists; its completion must neither touch the
  // dialog nor try the connection again.
  server->StopHolding("api/feedback/report");
  Step(30);
  EXPECT_EQ(attempts, 1) << "the report's end starts no second attempt";
}

TEST_F(AppStateDialogsTest, QuitDialogQuitsOrStays) {
  int quits = 0;
  UseRecord();
  // A counter takes the place of the real quit, which would end the test process. TearDown resets
  // the links.
  Vorl::UI::VorlUILinks::Get().quitApp = [&] { ++quits; };
  auto* dialog = Show<QuitDialog>();
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_cancelButton");
  Step();
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(HasStatistic("popup_button_click|QuitDialog|Cancel|"));
  // Lets the cancelled dialog disappear completely before a second one is shown.
  Step(200);
  dialog = Show<QuitDialog>();
  Click(dialog, "_quitButton");
  // Checked without stepping a frame: the quit happens inside the press itself.
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(HasStatistic("popup_button_click|QuitDialog|quit|"));
}

TEST_F(AppStateDialogsTest, TroubleNoticeReportsItsShowOpensWebLinksOnlyAndNamesAWrongButtonType) {
  StartBackend();
  sandbox::InstallDialogsRoutes(*server);
  // Replaces the "popups" module with one trouble notice that differs only in whether it can be
  // closed and where its link leads. It can be called again while the dialog is open.
  auto trouble = [](bool closable, const char* uri) {
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::Config::ModulesConfig::instance().UpdateModules({Vorl::Config::Module{
        "popups", true,
        {std::string(R"({"trouble":{"isNeedShow":true,"title":"Trouble","text":"Take {product}",)") +
         R"("product":{"count":3,"id":1},"buttonType":7,"isCloseEnabled":)" + (closable ? "true" : "false") +
         R"(,"uri":")" + uri + R"("}})"}}});
  };
  trouble(false, "javascript:alert(1)");
  // Has to exist before the dialog is shown, because the wrong button type is logged while the
  // dialog is being set up.
  LogCapture log;
  auto* dialog = Show<TroublesDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(log.Contains("[TroublesDialogView] config.buttonType - wrong Type"));
  EXPECT_FALSE(Shown(dialog, "_standardButton"));
  // rfind with position 0 tests the beginning only. The product {count 3, id 1} replaces
  // {product}, so "Take {product}" becomes "Take 3 " followed by the code of the coin icon.
  EXPECT_EQ(TextOf(dialog, "_descriptionText").rfind("Take 3 ", 0), 0u);
  // The product is its icon, not its code.
  EXPECT_EQ(TextOf(dialog, "_descriptionText"), "Take 3 :coins:");
  auto* description = Part<engine::Text>(dialog, "_descriptionText");
  ASSERT_TRUE(description);
  EXPECT_TRUE(description->showsMarkup());
  // text() keeps the icon code, while renderedText() is what is left after the markup has been
  // worked out, so the code must be gone from it.
  EXPECT_EQ(description->renderedText().find(":coins:"), std::string::npos) << description->renderedText();
  EXPECT_FALSE(dialog->canClose());
  EXPECT_FALSE(manager->TryHideDialog());
  ASSERT_TRUE(WaitForRequests("api/popup/troubleShown", 1));
  // Button type 7 leaves the standard button hidden, so the press is handed straight to the view.
  // The statistics line is expected even though no link opens.
  static_cast<TroublesDialogView*>(dialog->view())->ButtonPressed();
  EXPECT_TRUE(platform::UrlOpener::openedForTests().empty()) << "a link that is no web address stays shut";
  EXPECT_TRUE(HasStatistic("popup_button_click|TroublesDialog|open_url|"));
  EXPECT_NE(Visible<TroublesDialog>(), nullptr);

  // The open dialog is not shown again: the next press already follows the new settings, opens the
  // new link and, now that closing is allowed, hides the dialog.
  trouble(true, "https://status.example.org");
  static_cast<TroublesDialogView*>(dialog->view())->ButtonPressed();
  EXPECT_EQ(platform::UrlOpener::openedForTests(), std::vector<std::string>{"https://status.example.org"});
  Step();
  EXPECT_EQ(Visible<TroublesDialog>(), nullptr);
}

}  // namespace
}  // namespace vorltest::dialogs
