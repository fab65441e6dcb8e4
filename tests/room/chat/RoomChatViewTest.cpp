// The room chat panel on its prefab: the kinds of lines, what a typed line must be to go out, the
// echo of an own line under failures and quick sends, addressing and answering, gift stacks on
// the stepped clock, the popup menu's rows, the bounded list and the translator's failures.
#include <cmath>

#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "notifications/InGameNotificationController.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiEffects.h"
#include "room/chat/ChatToDMessageView.h"
#include "room/chat/ToDMessageParts.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "room/chat/ChatLineViews.h"
#include "ui/widgets/ChatMessageFrameView.h"
#include "room/chat/ChatMessageParts.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "room/chat/ChatNoticeLineViews.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "room/chat/CustomScrollPanel.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/chat/ReplyTutorial.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "room/chat/RoomChatView.h"
#include "room/chat/TranslationService.h"
#include "room/chat/TranslatorController.h"
#include "support/TestSupport.h"
#include "net/backend/ServerRecords.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"

namespace Vorl::Chat {
namespace {

// The signed-in player's id. SetUp puts it into PlayerStats, and a line whose user carries it
// counts as the player's own, which is what turns ChatMessage into ChatMeMessage.
constexpr uint64_t kOwn = 4242;

std::shared_ptr<Profile> Person(uint64_t id, const std::string& name) {
  auto p = std::make_shared<Profile>();
  p->userId = id;
  p->firstName = name;
  return p;
}

// Makes the smallest line the tests need: an id, a sender and a text. The sender's name follows
// from the id, "Own" for kOwn and "Bot7" for 7, and the addressing tests rely on that when they
// expect "Bot7, " in the input.
std::shared_ptr<ChatMessageData> Line(const std::string& id, uint64_t from, const std::string& text) {
  auto line = std::make_shared<ChatMessageData>();
  line->id = id;
  line->user = Person(from, from == kOwn ? "Own" : "Bot" + std::to_string(from));
  line->text = text;
  return line;
}

// Stands up the player, the settings and the chat prefab, and records what the chat sends. No
// server takes part: a test plays its side by calling OnNewChatMessage for an arriving line,
// ConfirmOwnMessage for an accepted send and MarkIncorrectMessage for a refused one, and moves
// time with Step, 60 frames to a second.
class RoomChatViewTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    stats->profile().userId = kOwn;
    stats->profile().firstName = "Own";
    auto& modules = Config::ModulesConfig::instance();
    modules.Setup();
    modules.Reset();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    // Replies are a module of their own. With it off a sideways swipe answers nothing, as the last
    // row of the swipe test shows, so the tests about answering need it on from the start.
    modules.UpdateModules({{"reply_messages", true, {"{}"}}});
    root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomChatView", engine::Ui::canvas());
    Step(2);
    chat = root->FindComponent<RoomChatView>();
    // A fatal failure in SetUp keeps gtest from running the test body, so a prefab without its
    // view stops here and not on a null chat later.
    ASSERT_NE(chat, nullptr);
    // This recorder stays for the whole test, next to the handlers a test adds itself. A send that
    // another handler refuses is therefore recorded here as well.
    chat->onSendMessage.Add([this](const SendChatParameters& p) { sent.push_back(p); });
  }
  // Settings that show gifts between others and stack them. The numbers drive the stack test: a
  // stack lives 30 s, takes new gifts within 25 s, and gives way to a new one once 4 player lines
  // have come. Tests about other lines use it just to have notifications enabled.
  std::shared_ptr<Config::ChatAdminMessagesConfig> StackConfig() {
    auto c = std::make_shared<Config::ChatAdminMessagesConfig>();
    c->isAllNotificationEnabled = true;
    c->isGiftEnabled = true;
    c->stack = std::make_shared<Config::ChatStackConfig>();
    c->stack->enabled = true;
    c->stack->lifetime = 30;
    c->stack->additionOpen = 25;
    c->stack->resetThreshold = 4;
    return c;
  }
  // The receiver decides where the gift goes: kOwn makes a line of its own, another player's id
  // lands in a stack. The text is the same whoever receives it, so it says nothing about the
  // receiver. With the default giftId the gifts of a stack are of one kind.
  std::shared_ptr<ChatGiftMessageData> Gift(const std::string& id, uint64_t from, uint64_t to, uint32_t giftId = 7) {
    auto g = std::make_shared<ChatGiftMessageData>();
    g->id = id;
    g->senderId = from;
    g->receiverId = to;
    g->giftId = giftId;
    g->count = 1;
    g->text = "a rose for Own";
    return g;
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const auto& l : chat->lines()) out.push_back(l->type());
    return out;
  }
  // Picks the lines of one class out of the chat, in list order. The cast also accepts classes
  // derived from T. What comes back points at the chat's own lines, so a test can press their
  // handlers and read their state directly.
  template <class T>
  std::vector<std::shared_ptr<T>> Of() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& l : chat->lines())
      if (auto t = std::dynamic_pointer_cast<T>(l)) out.push_back(t);
    return out;
  }
  // The echo the room logic makes while it sends.
  std::shared_ptr<ChatMessageData> Echo(const std::string& localId, const std::string& text) {
    // The id given here is a local one, and confirmations and failures find the echo by it. The
    // test keeps the same object the chat holds, so it sees the server's id and text replace the
    // local ones in place.
    auto echo = Line(localId, kOwn, text);
    chat->OnNewChatMessage(echo);
    return echo;
  }

  PlayerStats* stats = nullptr;
  GameConfig* config = nullptr;
  engine::SceneObject* root = nullptr;
  RoomChatView* chat = nullptr;
  std::vector<SendChatParameters> sent;
};

TEST_F(RoomChatViewTest, ALinesKindFollowsItsStickerImageReplyAndSender) {
  struct Row {
    const char* name;
    int sticker;
    bool image;
    bool reply;
    bool own;
    const char* kind;
  };
  // The rows fix the precedence: a sticker wins over an image, and an image over text. Answering a
  // line changes the kind of stickers and images but not of text. An own sender adds "Me", so
  // sticker 3 with an image from kOwn gives ChatMeStickerMessage.
  const Row rows[] = {
      {"text", 0, false, false, false, "ChatMessage"},
      {"own text", 0, false, false, true, "ChatMeMessage"},
      {"text reply stays text", 0, false, true, false, "ChatMessage"},
      {"sticker", 3, false, false, false, "ChatStickerMessage"},
      {"sticker and image: sticker", 3, true, false, true, "ChatMeStickerMessage"},
      {"sticker and image reply", 3, true, true, false, "ChatStickerReplyMessage"},
      {"image", 0, true, false, false, "ChatImageMessage"},
      {"own image reply", 0, true, true, true, "ChatMeImageReplyMessage"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto line = Line("x", r.own ? kOwn : 9, "t");
    line->stickerId = r.sticker;
    if (r.image) {
      line->attachment.image = std::make_shared<AttachmentImage>();
      line->attachment.image->urlPreview = "https://cdn/p.png";
    }
    if (r.reply) line->replyId = "y";
    EXPECT_EQ(line->type(), r.kind);
  }
  auto own = Line("x", kOwn, "t");
  // The kind is worked out at each call from the player signed in at that moment. Nothing on the
  // line changes here, yet it turns from an own line into another's.
  stats->profile().userId = 0;
  EXPECT_EQ(own->type(), "ChatMessage") << "without a signed-in player no line is the player's";
  stats->profile().userId = kOwn;

  // Read from the backend's JSON; a value of the wrong type keeps its default, no object is no line.
  auto read = ReadChatLine(Vorl::ChatMessageData{Records::RawJson{
      R"({"id":"l1","text":"<b>hi</b>","stickerId":"x","user":{"userId":9,"firstName":"<i>Eve</i>"},"receivers":[4242],"lang":"es"})"}});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->text, "<b>hi</b>");
  EXPECT_EQ(read->stickerId, 0);
  // The JSON above spells the receiver out as 4242, since a raw literal cannot take in kOwn. The
  // two have to change together.
  EXPECT_TRUE(read->IsAddressedTo(kOwn));
  EXPECT_EQ(read->lang, "es");
  EXPECT_FALSE(ReadChatLine(Vorl::ChatMessageData{Records::RawJson{"[1,2]"}}));

  // The quiz line keeps its kind, so a question shows as a question.
  Vorl::QuizMessageData quiz;
  quiz.quizType = Config::QuizType::QuizStart;
  quiz.titleText = "Which bottle?";
  EXPECT_EQ(MakeQuizLine(quiz)->quizType, Config::QuizType::QuizStart);
}

TEST_F(RoomChatViewTest, ATypedLineGoesOutOnlyWithinTheLimits) {
  const std::string emoji = "😀";  // two UTF-16 units
  std::string hundredLines, hundredAndOne;
  // The break goes before each letter but the first, which gives 100 lines with 99 breaks. The
  // limit counts lines, so adding one more break and a letter makes 101.
  for (int i = 0; i < 100; ++i) hundredLines += (i ? "\n" : "") + std::string("a");
  hundredAndOne = hundredLines + "\nb";
  std::string emojis;
  // Each emoji is four bytes in UTF-8 and two UTF-16 units, so the text is 8000 bytes and 4000
  // units long. A limit counted in bytes would refuse it, and one counted in whole characters
  // would let the next row, 2001 of them, pass.
  for (int i = 0; i < 2000; ++i) emojis += emoji;
  struct Row {
    const char* name;
    std::string text;
    bool sendable;
  };
  const Row rows[] = {
      {"empty", "", false},
      {"blank", "  \n\t ", false},
      {"only the prefix", "Eve, ", false},
      {"the prefix and more", "Eve, hi", true},
      {"4000 characters", std::string(4000, 'a'), true},
      {"4001 characters", std::string(4001, 'a'), false},
      {"2000 emoji are 4000 units", emojis, true},
      {"one more unit past 4000", emojis + "a", false},
      {"100 lines", hundredLines, true},
      {"101 lines", hundredAndOne, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The same prefix goes with each row, also where the text does not begin with it. It matters
    // where nothing follows it: "Eve, " alone counts as empty.
    EXPECT_EQ(RoomChatView::IsSendable(r.text, "Eve, "), r.sendable);
  }

  // Why a line cannot go out: said for a line past the limits, nothing to say for an empty one.
  EXPECT_EQ(RoomChatView::UnsendableReason(std::string(4001, 'a'), ""),
            "The message is too long: at most 4000 characters and 100 lines");
  // Both limits share one reason, so the two results are compared with each other and the wording
  // stands in one place.
  EXPECT_EQ(RoomChatView::UnsendableReason(hundredAndOne, ""), RoomChatView::UnsendableReason(std::string(4001, 'a'), ""));
  EXPECT_EQ(RoomChatView::UnsendableReason("  ", ""), "");
  EXPECT_EQ(RoomChatView::UnsendableReason("Eve, ", "Eve, "), "");
  EXPECT_EQ(RoomChatView::UnsendableReason("hi", ""), "");

  // A line that cannot go out stays typed, with its addressing and its answered line, so the
  // player can shorten it; once sent, the input, the receivers and the answered line start afresh.
  auto eve = Line("e1", 7, "hello");
  chat->OnNewChatMessage(eve);
  chat->AddTargetPlayer(eve->user);
  EXPECT_EQ(chat->inputPanel()->text(), "Bot7, ");
  chat->ReplyMessage(eve);
  const std::string tooLong = "Bot7, " + std::string(4001, 'a');
  chat->SetInputText(tooLong);
  chat->TryInvokeSendMessageWithInputText();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(chat->inputPanel()->text(), tooLong);
  // Id 7 stands twice because it comes from two places, the addressing and the answer, and
  // receiverIds does not merge them.
  EXPECT_EQ(chat->receiverIds(), (std::vector<uint64_t>{7, 7})) << "the addressed player and the answered line's sender";
  EXPECT_TRUE(chat->replyPanel()->isShown());
  chat->SetInputText("Bot7, hello to you");
  chat->TryInvokeSendMessageWithInputText();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].replyId, "e1");
  EXPECT_TRUE(chat->receiverIds().empty());
  EXPECT_FALSE(chat->replyPanel()->isShown());
  EXPECT_EQ(chat->inputPanel()->text(), "");

  // An owner that refuses the line (a message ban) keeps it typed too.
  chat->onSendMessage.Add([this](const SendChatParameters&) { chat->KeepUnsentInput(); });
  // The recorder from SetUp runs too, so the count grows to 2 although this line is refused. The
  // refusing handler calls KeepUnsentInput while the send is still under way, and that is what
  // leaves the text in the input after it.
  chat->SetInputText("let me speak");
  chat->TryInvokeSendMessageWithInputText();
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(chat->inputPanel()->text(), "let me speak");
}

