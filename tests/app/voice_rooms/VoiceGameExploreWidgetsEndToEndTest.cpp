// The cards at the head of the voice-game lobby's Explore tab in the running app: the league and
// club cards take the competitions' states, cups and titles from the server's options, a finished
// period's reward turns a card to its results, the presses open their screens and are counted, and
// the rating card turns through the tops' winners every four seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "games/voice_rooms/VoiceGameLobbyWidgets.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/VoiceGameRatingViews.h"

namespace startup_test {
namespace {

namespace ExploreApp = Vorl;
using CardLook = ExploreApp::VoiceGameRewardWidgetStatus;

class VoiceGameExploreWidgetsEndToEndTest : public VoiceGameStartupTest {
 protected:
  // Writes the fixture's fields into the server's options, so a test sets them before OpenLobby().
  // Without a "leagueData" entry the three league fields have no effect, while the clan league's
  // state is replaced in any case.
  void EditOptions(nlohmann::ordered_json& options) override {
    if (options.contains("leagueData")) {
      options["leagueData"]["status"] = leagueStatus;
      options["leagueData"]["leagueId"] = leagueId;
      if (!leagueRewards.is_null()) options["leagueData"]["rewards"] = leagueRewards;
    }
    options["clan_league_state"] = {{"status", clanLeagueStatus}, {"league_id", 1}, {"time_left", 7200}};
    if (!clanLeagueRewards.is_null()) options["clan_league_rewards"] = clanLeagueRewards;
    // An entry without a "type" reads as an empty string and is passed over; only the ratings
    // module is changed.
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "ratings") {
        module["enabled"] = ratingsOn;
        module["parameters"] = ratingTops;
      }
  }
  // A failed ASSERT here leaves only this method, with view and panel possibly still null. Callers
  // therefore check HasFatalFailure() before touching the cards.
  void OpenLobby() {
    ApplyOptions();
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
    if (CurrentScreen() != "VoiceGameLobbyScreen") ExploreApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    view = dynamic_cast<ExploreApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(view && view->widgetsPanel());
    panel = view->widgetsPanel();
    ASSERT_TRUE(panel->leagueWidget() && panel->clubWidget() && panel->ratingWidget());
    Step(5);
  }
  // Counts over the whole log and not since the last call, so an expected 1 means a single sending
  // since the log began. The same key sent from another place is left out.
  long Counted(const char* key) const {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(),
                         [&](const StatisticsLog::Entry& e) { return e.key == key && e.plc == "voice_game_lobby_screen"; });
  }
  // Does not fetch view and panel again: the press test goes on with the panel it had before
  // leaving, and so relies on the lobby keeping its view while another screen shows.
  void BackToLobby() {
    ExploreApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  }
  int leagueStatus = 1;
  int leagueId = 4;
  int clanLeagueStatus = 1;
  // Null, the default of both reward fields, leaves the options' own rewards as they are; an empty
  // array would be written over them.
  nlohmann::ordered_json leagueRewards;
  nlohmann::ordered_json clanLeagueRewards;
  bool ratingsOn = false;
  nlohmann::ordered_json ratingTops = {{"topsByType", nlohmann::ordered_json::array()}};
  ExploreApp::VoiceGameLobbyScreenView* view = nullptr;
  ExploreApp::VoiceGameLobbyWidgetsPanel* panel = nullptr;
};

// The cases below fill these fields by position, so a field added or moved here has to be matched
// in each of them.
struct ExploreCardsCase {
  int leagueStatus;
  int leagueId;
  bool leagueReward;  // a finished tour's reward from league 2
  int clanLeagueStatus;
  CardLook leagueLook;
  std::string leagueTitle;
  std::string leagueCup;  // the end of the cup's address
  CardLook clubLook;
  bool clanSearch;
};

// GoogleTest finds this by argument-dependent lookup and names a case with it, for example "league
// 1/4 with reward, clan league 2".
std::ostream& operator<<(std::ostream& out, const ExploreCardsCase& c) {
  return out << "league " << c.leagueStatus << "/" << c.leagueId << (c.leagueReward ? " with reward" : "") << ", clan league " << c.clanLeagueStatus;
}

class VoiceGameExploreCardsTest : public VoiceGameExploreWidgetsEndToEndTest, public ::testing::WithParamInterface<ExploreCardsCase> {};

