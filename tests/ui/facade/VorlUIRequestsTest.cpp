// The facade's request lists and show policies on the stepped clock.
#include "dialogs/progress/AlbumsPromoDialog.h"
#include "dialogs/progress/ClanLeaguePromoDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "ui/framework/LoadingScreen.h"
#include "games/dating/DatingRoutesController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/payments/LandingPageController.h"
#include "data/config/PopupsConfigRecords.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/framework/Openers.h"

namespace vorltest::facade {
namespace {

using namespace Vorl::FeatureDialogs;

// The facade decides whether a dialog may be asked for by looking at the screen of that moment,
// the popup lock and the edition. Each row sets these three, then asks once directly and once
// through a real request, as both must agree.
TEST_F(VorlUITest, BarredDialogsDependOnTheScreenAtRequestTime) {
  struct Row {
    const char* name;
    bool lockPopups;
    bool webGame;
    int screen;  // 0 lobby, 1 dating routes, 2 carrom, 3 none
    UiTypePtr dialog;
    bool admitted;
  };
  // The row without a screen has to stay first. The other rows visit a screen and leave it open,
  // after which currentScreen() would no longer be null.
  const std::vector<Row> rows = {
      {"no screen admits all", true, true, 3, &UiTypes::Of<VipPromoDialog>(), true},
      {"lobby admits a dating-sim barred one", true, true, 0, &UiTypes::Of<VipPromoDialog>(), true},
      {"dating routes with the lock bars VIP promo", true, false, 1, &UiTypes::Of<VipPromoDialog>(), false},
      {"dating routes without the lock admits it", false, false, 1, &UiTypes::Of<VipPromoDialog>(), true},
      {"dating routes admits what its list lacks", true, false, 1, &UiTypes::Of<SalesX2Dialog>(), true},
      {"carrom in the web game bars x2 sales", false, true, 2, &UiTypes::Of<SalesX2Dialog>(), false},
      {"carrom outside the web game admits them", false, false, 2, &UiTypes::Of<SalesX2Dialog>(), true},
      {"carrom admits what its list lacks", false, true, 2, &UiTypes::Of<MagicBoxesDialog>(), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UseModules({{"popups", true, {row.lockPopups ? R"({"datingSim":{"lockPopups":true}})" : R"({"datingSim":{}})"}}});
    UseWebEdition(row.webGame);
    if (row.screen == 0) Visit<LobbyScreen>();
    if (row.screen == 1) Visit<DatingRoutesScreen>();
    if (row.screen == 2) Visit<CarromScreen>();
    if (row.screen == 3) { ASSERT_EQ(manager->currentScreen(), nullptr); }
    EXPECT_EQ(ui->IsAllowedDialog(row.dialog), row.admitted);
    // The last two arguments are off, so the screen's bar applies. An admitted dialog is listed
    // for the next frame, a barred one is dropped without a trace.
    ui->ShowDialogImmediately(row.dialog, {}, false, false);
    EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), row.admitted ? 1u : 0u);
    // The first flag passes the bar and the second lets a type be listed twice. Both are needed
    // for the counts: an admitted row goes from 1 to 2 although the same dialog is listed already,
    // a barred row from 0 to 1.
    ui->ShowDialogImmediately(row.dialog, {}, true, true);  // forced always passes
    EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), row.admitted ? 2u : 1u);
    // One frame releases the whole list, the forced request of a barred row included.
    Step();
    EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty());
    // The released promo is on display now; the next row starts with none, as a second request
    // of a dialog already shown is not filed.
    CloseDialogs();
    released.clear();
  }
}

TEST_F(VorlUITest, AdmittedRequestIsShownLaterEvenOnAScreenThatBarsIt) {
  UseModules({{"popups", true, {R"({"datingSim":{"lockPopups":true}})"}}});
  Visit<LobbyScreen>();
  // The lobby admits this dialog, and that is the only time the question is put. The visit to the
  // lobby has already been dealt with, so the request stays in the queue.
  ui->ShowDialogWhenPossible<VipPromoDialog>();
  Visit<DatingRoutesScreen>();
  EXPECT_TRUE(released.empty()) << "the dating-routes screen releases nothing from the queue";
  // Coming back is a new visit and releases the request, which has survived the other screen
  // unchanged.
  Visit<LobbyScreen>();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(Released(0), "VipPromoDialog");
}

