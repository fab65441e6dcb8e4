// The back-key chain and the start-up checks on the stepped clock.
#include <ctime>

#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest::facade {

namespace {

using namespace Vorl::FeatureDialogs;

class BackKeyTest : public VorlUITest {
 protected:
  // The chain's outcome of one press.
  std::string Press() {
    journal.clear();
    platform::BackKey::NotifyPressed();
    Step();
    return journal.empty() ? "nothing" : journal.back();
  }
  template <class T>
  void ShowReal() {
    VorlUI::releaseDialog = nullptr;
    manager->ShowDialog<T>();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->IsDialogVisible<T>(); }, 120));
  }
  std::vector<std::string> journal;
};

TEST_F(BackKeyTest, ThePressTakesTheFirstOfFiveOutcomes) {
  links.giftShopVisible = [] { return true; };
  links.hideGiftShop = [&] { journal.push_back("gift shop hidden"); };
  Visit<LobbyScreen>();
  Visit<SettingsScreen>();  // canGoBack: back goes to the lobby

  links.isTutorialRoom = [] { return true; };
  ui->SetBackButtonHandler([&] { journal.push_back("handler"); });
  EXPECT_EQ(Press(), "nothing") << "the tutorial room ignores the key";
  links.isTutorialRoom = nullptr;

  ShowReal<framework::DefaultDialog>();
  EXPECT_EQ(Press(), "nothing");
  EXPECT_FALSE(manager->IsDialogVisible<framework::DefaultDialog>()) << "a closable dialog takes the press";

  ShowReal<framework::UnclosableDialog>();
  EXPECT_EQ(Press(), "nothing") << "a dialog that refuses uses the press up";
  EXPECT_EQ(Press(), "nothing");
  EXPECT_TRUE(manager->IsDialogVisible<framework::UnclosableDialog>());
  manager->HideDialog<framework::UnclosableDialog>();
  Step();
  EXPECT_EQ(Press(), "handler");
  EXPECT_EQ(Press(), "gift shop hidden") << "the handler was one-shot";

  links.giftShopVisible = nullptr;
  Press();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && UiTypes::Of<LobbyScreen>().IsExactTypeOf(manager->currentScreen()); }, 600))
      << "back a screen";
  EXPECT_FALSE(manager->IsDialogVisible<Vorl::UI::Dialogs::QuitDialog>());

  Press();  // the lobby cannot go back
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->IsDialogVisible<Vorl::UI::Dialogs::QuitDialog>(); }, 120)) << "the quit dialog opens";
}

TEST_F(BackKeyTest, PressesBehindARefusingDialogQueueNoQuitDialog) {
  using Vorl::UI::Dialogs::QuitDialog;
  Visit<LobbyScreen>();  // the lobby cannot go back: a free press asks to quit
  ShowReal<framework::UnclosableDialog>();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Press(), "nothing");
  Step(130);
  EXPECT_FALSE(manager->IsDialogPresent<QuitDialog>()) << "each refused press was used up";
  EXPECT_TRUE(manager->IsDialogVisible<framework::UnclosableDialog>());
}

TEST_F(BackKeyTest, TheQuitDialogIsNeverQueuedTwice) {
  using Vorl::UI::Dialogs::QuitDialog;
  Visit<LobbyScreen>();
  ShowReal<framework::DefaultDialog>();
  manager->ShowDialog<framework::Weight1Dialog>();
  Step(2);
  ASSERT_EQ(manager->queuedDialogs().size(), 1u);
  manager->HideDialog<framework::DefaultDialog>();
  // Until the queue's next look nothing is on display: every press finds the lobby.
  Press();
  Press();
  Step(2);
  size_t quits = 0;
  for (auto& q : manager->queuedDialogs()) quits += UiTypes::Of<QuitDialog>().IsExactTypeOf(q.dialog.get());
  EXPECT_EQ(quits, 1u);
}