TEST_P(VoiceGameExploreCardsTest, TheCardsShowTheCompetitionsStatesCupsAndTitles) {
  const ExploreCardsCase c = GetParam();
  leagueStatus = c.leagueStatus;
  leagueId = c.leagueId;
  // The reward's league differs from the current one on purpose: with leagueId 4 and prevLeagueId
  // 2 the card has to show "League 2" and "/2.png", which proves that the result wins over the
  // running tour.
  if (c.leagueReward) leagueRewards = nlohmann::ordered_json::parse(R"([{"prevLeagueId": 2, "place": 3}])");
  clanLeagueStatus = c.clanLeagueStatus;
  OpenLobby();
  if (HasFatalFailure()) return;
  auto* league = panel->leagueWidget();
  EXPECT_EQ(league->status(), c.leagueLook);
  EXPECT_EQ(league->title(), c.leagueTitle);
  // The slash in the expected ending matters: "/4.png" does not match an address ending in
  // "14.png".
  EXPECT_TRUE(league->iconUrl().ends_with(c.leagueCup)) << league->iconUrl();
  // Countdown and status text exclude each other: the Default look has the timer and an empty
  // text, every other look the reverse.
  EXPECT_EQ(league->isTimerShown(), c.leagueLook == CardLook::Default) << "a running tour counts down, the others say why not";
  EXPECT_EQ(league->statusText().empty(), c.leagueLook == CardLook::Default);

  auto* club = panel->clubWidget();
  EXPECT_EQ(club->status(), c.clubLook);
  EXPECT_EQ(club->isClanSearchShown(), c.clanSearch);
  EXPECT_EQ(club->iconUrl().empty(), c.clanSearch) << "no cup without a clan";
  // A disabled look does not imply a missing cup: the Waiting and Unavailable cases are disabled
  // and keep theirs, only the clan search goes without.
  EXPECT_EQ(club->isDisabledLook(), c.clubLook != CardLook::Default);
  EXPECT_EQ(club->title(), "Iron") << "the configured clan league's name";
}

INSTANTIATE_TEST_SUITE_P(
    States, VoiceGameExploreCardsTest,
    ::testing::Values(ExploreCardsCase{1, 4, false, 1, CardLook::Default, "League 4", "/4.png", CardLook::Default, false},
                      // Below the smallest configured league: that league's cup, the general title.
                      ExploreCardsCase{0, 0, false, 4, CardLook::Waiting, "Leagues", "/1.png", CardLook::NotHaveClan, true},
                      ExploreCardsCase{1, 4, true, 2, CardLook::Reward, "League 2", "/2.png", CardLook::Waiting, false},
                      // Values no table knows.
                      ExploreCardsCase{77, 4, false, -5, CardLook::Unavailable, "League 4", "/4.png", CardLook::Unavailable, false}));

TEST_F(VoiceGameExploreWidgetsEndToEndTest, ThePressesOpenTheirScreensAndAResultCollectsWithoutAStatistic) {
  clanLeagueStatus = 4;
  leagueRewards = nlohmann::ordered_json::parse(R"([{"prevLeagueId": 3, "place": 1}])");
  OpenLobby();
  if (HasFatalFailure()) return;
  // This asks for the card's own switch. The lobby opens on the All tab, so isActiveInTree() would
  // be false here even with ratings on.
  EXPECT_FALSE(panel->ratingWidget()->sceneObject()->isActive()) << "ratings off: no rating card";

  // The league's result: the previous league's cup and name, no countdown; a press asks for the
  // reward dialogs, counts nothing and stays.
  auto* league = panel->leagueWidget();
  EXPECT_EQ(league->status(), CardLook::Reward);
  EXPECT_EQ(league->title(), "League 3");
  EXPECT_TRUE(league->iconUrl().ends_with("/3.png")) << league->iconUrl();
  EXPECT_FALSE(league->isTimerShown());
  league->OnPressed();
  // Something that must not happen cannot be waited for, so a fixed number of frames gives a wrong
  // statistic or screen change time to appear.
  Step(30);
  EXPECT_EQ(Counted("league_screen_click"), 0);
  EXPECT_EQ(CurrentScreen(), "VoiceGameLobbyScreen");
  uiManager->HideAllDialogs();
  Step(30);

  // No clan: the clan search, counted once.
  panel->clubWidget()->OnPressed();
  EXPECT_EQ(Counted("clan_search_screen_click"), 1);
  EXPECT_EQ(Counted("clan_screen_click"), 0);
  // Waits for any other screen and checks the name afterwards, so a wrong target fails with its
  // name printed instead of as a timeout.
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() != "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900));
  EXPECT_NE(CurrentScreen().find("Clan"), std::string::npos) << CurrentScreen();
  BackToLobby();
  if (HasFatalFailure()) return;

  // The card is switched off in this test; calling its handler directly checks the press apart
  // from whether the card can be seen.
  panel->ratingWidget()->OnPressed();
  EXPECT_EQ(Counted("rating_screen_opened"), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "RatingsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

// A clan league reward with or without its result (the clan's finishing league).
class VoiceGameExploreClanRewardTest : public VoiceGameExploreWidgetsEndToEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VoiceGameExploreClanRewardTest, AResultShowsItsCupWithoutOneTheCardStaysAndItsMarkClears) {
  const bool withResult = GetParam();
  // Status 2 without a reward gives the Waiting look in the states test above. A Default look in
  // the case without a result therefore shows that the status was not applied either.
  clanLeagueStatus = 2;
  clanLeagueRewards = withResult ? nlohmann::ordered_json::parse(R"([{"level": {"place": 2, "leagueId": 1, "leagueLevel": 1}}])")
                                 : nlohmann::ordered_json::parse(R"([{"prizes": {"products": [{"productId": 1, "count": 5}]}}])");
  OpenLobby();
  if (HasFatalFailure()) return;
  auto* club = panel->clubWidget();
  EXPECT_FALSE(club->isX2Active());
  if (!withResult) {
    EXPECT_EQ(club->status(), CardLook::Default) << "the template's look stays";
    EXPECT_TRUE(club->iconUrl().empty()) << "the card was never given a cup";
    return;
  }
  EXPECT_EQ(club->status(), CardLook::Reward);
  EXPECT_NE(club->iconUrl().find("clancups"), std::string::npos) << club->iconUrl();
  EXPECT_FALSE(club->isTimerShown());
  // The clan league is still the one titled "Iron" in the states test; a result puts the general
  // title in its place.
  EXPECT_EQ(club->title(), "Club league");
  club->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("ClanLeagueRewardsDialog"); }, 300));
  // Neither count can be below zero, so a sum of 0 means that both are 0.
  EXPECT_EQ(Counted("clan_screen_click") + Counted("clan_search_screen_click"), 0);
}

