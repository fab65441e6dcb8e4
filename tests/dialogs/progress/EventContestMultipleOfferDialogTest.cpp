// The helix event's multiple offer against the sandbox on real sockets: the free try shows its
// take button while it is due and the countdown otherwise; a take is sent once, counted with the
// opening place, and the server's answer starts the countdown to the next try; a refusal gives
// the button back. Over the helix dialog the offer skips the queue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/ModulesController.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/EventContestDialog.h"
#include "dialogs/progress/EventContestDialogs.h"
#include "dialogs/progress/EventContestHelixDialogs.h"
#include "dialogs/progress/EventContestOfferDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "net/backend/ServerTime.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestOffersController.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/SessionSocket.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::EventContestFreeTryView;
using Vorl::FeatureDialogs::EventContestHelixDialog;
using Vorl::FeatureDialogs::EventContestMultipleOfferDialog;
using Vorl::FeatureDialogs::EventContestMultipleOfferDialogView;

// Runs the offer dialog, and the helix dialog that leads to it, on real controllers with a sandbox
// world behind the server's routes. `Load` writes the tries into that world, puts a copy of its
// record into the config and initializes the contest, so it has to run before a dialog is opened.
// The tests then click and compare three sides: what the view shows, what requests reached the
// server, and what the world holds afterwards. The hand's step lives in the preferences, outside
// the fixture, so SetUp deletes it.
constexpr uint64_t kEventNow = 1'700'000'000;

// Stands in for the app as the dialogs see it: there is no startup connection or sign-in, and one
// collaborators record is found by its type. The manager and the dialogs reach the test's
// controllers through the pointers in that record.
struct OfferLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  const void* FindCollaborators(const std::type_info& type) const override {
    // The answer is an untyped pointer, so the exact type match is what lets a caller cast it
    // back; any other type gets null. The pointer leads into this object and is valid only as long
    // as the object lives.
    return type == typeid(Vorl::DialogsCollaborators) ? &record : nullptr;
  }
  Vorl::DialogsCollaborators record;
  // The number is never read. The pointer exists so that the weak one from `linksLife` expires
  // when this object is destroyed.
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

// Owns the client's controllers and the server's world for one test. Members are destroyed in
// reverse order, so `links` goes before the controllers its record points to, and `contest` goes
// before the `modules` it was given.
class EventContestMultipleOfferDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    Vorl::Network::ServerTime::Initialize(kEventNow);
    // The event ends an hour after the moment the clock was set to, so it is still running while a
    // test steps through its frames.
    world = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Helix, kEventNow + 3600);
    sandbox::InstallEventContestRoutes(*server, socket, world);
    contest.SetupDependencies(playerStats, &modules, backend);
    links.playerStats = playerStats;
    links.backendConnection = backend;
    links.uiManager = manager;
    links.record.eventContestController = &contest;
    links.record.eventContestOffersController = &offers;
    manager->SetupDependencies(nullptr, &links);
    engine::Preferences::DeleteKey(Vorl::EventContestHelixService::kTutorialStepKey);
  }
  void TearDown() override {
    // The contest lets go first, while the player's stats and the backend it was given still
    // exist; the base class's TearDown comes last.
    contest.Reset();
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  // The options load of the world's record, with the free try due `nextTryFree` seconds from now.
  void Load(int32_t nextTryFree, uint64_t tries = 3) {
    // Written into the world itself, so that the server's side and the client's record start from
    // the same number of tries.
    world.module["helix"]["tryCounter"]["count"] = tries;
    // A copy: the free try's time set on it stays out of the world's own record.
    nlohmann::json module = world.module;
    module["helix"]["nextTryFree"] = nextTryFree;
    configtest::SetModule(std::make_shared<Vorl::Config::EventContestConfig>(configtest::Read<Vorl::Config::EventContestConfig>(module.dump())));
    // Comes after SetModule, so that the controller starts with the new record already in place.
    contest.Initialize();
  }
  // Shows the offer with the helix dialog as its opening place, the name that the statistics carry
  // later. Returns null when the dialog did not show or has a different view, so a test has to
  // assert the result before it uses TakeShown or TimerShown, which don't check it.
  EventContestFreeTryView* Open() {
    auto* dialog = Show<EventContestMultipleOfferDialog>(std::any(std::string("event_contest_helix_dlg")));
    auto* view = dialog ? dynamic_cast<EventContestMultipleOfferDialogView*>(dialog->view()) : nullptr;
    return view ? view->freeTry() : nullptr;
  }
  static bool TakeShown(EventContestFreeTryView* view) { return view->buyButton()->sceneObject()->isActive(); }
  static bool TimerShown(EventContestFreeTryView* view) { return view->timer()->sceneObject()->isActive(); }

  sandbox::SessionSocket socket;
  sandbox::EventContestWorld world;
  Vorl::Config::ModulesController modules;
  Vorl::EventContestController contest;
  Vorl::EventContestOffersController offers;
  OfferLinks links;
};