class StartupTest : public VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    links.isConnected = [] { return true; };
    auto note = [this](const std::string& what) { calls.push_back(what); };
    links.landingPageCheck = [=](bool s) { note(s ? "landing startup" : "landing"); };
    links.petOffersCheckAndShow = [=](const std::string& p) { note("pet offers " + p); return petOffer; };
    links.valueOffersCheckAndShow = [=](const std::string& p) { note("value offers " + p); return valueOffer; };
    links.richEffectOffersCheck = [=](const std::string&) { note("rich effects"); return false; };
    links.eventContestOfferCheck = [=](const std::string& p) { note("contest offer " + p); };
    links.tripleOfferCheck = [=](const std::string& p) { note("triple " + p); };
    links.eventContestStartedCheck = [=] { note("contest started"); };
    links.vorlPassEndIsNearCheck = [=] { note("pass end"); };
    links.petsWelcomeCheck = [=] { note("pets welcome"); };
    links.subscribeTaskFinished = [=](std::function<void(std::any)>) { note("task subscribe"); return true; };
    links.magicBoxesExists = [] { return true; };
    links.setMagicBoxesInitialized = [=](std::function<void()>) { note("chest subscribe"); };
    links.showMagicBoxesDialog = [=](const std::string& p, bool, bool) { note("chest " + p); };
    links.adsRewardCheck = [=] { note("ads"); };
    links.salePercentCheck = [=](bool) { note("sale percent"); };
    links.temporaryPetWelcomeCheck = [=] { note("temporary pet"); };
    links.petsPopupCheck = [=](int kind) { note("pets popup " + std::to_string(kind)); };
    links.league = [] { return std::optional<VorlUILinks::LeagueFacts>(VorlUILinks::LeagueFacts{3, 10 * 3600}); };
    links.referenceTime = [] {
      const std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      return static_cast<int64_t>(now) + local.tm_gmtoff;
    };
    links.showLeaguePassDialog = [=](const std::string& p) { note("league pass " + p); return true; };
    links.dailyTaskCheckTasksDialog = [=] { note("daily tasks"); };
    links.achievementMedalsPromoCheck = [=] { note("medals"); };
    links.paymentsInitialized = [] { return true; };
  }
  std::vector<std::string> calls;
  bool petOffer = false;
  bool valueOffer = false;
};

TEST_F(StartupTest, ChecksRunInOrderWithOneSecondPausesAfterStartedOffers) {
  petOffer = true;
  valueOffer = true;
  ui->CheckStartupDialogs(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"landing startup", "pet offers auto"}));
  Step(59);  // 0.98 s
  EXPECT_EQ(calls.size(), 2u);
  Step(2);
  EXPECT_EQ(calls.back(), "value offers auto") << "1 s after the pet offer";
  Step(58);
  EXPECT_EQ(calls.back(), "value offers auto");
  Step(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"landing startup", "pet offers auto", "value offers auto", "contest offer auto",
                                             "rich effects", "contest started", "triple auto", "pass end", "pets welcome",
                                             "task subscribe", "chest subscribe", "chest fromInitialize", "ads",
                                             "sale percent", "temporary pet", "pets popup 1", "pets popup 2",
                                             "league pass startup", "daily tasks", "medals"}));
  EXPECT_TRUE(engine::Preferences::HasKey("leaguePassShownDate"));
}

TEST_F(StartupTest, WithoutOffersThereIsNoPauseAndTheTutorialSkipsLeaguePassAndChest) {
  ui->CheckStartupDialogs(true);
  EXPECT_EQ(calls.back(), "medals") << "everything ran in the first frame";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "league pass startup"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "chest fromInitialize"), 0) << "only when the controller says it is ready";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "chest subscribe"), 1);
}

TEST_F(StartupTest, ServerStartPopupsReplaceEveryCheck) {
  links.startPopupsEnabled = [] { return true; };
  Merovint::Utils::WaitCallbackPtr wait;
  links.checkShowFbLoginWarning = [&](Merovint::Utils::WaitCallbackPtr w) {
    calls.push_back("login warning");
    wait = w;
  };
  links.popupsCheckStartPopups = [&] { calls.push_back("start popups"); };
  ui->CheckStartupDialogs(false);
  Step(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"login warning"})) << "waits for the account flow";
  wait->Continue();
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"login warning", "start popups"}));
}