// The queue is first in, first out, and a visit takes one entry. Two requests therefore need two
// visits, and a visit to another screen in between uses up none.
TEST_F(VorlUITest, EachLobbyOrRoomVisitReleasesOneQueuedRequest) {
  ui->ShowDialogWhenPossible<LeaguePromoDialog>(std::string("first"));
  ui->ShowDialogWhenPossible<ClanLeaguePromoDialog>();
  Step(3);
  EXPECT_TRUE(released.empty()) << "nothing is released before a visit";
  Visit<LobbyScreen>();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(Released(0), "LeaguePromoDialog");
  // The parameter is kept with the request and handed over at the release.
  EXPECT_EQ(*ParameterAt<std::string>(0), "first");
  Visit<SettingsScreen>();
  EXPECT_EQ(released.size(), 1u) << "other screens release nothing";
  Visit<RoomScreen>();
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(Released(1), "ClanLeaguePromoDialog");
}

TEST_F(VorlUITest, ARepeatedScreenChangeOfOneVisitReleasesOnce) {
  ui->ShowDialogWhenPossible<LeaguePromoDialog>();
  ui->ShowDialogWhenPossible<ClanLeaguePromoDialog>();
  UiTypePtr lobby = &UiTypes::Of<LobbyScreen>();
  // Calls the handler directly, to report one change twice in the same frame, before any release
  // can happen.
  ui->OnScreenChanged(lobby);
  ui->OnScreenChanged(lobby);  // the same change reported twice
  // Two frames, so that a second release would show if the two reports had counted as two visits.
  Step(2);
  EXPECT_EQ(released, (std::vector<std::string>{"LeaguePromoDialog"}));
}

TEST_F(VorlUITest, AShowOfTheScreenAlreadyCurrentIsNoNewVisit) {
  ui->ShowDialogWhenPossible<LeaguePromoDialog>();
  ui->ShowDialogWhenPossible<ClanLeaguePromoDialog>();
  Visit<LobbyScreen>();
  // These frames set this case apart from the one before: the first visit has been fully dealt
  // with, so only the unchanged screen can tell that the next show isn't a new visit.
  Step(3);
  Visit<LobbyScreen>();  // shown again a few frames later without a change
  Step(2);
  EXPECT_EQ(released, (std::vector<std::string>{"LeaguePromoDialog"}));
  Visit<RoomScreen>();
  EXPECT_EQ(released, (std::vector<std::string>{"LeaguePromoDialog", "ClanLeaguePromoDialog"}));
}

TEST_F(VorlUITest, ATypeWaitingInTheManagersQueueIsNotRequestedAgain) {
  using framework::DefaultDialog;
  using framework::Weight1Dialog;
  // Both go straight to the manager, past the facade. The first is put on display and the second
  // has to wait, so its type stands in the manager's queue while the facade's own lists are empty.
  manager->ShowDialog<DefaultDialog>();
  manager->ShowDialog<Weight1Dialog>();
  Step(2);
  ASSERT_EQ(manager->queuedDialogs().size(), 1u);
  // Neither of these two lists takes the type, as it already waits in the manager.
  ui->ShowDialogImmediately<Weight1Dialog>();
  ui->ShowDialogAfterExitScreen<Weight1Dialog>();
  EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty());
  EXPECT_TRUE(ui->requiredToShowDialogsAfterExitScreen().empty());
  // This form keeps no list and goes to the manager directly, so the check must hold there as
  // well.
  ui->ShowDialogOverOthers<Weight1Dialog>();
  // A request listed before the type was queued is dropped when it is released.
  ui->ShowDialogWhenPossible<Weight1Dialog>();
  // The visit releases the request listed just above. It was accepted when filed, so the check has
  // to be made again at the release; otherwise the count below would be 2.
  Visit<LobbyScreen>();
  Step(2);
  EXPECT_EQ(manager->queuedDialogs().size(), 1u) << "the queued dialog is not queued a second time";
  ui->ShowDialogRepeatImmediately<Weight1Dialog>();
  Step(2);
  EXPECT_EQ(manager->queuedDialogs().size(), 2u) << "the repeat form asks for a second one";
}