TEST_F(RoomChatViewTest, AddressingAndAnsweringFillTheReceiversAndTheAnsweredLine) {
  auto a = Line("a", 7, "first");
  auto b = Line("b", 8, "second");
  chat->OnNewChatMessage(a);
  chat->OnNewChatMessage(b);

  chat->AddTargetPlayer(a->user);
  chat->OnSendPressed("Bot7, ");
  EXPECT_TRUE(sent.empty()) << "only the prefix sends nothing";
  // Addressed a second time after a press that sent nothing; the line that goes out still names 7
  // once.
  chat->AddTargetPlayer(a->user);
  chat->OnSendPressed("Bot7, hi");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].receivers, (std::vector<uint64_t>{7}));
  EXPECT_EQ(sent[0].replyId, "");
  EXPECT_EQ(sent[0].messageType, "");
  EXPECT_EQ(sent[0].repliedUserId, 0u);

  // Two answers before sending address both senders; the last one is the answered line.
  chat->ReplyMessage(a);
  chat->ReplyMessage(b);
  EXPECT_EQ(chat->replyPanel()->textView()->shownMessage(), "second");
  chat->OnSendPressed("to you both");
  ASSERT_EQ(sent.size(), 2u);
  // Receivers add up over both answers, in the order they were made. The reply id, the kind and
  // the replied user describe the last answered line alone, and the plain send before left them
  // empty, empty and 0.
  EXPECT_EQ(sent[1].receivers, (std::vector<uint64_t>{7, 8}));
  EXPECT_EQ(sent[1].replyId, "b");
  EXPECT_EQ(sent[1].messageType, "ChatMessage");
  EXPECT_EQ(sent[1].repliedUserId, 8u);

  // A sticker keeps the typed text.
  chat->SetInputText("typing…");
  chat->SendMessageSticker(12);
  // Stickers go out through the same event as text. The message is then a fixed word, and the
  // sticker's id tells which one was chosen.
  EXPECT_EQ(sent.back().message, "sticker");
  EXPECT_EQ(sent.back().stickerId, 12);
  EXPECT_EQ(chat->inputPanel()->text(), "typing…");

  // A line addressed to the player mentions them.
  std::vector<std::string> mentioned;
  chat->onMentioned.Add([&](const std::string& id) { mentioned.push_back(id); });
  auto mention = Line("m", 9, "Own, look");
  mention->receivers = {kOwn};
  chat->OnNewChatMessage(mention);
  EXPECT_EQ(mentioned, (std::vector<std::string>{"m"}));
}

TEST_F(RoomChatViewTest, EachEchoIsConfirmedByItsOwnCopyAndAFailureMarksOnlyItsLine) {
  // A failed send and a quick second one: the failure marks its echo, the second's answer and
  // copy rename the second.
  auto first = Echo("localMeChatMessageId:1", "one");
  auto second = Echo("localMeChatMessageId:2", "two");
  // The failure comes with a new line object that merely has the same local id, so the chat has to
  // find the echo by that id and mark the object it holds.
  chat->MarkIncorrectMessage(Line("localMeChatMessageId:1", kOwn, "one"), false);
  EXPECT_TRUE(first->isError);
  EXPECT_FALSE(second->isError);
  // The server's copy arrives before the answer, so it is held back and not yet listed. The
  // confirmation below pairs it with the second echo, which takes the id s2 in place. Two lines
  // remain: the failed one and this one.
  chat->OnNewChatMessage(Line("s2", kOwn, "two"));
  chat->ConfirmOwnMessage("localMeChatMessageId:2");
  EXPECT_EQ(second->id, "s2");
  EXPECT_EQ(first->id, "localMeChatMessageId:1") << "a failed echo is never confirmed";
  EXPECT_EQ(chat->lines().size(), 2u);

  // The echo is matched by the answer of its own request, never by its text. The server trims
  // the line: the echo still takes its copy, which shows as the server keeps it.
  auto trimmed = Echo("localMeChatMessageId:3", "  spaced out  ");
  // The copy lacks the outer spaces of the typed text, so a plain comparison of the two would find
  // no match. While it waits the list stays at 3 lines, and after the answer the echo shows the
  // copy's text.
  chat->OnNewChatMessage(Line("s3", kOwn, "spaced out"));
  EXPECT_EQ(chat->lines().size(), 3u) << "the copy waits for the answer, it is no second line";
  chat->ConfirmOwnMessage("localMeChatMessageId:3");
  EXPECT_EQ(trimmed->id, "s3");
  EXPECT_EQ(trimmed->text, "spaced out");
  EXPECT_EQ(chat->lines().size(), 3u);

  // The answer may come before the copy.
  auto early = Echo("localMeChatMessageId:4", "answered first");
  // With the answer first, the echo is accepted but has no copy yet. It then takes the next own
  // line that can be its copy, provided that comes within kEchoCopyWaitSeconds.
  chat->ConfirmOwnMessage("localMeChatMessageId:4");
  chat->OnNewChatMessage(Line("s4", kOwn, "answered first"));
  EXPECT_EQ(early->id, "s4");
  EXPECT_EQ(chat->lines().size(), 4u);

  // Two sends of the same text, the first refused: the failure marks the first, the second
  // takes the one copy.
  auto a = Echo("localMeChatMessageId:5", "same");
  auto b = Echo("localMeChatMessageId:6", "same");
  // One copy and two echoes of the same text: the text cannot say whose copy it is, so it is held
  // until an answer decides. The four lines from before and the two echoes make 6, and the copy
  // must not become a seventh.
  chat->OnNewChatMessage(Line("s6", kOwn, "same"));
  chat->MarkIncorrectMessage(Line("localMeChatMessageId:5", kOwn, "same"), false);
  EXPECT_TRUE(a->isError);
  EXPECT_EQ(a->id, "localMeChatMessageId:5");
  EXPECT_EQ(chat->lines().size(), 6u) << "the copy still waits for the second's answer";
  chat->ConfirmOwnMessage("localMeChatMessageId:6");
  EXPECT_EQ(b->id, "s6");
  EXPECT_FALSE(b->isError);
  EXPECT_EQ(chat->lines().size(), 6u);

  // An own line from elsewhere (no echo waiting) is added as any line; so is one that comes
  // while an echo waits that it cannot be the copy of.
  chat->OnNewChatMessage(Line("s7", kOwn, "from my phone"));
  EXPECT_EQ(chat->lines().size(), 7u);
  auto refused = Echo("localMeChatMessageId:8", "refused");
  // The echo that waits reads "refused", so this text cannot be its copy and holding it back would
  // hide a real line. It is listed at once: 7 lines, the echo and this one make 9.
  chat->OnNewChatMessage(Line("s8", kOwn, "from my tablet"));
  ASSERT_EQ(chat->lines().size(), 9u);
  EXPECT_EQ(chat->lines().back()->id, "s8");
  chat->MarkIncorrectMessage(Line("localMeChatMessageId:8", kOwn, "refused"), false);
  EXPECT_EQ(chat->lines().size(), 9u);
  EXPECT_TRUE(refused->isError);

  // Retry: the failed line leaves and goes out again as a new send.
  chat->MarkIncorrectMessage(second, false);
  ASSERT_TRUE(first->onErrorPressed);
  // Pressed through the line's own handler, as a row would do it. It opens the menu of a failed
  // send, which is the same shared popup menu that ordinary lines use.
  first->onErrorPressed({}, first);
  ASSERT_TRUE(ChatPopupMenu::isShown());
  EXPECT_FALSE(chat->isScrollingEnable()) << "no scroll under an open menu";
  // The first row of the failed-send menu is Retry. One press has to do several things: send the
  // text again, close the menu, let the list scroll and take the failed line out. The earlier
  // echoes were placed by hand, so this is the first send recorded.
  ChatPopupMenu::GetMenuInstance()->rows()[0]->OnClick();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "one");
  EXPECT_TRUE(chat->isScrollingEnable());
  for (const auto& l : chat->lines()) EXPECT_NE(l, first);

  // An image: one placeholder, replaced by the failed one, removed by the arrival of an image.
  chat->SendMessageImage(std::make_shared<Network::FileVorl>("p.png", std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(Of<ChatImageTechMessageData>().size(), 1u);
  // A failed image is reported without a line and with the second argument true. The chat has a
  // placeholder for it, and the count of 1 shows that the failed one took its place and did not
  // join it.
  chat->MarkIncorrectMessage(nullptr, true);
  ASSERT_EQ(Of<ChatImageTechMessageData>().size(), 1u);
  EXPECT_TRUE(Of<ChatImageTechMessageData>()[0]->isError);
  auto picture = Line("s6", kOwn, "sticker");
  picture->attachment.image = std::make_shared<AttachmentImage>();
  picture->attachment.image->urlPreview = "https://cdn/p.png";
  // An arriving line with an image attachment takes the placeholder away, even one that is already
  // marked as failed.
  chat->OnNewChatMessage(picture);
  EXPECT_TRUE(Of<ChatImageTechMessageData>().empty());
}

// An accepted line whose copy never comes takes no other line: an own line of another text (sent
// from another device) shows as a line of its own, and so does one of the same text once the
// echo waited its while.
TEST_F(RoomChatViewTest, AnAnsweredEchoTakesOnlyACopyItCanBeAndOnlyForAWhile) {
  auto lost = Echo("localMeChatMessageId:1", "hello");
  chat->ConfirmOwnMessage("localMeChatMessageId:1");
  // The echo has been accepted and now waits for its copy. This line passes it by without ending
  // the wait, which the later "hello" proves by still finding the echo.
  chat->OnNewChatMessage(Line("s1", kOwn, "from my phone"));
  EXPECT_EQ(lost->id, "localMeChatMessageId:1") << "another text is no copy of it";
  ASSERT_EQ(chat->lines().size(), 2u);
  EXPECT_EQ(chat->lines().back()->id, "s1");

  // Within the wait the copy still finds its line.
  Step(60 * 5);
  chat->OnNewChatMessage(Line("s2", kOwn, "hello"));
  EXPECT_EQ(lost->id, "s2");
  EXPECT_EQ(chat->lines().size(), 2u);

  // Past the wait a like line is a new one.
  auto late = Echo("localMeChatMessageId:2", "again");
  chat->ConfirmOwnMessage("localMeChatMessageId:2");
  // The wait is given in seconds and Step takes frames, hence the factor of 60; one second more
  // puts the clock safely past the end. The echo then keeps its local id, and the like line
  // becomes the fourth: s2, s1, the echo, s3.
  Step(static_cast<int>(60 * (RoomChatView::kEchoCopyWaitSeconds + 1)));
  chat->OnNewChatMessage(Line("s3", kOwn, "again"));
  EXPECT_EQ(late->id, "localMeChatMessageId:2");
  ASSERT_EQ(chat->lines().size(), 4u);
  EXPECT_EQ(chat->lines().back()->id, "s3");

  // A copy waiting for an answer is not one another line's answer takes.
  auto pending = Echo("localMeChatMessageId:3", "first");
  auto other = Echo("localMeChatMessageId:4", "second");
  chat->OnNewChatMessage(Line("s4", kOwn, "second"));
  // The held copy reads "second", so the answer for "first" must leave it alone although it is the
  // one copy waiting. The answer for the second echo then takes it. Four lines from before and two
  // echoes make 6, with no line added for the copy.
  chat->ConfirmOwnMessage("localMeChatMessageId:3");
  EXPECT_EQ(pending->id, "localMeChatMessageId:3") << "the held copy is the second line's";
  chat->ConfirmOwnMessage("localMeChatMessageId:4");
  EXPECT_EQ(other->id, "s4");
  EXPECT_EQ(chat->lines().size(), 6u);
}

TEST_F(RoomChatViewTest, GiftsBetweenOthersStackWithinTheWindowAndTheStackEnds) {
  // Stack settings reach the chat through Initialize, which also replaces its lines. Among the
  // bare flags, the third argument makes the player a host, the seventh a music room, and the last
  // one turns automatic translation on; other tests in the file pass them as true.
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
  auto sender = std::make_shared<ShortProfile>();
  sender->userId = 7;
  sender->firstName = "Eve";
  std::vector<std::string> mentions;
  chat->onMentioned.Add([&](const std::string& id) { mentions.push_back(id); });

  // Gifts to me are single lines (and mention me once a push); the others' make a stack.
  chat->OnUserGifted({Gift("g1", 7, 8), Gift("g2", 7, kOwn), Gift("g3", 7, kOwn)}, sender);
  // All three gifts come in one push. g1 goes to another player and opens a stack, while g2 and g3
  // go to the player as lines of their own. The push is reported as a mention once, with the id of
  // the first of the two.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"ChatGiftStackProfileMessage", "ChatGiftProfileMessage", "ChatGiftProfileMessage"}));
  EXPECT_EQ(mentions, (std::vector<std::string>{"g2"}));
  ASSERT_EQ(Of<GiftStackProfileMessageData>().size(), 1u);
  // Stack ids come from a running number: 0 here, 1 for the next stack and 2 after the room
  // change. A new room does not start the number again, so a stack of one room cannot be taken for
  // one of another.
  const std::string firstId = Of<GiftStackProfileMessageData>()[0]->id;
  EXPECT_EQ(firstId, "stack_message_0");

  // Within the window the stack grows in place.
  Step(60 * 10);
  // At 10 s the window of 25 s is still open. g4 comes from another player than g1 and joins all
  // the same: a stack gathers the room's gifts, not those of one sender.
  chat->OnUserGifted({Gift("g4", 9, 8)}, sender);
  ASSERT_EQ(Of<GiftStackProfileMessageData>().size(), 1u);
  EXPECT_EQ(Of<GiftStackProfileMessageData>()[0]->stack.size(), 2u);

  // Four player lines since then: the next gifts open a new stack, even inside the window.
  for (int i = 0; i < 4; ++i) chat->OnNewChatMessage(Line("p" + std::to_string(i), 9, "hi"));
  // The four lines have reached the threshold of 4. The clock still stands at 10 s, so by time
  // alone g5 would have joined the first stack.
  chat->OnUserGifted({Gift("g5", 9, 8)}, sender);
  ASSERT_EQ(Of<GiftStackProfileMessageData>().size(), 2u);
  EXPECT_EQ(Of<GiftStackProfileMessageData>()[1]->id, "stack_message_1");

  // A stack leaves 30 s after it was made.
  Step(60 * 21);
  // The first stack is now 31 s old and gone; g4 joining at 10 s did not prolong its life. The
  // second was made at 10 s, so it is 21 s old and stays.
  EXPECT_EQ(Of<GiftStackProfileMessageData>().size(), 1u) << "the first stack's lifetime ended";

  // A room change starts afresh: the next gifts do not join the last room's stack.
  chat->ClearCoroutines();
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
  // The last room's stack is 21 s old, inside its window, and no player line has come since. By
  // those two rules g6 would join it, so a stack of one gift shows that the room change ended it.
  chat->OnUserGifted({Gift("g6", 9, 8)}, sender);
  ASSERT_EQ(Of<GiftStackProfileMessageData>().size(), 1u);
  EXPECT_EQ(Of<GiftStackProfileMessageData>()[0]->stack.size(), 1u);
  EXPECT_EQ(Of<GiftStackProfileMessageData>()[0]->id, "stack_message_2");

  // Without gifts between others allowed, they never show, stacked or not.
  auto noOthers = StackConfig();
  noOthers->isGiftEnabled = false;
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, noOthers, false, false, 0, false, false, false);
  // Stacking is still enabled in these settings, so the permission for gifts between others has to
  // be asked before a stack is made.
  chat->OnUserGifted({Gift("g7", 9, 8)}, sender);
  EXPECT_TRUE(chat->lines().empty());
}

