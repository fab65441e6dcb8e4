// The back-key chain and the start-up checks on the stepped clock.
#include <ctime>

#include "dialogs/progress/ProgressionDialogs.h"
#include "data/config/GameConfig.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "net/records/MastersRecords.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "notifications/PopupsController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "net/records/LeagueRecords.h"
#include "data/player/Tasks.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "ui/framework/TutorialRoomViews.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AuthUserController.h"
#include "ui/facade/AccountDialogsOpener.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest::facade {

namespace {

using namespace Vorl::FeatureDialogs;

// Each test drives one key press at a time through Press and then looks at the dialogs, the gift
// shop and the current screen, because the journal alone doesn't tell which of them took the key.
class BackKeyTest : public VorlUITest {
 protected:
  // The chain's outcome of one press.
  std::string Press() {
    // Clearing first ties the answer to this press. Only a back handler that a test installs
    // writes here, so "nothing" means that no such handler ran, and the press may still have
    // closed a dialog or gone back a screen.
    journal.clear();
    platform::BackKey::NotifyPressed();
    // One frame passes before the journal is read, so whatever the press sets off within that
    // frame is already visible to the caller's next check.
    Step();
    return journal.empty() ? "nothing" : journal.back();
  }
  // Waits until the dialog is really on display, for at most 120 frames, about two seconds at the
  // 60 frames a second the timings below use. A press sent before that could find the screen
  // instead of the dialog. The ASSERT leaves this helper but not the calling test.
  template <class T>
  void ShowReal() {
    manager->ShowDialog<T>();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->IsDialogVisible<T>(); }, 120));
  }
  std::vector<std::string> journal;
};

// The gift shop, the handler and a screen that can go back are all ready from early on, and the
// obstacles in front of them are removed one by one. Each press therefore shows which outcome wins
// over those still waiting: tutorial room, dialog, handler, gift shop, then the screen.
TEST_F(BackKeyTest, ThePressTakesTheFirstOfFiveOutcomes) {
  // The shop stays open through the tutorial, dialog and handler presses, and its visibility is
  // checked just before and just after the press that should close it.
  ui->giftsAndCollectionsShop->ShowMultiple(false, nullptr, nullptr);
  Visit<LobbyScreen>();
  Visit<SettingsScreen>();  // canGoBack: back goes to the lobby

  auto* room = engine::SceneObject::Create("RoomState")->MakeComponent<Vorl::RoomState>();
  game->roomState = room;
  room->isTutorial = true;
  // Set while the tutorial flag is still on, so the first press also shows that an ignored key
  // does not use the handler up. It has to survive the dialog presses too, as its entry is first
  // expected after both dialogs are gone.
  ui->SetBackButtonHandler([&] { journal.push_back("handler"); });
  EXPECT_EQ(Press(), "nothing") << "the tutorial room ignores the key";
  room->isTutorial = false;

  // The handler is still waiting here, so "nothing" together with the hidden dialog proves that a
  // dialog comes before the handler.
  ShowReal<framework::DefaultDialog>();
  EXPECT_EQ(Press(), "nothing");
  EXPECT_FALSE(manager->IsDialogVisible<framework::DefaultDialog>()) << "a closable dialog takes the press";

  ShowReal<framework::UnclosableDialog>();
  EXPECT_EQ(Press(), "nothing") << "a dialog that refuses uses the press up";
  // The second press gives the same result as the first: refusing does not wear off, and the
  // handler behind the dialog stays unused.
  EXPECT_EQ(Press(), "nothing");
  EXPECT_TRUE(manager->IsDialogVisible<framework::UnclosableDialog>());
  // The dialog refuses the key but can still be hidden from code, which clears the way for the
  // handler. The frame after it lets the hide be processed before the next press.
  manager->HideDialog<framework::UnclosableDialog>();
  Step();
  EXPECT_EQ(Press(), "handler");
  EXPECT_TRUE(ui->giftsAndCollectionsShop->IsVisible());
  EXPECT_EQ(Press(), "nothing") << "the handler was one-shot";
  EXPECT_FALSE(ui->giftsAndCollectionsShop->IsVisible()) << "the gift shop took the press";

  // The returned text is of no use here, since going back a screen writes nothing to the journal.
  // The change of screen can take many frames, so the test waits for the lobby to be current, up
  // to 600 frames.
  Press();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && UiTypes::Of<LobbyScreen>().IsExactTypeOf(manager->currentScreen()); }, 600))
      << "back a screen";
  // The press that left the settings must be spent on that alone. A quit dialog here would mean
  // that one press had two outcomes.
  EXPECT_FALSE(manager->IsDialogVisible<Vorl::UI::Dialogs::QuitDialog>());

  Press();  // the lobby cannot go back
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->IsDialogVisible<Vorl::UI::Dialogs::QuitDialog>(); }, 120)) << "the quit dialog opens";
}

