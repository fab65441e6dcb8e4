// Gallery samples of the room chat: players' lines (an own one failed, an answer, a mention),
// notices, a gift and a gift stack, a quiz question, with the reply panel and the popup menu.
#include "data/config/TruthOrDareActivityRecords.h"
#include "data/player/PlayerStats.h"
#include "games/room_games/ToDVoting.h"
#include "net/backend/ServerRecords.h"
#include "net/backend/ServerTime.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/chat/RoomChatView.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

using Vorl::Chat::ChatGiftMessageData;
using Vorl::Chat::RoomChatView;
using ChatLine = Vorl::Chat::ChatMessageData;

// Fills RoomChatView widgets with fixed lines so that the kinds of chat line can be drawn in the
// gallery. A WidgetSample pairs a title and a widget path with a callback; the callback gets the
// made objects, finds the view on the first one through ChatSampleView and hands it to a fill
// function. Where starting lines or a config are needed, the fill function calls Initialize first
// and feeds the later lines through the view's event methods. The samples share one signed-in
// player, kept in PlayerStats, so own ids are read from ChatSampleOwn. The macros at the end
// register the samples by name.
std::shared_ptr<ChatLine> ChatSampleSaid(const std::string& id, uint64_t from, const std::string& name, const std::string& text) {
  auto line = std::make_shared<ChatLine>();
  line->id = id;
  line->user = std::make_shared<Profile>();
  line->user->userId = from;
  line->user->firstName = name;
  line->text = text;
  return line;
}

// The signed-in player the own lines belong to.
Profile& ChatSampleOwn() {
  // A PlayerStats that already exists is used again, so the samples agree on who the own player
  // is; a new one is made only when none is found.
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  // Id 0 counts as "not set up yet". A profile that already has an id keeps its id and name, so
  // other code here has to read both from the returned profile and not assume 4242 and "You".
  if (stats->profile().userId == 0) {
    stats->profile().userId = 4242;
    stats->profile().firstName = "You";
  }
  return stats->profile();
}

// Reads made[0] unchecked, so the list must hold at least one object; the chat samples name one
// widget path each. Null means the root has no RoomChatView, and the callers then skip the fill.
RoomChatView* ChatSampleView(const std::vector<engine::SceneObject*>& made) { return made[0]->FindComponent<RoomChatView>(); }

