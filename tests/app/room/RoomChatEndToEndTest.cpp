// The room chat as the app runs it at the sandbox's table: a sent line shows at once and is
// confirmed by the server's copy, a refused line is marked failed and goes again on retry, a
// bot's hostile name and text show inert, an answer carries the answered line, and a translation
// (asked for, or the server's own) reaches the line.
#include <algorithm>

#include "app/room/TableTestSupport.h"
#include <filesystem>
#include <fstream>

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiProbe.h"
#include "platform/GalleryPicker.h"
#include "sandbox/Content.h"
#include "social/messages/ChatImageButton.h"
#include "ui/widgets/popups/TextPopups.h"
#include "support/GalleryChoice.h"
#include "support/TestSupport.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "room/chat/ChatLineViews.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "sandbox/RoomTable.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {
namespace {

using Vorl::Chat::ChatMessageData;
using Vorl::Chat::ChatMessageView;
using Vorl::Chat::ChatPopupMenu;
using Vorl::Chat::MeChatMessageView;
using Vorl::Chat::RoomChatView;

class RoomChatEndToEndTest : public TableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override { options.botAnswerDelay = 1000; }
  std::vector<std::shared_ptr<ChatMessageData>> Lines(const std::string& text) const {
    std::vector<std::shared_ptr<ChatMessageData>> out;
    for (const auto& l : Chat()->lines())
      if (auto m = std::dynamic_pointer_cast<ChatMessageData>(l); m && m->text == text) out.push_back(m);
    return out;
  }
  // The one line of that text, confirmed by the server (its id is the server's).
  bool Confirmed(const std::string& text) const {
    auto lines = Lines(text);
    return lines.size() == 1 && lines[0]->id.rfind("line-", 0) == 0 && !lines[0]->isError;
  }
  template <class View>
  View* RowOf(const std::shared_ptr<ChatMessageData>& line) const {
    return Chat()->chatScroller()->FindWidget<View>([&](const View& v) { return v.data() == line; });
  }
  // Presses the row of the line's open menu that shows `key`.
  bool PressMenuRow(const std::shared_ptr<ChatMessageData>& line, const std::string& key) const {
    if (!Chat()->shownMenu()) return false;
    const auto rows = Chat()->shownMenu()->VisibleRows(line);
    auto at = std::find(rows.begin(), rows.end(), key);
    if (at == rows.end()) return false;
    size_t visible = 0;
    for (auto* r : ChatPopupMenu::GetMenuInstance()->rows()) {
      if (!r->sceneObject()->isActive()) continue;
      if (visible++ == static_cast<size_t>(at - rows.begin())) {
        r->OnClick();
        return true;
      }
    }
    return false;
  }
  std::vector<std::string> ToastTexts() const {
    std::vector<std::string> out;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<Vorl::UI::Dialogs::ToastDialog*>(dialog)) out.push_back(Vorl::UI::Dialogs::ToastDialog::TextOf(toast->parameter()));
    return out;
  }
  uint64_t SomeBot() const {
    for (const auto& s : table->seats())
      if (s && s->isBot) return s->userId;
    return 0;
  }
};