// The account-link dialog closes by itself too (a link made, the device account restored): the
// back handler it set goes with it, and the next press goes back a screen instead of being lost.
TEST_F(BackKeyTest, AnAccountLinkDialogClosedByItselfLeavesTheKeyToTheScreen) {
  Visit<LobbyScreen>();
  Visit<SettingsScreen>();
  ShowReal<Vorl::UI::Dialogs::LinkSocnetDialog>();
  // Hidden from code and not by a key press, so the handler that came with the dialog has not been
  // used up by a press. If it stayed behind, it would swallow the press below and the settings
  // screen would remain.
  manager->HideDialog<Vorl::UI::Dialogs::LinkSocnetDialog>();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !manager->hasVisibleDialogs(); }, 600));
  // A few more frames after the last dialog has gone, so that clean-up which follows the closing
  // is finished before the key is pressed.
  Step(5);
  Press();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && UiTypes::Of<LobbyScreen>().IsExactTypeOf(manager->currentScreen()); }, 600))
      << "back a screen";
}

TEST_F(BackKeyTest, PressesBehindARefusingDialogQueueNoQuitDialog) {
  using Vorl::UI::Dialogs::QuitDialog;
  Visit<LobbyScreen>();  // the lobby cannot go back: a free press asks to quit
  ShowReal<framework::UnclosableDialog>();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Press(), "nothing");
  // More than two seconds of frames, enough for a late request from one of the three presses to
  // turn up. The check asks for presence and not visibility, since a quit dialog queued behind the
  // refusing one would not be on display.
  Step(130);
  EXPECT_FALSE(manager->IsDialogPresent<QuitDialog>()) << "each refused press was used up";
  EXPECT_TRUE(manager->IsDialogVisible<framework::UnclosableDialog>());
}

// Recreates the short gap between one dialog closing and the next one being taken from the queue.
// Both presses fall on a lobby that looks free, and the second must notice that the first has
// already asked for the quit dialog.
TEST_F(BackKeyTest, TheQuitDialogIsNeverQueuedTwice) {
  using Vorl::UI::Dialogs::QuitDialog;
  Visit<LobbyScreen>();
  ShowReal<framework::DefaultDialog>();
  // This dialog has to wait behind the one on display. The ASSERT on a queue of exactly one makes
  // sure the gap below starts from a dialog that is still waiting.
  manager->ShowDialog<framework::Weight1Dialog>();
  Step(2);
  ASSERT_EQ(manager->queuedDialogs().size(), 1u);
  manager->HideDialog<framework::DefaultDialog>();
  // Until the queue's next look nothing is on display: every press finds the lobby.
  Press();
  Press();
  Step(2);
  size_t quits = 0;
  // The comparison adds 1 for each queued quit dialog and 0 for any other, so Weight1Dialog does
  // not count. Two unguarded presses would give 2.
  for (auto& q : manager->queuedDialogs()) quits += UiTypes::Of<QuitDialog>().IsExactTypeOf(q.dialog.get());
  EXPECT_EQ(quits, 1u);
}

