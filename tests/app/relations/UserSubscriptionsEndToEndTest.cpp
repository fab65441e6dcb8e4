// The followers screen as the app runs it against the sandbox's following lists: the own lists
// from the lobby (25 followed, 12 followers, pages of ten), another player's followers from a
// profile, the search by name, the unfollow confirmed once, and pages of an earlier showing that
// come late.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "sandbox/FollowersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "app/relations/UserSubscriptionsTestViews.h"
#include "social/relations/UserSubscriptionsController.h"
#include "social/relations/UserSubscriptionsScreen.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace startup_test {
namespace {

using Vorl::SubscriptionPageType;
using Vorl::UserSubscriptionsScreen;
using Vorl::UserSubscriptionsScreenView;

// These two paths are the keys the tests use to count requests, read the last body and hold
// answers, so a wrong path here would make the zero-request checks pass without proving anything.
constexpr const char* kFollowingPath = "api/followers/get_following";
constexpr const char* kFollowersPath = "api/followers/get_followers";

// Each test gets a freshly generated world and a running app already waiting in the lobby, so a
// test starts at the point where it opens the screen or calls the controller.
class UserSubscriptionsEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    followers = sandbox::FollowersWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallFollowersRoutes(server, followers);
    // The options have to be on the server before StartApp, because the page size of 10 reaches
    // the app through them and every row count below is built on it.
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutFollowersIntoOptions(snapshot, 10);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
    // The lobby can show before the followers options are applied. Waiting for the page size keeps
    // a test from opening the list with another size, which would break counts such as 10, 20, 25.
    ASSERT_TRUE(StepUntil([&] { return initializer->game().userSubscriptionsController->pageSize() == 10; }, 900)) << "no followers module";
  }
  // The app is stopped first, while the server, the socket and the followers world it talks to
  // still exist.
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  // The name alone is not enough: a screen can already be current while the loading cover is still
  // over it.
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  // Shows the list of the given player and waits until its view can be used. An ASSERT in a helper
  // leaves just the helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE to stop the test as
  // well.
  void Open(bool own, uint64_t userId) {
    Vorl::UI::VorlUI::instance()->ShowScreenNamed("UserSubscriptionsScreen",
                                                  Vorl::UI::UserSubscriptionsScreenParameters{own, userId, own ? "fromMeta" : "fromProfile"});
    ASSERT_TRUE(StepUntil([&] { return At("UserSubscriptionsScreen") && View(); }, 900)) << CurrentScreen();
  }
  UserSubscriptionsScreenView* View() const { return ShownSubscriptionsView(uiManager); }
  UserSubscriptionsScreen* Model() const { return ShownSubscriptionsModel(uiManager); }
  // Counts the rows the list shows, which a search can make fewer than the rows the model has
  // loaded. During a search for "o", for example, this gives 4 while subscribesData() still holds
  // 10.
  int Rows(SubscriptionPageType type) const { return ShownSubscriptionRows(uiManager, type); }
  // Runs 30 frames so that something that should not happen, such as a second request or a late
  // page, has time to show up before a test checks that it did not.
  void Settle() {
    for (int i = 0; i < 30; ++i) engine::Engine::Step();
  }
  // Waits up to 300 steps for the confirmation and returns null if none came, so callers have to
  // check the result before using it.
  Vorl::UI::Dialogs::MessageConfirmationDialog* Confirmation() {
    Vorl::UI::Dialogs::MessageConfirmationDialog* found = nullptr;
    StepUntil([&] {
      // A failed cast sets found back to null, so after a pass without a match it never points at
      // some other kind of dialog.
      for (auto* dialog : uiManager->visibleDialogs())
        if ((found = dynamic_cast<Vorl::UI::Dialogs::MessageConfirmationDialog*>(dialog))) return true;
      return false;
    }, 300);
    return found;
  }
  // Returns the text of every visible toast, so comparing the result with a list of one text also
  // proves that no second toast is up.
  std::vector<std::string> ToastTexts() const {
    std::vector<std::string> out;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<Vorl::UI::Dialogs::ToastDialog*>(dialog)) out.push_back(Vorl::UI::Dialogs::ToastDialog::TextOf(toast->parameter()));
    return out;
  }
  // Presses yes and returns without waiting for the server; the caller has to wait for the row or
  // the count to change.
  void ConfirmUnfollow(uint64_t id, const std::string& name) {
    Model()->DeleteSubscription(id, name);
    auto* dialog = Confirmation();
    ASSERT_TRUE(dialog);
    engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Button>("_yesButton")->Click();
  }
  // The installed routes work on this same object: setting refuseAll in the middle of a test
  // changes the next answers, and IsFollowed tells what the server's side holds after a request.
  sandbox::FollowersWorld followers;
};

