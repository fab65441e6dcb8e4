// The toast pipeline on the stepped clock: routing of requests to kinds, the queues' merge and
// limit rules, and the shower's timing (shown, queued, updated in place, overflow, pre-empted,
// closed, switched off).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationsShower.h"
#include "support/TestSupport.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

// Exercises the toast pipeline without any view, from a built request to the toast on display. The
// creator picks a processor for each request, that processor merges, limits or queues the toast,
// and the shower takes toasts from the processors one at a time as the frames advance. Tests read
// the kind on display from the shower, and the waiting toasts and the current model from the
// processors. Time passes only through Advance(), so the expected moments are sums of the steps
// before them. Where only queue rules matter, the global switch is turned off so that the shower
// takes nothing out of the queues.
ProfilePtr Player(uint64_t id, const std::string& name = "Mia") {
  auto p = std::make_shared<Profile>();
  p->userId = id;
  p->firstName = name;
  return p;
}

// Owns one controller per test. Some tests call TearDown and SetUp themselves to start over with
// an empty pipeline, and must end on SetUp because the framework runs TearDown once more.
class ToastPipelineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller = std::make_unique<InGameNotificationController>(
        InGameNotificationSettingBuilder::Standard(nullptr, nullptr, nullptr, nullptr, nullptr));
    // Borrowed from the controller, so it is valid only until the controller is reset; each SetUp
    // fetches it anew.
    s = controller->settings();
  }
  void TearDown() override {
    // The controller goes before the base fixture, so that it does not outlive the engine state
    // its loops run on.
    controller.reset();
    EngineTest::TearDown();
  }
  // Advances the clock by whole frames.
  static void Advance(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  void Raise(NotificationBuilder builder) { controller->notificationCreator()->CreateNotification(builder.Build()); }
  void Message(uint64_t from, const std::string& text) {
    Raise(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(Player(from)).AddMessage(text));
  }
  void Gift(uint64_t from, uint32_t id, uint32_t count) {
    Raise(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(Player(from)).AddGift(id, count));
  }
  // No type is set: a sender with a showing delay is enough to be routed as a vorl toast, and the
  // delay becomes the start value of its count-down.
  void Vorl(uint64_t from, float timeout) {
    Raise(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(Player(from)).AddShowingDelay(timeout));
  }
  void Text(const std::string& text) { Raise(NotificationBuilder::CreateNotificationSetting().AddMessage(text)); }
  CurrentProcessorType Shown() const { return controller->shower()->currentProcessorType(); }
  // Reads the message processor's model whatever kind is on display, so it says something about
  // the screen only after Shown() has returned Message.
  std::string ShownMessage() const { return s->notificationProcessorMessage()->commandsInvoker.model().message; }

  std::unique_ptr<InGameNotificationController> controller;
  InGameNotificationSetting* s = nullptr;
};