// A tutorial room view whose first step waits for a player who never presses.
class WaitingTutorialView : public Vorl::ITutorialRoomView, public Vorl::ITutorialRoomAdapter {
 public:
  void SetTutorial(bool) override {}
  ITutorialRoomAdapter& tutorialRoomAdapter() override { return *this; }
  void ProcessLoadUser() override {}
  // Nothing in these tests completes press, so a tutorial that enters this step stays in it. The
  // other steps return at once and would let the tutorial run on to its end.
  engine::Routine ProcessTutorial1Step() override { co_await engine::WaitFor(*press); }
  engine::Routine ProcessTutorial2Step() override { co_return; }
  engine::Routine ProcessTutorial3Step() override { co_return; }
  engine::Routine ProcessTutorial4_1Step() override { co_return; }
  engine::Routine ProcessTutorial4_2Step() override { co_return; }
  engine::Routine ProcessTutorial4_3Step() override { co_return; }
  engine::Routine ProcessTutorial5Step() override { co_return; }
  engine::Routine ProcessTutorial6_1Step(uint64_t, bool) override { co_return; }
  engine::Routine ProcessTutorial6_2Step(uint64_t, bool) override { co_return; }
  engine::Routine ProcessTutorial6_3Step(uint64_t, std::vector<Vorl::GiftPack>, bool) override { co_return; }
  engine::Routine ProcessTutorialNGift_1Step(uint64_t, Vorl::Gender, bool) override { co_return; }
  engine::Routine ProcessTutorialNGift_2Step(uint64_t, Vorl::Gender, std::function<void()>, std::function<void()>, bool) override {
    co_return;
  }
  engine::Routine ProcessTutorialNGift_3Step(uint64_t, Vorl::Gender, bool) override { co_return; }
  engine::Routine ProcessTutorialMultiGiftPanel_1Step() override { co_return; }
  engine::Routine ProcessTutorialMultiGiftPanel_2Step() override { co_return; }
  engine::Routine ProcessTutorialMultiGiftPanel_3Step() override { co_return; }
  engine::Routine ProcessTutorialMultiGiftPanel_4Step() override { co_return; }
  engine::Routine ProcessTutorial7Step(int, bool, bool) override { co_return; }
  // Owned by the view, so the view has to outlive a routine that waits on it. The test using it
  // detaches the view from the controller before the view goes out of scope.
  std::shared_ptr<Merovint::Utils::WaitCallback> press = std::make_shared<Merovint::Utils::WaitCallback>();
};