// Calls Initialize twice. The first call has no config and lets the failed line go through the
// normal path for a new line; the second starts over with a config and takes the failed line in
// its starting list. The gifts, notices, quiz and task come after the second call, so they arrive
// with that config in place.
void ChatSampleFill(RoomChatView* chat) {
  const uint64_t own = ChatSampleOwn().userId;
  const std::string ownName = ChatSampleOwn().firstName;
  auto hi = ChatSampleSaid("l1", 11, "Anna", "hi everyone 👋");
  // The name and the text both carry markup tags, and the text a {0} placeholder. The words "not
  // red" make it plain in the picture whether the tags were taken as formatting.
  auto hostile = ChatSampleSaid("l2", 12, "<b>Sam</b>", "<color=#ff0000>not red</color> {0}");
  auto mention = ChatSampleSaid("l3", 13, "Leo", ownName + ", spin it for me!");
  // The name in the text is only for reading; the receivers list is what ties the line to the own
  // player's id.
  mention->receivers = {own};
  // Leo wears a crown message frame.
  ExpiredGood frame;
  frame.id = "4";
  frame.type = Artifact::Type::MessageFrame;
  mention->user->activeGoods.push_back(frame);
  auto answer = ChatSampleSaid("l4", own, ownName, "sure, here goes 🍾");
  // Names the mention above by its id. Both lines are in the same starting list, so the answer has
  // a line to point to.
  answer->replyId = "l3";
  chat->Initialize(std::vector<std::shared_ptr<ChatLine>>{hi, hostile, mention, answer}, nullptr, false, false, 0, false, false, false);
  // The id is built from the view's own constant and not from a literal, so the sample follows if
  // that constant changes.
  auto failed = ChatSampleSaid(std::string(RoomChatView::kLocalEchoId) + ":1", own, ownName, "this one did not go out");
  // The line is added before it is marked, and the same pointer goes to both calls, so the mark
  // falls on a line the view has already been given.
  chat->OnNewChatMessage(failed);
  chat->MarkIncorrectMessage(failed, false);
  auto config = std::make_shared<Config::ChatAdminMessagesConfig>();
  config->isAllNotificationEnabled = true;
  config->isGiftEnabled = true;
  // The stack settings sit behind a pointer, so an object is assigned before its flag is switched
  // on.
  config->stack = std::make_shared<Config::ChatStackConfig>();
  config->stack->enabled = true;
  // The notices and gifts go in a room with notices on.
  chat->Initialize(std::vector<std::shared_ptr<ChatLine>>{hi, hostile, mention, answer, failed}, config, false, false, 0, false,
                   false, false);
  // Eve sends both gifts below: her id 14 is repeated as their senderId, and her profile goes
  // along with the batch.
  auto eve = std::make_shared<ShortProfile>();
  eve->userId = 14;
  eve->firstName = "Eve";
  auto gift = std::make_shared<ChatGiftMessageData>();
  gift->id = "g1";
  gift->count = 3;
  gift->giftId = 5;
  gift->receiverId = own;
  gift->senderId = 14;
  gift->text = "Eve sent " + ownName + " a rose";
  // Copies the whole gift by value, then changes its id, receiver and text; the count of 3, gift 5
  // and sender 14 stay the same. The copy has to come after gift is filled in, since a field set
  // on gift later would not reach it.
  auto other = std::make_shared<ChatGiftMessageData>(*gift);
  other->id = "g2";
  other->receiverId = 15;
  other->text = "Eve sent Max a kiss";
  // One call delivers both gifts, the one for another player first and the one for the own player
  // second.
  chat->OnUserGifted(std::vector<std::shared_ptr<ChatGiftMessageData>>{other, gift}, eve);
  chat->ShowVipSystemChatMessage();
  // This is Vorl::QuizMessageData, passed as a plain value, and not the shared
  // Chat::QuizMessageData that ChatSampleNotices gives to OnQuizReceived.
  Vorl::QuizMessageData quiz;
  quiz.quizType = Config::QuizType::QuizStart;
  quiz.emojiText = "🍾";
  quiz.titleText = "Quiz!";
  quiz.descriptionText = "Which colour is the bottle?";
  chat->OnQuizReceived(quiz);
  // An ordinary player's line between the notices, so the two kinds can be compared side by side.
  chat->OnNewChatMessage(ChatSampleSaid("l5", 16, "Max", "gg"));
  chat->ShowTodCompetitionChatMessage("start", "c1");
  auto task = std::make_shared<Config::ShortToDContext>();
  task->user = std::make_shared<ShortProfile>();
  task->user->userId = 17;
  task->user->firstName = "Ivy";
  task->text = "Dare: sing the chorus of your favourite song";
  task->isCompleted = true;
  // The null is the place of the voting, so this finished task comes without one;
  // ChatSampleVotedTask passes a ToDVoting there.
  chat->ShowToDMessage(task, 0, nullptr, true);
}

