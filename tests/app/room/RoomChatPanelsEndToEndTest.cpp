// The room chat's panels as the app runs them at the sandbox's table: truth-or-dare task lines
// from the round's pushes (a hostile text inert; the player's own given-up task a line, another
// player's a toast), the sticker panel from the input bar, and an entertainer's room message.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/room/TableTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "dialogs/games/EntertainersEditRoomMessageDialog.h"
#include "games/room_games/ChatToDMessageView.h"
#include "room/chat/AdvancedInputPanel.h"
#include "room/extras/MessageStickersController.h"
#include "social/messages/MessageStickersPanel.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "room/chat/ChatMessageDataBase.h"
#include "room/chat/RoomChatView.h"
#include "sandbox/RoomTable.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {
namespace {

using Vorl::Chat::ChatToDMessageData;
using Vorl::Chat::RoomChatView;

class RoomChatPanelsEndToEndTest : public TableStartupTest {
 protected:
  void EnterTable() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->vorlRoomButton());
    lobby->playButtonsPanel()->vorlRoomButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return Chat() && table->ownPlayerSeated() && !LoadingVisible(); }, 1500)) << CurrentScreen();
    Step(30);
  }
  static RoomChatView* Chat() { return engine::Scene::FindFirstOfType<RoomChatView>(true); }
  std::vector<std::shared_ptr<ChatToDMessageData>> ToDLines() const {
    std::vector<std::shared_ptr<ChatToDMessageData>> out;
    for (const auto& l : Chat()->lines())
      if (auto m = std::dynamic_pointer_cast<ChatToDMessageData>(l)) out.push_back(m);
    return out;
  }
  // A round push whose task (a typed answer, activity kind 2) belongs to `userId`.
  void PushTask(const char* method, uint64_t userId, const std::string& name, const std::string& text, bool completed,
                const std::vector<uint64_t>& canVote = {}) {
    if (!canVote.empty())
      socket.Push("tod.roundStarted", nlohmann::json{{"roundId", "r1"}, {"usersCanVote", canVote}}.dump());
    nlohmann::json context = {{"user", {{"userId", userId}, {"firstName", name}, {"sex", 1}}},
                              {"text", text}, {"isCompleted", completed}, {"choice", 1}};
    socket.Push(method, nlohmann::json{{"player", userId}, {"roundId", "r1"}, {"stageId", 5}, {"todContextType", 2},
                                       {"todContext", context}}.dump());
  }
  uint64_t Own() const { return world.player.userId; }
  static std::string ToastText() {
    auto* toast = engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::ToastDialogView>(false);
    if (!toast) return "";
    auto* text = engine::TemplateParts(toast->sceneObject()).Find<engine::Text>("_description");
    return text ? text->text() : "";
  }
};

TEST_F(RoomChatPanelsEndToEndTest, ARoundsTasksBecomeChatLinesAndAnotherPlayersGivenUpTaskAToast) {
  EnterTable();
  PushTask("tod.roundDoing", 9001, "<b>Mallory</b>", "I sing <i>loud</i> {name}", true, {Own(), 9001});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 1; }, 120)) << "the task's line shows";
  auto line = ToDLines()[0];
  EXPECT_EQ(line->context->text, "I sing <i>loud</i> {name}");
  EXPECT_TRUE(line->canVoteOther) << "the player may vote on this round";
  Step(5);
  auto* row = Chat()->chatScroller()->FindWidget<Vorl::ToD::ChatToDMessageView>([](const Vorl::ToD::ChatToDMessageView&) { return true; });
  ASSERT_NE(row, nullptr) << "the line has its row";
  bool textShown = false;
  std::vector<engine::Text*> texts;
  row->sceneObject()->FindComponentsInChildren<engine::Text>(texts, true);
  for (auto* text : texts) {
    if (text->text() == "I sing <i>loud</i> {name}") {
      textShown = true;
      EXPECT_FALSE(text->showsMarkup()) << "a player's answer is shown as typed";
    }
  }
  EXPECT_TRUE(textShown);

  // Another player's task given up: no line, a toast.
  PushTask("tod.roundChoiced", 9002, "Trent", "", false);
  Step(60);
  EXPECT_EQ(ToDLines().size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return ToastText() == "Trent skips a turn"; }, 120)) << "the toast names the player: " << ToastText();

  // The player's own task given up: a line without votes.
  PushTask("tod.roundChoiced", Own(), "Me", "", false);
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 2; }, 120));
  EXPECT_FALSE(ToDLines()[1]->context->isCompleted);
  EXPECT_EQ(ToDLines()[1]->voting, nullptr);
}