// With 25 players and pages of ten the offsets are 0, 10 and 20. The last page brings 5 rows,
// fewer than the page size, and that marks the end without a fourth, empty request.
TEST_F(UserSubscriptionsEndToEndTest, TheOwnListsComePageByPageOneRequestEachToTheShortLastPage) {
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  EXPECT_EQ(server.RequestCount(kFollowingPath), 1);
  EXPECT_EQ(server.RequestCount(kFollowersPath), 0) << "the followers page loads when it is first visited";
  EXPECT_EQ(View()->currentPage(), 0);

  // Two bottoms in a row ask for one page; the third page is short and ends the list.
  View()->CheckNextPage(SubscriptionPageType::Subscribes);
  // Comes with no frame in between, so the first request is still under way and this call has to
  // be dropped.
  View()->CheckNextPage(SubscriptionPageType::Subscribes);
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 20; }, 900));
  EXPECT_EQ(server.RequestCount(kFollowingPath), 2);
  View()->CheckNextPage(SubscriptionPageType::Subscribes);
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 25; }, 900));
  EXPECT_TRUE(Model()->isEndReached(SubscriptionPageType::Subscribes));
  View()->CheckNextPage(SubscriptionPageType::Subscribes);
  Settle();
  EXPECT_EQ(server.RequestCount(kFollowingPath), 3) << "nothing is asked past a short page";
  // The offset equals the rows loaded before the third page. The default of -1 makes a missing
  // field fail instead of passing as a real offset.
  EXPECT_EQ(server.LastRequest(kFollowingPath)->Json().value("offset", -1), 20);

  // Only the first row of each page may teach; the name is shown as typed.
  const auto& rows = Model()->subscribesData();
  EXPECT_EQ(rows[1]->user->firstName, "<b>Bold</b> Max");
  EXPECT_EQ(rows[1]->tutorialStep, Vorl::UserSubscriptionTutorialStep::None);
  EXPECT_TRUE(rows[0]->isCanBeDeleted);

  // The followers tab: the first page of the own followers, rows that cannot be unfollowed.
  View()->SetStartIdx(1);
  // Ten of the 12 followers, since one page is loaded on the first visit.
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Followers) == 10; }, 900));
  EXPECT_EQ(server.LastRequest(kFollowersPath)->Json().value("userId", uint64_t{0}), world.player.userId);
  EXPECT_FALSE(Model()->followersData().front()->isCanBeDeleted);
  // Leaves the tab and returns to it; a page that has loaded keeps its rows, unlike a failed one,
  // which is asked for again.
  View()->SetStartIdx(0);
  View()->SetStartIdx(1);
  Settle();
  EXPECT_EQ(server.RequestCount(kFollowersPath), 1) << "a page visited again is not loaded again";
}

TEST_F(UserSubscriptionsEndToEndTest, ASearchFiltersByFirstNameAndClearingShowsEveryRowAgain) {
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  View()->OnSearchButtonPressed();
  EXPECT_TRUE(View()->isSearchShown());
  struct Case {
    const char* text;
    int rows;
    bool stub;
  };
  // The search ignores case, takes markup as plain characters and looks through the loaded rows:
  // "MILA" finds one because the second Mila is on a page not loaded yet. The empty text comes
  // after "nobody" so that the stub must also go away again.
  const Case cases[] = {{"MILA", 1, false}, {"<b>", 1, false}, {"o", 4, false}, {"nobody", 0, true}, {"", 10, false}};
  for (const Case& c : cases) {
    // No frame is stepped before the checks, so the filter has to be applied within this call.
    View()->searchField()->SetText(c.text);
    EXPECT_EQ(Rows(SubscriptionPageType::Subscribes), c.rows) << c.text;
    EXPECT_EQ(View()->searchStubShown(SubscriptionPageType::Subscribes), c.stub) << c.text;
  }
  // The bar's button hides the search and brings the whole list back.
  View()->searchField()->SetText("mila");
  // The same button opened the search above. A filter is active at this point, so the full ten
  // rows prove that closing removes it.
  View()->OnSearchButtonPressed();
  EXPECT_FALSE(View()->isSearchShown());
  EXPECT_EQ(Rows(SubscriptionPageType::Subscribes), 10);
}

