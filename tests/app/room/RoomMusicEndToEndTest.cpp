// Room music as the app runs it at the sandbox's music room: the chat's music button opens the
// panel on the first category's page, a chosen video is queued with its number shown, plays with
// the player's own notice in the chat's player, and the player goes when the room's playback ends;
// a failed queue snapshot on entry still leaves the room following the queue.
#include "app/room/RoomScreenTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "platform/VideoWebView.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/RoomMusicModel.h"
#include "room/extras/RoomMusicPages.h"
#include "room/extras/RoomMusicPanel.h"
#include "room/extras/RoomMusicPlayer.h"
#include "room/extras/RoomMusicService.h"
#include "sandbox/RoomMusicRoutes.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace startup_test {
namespace {

using Vorl::RoomMusicPanel;
using Vorl::RoomMusicTabType;

class RoomMusicEndToEndTest : public RoomScreenTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.botAnswerDelay = 1000;
    options.isMusicRoom = true;
  }
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    music = sandbox::RoomMusicWorld::Default();
    music.ownUserId = world.player.userId;
    music.playQueued = true;
    sandbox::InstallRoomMusicRoutes(server, socket, music);
  }
  Vorl::Game* game() const { return &initializer->game(); }
  Vorl::RoomMusicModel* Model() const { return game()->roomMusicService->GetModel(); }
  static Vorl::Chat::RoomChatView* Chat() { return engine::Scene::FindFirstOfType<Vorl::Chat::RoomChatView>(true); }
  Vorl::RoomMusicWidget* Widget() const { return Chat() ? Chat()->roomMusicWidget() : nullptr; }
  Vorl::Platform::VideoWebView* Player() const { return Widget() && Widget()->player() ? Widget()->player()->webView() : nullptr; }
  std::string Notice() const {
    auto* shower = View()->roomMusicNotificationShower();
    return shower && shower->isShowing() ? shower->text() : std::string();
  }

  sandbox::RoomMusicWorld music;
};

TEST_F(RoomMusicEndToEndTest, AQueuedVideoShowsItsNumberPlaysWithItsNoticeAndThePlayerGoesWithThePlayback) {
  // A video already plays in the room: the entry's snapshot starts the player at once.
  music.isPlaying = true;
  EnterTable();
  ASSERT_TRUE(View()->isMusicRoom());
  ASSERT_NE(Model(), nullptr);
  EXPECT_TRUE(Model()->isMusicEnabled.value());
  Step(120);
  EXPECT_GE(server.RequestCount("api/roomMusic/getQueue"), 1);
  ASSERT_TRUE(StepUntil([&] { return View()->isSubscribedOnRoomMusic(); }, 600)) << "the room's music is not followed";
  ASSERT_NE(Widget(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Player() != nullptr; }, 120)) << "the room's video does not play";
  EXPECT_EQ(Player()->url(), Model()->currentVideoUrl());
  EXPECT_NE(Player()->url().find("room" + std::to_string(table->roomId())), std::string::npos) << Player()->url();
  EXPECT_FALSE(Widget()->isButtonShown());

  // The panel opens from the music button on the first category, whose first page loads.
  EXPECT_TRUE(Widget()->sceneObject()->isActive()) << "the widget shows in a music room";
  Widget()->PressButton();
  RoomMusicPanel* panel = View()->roomMusicPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->currentTab(), RoomMusicTabType::Selection);
  ASSERT_TRUE(StepUntil([&] { return panel->selectionPage().videoIds().size() == 3; }, 600)) << "no first page";
  EXPECT_EQ(panel->selectionPage().videoIds()[0], "pop1");
  EXPECT_EQ(server.RequestCount("api/roomMusic/getCollection"), 1);

  // The bottom of the list asks for the next page once.
  panel->selectionPage().scroller()->onBottomReached.Invoke();
  ASSERT_TRUE(StepUntil([&] { return panel->selectionPage().videoIds().size() == 6; }, 600)) << "no second page";
  EXPECT_FALSE(panel->selectionPage().loader()->isNeedToShow) << "the loader ends with the page";

  // A chosen video is queued once, however often the add button is pressed.
  panel->PressSelectionElement(1);
  auto* add = engine::TemplateParts(panel->sceneObject()).Find<engine::Button>("_addVideoButton");
  ASSERT_NE(add, nullptr);
  add->Click();
  add->Click();
  ASSERT_TRUE(StepUntil([&] { return Notice().find("Your video added") != std::string::npos; }, 600)) << "no queued notice";
  EXPECT_EQ(Notice(), "Your video added. Your queue number is 1");
  EXPECT_EQ(music.added.size(), 1u);
  ASSERT_EQ(Model()->queue.Count(), 1);
  EXPECT_EQ(Model()->queue[0]->videoId, "pop2");
  EXPECT_EQ(Model()->remainingVideosTodayCount.value(), music.remainingVideosTodayCount);
  EXPECT_EQ(panel->queueCounter(), 1);
  panel->PressQueueTab();
  ASSERT_EQ(panel->currentTab(), RoomMusicTabType::Queue);
  ASSERT_EQ(panel->queuePage().items().size(), 1u);

  // The player's video comes up: it leaves the queue and the notice names it; the page plays on.
  const auto* view = Player();
  ASSERT_TRUE(music.PlayNext(socket, table->roomId()));
  ASSERT_TRUE(StepUntil([&] { return Model()->queue.Count() == 0; }, 600)) << "the played video stays queued";
  ASSERT_TRUE(StepUntil([&] { return Notice() == "Your video is playing"; }, 120)) << Notice();
  EXPECT_TRUE(panel->queuePage().items().empty());
  EXPECT_EQ(Player(), view) << "the next video plays in the same page";

  // The panel closes; the room's playback ends and the player goes.
  panel->HidePanel();
  Step(40);
  music.FinishPlayback(socket, table->roomId());
  ASSERT_TRUE(StepUntil([&] { return Player() == nullptr; }, 600)) << "the player stays after the playback";
  EXPECT_TRUE(Widget()->isButtonShown());
}

TEST_F(RoomMusicEndToEndTest, AFailedQueueSnapshotIsAskedAgainAndTheRoomStillFollowsTheQueue) {
  music.failingQueueAnswers = 1;
  EnterTable();
  ASSERT_TRUE(StepUntil([&] { return View()->isSubscribedOnRoomMusic(); }, 600)) << "nothing followed after the failure";
  // The retry's snapshot brings the room's video.
  music.isPlaying = true;
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/roomMusic/getQueue") >= 2; }, 60 * 8)) << "no second snapshot";
  ASSERT_TRUE(StepUntil([&] { return Player() != nullptr; }, 600)) << "the room's video never started";
  // A push after it still reaches the queue.
  socket.Push("roomMusic.addInQueue", nlohmann::json{{"roomId", table->roomId()}, {"videoData", music.Entry("rock1", 77, "Zoe")}}.dump());
  ASSERT_TRUE(StepUntil([&] { return Model()->queue.Count() == 1; }, 600));
}

}  // namespace
}  // namespace startup_test
