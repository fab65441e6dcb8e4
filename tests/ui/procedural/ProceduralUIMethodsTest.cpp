/*
 * Checks two lookups over the procedural screen names: FindScreenRoute, which turns a name into a
 * screen type plus the statistic sent for it, and GetScreenNameByType, which turns a screen type
 * back into a name. The first test pins sample routes and the names that must have none. The
 * second pins the reverse lookup and then chains both, so a route whose screen type maps to
 * another name fails. Both lookups are static and need no engine or fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/procedural/ProceduralNames.h"
#include "ui/procedural/ProceduralUIMethods.h"

namespace {

using Vorl::Procedural::ProceduralScreenName;
using Vorl::Procedural::ProceduralScreenRoute;
using Vorl::Procedural::ProceduralUIMethods;

TEST(ProceduralUIMethodsTest, ScreenNamesOpenTheirScreenAfterTheirStatistic) {
  struct Case {
    const char* name;
    const char* screen;
    const char* statistic;
    const char* value;
    const char* place;
  };
  // Two rows share the statistic screen_open and tell their screens apart by another field:
  // DIALOGS_LIST puts the screen type in place, CARROM_RATING puts it in value. Swapping the two
  // fields would still open the right screens but change what is reported.
  const Case cases[] = {
      {ProceduralScreenName::LEAGUE, "LeaguesScreen", "league_screen_click", "", ""},
      {ProceduralScreenName::VORL_PASS, "VorlPassScreen", "vorl_pass_screen_click", "", ""},
      {ProceduralScreenName::DIALOGS_LIST, "DialogsScreen", "screen_open", "", "DialogsScreen"},
      {ProceduralScreenName::CARROM_RATING, "CarromRatingsScreen", "screen_open", "CarromRatingsScreen", ""},
      {ProceduralScreenName::CONTACTS, "UserSubscriptionsScreen", "user_subscriptions_screen_open", "", ""},
      {ProceduralScreenName::SUPPORT, "FeedbackScreen", "popup_feedback_shown", "", ""},
      {ProceduralScreenName::CLAN_LEAGUE, "ClanLeagueScreen", "club_league_screen_opened", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProceduralScreenRoute* route = ProceduralUIMethods::FindScreenRoute(c.name);
    // A missing route ends the whole test here, before the null pointer is read below.
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->screenType, c.screen);
    EXPECT_EQ(route->statistic, c.statistic);
    EXPECT_EQ(route->value, c.value);
    EXPECT_EQ(route->place, c.place);
  }
  // Names opened otherwise (or not at all) have no statistic row; matching is exact.
  for (const char* name : {ProceduralScreenName::VIP_SUBSCRIPTION, ProceduralScreenName::SHOP,
                           ProceduralScreenName::HALL_OF_FAME, ProceduralScreenName::BOTTLE_LOBBY, "league", "League ",
                           ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ProceduralUIMethods::FindScreenRoute(name), nullptr);
  }
}

TEST(ProceduralUIMethodsTest, ScreenTypesGoByTheirProceduralNames) {
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType("LeaguesScreen"), "League");
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType("LoveHouseScreen"), "LoveHouse");
  // Two screen types may share one name, so a name does not lead back to a single type.
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType("WeddingScreen"), "LoveHouse");
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType("VipSubscriptionScreen"), "VipSubscription");
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType("VoiceGameLobbyScreen"), "VoiceLobby");
  // The type is LeaguesScreen; a near miss gets the UNKNOWN fallback, as does an empty type.
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType("LeagueScreen"), "UNKNOWN");
  EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType(""), "UNKNOWN");
  // Every statistic row's screen names it back.
  for (const char* name : {"VorlPass", "Pets", "Rating", "Settings", "VipSystem", "Albums", "League", "Support",
                           "WheelOfFortune", "DialogsList", "ClanLeague", "Contacts", "Inventory", "CarromRating"}) {
    SCOPED_TRACE(name);
    const ProceduralScreenRoute* route = ProceduralUIMethods::FindScreenRoute(name);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(ProceduralUIMethods::GetScreenNameByType(route->screenType), name);
  }
}

}  // namespace