TEST_F(RoomChatEndToEndTest, ALineIsEchoedConfirmedRefusedAndRetried) {
  EnterTable();
  RoomChatView* chat = Chat();
  chat->SetInputText("hello table 👋");
  chat->TryInvokeSendMessageWithInputText();
  ASSERT_EQ(Lines("hello table 👋").size(), 1u) << "the echo shows at once";
  EXPECT_EQ(Lines("hello table 👋")[0]->id.rfind(RoomChatView::kLocalEchoId, 0), 0u);
  ASSERT_TRUE(StepUntil([&] { return Confirmed("hello table 👋"); }, 300)) << "the server's copy takes the echo's place";
  ASSERT_EQ(table->sentChat.size(), 1u);
  EXPECT_EQ(table->sentChat[0]["message"], "hello table 👋");
  Step(5);
  MeChatMessageView* own = RowOf<MeChatMessageView>(Lines("hello table 👋")[0]);
  ASSERT_NE(own, nullptr) << "the own line shows on the player's side";
  EXPECT_EQ(own->textPart()->text(), "hello table 👋");

  // A banned player's line is refused by the server: it stays, marked failed, and goes again.
  table->options().chatBanned = true;
  chat->OnSendPressed("can you hear me?");
  ASSERT_TRUE(StepUntil([&] { auto l = Lines("can you hear me?"); return l.size() == 1 && l[0]->isError; }, 300));
  auto failed = Lines("can you hear me?")[0];
  Step(5);
  ASSERT_NE(RowOf<MeChatMessageView>(failed), nullptr);
  EXPECT_TRUE(RowOf<MeChatMessageView>(failed)->isErrorShown());
  EXPECT_TRUE(Confirmed("hello table 👋")) << "a failure marks only its own line";
  ASSERT_TRUE(failed->onErrorPressed);
  failed->onErrorPressed({}, failed);
  ASSERT_TRUE(chat->shownMenu());
  EXPECT_EQ(chat->shownMenu()->VisibleRows(failed), (std::vector<std::string>{"ostrel_repeat", "ostrel_delete"}));
  table->options().chatBanned = false;
  ChatPopupMenu::GetMenuInstance()->rows()[0]->OnClick();
  EXPECT_FALSE(ChatPopupMenu::isShown());
  ASSERT_TRUE(StepUntil([&] { return Confirmed("can you hear me?"); }, 300)) << "the retried line is sent and confirmed once";
  EXPECT_EQ(table->sentChat.size(), 3u);
}

// Return in the chat's field sends what is typed, as the send button does, once; in an empty field
// it sends nothing.
TEST_F(RoomChatEndToEndTest, TheReturnKeySendsTheTypedLineOnce) {
  EnterTable();
  RoomChatView* chat = Chat();
  ASSERT_NE(chat->inputPanel(), nullptr);
  chat->inputPanel()->ShowKeyboard();
  Step(2);
  engine::UiProbe::PressEnter();
  Step(30);
  EXPECT_TRUE(table->sentChat.empty()) << "an empty field sends nothing";
  ASSERT_TRUE(engine::UiProbe::TypeText("sent by return"));
  engine::UiProbe::PressEnter();
  engine::UiProbe::PressEnter();
  ASSERT_TRUE(StepUntil([&] { return Confirmed("sent by return"); }, 300));
  Step(30);
  EXPECT_EQ(table->sentChat.size(), 1u);
  EXPECT_EQ(chat->inputPanel()->text(), "");
}

TEST_F(RoomChatEndToEndTest, ALineTheServerTrimsIsConfirmedOnceAndALineTooLongStaysTyped) {
  EnterTable();
  RoomChatView* chat = Chat();
  // The echo is confirmed by the answer of its own request, whatever the server made of its text.
  table->options().chatTrimmed = true;
  chat->SetInputText("  padded line  ");
  chat->TryInvokeSendMessageWithInputText();
  ASSERT_TRUE(StepUntil([&] { return table->sentChat.size() == 1 && Confirmed("padded line"); }, 300));
  EXPECT_EQ(table->sentChat[0]["message"], "  padded line  ");
  Step(30);
  EXPECT_TRUE(Lines("  padded line  ").empty()) << "the echo shows the server's copy";
  EXPECT_TRUE(Confirmed("padded line")) << "one line, not the echo and a second copy";

  // A line past the limits stays typed and the player is told why; nothing goes out.
  const std::string tooLong(4001, 'a');
  chat->SetInputText(tooLong);
  chat->TryInvokeSendMessageWithInputText();
  Step(10);
  EXPECT_EQ(chat->inputPanel()->text(), tooLong);
  EXPECT_EQ(table->sentChat.size(), 1u);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"The message is too long: at most 4000 characters and 100 lines"}));
}