TEST_F(UserSubscriptionsEndToEndTest, AnUnfollowIsConfirmedSentOnceAndARefusalKeepsTheRow) {
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  // Taken before the row goes, because afterwards index 0 belongs to another player and the
  // server's side is checked by this id.
  const uint64_t first = Model()->subscribesData()[0]->user->userId;

  // No: nothing is sent.
  Model()->DeleteSubscription(first, "Mila");
  auto* dialog = Confirmation();
  ASSERT_TRUE(dialog);
  engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Button>("_noButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->hasVisibleDialogs(); }, 300));
  Settle();
  EXPECT_EQ(server.RequestCount("api/followers/remove_follow"), 0);

  // Yes, pressed twice: one request, the row goes.
  Model()->DeleteSubscription(first, "Mila");
  dialog = Confirmation();
  ASSERT_TRUE(dialog);
  auto* yes = engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Button>("_yesButton");
  yes->Click();
  // The second click follows in the same frame, before the dialog has had a step in which to
  // close.
  yes->Click();
  // The row is taken out of the loaded ten, and the free place is not filled from the next page.
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 9; }, 900));
  Settle();
  EXPECT_EQ(server.RequestCount("api/followers/remove_follow"), 1);
  EXPECT_FALSE(followers.IsFollowed(first));

  // Refused: the row stays.
  followers.refuseAll = true;
  // Read again because the former first row is gone.
  const uint64_t second = Model()->subscribesData()[0]->user->userId;
  Model()->DeleteSubscription(second, "Max");
  dialog = Confirmation();
  ASSERT_TRUE(dialog);
  engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Button>("_yesButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/followers/remove_follow") == 2; }, 900));
  // The request reached the server; its refusal reaches the app a little later on a busy machine.
  EXPECT_TRUE(StepUntil([&] { return ToastTexts() == std::vector<std::string>{"Something went wrong, please try again"}; }, 900))
      << "the player is told";
  // A row removed in spite of the refusal would be missing by now; both the count and the player
  // at index 0 must be unchanged.
  Settle();
  EXPECT_EQ(Rows(SubscriptionPageType::Subscribes), 9);
  EXPECT_EQ(Model()->subscribesData()[0]->user->userId, second);

  // The unfollow can be asked for again, and goes.
  followers.refuseAll = false;
  ASSERT_NO_FATAL_FAILURE(ConfirmUnfollow(second, "Max"));
  // The earlier refusal must not leave this player blocked: nine rows become eight.
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 8; }, 900));
  EXPECT_FALSE(followers.IsFollowed(second));
}

// An unfollow made while a search is shown leaves the search's rows, less the one unfollowed.
TEST_F(UserSubscriptionsEndToEndTest, AnUnfollowDuringASearchKeepsTheListFiltered) {
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  View()->OnSearchButtonPressed();
  View()->searchField()->SetText("o");
  ASSERT_EQ(Rows(SubscriptionPageType::Subscribes), 4);
  uint64_t matching = 0;
  // Goes through the model's rows, which the search does not reduce. Looking for a small 'o' is
  // stricter than the search, which ignores case, so a player found here is also among the four
  // rows shown.
  for (const auto& row : Model()->subscribesData())
    if (row->user && row->user->firstName.find('o') != std::string::npos) {
      matching = row->user->userId;
      break;
    }
  ASSERT_NE(matching, 0u);
  ASSERT_NO_FATAL_FAILURE(ConfirmUnfollow(matching, "someone"));
  // Waits on the model, where 10 becomes 9, because the shown rows go from 4 to 3 and a list that
  // lost its filter would show 9.
  ASSERT_TRUE(StepUntil([&] { return Model()->subscribesData().size() == 9u; }, 900)) << "the row never went";
  Settle();
  EXPECT_FALSE(followers.IsFollowed(matching));
  EXPECT_EQ(Rows(SubscriptionPageType::Subscribes), 3) << "the search's rows, not the whole list";
}

