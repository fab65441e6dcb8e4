// The helix event's main view against the sandbox's helix event on real sockets: Play with and
// without a try, the daily free try's bubble, the top's tab (loaded once a dialog, one request
// while it runs, asked again after a failure), the counts that follow the event, and the
// buttons' statistics.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/EventContestHelixDialogs.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestOffersController.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/SessionSocket.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/GameScenes.h"
#include "ui/framework/AppLinks.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/popups/TextPopups.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::EventContestHelixDialog;
using Vorl::FeatureDialogs::EventContestHelixDialogView;

constexpr uint64_t kHelixDialogNow = 1'700'000'000;
constexpr const char* kHelixTopPath = "api/eventContest/getHelixTop";

struct HelixLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  const void* FindCollaborators(const std::type_info& type) const override {
    return type == typeid(Vorl::DialogsCollaborators) ? &record : nullptr;
  }
  Vorl::DialogsCollaborators record;
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

class EventContestHelixDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    Vorl::Network::ServerTime::Initialize(kHelixDialogNow);
    world = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Helix, kHelixDialogNow + 3600);
    sandbox::InstallEventContestRoutes(*server, socket, world);
    contest.SetupDependencies(playerStats, &modules, backend);
    links.playerStats = playerStats;
    links.backendConnection = backend;
    links.uiManager = manager;
    links.record.eventContestController = &contest;
    links.record.eventContestOffersController = &offers;
    links.record.lifetime = gameLife;
    manager->SetupDependencies(nullptr, &links);
    // Past the pointing hand's two steps, unless a test asks for them.
    engine::Preferences::SetInt(Vorl::EventContestHelixService::kTutorialStepKey, 2);
  }
  void TearDown() override {
    // A test's Play leaves the game's scene up.
    Vorl::UI::GameScenes::Hide(Vorl::UI::GameScenes::kHelixScene);
    contest.Reset();
    configtest::ResetModules();
    engine::Preferences::DeleteKey(Vorl::EventContestHelixService::kTutorialStepKey);
    DialogTest::TearDown();
  }
  // The options load of the world's record: the free try due `nextTryFree` seconds from now.
  void Load(int32_t nextTryFree, uint64_t tries = 3) {
    world.module["helix"]["tryCounter"]["count"] = tries;
    nlohmann::json module = world.module;
    // The record's moment is on the local clock since start-up.
    module["helix"]["nextTryFree"] = Vorl::Network::ServerTime::localTimeSinceStartup() + nextTryFree;
    configtest::SetModule(std::make_shared<Vorl::Config::EventContestConfig>(configtest::Read<Vorl::Config::EventContestConfig>(module.dump())));
    contest.Initialize();
  }
  EventContestHelixDialog* Open() {
    statistics->lines.clear();
    return Show<EventContestHelixDialog>(std::any(std::string("lobby")));
  }
  static EventContestHelixDialogView* ViewOf(EventContestHelixDialog* dialog) {
    return dialog ? dynamic_cast<EventContestHelixDialogView*>(dialog->view()) : nullptr;
  }
  static size_t TopRows(EventContestHelixDialogView* view) {
    return view->topsPanel() && view->topsPanel()->list() ? view->topsPanel()->list()->GetData().size() : 0;
  }
  void CloseAll() {
    manager->HideAllDialogs();
    Step(60);
  }

  sandbox::SessionSocket socket;
  sandbox::EventContestWorld world;
  Vorl::Config::ModulesController modules;
  Vorl::EventContestController contest;
  Vorl::EventContestOffersController offers;
  HelixLinks links;
  // The root that owns the event's controller, as the app's game does.
  std::shared_ptr<char> gameLife = std::make_shared<char>();
};

// With a try, Play starts one game (a second tap spends nothing more) and the dialog goes before
// the server answers; without one it asks for the offer from the helix dialog and stays.
TEST_F(EventContestHelixDialogTest, PlayStartsOneGameAndGoesOrAsksForTheOfferAndStays) {
  for (uint64_t tries : {1u, 0u}) {
    SCOPED_TRACE(tries);
    Load(3600, tries);
    offers.checkedPlaces.clear();
    server->HoldAnswers("api/eventContest/helixStart");
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_currentTry"), std::to_string(tries));
    const int starts = server->RequestCount("api/eventContest/helixStart");
    Click(dialog, "_playButton");
    if (tries) Click(dialog, "_playButton");
    Step(2);
    if (tries) {
      EXPECT_EQ(Visible<EventContestHelixDialog>(), nullptr) << "gone before the answer";
      ASSERT_TRUE(WaitForRequests("api/eventContest/helixStart", starts + 1));
      EXPECT_TRUE(offers.checkedPlaces.empty());
      ASSERT_TRUE(server->ReleaseHeld("api/eventContest/helixStart"));
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return !contest.helixService().startPending(); }, 600));
      EXPECT_EQ(server->RequestCount("api/eventContest/helixStart"), starts + 1);
      EXPECT_EQ(contest.helixService().tries(), 0u);
      contest.helixService().GameLeftSilently();
    } else {
      Step(30);
      EXPECT_EQ(server->RequestCount("api/eventContest/helixStart"), starts);
      EXPECT_EQ(offers.checkedPlaces, std::vector<std::string>{"event_contest_helix_dlg"});
      EXPECT_NE(Visible<EventContestHelixDialog>(), nullptr) << "the dialog stays";
    }
    CloseAll();
  }
}