// Fills in enough of the game for every start-up check to be reached, and records what each
// controller was asked. Tests compare that record instead of real dialogs, and switch on single
// offers or modules to make the checks pause, wait or be replaced.
class StartupTest : public VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    // The start-up checks do nothing without a connection, so tests begin connected and change the
    // state themselves where that matters.
    UseConnection(Vorl::Network::BackendConnection::State::Connected);
    // The boot components the checks reach; the plain controllers come with the Game.
    boxes = engine::SceneObject::Create("MagicBoxes")->MakeComponent<Vorl::MagicBoxesController>();
    boxes->boxesAvailable = true;
    boxes->magicboxPacks = {Vorl::Payments::MagicBoxPackData{}};
    game->magicBoxesController = boxes;
    advertising = engine::SceneObject::Create("Advertising")->MakeComponent<Vorl::Advertising>();
    game->advertising = advertising;
    // These controllers announce a check through an event and the fixture keeps the list, whereas
    // the pet and contest controllers keep their own checkedPlaces. Asked merges both kinds.
    game->valueOffersController->onOfferChecked.Add([this](const std::string& p) { valueOffers.push_back(p); });
    game->richEffectOffersController->onOfferChecked.Add([this](const std::string& p) { richEffects.push_back(p); });
    game->tripleOfferController->onOfferChecked.Add([this](const std::string& p) { triple.push_back(p); });
    game->salesController->onSalePercentChecked.Add([this](bool fast) { salePercent.push_back(fast); });
    // Third place with ten hours left is a combination for which the league pass is offered, so
    // the full start-up list contains it by default.
    SetLeague(3, 10 * 3600);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The reference time is the local wall clock written as seconds: the current time plus the
    // zone's offset. At two hours ahead of UTC, tm_gmtoff is 7200 and the reference lies 7200
    // seconds after now. League ends are counted from this value, so a league test does not depend
    // on the machine's zone.
    UseConfig()->referenceTime = static_cast<int64_t>(now) + local.tm_gmtoff;
    boxes->leaguePassAvailable = true;
    Vorl::Payments::MagicBoxPackData pass;
    pass.pack.leaguePass = std::make_shared<Vorl::Config::LeaguePass>();
    // The pass is for level 5 while SetLeague puts the player in league 4. Changing either number
    // changes the pair that the league pass check works with.
    pass.pack.leaguePass->level = 5;
    boxes->leaguepassPacks = {pass};
  }
  // Each controller's requests, controller by controller (those of one frame, in the order
  // start-up first reaches them).
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    auto add = [&](bool when, const std::string& what) {
      if (when) asked.push_back(what);
    };
    for (bool fromStartup : game->landingPageController->purchaseChecks) asked.push_back(fromStartup ? "landing startup" : "landing");
    for (const auto& p : game->petOffersController->checkedPlaces) asked.push_back("pet offers " + p);
    for (const auto& p : valueOffers) asked.push_back("value offers " + p);
    for (const auto& p : game->eventContestOffersController->checkedPlaces) asked.push_back("contest offer " + p);
    for (const auto& p : richEffects) asked.push_back("rich effects " + p);
    add(game->eventContestController->startedDialogChecks > 0, "contest started");
    for (const auto& p : triple) asked.push_back("triple " + p);
    add(game->vorlPassController->endIsNearChecks > 0, "pass end");
    add(game->playerStats && !game->playerStats->tasks().onTaskFinished.empty(), "task subscribe");
    for (const auto& [place, update] : boxes->dialogRequests) asked.push_back("chest " + place + (update ? " updating" : ""));
    for (const auto& place : boxes->leaguePassRequests) asked.push_back("league pass " + place);
    add(advertising->adsRewardChecks > 0, "ads");
    for (bool fast : salePercent) asked.push_back(fast ? "sale percent fast" : "sale percent");
    for (const auto& check : game->petsController->dialogChecks) asked.push_back("pets " + check);
    add(game->dailyTaskController->tasksDialogChecks > 0, "daily tasks");
    // Being last in this order, "medals" at the back of the list tells a test that the run got as
    // far as the medals check.
    add(game->achievementMedalsController->promoChecks > 0, "medals");
    return asked;
  }
  // The player's league: its last place and its end, seconds after the reference time.
  void SetLeague(int32_t lastPlace, int64_t expireSeconds) {
    auto& league = UsePlayer()->league();
    league.leagueId = 4;
    league.lastPlace = lastPlace;
    league.expire = static_cast<double>(expireSeconds);
  }
  // A pets offer and a value offer that run: their dialogs wait for the store.
  void UsePetAndValueOffers() {
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  // Setup comes before UpdateModules, which then supplies the two running offers. Tests that skip
  // this helper have neither offer and so get no pause from them.
  Vorl::Config::ModulesConfig::instance().Setup();
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {Vorl::Config::Module{"value_offer", true, {R"({"active_offer":{"id":1,"finishTime":4102444800}})"}},
       Vorl::Config::Module{"pets_offer", true, {R"({"finishTime":4102444800,"content":[]})"}}});
  }
  Vorl::MagicBoxesController* boxes = nullptr;
  Vorl::Advertising* advertising = nullptr;
  // What the offers and the sales were asked, as their events told it.
  std::vector<std::string> valueOffers, richEffects, triple;
  std::vector<bool> salePercent;
};

TEST_F(StartupTest, ChecksRunInOrderWithOneSecondPausesAfterStartedOffers) {
  // A pets offer and a value offer that run: their dialogs wait for the store, and the checks
  // pause after each.
  UsePetAndValueOffers();
  // The call itself runs the checks up to the first pause, so two entries exist before any frame
  // has passed.
  ui->CheckStartupDialogs(false);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"landing startup", "pet offers auto"}));
  Step(59);  // 0.98 s
  EXPECT_EQ(Asked().size(), 2u);
  // Now 61 frames have passed since the call, just over one second, and the value offer check has
  // run. It starts a pause of its own: 58 more frames make 119 in all and are too few, while 3
  // more make 122 and let the rest through.
  Step(2);
  EXPECT_EQ(Asked().back(), "value offers auto") << "1 s after the pet offer";
  Step(58);
  EXPECT_EQ(Asked().back(), "value offers auto");
  Step(3);
  // Everything after the value offer arrives together, because no contest, rich-effect or triple
  // offer is running here to start another pause.
  EXPECT_EQ(Asked(), (std::vector<std::string>{"landing startup", "pet offers auto", "value offers auto", "contest offer auto",
                                              "rich effects auto", "contest started", "triple auto", "pass end",
                                              "task subscribe", "chest fromInitialize updating", "league pass startup", "ads",
                                              "sale percent", "pets welcome", "pets temporary", "daily tasks", "medals"}));
  // No pets record has come, so the server's pets popups wait for the load that brings it.
  EXPECT_TRUE(game->petsController->startupChecksWaiting());
  // The pass was requested, so the date is stored; CheckLeaguePass uses it to hold back a repeat.
  EXPECT_TRUE(engine::Preferences::HasKey("leaguePassShownDate"));
}