TEST_F(RoomChatEndToEndTest, EachTranslationReachesTheLineThatAskedForIt) {
  EnterTable();
  ASSERT_NE(Chat(), nullptr);
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  table->ChatLine(bot, "hola");
  table->ChatLine(bot, "adios");
  ASSERT_TRUE(StepUntil([&] { return Lines("hola").size() == 1 && Lines("adios").size() == 1; }, 300));
  auto first = Lines("hola")[0], second = Lines("adios")[0];
  Step(5);
  server.HoldAnswers("api/translator/translate");
  for (const auto& line : {first, second}) {
    line->onMsgPressed({}, line);
    ASSERT_TRUE(PressMenuRow(line, "ostrel_show_translate"));
  }
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/translator/translate") == 2; }, 300));
  // The answers come back in the other order; each goes to the line that asked.
  ASSERT_TRUE(server.ReleaseHeld("api/translator/translate", 1));
  ASSERT_TRUE(StepUntil([&] { return !second->translatedText.empty(); }, 300));
  EXPECT_EQ(second->translatedText, "[en] adios");
  EXPECT_TRUE(first->translatedText.empty());
  server.StopHolding("api/translator/translate");
  ASSERT_TRUE(StepUntil([&] { return !first->translatedText.empty(); }, 300));
  EXPECT_EQ(first->translatedText, "[en] hola");
  EXPECT_EQ(second->translatedText, "[en] adios");
}

TEST_F(RoomChatEndToEndTest, ABotsHostileLineShowsInertAndCanBeAnsweredAndTranslated) {
  EnterTable();
  RoomChatView* chat = Chat();
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  const std::string hostile = sandbox::RoomTable::HostileNames(server.baseUrl())[0] + " <b>bold</b> {0} }{";
  table->ChatLine(bot, hostile);
  ASSERT_TRUE(StepUntil([&] { return Lines(hostile).size() == 1; }, 300));
  auto line = Lines(hostile)[0];
  Step(5);
  ChatMessageView* row = RowOf<ChatMessageView>(line);
  ASSERT_NE(row, nullptr);
  // Shown as typed: plain text, nothing of its markup applied, braces and all.
  EXPECT_FALSE(row->textPart()->showsMarkup()) << row->textPart()->renderedText();
  EXPECT_EQ(row->textPart()->text(), hostile);
  for (const auto& request : server.Requests()) EXPECT_EQ(request.path.find("hostile"), std::string::npos) << request.path;

  // An answer carries the answered line and its sender.
  chat->ReplyMessage(line);
  ASSERT_TRUE(chat->replyPanel()->isShown());
  EXPECT_EQ(chat->replyPanel()->textView()->shownMessage(), hostile);
  chat->OnSendPressed("welcome!");
  EXPECT_FALSE(chat->replyPanel()->isShown());
  ASSERT_TRUE(StepUntil([&] { return Confirmed("welcome!"); }, 300));
  EXPECT_EQ(table->sentChat.back()["replyId"], line->id);
  EXPECT_NE(table->sentChat.back()["receivers"].get<std::string>().find(std::to_string(bot)), std::string::npos);
  EXPECT_EQ(Lines("welcome!")[0]->repliedMessageData, line) << "the confirmed line quotes the answered one";

  // The line's menu offers a translation (its language is not the player's), which reaches it.
  line->onMsgPressed({}, line);
  const auto rows = chat->shownMenu()->VisibleRows(line);
  auto at = std::find(rows.begin(), rows.end(), "ostrel_show_translate");
  ASSERT_NE(at, rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "complain"), rows.end());
  EXPECT_EQ(std::find(rows.begin(), rows.end(), "ostrel_delete"), rows.end()) << "only a host may remove a line";
  size_t visible = 0;
  for (auto* r : ChatPopupMenu::GetMenuInstance()->rows()) {
    if (!r->sceneObject()->isActive()) continue;
    if (visible++ == static_cast<size_t>(at - rows.begin())) {
      r->OnClick();
      break;
    }
  }
  ASSERT_TRUE(StepUntil([&] { return !line->translatedText.empty(); }, 300));
  EXPECT_EQ(line->translatedText, "[en] " + hostile);
  ASSERT_EQ(table->translateRequests.size(), 1u);
  EXPECT_EQ(table->translateRequests[0]["from"], "es");
  EXPECT_EQ(table->translateRequests[0]["to"], "en");
  EXPECT_EQ(table->translateRequests[0]["place"], "room");

  // The server's own translation of a line reaches it by its id.
  table->ChatLine(bot, "hola");
  ASSERT_TRUE(StepUntil([&] { return Lines("hola").size() == 1; }, 300));
  table->AutoTranslate(Lines("hola")[0]->id, "hello");
  ASSERT_TRUE(StepUntil([&] { return Lines("hola")[0]->translatedText == "hello"; }, 300));
}