INSTANTIATE_TEST_SUITE_P(WithResult, VoiceGameExploreClanRewardTest, ::testing::Bool());

TEST_F(VoiceGameExploreWidgetsEndToEndTest, TheRatingCardTurnsItsLinesEveryFourSecondsAndStartsAgainWhereItWas) {
  ratingsOn = true;
  ratingTops = nlohmann::ordered_json::parse(R"({"topsByType": [
      {"type": 0, "topsByInterval": [{"interval": 0, "users": [{"place": 1, "profile": {"userId": 7, "photo": {"x100": "http://127.0.0.1:1/p.jpg"}}}]}]},
      {"type": 1, "topsByInterval": [{"interval": 1, "users": [{"place": 1, "profile": {"userId": 8}}]}]}]})");
  OpenLobby();
  if (HasFatalFailure()) return;
  // The lobby opens on the All tab; the card is the Explore tab's.
  view->SelectTab(ExploreApp::VoiceGameLobbyTab::Explore);
  Step(2);
  auto* card = panel->ratingWidget();
  ASSERT_TRUE(card->sceneObject()->isActiveInTree());
  const auto& lines = card->lines();
  ASSERT_EQ(lines.size(), 3u);
  // Gives the index of the single active line, -1 when none is active and -2 when several are, as
  // while one slides out. Neither negative value can pass for a line.
  auto shownLine = [&] {
    int shown = -1;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i]->sceneObject()->isActive()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  };
  EXPECT_EQ(shownLine(), 0);
  // Engine seconds, in frames.
  auto waitSeconds = [&](double seconds) { Step(static_cast<int>(seconds * 60 + 0.5), 1.0f / 60); };
  waitSeconds(3.5);
  EXPECT_EQ(card->currentTopViewIndex(), 0);
  EXPECT_EQ(shownLine(), 0);
  // This brings the time to about 4.1 seconds, just past the turn. The index changes at once, but
  // the old line is still sliding out, so the shown line is checked only a second later.
  waitSeconds(0.6);
  EXPECT_EQ(card->currentTopViewIndex(), 1) << "four seconds in";
  waitSeconds(1.0);
  EXPECT_EQ(shownLine(), 1) << "the line before slid out";
  // The checks fall at about 9.1, 13.1 and 17.1 seconds, each a good second after a turn, when the
  // slide is over.
  for (int expected : {2, 0, 1}) {
    waitSeconds(4.0);
    EXPECT_EQ(card->currentTopViewIndex(), expected);
    EXPECT_EQ(shownLine(), expected);
  }

  // Away and back: no turning while away, and it starts again at the current line.
  view->SelectTab(ExploreApp::VoiceGameLobbyTab::All);
  Step(2);
  // Eight seconds are two full periods: a card that went on turning would have gone from 1 by way
  // of 2 to 0.
  waitSeconds(8.0);
  EXPECT_EQ(card->currentTopViewIndex(), 1) << "no turning while hidden";
  view->SelectTab(ExploreApp::VoiceGameLobbyTab::Explore);
  Step(2);
  // The card was left about 1.1 seconds into its period. Had that time been kept, these 3 seconds
  // would make 4.1 and turn it; staying on 1 shows that the four seconds begin anew, and the next
  // 1.5 complete them.
  waitSeconds(3.0);
  EXPECT_EQ(card->currentTopViewIndex(), 1);
  waitSeconds(1.5);
  EXPECT_EQ(card->currentTopViewIndex(), 2);
}

}  // namespace
}  // namespace startup_test