// A connection lost during a pause holds the checks until it is back: the offers after it would
// open over the connection's wait screen.
TEST_F(StartupTest, AConnectionLostDuringAPauseHoldsTheChecksUntilItIsBack) {
  UsePetAndValueOffers();
  ui->CheckStartupDialogs(false);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"landing startup", "pet offers auto"}));
  UseConnection(Vorl::Network::BackendConnection::State::Connecting);
  // 200 frames are over three seconds, so the one-second pause has long run out and the lost
  // connection is all that holds the checks.
  Step(200);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"landing startup", "pet offers auto"}));
  UseConnection(Vorl::Network::BackendConnection::State::Connected);
  // Two frames are enough once the connection is back: the pause is not started afresh. The 62
  // frames that follow cover the value offer's own one-second pause.
  Step(2);
  EXPECT_EQ(Asked().back(), "value offers auto");
  Step(62);
  const std::vector<std::string> asked = Asked();
  EXPECT_EQ(asked.back(), "medals");
  // A run that began again from the top after the reconnect would ask for the pet offers a second
  // time, giving 2 here.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "pet offers auto"), 1) << "nothing is asked twice";
}

TEST_F(StartupTest, ARichEffectOfferPausesTheRestForOneSecond) {
  // A rich-effect offer with its packs in the module.
  Vorl::Config::ModulesConfig::instance().Setup();
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {Vorl::Config::Module{"rich_effects", true, {R"({"offersConfig":{"offersData":[{"sku":"rich.car"}],"offerType":1}})"}}});
  // No pet or value offer is running, so the first frame gets as far as the rich effects. The
  // pause then holds at 59 frames and is over by 62.
  ui->CheckStartupDialogs(false);
  EXPECT_EQ(Asked().back(), "rich effects auto");
  Step(59);
  EXPECT_EQ(Asked().back(), "rich effects auto");
  Step(3);
  EXPECT_EQ(Asked().back(), "medals");
}

TEST_F(StartupTest, WithoutOffersThereIsNoPauseAndTheTutorialSkipsLeaguePassAndChest) {
  ui->CheckStartupDialogs(true);
  // No frame has been stepped since the call, so all these checks ran inside it without one pause.
  EXPECT_EQ(Asked().back(), "medals") << "everything ran in the first frame";
  EXPECT_TRUE(boxes->dialogRequests.empty()) << "only when the controller says it is ready";
  boxes->initialized.Invoke();
  EXPECT_EQ(boxes->dialogRequests.size(), 1u);
  ui->CheckStartupDialogs(true);
  boxes->initialized.Invoke();
  // One request from each round makes 2. If the second start-up had added its handler beside the
  // first, the second Invoke would have made two requests and the total would be 3.
  EXPECT_EQ(boxes->dialogRequests.size(), 2u) << "a second start-up leaves one handler";
}

TEST_F(StartupTest, ServerStartPopupsReplaceEveryCheck) {
  UseModules({{"popups", true, {R"({"startConfig":{"enabled":true}})"}}});
  // The account flow's login warning runs first, with the dialogs the app installs; the start-up
  // waits until the player closes it.
  UseModules({{"popups", true, {R"({"startConfig":{"enabled":true}})"}},
              {"auth", true, {R"({"facebookLoginWarning":{"isEnabled":true,"daysLeft":3}})"}}});
  // The opener is installed through a static setter and would outlast this test, so it is taken
  // out again at the end together with the controller.
  Vorl::Auth::AccountDialogs::Set(std::make_shared<Vorl::UI::Dialogs::AccountDialogsOpener>());
  game->authUserController = std::make_unique<Vorl::Auth::AuthUserController>();
  game->authUserController->SetupDependencies(nullptr, nullptr);
  int startPopups = 0;
  game->popupsController->onStartupPopupsShowed.Add([&] { ++startPopups; });
  ui->CheckStartupDialogs(false);
  Step(10);
  // This is the manager's record of requested dialogs: the warning has been asked for and nothing
  // else, and the popup counter is still 0 after ten frames.
  EXPECT_EQ(released, (std::vector<std::string>{"FbLoginWarningDialog"}));
  EXPECT_EQ(startPopups, 0);
  // Stands in for the player closing the warning. The waiting start-up goes on within two frames
  // and shows its popups once.
  game->authUserController->OnFbLoginWarningClosed();
  Step(2);
  EXPECT_EQ(startPopups, 1);
  EXPECT_TRUE(Asked().empty()) << "the popups controller's start popups replace every other check";
  Vorl::Auth::AccountDialogs::Set(nullptr);
  game->authUserController.reset();
}