// A visit leaves a flag that allows one release. If a visit with an empty queue left it set, the
// request filed afterwards would go out at once and not wait for the next visit.
TEST_F(VorlUITest, AVisitWithAnEmptyQueueClearsTheFlag) {
  Visit<LobbyScreen>();
  EXPECT_FALSE(ui->isShowPopup());
  ui->ShowDialogWhenPossible<LeaguePromoDialog>();
  Step(3);
  EXPECT_TRUE(released.empty()) << "the request waits for the next visit";
  Visit<RoomScreen>();
  EXPECT_EQ(released, (std::vector<std::string>{"LeaguePromoDialog"}));
}

// Files one request of each kind while the loading screen is up, to show which of them it holds
// back and in what order they leave once it has gone.
TEST_F(VorlUITest, TheDrainWaitsWhileTheLoadingScreenShows) {
  auto* object = engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen");
  ASSERT_NE(object, nullptr);
  auto* loading = object->FindComponent<LoadingScreen>();
  ASSERT_NE(loading, nullptr);
  Step();
  loading->Show(nullptr, false, false);
  Step();
  // A condition of the whole test: without a visible loading screen nothing would be held back.
  ASSERT_TRUE(loading->visible());
  ui->ShowDialogWhenPossible<LeaguePromoDialog>();
  ui->OnScreenChanged(&UiTypes::Of<LobbyScreen>());
  ui->ShowDialogImmediately<X4PromoDialog>();
  // Filed after the lobby was reported, so this one waits for the next screen change, which comes
  // further down.
  ui->ShowDialogAfterExitScreen<VipCongratsDialog>();
  Step(5);
  // Comes some frames after the first next-frame request. Both are listed afterwards, so waiting
  // requests are kept and not lost from frame to frame.
  ui->ShowDialogImmediately<VipSystemSaleDialog>();
  Step(5);
  EXPECT_TRUE(released.empty());
  EXPECT_TRUE(ui->isShowPopup()) << "the flag waits too";
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 2u);
  // Releases the after-exit request alone. The flag of the lobby visit outlives this change, as
  // the queued request still goes out later without another visit.
  ui->OnScreenChanged(&UiTypes::Of<SettingsScreen>());
  EXPECT_EQ(released, (std::vector<std::string>{"VipCongratsDialog"})) << "after-exit requests go even under the loading screen";
  loading->Hide();
  // Hiding may take several frames, and the requests wait until the screen is really gone.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !loading->visible(); }, 600));
  Step();
  // Once the way is free, the visit's queued request goes first, then the next-frame requests in
  // the order they were filed.
  EXPECT_EQ(released, (std::vector<std::string>{"VipCongratsDialog", "LeaguePromoDialog", "X4PromoDialog", "VipSystemSaleDialog"}));
}

// The numbers identify the requests. 1 is listed, 2 is dropped as a duplicate, 3 is let in by its
// last flag, 4 and 5 by the repeat form. That leaves 1, 3, 4 and 5, released in this order within
// one frame.
TEST_F(VorlUITest, NextFrameDuplicatesFollowTheirFlags) {
  ui->ShowDialogImmediately<X4PromoDialog>(1);
  ui->ShowDialogImmediately<X4PromoDialog>(2);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 1u) << "the first of a type stays";
  ui->ShowDialogImmediately<X4PromoDialog>(3, false, true);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 2u);
  ui->ShowDialogRepeatImmediately<X4PromoDialog>(4);
  ui->ShowDialogRepeatImmediately<X4PromoDialog>(5);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 4u);
  Step();
  ASSERT_EQ(parameters.size(), 4u);
  std::vector<int> order;
  for (size_t i = 0; i < 4; ++i) order.push_back(*ParameterAt<int>(i));
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(VorlUITest, AfterExitRequestsGoAtTheVeryNextScreenChangeOncePerType) {
  // The second request of the same type is dropped, so two of the three calls remain in the list.
  ui->ShowDialogAfterExitScreen<VipCongratsDialog>();
  ui->ShowDialogAfterExitScreen<VipCongratsDialog>();
  ui->ShowDialogAfterExitScreen<X4PromoDialog>();
  EXPECT_EQ(Names(ui->requiredToShowDialogsAfterExitScreen()), (std::vector<std::string>{"VipCongratsDialog", "X4PromoDialog"}));
  // A settings visit releases nothing from the visit queue, but here the whole after-exit list
  // goes at once: this list asks for a change of screen, not for a certain one.
  Visit<SettingsScreen>();
  EXPECT_EQ(released, (std::vector<std::string>{"VipCongratsDialog", "X4PromoDialog"}));
  EXPECT_TRUE(ui->requiredToShowDialogsAfterExitScreen().empty());
}