TEST_F(RoomChatViewTest, TheMenuShowsTheRowsTheLineAndThePlayerAllow) {
  config->translatorEnabled = true;
  config->translatorLang = "en";
  auto other = Line("o", 9, "hola");
  other->lang = "es";
  auto otherSameLang = Line("s", 9, "hi");
  otherSameLang->lang = "en";
  auto own = Line("m", kOwn, "mine");
  own->lang = "es";
  for (auto& l : {other, otherSameLang, own}) chat->OnNewChatMessage(l);
  struct Row {
    const char* name;
    std::shared_ptr<ChatMessageData> line;
    bool host;
    std::vector<std::string> rows;
  };
  // Reply and cancel stand in all four rows. Translate needs a line in another language than the
  // player's "en", and it is offered for the player's own "es" line too. Complain is for other
  // players' lines, and delete comes with the host flag.
  const Row rows[] = {
      {"another player's line in another language", other, false, {"reply", "ostrel_show_translate", "complain", "ostrel_cancel"}},
      {"in the player's language", otherSameLang, false, {"reply", "complain", "ostrel_cancel"}},
      {"a host sees delete", otherSameLang, true, {"reply", "ostrel_delete", "complain", "ostrel_cancel"}},
      {"the player's own line", own, false, {"reply", "ostrel_show_translate", "ostrel_cancel"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The host flag changes through a new Initialize, and the same three line objects go in again.
    // A line left selected by one row would therefore still be selected in the next, which is why
    // each row checks that closing the menu deselects it.
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{other, otherSameLang, own}, nullptr, r.host, false, 0, false, false, false);
    r.line->onMsgPressed({}, r.line);
    ASSERT_TRUE(chat->shownMenu());
    // VisibleRows gives the keys of the buttons and not their wording, so the check does not hang
    // on the language or on the loaded strings.
    EXPECT_EQ(chat->shownMenu()->VisibleRows(r.line), r.rows);
    EXPECT_TRUE(r.line->isSelected);
    ChatPopupMenu::GetMenuInstance()->OnHideButtonClicked();
    EXPECT_FALSE(r.line->isSelected) << "closing the menu deselects the line";
  }
  EXPECT_FALSE(ChatPopupMenu::Hide()) << "hiding a closed menu changes nothing";

  // Translate asks for the line's text; its answer goes to the line of the open menu.
  std::vector<std::string> asked;
  chat->onTranslate.Add([&](const std::string& text, const std::string& lang, const std::string& place, const std::shared_ptr<ChatMessageData>&) {
    asked.push_back(text + "|" + lang + "|" + place);
  });
  other->onMsgPressed({}, other);
  // rows() also holds hidden rows, so an index counts the buttons of the menu and not the ones in
  // sight. Translate is the second button of the room menu, index 1.
  ChatPopupMenu::GetMenuInstance()->rows()[1]->OnClick();
  EXPECT_EQ(asked, (std::vector<std::string>{"hola|es|room"}));
  // This call names no line and relies on the chat to remember which one was meant. OnTranslated
  // takes the line itself, which is what answers arriving out of order need.
  chat->SetTranslateText("hello");
  EXPECT_EQ(other->translationStatus, MessageTranslationStatus::Translated);
  EXPECT_EQ(other->translatedText, "hello");
}

TEST_F(RoomChatViewTest, TheListKeepsTheNewestLinesPastItsCap) {
  // Ids run from l0 to l and kMaxLines + 99, which is 100 lines too many. The oldest 100, l0 to
  // l99, leave, so l100 stands first.
  for (size_t i = 0; i < RoomChatView::kMaxLines + 100; ++i) chat->OnNewChatMessage(Line("l" + std::to_string(i), 9, "x"));
  const auto lines = chat->lines();
  ASSERT_EQ(lines.size(), RoomChatView::kMaxLines);
  EXPECT_EQ(lines.front()->id, "l100");
  EXPECT_EQ(lines.back()->id, "l" + std::to_string(RoomChatView::kMaxLines + 99));

  // The oldest line's menu is open: it stays, and the lines after it leave in its place.
  auto held = std::dynamic_pointer_cast<ChatMessageData>(lines.front());
  ASSERT_TRUE(held && held->onMsgPressed);
  held->onMsgPressed({}, held);
  ASSERT_TRUE(ChatPopupMenu::isShown());
  // Ten new lines need ten to leave. l100 cannot, since its menu is open, so l101 to l110 go in
  // its place and l111 moves up to second.
  for (int i = 0; i < 10; ++i) chat->OnNewChatMessage(Line("m" + std::to_string(i), 9, "x"));
  auto now = chat->lines();
  ASSERT_EQ(now.size(), RoomChatView::kMaxLines) << "the cap holds while a menu is open";
  EXPECT_EQ(now.front(), held);
  EXPECT_EQ(now[1]->id, "l111");
  EXPECT_EQ(now.back()->id, "m9");
  // Once the menu is closed the line is held no more, and the cap goes on working.
  ChatPopupMenu::GetMenuInstance()->OnHideButtonClicked();
  // Five more lines need five to leave. The held l100 is the oldest and goes now, followed by l111
  // to l114, which puts l115 in front.
  for (int i = 0; i < 5; ++i) chat->OnNewChatMessage(Line("n" + std::to_string(i), 9, "x"));
  now = chat->lines();
  ASSERT_EQ(now.size(), RoomChatView::kMaxLines);
  EXPECT_NE(now.front(), held);
  EXPECT_EQ(now.front()->id, "l115");
  EXPECT_EQ(now.back()->id, "n4");
}

// A full chat scrolls from its first lines to its newest when a line comes: the rows it made on
// the way are not kept, so what remains of them is about the rows in sight and a few spare.
TEST_F(RoomChatViewTest, ScrollingAFullChatToItsNewestLineKeepsOnlyAFewRows) {
  // Lines whose number divides by three wrap onto a second line, so the rows differ in height and
  // a position cannot be worked out from one fixed height.
  for (size_t i = 0; i < RoomChatView::kMaxLines; ++i)
    chat->OnNewChatMessage(Line("l" + std::to_string(i), 9, i % 3 ? "x" : "a longer line, long enough to wrap onto a second line"));
  Step(30);
  auto* list = engine::TemplateParts(root).Get<engine::VirtualList>("_messagesScroll");
  ASSERT_NE(list, nullptr);
  // Taken before the newest line comes, as the measure of how many rows the list makes for one
  // view. The bound at the end grows with it: 10 rows here would allow 26 children, however long
  // the chat is.
  const int inSight = list->createdItemViews();
  chat->OnNewChatMessage(Line("newest", 9, "y"));
  Step(30);
  EXPECT_TRUE(list->atEnd());
  // A last item without a view gives an empty name, so the check fails with a readable difference
  // and a null view is not followed.
  EXPECT_EQ(list->ViewForIndex(list->itemCount() - 1) ? list->ViewForIndex(list->itemCount() - 1)->name() : "", "Item ChatMessage");
  EXPECT_LE(static_cast<int>(list->sceneObject()->children().size()), 2 * inSight + 6);
}

TEST_F(RoomChatViewTest, ATranslationAnswerReachesTheLineThatAskedAndAFailureRestoresIt) {
  config->translatorEnabled = true;
  config->translatorLang = "en";
  auto first = Line("a", 9, "hola");
  first->lang = "es";
  auto second = Line("b", 9, "adios");
  second->lang = "es";
  // Automatic translation on: an asked line shows as in progress until its answer.
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{first, second}, nullptr, false, false, 0, false, false, true);
  // The event hands over the line that asked. Keeping it lets each answer go back to its own line,
  // whichever menu was opened in between.
  std::vector<std::shared_ptr<ChatMessageData>> asked;
  chat->onTranslate.Add([&](const std::string&, const std::string&, const std::string&, const std::shared_ptr<ChatMessageData>& line) {
    asked.push_back(line);
  });
  for (const auto& line : {first, second}) {
    line->onMsgPressed({}, line);
    ChatPopupMenu::GetMenuInstance()->rows()[1]->OnClick();
  }
  ASSERT_EQ(asked, (std::vector<std::shared_ptr<ChatMessageData>>{first, second}));
  EXPECT_EQ(first->translationStatus, MessageTranslationStatus::InProgress);
  EXPECT_EQ(second->translationStatus, MessageTranslationStatus::InProgress);
  // The first line's answer comes after the second was pressed, and goes to the first.
  chat->OnTranslated(asked[0], "hello");
  EXPECT_EQ(first->translatedText, "hello");
  EXPECT_EQ(first->translationStatus, MessageTranslationStatus::Translated);
  EXPECT_TRUE(second->translatedText.empty());
  // The second's translation fails: it shows its original again, and can be asked once more.
  chat->OnTranslationFailed(asked[1]);
  EXPECT_EQ(second->translationStatus, MessageTranslationStatus::Original);
  second->onMsgPressed({}, second);
  // The failed line offers translate again in the same place, and the third request shows that it
  // did not stay in progress.
  ChatPopupMenu::GetMenuInstance()->rows()[1]->OnClick();
  EXPECT_EQ(asked.size(), 3u);
}