TEST_F(StartupTest, NothingRunsWhileDisconnectedOrInTheTutorial) {
  // Nothing is checked inside the loop. The single Asked at the end covers these two calls as well
  // as the one made in the tutorial.
  for (auto state : {Vorl::Network::BackendConnection::State::Disconnected, Vorl::Network::BackendConnection::State::Connecting}) {
    UseConnection(state);
    ui->CheckStartupDialogs(false);
  }
  UseConnection(Vorl::Network::BackendConnection::State::Connected);
  // The tutorial room's routine runs (it waits for the room view the test never gives it).
  auto* room = engine::SceneObject::Create("RoomState")->MakeComponent<Vorl::RoomState>();
  game->roomState = room;
  game->tutorialRoomController = std::make_unique<Vorl::TutorialRoomController>();
  game->tutorialRoomController->SetupDependencies(room, nullptr);
  auto data = std::make_shared<Vorl::TutorialData>();
  for (uint64_t id = 500; id < 504; ++id) {
    auto bot = std::make_shared<Vorl::Profile>();
    bot->userId = id;
    // The ids 500 to 503 alternate between even and odd, which gives two female and two male bots.
    bot->gender = id % 2 ? Vorl::Gender::Male : Vorl::Gender::Female;
    data->players.push_back(bot);
  }
  WaitingTutorialView view;
  game->tutorialRoomController->Initialize(data);
  // The view goes in before the room routine starts. Its first step waits for a press that does
  // not come, so the tutorial is still unfinished during the 130 frames below.
  game->tutorialRoomController->SetRoomView(&view);
  engine::Routines::Start(nullptr, game->tutorialRoomController->InitializeRoom(std::make_shared<Merovint::Utils::ProgressState>(), false,
                                                                              Vorl::RoomPlayTypeEnum::bottleRoom));
  Step();
  ASSERT_TRUE(game->tutorialRoomController->isTutorial());
  ui->CheckStartupDialogs(false);
  Step(130);
  EXPECT_TRUE(Asked().empty());
  // The view is a local of this test while the controller belongs to the game, which lives until
  // TearDown. The pointer is cleared and the controller destroyed before the view disappears.
  game->tutorialRoomController->SetRoomView(nullptr);
  game->tutorialRoomController.reset();
}

TEST_F(StartupTest, LeaguePassDependsOnTheLastPlaceAndTheDailyRepeat) {
  struct Row {
    int lastPlace;
    int64_t hoursLeft;
    bool offered;
  };
  // For eighth place 30 hours left is too early or too late to offer the pass and 50 hours is not,
  // while third place gets it with only 10. A league that ended two hours ago gets none.
  for (const Row row : {Row{3, 10, true}, Row{8, 30, false}, Row{8, 50, true}, Row{3, -2, false}}) {
    SCOPED_TRACE(std::to_string(row.lastPlace) + " / " + std::to_string(row.hoursLeft));
    // Without this, the date stored by the first row would block the third row, which must be
    // offered.
    engine::Preferences::DeleteKey("leaguePassShownDate");
    SetLeague(row.lastPlace, row.hoursLeft * 3600);
    boxes->leaguePassRequests.clear();
    ui->CheckLeaguePass("startup");
    EXPECT_EQ(boxes->leaguePassRequests.size(), row.offered ? 1u : 0u);
  }
  boxes->leaguePassRequests.clear();
  SetLeague(3, 10 * 3600);
  ui->CheckLeaguePass("startup");
  // The second call follows at once with the date of the first still stored, so it must add no
  // request.
  ui->CheckLeaguePass("startup");
  EXPECT_EQ(boxes->leaguePassRequests.size(), 1u) << "not again within the repeat time";
  boxes->leaguePassAvailable = false;
  engine::Preferences::DeleteKey("leaguePassShownDate");
  ui->CheckLeaguePass("startup");
  EXPECT_FALSE(engine::Preferences::HasKey("leaguePassShownDate")) << "a pass not shown is not remembered";
}

