// The message side of conversations without a server: how pages merge into the cache, how
// pushes and gifts change the conversation list and its unread counts, and how the message list
// puts date separators across pages and conversations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "social/messages/DialogsController.h"
#include "social/messages/MessagesController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/PersonalDialogMessageList.h"
#include "social/messages/PersonalDialogWidgets.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl;

constexpr uint64_t kDay = 1767052800;  // a day start in UTC
constexpr uint64_t kPartner = 77;

// Builds a plain text message: no sticker id, no attachment, language "en". The tests vary time,
// text and side alone, and incoming true means the partner wrote it.
Message M(uint64_t time, const std::string& text, bool incoming = true) {
  return Message(time, text, incoming, "en", 0, nullptr, "", nullptr);
}
std::vector<std::string> TextsOf(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.msg);
  return out;
}

// Both controllers work on one PlayerStats, which holds the conversation list, the cached messages
// and the total unread count. Tests drive the controllers through pushes or pages and then read
// the results from that store, so no server is needed.
class MessagesListTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    // The player's own id; the gift test relies on it to tell a gift to the player from one to
    // somebody else.
    stats->profile().userId = 4242;
    // The controllers share the same stats pointer, and dialogs also receives the messages
    // controller. Both are wired before dialogs.Initialize() runs.
    messages.SetupDependencies(nullptr, stats, nullptr);
    dialogs.SetupDependencies(nullptr, stats, &messages, nullptr, nullptr, nullptr, nullptr);
    dialogs.Initialize();
  }
  // Returns a reference into the store, creating the conversation if it is not there yet.
  // Assigning to the result therefore replaces the cached messages directly, which is how the page
  // test sets up its cases.
  std::vector<Message>& Cache(uint64_t userId = kPartner) {
    return stats->dialogsContent().GetOrCreateDialogById(userId, true).first->messages;
  }
  // Every push carries the same time, kDay + 10, so tests that push twice rely on arrival order
  // and not on time. The unread argument stands for the count that the server sends for that one
  // conversation.
  void Push(uint64_t from, const std::string& text, int unread) {
    Network::Events::DialogsReceiveMessage push;
    push.message = std::make_shared<MessageData>();
    push.message->message = std::make_shared<Message>(M(kDay + 10, text));
    push.message->sender = std::make_shared<ShortProfile>();
    push.message->sender->userId = from;
    push.message->sender->firstName = "P" + std::to_string(from);
    push.message->unreadedCount = unread;
    messages.OnMessageReceived(push);
  }
  PlayerStats* stats = nullptr;
  MessagesController messages;
  DialogsController dialogs;
};