TEST_F(RoomChatViewTest, TranslatorFailuresReachTheFailureHandlerAndSayWhy) {
  TranslatorController controller;
  InGameNotificationController notices;
  TranslationService service;
  service.SetupDependencies(&controller, &notices, nullptr);
  struct Row {
    const char* name;
    bool enabled;
    std::string notice;
  };
  const Row rows[] = {
      {"translator off: nothing is sent", false, "At this time, the translator is disabled"},
      {"no backend answer", true, "An error occurred, please try again later"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    config->translatorEnabled = r.enabled;
    int completed = 0, failed = 0;
    // Both failures are reported before the call returns: the counters are read without a Step in
    // between. The failure handler runs once, the completion handler not at all, and the player is
    // told why through a toast.
    service.SendMsgToTranslator("hola", "es", "room", [&](const std::string&) { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
    ASSERT_FALSE(notices.moderationToasts.empty());
    EXPECT_EQ(notices.moderationToasts.back(), r.notice);
  }
  EXPECT_EQ(TranslationService::ErrorText("wrong_params"), "Invalid language");
  EXPECT_EQ(TranslationService::ErrorText("service_error"), "Translation not available, please try later");

  // The server's translations reach the service's listeners, in order.
  std::vector<std::string> got;
  service.onAutoTranslationReceived.Add([&](const std::string& id, const std::string& text) { got.push_back(id + ":" + text); });
  // Raising the controller's own event stands in for the server. SetupDependencies linked the
  // service to it, so the service passes each translation on. Two for the same line both come
  // through, and neither is merged nor dropped.
  controller.onAutoTranslationReceived.Invoke("l1", "a");
  controller.onAutoTranslationReceived.Invoke("l1", "b");
  EXPECT_EQ(got, (std::vector<std::string>{"l1:a", "l1:b"}));
}

TEST_F(RoomChatViewTest, RowsShowTheSenderTheMentionAndTheFailedState) {
  // The text opens with the player's own name, which belongs to the mention, and holds "{0}",
  // which a text put through placeholder formatting would lose.
  auto other = Line("a", 9, "Own, hi {0}");
  auto own = Line("localMeChatMessageId:1", kOwn, "mine");
  chat->OnNewChatMessage(other);
  chat->OnNewChatMessage(own);
  Step(3);
  auto* row = chat->chatScroller()->FindWidget<ChatMessageView>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->namePart()->text(), "Bot9");
  const std::string shown = row->textPart()->renderedText();
  EXPECT_NE(shown.find("Own,"), std::string::npos) << shown;
  EXPECT_NE(shown.find("{0}"), std::string::npos) << "braces as typed: " << shown;
  auto* mine = chat->chatScroller()->FindWidget<MeChatMessageView>();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->namePart()->text(), "Own");
  EXPECT_FALSE(mine->isErrorShown());
  chat->MarkIncorrectMessage(own, false);
  Step(2);
  // The row is looked up again after the failure, since the list may bind another row to the line
  // when it changes.
  EXPECT_TRUE(chat->chatScroller()->FindWidget<MeChatMessageView>()->isErrorShown());
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

TEST(ChatMessageFrameViewDataTest, AFrameIsTheFirstEntryOfItsGoodForTheGenderOrForEither) {
  ChatMessageFrameViewData table;
  // One entry that cannot be read is skipped; the rest keep their order.
  table.ReadTable("1:2=rose|ROSE;broken;3:0=her|HER;3:1=his|HIS;9:1=only-his|ONLY-HIS;1:0=later|LATER");
  // An entry reads id, gender, the picture for others' bubbles and the one for own bubbles. The
  // rows below show the genders: 0 is female, 1 male and 2 either. Six entries stand in the text,
  // and without the unreadable one five remain.
  ASSERT_EQ(table._frameViewInfos.size(), 5u);
  struct Row {
    const char* name;
    const char* id;
    Gender gender;
    bool isMe;
    std::optional<std::string> sprite;
  };
  // Good 1 has an entry for either gender and, later, one for the female alone. Both fit the
  // second row, and "ROSE" shows that the earlier entry wins, not the more exact one.
  const Row rows[] = {
      {"either gender, another's bubble", "1", Gender::Male, false, "rose"},
      {"either gender, own bubble", "1", Gender::Female, true, "ROSE"},
      {"the female entry", "3", Gender::Female, false, "her"},
      {"the male entry, own bubble", "3", Gender::Male, true, "HIS"},
      {"only the other gender's entry", "9", Gender::Female, false, std::nullopt},
      {"a good without an entry", "5", Gender::Male, false, std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(table.GetFrame(r.id, r.gender, r.isMe), r.sprite) << r.name;
}

TEST_F(RoomChatViewTest, BubblesWearTheSendersNameMedalsFrameAndGradient) {
  auto& modules = Config::ModulesConfig::instance();
  modules.UpdateModules({{"achievement_medals", true, {"{}"}}, {"vip_system", true, {"{}"}}});
  auto wear = [](ShortProfile& p, const std::string& frameId) {
    ExpiredGood frame;
    frame.id = frameId;
    frame.type = Artifact::Type::MessageFrame;
    p.activeGoods.push_back(frame);
  };
  // The sender wears a crown frame (either gender), a gradient and two medals; the player a frame
  // good the chat has no picture for: no frame on the player's own bubbles.
  auto other = Line("a", 9, "hello");
  wear(*other->user, "4");
  other->user->messageColorGradient = std::make_shared<ColorGradient>();
  other->user->messageColorGradient->topColorCode = "#ff0000";
  other->user->messageColorGradient->bottomColorCode = "#0000ff";
  other->user->achievementMedals.resize(2);
  // The medals are given some kind because a medal has one; the test counts the views and does not
  // look at which kind they show.
  for (auto& m : other->user->achievementMedals) m.medalType = static_cast<MedalTypes>(1);
  stats->profile().gender = Gender::Male;
  wear(stats->profile(), "77");
  auto own = Line("b", kOwn, "mine");
  auto plain = Line("c", 10, "no looks");
  chat->OnNewChatMessage(other);
  chat->OnNewChatMessage(own);
  Step(3);
  auto* row = chat->chatScroller()->FindWidget<ChatMessageView>();
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->nameWithInfo(), nullptr);
  EXPECT_EQ(row->namePart()->text(), "Bot9");
  ASSERT_NE(row->nameWithInfo()->_achievementMedalsPanel, nullptr);
  EXPECT_EQ(dynamic_cast<Vorl::Medals::AchievementMedalsPanel*>(row->nameWithInfo()->_achievementMedalsPanel)->medalViews().size(), 2u);
  ASSERT_NE(row->frameView(), nullptr);
  EXPECT_TRUE(row->frameView()->isShown());
  EXPECT_EQ(row->frameView()->_frameImage->sprite(), "emoji:👑");
  ASSERT_NE(row->backgroundGradient(), nullptr);
  EXPECT_EQ(row->backgroundGradient()->effectGradient().Evaluate(0).r, 1.0f) << "the sender's own gradient";
  auto* mine = chat->chatScroller()->FindWidget<MeChatMessageView>();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->namePart()->text(), "Own");
  EXPECT_FALSE(mine->frameView()->isShown()) << "a frame good without a picture";
  // The same row, reused for a sender without looks, drops the frame, medals and gradient.
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{plain}, nullptr, false, false, 0, false, false, false);
  Step(3);
  row = chat->chatScroller()->FindWidget<ChatMessageView>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->namePart()->text(), "Bot10");
  EXPECT_FALSE(row->frameView()->isShown());
  EXPECT_TRUE(dynamic_cast<Vorl::Medals::AchievementMedalsPanel*>(row->nameWithInfo()->_achievementMedalsPanel)->medalViews().empty());
  // Red is full in white as well as in the last sender's "#ff0000", so green and blue are what
  // tell that the old gradient is gone.
  const auto white = row->backgroundGradient()->effectGradient().Evaluate(0);
  EXPECT_EQ(white.g, 1.0f);
  EXPECT_EQ(white.b, 1.0f);
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

TEST_F(RoomChatViewTest, ACompetitionLineShowsItsTypesTextButtonWinnersAndResult) {
  auto leader = [](uint64_t id, int place) {
    auto l = std::make_shared<Config::ToDCompetitionLeader>();
    l->user = std::make_shared<ShortProfile>();
    l->user->userId = id;
    l->place = place;
    return l;
  };
  // The second leader is null, so the winners' part has to show with just one of its two places
  // filled.
  auto pair = std::make_shared<Config::ToDCompetitionLeaderPair>(leader(1, 1), nullptr, kOwn);
  auto rank = std::make_shared<Config::ToDCompetitionRankInfo>();
  rank->title = "Daredevil";
  auto result = std::make_shared<Config::ToDCompetitionUserRankItem>(leader(kOwn, 3), rank);
  struct Row {
    const char* type;
    bool finished;
    const char* text;
    bool button;
  };
  const Row rows[] = {
      {"start", false, "The truth-or-dare competition has begun: do the tasks and climb the leaderboard!", true},
      {"cancel", false, "The truth-or-dare competition was cancelled", false},
      {"finishWin", true, "You won the truth-or-dare competition!", true},
      // A type the app does not know yet reads as news, never as its wire name.
      {"roundFive", false, "News of the truth-or-dare competition", true},
  };
  std::vector<std::string> pressed;
  chat->onTodCompetitionMsgClicked.Add([&](const std::string& type, const std::string& id) { pressed.push_back(type + "/" + id); });
  for (const auto& r : rows) {
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, nullptr, false, false, 0, false, false, false);
    // Finished competitions come with their leaders and the player's result. The short call passes
    // neither, and the line then has to hide both parts.
    if (r.finished) chat->ShowTodCompetitionChatMessage(r.type, "c1", pair, result);
    else chat->ShowTodCompetitionChatMessage(r.type, "c1");
    Step(3);
    auto* view = chat->chatScroller()->FindWidget<ToDCompetitionChatMessageView>();
    ASSERT_NE(view, nullptr) << r.type;
    EXPECT_EQ(view->textPart()->text(), r.text) << r.type;
    EXPECT_EQ(view->isButtonShown(), r.button) << r.type;
    EXPECT_EQ(view->areLeadersShown(), r.finished) << r.type;
    EXPECT_EQ(view->isMyResultShown(), r.finished) << r.type;
    // Initialize emptied the chat at the start of the row, so the first competition line is this
    // row's. The cancelled one has no button and is not pressed, which leaves three entries from
    // four rows.
    if (r.button) Of<ToDCompetitionMessageData>()[0]->onMsgPressed(r.type, "c1");
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"start/c1", "finishWin/c1", "roundFive/c1"}));
}