// A task line while its voting runs: the vote row with the counts so far and the countdown.
void ChatSampleVotedTask(RoomChatView* chat) {
  auto task = std::make_shared<Config::ShortToDContext>();
  task->user = std::make_shared<ShortProfile>();
  task->user->userId = 17;
  task->user->firstName = "Ivy";
  task->text = "Truth: who here would you call at 3 a.m.?";
  task->isCompleted = true;
  // The counts 3, 0, 12 and 1 cover an empty vote, single digits and two digits in one row.
  std::vector<Config::ToDVoteData> votes = {{Config::ToDVoteTypeEnum::DISLIKE, 3}, {Config::ToDVoteTypeEnum::SMILE, 0},
                                            {Config::ToDVoteTypeEnum::LIKE, 12}, {Config::ToDVoteTypeEnum::OK, 1}};
  // The end time is 45 seconds after the current server time, so the countdown has time left when
  // the picture is taken. The 17 is the same id as the task's user.
  auto voting = std::make_shared<ToDVoting>(votes, Network::ServerTime::time() + 45, "sample", 17, nullptr);
  chat->ShowToDMessage(task, 0, voting, true);
}

// Task lines of each kind: an answer about another player, points with their count, a look-alike
// picture with the matched player's photo, a kiss, and a task not done.
void ChatSampleTaskKinds(RoomChatView* chat) {
  // A piece of JSON without outer braces. Each entry below opens the object, joins the pieces it
  // needs, adds its own fields and closes it, so a raw string that follows a piece has to begin
  // with a comma.
  const std::string ivy = R"("user":{"userId":17,"firstName":"Ivy"})";
  // Added only to the entries that involve a second player; the points entry and the task not done
  // leave it out.
  const std::string max = R"("anotherUser":{"userId":16,"firstName":"Max"})";
  // The kiss comes twice with the same text, once completed with a second player and once not
  // completed and without one, so the two states can be compared.
  const std::pair<ActivityTypeEnum, std::string> lines[] = {
      {ActivityTypeEnum::Text, "{" + ivy + "," + max + R"(,"choice":1,"isCompleted":true,"text":"Say something nice to Max","answer":"You always make me laugh"})"},
      {ActivityTypeEnum::GetPoints, "{" + ivy + R"(,"choice":2,"isCompleted":true,"text":"Won points","imageUrl":"","amount":1500})"},
      {ActivityTypeEnum::WhoLooksLike, "{" + ivy + "," + max + R"(,"choice":2,"isCompleted":true,"text":"Who looks like this picture?","imageUrl":""})"},
      {ActivityTypeEnum::Vorl, "{" + ivy + "," + max + R"(,"choice":2,"isCompleted":true,"text":"Kiss a player"})"},
      {ActivityTypeEnum::Vorl, "{" + ivy + R"(,"choice":0,"isCompleted":false,"text":"Kiss a player"})"},
  };
  // A null context is passed over silently, so an entry that gives none is simply absent from the
  // picture while the others are still shown.
  for (const auto& [type, json] : lines)
    if (auto context = Config::ParseChatContext(type, json)) chat->ShowToDMessage(context, 0, nullptr, true);
}

// Only describes the sample; the chat is filled later, when the callback is run with the made
// objects.
WidgetSample ChatSampleLines() {
  return {"Room chat", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            if (RoomChatView* chat = ChatSampleView(made)) ChatSampleFill(chat);
          }};
}