TEST_F(RoomChatPanelsEndToEndTest, TheInputBarsStickerButtonOpensThePanelAndAStickerGoesToTheTable) {
  EnterTable();
  ASSERT_TRUE(StepUntil([&] { return initializer->game().messageStickersController->messageStickersEnabled(); }, 900));
  RoomChatView* chat = Chat();
  auto* button = chat->inputPanel()->sceneObject()->FindChild("_innerStickerButton");
  ASSERT_TRUE(button && button->isActiveInTree()) << "the bar shows its sticker button while nobody types";
  button->FindComponent<engine::Button>()->Click();
  Vorl::MessageStickersPanel* panel = chat->stickersPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(StepUntil([&] { return panel->isShowed() && panel->sceneObject()->isActiveInTree(); }, 120)) << "the panel opens";
  EXPECT_GT(chat->inputPanel()->barPosition(), 0) << "the bar moves up over the panel";
  // The first pack is the player's own.
  panel->ScrollToCategory(1);
  Step(60);
  auto* row = panel->list()->FindVisibleWidget<Vorl::MessageStickersPackPanel>();
  ASSERT_TRUE(row && row->stickerPackId() == 1 && !row->stickerItems().empty());
  ASSERT_TRUE(row->stickerItems()[0]->isAvailable());
  const size_t sent = table->sentChat.size();
  row->stickerItems()[0]->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return table->sentChat.size() == sent + 1; }, 300)) << "the sticker goes to the table";
  const std::string stickerId = table->sentChat.back().value("stickerId", std::string());
  EXPECT_TRUE(!stickerId.empty() && stickerId != "0") << stickerId;
  // The keyboard closes the panel and the bar goes back down.
  chat->inputPanel()->ShowKeyboard();
  Step(5);
  EXPECT_FALSE(panel->isShowed());
  EXPECT_EQ(chat->inputPanel()->barPosition(), 0);
}

TEST_F(RoomChatPanelsEndToEndTest, AnEntertainersPenEditsTheRoomsMessage) {
  EnterTable();
  RoomChatView* chat = Chat();
  chat->CheckEditAdminMessageButton(true);
  auto* pen = chat->sceneObject()->FindChild("_editAdminMessageButton");
  ASSERT_TRUE(pen && pen->isActiveInTree());
  pen->FindComponent<engine::Button>()->Click();
  using Vorl::FeatureDialogs::EntertainersEditRoomMessageDialogView;
  ASSERT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<EntertainersEditRoomMessageDialogView>(false) != nullptr; }, 300));
  auto* dialog = engine::Scene::FindFirstOfType<EntertainersEditRoomMessageDialogView>(false);
  engine::TemplateParts parts(dialog->sceneObject());
  auto* input = parts.Find<engine::InputField>("_input");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->characterLimit(), 250);
  input->SetText("Karaoke at nine");
  EXPECT_EQ(parts.Find<engine::Text>("_countText")->text(), "15/250");
  const size_t labels = server.RequestCount("api/room/setAdminLabel");
  parts.Find<engine::Button>("_sendButton")->Click();
  parts.Find<engine::Button>("_sendButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/room/setAdminLabel") == labels + 1; }, 300));
  Step(30);
  EXPECT_EQ(server.RequestCount("api/room/setAdminLabel"), labels + 1) << "a double tap sends once";
  EXPECT_EQ(server.LastRequest("api/room/setAdminLabel")->Json().value("text", ""), "Karaoke at nine");
}

}  // namespace
}  // namespace startup_test
