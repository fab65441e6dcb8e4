// The room extras as the app runs them at the sandbox's table: a message ban pushed by the server
// refuses the player's lines with its notice until it ends; rewarded stickers offered by a push
// are taken from their dialog; a sent line's emoji join the recent ones; the poll offered after a
// purchase sends one answer; a retro store box's prize shows once however its dialog closes.
#include "app/room/RoomScreenTestSupport.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/VoteDialog.h"
#include "dialogs/shop/RetroStoreReceiveRewardDialog.h"
#include "dialogs/social/MessageStickersRewardDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/Profile.h"
#include "notifications/InGameNotificationController.h"
#include "platform/BackKey.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/MessageStickersController.h"
#include "room/extras/RetroStoreService.h"
#include "data/player/ModerationController.h"
#include "room/extras/VoteService.h"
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
  EXPECT_EQ(Chat()->inputPanel()->text(), "let me speak") << "the refused line stays typed";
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
  // Another sticker comes while the dialog is open: it joins the same dialog's list, which then
  // shows what the accept takes.
  extras.pendingStickerRewards = {11, 12, 13};
  auto* first = RewardDialog();
  socket.Push("sticker.got", R"({"rewards":[13]})");
  ASSERT_TRUE(StepUntil([&] { return view->shownStickers() == 3u; }, 300)) << "the open dialog took the new sticker";
  EXPECT_EQ(RewardDialog(), first);
  size_t rewardDialogs = 0;
  for (auto* dialog : uiManager->visibleDialogs()) rewardDialogs += dynamic_cast<MessageStickersRewardDialog*>(dialog) ? 1 : 0;
  EXPECT_EQ(rewardDialogs, 1u);
  auto* take = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_rewardButton");
  ASSERT_NE(take, nullptr);
  take->Click();
  take->Click();
  ASSERT_TRUE(StepUntil([&] { return RewardDialog() == nullptr; }, 600)) << "the dialog closes once they are taken";
  EXPECT_EQ(server.RequestCount("api/messageSticker/acceptReward"), 1) << "a double tap accepts once";
  for (int32_t id : {11, 12, 13}) {
    const auto* sticker = stickers->GetStickerByStickerId(id);
    EXPECT_TRUE(sticker && sticker->isAvailable) << id;
  }
  EXPECT_TRUE(stickers->CheckShowNewToolTip());

  Chat()->SetInputText("nice 🎉 table");
  Chat()->TryInvokeSendMessageWithInputText();
  ASSERT_TRUE(StepUntil([&] { return Sent("nice 🎉 table"); }, 300));
  ASSERT_TRUE(stickers->config()->emoji);
  // The line's emoji join the recent ones once the send is answered over the socket: wait for
  // that, not a set number of frames a busy machine outruns.
  StepUntil([&] {
    const auto& recent = stickers->config()->emoji->recentEmoji;
    return !recent.empty() && recent.front() == "🎉";
  }, 3000);
  ASSERT_FALSE(stickers->config()->emoji->recentEmoji.empty());
  EXPECT_EQ(stickers->config()->emoji->recentEmoji.front(), "🎉");
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The first-purchase poll after a purchase: nothing goes before an answer is picked, a comment
// that is too short is refused on the dialog, and the answer goes once, closing the dialog.
TEST_F(RoomExtrasEndToEndTest, APollAfterAPurchaseSendsOneAnswerWithItsComment) {
  EnterTable();
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {{"vote", true,
        {R"({"votingList":[{"id":1,"title":"How was it?","sendButtonText":"Send","hintText":"Pick one",
             "answers":[{"id":"a","text":"Great"},{"id":"b","type":"text","text":"Other","placeholder":"Tell us"}]}]})"}}});
  ASSERT_NE(game()->voteService.get(), nullptr);
  game()->voteService.get()->Initialize();
  ASSERT_TRUE(game()->voteService.get()->isEnabled());
  game()->voteService.get()->OnPurchaseSuccess();
  Vorl::UI::Dialogs::VoteDialogView* view = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* poll = dynamic_cast<Vorl::UI::Dialogs::VoteDialog*>(dialog)) view = poll->view()->sceneObject()->FindComponent<Vorl::UI::Dialogs::VoteDialogView>();
    return view != nullptr;
  }, 300)) << "the poll opens after the purchase";
  Step(30);
  ASSERT_EQ(view->answerButtons().size(), 2u);
  auto* send = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_sendButton");
  send->Click();
  EXPECT_TRUE(view->isHintShown()) << "no answer picked yet";
  view->answerButtons()[1]->Click();
  EXPECT_FALSE(view->isHintShown());
  ASSERT_TRUE(view->isInputShown()) << "a text answer takes a comment";
  EXPECT_EQ(view->advancedInput()->placeholder(), "Tell us");
  view->advancedInput()->SetText("ok");
  send->Click();
  EXPECT_EQ(view->errorText(), "At least 4 characters");
  view->advancedInput()->SetText("more tables please");
  send->Click();
  send->Click();
  ASSERT_TRUE(StepUntil([&] { return !extras.answers.empty() && uiManager->visibleDialogs().empty(); }, 600))
      << "the answer goes and the dialog closes";
  Step(30);
  ASSERT_EQ(extras.answers.size(), 1u) << "a double tap answers once";
  EXPECT_EQ(extras.answers[0]["answerId"], "b");
  EXPECT_EQ(extras.answers[0]["text"], "more tables please");
  EXPECT_EQ(game()->voteService.get()->GetVoteModelById(Vorl::Config::VoteTypeEnum::FirstPurchase), nullptr) << "answered polls go";
}