// The room's own lines: a quiz answer with its winner and prize, a big roulette win, the host's
// label, a new background, the topic, and the speakers room's gift, newcomer and free seat.
void ChatSampleNotices(RoomChatView* chat) {
  auto config = std::make_shared<Config::ChatAdminMessagesConfig>();
  // The gift switch and the stack settings keep their defaults here, unlike in ChatSampleFill.
  config->isAllNotificationEnabled = true;
  // Starts with an empty list, so the picture holds just the notices sent below.
  chat->Initialize(std::vector<std::shared_ptr<ChatLine>>{}, config, false, false, 0, false, false, false);
  // One shared profile serves as quiz winner, roulette winner, background changer and newcomer.
  // Her id 21 is repeated as the senderId of the gift below.
  auto mila = std::make_shared<ShortProfile>();
  mila->userId = 21;
  mila->firstName = "Mila";
  mila->gender = Gender::Female;
  auto answer = std::make_shared<Chat::QuizMessageData>();
  answer->id = "q1";
  answer->quizType = Config::QuizType::QuizWin;
  answer->descriptionText = "The answer was green";
  answer->winner = mila;
  answer->reward = std::make_shared<ProductBasic>(ProductBasic{25, ProductType::Coins});
  chat->OnQuizReceived(answer);
  // A seven-digit win, so the picture shows how a long amount fits in the line.
  chat->ShowFruitRouletteChatMessage(mila, 1234567);
  chat->ShowEntertainersChatMessage("Tonight's host: DJ Leo");
  chat->ShowRoomBackgroundChangeChatMessage(mila);
  auto topic = std::make_shared<Chat::TopicMessageData>();
  topic->id = "t1";
  topic->message = "What song always makes you dance?";
  chat->OnTopicReceived(topic);
  auto gift = std::make_shared<Chat::GiftAnswerMessageData>();
  gift->id = "ga1";
  gift->senderId = 21;
  // Read from the shared profile, so the gift is addressed to the signed-in player even when the
  // id is not 4242.
  gift->receiverId = ChatSampleOwn().userId;
  gift->giftId = 5;
  gift->count = 1;
  gift->text = "Mila sent you a rose";
  chat->OnSpeakersRoomUserGifted({gift});
  chat->ShowSendNoviceGiftMessage(mila);
  chat->ShowSpeakersRoomJoinSlotMessage();
}

WidgetSample ChatSampleNoticeLines() {
  return {"Room chat: its own lines", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            if (RoomChatView* chat = ChatSampleView(made)) ChatSampleNotices(chat);
          }};
}

WidgetSample ChatSampleTask() {
  return {"Room chat: a task's vote row", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            if (RoomChatView* chat = ChatSampleView(made)) ChatSampleVotedTask(chat);
          }};
}

// Shares its name with the fill function above. This overload takes no argument and describes the
// sample; the call with chat inside the lambda picks the one that does the filling.
WidgetSample ChatSampleTaskKinds() {
  return {"Room chat: task lines of each kind", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            if (RoomChatView* chat = ChatSampleView(made)) ChatSampleTaskKinds(chat);
          }};
}

// Fills the chat like the main sample, then acts on line l1 as a player would: it is chosen for an
// answer, and its press callback is run to bring up the menu.
WidgetSample ChatSampleMenu() {
  return {"Room chat: answering, and a line's menu", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            RoomChatView* chat = ChatSampleView(made);
            if (!chat) return;
            ChatSampleFill(chat);
            // Kept in a local variable, so the loop walks its own list while the reply and the
            // press act on the view.
            auto lines = chat->lines();
            // Entries that are not a ChatLine fail the cast and are passed over; the id then picks
            // Anna's greeting.
            for (const auto& l : lines)
              if (auto m = std::dynamic_pointer_cast<ChatLine>(l); m && m->id == "l1") {
                // The reply comes first and the press second, so the reply panel and the menu end
                // up in the same picture.
                chat->ReplyMessage(m);
                m->onMsgPressed({40, 120, 300, 60}, m);
              }
          }};
}