// TryCacheMessages has two results to check: the messages it returns as newly added and the cache
// it leaves behind. They differ for an older page, where the cache also keeps what it held before.
TEST_F(MessagesListTest, PagesMergeIntoTheCacheWithoutLosingOrRepeatingMessages) {
  struct Case {
    const char* name;
    std::vector<Message> cached;
    std::vector<Message> page;
    bool atStart;
    bool isNeedClear;
    std::vector<std::string> added;
    std::vector<std::string> cache;
  };
  // In the second case the page ends at time 6 and the cached "pushed" has time 9, so it survives
  // the clearing and is also returned as added. In the fourth, "d'" shares time 6 with the cached
  // "d" but has another text, so it is no repeat. It lands before "c" of time 5, because the page
  // goes in front as a block and the cache is not sorted again.
  const std::vector<Case> cases = {
      {"a first page replaces the cache", {M(1, "old")}, {M(5, "a"), M(6, "b")}, false, true, {"a", "b"}, {"a", "b"}},
      {"a push that came while the first page loaded stays after it",
       {M(5, "a"), M(9, "pushed")}, {M(5, "a"), M(6, "b")}, false, true, {"a", "b", "pushed"}, {"a", "b", "pushed"}},
      {"an older page that overlaps adds only what is new",
       {M(5, "c"), M(6, "d")}, {M(3, "a"), M(4, "b"), M(5, "c")}, true, false, {"a", "b"}, {"a", "b", "c", "d"}},
      {"a message at the newest cached time that is another message is kept",
       {M(5, "c"), M(6, "d")}, {M(3, "a"), M(6, "d'")}, true, false, {"a", "d'"}, {"a", "d'", "c", "d"}},
      {"a page of repeats adds nothing", {M(5, "c"), M(6, "d")}, {M(5, "c"), M(6, "d")}, true, false, {}, {"c", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use the same partner, so the cache is overwritten here before each one.
    Cache() = c.cached;
    const auto added = messages.TryCacheMessages(c.page, kPartner, c.atStart, c.isNeedClear);
    EXPECT_EQ(TextsOf(added), c.added);
    EXPECT_EQ(TextsOf(Cache()), c.cache);
  }
}

TEST_F(MessagesListTest, PushesKeepTheListCurrentAndCountUnreadOnlyForConversationsTheClientMade) {
  std::vector<std::pair<uint64_t, bool>> raised;
  // Records the sender and the isNew flag of each raised event, so the order of events can be
  // compared as well as their number.
  messages.onMessageReceived.Add([&](const std::shared_ptr<MessageData>& d, const bool& isNew) {
    raised.emplace_back(d->sender->userId, isNew);
  });
  // A conversation from a page, which the server does not want counted here.
  Dialog fromPage;
  // This entry goes into the list before any push and so takes index 0; the conversation made by
  // the first push from 9 is appended at index 1.
  fromPage.userInfo = std::make_shared<ShortProfile>();
  fromPage.userInfo->userId = 5;
  stats->dialogsInfo.push_back(fromPage);

  Push(9, "hi", 1);   // a new conversation: made here, counted
  Push(9, "again", 2);
  Push(5, "hey", 3);  // from the page's conversation: not counted
  ASSERT_EQ(stats->dialogsInfo.size(), 2u);
  EXPECT_EQ(stats->dialogsInfo[1].userInfo->userId, 9u);
  EXPECT_TRUE(stats->dialogsInfo[1].isNeedCachedMessages);
  // The conversation's own count is replaced by the number in the push: 1, then 2. Adding them up
  // would give 3.
  EXPECT_EQ(stats->dialogsInfo[1].unreadedCount, 2);
  EXPECT_EQ(stats->dialogsInfo[1].lastMessage->msg, "again");
  EXPECT_EQ(stats->dialogsInfo[0].unreadedCount, 3);
  // The total grows by one for each counted push and does not take over the server's number: 1 + 1
  // for partner 9, and nothing for partner 5, although that conversation shows 3 unread.
  EXPECT_EQ(stats->totalUnreadMessageCount(), 2) << "two pushes of the conversation made here";
  // isNew is true just for the push that created the conversation; the second one from 9 and the
  // one from 5 find an existing entry.
  EXPECT_EQ(raised, (std::vector<std::pair<uint64_t, bool>>{{9, true}, {9, false}, {5, false}}));
  EXPECT_EQ(TextsOf(Cache(9)), (std::vector<std::string>{"hi", "again"}));

  // A push without its sender belongs nowhere.
  Network::Events::DialogsReceiveMessage orphan;
  // The sender stays null here. The push must be dropped before anything reads the sender's id,
  // leaving the list and the events as they were.
  orphan.message = std::make_shared<MessageData>();
  orphan.message->message = std::make_shared<Message>(M(kDay, "lost"));
  messages.OnMessageReceived(orphan);
  EXPECT_EQ(stats->dialogsInfo.size(), 2u);
  EXPECT_EQ(raised.size(), 3u);
}

// Two conversations exist so that a gift line put into the wrong one would be noticed. Both start
// with 4 unread, which the gift must not change.
TEST_F(MessagesListTest, AGiftLineGoesOnlyToTheGiversConversationWhenThePlayerReceivedIt) {
  for (uint64_t id : {5u, 9u}) {
    Dialog d;
    d.userInfo = std::make_shared<ShortProfile>();
    d.userInfo->userId = id;
    d.unreadedCount = 4;
    stats->dialogsInfo.push_back(d);
    // Called for its side effect: it creates the empty cached conversation, so that both partners
    // have a place where a line could land.
    Cache(id);
  }
  // The giver is always user 9; the receiver's id is what changes between the two calls. The gift
  // is one piece of id 12.
  auto gift = [&](uint64_t to) {
    Network::Events::GiftsReceived push;
    push.sender = std::make_shared<ShortProfile>();
    push.sender->userId = 9;
    push.sender->firstName = "Giver";
    GiftReceiver r;
    r.receiverId = to;
    GiftGoodsPack pack;
    pack.giftId = 12;
    pack.count = 1;
    r.gifts.push_back(pack);
    push.receivers.push_back(r);
    messages.OnGiftsReceived(push);
  };
  gift(1234);  // a room gift to someone else
  EXPECT_TRUE(Cache(5).empty());
  EXPECT_TRUE(Cache(9).empty());
  gift(4242);
  EXPECT_TRUE(Cache(5).empty()) << "not an unrelated conversation";
  // An assertion and not an expectation, because the following lines index the first message.
  ASSERT_EQ(Cache(9).size(), 1u);
  EXPECT_EQ(Cache(9)[0].type, MessageType::personalDialogGiftMessage);
  ASSERT_TRUE(Cache(9)[0].giftPack);
  EXPECT_EQ(Cache(9)[0].giftPack->giftId, 12u);
  // Index 1 is user 9, the giver, since the list was filled in the order 5, 9.
  EXPECT_EQ(stats->dialogsInfo[1].unreadedCount, 4) << "a gift line leaves the server's unread count";
  EXPECT_EQ(stats->totalUnreadMessageCount(), 0);
}

// The expected strings show the rows from top to bottom, with a separator written as its day in
// brackets, so one comparison covers both the placing and the number of separators.
TEST_F(MessagesListTest, DateSeparatorsFollowDaysAcrossPagesAndStartOverForEachConversation) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Messages/MessageList", engine::Ui::canvas());
  auto* scroller = root->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  ASSERT_TRUE(scroller);
  PersonalDialogMessageList list(scroller, {});
  // Takes the last two characters of each separator's date and the plain text of each message. A
  // list with one separator and the message "x" reads like "[30]x".
  auto days = [&] {
    std::string out;
    for (const auto& e : list.elements()) {
      if (auto* d = dynamic_cast<CrossDateData*>(e.get())) out += "[" + d->msgDate.substr(d->msgDate.size() - 2) + "]";
      else if (auto* m = dynamic_cast<PersonalDialogMessageData*>(e.get())) out += m->message;
    }
    return out;
  };
  // The times lie at midday so that small shifts such as d2 - 60 or d3 + 120 stay within the same
  // day.
  const uint64_t d1 = kDay + 12 * 3600, d2 = d1 + 86400, d3 = d2 + 86400;
  list.SetConversation(kPartner, false);
  ASSERT_TRUE(list.InitCachedMessages({M(d2, "c"), M(d3, "d")}, false));
  // The expected labels come from DayText itself, so the test depends on the last two characters
  // telling the three days apart and not on the rest of the date format.
  const std::string day2 = PersonalDialogMessageList::DayText(d2).substr(PersonalDialogMessageList::DayText(d2).size() - 2);
  const std::string day1 = PersonalDialogMessageList::DayText(d1).substr(PersonalDialogMessageList::DayText(d1).size() - 2);
  const std::string day3 = PersonalDialogMessageList::DayText(d3).substr(PersonalDialogMessageList::DayText(d3).size() - 2);
  EXPECT_EQ(days(), "[" + day2 + "]c[" + day3 + "]d");
  // An older page ending on the day shown at the top: that day is separated once, above the page's part of it.
  list.AddUploadedMessages({M(d1, "a"), M(d2 - 60, "b")});
  // Before this page the list read day 2, c, day 3, d. Since "b" also belongs to day 2, the
  // separator above "c" has to move up over "b"; leaving it in place would show day 2 twice.
  EXPECT_EQ(days(), "[" + day1 + "]a[" + day2 + "]bc[" + day3 + "]d");
  // A newer message of the bottom day gets no separator, one of a new day does.
  list.AddNewMessages({M(d3 + 60, "e")}, false);
  EXPECT_EQ(days(), "[" + day1 + "]a[" + day2 + "]bc[" + day3 + "]de");
  // The next conversation starts on the same day as the last separator: it still gets its own.
  list.SetConversation(kPartner + 1, false);
  ASSERT_TRUE(list.InitCachedMessages({M(d3 + 120, "x")}, false));
  EXPECT_EQ(days(), "[" + day3 + "]x");
}

// The list is built without a scroller because converting messages into rows is tested here
// without displaying them.
TEST_F(MessagesListTest, AWardConversationOpensWithItsGreetingAboveTheInitialOne) {
  PersonalDialogMessageList list(nullptr, {});
  list.SetConversation(kPartner, true);
  const auto withInitial = PersonalDialogMessageList::PrependInitialMessage({M(kDay, "hi")}, MessageType::InitialMessage);
  // The second call puts its message in front of the first one's, so the order of the calls
  // decides the order of the greetings: ward, initial, then "hi".
  const auto both = PersonalDialogMessageList::PrependInitialMessage(withInitial, MessageType::WardInitialMessage);
  const auto converted = list.ConvertMessagesWithDate(both);
  // Three messages and one separator. The separator comes after the ward greeting and before the
  // initial message.
  ASSERT_EQ(converted.size(), 4u);
  EXPECT_EQ(converted[0]->type(), "PersonalDialogWardInitialMessage") << "the ward greeting has no separator above it";
  EXPECT_EQ(converted[1]->type(), "MsgDate");
  EXPECT_EQ(converted[2]->type(), "PersonalDialogInitialMessage");
  EXPECT_EQ(converted[3]->type(), "YourPersonalDialogMessage");
}


// Rows are examined through the widgets that the scroller shows, not through the list's elements,
// because side, bubble and button belong to the widget.
TEST_F(MessagesListTest, PicturesStandOnTheirAuthorsSideAndNameTheirAuthorAndAnUnsentTextTakesTheErrorBubble) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Messages/MessageList", engine::Ui::canvas());
  auto* scroller = root->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  ASSERT_TRUE(scroller);
  // The image handler captures this by reference, so it is declared before the list that keeps the
  // handler.
  std::vector<std::pair<std::string, uint64_t>> opened;
  PersonalDialogListHandlers handlers;
  handlers.ownUserId = [] { return uint64_t{4242}; };
  handlers.onImagePressed = [&](const std::string& url, uint64_t userId) { opened.emplace_back(url, userId); };
  handlers.onErrorPressed = [](const std::shared_ptr<PersonalDialogMyMessageData>&) {};
  PersonalDialogListHandlers copy = handlers;
  PersonalDialogMessageList list(scroller, std::move(copy));
  list.SetConversation(kPartner, false);
  // A picture is a message with empty text whose image hangs on the attachment. Both addresses are
  // the same here, so the test does not tell which of them a row loads.
  auto picture = [](uint64_t time, bool incoming, const std::string& url) {
    auto attachment = std::make_shared<Attachment>();
    attachment->image = std::make_shared<AttachmentImage>();
    attachment->image->urlFull = url;
    attachment->image->urlPreview = url;
    return Message(time, "", incoming, "en", 0, nullptr, "", attachment);
  };
  ASSERT_TRUE(list.InitCachedMessages({picture(kDay + 10, false, "https://content.example/own.jpg"),
                                       picture(kDay + 20, true, "https://content.example/partner.jpg")},
                                      false));
  // The returned element identifies the row later on, when MarkIncorrectMessage has to find the
  // message that failed.
  auto sent = list.AddNewMessages({M(kDay + 30, "not yet", false)}, false);
  ASSERT_TRUE(std::dynamic_pointer_cast<PersonalDialogMyMessageData>(sent)) << (sent ? sent->type() : "none");
  // A few frames let the scroller build and lay out its rows before their positions are read.
  Step(3);
  // Both start at -1, so if neither row were found the comparison below would fail as -1 > -1. A
  // single missing row shows up in the list of opened pictures.
  float ownX = -1, partnerX = -1;
  for (auto* w : scroller->visibleWidgets()) {
    auto* row = dynamic_cast<PersonalDialogImageMessageWidget*>(w);
    auto* data = row ? dynamic_cast<PersonalDialogImageMessageData*>(row->data().get()) : nullptr;
    if (!data) continue;
    ASSERT_TRUE(row->image());
    (data->isMyMessage ? ownX : partnerX) = engine::RectTransform::Of(row->image())->rectInParent().x;
    // Clicking each picture while walking the rows fills the list in display order: the own one
    // first, reported with the id from ownUserId, then the partner's with the conversation's id.
    engine::TemplateParts(row->sceneObject()).Find<engine::Button>("_msgButton")->Click();
  }
  EXPECT_GT(ownX, partnerX) << "the own picture stands right, the partner's left";
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, uint64_t>>{{"https://content.example/own.jpg", 4242},
                                                                   {"https://content.example/partner.jpg", kPartner}}));
  // The row is looked up again after frames have run, because marking the message may give it a
  // different widget or rebind the old one.
  auto myRow = [&]() -> PersonalDialogMyMessageWidget* {
    for (auto* w : scroller->visibleWidgets())
      if (auto* mine = dynamic_cast<PersonalDialogMyMessageWidget*>(w)) return mine;
    return nullptr;
  };
  ASSERT_TRUE(myRow());
  auto* button = engine::TemplateParts(myRow()->sceneObject()).Find<engine::Button>("_msgButton");
  EXPECT_FALSE(myRow()->showsError());
  EXPECT_FALSE(button->interactable()) << "a sent text answers no tap";
  // Kept by value before the message is marked, so the error bubble can be compared with the
  // normal one.
  const std::string sentBack = myRow()->backSprite();
  list.MarkIncorrectMessage(sent, false);
  Step(2);
  ASSERT_TRUE(myRow());
  EXPECT_TRUE(myRow()->showsError());
  // The same button that ignored taps on the sent text becomes active with the error, since a
  // failed text offers a choice when tapped.
  EXPECT_TRUE(engine::TemplateParts(myRow()->sceneObject()).Find<engine::Button>("_msgButton")->interactable());
  EXPECT_NE(myRow()->backSprite(), sentBack) << "the unsent text takes the error bubble";
  engine::SceneObject::Destroy(root);
}

