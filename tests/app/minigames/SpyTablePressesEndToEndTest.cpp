// The spy table pressed as a player presses it, through the window's pointer path on the real
// socket: the seat card's kick, robber and courting with enough and too few coins, taken and
// refused, each a double tap that sends one request and ends at the server's balance; at a
// game's end the like and the follow under the seats, one request a double tap, a refused
// follow giving its button back, and a player followed before showing as a friend from the start;
// the table's header shows the balance the server keeps.
#include <functional>
#include <string>

#include "analytics/Statistic.h"
#include "app/minigames/SpyTableTestSupport.h"
#include "dialogs/games/RobberConfirmDialog.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/room_games/SpyRoomScreen.h"
#include "sandbox/SpyTable.h"
#include "shop/payments/CoinsPanel.h"
#include "ui/lobby/top/TopPanel.h"

namespace startup_test {
namespace {

using nlohmann::json;

class SpyTablePressesEndToEndTest : public SpyIdleTableStartupTest {
 protected:
  // The bots' cards offer courting.
  void SetUp() override {
    SpyIdleTableStartupTest::SetUp();
    table->spyTable().courtingPrice = 50;
  }
  static std::string SeatPart(size_t seat, const char* part) { return "_seat" + std::to_string(seat) + part; }
  // The seat's card opened by a tap on the seat, settled where a finger finds its buttons.
  void OpenCardByTap(size_t seat) {
    ASSERT_TRUE(WaitTappable(SeatPart(seat, "Button")));
    ASSERT_TRUE(TapOn(SeatPart(seat, "Button")));
    ASSERT_TRUE(StepUntil([&] { return View()->seatCardShown() == View()->playerSlots()[seat].nameShown(); }, 120)) << "no card";
  }
  // Two taps on the button in one frame, as a quick finger gives them.
  void DoubleTap(const std::string& button) {
    ASSERT_TRUE(WaitTappable(button)) << button << " cannot be pressed";
    TapOn(button);
    TapOn(button);
  }
  uint64_t Coins() { return playerStats->money().value(); }
  void SetCoins(uint64_t balance) {
    table->coins = balance;
    playerStats->money().Replace(balance);
  }
};

TEST_F(SpyTablePressesEndToEndTest, TheCardsPaidPressesSendOnceAndEndAtTheServersBalance) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  std::erase_if(playerStats->profile().products, [](const Vorl::Products& p) {
    return p.type == Vorl::ProductType::Kick || p.type == Vorl::ProductType::Robber;
  });
  // The player chose not to be asked before a robber: the card's robber goes out at once.
  engine::Preferences::SetInt(Vorl::FeatureDialogs::RobberConfirmDialog::kDontShowKey, 1);
  struct Case {
    const char* name;
    size_t seat;
    const char* button;
    const char* path;
    uint64_t balance;
    // How the server answers: 'a' accepts, 'r' refuses, 'e' fails.
    char answer;
    uint64_t takenAtOnce;
    uint64_t after;
  };
  const Case cases[] = {
      {"robber, enough coins, accepted", 1, "_robberButton", "api/products/use_robber", 1000, 'a', 20, 980},
      {"robber, too few coins: asked, the server refuses", 1, "_robberButton", "api/products/use_robber", 10, 'r', 0, 10},
      {"robber, a server error", 1, "_robberButton", "api/products/use_robber", 1000, 'e', 20, 1000},
      {"kick, too few coins: asked, the server refuses", 3, "_kickButton", "api/kick/kick", 5, 'r', 0, 5},
      {"kick, a server error", 3, "_kickButton", "api/kick/kick", 1000, 'e', 15, 1000},
      {"kick, enough coins, accepted", 3, "_kickButton", "api/kick/kick", 1000, 'a', 15, 985},
      // A courtship started is the player's: the card offers that player none again.
      {"courting, refused", 2, "_flirtationRoomButton", "api/relationship/startAdmire", 1000, 'r', 50, 1000},
      {"courting, a server error", 1, "_flirtationRoomButton", "api/relationship/startAdmire", 1000, 'e', 50, 1000},
      {"courting, enough coins, accepted", 4, "_flirtationRoomButton", "api/relationship/startAdmire", 1000, 'a', 50, 950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCoins(c.balance);
    table->admireAccepted = c.answer != 'r';
    if (c.answer == 'e') table->FailPath(c.path);
    const int sent = server.RequestCount(c.path);
    const uint64_t words = playerStats->money().serverWords();
    OpenCardByTap(c.seat);
    DoubleTap(c.button);
    EXPECT_EQ(Coins(), c.balance - c.takenAtOnce) << "the price is taken at once";
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount(c.path) == sent + 1; }, 600)) << "not sent";
    ASSERT_TRUE(StepUntil([&] { return Coins() == c.after && (c.after == c.balance || playerStats->money().serverWords() > words); }, 900))
        << Coins();
    Step(20);
    EXPECT_EQ(server.RequestCount(c.path), sent + 1) << "a double tap sends once";
    EXPECT_EQ(Coins(), c.after) << "after the answer";
    EXPECT_EQ(static_cast<uint64_t>(table->coins), c.after) << "the server's balance";
    // What the answer brought (a refusal's word) is closed as a player closes it.
    View()->CloseSeatCard();
    uiManager->HideAllDialogs();
    Step(40);
  }
  table->admireAccepted = true;
  engine::Preferences::DeleteKey(Vorl::FeatureDialogs::RobberConfirmDialog::kDontShowKey);

  // The table's header shows the server's balance; its presses say they came from the header.
  engine::SceneObject* headerRow = View()->sceneObject()->FindChild("_topPanelSwitcher");
  auto* header = headerRow ? headerRow->FindComponent<Vorl::UI::TopPanelSwitcher>() : nullptr;
  ASSERT_TRUE(header && header->topPanel() && header->topPanel()->_coinsPanel);
  EXPECT_EQ(header->topPanel()->statisticPlace(), "fromRoomHeaderInfo");
  engine::Text* coinsText = header->topPanel()->_coinsPanel->_valueText;
  ASSERT_NE(coinsText, nullptr);
  EXPECT_TRUE(StepUntil([&] { return coinsText->text() == "950"; }, 300)) << coinsText->text();

  // Too few coins to court: the player hears it and nothing is asked.
  SetCoins(10);
  const int admires = server.RequestCount("api/relationship/startAdmire");
  OpenCardByTap(5);
  DoubleTap("_flirtationRoomButton");
  ASSERT_TRUE(StepUntil([&] { return !uiManager->visibleDialogs().empty(); }, 300)) << "no word of the missing coins";
  Step(20);
  EXPECT_EQ(server.RequestCount("api/relationship/startAdmire"), admires);
  EXPECT_EQ(Coins(), 10u);
}