TEST_F(StartupTest, PromoChecksFollowThePopupListAndStoreTheRatingFlags) {
  // A reference to the config's own list, so assigning to it changes what the next
  // CheckPromoDialogs call reads.
  std::vector<std::string>& popups = UseConfig()->popupsToShow;
  popups = {"league", "message_stickers_promo"};
  ui->CheckPromoDialogs();
  std::vector<std::string> queued;
  for (auto& i : ui->requiredToShowDialogs()) queued.push_back(i.dialogType->name());
  EXPECT_EQ(queued, (std::vector<std::string>{"LeaguePromoDialog", "MessageStickersPromoDialog"}));
  // The flags are the reverse of the list: a popup that is absent stores 1, a popup that is listed
  // stores 0. The default of -1 tells a flag that was never written from a stored 0.
  EXPECT_EQ(engine::Preferences::GetInt("rateUsDontShow", -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt("vipVorlDontShow", -1), 1);
  popups = {"rate_us", "vorles"};
  ui->CheckPromoDialogs();
  EXPECT_EQ(engine::Preferences::GetInt("rateUsDontShow", -1), 0);
  EXPECT_EQ(engine::Preferences::GetInt("vipVorlDontShow", -1), 0);
}

TEST_F(StartupTest, TheMedalsPromoIsOfferedOnce) {
  engine::Preferences::DeleteKey("achievementMedalsPromoShown");
  configtest::SetModule(std::make_shared<Vorl::Config::AchievementMedalsConfig>(
      configtest::Read<Vorl::Config::AchievementMedalsConfig>(R"({"isTutorialEnabled":true})")));
  int requested = 0;
  manager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any&) {
    requested += type->name() == "AchievementMedalsPromoDialog";
  });
  ui->CheckAchievementMedalsPromoDialog();
  // The second call comes before any frame has passed, so it covers a promo that is requested but
  // perhaps not yet released. The third, ten frames later, covers one that has been released.
  ui->CheckAchievementMedalsPromoDialog();
  Step(10);
  ui->CheckAchievementMedalsPromoDialog();
  Step(10);
  EXPECT_EQ(requested, 1);
  EXPECT_TRUE(engine::Preferences::HasKey("achievementMedalsPromoShown"));
  configtest::ResetModules();
}

TEST_F(StartupTest, TasksFreeCoinsAndTheStoreDialogRoutine) {
  ui->CheckTasksDialog();
  EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty()) << "no finished task";
  UsePlayer()->tasks().tasks.resize(2);
  // One finished task among the two is enough, and it need not be the first.
  UsePlayer()->tasks().tasks[1].isFinished = true;
  ui->CheckTasksDialog();
  EXPECT_EQ(Names(ui->requiredToShowDialogsImmediately()), (std::vector<std::string>{"TasksListDialog"}));
  UseConfig()->freeNoviceBonusEnabled = true;
  UseConfig()->freeNoviceBonusConfig = std::make_shared<Vorl::Config::FreeNoviceBonusConfig>();
  UseConfig()->freeNoviceBonusConfig->needToShow = true;
  ui->CheckFreeNoviceCoinsDialog(false);
  // The size is still 1, the tasks dialog from above: needToShow alone does not add the coins
  // dialog. Forcing it skips the preference and brings the list to 2.
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 1u) << "unforced needs the first-time preference";
  ui->CheckFreeNoviceCoinsDialog(true);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 2u);
  Step();
  released.clear();

  // Purchasing waits for the store back-end; without a sale bonus nothing shows once it is ready.
  paytest::UseStore();
  UsePlayer()->coinsBonusSaleEnabled = true;
  Vorl::Payments::PurchasingSkus skus;
  skus.skuIds = {"coins.100"};
  engine::Routines::Start(nullptr, game->mobilePayments->InitializePurchasing(std::move(skus)));
  // Purchasing has been started but is not ready yet, so the routine must still be running after
  // its first stretch.
  auto h = ui->StartRoutine(ui->CheckStoreDialogs());
  EXPECT_TRUE(h.IsRunning()) << "waits for the store";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return game->mobilePayments->isInitialized(); }, 30));
  // Gives the routine two frames to notice that the store is ready and to finish.
  Step(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(ui->requiredToShowDialogs().empty()) << "no coin pack carries a sale bonus";
}

}  // namespace
}  // namespace vorltest::facade