// Due exactly now is due; a second left is the countdown, which gives the take button back at
// its end.
TEST_F(EventContestMultipleOfferDialogTest, TheFreeTryShowsItsTakeButtonWhenDueAndTheCountdownOtherwise) {
  Load(0);
  EventContestFreeTryView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(TakeShown(view)) << "the record's try is due as it loads";
  struct Row {
    int64_t left;
    bool take;
  } rows[] = {{-30, true}, {0, true}, {1, false}, {3600, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.left);
    // Takes a moment on the local clock, not a duration. The try counts as due when that moment is
    // not later than now, so a `left` of 0 shows the button and 1 shows the countdown.
    view->UpdateTimer(Vorl::Network::ServerTime::localTimeSinceStartup() + row.left);
    EXPECT_EQ(TakeShown(view), row.take);
    EXPECT_EQ(TimerShown(view), !row.take);
    EXPECT_TRUE(view->buyButton()->interactable());
  }
  view->UpdateTimer(Vorl::Network::ServerTime::localTimeSinceStartup() + 1);
  // Raises the countdown's end by hand instead of waiting out the second, so the button has to
  // come back on the event alone.
  view->timer()->onTimerEnded.Invoke();
  EXPECT_TRUE(TakeShown(view));
  EXPECT_FALSE(TimerShown(view));
}

TEST_F(EventContestMultipleOfferDialogTest, ATakenTryIsSentOnceCountedWithThePlaceAndStartsTheCountdown) {
  Load(0);
  const uint64_t tries = world.tries();
  EventContestFreeTryView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(TakeShown(view));
  view->buyButton()->Click();
  EXPECT_FALSE(view->buyButton()->interactable()) << "off while the try is on its way";
  // The button is already off here, so this click must send nothing; the exact request count below
  // would show a second one.
  view->buyButton()->Click();
  ASSERT_TRUE(WaitForRequests("api/eventContest/getNextTry", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return TimerShown(view); }, 600));
  // Leaves time for a stray second request to arrive before the count is compared.
  Step(30);
  EXPECT_EQ(server->RequestCount("api/eventContest/getNextTry"), 1);
  EXPECT_EQ(world.tries(), tries + 1);
  EXPECT_TRUE(world.refusals.empty());
  EXPECT_FALSE(TakeShown(view));
  EXPECT_EQ(CountStatistic("popup_button_click|EventContestMultipleOfferDialog|try_free|event_contest_helix_dlg"), 1);
  auto helix = Vorl::EventContestHelixService::config();
  ASSERT_TRUE(helix);
  // The time is widened to a signed 64-bit value before the subtraction, so a moment already past
  // would give a negative number and not wrap round. One second of tolerance covers the clock
  // moving on between the answer and this check.
  EXPECT_NEAR(static_cast<double>(int64_t{helix->nextTryFree} - Vorl::Network::ServerTime::localTimeSinceStartup()), world.freeTryPeriod, 1.0);
}