TEST_F(SpyTablePressesEndToEndTest, AtTheEndALikeAndAFollowGoOnceAndARefusedFollowGivesItsButtonBack) {
  // The player follows the bot on seat 4 already: its card says so.
  table->spyTable().seatsFollowedBefore = {4};
  OpenSpyRoom();
  const uint64_t followedBefore = table->seats()[4]->userId;
  // The presses' statistics, with the game's id and the player pressed for.
  struct PressCounter : Vorl::IStatisticsChannel {
    std::vector<std::string> seen;
    void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& ref) override {
      if (key == "click_button" && (val == "LikeButton" || val == "AddToFriendButton")) seen.push_back(val + " " + plc + " " + ref);
    }
  };
  auto presses = std::make_shared<PressCounter>();
  Vorl::Statistic::AddChannel(presses);
  // The game's end, as the server's snapshot gives it when the table shows again.
  const uint64_t own = table->options().ownUserId;
  table->spyTable().reshapeSnapshot = [&](json& g) {
    g["stageId"] = 8;
    g["spyWord"] = "Harbour";
    g["freemanWord"] = "Lighthouse";
    g["gameEndState"] = 1;
    for (auto& seat : g["slotInfoList"]) seat["role"] = seat["slotId"] == 2 ? 2 : 1;
  };
  ResumeTable();
  ASSERT_TRUE(StepUntil([&] { return state().state == Stage::EndGame && View() != nullptr; }, 300));
  Step(20);
  const auto& slots = View()->playerSlots();
  ASSERT_EQ(slots[0].userId(), own);
  ASSERT_TRUE(slots[1].likeButtonShown());
  ASSERT_TRUE(slots[2].addFriendShown());
  // The bot followed before shows the friend look from the start, with nothing to press.
  ASSERT_EQ(slots[4].userId(), followedBefore);
  EXPECT_TRUE(slots[4].inFriendShown());
  EXPECT_FALSE(slots[4].addFriendShown());
  EXPECT_FALSE(TapOn(SeatPart(4, "AddFriendButton")));

  // A like: the heart at once, one request for a double tap, then the server's count.
  DoubleTap(SeatPart(1, "LikeButton"));
  EXPECT_TRUE(slots[1].likedShown());
  ASSERT_TRUE(StepUntil([&] { return slots[1].likeCountShown() == "+1"; }, 300));
  Step(10);
  EXPECT_EQ(server.RequestCount("api/spyGame/userLike"), 1);
  EXPECT_EQ(table->spyTable().likesOf(slots[1].userId()), 1);

  // Follows: one taken, one refused; a double tap sends once; the refused seat's button comes back.
  table->spyTable().refusedFollows.insert(slots[3].userId());
  DoubleTap(SeatPart(2, "AddFriendButton"));
  ASSERT_TRUE(TapOn(SeatPart(3, "AddFriendButton")));
  EXPECT_TRUE(slots[2].inFriendShown());
  EXPECT_TRUE(slots[3].inFriendShown()) << "the friend look shows at the tap";
  ASSERT_TRUE(StepUntil([&] { return slots[3].addFriendShown(); }, 300)) << "the refused follow's button did not come back";
  Step(10);
  EXPECT_FALSE(slots[3].inFriendShown());
  EXPECT_TRUE(slots[2].inFriendShown());
  EXPECT_EQ(server.RequestCount("api/followers/add_follow"), 2);
  EXPECT_EQ(table->spyTable().followed().count(slots[2].userId()), 1u);
  EXPECT_EQ(table->spyTable().followed().count(slots[3].userId()), 0u);
  const std::string game = table->spyTable().gameId();
  EXPECT_EQ(presses->seen, (std::vector<std::string>{"LikeButton " + game + " " + std::to_string(slots[1].userId()),
                                                     "AddToFriendButton " + game + " " + std::to_string(slots[2].userId()),
                                                     "AddToFriendButton " + game + " " + std::to_string(slots[3].userId())}));
  Vorl::Statistic::RemoveChannel(presses);
  table->spyTable().reshapeSnapshot = nullptr;
}

}  // namespace
}  // namespace startup_test