// How far apart two colours read, 1 (the same) to 21 (black on white), by their relative luminance.
float Contrast(engine::Color a, engine::Color b) {
  // Each channel is first turned from its gamma-encoded value into linear light and then weighted
  // by how bright the eye sees it. The weights add up to 1, so white gives 1 and black gives 0.
  auto luminance = [](engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  // The brighter colour goes on top, so the order of the arguments does not matter. Black on white
  // gives (1 + 0.05) / (0 + 0.05) = 21, and the added 0.05 keeps the divisor above zero.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A single row layout serves both sides, so what must be proven is that side and colours follow
// the bound message, and that nothing of the former message stays when the row is bound to
// another.
TEST_F(MessagesListTest, VoiceBubblesStandOnTheirAuthorsSideInTheirKindsColoursAndARecycledRowMovesSides) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Messages/MessageList", engine::Ui::canvas());
  auto* scroller = root->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  ASSERT_TRUE(scroller);
  PersonalDialogListHandlers handlers;
  handlers.ownUserId = [] { return uint64_t{4242}; };
  handlers.onVoicePressed = [](bool, const std::shared_ptr<AttachmentVoice>&, VoiceMessageViewState) {};
  PersonalDialogMessageList list(scroller, std::move(handlers));
  list.SetConversation(kPartner, false);
  // The guid goes into the attachment as the recording's id, by which rowOf later finds the row.
  auto voice = [](uint64_t time, bool incoming, const std::string& guid) {
    auto attachment = std::make_shared<Attachment>();
    attachment->voice = std::make_shared<AttachmentVoice>();
    attachment->voice->urlFull = "https://content.example/" + guid + ".ogg";
    attachment->voice->voiceGuid = guid;
    attachment->voice->duration = 7.9f;
    return Message(time, "voice", incoming, "en", 0, nullptr, "", attachment);
  };
  const std::string own = "3f2504e0-4f89-11d3-9a0c-0305e82c3301", partner = "9b2c1d3e-0000-4a4a-8b8b-0123456789ab";
  ASSERT_TRUE(list.InitCachedMessages({voice(kDay + 10, false, own), voice(kDay + 20, true, partner)}, false));
  Step(3);
  // Finds the row by the recording it currently shows. After a rebind the same id may lead to
  // another widget, or two widgets may carry it.
  auto rowOf = [&](const std::string& guid) -> VoiceMessageView* {
    for (auto* w : scroller->visibleWidgets())
      if (auto* row = dynamic_cast<VoiceMessageView*>(w); row && row->GetVoiceRecordId() == guid) return row;
    return nullptr;
  };
  // A copy of what a row looks like at one moment. Colours and edges are stored as values, so an
  // earlier look stays comparable after the row has changed.
  struct Seen {
    float left = 0, right = 0, rowWidth = 0;
    engine::Color fill, icon, duration, date;
    bool single = false;
  };
  auto look = [&](VoiceMessageView* row) {
    Seen seen;
    auto* content = row->rectTransformContent();
    // Without a content block the default snapshot is returned. Its single flag is false, so the
    // check after the first two looks fails instead of a null pointer being read.
    if (!content) return seen;
    // The box is measured within the content's parent, where 0 is the left edge and the row's
    // width the right one.
    const auto box = engine::RectTransform::Of(content)->rectInParent();
    seen.left = box.x;
    seen.right = box.x + box.width;
    seen.rowWidth = engine::RectTransform::Of(row->sceneObject())->width();
    engine::TemplateParts parts(row->sceneObject());
    seen.fill = parts.Find<engine::Graphic>("_bgImage")->color();
    seen.icon = row->stateIcon()->color();
    seen.duration = parts.Find<engine::Text>("_durationText")->color();
    seen.date = parts.Find<engine::Text>("_dateTxt")->color();
    // One block serves both sides: the row has no second bubble to show or hide.
    seen.single = !parts.FindObject("_mine") && !parts.FindObject("_yours");
    return seen;
  };
  // Default settings serve as the expected palette, so changing a default colour moves the
  // expectation with it, while the contrast checks still guard readability.
  const VoiceMessageColorSettings colours;
  // Text and icon are compared with the fill of their own bubble. A ratio of 3 is the lowest
  // accepted; equal colours would give 1.
  auto readable = [&](const Seen& seen, const char* what) {
    EXPECT_GE(Contrast(seen.icon, seen.fill), 3.0f) << what << ": the play button reads on its fill";
    EXPECT_GE(Contrast(seen.duration, seen.fill), 3.0f) << what << ": the duration reads on its fill";
    EXPECT_GE(Contrast(seen.date, seen.fill), 3.0f) << what << ": the time reads on its fill";
  };
  ASSERT_TRUE(rowOf(own) && rowOf(partner));
  const Seen mine = look(rowOf(own)), yours = look(rowOf(partner));
  EXPECT_TRUE(mine.single && yours.single);
  EXPECT_NEAR(mine.right, mine.rowWidth, 1.0f) << "the own voice stands right";
  EXPECT_NEAR(yours.left, 0.0f, 1.0f) << "the partner's voice stands left";
  // The allowance of one unit lets the bubbles touch at an edge without counting as overlapping.
  EXPECT_LT(yours.right, mine.left + 1.0f) << "the two bubbles do not overlap";
  EXPECT_EQ(mine.fill, colours.GetColorSettingsByType(VoiceMessageColorType::Outcome).bgColor);
  EXPECT_EQ(yours.fill, colours.GetColorSettingsByType(VoiceMessageColorType::Income).bgColor);
  readable(mine, "own");
  readable(yours, "partner's");

  // A download that failed paints the partner's bubble in the error colours, still readable.
  rowOf(partner)->SetDownloadingState(DownloadState::Error);
  const Seen failed = look(rowOf(partner));
  EXPECT_EQ(failed.fill, colours.GetColorSettingsByType(VoiceMessageColorType::Error).bgColor);
  readable(failed, "error");
  EXPECT_NEAR(failed.left, 0.0f, 1.0f) << "an error keeps the bubble on its side";

  // A row bound to a message of the other side takes that side and its colours.
  auto* recycled = rowOf(own);
  // The own element is kept so that the row can be given back its message at the end.
  auto ownElement = recycled->data();
  recycled->SetupData(rowOf(partner)->data());
  Step(1);
  const Seen moved = look(recycled);
  EXPECT_NEAR(moved.left, 0.0f, 1.0f) << "the rebound row stands left";
  // The error colour is expected and not the partner's normal one: the failure was set through the
  // other row, so the state has to travel with the message's data and not with the widget.
  EXPECT_EQ(moved.fill, colours.GetColorSettingsByType(VoiceMessageColorType::Error).bgColor) << "it shows that message's state";
  recycled->SetupData(ownElement);
  Step(1);
  EXPECT_NEAR(look(recycled).right, mine.rowWidth, 1.0f) << "and back on the right for its own message";
  // The fill must equal the very first snapshot, which shows that the error colour does not linger
  // on the row.
  EXPECT_EQ(look(recycled).fill, mine.fill);
  engine::SceneObject::Destroy(root);
}

}  // namespace