// A stack of gifts between other players, opened.
void ChatSampleStack(RoomChatView* chat) {
  auto config = std::make_shared<Config::ChatAdminMessagesConfig>();
  config->isAllNotificationEnabled = true;
  // Both the gift switch and the stack settings are turned on, and that before Initialize, which
  // is where the view receives them.
  config->isGiftEnabled = true;
  config->stack = std::make_shared<Config::ChatStackConfig>();
  config->stack->enabled = true;
  auto hi = ChatSampleSaid("s1", 11, "Anna", "who sends the most roses tonight? 🌹");
  // A line whose menu is open wears the selected bubble.
  hi->isSelected = true;
  // Called once the config and the line's selected flag are complete, so the view starts with
  // both.
  chat->Initialize(std::vector<std::shared_ptr<ChatLine>>{hi}, config, false, false, 0, false, false, false);
  auto eve = std::make_shared<ShortProfile>();
  eve->userId = 14;
  eve->firstName = "Eve";
  const char* texts[] = {"Eve sent Max a rose", "Eve sent Leo a kiss", "Eve sent Sam a rose"};
  std::vector<std::shared_ptr<ChatGiftMessageData>> gifts;
  // Gift i gets the id "sg" plus i, the count i + 1 and the receiver 30 + i: for i = 1 that is
  // sg1, count 2, player 31. The bound of 3 matches the number of texts.
  for (int i = 0; i < 3; ++i) {
    auto gift = std::make_shared<ChatGiftMessageData>();
    gift->id = "sg" + std::to_string(i);
    gift->count = i + 1;
    gift->giftId = 5;
    gift->senderId = 14;
    gift->receiverId = 30 + i;
    gift->text = texts[i];
    gifts.push_back(gift);
  }
  // The three gifts go in as one batch from one sender, which gives the view something to stack.
  chat->OnUserGifted(gifts, eve);
  // Looks for the stack among the view's lines by its type. If there is none, nothing is opened
  // and the sample still stands.
  for (const auto& l : chat->lines())
    if (auto stack = std::dynamic_pointer_cast<Chat::GiftStackProfileMessageData>(l)) {
      // The flag is set before the callback is run, so whatever the callback does already finds
      // the stack expanded. The callback may be empty, hence the check.
      stack->isExpanded = true;
      if (stack->onExpandPressed) stack->onExpandPressed(stack->id, true);
    }
}

// A sticker answering a line, a picture on its way, and the input locked for a pause.
void ChatSampleUploads(RoomChatView* chat) {
  auto hi = ChatSampleSaid("u1", 11, "Anna", "show us your best sticker!");
  auto sticker = ChatSampleSaid("u2", 12, "Leo", "sticker");
  // The sticker id is set on an otherwise ordinary line, which keeps its text as well.
  sticker->stickerId = 3;
  sticker->replyId = "u1";
  chat->Initialize(std::vector<std::shared_ptr<ChatLine>>{hi, sticker}, nullptr, false, false, 0, false, false, false);
  // The file record is left as made, with no picture put in it, because the sample shows the line
  // while the upload is still under way.
  chat->SendMessageImage(std::make_shared<Network::FileVorl>());
  // Locks the input last, so the picture is not sent from an input that is already locked.
  chat->SetActiveLockedArea(true);
}

WidgetSample ChatSampleStackLines() {
  return {"Room chat: an opened gift stack", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            if (RoomChatView* chat = ChatSampleView(made)) ChatSampleStack(chat);
          }};
}

WidgetSample ChatSampleUploadLines() {
  return {"Room chat: a sticker answer and an upload", {"Widgets/hdpi/RoomChatView"}, [](const std::vector<engine::SceneObject*>& made) {
            if (RoomChatView* chat = ChatSampleView(made)) ChatSampleUploads(chat);
          }};
}

}  // namespace

// The first argument is the name a sample is registered under, separate from the title inside it.
// The functions called here live in the unnamed namespace above, so the registrations have to stay
// below them in the same source.
VORL_WIDGET_SAMPLE("RoomChatViewStack", ChatSampleStackLines())
VORL_WIDGET_SAMPLE("RoomChatViewUploads", ChatSampleUploadLines())
VORL_WIDGET_SAMPLE("RoomChatView", ChatSampleLines())
VORL_WIDGET_SAMPLE("RoomChatViewMenu", ChatSampleMenu())
VORL_WIDGET_SAMPLE("RoomChatViewTask", ChatSampleTask())
VORL_WIDGET_SAMPLE("RoomChatViewTaskKinds", ChatSampleTaskKinds())
VORL_WIDGET_SAMPLE("RoomChatViewNotices", ChatSampleNoticeLines())

}  // namespace Vorl::UI::GallerySamples