// The daily bubble points at the tries while the free try is due: due now or past shows it, a
// second to wait does not.
TEST_F(EventContestHelixDialogTest, TheDailyBubbleShowsOnlyWhileTheFreeTryIsDue) {
  struct Row {
    int32_t left;
    bool shown;
  } rows[] = {{-30, true}, {0, true}, {1, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.left);
    Load(row.left);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Step(40);
    Vorl::Widgets::PopupWithText* hint = ViewOf(dialog)->hintFreeTry();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->sceneObject()->isActive(), row.shown);
    if (row.shown) { EXPECT_EQ(TextOf(dialog, "_description"), "Daily reward available!"); }
    CloseAll();
  }
}

// The top's tab asks for the top once, however often it opens while the answer is on its way, and
// never again for the same dialog; every tab change is counted, the first (common) included.
TEST_F(EventContestHelixDialogTest, TheTopLoadsOnceWhileItRunsAndIsKeptForTheDialog) {
  Load(3600);
  server->HoldAnswers(kHelixTopPath);
  auto* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EventContestHelixDialogView* view = ViewOf(dialog);
  EXPECT_FALSE(Shown(dialog, "_topsPanel"));
  EXPECT_EQ(server->RequestCount(kHelixTopPath), 0) << "nothing is asked before the tab opens";
  Click(dialog, "tab1");
  ASSERT_TRUE(WaitForRequests(kHelixTopPath, 1));
  EXPECT_TRUE(Shown(dialog, "_spinner"));
  Click(dialog, "tab0");
  Click(dialog, "tab1");
  Step(10);
  EXPECT_EQ(server->HeldCount(kHelixTopPath), 1) << "one request while the first runs";
  EXPECT_TRUE(view->topLoading());
  ASSERT_TRUE(server->ReleaseHeld(kHelixTopPath));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return TopRows(view) == world.helixTop.size(); }, 600));
  EXPECT_FALSE(view->topLoading());
  Click(dialog, "tab0");
  Click(dialog, "tab1");
  Settle();
  EXPECT_EQ(server->RequestCount(kHelixTopPath), 1) << "kept for the dialog";
  EXPECT_EQ(TopRows(view), world.helixTop.size());
  std::vector<std::string> tabs;
  for (const std::string& line : statistics->lines)
    if (line.find("|tab_click|") != std::string::npos) tabs.push_back(line);
  const std::string prefix = "popup_button_click|EventContestHelixDialog|tab_click|";
  EXPECT_EQ(tabs, (std::vector<std::string>{prefix + "common", prefix + "top", prefix + "common", prefix + "top", prefix + "common",
                                            prefix + "top"}));
}

// A failed load leaves the tab empty and ends its spinner; the next opening asks again.
TEST_F(EventContestHelixDialogTest, AFailedTopIsAskedAgainAtTheTabsNextOpening) {
  Load(3600);
  int asked = 0;
  server->SetHandler(kHelixTopPath, [this, &asked](const sandbox::ReceivedRequest&) {
    return ++asked == 1 ? sandbox::Answer::Error(500, 500, "sandbox: the top is down")
                        : sandbox::Answer::Envelope({{"users", world.helixTop}});
  });
  auto* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EventContestHelixDialogView* view = ViewOf(dialog);
  Click(dialog, "tab1");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return asked == 1 && !view->topLoading(); }, 600));
  Step(90);
  EXPECT_EQ(TopRows(view), 0u);
  EXPECT_FALSE(view->topUsers().has_value());
  EXPECT_FALSE(Shown(dialog, "_spinner"));
  Click(dialog, "tab0");
  Click(dialog, "tab1");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return TopRows(view) == world.helixTop.size(); }, 600));
  EXPECT_EQ(asked, 2);
}

