// The followers screen's pager and its truth-or-dare matches page, as the app runs them against
// the sandbox: where a showing starts (the matches list on or off, forced from a room or opened by
// its count, another player's followers), the matches list asked for once with its counters
// reaching the truth-or-dare controller, the following page loaded only when first visited, a
// page the screen does not offer sending the pager back, and the matches hint.
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/ToDController.h"
#include "net/records/TruthOrDareRecords.h"
#include "sandbox/FollowersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "app/relations/UserSubscriptionsTestViews.h"
#include "social/relations/UserSubscriptionsController.h"
#include "social/relations/UserSubscriptionsScreen.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace startup_test {
namespace {

using Vorl::SubscriptionPageType;
using Vorl::UserSubscriptionsScreen;
using Vorl::UserSubscriptionsScreenView;

constexpr const char* kMatchesPath = "api/TruthOrDare/GetMatchingList";
constexpr const char* kOwnFollowingPath = "api/followers/get_following";
constexpr const char* kAnyFollowersPath = "api/followers/get_followers";

class UserSubscriptionsMatchesTest : public StartupTest {
 protected:
  // `matches`: three matches, the list on, its tab opening by count, and the hint.
  void Start(bool matches) {
    followers = sandbox::FollowersWorld::Generate(world.player.userId, server.baseUrl());
    if (matches) sandbox::AddFollowersMatches(followers);
    sandbox::InstallFollowersRoutes(server, followers);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutFollowersIntoOptions(snapshot, 10);
    if (matches) sandbox::PutMatchesIntoOptions(snapshot, followers, true);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return initializer->game().userSubscriptionsController->pageSize() == 10; }, 900));
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  void Open(bool own, uint64_t userId, bool force) {
    Vorl::UI::UserSubscriptionsScreenParameters parameters{own, userId, force ? "from_room" : "fromMeta", force};
    Vorl::UI::VorlUI::instance()->ShowScreenNamed("UserSubscriptionsScreen", parameters);
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "UserSubscriptionsScreen" && !LoadingVisible() && View(); }, 900));
    for (int i = 0; i < 30; ++i) engine::Engine::Step();
  }
  UserSubscriptionsScreenView* View() const { return ShownSubscriptionsView(uiManager); }
  UserSubscriptionsScreen* Model() const { return ShownSubscriptionsModel(uiManager); }
  int Rows(SubscriptionPageType type) const { return ShownSubscriptionRows(uiManager, type); }
  sandbox::FollowersWorld followers;
};

TEST_F(UserSubscriptionsMatchesTest, WhereAShowingStarts) {
  struct Case {
    bool own;
    bool force;
    int page;
    int matchRequests;
    int followingRequests;
  };
  // With the list on and three matches the tab opens by count even unforced; another player's
  // followers never open on the player's own matches.
  const Case cases[] = {{true, true, 2, 1, 0}, {true, false, 2, 1, 0}, {false, true, 1, 0, 0}};
  ASSERT_NO_FATAL_FAILURE(Start(true));
  for (const Case& c : cases) {
    const int matchesBefore = server.RequestCount(kMatchesPath);
    const int followingBefore = server.RequestCount(kOwnFollowingPath);
    ASSERT_NO_FATAL_FAILURE(Open(c.own, c.own ? world.player.userId : 8101, c.force));
    SCOPED_TRACE(testing::Message() << "own " << c.own << " force " << c.force);
    EXPECT_EQ(View()->currentPage(), c.page);
    EXPECT_EQ(Model()->isStartOnMatches(), c.page == 2);
    EXPECT_EQ(server.RequestCount(kMatchesPath) - matchesBefore, c.matchRequests);
    EXPECT_EQ(server.RequestCount(kOwnFollowingPath) - followingBefore, c.followingRequests);
    Vorl::UI::VorlUI::instance()->ShowPreviousScreen();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  }
}

TEST_F(UserSubscriptionsMatchesTest, WithTheListOffARoomsForceOpensTheFollowingPageAndTheMatchesPageIsNotOffered) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId, true));
  EXPECT_EQ(View()->currentPage(), 0);
  EXPECT_FALSE(Model()->isStartOnMatches());
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  EXPECT_EQ(server.RequestCount(kMatchesPath), 0);
  // A swipe onto the matches page goes back to the page it came from.
  View()->OnPageChanged(1);
  View()->OnPageChanged(2);
  EXPECT_EQ(View()->currentPage(), 1);
  ASSERT_TRUE(StepUntil([&] { return View()->pager() && View()->pager()->currentPage() == 1 && !View()->pager()->isSnapping(); }, 900));
}

TEST_F(UserSubscriptionsMatchesTest, TheMatchesCountersReachTheControllerAndTheFollowingPageLoadsOnItsFirstVisit) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  auto& tod = *initializer->game().toDController;
  // The server now counts a fourth match: the list's counters replace the options' three.
  followers.matches.push_back(8204);
  followers.unwatchedMatches = 2;
  ASSERT_NO_FATAL_FAILURE(Open(true, world.player.userId, true));
  ASSERT_TRUE(StepUntil([&] { return tod.countOfMatchingCount() == 4; }, 900));
  EXPECT_EQ(tod.unwatchedMatchingCount(), 2);
  EXPECT_EQ(Model()->countOfMatchingCount(), 4);
  EXPECT_EQ(server.RequestCount(kOwnFollowingPath), 0);
  EXPECT_EQ(server.RequestCount(kAnyFollowersPath), 0);

  // The list offered for the page: its rows by the server's order.
  std::optional<UserSubscriptionsScreen::MatchesList> list;
  Model()->RequestMatchesItems([&](std::optional<UserSubscriptionsScreen::MatchesList> answer) { list = std::move(answer); });
  ASSERT_TRUE(StepUntil([&] { return list.has_value(); }, 900));
  ASSERT_EQ(list->size(), 4u);
  EXPECT_EQ(list->front().shortProfile->firstName, "Vera");

  // The hint shows on the matches page and goes when tapped; the server is told it was seen, and
  // the loaded options no longer ask for it.
  EXPECT_TRUE(View()->matchesHintShown());
  View()->OnMatchesHintPressed();
  EXPECT_FALSE(View()->matchesHintShown());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/TruthOrDare/completeMatchingHint") == 1; }, 300));
  EXPECT_EQ(server.LastRequest("api/TruthOrDare/completeMatchingHint")->Query("hintType"), std::optional<std::string>("2"));
  EXPECT_TRUE(Vorl::GameConfig::ModuleConfig<Vorl::Config::ToDConfig>()->matching->hints.empty());

  View()->SetStartIdx(0);
  ASSERT_TRUE(StepUntil([&] { return Rows(SubscriptionPageType::Subscribes) == 10; }, 900));
  EXPECT_EQ(View()->currentPage(), 0);
  EXPECT_EQ(server.RequestCount(kOwnFollowingPath), 1);

  // A refused list hands back none and leaves the counts.
  followers.refuseAll = true;
  bool answered = false;
  Model()->RequestMatchesItems([&](std::optional<UserSubscriptionsScreen::MatchesList> answer) {
    answered = true;
    EXPECT_FALSE(answer.has_value());
  });
  ASSERT_TRUE(StepUntil([&] { return answered; }, 900));
  EXPECT_EQ(tod.countOfMatchingCount(), 4);
}

}  // namespace
}  // namespace startup_test