// Features hold no facade: they ask through the openers, which take the facade's show policies
// while it stands and do nothing once it is gone, even for a caller that kept them.
TEST_F(VorlUITest, FeaturesReachTheFacadeThroughItsOpenersWhileItStands) {
  ASSERT_TRUE(Openers::hasInstance());
  // This pointer is used again after the facade has been destroyed, to stand for a feature that
  // kept it.
  Openers* openers = Openers::instance();
  ASSERT_NE(openers, nullptr);
  openers->ShowDialogImmediately<X4PromoDialog>(1);
  openers->ShowDialogImmediately<X4PromoDialog>(2);
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 1u) << "the facade's duplicate rule holds";
  EXPECT_EQ(openers->links(), ui->links());
  Step();
  EXPECT_EQ(released, (std::vector<std::string>{"X4PromoDialog"}));
  engine::SceneObject::Destroy(ui->sceneObject());
  // The object is gone, so the fixture's pointer is cleared with it and nothing later can reach
  // through it.
  ui = nullptr;
  Step();
  EXPECT_FALSE(Openers::hasInstance());
  EXPECT_EQ(Openers::instance(), nullptr);
  openers->ShowDialogImmediately<X4PromoDialog>(3);
  openers->ShowScreenNamed("FacadeTestLobby", {});
  Step();
  // The log still holds the one dialog from before, so the two late calls had no effect.
  EXPECT_EQ(released, (std::vector<std::string>{"X4PromoDialog"}));
}

TEST_F(VorlUITest, RemoveFromQueueKeepsTheOthersInOrder) {
  ui->ShowDialogWhenPossible<LeaguePromoDialog>();
  ui->ShowDialogWhenPossible<SaleDialog>();
  ui->ShowDialogWhenPossible<LeaguePromoDialog>();
  ui->ShowDialogWhenPossible<AlbumsPromoDialog>();
  // Takes out both requests of this type, the first and the third, and not just the first match.
  // The other two keep their order.
  ui->RemoveDialogFromQueue(&UiTypes::Of<LeaguePromoDialog>());
  std::vector<std::string> names;
  for (auto& i : ui->requiredToShowDialogs()) names.push_back(i.dialogType->name());
  EXPECT_EQ(names, (std::vector<std::string>{"SaleDialog", "AlbumsPromoDialog"}));
}