// The counts follow the event while the dialog shows, and leave it alone once it is hidden; the
// offer, rewards and help buttons; a row of the top opens its player's profile, counted with its
// place and user id, and the dialog goes.
TEST_F(EventContestHelixDialogTest, CountsFollowTheEventAndARowOpensItsPlayer) {
  Load(3600, 0);
  auto* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_currentCurrency"), "40");
  offers.checkedPlaces.clear();
  Click(dialog, "_offerButton");
  EXPECT_EQ(offers.checkedPlaces, std::vector<std::string>{"event_contest_helix_dlg"}) << "the offer that sells tries";
  contest.helixService().AddHelixTry(Vorl::ProductBasic{2, Vorl::ProductType::HelixTry});
  EXPECT_EQ(TextOf(dialog, "_currentTry"), "2");
  Click(dialog, "_rewardsButton");
  EXPECT_TRUE(Shown(dialog, "_rewardsPanel"));
  Click(dialog, "_rewardsButton");
  EXPECT_FALSE(Shown(dialog, "_rewardsPanel"));
  Click(dialog, "_helpButton");
  EXPECT_TRUE(Shown(dialog, "_helpPanel"));
  Click(dialog, "_helpCloseButton");
  EXPECT_FALSE(Shown(dialog, "_helpPanel"));
  EXPECT_EQ(CountStatistic("popup_button_click|EventContestHelixDialog|rewards|"), 2);
  EXPECT_EQ(CountStatistic("popup_button_click|EventContestHelixDialog|help|"), 1);
  EXPECT_TRUE(HasStatistic("popup_show|EventContestHelixDialog|lobby|"));

  Click(dialog, "tab1");
  EventContestHelixDialogView* view = ViewOf(dialog);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return TopRows(view) == world.helixTop.size(); }, 600));
  Step(5);
  engine::SceneObject* second = view->topsPanel()->list()->list()->ViewForIndex(1);
  auto* row = second ? second->FindComponent<Vorl::HelixTopPlayerSlot>() : nullptr;
  ASSERT_NE(row, nullptr);
  row->Press();
  Step(60);
  EXPECT_EQ(CountStatistic("popup_button_click|EventContestHelixDialog|2|7202"), 1);
  EXPECT_EQ(Visible<EventContestHelixDialog>(), nullptr);
  contest.helixService().AddHelixTry(Vorl::ProductBasic{1, Vorl::ProductType::HelixTry});
  Step(2);
  EXPECT_EQ(contest.helixService().tries(), 3u);
}

// The hand's second step points at the top's tab in a shadow; opening the tab takes both away.
TEST_F(EventContestHelixDialogTest, OpeningTheTopTakesTheHandAndItsShadowAway) {
  Load(3600);
  engine::Preferences::SetInt(Vorl::EventContestHelixService::kTutorialStepKey, 1);
  auto* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EventContestHelixDialogView* view = ViewOf(dialog);
  ASSERT_NE(view->tutorTarget(), nullptr);
  EXPECT_EQ(view->tutorTarget()->sceneObject()->name(), "_topsTabRt");
  EXPECT_TRUE(Shown(dialog, "_helpHole"));
  Click(dialog, "tab1");
  EXPECT_EQ(view->tutorTarget(), nullptr);
  EXPECT_FALSE(Shown(dialog, "_helpHole"));
}

// The score of a finished game flies in once, as the dialog opens next; a game of no floors flies
// nothing.
TEST_F(EventContestHelixDialogTest, AFinishedGamesScoreFliesInOnceAsTheDialogOpensNext) {
  engine::SceneObject::Create("prizes", engine::Ui::canvas())->MakeComponent<Vorl::Widgets::FlyingPrizesAnimator>();
  Step(2);
  for (int32_t score : {7, 0}) {
    SCOPED_TRACE(score);
    Load(3600);
    Vorl::EventContestHelixService& helix = contest.helixService();
    const int finishes = server->RequestCount("api/eventContest/helixFinish");
    helix.HelixStart();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !helix.startPending(); }, 600));
    helix.ShowHelixReward(score, score > 0);
    ASSERT_TRUE(WaitForRequests("api/eventContest/helixFinish", finishes + 1));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !helix.finishPending(); }, 600));
    EXPECT_EQ(helix.finishPoints(), score);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ViewOf(dialog)->finishPointsFlying(), score > 0);
    EXPECT_EQ(helix.finishPoints(), 0);
    CloseAll();
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(ViewOf(dialog)->finishPointsFlying()) << "once";
    CloseAll();
  }
}

// The event's end closes its dialog.
TEST_F(EventContestHelixDialogTest, TheEventsEndClosesTheDialog) {
  world.module["endTime"] = kHelixDialogNow + 3;
  Load(3600);
  ASSERT_NE(Open(), nullptr);
  Step(5, 1.0f);
  Step(60);
  EXPECT_EQ(Visible<EventContestHelixDialog>(), nullptr);
}

}  // namespace
}  // namespace vorltest::dialogs
