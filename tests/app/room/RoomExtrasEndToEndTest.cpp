// The room extras as the app runs them at the sandbox's table: a message ban pushed by the server
// refuses the player's lines with its notice until it ends; rewarded stickers offered by a push
// are taken from their dialog; a sent line's emoji join the recent ones.
#include "app/room/RoomScreenTestSupport.h"
#include "data/config/MessengerConfigRecords.h"
#include "dialogs/social/MessageStickersRewardDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "notifications/InGameNotificationController.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/MessageStickersController.h"
#include "room/extras/ModerationController.h"
#include "sandbox/RoomExtrasRoutes.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::MessageStickersRewardDialog;

class RoomExtrasEndToEndTest : public RoomScreenTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override { options.botAnswerDelay = 1000; }
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    sandbox::InstallRoomExtrasRoutes(server, socket, extras);
  }
  static Vorl::Chat::RoomChatView* Chat() { return engine::Scene::FindFirstOfType<Vorl::Chat::RoomChatView>(true); }
  Vorl::Game* game() const { return &initializer->game(); }
  MessageStickersRewardDialog* RewardDialog() const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* reward = dynamic_cast<MessageStickersRewardDialog*>(dialog)) return reward;
    return nullptr;
  }
  bool Sent(const std::string& text) const {
    for (const auto& line : table->sentChat)
      if (line.value("message", std::string()) == text) return true;
    return false;
  }
  // Whole seconds of engine time.
  static void Seconds(int n) { engine::Engine::Step(n * 60, 1.0f / 60); }

  sandbox::RoomExtrasWorld extras;
};

TEST_F(RoomExtrasEndToEndTest, AMessageBanRefusesLinesWithItsNoticeUntilItEnds) {
  EnterTable();
  auto& toasts = game()->inGameNotificationController->moderationToasts;
  socket.Push("moderation.messageBan", R"({"banTimeLeft":90})");
  ASSERT_TRUE(StepUntil([&] { return game()->moderationController->isMessageBanActive(); }, 300));

  Chat()->SetInputText("let me speak");
  Chat()->TryInvokeSendMessageWithInputText();
  Step(60);
  EXPECT_FALSE(Sent("let me speak")) << "nothing goes out while the ban runs";
  ASSERT_FALSE(toasts.empty());
  EXPECT_NE(toasts.back().find("Sending messages is temporarily blocked"), std::string::npos) << toasts.back();
  EXPECT_NE(toasts.back().find("Remaining: 1m."), std::string::npos) << "it names the time left: " << toasts.back();

  Seconds(90);
  ASSERT_FALSE(game()->moderationController->isMessageBanActive());
  Chat()->SetInputText("free again");
  Chat()->TryInvokeSendMessageWithInputText();
  ASSERT_TRUE(StepUntil([&] { return Sent("free again"); }, 300)) << "the ban's end lets lines through";
}

TEST_F(RoomExtrasEndToEndTest, PushedStickersAreTakenFromTheirDialogAndSentEmojiBecomeRecent) {
  EnterTable();
  Vorl::MessageStickersController* stickers = game()->messageStickersController.get();
  ASSERT_TRUE(stickers->messageStickersEnabled());
  extras.pendingStickerRewards = {11, 12};
  socket.Push("sticker.got", R"({"rewards":[11,12]})");
  ASSERT_TRUE(StepUntil([&] { return RewardDialog() != nullptr; }, 300)) << "the reward dialog opens";
  Step(30);
  auto* view = RewardDialog()->view()->sceneObject()->FindComponent<Vorl::FeatureDialogs::MessageStickersRewardDialogView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shownStickers(), 2u);
  auto* take = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_rewardButton");
  ASSERT_NE(take, nullptr);
  take->Click();
  take->Click();
  ASSERT_TRUE(StepUntil([&] { return RewardDialog() == nullptr; }, 600)) << "the dialog closes once they are taken";
  EXPECT_EQ(server.RequestCount("api/messageSticker/acceptReward"), 1) << "a double tap accepts once";
  for (int32_t id : {11, 12}) {
    const auto* sticker = stickers->GetStickerByStickerId(id);
    EXPECT_TRUE(sticker && sticker->isAvailable) << id;
  }
  EXPECT_TRUE(stickers->CheckShowNewToolTip());

  Chat()->SetInputText("nice 🎉 table");
  Chat()->TryInvokeSendMessageWithInputText();
  ASSERT_TRUE(StepUntil([&] { return Sent("nice 🎉 table"); }, 300));
  Step(30);
  ASSERT_TRUE(stickers->config()->emoji);
  ASSERT_FALSE(stickers->config()->emoji->recentEmoji.empty());
  EXPECT_EQ(stickers->config()->emoji->recentEmoji.front(), "🎉");
}

}  // namespace
}  // namespace startup_test