// The server's list names popups with the number of completed quests each one needs. With 2 done,
// the entries for 0 and 2 are due and the one for 5 is not; the list is worked through from its
// end, so the entry for 2 goes before the entry for 0.
TEST_F(VorlUITest, DatingSimPopupsAreReleasedByQuestProgressLastFirstAndOnce) {
  UseModules({{"popups", true, {R"({"datingSim":{"lockPopups":true,"popupList":[
                                     {"isImmediatelyShow":true,"popupName":"VipPromoDialog","questCompletedCount":0},
                                     {"popupName":"FreeNoviceCoinsDialog","questCompletedCount":2},
                                     {"popupName":"MagicBoxesDialog","questCompletedCount":5}]}})"}}});
  // A reference into the loaded record and not a copy, because released entries are removed from
  // that very list. Its size falls from 3 to 1 and finally to 0.
  const std::vector<Vorl::Config::DatingSimPopupsInfo>& list =
      Vorl::Config::ModulesConfig::instance().GetModuleConfig<Vorl::Config::PopupsConfig>()->datingSim->popupList;
  // The main scene of a location with two completed quests of five.
  auto routes = [](int completed) {
    std::string dialogs;
    // The first `completed` quests get status 3 and the others 1, so routes(2) gives 3, 3, 1, 1,
    // 1. The comma goes before each entry but the first, which keeps the JSON valid.
    for (int i = 0; i < 5; ++i)
      dialogs += std::string(i ? "," : "") + R"({"code":"d)" + std::to_string(i) + R"(","status":)" + (i < completed ? "3" : "1") +
                 R"(,"quest":{"type":"vorl"}})";
    return Vorl::Config::Module{"dating_routes", true, {R"({"currentLocationId":"park","locations":[{"id":"park","currentSceneId":"main",
        "girls":[{"id":"mira","dialogs":[)" + dialogs + "]}]}]}"}};
  };
  // Updates dating_routes alone. The popups module stays loaded, and with it the list referred to
  // above.
  Vorl::Config::ModulesConfig::instance().UpdateModules({routes(2)});
  auto* config = UseConfig();
  // The state of the features behind the three popups is filled in before the first visit and not
  // touched again, so that from here on quest progress decides which of them is due.
  config->freeNoviceBonusEnabled = true;
  config->freeNoviceBonusConfig = std::make_shared<Vorl::Config::FreeNoviceBonusConfig>();
  config->freeNoviceBonusConfig->needToShow = true;
  config->superVipEnabled = config->isVipPurchaseEnabled = true;
  config->superVipConfig = std::make_shared<Vorl::Config::SuperVipConfig>();
  auto* boxes = engine::SceneObject::Create("MagicBoxes")->MakeComponent<Vorl::MagicBoxesController>();
  boxes->boxesAvailable = true;
  boxes->magicboxPacks = {Vorl::Payments::MagicBoxPackData{}};
  game->magicBoxesController = boxes;
  // One visit releases every entry that is due, unlike the request queue, which gives up one per
  // visit.
  Visit<LobbyScreen>();
  ASSERT_EQ(released.size(), 2u) << "the second entry, then the first";
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].popupName, "MagicBoxesDialog");
  EXPECT_EQ(Released(0), "FreeNoviceCoinsDialog");
  EXPECT_EQ(Released(1), "VipPromoDialog");
  released.clear();
  Visit<RoomScreen>();
  EXPECT_TRUE(released.empty()) << "released entries are gone; the third still waits";
  // The magic box popup is asked for through its controller, so it has to be looked for there; the
  // log of released dialogs would not show it.
  EXPECT_TRUE(boxes->dialogRequests.empty());
  // With all five quests done the last entry becomes due, and the next lobby visit takes it out of
  // the list.
  Vorl::Config::ModulesConfig::instance().UpdateModules({routes(5)});
  Visit<LobbyScreen>();
  EXPECT_EQ(boxes->dialogRequests, (std::vector<std::pair<std::string, bool>>{{"", false}})) << "the place and no time update";
  EXPECT_TRUE(list.empty());
}

TEST_F(VorlUITest, OverOthersGoesAtOnceAndResumeChecksTheLandingPage) {
  // No frame is stepped before the check: this form waits for neither a visit nor the next frame.
  ui->ShowDialogOverOthers<NotEnoughMoneyDialog>();
  EXPECT_EQ(released, (std::vector<std::string>{"NotEnoughMoneyDialog"}));
  // The stored conversations are forgotten at a resume while connected.
  auto& stored = UsePlayer()->dialogsContent();
  // Creates one stored conversation. Its presence shows in each step below whether the facade has
  // cleared the list.
  stored.GetOrCreateDialogById(7, true);
  UseConnection(Vorl::Network::BackendConnection::State::Connecting);
  ui->OnApplicationPause(false);
  EXPECT_EQ(stored.list.size(), 1u) << "not connected yet: nothing is checked or cleared";
  EXPECT_TRUE(game->landingPageController->purchaseChecks.empty());
  UseConnection(Vorl::Network::BackendConnection::State::Connected);
  engine::Preferences::SetInt("landingPageNeedCheck", 1);
  // The connection is up and the mark is set, so the argument alone keeps the check from running:
  // true is a pause, false a resume.
  ui->OnApplicationPause(true);
  EXPECT_EQ(stored.list.size(), 1u) << "a pause does nothing";
  ui->OnApplicationPause(false);
  // Exactly one entry, so neither the resume while connecting nor the pause had started a check.
  // The mark is removed along with it.
  EXPECT_EQ(game->landingPageController->purchaseChecks, std::vector<bool>{false}) << "the resume check, not the start-up one";
  EXPECT_TRUE(stored.list.empty());
  EXPECT_FALSE(engine::Preferences::HasKey("landingPageNeedCheck"));
}

}  // namespace
}  // namespace vorltest::facade
