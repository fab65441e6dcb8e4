// The ratings screen as the player sees it: the podium and the list split at place 3, coins
// hidden except the player's own, a category change that starts at its day top, the tab texts
// the statistics carry across page and tab changes, a missing category, and the current winner.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "core/mapping/RecordReader.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/RatingsController.h"
#include "progress/leagues/RatingsScreen.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/Tabs.h"

namespace vorltest::ratings {

using namespace vorltest::facade;
using Vorl::RatingsScreen;
using Vorl::RatingsScreenView;
using Vorl::Config::RatingTopInterval;
using Vorl::Config::RatingTopsByType;
using Vorl::Config::RatingTopType;

namespace {

// This channel keeps only the key and value of what is sent and drops the rest, errors included.
// The fixture registers it before the screen opens, and Switches later picks the tab changes out
// of its list.
struct StatLog : Vorl::IStatisticsChannel {
  std::vector<std::string> sent;  // "key|value"
  void Send(const std::string& key, int, const std::string& val, const std::string&, const std::string&) override {
    sent.push_back(key + "|" + val);
  }
  void SendError(const std::string&, const std::string&, const std::optional<Vorl::StatisticData>&) override {}
};

// Gifts sent: day with places 1 to 10 and the player's own entry, week with places 1 and 4.
// Coins: day with another player on the podium and the player in place 5. No gifts received.
constexpr const char* kTops = R"([
 {"type": 0, "topsByInterval": [
   {"interval": 0, "users": [
     {"profile": {"userId": 1, "firstName": "One"}, "place": 1, "points": 100},
     {"profile": {"userId": 2, "firstName": "Two"}, "place": 2, "points": 90},
     {"profile": {"userId": 4, "firstName": "Four"}, "place": 4, "points": 70},
     {"profile": {"userId": 3, "firstName": "Three"}, "place": 3, "points": 80},
     {"profile": {"userId": 5, "firstName": "Five"}, "place": 5, "points": 60},
     {"profile": {"userId": 6}, "place": 6, "points": 50}, {"profile": {"userId": 7}, "place": 7, "points": 40},
     {"profile": {"userId": 8}, "place": 8, "points": 30}, {"profile": {"userId": 9}, "place": 9, "points": 20},
     {"profile": {"userId": 10}, "place": 10, "points": 10}],
    "meUser": {"profile": {"userId": 42, "firstName": "Me"}, "place": 57, "points": 3}},
   {"interval": 1, "users": [
     {"profile": {"userId": 1, "firstName": "Weekly"}, "place": 1, "points": 700},
     {"profile": {"userId": 4}, "place": 4, "points": 100}]}]},
 {"type": 2, "topsByInterval": [
   {"interval": 0, "users": [
     {"profile": {"userId": 11, "firstName": "Rich"}, "place": 1, "points": 9000},
     {"profile": {"userId": 42, "firstName": "Me"}, "place": 5, "points": 77},
     {"profile": {"userId": 12, "firstName": "Other"}, "place": 6, "points": 50}],
    "meUser": {"profile": {"userId": 42, "firstName": "Me"}, "place": 5, "points": 77}}]}
])";

class RatingsScreenTest : public VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    // The same id 42 stands in the tops below, both as meUser and at place 5 of the coins, which
    // lets the screen tell the player's own row from the others.
    UsePlayer()->profile().userId = 42;
    log = std::make_shared<StatLog>();
    Vorl::Statistic::AddChannel(log);
    std::string error;
    // The reader reports trouble through the error text, so an empty text is the sign that the
    // tops were read.
    Vorl::Records::ReadJson(kTops, tops, error);
    ASSERT_TRUE(error.empty()) << error;
    auto task = manager->ShowScreen<RatingsScreen>();
    // The screen opens over several steps, so the fixture waits for its view, at most 600 steps.
    // If it never comes, the failed ASSERT in SetUp keeps the test body from running on a null
    // view.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return View() != nullptr; }, 600));
    Step(2);
  }
  void TearDown() override {
    // The channel was added to a list shared by the whole program, so the same pointer has to be
    // taken out again before the next test adds its own.
    Vorl::Statistic::RemoveChannel(log);
    VorlUITest::TearDown();
  }
  // The view is looked up afresh on each call and is null while no screen, or a screen of another
  // kind, is current.
  RatingsScreenView* View() const {
    auto* screen = manager->currentScreen();
    return screen ? dynamic_cast<RatingsScreenView*>(screen->view()) : nullptr;
  }
  // Presses a period tab of the category on display.
  void PressTab(int tab) {
    auto* tabs = View()->CategoryWidget(View()->currentType())->tabs();
    ASSERT_NE(tabs, nullptr);
    // Guards the index below. An ASSERT in a helper leaves only the helper, so the calling test
    // goes on after a failure here.
    ASSERT_GT(tabs->_tabs.size(), static_cast<size_t>(tab));
    tabs->_tabs[static_cast<size_t>(tab)]->_btn->Click();
    Step();
  }
  std::vector<std::string> Switches() const {
    std::vector<std::string> out;
    // Keeps the entries whose key is the tab switch and returns the part after the bar:
    // rating_screen_switch_tab|SendGift-Day becomes SendGift-Day. The order of sending is kept.
    for (const auto& s : log->sent)
      if (s.rfind("rating_screen_switch_tab|", 0) == 0) out.push_back(s.substr(s.find('|') + 1));
    return out;
  }
  std::shared_ptr<StatLog> log;
  std::vector<RatingTopsByType> tops;
};