TEST_F(RoomChatViewTest, AQuizLineShowsItsQuestionOrItsAnswerWithThePrizeAndTheWinner) {
  auto winner = Person(77, "Mila");
  winner->gender = Gender::Female;
  struct Row {
    Config::QuizType type;
    std::shared_ptr<Profile> winner;
    bool reward;
    bool question;
    const char* result;
  };
  // The rows cover both sides of the view. A start and a hint show the question, and a win, a loss
  // and an unnamed type show the answer. Reward and winner come and go independently of each
  // other, so each panel is checked against its own field.
  const Row rows[] = {
      {Config::QuizType::QuizStart, nullptr, true, true, "Be the first to guess and win"},
      {Config::QuizType::QuizHint, nullptr, false, true, "Be the first to guess and win"},
      {Config::QuizType::QuizWin, winner, true, false, "Be the first to guess and win"},
      // A win without a winner reads the male text; a type the app does not name shows the answer.
      {Config::QuizType::QuizWin, nullptr, false, false, "Be the first to guess and win"},
      {Config::QuizType::QuizLose, nullptr, false, false, "Alas, no one gave the correct answer"},
      {static_cast<Config::QuizType>(9), nullptr, false, false, "Be the first to guess and win"},
  };
  for (const auto& r : rows) {
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
    auto quiz = std::make_shared<QuizMessageData>();
    quiz->id = "q";
    quiz->quizType = r.type;
    quiz->titleText = "Capital of France?";
    quiz->emojiText = "🗼";
    quiz->descriptionText = "Paris";
    if (r.reward) quiz->reward = std::make_shared<ProductBasic>(ProductBasic{3, ProductType::Coins});
    quiz->winner = r.winner;
    chat->OnQuizReceived(quiz);
    Step(3);
    auto* view = chat->chatScroller()->FindWidget<QuizMessageView>();
    ASSERT_NE(view, nullptr);
    engine::TemplateParts parts(view->sceneObject());
    // Reads the part's own active flag, and a part that is not in the template counts as hidden. A
    // part inside a hidden panel can still be active itself, so the panels are asked about, not
    // their contents.
    auto shown = [&](const char* name) {
      engine::SceneObject* o = parts.FindObject(name);
      return o && o->isActive();
    };
    // A missing text part gives a marker and not an empty string, so it cannot pass for a part
    // that is there but empty.
    auto text = [&](const char* name) {
      auto* t = parts.Find<engine::Text>(name);
      return t ? t->text() : std::string("<none>");
    };
    const std::string at = std::to_string(static_cast<int>(r.type));
    EXPECT_EQ(shown("_questionPanel"), r.question) << at;
    EXPECT_EQ(shown("_answerPanel"), !r.question) << at;
    if (r.question) {
      EXPECT_EQ(text("_questionTitleText"), "Capital of France?") << at;
      EXPECT_EQ(text("_questionEmojiText"), "🗼") << at;
      EXPECT_EQ(text("_questionCommentText"), "Paris") << at;
      EXPECT_EQ(shown("_questionRewardPanel"), r.reward) << at;
      if (r.reward) { EXPECT_EQ(text("_questionRewardCountText"), "x3") << at; }
    } else {
      EXPECT_EQ(text("_answerText"), "Paris") << at;
      EXPECT_EQ(shown("_answerRewardPanel"), r.reward) << at;
      EXPECT_EQ(shown("_answerWinnerPanel"), r.winner != nullptr) << at;
      if (r.winner) { EXPECT_EQ(parts.Find<Widgets::NameWithAdditionInfo>("_winnerName")->nameText()->text(), "Mila") << at; }
    }
    // This text is set for questions and answers alike, so it is checked after the branch. A loss
    // is the one case with another wording; the type 9, which has no name, falls back to the
    // common one.
    EXPECT_EQ(text("_winLoseText"), r.result) << at;
  }
}

TEST_F(RoomChatViewTest, NoticeLinesShowTheirOwnParts) {
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
  // The fruit roulette's big win: the amount in groups of three, the winner's name.
  auto winner = Person(77, "Mila");
  // Seven digits, so the grouping shows twice: 1234567 becomes "1 234 567" with a space between
  // the groups.
  chat->ShowFruitRouletteChatMessage(winner, 1234567);
  // The topic's character, from the configured address.
  auto templates = std::make_shared<Config::CommonPathTemplatesConfig>();
  templates->chatTopicsPathTemplates = std::make_shared<Config::CommonPathTemplate>();
  templates->chatTopicsPathTemplates->urlTemplate = "http://127.0.0.1:9/topics/{id}.png";
  // The template has to be in place before the topic line is shown: the view puts the topic's
  // characterImageId in place of {id}, so "owl" ends up as the picture's file name.
  Config::ModulesConfig::instance().GetModule<Config::CommonPathTemplatesConfig>()->Setup(templates, true);
  auto topic = std::make_shared<TopicMessageData>();
  topic->id = "t";
  topic->message = "What makes you laugh?";
  topic->characterImageId = "owl";
  chat->OnTopicReceived(topic);
  chat->ShowEntertainersChatMessage("The host");
  chat->ShowRoomBackgroundChangeChatMessage(winner);
  // All four notices stand in the chat together. Each view is found by its class, so their order
  // in the list plays no part.
  Step(3);
  auto* win = chat->chatScroller()->FindWidget<FruitRouletteWinChatMessageView>();
  ASSERT_NE(win, nullptr);
  EXPECT_NE(win->textPart()->text().find("1 234 567"), std::string::npos) << win->textPart()->text();
  auto* name = engine::TemplateParts(win->sceneObject()).Find<Widgets::NameWithAdditionInfo>("_nameWithAdditionInfo");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->nameText()->text(), "Mila");
  auto* topicView = chat->chatScroller()->FindWidget<TopicMessageView>();
  ASSERT_NE(topicView, nullptr);
  EXPECT_EQ(engine::TemplateParts(topicView->sceneObject()).Find<engine::Text>("_messageText")->text(), "What makes you laugh?");
  EXPECT_NE(topicView->characterImageUrl().find("/topics/owl.png"), std::string::npos) << topicView->characterImageUrl();
  auto* host = chat->chatScroller()->FindWidget<EntertainersChatMessageView>();
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->isBottleTurning());
  auto* bottle = engine::TemplateParts(host->sceneObject()).Find<engine::RectTransform>("_iconBottleRectTransform");
  ASSERT_NE(bottle, nullptr);
  // 30 frames are half a second, and at half a turn a second the bottle goes back 90 degrees,
  // which reads as 270. The 3 frames stepped before add about 9 degrees more, so the angle is near
  // 261, within the tolerance of 12.
  Step(30);
  // A quarter turn back from where it began (the angle reads from 0 to 360).
  EXPECT_NEAR(std::fmod(bottle->localEulerZ() + 360, 360), 270, 12) << "half a turn a second";
  auto* background = chat->chatScroller()->FindWidget<RoomChangeBackgroundMessageView>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(engine::TemplateParts(background->sceneObject()).Find<engine::Text>("_titleText")->text(),
            "Mila changed the background in the room");
}

TEST_F(RoomChatViewTest, TheVipPromotionKeepsItsOwnEmphasisAndShowsAConfiguredTextPlain) {
  struct Row {
    const char* name;
    const char* module;
    bool markup;
    const char* shown;
  };
  const Row rows[] = {
      {"the first design", R"({"vipSubscriptionDesignType":0})", true, "win the league"},
      {"the redesign without texts of its own", R"({"vipSubscriptionDesignType":1})", true, "win the league"},
      {"the redesign's configured text", R"({"vipSubscriptionDesignType":1,"adminMessageTexts":["<b>Go</b> VIP"]})", false,
       "<b>Go</b> VIP"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
    // The module is set after Initialize, so the design and its texts are read when the line is
    // shown and not when the room opens.
    Config::ModulesConfig::instance().UpdateModules({{"vip_subscription", true, {r.module}}});
    chat->ShowSVipChatMessage();
    Step(3);
    ASSERT_EQ(Of<SVipMessageData>().size(), 1u);
    auto* view = chat->chatScroller()->FindWidget<SVipChatMessageView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->textPart(), nullptr);
    // The promotion's built-in wording carries its own markup and is drawn with it. A text from
    // the settings is shown letter for letter, with its tags as plain characters, so configured
    // text cannot style the line.
    EXPECT_EQ(view->textPart()->showsMarkup(), r.markup) << view->textPart()->renderedText();
    if (r.markup) {
      EXPECT_EQ(view->textPart()->renderedText().find("&lt;b&gt;"), std::string::npos) << "no tag shows as text";
      EXPECT_NE(view->textPart()->renderedText().find(r.shown), std::string::npos) << view->textPart()->renderedText();
    } else {
      EXPECT_EQ(view->textPart()->text(), r.shown);
    }
  }
}