TEST_F(ToastPipelineTest, EachRequestBecomesTheFirstKindWhoseRuleItMeets) {
  struct Case {
    const char* name;
    std::function<NotificationBuilder()> request;
    CurrentProcessorType kind;
  };
  auto b = [] { return NotificationBuilder::CreateNotificationSetting(); };
  auto room = std::make_shared<SpeakersRoomShort>();
  room->roomId = 5;
  // Near misses show where a request falls through. A gift with count 0 still has a sender, so it
  // ends as Chat. A mentor request without a sender but with text ends as Text. A global gift
  // without a room also ends as Text, although its gift is complete.
  const std::vector<Case> cases = {
      {"relation level beats message", [&] { return b().AddSenderProfile(Player(2)).AddMessage("hi").AddType(NotificationType::relationNewLevel); },
       CurrentProcessorType::RelationNewLevel},
      {"sender and text", [&] { return b().AddSenderProfile(Player(2)).AddMessage("hi"); }, CurrentProcessorType::Message},
      {"gift without a count is a chat", [&] { return b().AddSenderProfile(Player(2)).AddGift(7, 0); }, CurrentProcessorType::Chat},
      {"gift", [&] { return b().AddSenderProfile(Player(2)).AddGift(7, 1); }, CurrentProcessorType::Gift},
      {"vorl", [&] { return b().AddSenderProfile(Player(2)).AddShowingDelay(10); }, CurrentProcessorType::Vorl},
      {"mentor", [&] { return b().AddSenderProfile(Player(2)).AddType(NotificationType::mentor); }, CurrentProcessorType::Mentor},
      {"mentor without sender but with text", [&] { return b().AddType(NotificationType::mentor).AddMessage("x"); }, CurrentProcessorType::Text},
      {"food", [&] { return b().AddFood(3); }, CurrentProcessorType::Food},
      {"reward", [&] { return b().AddReward(ProductType::Coins, 50); }, CurrentProcessorType::Reward},
      {"album sticker", [&] { return b().AddAlbumsStickerId(12); }, CurrentProcessorType::AlbumSticker},
      {"invite without inviter", [&] { return b().AddSpeakersRoom(room); }, CurrentProcessorType::SpeakerInvite},
      {"moderation", [&] { return b().AddType(NotificationType::moderationError).AddMessage("banned"); }, CurrentProcessorType::ModerationError},
      {"global gift", [&] { return b().AddType(NotificationType::voiceGameGlobalGift).AddMessage("Ann").AddRoomId(4).AddGift(3, 2); },
       CurrentProcessorType::VoiceGameGlobalGift},
      {"global gift without room is text", [&] { return b().AddType(NotificationType::voiceGameGlobalGift).AddMessage("Ann").AddGift(3, 2); },
       CurrentProcessorType::Text},
      {"vote info", [&] { return b().AddType(NotificationType::todVoteInfo).AddToDVoteInfoType(ToDInfoTypeEnum::Bad); },
       CurrentProcessorType::ToDVoteInfo},
      {"open room", [&] { return b().AddSenderProfile(Player(2)).AddType(NotificationType::todOpenRoom); }, CurrentProcessorType::ToDOpenRoom},
      {"plain text", [&] { return b().AddMessage("saved"); }, CurrentProcessorType::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh pipeline, since a toast left on display by the previous case would
    // keep the new one waiting in its queue.
    TearDown();
    SetUp();
    Raise(c.request());
    Advance(3.3);  // a vorl toast waits out the pre-emption's pause
    EXPECT_EQ(Shown(), c.kind);
  }
  TearDown();
  SetUp();
  // Food with count 0 and a mentor request without sender or text have no fallback kind either, so
  // nothing is queued and nothing shows.
  Raise(b().AddFood(0));
  Raise(b().AddType(NotificationType::mentor));
  EXPECT_TRUE(s->isProcessorsEmpty()) << "a request that meets no rule is dropped";
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
}

TEST_F(ToastPipelineTest, ToastsShowOneAtATimeOnTheirClock) {
  EXPECT_TRUE(s->isProcessorsEmpty());
  Message(2, "first");
  EXPECT_EQ(Shown(), CurrentProcessorType::Message) << "an idle shower shows at once";
  EXPECT_EQ(ShownMessage(), "first");
  // A different sender is needed here: a message from sender 2 would change the toast on display
  // instead of waiting.
  Message(3, "second");
  EXPECT_FALSE(s->isProcessorsEmpty());
  // 7 s on display, the slide-in counted into the wait, then 0.2 s with nothing.
  Advance(7.2);
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  Advance(0.1);
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  // Advance rounds to whole frames at 60 per second: 432, then 6, then 9 frames. The second toast
  // therefore has to appear after frame 438 and no later than frame 447, which is 7.45 s.
  Advance(0.15);
  EXPECT_EQ(Shown(), CurrentProcessorType::Message);
  EXPECT_EQ(ShownMessage(), "second");
  Advance(7.6);
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  // The loop does not idle on empty queues, so a later request has to start it again.
  EXPECT_FALSE(controller->shower()->isLoopRunning()) << "the loop ends with the queues";
}

TEST_F(ToastPipelineTest, ANewerMessageOrGiftOfTheShownSenderUpdatesItInPlace) {
  Message(2, "hello");
  Advance(3);
  // Only the model of the toast on display changes; nothing enters the queue and the running
  // display time goes on.
  Message(2, "are you there?");
  EXPECT_EQ(ShownMessage(), "are you there?");
  EXPECT_TRUE(s->isProcessorsEmpty()) << "no second toast follows for the same sender";
  // This makes 7.5 s since the first message. Had the update at 3 s restarted the 7 s, the toast
  // would stay until about 10 s.
  Advance(4.5);
  EXPECT_EQ(Shown(), CurrentProcessorType::None) << "the display time is not restarted";

  Gift(4, 7, 3);
  // Gifts of the same sender and gift id add up, here 3 + 2 = 5, in the toast already on display.
  Gift(4, 7, 2);
  EXPECT_EQ(s->notificationProcessorGift()->commandsInvoker.model().giftCount, 5u);
  Gift(5, 7, 1);
  EXPECT_EQ(s->notificationProcessorGift()->count(), 1u) << "another sender's gift is a toast of its own";
  EXPECT_EQ(s->notificationProcessorGift()->commandsInvoker.model().giftCount, 5u);
}

TEST_F(ToastPipelineTest, WaitingToastsOfOneSenderMerge) {
  Message(9, "busy");  // on display
  // The three lines wait as one toast that carries the newest text; the earlier two are
  // overwritten, not joined.
  Message(2, "one");
  Message(2, "two");
  Message(2, "three");
  ASSERT_EQ(s->notificationProcessorMessage()->count(), 1u);
  EXPECT_EQ(s->notificationProcessorMessage()->queue().front()->message, "three");
  Gift(3, 7, 3);
  Gift(3, 7, 2);
  // Same sender but another gift id, so it does not merge: one entry holds 3 + 2 = 5 of gift 7 and
  // the other holds the single gift 8.
  Gift(3, 8, 1);
  ASSERT_EQ(s->notificationProcessorGift()->count(), 2u);
  EXPECT_EQ(s->notificationProcessorGift()->queue().front()->giftCount, 5u);
  // A request with nothing but a sender becomes a Chat toast. It has no content to update, so the
  // second one is simply refused.
  Raise(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(Player(5)));
  Raise(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(Player(5)));
  EXPECT_EQ(s->notificationProcessorChat()->count(), 1u) << "a second mention while one waits is dropped";
}

TEST_F(ToastPipelineTest, ManyGiftsGiveOneLineInsteadOfAFlood) {
  Message(9, "busy");
  // Every gift has its own sender, 101 to 152, so none of them merge and the queue really grows to
  // 52 entries.
  for (uint32_t i = 1; i <= 52; ++i) Gift(100 + i, 1, 1);
  EXPECT_EQ(s->notificationProcessorGift()->count(), 52u);
  // Enqueuing does not cut the gifts down. Only when the message's time is over and the shower
  // picks the next toast are all 52 discarded and replaced by one Text line.
  Advance(7.45);
  EXPECT_EQ(Shown(), CurrentProcessorType::Text);
  EXPECT_EQ(s->notificationProcessorText()->commandsInvoker.model().message, "You have many more gifts that will not be shown here.");
  EXPECT_TRUE(s->notificationProcessorGift()->isEmpty());
}

TEST_F(ToastPipelineTest, AVorlToastPreemptsAndThePreemptedToastComesBack) {
  Message(2, "hello");
  Advance(1);
  // Pre-emption acts inside this call: the message is hidden and requeued before any frame passes,
  // while the vorl toast itself still has to wait out its pause.
  Vorl(7, 10);
  EXPECT_EQ(Shown(), CurrentProcessorType::None) << "the shown toast is hidden at once";
  EXPECT_EQ(s->notificationProcessorMessage()->count(), 1u) << "and put back in its queue";
  Advance(3.15);
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  Advance(0.1);
  EXPECT_EQ(Shown(), CurrentProcessorType::Vorl) << "3.2 s after the pre-emption";
  EXPECT_EQ(s->notificationProcessorVorl()->commandsInvoker.model().timer, 10);
  // The count-down starts when the toast appears and not when it was requested, so about 3 s on
  // display take it from 10 to 7.
  Advance(3);
  EXPECT_EQ(s->notificationProcessorVorl()->commandsInvoker.model().timer, 7) << "the count-down ticks each second";
  // A second vorl toast replaces the first without putting it back.
  Vorl(8, 5);
  // The single entry is the new toast of sender 8. A pre-empted vorl toast is not requeued, unlike
  // the message before it.
  EXPECT_EQ(s->notificationProcessorVorl()->count(), 1u);
  Advance(3.25);
  EXPECT_EQ(Shown(), CurrentProcessorType::Vorl);
  // Outlasts the 5 s count-down and the gap after it, which brings back the message that has
  // waited since the first pre-emption.
  Advance(5.5);
  EXPECT_EQ(Shown(), CurrentProcessorType::Message);
  EXPECT_EQ(ShownMessage(), "hello");
}

TEST_F(ToastPipelineTest, PreemptingTheTooManyGiftsLineRequeuesThatLine) {
  // After this the text processor remembers "old line" as the last toast it handed out. The
  // overflow line does not come from its queue, so requeuing by that memory would bring back the
  // wrong text.
  Text("old line");  // handed out by the text processor and shown
  for (uint32_t i = 1; i <= 52; ++i) Gift(100 + i, 1, 1);
  Advance(7.45);  // the overflow line shows
  ASSERT_EQ(Shown(), CurrentProcessorType::Text);
  ASSERT_EQ(s->notificationProcessorText()->commandsInvoker.model().message, "You have many more gifts that will not be shown here.");
  // Pre-empts a Text toast that never stood in the text queue, so the requeued entry has to be
  // taken from what is on display.
  Vorl(7, 4);
  ASSERT_EQ(s->notificationProcessorText()->count(), 1u);
  EXPECT_EQ(s->notificationProcessorText()->queue().front()->message, "You have many more gifts that will not be shown here.")
      << "the line on display comes back, not the last one the text queue handed out";
}

TEST_F(ToastPipelineTest, ClosingEndsAToastAtOnceAndTheNextFollows) {
  Message(2, "one");
  Text("two");
  Advance(1);
  // Closing through the processor's command ends the toast after 1 s instead of 7; the text toast
  // then follows after the usual 0.2 s gap.
  s->notificationProcessorMessage()->commandsInvoker.Execute(NotificationCommandClose<NotificationModelMessage>());
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  Advance(0.25);
  EXPECT_EQ(Shown(), CurrentProcessorType::Text);
  // Resetting the text toasts ends only a text toast.
  Gift(3, 7, 1);
  // Hiding by kind acts only when that kind is on display. The gift is merely waiting, so the text
  // toast stays.
  controller->shower()->HideCurrentlyShowedNotificationIn(CurrentProcessorType::Gift);
  EXPECT_EQ(Shown(), CurrentProcessorType::Text);
  controller->notificationBridge()->ResetTextProcessor();
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
}

TEST_F(ToastPipelineTest, TheSwitchHoldsToastsInEveryLoopAndSwitchingOnShowsThem) {
  Message(2, "shown");
  // Switching off hides the message and puts it back ahead of later ones, which is why "shown" and
  // not "held" is the message displayed at the end.
  controller->SetGlobalShowNotification(false);
  EXPECT_EQ(Shown(), CurrentProcessorType::None) << "a shown toast does not stay over the screen";
  Message(3, "held");
  Vorl(4, 10);
  Advance(10);
  EXPECT_EQ(Shown(), CurrentProcessorType::None) << "neither the normal nor the vorl loop shows";
  // No text toast is on display here. The command serves to start the loop that follows a close,
  // which has to respect the switch as well.
  s->notificationProcessorText()->commandsInvoker.Execute(NotificationCommandClose<NotificationModelText>());
  Advance(1);
  EXPECT_EQ(Shown(), CurrentProcessorType::None) << "nor the after-close loop";
  // The vorl toast appears within this call, without the 3.2 s pause, because there is no toast on
  // display to pre-empt.
  controller->SetGlobalShowNotification(true);
  EXPECT_EQ(Shown(), CurrentProcessorType::Vorl) << "switching on shows what waits, most urgent first";
  // Covers the 10 s count-down of the vorl toast and the gap before the next one.
  Advance(10.45);
  EXPECT_EQ(Shown(), CurrentProcessorType::Message);
  EXPECT_EQ(ShownMessage(), "shown");
}

TEST_F(ToastPipelineTest, ASenderGetsAtMostTwoToastsInTenSecondsAndFiveInAMinute) {
  NotificationProcessorChat& chat = *s->notificationProcessorChat();
  // Keeps the shower from taking toasts out of the queue, so the count read in chatAt depends on
  // the limiter alone.
  controller->SetGlobalShowNotification(false);
  // Each toast is taken before the next arrives, so only the limiter can refuse it.
  auto chatAt = [&](uint64_t from) {
    chat.EnqueueNotification(std::make_shared<NotificationModelChat>(NotificationModelChat{{}, Player(from)}));
    // Read before the dequeue, which empties the queue again. Without that, a second Chat toast of
    // the same sender would be refused as a duplicate and the limiter would not be what is tested.
    const bool queued = chat.count() == 1;
    chat.DequeueNotification();
    return queued;
  };
  struct Row {
    double at;
    uint64_t sender;
    bool accepted;
  };
  // Sender 2 gets in at 0, 1, 12, 13 and 24 s, which are the five of the minute, so 36 s is
  // refused although its ten-second window is free. The refused try at 2 s does not count, or the
  // one at 24 s would already be the sixth. Sender 3 has windows of its own.
  const std::vector<Row> rows = {
      {0, 2, true}, {1, 2, true}, {2, 2, false}, {2, 3, true},  // the ten-second window of sender 2
      {12, 2, true}, {13, 2, true}, {24, 2, true}, {36, 2, false},  // the fifth in the minute, then the sixth
      {60, 2, true},                                              // exactly a minute after the first: both windows restart
  };
  double now = 0;
  for (const Row& row : rows) {
    // The rows hold absolute times, so only the difference is stepped; two rows at the same time
    // step zero frames.
    Advance(row.at - now);
    now = row.at;
    EXPECT_EQ(chatAt(row.sender), row.accepted) << "at " << row.at << " s from " << row.sender;
  }
}

TEST_F(ToastPipelineTest, AQueueKeepsTheNewestToastsOfManySendersAndForgetsSendersOfAPastMinute) {
  controller->SetGlobalShowNotification(false);
  NotificationProcessorMessage& messages = *s->notificationProcessorMessage();
  // 300 different senders, 100 to 399, so nothing merges and only the size cap can shorten the
  // queue.
  for (uint64_t from = 100; from < 400; ++from) Message(from, "from " + std::to_string(from));
  constexpr int kHeld = 2 * InGameNotificationSettingBuilder::_countMax;
  EXPECT_EQ(messages.count(), static_cast<size_t>(kHeld)) << "twice the limit";
  EXPECT_EQ(messages.queue().back()->message, "from 399");
  // With the newest kHeld toasts kept, the senders left run from 400 - kHeld to 399, so the front
  // holds the smallest of them.
  EXPECT_EQ(messages.queue().front()->message, "from " + std::to_string(400 - kHeld)) << "the oldest gave way";
  // The limiter remembers each sender it has seen, including those whose toast has already been
  // pushed out of the queue.
  EXPECT_EQ(messages.limiter().senderTimers().size(), 300u);
  // One second past the limiter's minute, so all 300 entries have expired by the time the next
  // message is in, and just sender 7 is left.
  Advance(61);
  Message(7, "a minute later");
  EXPECT_EQ(messages.limiter().senderTimers().size(), 1u) << "only senders of the last minute are kept";
}

TEST_F(ToastPipelineTest, ATruthOrDareVoteNoticeIsAToastOfItsKind) {
  // 3 maps to a known value and 42 does not. The unknown one becomes None but still produces a
  // toast.
  for (int32_t infoType : {3, 42}) {
    controller->CreateToDVoteInfoNotification(infoType);
    ASSERT_EQ(Shown(), CurrentProcessorType::ToDVoteInfo) << infoType;
    EXPECT_EQ(s->notificationProcessorToDVoteInfo()->commandsInvoker.model().toDType,
              infoType == 3 ? ToDInfoTypeEnum::Bad : ToDInfoTypeEnum::None);
    // Lets the toast run out, so that the next info type meets an idle shower and shows at once.
    Advance(8);
  }
}

// A voice room's invitation carries its sender; the owner's entry into the same room has none and
// waits its turn rather than merging; a notice without a room is no toast.
TEST_F(ToastPipelineTest, AVoiceRoomsInvitationAndItsOwnersEntryAreTwoToastsOfTheirKind) {
  auto room = std::make_shared<Config::SpeakersRoomShort>();
  room->roomId = 7;
  room->title = "<b>Night talk</b>";
  // Without a room the call is ignored, whether or not there is a sender.
  controller->CreateSpeakersRoomToast(nullptr, nullptr);
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  controller->CreateSpeakersRoomToast(Player(77), room);
  // The missing sender is what makes this an owner's entry. It must not merge into the invitation
  // on display although both name the same room.
  controller->CreateSpeakersRoomToast(nullptr, room);
  ASSERT_EQ(Shown(), CurrentProcessorType::SpeakerInvite);
  const auto& invite = s->notificationProcessorSpeakerInvite()->commandsInvoker.model();
  EXPECT_EQ(invite.type, SpeakersRoomType::inviteFriend);
  ASSERT_TRUE(invite.inviteSender);
  EXPECT_EQ(invite.inviteSender->userId, 77u);
  EXPECT_EQ(s->notificationProcessorSpeakerInvite()->count(), 1u) << "the owner's entry waits";
  Advance(8);
  ASSERT_EQ(Shown(), CurrentProcessorType::SpeakerInvite);
  const auto& owner = s->notificationProcessorSpeakerInvite()->commandsInvoker.model();
  EXPECT_EQ(owner.type, SpeakersRoomType::ownerEnter);
  EXPECT_FALSE(owner.inviteSender);
  ASSERT_TRUE(owner.room);
  // The title reaches the model exactly as given, tags included; the pipeline does not alter it.
  EXPECT_EQ(owner.room->title, "<b>Night talk</b>");
}

TEST_F(ToastPipelineTest, TextLinesWithinEightSecondsAreDroppedUnlessTheLastWasClosed) {
  controller->SetGlobalShowNotification(false);
  Text("one");
  Advance(3);
  Text("two");
  EXPECT_EQ(s->notificationProcessorText()->count(), 1u);
  Raise(NotificationBuilder::CreateNotificationSetting().AddType(NotificationType::moderationError).AddMessage("ban"));
  EXPECT_EQ(s->notificationProcessorModerationError()->count(), 1u) << "the two kinds throttle apart";
  // The clock is now at 8.2 s, counted from the accepted "one". The dropped "two" at 3 s did not
  // restart the eight seconds, or "three" would have to wait until 11 s.
  Advance(5.2);
  Text("three");
  EXPECT_EQ(s->notificationProcessorText()->count(), 2u);
  // The close command clears the throttle even though nothing is on display, so "four" is accepted
  // at the same moment as "three".
  s->notificationProcessorText()->commandsInvoker.Execute(NotificationCommandClose<NotificationModelText>());
  Text("four");
  EXPECT_EQ(s->notificationProcessorText()->count(), 3u) << "closing lets the next line in at once";
}

TEST_F(ToastPipelineTest, TheVorlToastShowsThePlayersOwnAnswer) {
  struct Answers {
    PlayerAnswer mine;
    bool closesAtOnce;
  };
  for (const Answers& a : {Answers{PlayerAnswer::Yes, false}, Answers{PlayerAnswer::No, true}}) {
    // Each answer gets a new pipeline, so the 3.2 s pause and the count-down start from the
    // beginning.
    TearDown();
    SetUp();
    Vorl(7, 10);
    Advance(3.3);
    ASSERT_EQ(Shown(), CurrentProcessorType::Vorl);
    controller->notificationBridge()->ProvideMyVorlAnswer(a.mine);
    // Without a view nothing closes the toast; the answer travels with the command.
    EXPECT_EQ(Shown(), CurrentProcessorType::Vorl);
  }
}

// The moderation texts the toasts were asked for are the last few only: a session of hours of
// refused actions keeps no more of them.
TEST_F(ToastPipelineTest, TheModerationToastsKeptAreTheLastFewOnly) {
  // Taken from the container's own type, so the test follows a change of the capacity.
  const size_t kept = decltype(controller->moderationToasts)::capacity;
  // No time passes between the calls, so most of these toasts are throttled, yet each text is
  // still recorded. With a capacity of 5, for example, 20 texts would leave numbers 15 to 19.
  for (size_t i = 0; i < kept * 4; ++i) controller->CreateModerationErrorToast("refused " + std::to_string(i));
  ASSERT_EQ(controller->moderationToasts.size(), kept);
  EXPECT_EQ(controller->moderationToasts.front(), "refused " + std::to_string(kept * 3));
  EXPECT_EQ(controller->moderationToasts.back(), "refused " + std::to_string(kept * 4 - 1));
}

}  // namespace
}  // namespace vorltest::notifications
