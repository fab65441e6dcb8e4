// The country-group event as the app runs it against the sandbox: the event opens the table of
// groups (the podium, the others listed, the own group pinned), a group opens its members'
// screen with the prizes its place earns, a member opens a profile, and a group the server does
// not know, or none at all, goes straight back.
#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestGeoGroupScreen.h"
#include "progress/events/EventContestGeoScreen.h"
#include "progress/events/EventContestMultiRewardsPanel.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/ProfileRoutes.h"

namespace startup_test {
namespace {

using namespace Vorl;

class EventContestGeoEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    event = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Geo, world.options.serverTime + 7 * 24 * 3600);
    // Poland's group plays second; its captain is a player the profiles know, its second member
    // blocked the player.
    event.geoGroups[1]["users"][0]["profile"]["userId"] = 610;
    event.geoGroups[1]["users"][1]["profile"]["youBlocked"] = true;
    world.player.profile["eventContestGeoGroup"] = event.OwnGeoGroup();
    sandbox::InstallEventContestRoutes(server, socket, event);
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, world.player);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutEventContestIntoOptions(snapshot, event);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  template <class T>
  T* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<T*>(screen->view()) : nullptr;
  }
  void ShowGroup(std::any parameter) { UI::VorlUI::instance()->ShowScreenNamed("EventContestGeoGroupScreen", std::move(parameter)); }
  sandbox::EventContestWorld event;
  sandbox::ProfileWorld profiles;
};

TEST_F(EventContestGeoEndToEndTest, TheTableLeadsToAGroupItsPrizesAndAMembersProfile) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
  EventContestController* events = initializer->game().eventContestController.get();
  ASSERT_TRUE(StepUntil([&] { return events->geoService().isEnabled(); }, 900)) << "no geo event";
  events->ShowEventContestDialog("test");
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<EventContestGeoScreenView>();
    return At("EventContestGeoScreen") && view && view->geoGroups().size() == 4;
  }, 900)) << CurrentScreen();
  auto* table = View<EventContestGeoScreenView>();
  EXPECT_EQ(server.RequestCount("api/eventContest/getGeoTop"), 1);
  // The podium: the first three groups by place; the fourth alone on the list.
  const char* podium[] = {"France team", "Poland team", "Portugal team"};
  for (int place = 1; place <= 3; ++place) {
    SCOPED_TRACE(place);
    ASSERT_TRUE(table->winner(place));
    EXPECT_TRUE(table->winner(place)->sceneObject()->isActiveInTree());
    EXPECT_EQ(table->winner(place)->titleText()->text(), podium[place - 1]);
  }
  EXPECT_EQ(table->winner(1)->pointsText()->text(), "5000");
  ASSERT_TRUE(table->list());
  ASSERT_EQ(table->list()->count(), 1);
  EXPECT_EQ(table->list()->GetData()[0].title, "Germany team");
  // The own group is second: on the podium and pinned as the own row too.
  ASSERT_TRUE(table->meGroup());
  EXPECT_TRUE(table->meGroup()->sceneObject()->isActiveInTree());
  EXPECT_EQ(table->meGroup()->placeText()->text(), "2");
  EXPECT_EQ(table->meGroup()->titleText()->text(), "Poland team");
  // The help panel: a statistic only when it opens; the three place ranges listed.
  const auto helpOpens = [&] {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
      return e.key == "geo_help_panel_open" && e.value == "EventContestGeoScreen";
    });
  };
  table->OnHelpPressed(true);
  EXPECT_TRUE(table->helpPanel()->isActiveInTree());
  EXPECT_EQ(helpOpens(), 1);
  ASSERT_TRUE(table->rewardsPanel());
  EXPECT_EQ(table->rewardsPanel()->placeViews().size(), 3u);
  table->OnHelpPressed(false);
  EXPECT_FALSE(table->helpPanel()->isActiveInTree());
  EXPECT_EQ(helpOpens(), 1) << "closing sends nothing";

  // The own row opens its group: the members, the prizes of places 2 to 3, the country's name.
  table->meGroup()->Press();
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<EventContestGeoGroupScreenView>();
    return At("EventContestGeoGroupScreen") && view && view->list() && view->list()->count() == 2;
  }, 900)) << CurrentScreen();
  auto* group = View<EventContestGeoGroupScreenView>();
  EXPECT_EQ(group->titleText()->text(), "Poland team");
  EXPECT_EQ(group->placeText()->text(), "2");
  EXPECT_EQ(group->pointsText()->text(), "4300");
  EXPECT_EQ(group->countryName(), "Poland");
  EXPECT_TRUE(group->currentRewardsPanel()->isActiveInTree());
  ASSERT_TRUE(group->rewardsInHelpPanel());
  EXPECT_EQ(group->rewardsInHelpPanel()->placeViews().size(), 3u);
  bool opened = false;
  for (const auto& e : statistics->sent)
    if (e.key == "geo_group_screen_open" && e.value == "41" && e.plc == "from_geo_screen") opened = true;
  EXPECT_TRUE(opened) << "the group's opening is counted with its id";
  Step(10);
  std::vector<GeoGroupPlayerSlot*> rows;
  group->list()->sceneObject()->FindComponentsInChildren(rows);
  GeoGroupPlayerSlot* blocked = nullptr;
  GeoGroupPlayerSlot* captain = nullptr;
  for (GeoGroupPlayerSlot* row : rows) {
    if (!row->data().profile) continue;
    if (row->data().place == 2) blocked = row;
    if (row->data().place == 1) captain = row;
  }
  ASSERT_TRUE(blocked && captain);
  EXPECT_EQ(blocked->nameText()->text(), "<b>Second</b> & co") << "a name shows as typed";
  EXPECT_EQ(blocked->pointsText()->text(), "450");
  EXPECT_TRUE(blocked->avatarReset()) << "a member who blocked the player shows no photo";
  EXPECT_FALSE(captain->avatarReset());
  const uint64_t captainId = captain->data().profile->userId;
  captain->Press();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "ProfileScreen"; }, 900)) << CurrentScreen();
  EXPECT_EQ(captainId, 610u);
  bool clicked = false;
  for (const auto& e : statistics->sent)
    if (e.key == "geo_group_screen_player_click" && e.value == std::to_string(captainId)) clicked = true;
  EXPECT_TRUE(clicked);
}

TEST_F(EventContestGeoEndToEndTest, AGroupThatCannotBeShownGoesStraightBack) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
  struct Case {
    const char* name;
    std::any parameter;
    int requests;
  };
  const Case cases[] = {{"group id 0", std::any(EventContestGeoGroupScreenParameter{0}), 0},
                        {"no parameter", std::any(), 0},
                        {"another parameter", std::any(std::string("41")), 0},
                        {"a group the server does not know", std::any(EventContestGeoGroupScreenParameter{999}), 1}};
  int asked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowGroup(c.parameter);
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "EventContestGeoGroupScreen"; }, 900));
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << CurrentScreen();
    asked += c.requests;
    EXPECT_EQ(server.RequestCount("api/eventContest/getGeoGroup"), asked);
  }
}

}  // namespace
}  // namespace startup_test