TEST_F(RoomChatViewTest, TheSpeakersRoomsLinesOfferTheirActionToWhomTheyConcern) {
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
  auto gift = [](const std::string& id, uint64_t from, uint64_t to) {
    auto g = std::make_shared<GiftAnswerMessageData>();
    g->id = id;
    g->senderId = from;
    g->receiverId = to;
    g->giftId = 3;
    g->count = 1;
    g->text = "a gift";
    return g;
  };
  std::vector<uint64_t> answered;
  chat->onGiftAnswerMsgClicked.Add([&](const std::shared_ptr<GiftAnswerMessageData>& g) { answered.push_back(g->senderId); });
  int joins = 0;
  chat->onSpeakersRoomJoinSlotMsgClicked.Add([&] { ++joins; });
  chat->OnSpeakersRoomUserGifted({gift("to-me", 5, kOwn)});
  Step(3);
  auto* toMe = chat->chatScroller()->FindWidget<GiftAnswerMessageView>();
  ASSERT_NE(toMe, nullptr);
  EXPECT_TRUE(toMe->isAnswerShown()) << "the receiver answers a gift";
  EXPECT_EQ(engine::TemplateParts(toMe->sceneObject()).Find<engine::Text>("_buttonText")->text(), "Answer >>");
  // Clicks the button in the row and not the line's handler, so the whole way from the view
  // through the line to the chat's event is covered. The event hands over the gift, whose sender 5
  // is the one to answer.
  engine::TemplateParts(toMe->sceneObject()).Find<engine::Button>("_button")->Click();
  EXPECT_EQ(answered, (std::vector<uint64_t>{5}));

  // Takes the first gift's line away. Both gifts use the same view class, so the search below
  // could otherwise find the row that does offer an answer.
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
  chat->OnSpeakersRoomUserGifted({gift("between-others", 5, 6)});
  chat->ShowSpeakersRoomJoinSlotMessage();
  Step(3);
  auto* others = chat->chatScroller()->FindWidget<GiftAnswerMessageView>();
  ASSERT_NE(others, nullptr);
  EXPECT_FALSE(others->isAnswerShown()) << "a gift between others has no answer";
  auto* join = chat->chatScroller()->FindWidget<SpeakersRoomJoinSlotMessageView>();
  ASSERT_NE(join, nullptr);
  EXPECT_EQ(engine::TemplateParts(join->sceneObject()).Find<engine::Text>("_buttonText")->text(), "Join Slot >>");
  engine::TemplateParts(join->sceneObject()).Find<engine::Button>("_button")->Click();
  EXPECT_EQ(joins, 1);
}

TEST_F(RoomChatViewTest, ATaskLineIsBuiltOfPiecesAndHoldsTheBottomForItsLockTime) {
  auto context = std::make_shared<Config::ShortToDContext>();
  context->user = std::make_shared<ShortProfile>();
  context->user->userId = 9;
  context->user->firstName = "<b>Zed</b>";
  context->text = "Sing {0} a song";
  context->isCompleted = false;
  std::vector<uint64_t> opened;
  chat->onAvatarClicked.Add([&](const std::shared_ptr<Profile>& p) { opened.push_back(p ? p->userId : 0); });
  // The 5 is the lock time in seconds, during which the task stays the last line. Tests that do
  // not care about the lock pass 0.
  chat->ShowToDMessage(context, 5, nullptr, true);
  Step(3);
  auto* view = chat->chatScroller()->FindWidget<ToD::ChatToDMessageView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->namePart()->text(), "<b>Zed</b>") << "a name shows as typed";
  auto* text = view->GetElement<TextPanelMessagePart>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->shownText(), "Sing {0} a song");
  EXPECT_TRUE(view->isFailedShown());
  // The handler is given a short profile while the event passes on a full one, so the chat
  // converts it on the way and the id has to survive. A lost profile would be recorded as 0.
  Of<ChatToDMessageData>()[0]->onAvatarPressed(context->user);
  EXPECT_EQ(opened, (std::vector<uint64_t>{9}));

  // Locked: new lines go above the task until the lock time ends or the chat is opened wide.
  chat->OnNewChatMessage(Line("a", 10, "first"));
  EXPECT_EQ(chat->lines().back()->type(), "ChatToDMessage");
  // Six seconds are past the lock of 5 s, so the next line goes below the task again.
  Step(60 * 6);
  chat->OnNewChatMessage(Line("b", 10, "second"));
  EXPECT_EQ(chat->lines().back()->id, "b");
  chat->ShowToDMessage(context, 5, nullptr, true);
  // The second task line starts a new lock of 5 s and no time passes after it, so the press on the
  // expand button is what ends the lock here.
  chat->OnExpandButtonPressed();
  chat->OnNewChatMessage(Line("c", 10, "third"));
  EXPECT_EQ(chat->lines().back()->id, "c");
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

// A task line's body by its kind, read from the server's context: the pieces each kind is built of,
// the answer as typed, a task not done with only its header, and the look-alike picture's zoom.
TEST_F(RoomChatViewTest, ATaskLinesBodyIsBuiltOfThePiecesOfItsKind) {
  const std::string user = R"("user":{"userId":9,"firstName":"Zed"})";
  const std::string other = R"("anotherUser":{"userId":4,"firstName":"Ann"})";
  struct Row {
    ActivityTypeEnum type;
    std::string json;
    std::vector<std::string> parts;  // the kinds of pieces built, by name
  } rows[] = {
      {ActivityTypeEnum::Empty, "{" + user + R"(,"text":"t","isCompleted":true})", {}},
      {ActivityTypeEnum::UglyItem, "{" + user + R"(,"text":"ugly","isCompleted":true,"imageUrl":"http://img/{resolution}/u.png"})", {"imageWithText"}},
      {ActivityTypeEnum::AvatarMask, R"({"user":{"userId":9,"active_goods":[{"type":0,"id":3}]},"text":"mask","isCompleted":true})", {"playerIcon"}},
      {ActivityTypeEnum::GetPoints, "{" + user + R"(,"text":"points","isCompleted":true,"imageUrl":"c.png","amount":12500})", {"column", "count"}},
      {ActivityTypeEnum::Text, "{" + user + "," + other + R"(,"text":"about Ann","isCompleted":true,"answer":"<i>nice</i>"})", {"column", "avatar", "answer"}},
      {ActivityTypeEnum::PrescriptText, "{" + user + R"(,"text":"pick","isCompleted":true,"answer":""})", {"column"}},
      {ActivityTypeEnum::WhoLooksLike, "{" + user + "," + other + R"(,"text":"looks like","isCompleted":true,"imageUrl":"face.png","zoomPicInfo":{"imageId":"face","dialogText":"So alike"}})", {"column", "picture"}},
      {ActivityTypeEnum::WhoLooksLike, "{" + user + "," + other + R"(,"text":"looks like","isCompleted":false})", {}},
      {ActivityTypeEnum::Vorl, "{" + user + "," + other + R"(,"text":"kiss","isCompleted":true})", {"column", "vorl"}},
      {ActivityTypeEnum::Vorl, "{" + user + R"(,"text":"kiss","isCompleted":false})", {}},
      {ActivityTypeEnum::WhatPictureYouLike, "{" + user + R"(,"text":"liked","isCompleted":true,"imageUrl":"p.png"})", {"column", "picture"}},
  };
  std::vector<std::string> zooms;
  chat->onToDZoomPictureClicked.Add([&](const std::string& text, const std::string& imageId, const std::shared_ptr<UserPhoto>&) {
    zooms.push_back(text + " " + imageId);
  });
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(Records::EnumText(r.type)) + " " + r.json);
    auto context = Config::ParseChatContext(r.type, r.json);
    ASSERT_NE(context, nullptr);
    // One line at a time, so the row shown is this one.
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
    chat->ShowToDMessage(context, 0, nullptr, true);
    Step(3);
    // Matches the row by the very context object shown in this round, so a row that still carries
    // an earlier task is not taken for it.
    auto* view = chat->chatScroller()->FindWidget<ToD::ChatToDMessageView>(
        [&](const ToD::ChatToDMessageView& v) { return v.data() && v.data()->context == context; });
    ASSERT_NE(view, nullptr);
    // The names are pushed in the order of the checks below, and whole vectors are compared. A
    // row's parts therefore have to be listed in this order, for example "column" before "count".
    std::vector<std::string> built;
    if (view->GetElement<ToD::ToDImageWithTextMessagePart>()) built.push_back("imageWithText");
    if (view->GetElement<ToD::ToDPlayerIconWithTextMessagePart>()) built.push_back("playerIcon");
    if (view->GetElement<VerticalLayoutContainerMessagePart>()) built.push_back("column");
    if (view->GetElement<CountResourcePanelMessagePart>()) built.push_back("count");
    // A line with the vorl piece can also yield a player avatar. It is counted as "avatar" only
    // when that piece is absent; otherwise the vorl row would have to list both.
    if (view->GetElement<PlayerAvatarMessagePart>() && !view->GetElement<AvatarWithVorlIconMessagePart>()) built.push_back("avatar");
    if (view->GetElement<ToD::ToDAnswerMessagePart>()) built.push_back("answer");
    if (view->GetElement<AvatarWithImageMessagePart>()) built.push_back("picture");
    if (view->GetElement<AvatarWithVorlIconMessagePart>()) built.push_back("vorl");
    EXPECT_EQ(built, r.parts);
    EXPECT_EQ(view->isFailedShown(), !context->isCompleted);
    // The amount of 12500 is cut to whole thousands, as the pieces do with smaller counts.
    if (auto* count = view->GetElement<CountResourcePanelMessagePart>()) { EXPECT_EQ(count->shownCount(), "x12K"); }
    if (auto* answer = view->GetElement<ToD::ToDAnswerMessagePart>()) { EXPECT_EQ(answer->shownText(), "<i>nice</i>") << "as typed"; }
    if (auto* image = view->GetElement<ToD::ToDImageWithTextMessagePart>()) {
      EXPECT_EQ(image->shownText(), "ugly");
      EXPECT_EQ(image->imageUrl().find("{resolution}"), std::string::npos) << "the resolution is put in";
    }
    if (auto* icon = view->GetElement<ToD::ToDPlayerIconWithTextMessagePart>()) { EXPECT_EQ(icon->shownUserId(), 9u); }
    // Two kinds of task build this piece, and both are pressed. Just the look-alike task carries
    // zoom info, so one entry is recorded, made of its dialog text and its image id.
    if (auto* picture = view->GetElement<AvatarWithImageMessagePart>()) picture->OnImagePressed();
  }
  EXPECT_EQ(zooms, (std::vector<std::string>{"So alike face"})) << "a picture without its zoom info opens nothing";
}