TEST_F(UserSubscriptionsEndToEndTest, AnotherPlayersFollowersShowWithoutTheFollowingPage) {
  ASSERT_NO_FATAL_FAILURE(Open(false, 8101));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Followers) == 4; }, 900));
  EXPECT_EQ(server.RequestCount(kFollowingPath), 0);
  EXPECT_EQ(server.LastRequest(kFollowersPath)->Json().value("userId", uint64_t{0}), 8101u);
  EXPECT_FALSE(Model()->isSubscribesActive());
  // Page 1 is the followers page; the screen opens there because page 0, the following list, is
  // not offered for another player.
  EXPECT_EQ(View()->currentPage(), 1);
  EXPECT_TRUE(Model()->isEndReached(SubscriptionPageType::Followers)) << "four rows are a short page";
  View()->SetStartIdx(0);
  Settle();
  EXPECT_EQ(server.RequestCount(kFollowingPath), 0) << "another player's following list cannot be asked for";
}

TEST_F(UserSubscriptionsEndToEndTest, AFailedFirstPageEndsWithTheStubAndAPageOfAnEarlierShowingAddsNothing) {
  // Set before opening, so that the very first page is the one refused.
  followers.refuseAll = true;
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return View()->stubShown(SubscriptionPageType::Subscribes); }, 900));
  // The stub alone does not show that the request is over, so the loading state is checked too.
  EXPECT_FALSE(Model()->isLoading(SubscriptionPageType::Subscribes));
  // The next page change asks again.
  followers.refuseAll = false;
  View()->SetStartIdx(1);
  View()->SetStartIdx(0);
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  // One refused request and one repeated after the page change.
  EXPECT_EQ(server.RequestCount(kFollowingPath), 2);

  // A page held while the screen goes and comes back is dropped.
  server.HoldAnswers(kFollowingPath);
  View()->CheckNextPage(SubscriptionPageType::Subscribes);
  // The request must have reached the server before the screen is left; otherwise there would be
  // no answer under way to come late.
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount(kFollowingPath) == 1; }, 900));
  Vorl::UI::VorlUI::instance()->ShowPreviousScreen();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  // Holding ends before the screen opens again, because the new showing asks the same path for its
  // first page.
  server.StopHolding(kFollowingPath);
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  Settle();
  // The held page starts at offset 10 and carries ten rows, so adding it would give 20.
  EXPECT_EQ(Model()->subscribesData().size(), 10u) << "the late page of the first showing was added";
}

TEST_F(UserSubscriptionsEndToEndTest, TheHandTeachesThePhotoTapThenTheSwipeOnTheFirstRowOfAPageWithAPhoto) {
  struct Case {
    int shown;
    bool defaultPhoto;
    Vorl::UserSubscriptionTutorialStep step;
  };
  using Step = Vorl::UserSubscriptionTutorialStep;
  // The stored number is the count of steps already done: 0 teaches the photo tap, 1 the swipe, 2
  // and above nothing. A default photo matters at 0 alone, where there is no photo worth
  // enlarging.
  const Case cases[] = {{0, false, Step::ZoomPhoto}, {0, true, Step::None}, {1, true, Step::Unsubscribe}, {2, false, Step::None}, {7, false, Step::None}};
  for (const Case& c : cases) {
    engine::Preferences::SetInt(UserSubscriptionsScreen::kTutorialPreference, c.shown);
    EXPECT_EQ(UserSubscriptionsScreen::GetTutorialStep(c.defaultPhoto), c.step) << c.shown << " " << c.defaultPhoto;
  }
  // The loop left 7 in the preference, which means no tutorial, so it goes back to 0 before the
  // rows are loaded.
  engine::Preferences::SetInt(UserSubscriptionsScreen::kTutorialPreference, 0);

  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  auto* row = View()->list(SubscriptionPageType::Subscribes)->FindVisibleWidget<Vorl::UserSubscriptionOsaElementWidget>(0);
  ASSERT_TRUE(row && row->data());
  ASSERT_EQ(row->data()->user->firstName, "Mila");
  EXPECT_EQ(row->data()->tutorialStep, Step::ZoomPhoto) << "Mila has a photo of her own";
  ASSERT_TRUE(row->tutorialHand());
  EXPECT_EQ(row->tutorialHand()->playing(), "HandClick");
  // Moves the stored step from 0 to 1 and updates the row already on screen, with no reload of the
  // list.
  row->OnPhotoPressed();
  EXPECT_EQ(engine::Preferences::GetInt(UserSubscriptionsScreen::kTutorialPreference, 0), 1);
  EXPECT_EQ(row->data()->tutorialStep, Step::Unsubscribe);
  EXPECT_EQ(row->tutorialHand()->playing(), "HandSwipe");
  // Stands in for the player's swipe and completes the second step, from 1 to 2.
  row->ScrollToEnd();
  EXPECT_EQ(engine::Preferences::GetInt(UserSubscriptionsScreen::kTutorialPreference, 0), 2);
  EXPECT_EQ(row->data()->tutorialStep, Step::None);
  EXPECT_EQ(row->tutorialHand()->playing(), "") << "the hand is off once the tutorial is done";
  // The second page's first row (Mila 2) has the default photo: no step.
  View()->CheckNextPage(SubscriptionPageType::Subscribes);
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 20; }, 900));
  EXPECT_EQ(Model()->subscribesData()[10]->tutorialStep, Step::None);
}