TEST_F(RatingsScreenTest, ThePodiumHoldsPlacesOneToThreeAndTheListTheRestInTheTopsOrder) {
  View()->Init(tops);
  Step();
  EXPECT_EQ(View()->currentType(), RatingTopType::SendGift);
  // In the data place 4 stands before place 3, yet Three reaches the podium and Four heads the
  // list. The split goes by the place number, not by the position in the array.
  EXPECT_EQ(View()->podiumNames(), (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(View()->listPlaces(), (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10}));
  ASSERT_TRUE(View()->meRowShown());
  // The own row comes from meUser, at place 57 with 3 points, and not from the ten users of the
  // top.
  EXPECT_EQ(View()->meRow()->pointsText()->text(), "3");
  // The week top has no places 2 and 3: their podium places hide; the own row stays as it was.
  PressTab(1);
  EXPECT_EQ(View()->currentInterval(), RatingTopInterval::Week);
  EXPECT_EQ(View()->podiumNames(), (std::vector<std::string>{"Weekly", "", ""}));
  EXPECT_EQ(View()->listPlaces(), (std::vector<int32_t>{4}));
  EXPECT_EQ(View()->meRow()->pointsText()->text(), "3");
}

TEST_F(RatingsScreenTest, CoinsShowOnlyThePlayersOwnAmount) {
  View()->Init(tops);
  View()->categoryPager()->SetCurrentPage(2);
  Step();
  ASSERT_EQ(View()->currentType(), RatingTopType::PurchaseCoins);
  // The top holds places 1, 5 and 6 only. Place 1 goes to the podium and the gap from 2 to 4 is
  // not filled from the list.
  EXPECT_EQ(View()->listPlaces(), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(View()->meRow()->pointsText()->text(), "77") << "the own row";
  auto* podium = View()->CategoryWidget(RatingTopType::PurchaseCoins);
  ASSERT_NE(podium, nullptr);
  EXPECT_EQ(podium->podiumNames()[0], "Rich");
  // The list's rows as bound on screen.
  std::vector<Vorl::RatingsTopPlayerSlot*> rows;
  // Reads the row widgets themselves instead of the data, because the hiding shows only in their
  // texts.
  View()->sceneObject()->FindChild("_osa")->FindComponentsInChildren(rows);
  std::vector<std::string> points;
  for (auto* row : rows) points.push_back(row->pointsText()->text());
  // User 42 sees the 77, while the 50 coins of user 12 turn into six asterisks whatever their
  // length.
  EXPECT_EQ(points, (std::vector<std::string>{"77", "******"}));
}

TEST_F(RatingsScreenTest, TheStatisticsNameTheTopBeforeEachSwitchAndACategoryStartsAtItsDay) {
  RatingTopsByType received;
  std::string error;
  Vorl::Records::ReadJson(R"({"type": 1, "topsByInterval": [{"interval": 0, "users": [
      {"profile": {"userId": 21, "firstName": "Loved"}, "place": 1, "points": 40}]}]})",
                          received, error);
  // The new top goes to the end, so the types now run 0, 2, 1. Page 1 still shows it, which means
  // a category is found by its type and not by its index.
  tops.push_back(received);
  View()->Init(tops);
  Step();
  PressTab(1);  // gifts sent, week
  View()->categoryPager()->SetCurrentPage(1);
  Step();
  EXPECT_EQ(View()->currentType(), RatingTopType::ReceiveGift);
  EXPECT_EQ(View()->currentInterval(), RatingTopInterval::Day) << "a category starts at its day top";
  EXPECT_EQ(View()->podiumNames(), (std::vector<std::string>{"Loved", "", ""}));
  // The last entry pairs the new category with the week of the old one, although the screen
  // already stands at the day: the text is made before the period goes back.
  EXPECT_EQ(Switches(), (std::vector<std::string>{"SendGift-Day", "SendGift-Day", "ReceiveGift-Week"}));
}

TEST_F(RatingsScreenTest, AMissingCategoryShowsNothingNewAndTheOthersWork) {
  View()->Init(tops);
  Step();
  View()->categoryPager()->SetCurrentPage(1);
  Step();
  // The data has no type 1. The current category moves on all the same, while the list keeps the
  // rows of the gifts sent.
  EXPECT_EQ(View()->currentType(), RatingTopType::ReceiveGift);
  EXPECT_EQ(View()->listPlaces(), (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10})) << "the list as it was";
  EXPECT_EQ(Switches(), (std::vector<std::string>{"SendGift-Day"}));
  // Going on to a category that exists replaces the kept rows, so the gap does not leave the
  // screen stuck.
  View()->categoryPager()->SetCurrentPage(2);
  Step();
  EXPECT_EQ(View()->listPlaces(), (std::vector<int32_t>{5, 6}));
}

TEST_F(RatingsScreenTest, APeriodWithoutPlaceOneHasNoWinner) {
  // The period exists and has users, but they start at place 2. A lookup that took the first entry
  // would wrongly name user 5 the winner.
  UseModules({{"ratings", true, {R"({"topsByType":[{"type":0,"topsByInterval":[
      {"interval":0,"users":[{"place":2,"profile":{"userId":5}},{"place":3,"profile":{"userId":6}}]}]}]})"}}});
  Vorl::RatingsController controller;
  controller.Initialize();
  EXPECT_FALSE(controller.GetCurrentWinner(RatingTopType::SendGift, RatingTopInterval::Day));
  // The checks above are EXPECTs, which do not leave the test, so this line empties the modules
  // even after a failure.
  UseModules({});
}

}  // namespace
}  // namespace vorltest::ratings