TEST_F(RoomChatViewTest, OpeningTheChatOffersTheTranslatorThenTheReplyTutorialEachOnce) {
  config->translatorEnabled = true;
  config->translatorLang = "en";
  auto spanish = Line("a", 9, "hola");
  spanish->lang = "es";
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{spanish}, nullptr, false, false, 0, false, false, false);
  Step(3);
  chat->CheckRoomTutorial(root);
  // Half a second is too early for the tutorial. Twenty frames more make 50, about 0.83 s, so the
  // wait ends somewhere between the two checks, and the later Step(50) calls go past it in one go.
  Step(30);
  EXPECT_EQ(chat->translatorTutorial(), nullptr) << "it waits a moment after the chat opens";
  Step(20);
  ASSERT_NE(chat->translatorTutorial(), nullptr);
  EXPECT_NE(chat->shownMenu(), nullptr) << "the line's menu is open for it";
  EXPECT_TRUE(spanish->isSelected);
  // The flag is stored while the tutorial is still on screen. Cancelling it below therefore counts
  // as having seen it, and the next opening goes on to the reply tutorial.
  EXPECT_EQ(engine::Preferences::GetInt("chatTutorialRoomShown"), 1);
  chat->OnCancelButtonPressed();
  Step(2);
  EXPECT_EQ(chat->translatorTutorial(), nullptr);
  EXPECT_TRUE(chat->isScrollingEnable());

  // Seen once: the next opening offers the reply tutorial, whose hand stops on a press.
  chat->CheckRoomTutorial(root);
  Step(50);
  EXPECT_EQ(chat->translatorTutorial(), nullptr);
  ReplyTutorial* reply = chat->replyTutorial();
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->isSliding());
  reply->OnContainerPressed();
  EXPECT_FALSE(reply->isSliding());
  chat->ReplyMessage(spanish);
  Step(2);
  EXPECT_EQ(chat->replyTutorial(), nullptr) << "answering a line closes it";
  EXPECT_EQ(engine::Preferences::GetInt("chatReplyTutorialRoomShown"), 1);
  // Both flags are stored by now, so a third opening has nothing left to offer.
  chat->CheckRoomTutorial(root);
  Step(50);
  EXPECT_EQ(chat->translatorTutorial(), nullptr);
  EXPECT_EQ(chat->replyTutorial(), nullptr);
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

TEST_F(RoomChatViewTest, EmojiGoInWhereTheCaretStoodAndTheCaretMovesPastThem) {
  struct Row {
    const char* name;
    const char* text;
    int caret;
    std::vector<std::string> emoji;
    const char* shown;
    int caretAfter;
  };
  // The caret counts whole characters, not bytes or UTF-16 units. In the second row it stands at
  // 2, after the letter that takes two bytes, and the emoji with its four bytes moves it by one,
  // to 3.
  const Row rows[] = {
      {"at the start", "héllo", 0, {"😀"}, "😀héllo", 1},
      {"after a two-byte letter", "héllo", 2, {"😀"}, "hé😀llo", 3},
      {"two in a row keep their order", "ab", 1, {"🍾", "💋"}, "a🍾💋b", 3},
      {"an empty input", "", 0, {"👋"}, "👋", 1},
  };
  for (const auto& r : rows) {
    chat->inputPanel()->SetText(r.text);
    chat->inputPanel()->SetCaretPosition(r.caret);
    // The presses insert at the remembered place and move it on, so it has to be stored before
    // them. In the third row the first emoji goes in at 1 and moves the place to 2, the second
    // goes in there, and the caret ends at 3.
    chat->RememberCaretPosition();
    for (const auto& e : r.emoji) chat->OnEmojiPressed(e);
    EXPECT_EQ(chat->inputPanel()->text(), r.shown) << r.name;
    EXPECT_EQ(chat->inputPanel()->caretPosition(), r.caretAfter) << r.name;
  }
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

TEST_F(RoomChatViewTest, DraggingTheHandleOpensTheChatPastHalfWayOrOnAQuickFlick) {
  // The chat fills the bottom of the screen, 330 high when collapsed.
  const float screen = engine::RectTransform::Of(root)->parentRect()->height();
  // The free height above the collapsed chat, which is also the way its top edge travels to open
  // fully. A screen of 1000 would give 670.
  const float collapsedTop = screen - 330;
  engine::SceneObject::Destroy(root);
  Step(1);
  struct Row {
    const char* name;
    float dragUpBy;  // from the chat's top edge
    int frames;      // how long the drag takes
    bool expanded;
  };
  // Distance and time both count. 60 units in 10 frames are 360 a second and open the chat, while
  // the same 60 in a whole second are too slow. The last row moves at 120 a second but covers only
  // 10 units.
  const Row rows[] = {
      {"past half way", collapsedTop * 0.6f, 60, true},
      {"a quick flick", 60, 10, true},
      {"a slow short drag", 60, 60, false},
      {"a flick too short", 10, 5, false},
  };
  for (const auto& r : rows) {
    root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomChatView", engine::Ui::canvas());
    auto* chatRt = engine::RectTransform::Of(root);
    // Stretches the panel over its parent and pulls the top edge down by the free height, which
    // leaves 330. From here topOffset runs from minus collapsedTop, collapsed, to 0, fully open.
    chatRt->SetAnchorMin({0, 0});
    chatRt->SetAnchorMax({1, 1});
    chatRt->SetOffsetMin({0, 0});
    chatRt->SetOffsetMax({0, -collapsedTop});
    Step(2);
    chat = root->FindComponent<RoomChatView>();
    ASSERT_NE(chat, nullptr);
    int opened = 0;
    chat->onChatExpanded.Add([&] { ++opened; });
    engine::PointerInput e;
    e.position = {100, 330};
    chat->OnExpandBeginDrag(e);
    // Time passes between the start and the single move that follows, so the number of frames sets
    // the speed of the drag.
    Step(r.frames);
    e.position.y += r.dragUpBy;
    chat->OnExpandDrag(e);
    EXPECT_NEAR(chat->topOffset(), -collapsedTop + r.dragUpBy, 1.0f) << r.name << ": the top follows the finger";
    chat->OnExpandEndDrag(e);
    EXPECT_EQ(chat->expanded(), r.expanded) << r.name;
    EXPECT_EQ(opened, r.expanded ? 1 : 0) << r.name;
    // Let go, the chat eases to its place.
    Step(120);
    EXPECT_NEAR(chat->topOffset(), r.expanded ? 0.0f : -collapsedTop, 1.0f) << r.name;
    // Opened wide, the head panel covers no line: the list starts below it.
    engine::TemplateParts chatParts(root);
    // Corner 1 gives the list's top edge and corner 0 the head panel's bottom. With y growing
    // upward, a list that starts below the panel has the smaller value.
    const float listTop = engine::RectTransform::Of(chatParts.FindObject("_messagesScroll"))->worldCorners()[1].y;
    const float headBottom = engine::RectTransform::Of(chatParts.FindObject("_headPanel"))->worldCorners()[0].y;
    if (r.expanded) { EXPECT_LE(listTop, headBottom + 0.5f) << r.name; }
    else EXPECT_GT(listTop, headBottom) << r.name << ": collapsed, the head panel is not there to avoid";
    engine::SceneObject::Destroy(root);
    Step(1);
  }
  root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomChatView", engine::Ui::canvas());
  Step(2);
  chat = root->FindComponent<RoomChatView>();
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

TEST_F(RoomChatViewTest, APointerOffTheOpenMenuIsOutsideIt) {
  auto line = Line("a", 9, "hello");
  chat->OnNewChatMessage(line);
  Step(3);
  line->onMsgPressed({40, 120, 300, 60}, line);
  Step(2);
  ASSERT_TRUE(ChatPopupMenu::isShown());
  engine::SceneObject* panel = ChatPopupMenu::GetMenuInstance()->panel();
  ASSERT_NE(panel, nullptr);
  const auto corners = engine::RectTransform::Of(panel)->worldCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the panel's centre. The second
  // position is 40 beyond corner 2 on both axes, clear of the panel whatever its size.
  engine::Ui::SetPointerPositionForTests({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  EXPECT_FALSE(ChatPopupMenu::isMouseOutsideMenu());
  engine::Ui::SetPointerPositionForTests({corners[2].x + 40, corners[2].y + 40});
  EXPECT_TRUE(ChatPopupMenu::isMouseOutsideMenu());
}

}  // namespace
}  // namespace Vorl::Chat

namespace Vorl::Chat {
namespace {

TEST_F(RoomChatViewTest, AStackOpensIntoOneGiftCardEachAndClosesBackToItsCover) {
  chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, false, false);
  auto sender = std::make_shared<ShortProfile>();
  sender->userId = 7;
  sender->firstName = "Eve";
  std::vector<uint64_t> avatars;
  chat->onGiftAvatarClicked.Add([&](const std::shared_ptr<ShortProfile>& p) { avatars.push_back(p ? p->userId : 0); });
  std::vector<bool> expands;
  chat->onStackMessageClicked.Add([&](bool expand) { expands.push_back(expand); });
  // Asks whether the part is active together with its parents. A text inside the hidden cover then
  // counts as not shown, even if its own flag is still on.
  auto shown = [](GiftStackProfileMessageView* v, const char* name) {
    engine::SceneObject* o = engine::TemplateParts(v->sceneObject()).FindObject(name);
    return o && o->isActiveInTree();
  };
  auto text = [](GiftStackProfileMessageView* v, const char* name) {
    auto* t = engine::TemplateParts(v->sceneObject()).Find<engine::Text>(name);
    return t ? t->text() : std::string("<none>");
  };

  // One gift: its receiver's text on the cover, nothing to open.
  chat->OnUserGifted({Gift("g1", 7, 8, 5)}, sender);
  Step(3);
  auto* view = chat->chatScroller()->FindWidget<GiftStackProfileMessageView>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(shown(view, "_receiverText"));
  EXPECT_FALSE(shown(view, "_expandPanel"));

  // Three gifts, the last of another kind: the count is of the last gift's kind only.
  auto two = Gift("g2", 7, 9, 5);
  // A count of 2 makes this entry differ from the single gifts. It is pushed third, so it stands
  // at index 2 once the stack is open, and its card there shows x2.
  two->count = 2;
  chat->OnUserGifted({Gift("g3", 7, 10, 6)}, sender);
  chat->OnUserGifted({two}, sender);
  chat->OnUserGifted({Gift("g4", 7, 11, 6)}, sender);
  Step(3);
  view = chat->chatScroller()->FindWidget<GiftStackProfileMessageView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(shown(view, "_receiverText"));
  EXPECT_TRUE(shown(view, "_expandPanel"));
  EXPECT_EQ(text(view, "_expandText"), "and 4 more messages");
  // g4 came last, so its kind 6 is the one counted: g3 and g4 add up to 2. The gifts of kind 5, g1
  // and the pair in g2, are left out, and g2 lying between the two does not break the count.
  EXPECT_EQ(text(view, "_giftCountText"), "x2") << "two gifts of kind 6, one each";
  EXPECT_TRUE(view->elements().empty());

  // Opened: the cover gives way to one card a gift, in the stack's order, each pressable. The
  // list binds the row again as it changes, so the row is looked up after each step.
  auto row = [this] { return chat->chatScroller()->FindWidget<GiftStackProfileMessageView>(); };
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_expandButton")->Click();
  Step(2);
  // The assignment inside the check renews the pointer and fails at once if the row is missing.
  // The pointer from before the Step must not be used any more.
  ASSERT_NE(view = row(), nullptr);
  EXPECT_FALSE(shown(view, "_stackCover"));
  EXPECT_TRUE(shown(view, "_stackElements"));
  ASSERT_EQ(view->elements().size(), 4u);
  EXPECT_EQ(view->elements()[2]->data()->id, "g2");
  EXPECT_EQ(engine::TemplateParts(view->elements()[2]->sceneObject()).Find<engine::Text>("_giftCountText")->text(), "x2");
  engine::TemplateParts(view->elements()[0]->sceneObject()).Find<engine::Button>("_avatarButton")->Click();
  EXPECT_EQ(avatars, (std::vector<uint64_t>{7}));

  // A gift joining while it is open keeps it open, one card more.
  chat->OnUserGifted({Gift("g5", 7, 12, 6)}, sender);
  Step(3);
  ASSERT_NE(view = row(), nullptr);
  // The row was bound anew for the fifth gift and still shows its cards, so the open state
  // outlives the single binding.
  EXPECT_EQ(view->elements().size(), 5u);

  // Closed: the cards go and the cover comes back.
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_collapseButton")->Click();
  Step(2);
  ASSERT_NE(view = row(), nullptr);
  EXPECT_TRUE(view->elements().empty());
  EXPECT_TRUE(shown(view, "_stackCover"));
  EXPECT_FALSE(shown(view, "_stackElements"));
  // The event tells the direction, true for opening and false for closing. The gift that joined in
  // between raised none.
  EXPECT_EQ(expands, (std::vector<bool>{true, false}));
}

TEST_F(RoomChatViewTest, ALinesOwnPartsShowItsStateAndPassItsPresses) {
  // A pressed line wears the selected bubble while its menu is open, the plain one after.
  auto line = Line("a", 9, "hello");
  chat->OnNewChatMessage(line);
  Step(3);
  // Finds the row anew at each call, because the list may bind it again after a press. A missing
  // row or picture gives a marker that matches neither sprite.
  auto bubbleSprite = [this] {
    auto* said = chat->chatScroller()->FindWidget<ChatMessageView>();
    auto* bubble = said ? engine::TemplateParts(said->sceneObject()).Find<engine::Image>("_back") : nullptr;
    return bubble ? bubble->sprite() : std::string("<none>");
  };
  EXPECT_EQ(bubbleSprite(), "Sprites/chat_bubble.png");
  engine::TemplateParts(chat->chatScroller()->FindWidget<ChatMessageView>()->sceneObject()).Find<engine::Button>("_msgButton")->Click();
  Step(2);
  EXPECT_EQ(bubbleSprite(), "Sprites/chat_bubble_selected.png");
  chat->OnCancelButtonPressed();
  Step(2);
  EXPECT_EQ(bubbleSprite(), "Sprites/chat_bubble.png");

  // A picture on its way shows the spinner; a failed one only the failure.
  auto file = std::make_shared<Network::FileVorl>();
  chat->SendMessageImage(file);
  Step(3);
  auto* upload = chat->chatScroller()->FindWidget<ChatMessageImageTechView>();
  ASSERT_NE(upload, nullptr);
  engine::TemplateParts uploadParts(upload->sceneObject());
  auto* spinner = uploadParts.Find<UI::LoadingSpinner>("_uploadSpinner");
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->sceneObject()->isActiveInTree());
  EXPECT_FLOAT_EQ(spinner->alpha(), 1.0f);
  EXPECT_FALSE(uploadParts.FindObject("_errorElements")->isActive());

  // A sticker answer shows the line it answers and its press opens the menu beside the sticker.
  auto sticker = Line("s", 9, "sticker");
  sticker->stickerId = 12;
  // The sticker carries only the id of the line it answers. The quote's text "hello" has to come
  // from the chat, which holds that line from the start of the test.
  sticker->replyId = "a";
  chat->OnNewChatMessage(sticker);
  Step(3);
  ASSERT_EQ(sticker->type(), std::string("ChatStickerReplyMessage"));
  auto* answer = chat->chatScroller()->FindWidget<ChatStickerReplyMessageView>();
  ASSERT_NE(answer, nullptr);
  engine::TemplateParts answerParts(answer->sceneObject());
  auto* quote = answerParts.Find<ChatMessageReplyPanel>("_chatReplyPanel");
  ASSERT_NE(quote, nullptr);
  EXPECT_TRUE(quote->isShown());
  EXPECT_EQ(quote->textView()->shownMessage(), "hello");
  ASSERT_NE(answerParts.Find<engine::Button>("_stickerMsgButton"), nullptr);
  answerParts.Find<engine::Button>("_stickerMsgButton")->Click();
  Step(2);
  EXPECT_NE(chat->shownMenu(), nullptr);
  chat->OnCancelButtonPressed();

  // The locked area over the input tells where it is when pressed.
  std::vector<engine::Rect> locked;
  chat->onLockedAreaClicked.Add([&](engine::Rect r) { locked.push_back(r); });
  chat->SetActiveLockedArea(true);
  ASSERT_TRUE(chat->lockedArea()->isActive());
  chat->lockedArea()->FindComponent<engine::Button>()->Click();
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_GT(locked[0].width, 0);
  EXPECT_EQ(chat->advancedInputContainerRect(), engine::RectTransform::Of(chat->inputPanel()->sceneObject()));
}

// A quote panel looks for its views again at every showing while they are missing; its own button
// still takes the press once, however often the panel was shown.
TEST_F(RoomChatViewTest, AQuoteWithoutItsViewsAnswersAPressOnceAfterManyShowings) {
  // This root hides the fixture's member of the same name: the panel comes from a prefab of its
  // own and not from the chat.
  engine::SceneObject* root = engine::Prefabs::Instantiate("ReplyPanelWithoutViewsTestPanel", engine::Ui::canvas());
  ASSERT_NE(root, nullptr);
  auto* panel = root->FindComponent<ChatMessageReplyPanel>();
  ASSERT_NE(panel, nullptr);
  int pressed = 0;
  auto line = Line("q", 5, "quoted");
  line->onReplyPressed = [&](const std::shared_ptr<Widgets::AScrollElementData>&) { ++pressed; };
  // Three rounds and the showing after them make four. If each showing added its own press
  // handler, the single click below would count 4.
  for (int i = 0; i < 3; ++i) {
    panel->ShowReply(line);
    panel->Hide();
  }
  panel->ShowReply(line);
  Step(1);
  root->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(pressed, 1);
}

TEST_F(RoomChatViewTest, ASidewaysSwipePastTheReplyPointAnswersTheLineAndTheLineSpringsBack) {
  struct Row {
    const char* name;
    bool repliesOn;
    engine::Vector2 step;  // each of ten drag events
    bool answered;
    bool iconAtTheEnd;     // before the release
  };
  // The step is applied ten times: 30 sideways adds up to 300 and passes the reply point, while 5
  // adds up to 50 and does not. The third row moves 400 up against 100 sideways, so the drag
  // belongs to the list.
  const Row rows[] = {
      {"far to the right", true, {30, 2}, true, true},
      {"short of the reply point", true, {5, 0}, false, false},
      {"mostly up: the list scrolls", true, {10, 40}, false, false},
      {"to the left", true, {-30, 0}, false, false},
      {"replies switched off", false, {30, 2}, false, false},
  };
  for (const auto& r : rows) {
    Config::ModulesConfig::instance().UpdateModules({{"reply_messages", r.repliesOn, {"{}"}}});
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, nullptr, false, false, 0, false, false, false);
    auto line = Line("a", 9, "answer me");
    chat->OnNewChatMessage(line);
    Step(3);
    int answered = 0;
    line->onReply = [&](const std::shared_ptr<ChatReplyMessageDataBase>& l) { answered += l == line; };
    auto* view = chat->chatScroller()->FindWidget<ChatMessageView>();
    ASSERT_NE(view, nullptr) << r.name;
    // The row was made before the test put its own onReply on the line, so it is bound to the line
    // once more before the swipe.
    view->SetupData(line);
    engine::TemplateParts parts(view->sceneObject());
    auto* scroller = parts.Find<MessageReplyScroller>("_replyScroller");
    auto* content = parts.Find<engine::RectTransform>("_replyScrollPlaceholder");
    ASSERT_TRUE(scroller && content) << r.name;
    // The content's place before the drag. Movement is measured from here, and the line has to
    // come back to it after the release.
    const float rest = content->anchoredPosition().x;
    const float width = content->width();
    ASSERT_GT(width, 100) << r.name;
    engine::PointerInput e;
    scroller->OnBeginDrag(e);
    for (int i = 0; i < 10; ++i) {
      e.delta = r.step;
      scroller->OnDrag(e);
    }
    const float moved = content->anchoredPosition().x - rest;
    // A drag to the left adds up to -300 and must leave the line where it is, not push it out on
    // the other side. To the right the line stops at half its width, however far the finger goes.
    EXPECT_GE(moved, 0) << r.name;
    EXPECT_LE(moved, width / 2 + 0.5f) << r.name << ": at most half the line's width";
    // The icon has to be read before the release, which answers the line and lets it go back.
    // Twelve frames later, a fifth of a second, the line is at rest and the icon gone.
    EXPECT_EQ(scroller->isReplyIconShown(), r.iconAtTheEnd) << r.name;
    scroller->OnEndDrag(e);
    EXPECT_EQ(answered, r.answered ? 1 : 0) << r.name;
    Step(12);
    EXPECT_NEAR(content->anchoredPosition().x, rest, 0.5f) << r.name << ": the line eases back";
    EXPECT_FALSE(scroller->isReplyIconShown()) << r.name;
  }
}

TEST_F(RoomChatViewTest, TheInputBarTellsItsOwnerWhetherATapOrTheBarItselfBeganAnEdit) {
  AdvancedInputPanel* bar = chat->inputPanel();
  ASSERT_NE(bar, nullptr);
  std::vector<BeginEditReason> began;
  // Just the last handler is given, the one that is told why an edit began.
  bar->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, [&](BeginEditReason r) { began.push_back(r); });
  bar->ShowKeyboard();
  Step(2);
  bar->HideKeyboard();
  Step(2);
  // The field has to be out of focus before the tap. Still focused, it would have no new edit to
  // begin, and the list below would lack its second entry.
  ASSERT_FALSE(bar->input()->isFocused());
  // A tap focuses the field without the bar.
  bar->input()->ActivateInputField();
  Step(2);
  // ShowKeyboard goes through the bar and is reported as programmatic. Activating the field
  // directly reads as the player's own tap. Each is told once, in the order they happened.
  EXPECT_EQ(began, (std::vector<BeginEditReason>{BeginEditReason::PROGRAMMATIC, BeginEditReason::USER}));
}