TEST_F(StartupTest, NothingRunsWhileDisconnectedOrInTheTutorial) {
  links.isConnected = [] { return false; };
  ui->CheckStartupDialogs(false);
  links.isConnected = [] { return true; };
  links.isTutorialRunning = [] { return true; };
  ui->CheckStartupDialogs(false);
  Step(130);
  EXPECT_TRUE(calls.empty());
}

TEST_F(StartupTest, LeaguePassDependsOnTheLastPlaceAndTheDailyRepeat) {
  struct Row {
    int lastPlace;
    int64_t hoursLeft;
    bool offered;
  };
  for (const Row row : {Row{3, 10, true}, Row{8, 30, false}, Row{8, 50, true}, Row{3, -2, false}}) {
    SCOPED_TRACE(std::to_string(row.lastPlace) + " / " + std::to_string(row.hoursLeft));
    engine::Preferences::DeleteKey("leaguePassShownDate");
    links.league = [&] { return std::optional<VorlUILinks::LeagueFacts>(VorlUILinks::LeagueFacts{row.lastPlace, row.hoursLeft * 3600}); };
    calls.clear();
    ui->CheckLeaguePass("startup");
    EXPECT_EQ(calls.size(), row.offered ? 1u : 0u);
  }
  calls.clear();
  links.league = [] { return std::optional<VorlUILinks::LeagueFacts>(VorlUILinks::LeagueFacts{3, 10 * 3600}); };
  ui->CheckLeaguePass("startup");
  ui->CheckLeaguePass("startup");
  EXPECT_EQ(calls.size(), 1u) << "not again within the repeat time";
}

TEST_F(StartupTest, PromoChecksFollowThePopupListAndStoreTheRatingFlags) {
  std::vector<std::string> popups = {"league", "message_stickers_promo"};
  links.popupsToShow = [&] { return popups; };
  ui->CheckPromoDialogs();
  std::vector<std::string> queued;
  for (auto& i : ui->requiredToShowDialogs()) queued.push_back(i.dialogType->name());
  EXPECT_EQ(queued, (std::vector<std::string>{"LeaguePromoDialog", "MessageStickersPromoDialog"}));
  EXPECT_EQ(engine::Preferences::GetInt("rateUsDontShow", -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt("vipVorlDontShow", -1), 1);
  popups = {"rate_us", "vorles"};
  ui->CheckPromoDialogs();
  EXPECT_EQ(engine::Preferences::GetInt("rateUsDontShow", -1), 0);
  EXPECT_EQ(engine::Preferences::GetInt("vipVorlDontShow", -1), 0);
}

TEST_F(StartupTest, TasksFreeCoinsAndTheStoreDialogRoutine) {
  links.hasFinishedTask = [] { return true; };
  ui->CheckTasksDialog();
  EXPECT_EQ(Names(ui->requiredToShowDialogsImmediately()), (std::vector<std::string>{"TasksListDialog"}));
  links.freeNoviceBonusNeedToShow = [] { return true; };
  ui->CheckFreeNoviceCoinsDialog(false);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 1u) << "unforced needs the first-time preference";
  ui->CheckFreeNoviceCoinsDialog(true);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 2u);
  Step();
  released.clear();

  bool initialised = false;
  links.paymentsInitialized = [&] { return initialised; };
  links.waitStoreInitialized = [&]() -> engine::Routine {
    auto ready = [&] { return initialised; };
    co_await engine::WaitUntil(ready);
  };
  links.paymentsSaleActive = [] { return true; };
  links.christmasEnabled = [] { return true; };
  links.coinsBonusCanShowByDelay = [] { return true; };
  auto h = ui->StartCoroutine(ui->CheckStoreDialogs());
  Step(5);
  EXPECT_TRUE(ui->requiredToShowDialogs().empty()) << "waits for the store";
  initialised = true;
  Step(2);
  ASSERT_EQ(ui->requiredToShowDialogs().size(), 1u);
  EXPECT_EQ(ui->requiredToShowDialogs().front().dialogType->name(), "CoinsBonusSalePromoDialog");
}

}  // namespace
}  // namespace vorltest::facade