TEST_F(RoomChatEndToEndTest, APictureGoesFromTheImageButtonAndTheCooldownSaysWhyTheNextWaits) {
  vorltest::GalleryChoice gallery;
  EnterTable();
  RoomChatView* chat = Chat();
  auto* object = chat->sceneObject()->FindChild("_imageButton");
  ASSERT_TRUE(object && object->isActiveInTree()) << "the room takes pictures";
  auto* button = object->FindComponent<Vorl::ChatImageButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabledLook());

  const auto path = std::filesystem::path(vorltest::TestDataRoot()) / "table.png";
  std::ofstream(path, std::ios::binary) << sandbox::MakePng(40, 30, 5);
  platform::GalleryPicker::SetPermissionForTests(true, true);
  gallery.ChooseNext(path.string());
  object->FindComponent<engine::Button>()->Click();
  auto pictures = [&] {
    size_t n = 0;
    for (const auto& l : chat->lines())
      if (auto m = std::dynamic_pointer_cast<ChatMessageData>(l); m && m->hasImage()) ++n;
    return n;
  };
  auto placeholders = [&] {
    const auto lines = chat->lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const auto& l) { return l->type() == Vorl::Chat::ChatMessageDataType::ChatImageTechMessage; });
  };
  ASSERT_TRUE(StepUntil([&] { return pictures() == 1; }, 600)) << "the server's picture line never came";
  ASSERT_EQ(table->sentChat.size(), 1u);
  EXPECT_GT(table->sentChat[0]["image"].get<size_t>(), 0u) << "the picture went as a part of the form";
  EXPECT_EQ(placeholders(), 0) << "the upload placeholder leaves when the picture arrives";

  // Within the cooldown the button is greyed and its press tells how long to wait, not a picker.
  Step(2);
  EXPECT_FALSE(button->isEnabledLook());
  gallery.ChooseNext(path.string());
  auto* hintObject = object->FindChild("_hint", true);
  auto* hint = hintObject ? hintObject->FindComponent<Vorl::Widgets::PopupWithText>() : nullptr;
  ASSERT_TRUE(hint);
  object->FindComponent<engine::Button>()->Click();
  EXPECT_NE(button->hintText().find("30"), std::string::npos) << button->hintText();
  Step(1);
  EXPECT_TRUE(hint->sceneObject()->isActiveInTree()) << "the wait shows in the button's own popup";
  EXPECT_FALSE(platform::GalleryPicker::IsPicking());
  EXPECT_EQ(gallery.taps(), 1) << "the gallery opened once, for the first picture";
  EXPECT_NE(hint->_description->text().find("30"), std::string::npos) << hint->_description->text();
  Step(60);
  EXPECT_EQ(table->sentChat.size(), 1u) << "nothing more was sent";
  EXPECT_EQ(pictures(), 1u);
}

}  // namespace
}  // namespace startup_test