TEST_F(RoomChatViewTest, TheChatBarsButtonsAndHandleStepAsideWhileThePlayerTypes) {
  engine::TemplateParts parts(root);
  engine::SceneObject* buttons = parts.FindObject("_chatBarButtons");
  engine::SceneObject* handle = parts.FindObject("_expandDragHandle");
  ASSERT_TRUE(buttons && handle);
  chat->ShowKeyboard();
  // The bar reacts to the field's focus, which is given a few frames to settle before the parts
  // are read, here and after the keyboard is hidden.
  Step(2);
  EXPECT_FALSE(buttons->isActive());
  EXPECT_FALSE(handle->isActive());
  chat->inputPanel()->HideKeyboard();
  Step(2);
  EXPECT_TRUE(buttons->isActive());
  EXPECT_TRUE(handle->isActive());
}

TEST_F(RoomChatViewTest, TheScrollButtonsSitSideBySideInAMusicRoomAndAboveEachOtherElsewhere) {
  CustomScrollPanel* panel = chat->customScrollPanel();
  ASSERT_TRUE(panel && panel->horizontalRt() && panel->verticalRt());
  // The third round goes back to the music room, so the buttons have to move both ways; a layout
  // chosen once and then kept would fail.
  for (bool music : {true, false, true}) {
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, StackConfig(), false, false, 0, false, music, false);
    EXPECT_EQ(panel->buttonsHolder(), music ? panel->horizontalRt() : panel->verticalRt()) << music;
  }
}

}  // namespace
}  // namespace Vorl::Chat