// A following row's locked-message button offers unlocking (its statistic names the row's list);
// the message button opens the conversation with that player.
TEST_F(UserSubscriptionsEndToEndTest, TheMessageButtonsOfferUnlockingOrOpenTheConversation) {
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId));
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  auto* row = View()->list(SubscriptionPageType::Subscribes)->FindVisibleWidget<Vorl::UserSubscriptionOsaElementWidget>(0);
  ASSERT_TRUE(row && row->data());
  ASSERT_TRUE(row->data()->unlockDialogButtonPressed) << "a following row offers unlocking";
  // Drops what the start and the opening sent, so that the checks below can match just these
  // presses.
  statistics->sent.clear();
  row->OnLockedMessagePressed();
  const auto sent = [&](const std::string& value) {
    // Key, value and place must match in the same entry; "following" is the place for rows of this
    // list.
    return std::any_of(statistics->sent.begin(), statistics->sent.end(),
                       [&](const auto& e) { return e.key == UserSubscriptionsScreen::kButtonClickStat && e.value == value && e.plc == "following"; });
  };
  EXPECT_TRUE(sent("personal_dialog_unlocked"));
  row->OnSendMessagePressed();
  EXPECT_TRUE(sent("personal_dialog"));
  ASSERT_TRUE(StepUntil([&] { return At("PersonalDialogScreen"); }, 900)) << CurrentScreen();
}

// Uses the controller straight from the lobby, without opening the screen, so the counts are shown
// not to depend on it.
TEST_F(UserSubscriptionsEndToEndTest, TheOwnCountsFollowTheServersPushAfterAFollowAndAnUnfollow) {
  auto& controller = *initializer->game().userSubscriptionsController;
  // Passes the followers world's messages on through the test's socket. It has to be set before
  // the first follow, or the new count would never reach the app.
  followers.push = [this](const std::string& method, const nlohmann::json& data) { socket.Push(method, data.dump()); };
  bool followed = false;
  std::string refusal;
  controller.AddUserSubscription(8201, [&] { followed = true; }, [&](const std::string& e) { refusal = e; }, "ProfileScreen");
  ASSERT_TRUE(StepUntil([&] {
    auto counts = controller.subscriptionInfo();
    // The success callback and the pushed count are separate messages, so both are awaited; the
    // info may still be null. One more than the 25 followed gives 26.
    return followed && counts && counts->subscribes == 26;
  }, 900)) << refusal;
  EXPECT_EQ(controller.subscriptionInfo()->followers, 12u);
  EXPECT_EQ(followers.followPlaces.back(), "ProfileScreen");
  // Following again is refused (reported as a failure) and changes no count.
  refusal.clear();
  controller.AddUserSubscription(8201, nullptr, [&](const std::string& e) { refusal = e; }, "ProfileScreen");
  ASSERT_TRUE(StepUntil([&] { return !refusal.empty(); }, 900));
  // The refused follow was not recorded a second time on the server's side.
  EXPECT_EQ(followers.followPlaces.size(), 1u);
  EXPECT_EQ(controller.subscriptionInfo()->subscribes, 26u);
  bool removed = false;
  controller.DeleteUserSubscription(8201, [&] { removed = true; }, nullptr);
  // The count returns from 26 to 25 through the same push, after the removal is reported.
  ASSERT_TRUE(StepUntil([&] { return removed && controller.subscriptionInfo()->subscribes == 25; }, 900));
}

}  // namespace
}  // namespace startup_test