TEST_F(EventContestMultipleOfferDialogTest, ARefusedTryGivesTheTakeButtonBack) {
  Load(0);
  world.freeTryDue = false;  // the server's period has not run out
  EventContestFreeTryView* view = Open();
  ASSERT_NE(view, nullptr);
  view->buyButton()->Click();
  ASSERT_TRUE(WaitForRequests("api/eventContest/getNextTry", 1));
  // The click turned the button off, so its being on again marks the point where the refusal has
  // been handled.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return view->buyButton()->interactable(); }, 600));
  EXPECT_EQ(world.refusals.size(), 1u);
  EXPECT_TRUE(TakeShown(view));
  EXPECT_FALSE(TimerShown(view));
}

TEST_F(EventContestMultipleOfferDialogTest, OverTheHelixDialogTheOfferShowsAtOnceElsewhereItWaits) {
  Load(0);
  for (bool overHelix : {true, false}) {
    SCOPED_TRACE(overHelix ? "over the helix dialog" : "over another dialog");
    if (overHelix)
      ASSERT_NE(Show<EventContestHelixDialog>(std::any(std::string("lobby"))), nullptr);
    else
      ASSERT_NE(Show<Vorl::FeatureDialogs::EventContestDialog>(std::any(std::string("lobby"))), nullptr);
    // Asks the manager directly, because in the second round the offer is not expected to appear.
    manager->ShowDialog<EventContestMultipleOfferDialog>(std::any(std::string("auto")));
    // Time enough for the offer to show over the helix dialog, and in the other round the span in
    // which it must stay away.
    Step(60);
    EXPECT_EQ(Visible<EventContestMultipleOfferDialog>() != nullptr, overHelix);
    manager->HideAllDialogs();
    Step(60);
  }
}

// The offer's packs fill its slots by index (a surplus slot hidden), each with its title, its
// products and its discount; no pack at all hides every slot. A purchase the store cannot make
// (no purchase facade here) is logged and gives every pack's button back.
TEST_F(EventContestMultipleOfferDialogTest, ThePacksFillTheirSlotsAndAFailedPurchaseGivesTheButtonsBack) {
  Load(3600);
  struct Row {
    const char* name;
    const char* offers;
    size_t shown;
  } rows[] = {
      {"two packs for three slots",
       R"([{"sku":"helix_1","title":"Handful","discountMultiplier":1.5,"products":[{"id":64,"count":3}]},
           {"sku":"helix_2","title":"Bag <b>big</b>","discountMultiplier":0.125,"products":[{"id":64,"count":10},{"id":63,"count":5},{"id":1,"count":9}]}])",
       2},
      {"no packs", "[]", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    configtest::SetModule(std::make_shared<Vorl::Config::EventContestMultipleOfferConfig>(configtest::Read<Vorl::Config::EventContestMultipleOfferConfig>(
        std::string(R"({"title":"Helix tries","description":"More tries","offersList":)") + row.offers + "}")));
    // Repeated for each row, after the row's module is set, so that the controller takes up the
    // new list of packs.
    offers.SetupDependencies(playerStats, &modules, &contest);
    offers.Initialize(nullptr);
    auto* dialog = Show<EventContestMultipleOfferDialog>(std::any(std::string("event_contest_helix_dlg")));
    auto* view = dialog ? dynamic_cast<EventContestMultipleOfferDialogView*>(dialog->view()) : nullptr;
    ASSERT_NE(view, nullptr);
    const auto& items = view->offerItems();
    ASSERT_EQ(items.size(), 3u);
    // With two packs, slots 0 and 1 are active and slot 2 is hidden; with none, `i < 0` is false
    // for all three.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->sceneObject()->isActive(), i < row.shown) << i;
    if (row.shown) {
      EXPECT_EQ(TextOf(dialog, "_title"), "Helix tries");
      // The label is the multiplier times 100: 1.5 gives 150, and 0.125 gives 12.5, which is shown
      // as 12 where rounding halves up would give 13.
      EXPECT_EQ(items[0]->discountText()->text(), "150%");
      EXPECT_EQ(items[1]->discountText()->text(), "12%") << "a half rounds to even";
      engine::SceneObject* title = items[1]->sceneObject()->FindChild("_title");
      EXPECT_EQ(title->FindComponent<engine::Text>()->text(), "Bag <b>big</b>") << "the server's title as typed";
      ASSERT_EQ(items[1]->productViews().size(), 2u);
      EXPECT_EQ(items[1]->_productTransforms.size(), 2u) << "a third product has no slot and no flight";
      // Starts just before the click, so the failure found in it belongs to this purchase.
      vorltest::LogCapture log;
      items[1]->buyButton()->Click();
      Step(5);
      EXPECT_TRUE(log.Contains("PurchasePackFailed:"));
      // Hidden slots are passed over; every slot on show must be clickable again, not only the one
      // that was clicked.
      for (auto* item : items) EXPECT_TRUE(!item->sceneObject()->isActive() || item->buyButton()->interactable());
      EXPECT_NE(Visible<EventContestMultipleOfferDialog>(), nullptr) << "a failed purchase keeps the offer";
    }
    manager->HideAllDialogs();
    Step(60);
  }
}

