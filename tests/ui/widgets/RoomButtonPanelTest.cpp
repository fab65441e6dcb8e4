// The room's feature button panel: the priority rule and the voice room's element family.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "net/backend/ServerTime.h"
#include "progress/events/EventContestButtonElementView.h"
#include "progress/events/EventContestController.h"
#include "sandbox/EventContestRoutes.h"
#include "progress/pass/TasksButtonElementView.h"
#include "shop/offers/AdsButtonElementView.h"
#include "shop/offers/Advertising.h"
#include "social/messages/MessagesButtonElementView.h"
#include "support/TestSupport.h"
#include "ui/widgets/effects/AButtonElementView.h"
#include "room/screen/ButtonElementViewsFacade.h"
#include "ui/widgets/effects/RoomButtonPanel.h"

namespace {

using namespace Vorl::Widgets;

class RoomButtonPanelTest : public vorltest::EngineTest {
 protected:
  // Builds a panel without a prefab. A button's type is its index in the list, so {5, 3, 3} gives
  // types 0, 1 and 2 with those priorities. The buttons are added after the component was made, so
  // HideAll is called here to start them from the hidden state.
  RoomButtonPanel* Panel(const std::vector<uint32_t>& priorities) {
    auto* panelObject = engine::SceneObject::Create("panel", engine::Ui::canvas());
    auto* panel = panelObject->MakeComponent<RoomButtonPanel>();
    for (size_t i = 0; i < priorities.size(); ++i)
      panel->_roomButtons.push_back(
          {static_cast<ButtonTypes>(i), engine::SceneObject::Create("button" + std::to_string(i), panelObject), priorities[i]});
    panel->HideAll();
    return panel;
  }
  // Keeps the panel's own order, so a comparison checks who went last as well as who is present.
  static std::vector<int> Shown(const RoomButtonPanel* panel) {
    std::vector<int> order;
    for (const auto& b : panel->activatedButtons()) order.push_back(static_cast<int>(b.type));
    return order;
  }
};

TEST_F(RoomButtonPanelTest, TheWeakestLongestShownButtonGivesWayToAStrongerOne) {
  // Buttons 0..7 shown in order with priorities 5, 3, 3, 7, 9, 4, 6, 8; then one more type.
  struct Case {
    const char* name;
    uint32_t newPriority;
    std::vector<int> shown;
  };
  // The lowest priority among the eight is 3, held by types 1 and 2, and type 1 was shown earlier.
  // A newcomer of 4 or 10 therefore removes 1 and is appended as 8. The newcomer must be strictly
  // stronger: a 3 against a 3 leaves the list as it was.
  const Case cases[] = {
      {"a 4 displaces the first 3 and goes last", 4, {0, 2, 3, 4, 5, 6, 7, 8}},
      {"a 3 never displaces an equal 3", 3, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a 10 displaces the first 3 too", 10, {0, 2, 3, 4, 5, 6, 7, 8}},
      {"a 0 changes nothing", 0, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    // The ninth button is registered from the start as type 8 but is activated after the other
    // eight, so it meets a panel that already shows eight.
    RoomButtonPanel* panel = Panel({5, 3, 3, 7, 9, 4, 6, 8, c.newPriority});
    for (int i = 0; i < 8; ++i) panel->ActivateButton(static_cast<ButtonTypes>(i));
    panel->ActivateButton(static_cast<ButtonTypes>(8));
    EXPECT_EQ(Shown(panel), c.shown) << c.name;
    // The list and the objects must agree for each button, including the one displaced and a
    // newcomer that was refused.
    for (const RoomButton& b : panel->_roomButtons) {
      const auto shown = Shown(panel);
      const bool listed = std::find(shown.begin(), shown.end(), static_cast<int>(b.type)) != shown.end();
      EXPECT_EQ(b.buttonObj->isActive(), listed) << c.name << ": button " << static_cast<int>(b.type);
    }
    // The cases share one canvas, so each removes its panel before the next is built.
    engine::SceneObject::Destroy(panel->sceneObject());
  }
}

TEST_F(RoomButtonPanelTest, ARoomPrefabListsItsButtonsAndTheVipButtonTakesItsPicture) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomButtonPanel", engine::Ui::canvas());
  auto* panel = root->FindComponent<RoomButtonPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_GE(panel->_roomButtons.size(), 8u);
  for (const RoomButton& b : panel->_roomButtons) EXPECT_FALSE(b.buttonObj->isActive()) << "all hidden on waking";
  panel->ActivateButton(ButtonTypes::supervip);
  // The subscription flag is set before SetupVipButtonType runs, because the icon is expected to
  // follow the flag at that call.
  panel->_vipIconData.isSubscriptionEnabled = true;
  panel->SetupVipButtonType();
  ASSERT_NE(panel->_vipIcon, nullptr);
  EXPECT_EQ(panel->_vipIcon->sprite(), panel->_vipIconData._iconVipSubscription);
}

// Adds what the facade tests share: a push dispatcher, player stats, a contest controller and a
// prefab panel with its views. The services struct holds plain pointers to some of these, so
// providers and facades are built as locals inside the tests and go away before the fixture does.
class ButtonFacadeTest : public RoomButtonPanelTest {
 protected:
  void SetUp() override {
    RoomButtonPanelTest::SetUp();
    // The listeners are cleared through a static call, so they are not tied to this dispatcher
    // object. Clearing here and again in TearDown keeps a listener of one test from reacting to
    // the pushes of another.
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
    services.playerStats = stats;
    services.advertising = engine::SceneObject::Create("Advertising")->MakeComponent<Vorl::Advertising>();
    services.eventContestController = &contest;
    root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomButtonPanel", engine::Ui::canvas());
    panel = root->FindComponent<RoomButtonPanel>();
    root->FindComponentsInChildren(views, true);
    // The views need their panel before a facade is built, since building one already shows
    // buttons such as the submenu.
    for (AButtonElementView* view : views) view->SetupButtonPanel(panel);
  }
  void TearDown() override {
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    RoomButtonPanelTest::TearDown();
  }
  // Goes in as JSON text, so decoding and routing by method are exercised too. The payload says 1
  // on each call; a badge that climbs to 2 after two pushes therefore comes from counting pushes
  // and not from this field.
  void PushMessage() {
    dispatch.OnSocketsRecieved(nlohmann::json{{"version", 1},
                                              {"id", "messenger.receive_message"},
                                              {"method", "messenger.receive_message"},
                                              {"data", {{"message", {{"unreaded_count", 1}}}}}}
                                   .dump());
  }
  // Asks the activated list and not the scene object, so a button that is registered but not
  // activated counts as not shown.
  bool IsShown(ButtonTypes type) const {
    for (const auto& b : panel->activatedButtons())
      if (b.type == type) return true;
    return false;
  }
  Vorl::Network::BackendEventDispatch dispatch;
  Vorl::PlayerStats* stats = nullptr;
  Vorl::EventContestController contest;
  ButtonPanelServices services;
  engine::SceneObject* root = nullptr;
  RoomButtonPanel* panel = nullptr;
  std::vector<AButtonElementView*> views;
};

TEST_F(ButtonFacadeTest, PushedMessagesRunTheBadgeAheadUntilTheUnreadCountChanges) {
  ButtonPanelElementDataProvider provider(services);
  ButtonElementViewsFacade facade(views, &provider, services);
  auto* messages = facade.GetButtonView<Vorl::MessagesButtonElementView>();
  ASSERT_NE(messages, nullptr);
  ASSERT_NE(messages->_counterText, nullptr);
  std::vector<int> raised;
  // Listens on the provider's data, so it records each count raised, while the counter text shows
  // just the latest.
  provider.GetButtonsData<Vorl::MessagesButtonElementData>()->onMessagesCountUpdated.Add([&](int c) { raised.push_back(c); });
  facade.SubscribeButtonsEvents(services);
  PushMessage();
  PushMessage();
  EXPECT_EQ(raised, (std::vector<int>{1, 2}));
  EXPECT_EQ(messages->_counterText->text(), "2");
  // The stored count goes from 0 to 1 and the facade's own tally returns to 0. The next push makes
  // the tally 1 again, so the badge reads 1 + 1 = 2.
  stats->IncrementUnreadMessageCount(false);
  EXPECT_EQ(facade.unreadMessagesIncrement(), 0);
  EXPECT_EQ(raised.size(), 2u) << "the reset raises nothing";
  PushMessage();
  EXPECT_EQ(raised.back(), 2) << "one unread in the state and one pushed";
  facade.UnsubscribeButtonsEvents(services);
  PushMessage();
  // Three raises have been recorded by now, 1, 2 and 2, and the push after unsubscribing must not
  // add a fourth.
  EXPECT_EQ(raised.size(), 3u) << "unsubscribed, pushes change nothing";
}

TEST_F(ButtonFacadeTest, TheSubmenuAndAdvertButtonsStayWhileTasksFollowTheirList) {
  ButtonPanelElementDataProvider provider(services);
  ButtonElementViewsFacade facade(views, &provider, services);
  EXPECT_TRUE(IsShown(ButtonTypes::submenu)) << "shown as soon as its view is initialised";
  EXPECT_TRUE(IsShown(ButtonTypes::ads)) << "the advert button shows at once";
  facade.UpdateButtons();
  EXPECT_TRUE(IsShown(ButtonTypes::submenu));
  EXPECT_TRUE(IsShown(ButtonTypes::ads)) << "and no refresh hides it";
  EXPECT_FALSE(IsShown(ButtonTypes::tasks)) << "an empty task list without daily tasks";
  EXPECT_TRUE(IsShown(ButtonTypes::messanger)) << "the player state asks for the dialogs icon";
  facade.SubscribeButtonsEvents(services);
  // The facade is subscribed first, then the list is filled, then the update event is fired by
  // hand. The button is expected to follow that event without another UpdateButtons call.
  stats->tasks().tasks.resize(3);
  stats->tasks().FireUpdateEvent();
  EXPECT_TRUE(IsShown(ButtonTypes::tasks)) << "the task list's update refreshes the tasks button";
  EXPECT_FALSE(IsShown(ButtonTypes::eventContest)) << "no contest running";
  facade.UnsubscribeButtonsEvents(services);
}

// The event button counts the event currency as the server does, past 32 bits: a count of 2^31
// or 2^40 shows as it is, never negative or hidden as nothing.
TEST_F(ButtonFacadeTest, TheEventButtonCountsTheCurrencyPast32Bits) {
  constexpr uint64_t kNow = 1'700'000'000;
  // The clock is pinned before the contest is built, and the contest's time is set 3600 past it,
  // so the outcome does not depend on when the test runs.
  Vorl::Network::ServerTime::Initialize(kNow);
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  services.gameConfig = config;
  const auto module = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Box, kNow + 3600).module;
  // The module is written out as text and read back into the config type, then installed before
  // the contest controller is initialised.
  configtest::SetModule(std::make_shared<Vorl::Config::EventContestConfig>(configtest::Read<Vorl::Config::EventContestConfig>(module.dump())));
  Vorl::Config::ModulesController modules;
  contest.SetupDependencies(stats, &modules, nullptr);
  contest.Initialize();
  ButtonPanelElementDataProvider provider(services);
  ButtonElementViewsFacade facade(views, &provider, services);
  facade.SubscribeButtonsEvents(services);
  auto* button = facade.GetButtonView<Vorl::EventContestButtonElementView>();
  ASSERT_TRUE(button && button->_counterText && button->_counter);
  struct Case {
    uint64_t count;
    const char* shown;
    bool counterShown;
  };
  // 2^31 is one more than the largest signed 32-bit value, 2147483647, and the low 32 bits of 2^40
  // are all zero, so a narrowed count would show as negative or as nothing. The shifts start from
  // uint64_t because an int cannot be shifted that far. Zero comes last, when the counter is
  // already visible, so the case proves that it gets hidden again.
  const Case cases[] = {{5, "5", true},
                        {uint64_t{1} << 31, "2147483648", true},
                        {uint64_t{1} << 40, "1099511627776", true},
                        {0, "0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // No refresh is called between this and the checks: the subscribed facade has to carry the
    // change to the button.
    contest.SetCurrency(c.count);
    EXPECT_EQ(button->_counterText->text(), c.shown);
    EXPECT_EQ(button->_counter->isActive(), c.counterShown);
  }
  facade.UnsubscribeButtonsEvents(services);
  // The contest belongs to the fixture but was given a pointer to the local modules, so it is
  // reset while they still exist. The installed config is shared outside this test and is removed
  // as well.
  contest.Reset();
  configtest::ResetModules();
}

}  // namespace