// The box is bought and its prize is the player's once the server has answered: closed by the
// receive button or by the back key, the dialog hands it over once, and its coins are the ones
// the purchase's answer carries in its status.
TEST_F(RoomExtrasEndToEndTest, ARetroBoxsPrizeShowsOnceHoweverItsDialogCloses) {
  using Vorl::FeatureDialogs::RetroStoreReceiveRewardDialog;
  using Vorl::FeatureDialogs::RetroStoreReceiveRewardDialogView;
  EnterTable();
  extras.lootBoxPrizes["general_1"] = {{"products", nlohmann::json::array({{{"id", 1}, {"count", 60}}, {{"id", 3}, {"count", 2}}})}};
  Vorl::PlayerStats& player = *game()->playerStats;
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "the receive button" : "the back key");
    const uint64_t before = player.money().value();
    ASSERT_EQ(static_cast<long long>(before), sandbox::Answer::StatusMoney()) << "the balance starts at the server's";
    const uint64_t chances = player.profile().GetProductsAmount(Vorl::ProductType::Chance);
    Vorl::Config::RetroStoreLootBox box;
    box.id = "general_1";
    box.name = "Retro chest";
    bool bought = false;
    game()->retroStoreService->BuyLootBox(box, [&] { bought = true; }, nullptr);
    RetroStoreReceiveRewardDialog* dialog = nullptr;
    ASSERT_TRUE(StepUntil([&] {
      for (auto* shown : uiManager->visibleDialogs())
        if (auto* reward = dynamic_cast<RetroStoreReceiveRewardDialog*>(shown)) dialog = reward;
      return dialog != nullptr;
    }, 600)) << "no prize dialog";
    EXPECT_TRUE(bought);
    // The chest opens and the receive button comes with the shine.
    Step(100);
    auto* view = dynamic_cast<RetroStoreReceiveRewardDialogView*>(dialog->view());
    ASSERT_TRUE(view && view->receiveButton()->sceneObject()->isActiveInTree());
    if (byButton) view->receiveButton()->Click();
    else platform::BackKey::NotifyPressed();
    ASSERT_TRUE(StepUntil([&] { return !uiManager->IsDialogVisible<RetroStoreReceiveRewardDialog>(); }, 300)) << "it stayed";
    Step(150);
    EXPECT_EQ(player.money().value(), before + 60) << "the box's coins, once";
    EXPECT_EQ(static_cast<long long>(player.money().value()), sandbox::Answer::StatusMoney());
    EXPECT_EQ(player.profile().GetProductsAmount(Vorl::ProductType::Chance), chances + 2) << "its other prizes, once";
  }
}

}  // namespace
}  // namespace startup_test