// Without a try the helix dialog's play button asks for the offer from the helix dialog and
// starts nothing; with one it starts the game.
TEST_F(EventContestMultipleOfferDialogTest, WithoutATryPlayAsksForTheOfferInsteadOfAStart) {
  for (uint64_t tries : {0u, 1u}) {
    SCOPED_TRACE(tries);
    Load(3600, tries);
    // The list grows with each check for an offer, so it is emptied to hold this round's checks
    // alone.
    offers.checkedPlaces.clear();
    auto* helix = Show<EventContestHelixDialog>(std::any(std::string("lobby")));
    ASSERT_NE(helix, nullptr);
    const int starts = server->RequestCount("api/eventContest/helixStart");
    Click(helix, "_playButton");
    Step(30);
    // Compares the whole list: without a try there is exactly one check, from this place, and with
    // a try there is none.
    EXPECT_EQ(offers.checkedPlaces, tries ? std::vector<std::string>{} : std::vector<std::string>{"event_contest_helix_dlg"});
    if (tries) {
      EXPECT_TRUE(WaitForRequests("api/eventContest/helixStart", starts + 1));
    } else {
      EXPECT_EQ(server->RequestCount("api/eventContest/helixStart"), starts);
      EXPECT_NE(Visible<EventContestHelixDialog>(), nullptr) << "the dialog stays";
    }
    manager->HideAllDialogs();
    Step(60);
  }
}

// The hand shows one step a showing, the step stored as it shows: the play button, the top, then
// nothing. Play that leads to the offer takes the hand away.
TEST_F(EventContestMultipleOfferDialogTest, TheHelixHandPointsAtPlayThenAtTheTopThenNoMore) {
  // No tries, so that Play leads to the offer; with a try it would start a game instead.
  Load(3600, 0);
  struct Row {
    const char* target;  // "": no hand
    int storedStep;
  } rows[] = {{"_playBtnRt", 1}, {"_topsTabRt", 2}, {"", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    auto* helix = Show<EventContestHelixDialog>(std::any(std::string("lobby")));
    ASSERT_NE(helix, nullptr);
    auto* view = dynamic_cast<Vorl::FeatureDialogs::EventContestHelixDialogView*>(helix->view());
    ASSERT_NE(view, nullptr);
    engine::RectTransform* target = view->tutorTarget();
    EXPECT_EQ(target ? target->sceneObject()->name() : std::string(), row.target);
    // Read before Play is clicked: the step is stored by the showing itself, so a player who
    // ignores the hand still moves on to the next one.
    EXPECT_EQ(engine::Preferences::GetInt(Vorl::EventContestHelixService::kTutorialStepKey, 0), row.storedStep);
    if (target) {
      Click(helix, "_playButton");
      EXPECT_EQ(view->tutorTarget(), nullptr) << "play with no try leads to the offer and takes the hand away";
    }
    manager->HideAllDialogs();
    Step(60);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
