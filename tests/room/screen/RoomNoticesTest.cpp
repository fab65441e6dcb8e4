// The room's notices outside the table, over a room state of twelve seats (the player on seat 4,
// seat 7 free) and the real toast pipeline: the round's pair each hear of the other, the
// partner's answer reaches the pair's toast and nobody else's does, chat lines addressed to the
// player raise a notice unless the sender is black-listed, the friend queue and truth-or-dare
// notices, and the kick dialog's trigger by seat.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationProcessors.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomDialogsController.h"
#include "room/screen/RoomPopups.h"
#include "room/screen/RoomTableTestSupport.h"

namespace {

using namespace Vorl;
using Vorl::Room::RoomDialogsController;
using Vorl::Room::RoomPopups;

// The table's seats hold 9000 + seat, the player (4242) seat 4.
uint64_t SeatId(int seat) { return seat == 4 ? 4242 : 9000 + static_cast<uint64_t>(seat); }

class RoomNoticesTest : public vorltest::RoomTableTest {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(3, Gender::Female);
    notifications = std::make_unique<InGameNotificationController>(
        InGameNotificationSettingBuilder::Standard(nullptr, stats, nullptr, nullptr, nullptr));
    InGameNotificationSetting* s = notifications->settings();
    Record(s->notificationProcessorVorl(), vorls);
    Record(s->notificationProcessorChat(), chats);
    Record(s->notificationProcessorText(), texts);
    Record(s->notificationProcessorToDOpenRoom(), todOpenRooms);
    s->notificationProcessorVorl()->commandsInvoker.AddOnUpdated(
        [this](const INotificationCommand<NotificationModelVorl>* const& command, NotificationModelVorl* const& model) {
          if (command->role() == NotificationCommandRole::VorlPartnerAnswer) partnerAnswers.push_back(model->partnerVorlAnswer);
        });
    popups = std::make_unique<RoomPopups>(notifications.get(), room, stats);
    dialogs = std::make_unique<RoomDialogsController>(room, stats, [this](std::shared_ptr<const Profile> sender, bool golden) {
      kickDialogs.push_back({sender ? sender->userId : 0, golden});
    });
    // The notices take the table from the entry, as they would at a show.
    room->InitializeRoom(snapshot, true, true);
  }
  void TearDown() override {
    popups.reset();
    dialogs.reset();
    notifications.reset();
    RoomTableTest::TearDown();
  }
  // The toasts a kind shows, in order (each test raises few enough for all to show in turn).
  template <class P, class M = typename P::Model>
  static void Record(P* processor, std::vector<std::shared_ptr<M>>& into) {
    processor->commandsInvoker.AddOnUpdated([&into](const INotificationCommand<M>* const& command, M* const&) {
      if (command->role() == NotificationCommandRole::Show)
        into.push_back(static_cast<const NotificationCommandShow<M>*>(command)->queued());
    });
  }
  // A round in which `spinner` spins the bottle to `chosen`: the server names the pair, then the
  // bottle turns (unless `turn` is false).
  void SpinRound(int spinner, int chosen, bool turn = true) {
    room->roomLoopContainer().OnRoundStarted(SeatId(spinner), 5, "r1", nullptr, nullptr);
    room->roomLoopContainer().OnRoundSpinned(5, "r1", SeatId(spinner), SeatId(chosen), 0, 0);
    if (!turn) return;
    popups->OnRoundSpinBottle();
    // The pair's toast waits a few seconds for the toasts before it to leave.
    Step(60 * 5);
  }

  std::unique_ptr<InGameNotificationController> notifications;
  std::unique_ptr<RoomPopups> popups;
  std::unique_ptr<RoomDialogsController> dialogs;
  std::vector<std::shared_ptr<NotificationModelVorl>> vorls;
  std::vector<std::shared_ptr<NotificationModelChat>> chats;
  std::vector<std::shared_ptr<NotificationModelText>> texts;
  std::vector<std::shared_ptr<NotificationModelToDOpenRoom>> todOpenRooms;
  std::vector<PlayerAnswer> partnerAnswers;
  std::vector<std::pair<uint64_t, bool>> kickDialogs;
};

struct PairCase {
  const char* name;
  int spinner, chosen;
  // The seat of the player the toast names, -1: no toast.
  int partner;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class RoomPairNoticeTest : public RoomNoticesTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(RoomPairNoticeTest, EachOfTheRoundsPairHearsOfTheOtherForTheAnswerTime) {
  const PairCase& c = GetParam();
  SpinRound(c.spinner, c.chosen);
  if (c.partner < 0) {
    EXPECT_TRUE(vorls.empty());
    return;
  }
  ASSERT_EQ(vorls.size(), 1u);
  ASSERT_TRUE(vorls[0]->sender);
  EXPECT_EQ(vorls[0]->sender->userId, SeatId(c.partner));
  EXPECT_FLOAT_EQ(vorls[0]->showingDelay, 8.0f) << "shown for the room's answer timeout";
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoomPairNoticeTest,
                         ::testing::Values(PairCase{"chosen_by_seat_2", 2, 4, 2}, PairCase{"spinning_to_seat_9", 4, 9, 9},
                                           PairCase{"neither", 1, 3, -1}, PairCase{"to_the_free_seat", 4, 7, -1}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(RoomNoticesTest, OnlyTheRoundPartnersAnswerReachesThePairsToast) {
  SpinRound(2, 4);
  ASSERT_EQ(vorls.size(), 1u);
  popups->OnRoundPlayerAnswered(4, PlayerAnswer::Yes);
  popups->OnRoundPlayerAnswered(9, PlayerAnswer::No);
  popups->OnRoundPlayerAnswered(7, PlayerAnswer::No);
  EXPECT_TRUE(partnerAnswers.empty()) << "the player's own, a third player's or a free seat's answer went to the toast";
  popups->OnRoundPlayerAnswered(2, PlayerAnswer::No);
  EXPECT_EQ(partnerAnswers, std::vector<PlayerAnswer>{PlayerAnswer::No});

  // A round without the player passes nobody's answer.
  partnerAnswers.clear();
  SpinRound(1, 3);
  popups->OnRoundPlayerAnswered(1, PlayerAnswer::Yes);
  EXPECT_TRUE(partnerAnswers.empty());
}

TEST_F(RoomNoticesTest, AChatLineAddressedToThePlayerRaisesANoticeUnlessTheSenderIsBlackListed) {
  auto line = [](uint64_t from, std::vector<uint64_t> receivers) {
    nlohmann::json j{{"type", "ChatMessage"}, {"text", "hey"}, {"receivers", receivers}, {"user", {{"userId", from}, {"firstName", "Zoe"}}}};
    ChatMessageData wire;
    wire.json.text = j.dump();
    return wire;
  };
  popups->OnNewChatMessage(line(9002, {9001, 9003}));
  EXPECT_TRUE(chats.empty()) << "a line for others";
  popups->OnNewChatMessage(line(9002, {9001, kOwn}));
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0]->sender->userId, 9002u);
  stats->blackList().AddToBlackListLocal(9006);
  popups->OnNewChatMessage(line(9006, {kOwn}));
  EXPECT_EQ(chats.size(), 1u) << "a black-listed sender raised a notice";
}

TEST_F(RoomNoticesTest, ATruthOrDareRoomAndLeavingTheFriendQueueRaiseTheirNotices) {
  // Only the chosen player hears of the room opened for the task, named by the spinner (the pair
  // is known before the bottle turns).
  SpinRound(4, 6, false);
  popups->OnTodOpenRoom(ToDTypeEnum::Dare);
  EXPECT_TRUE(todOpenRooms.empty());
  SpinRound(6, 4, false);
  popups->OnTodOpenRoom(ToDTypeEnum::Dare);
  ASSERT_EQ(todOpenRooms.size(), 1u);
  EXPECT_EQ(todOpenRooms[0]->sender->userId, SeatId(6));
  EXPECT_EQ(todOpenRooms[0]->todViewType, ToDViewResourceType::DARE);

  // The queue's notice waits for the one on display.
  Step(60 * 10);
  room->OnJoinFriendQueueExit();
  Step(60 * 10);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->message, "You are out of the queue to be seated with a friend. Friend left the game!");
}

TEST_F(RoomNoticesTest, AKickOfThePlayersSeatShowsTheDialogWithTheKicker) {
  room->OnPlayerKicked(SeatId(3), SeatId(5), false);
  EXPECT_TRUE(kickDialogs.empty()) << "another seat's kick";
  room->OnPlayerKicked(SeatId(3), kOwn, false);
  room->OnPlayerKicked(SeatId(3), kOwn, true);
  // The kicker left before the kick arrived: the dialog has no sender.
  room->OnUserExit(SeatId(8));
  room->OnPlayerKicked(SeatId(8), kOwn, true);
  const std::vector<std::pair<uint64_t, bool>> expected = {{SeatId(3), false}, {SeatId(3), true}, {0, true}};
  EXPECT_EQ(kickDialogs, expected);
}

TEST_F(RoomNoticesTest, DisposedNoticesHearNothingAndTheSeatsFollowTheTable) {
  room->OnUserExit(SeatId(2));
  EXPECT_FALSE(popups->players()[2]);
  EXPECT_FALSE(dialogs->players()[2]);
  auto p = std::make_shared<Profile>();
  p->userId = 777;
  room->OnUserEnter(p, 7);
  ASSERT_TRUE(popups->players()[7]);
  EXPECT_EQ(popups->players()[7]->userId(), 777u);
  EXPECT_FLOAT_EQ(popups->answersTimeout(), 8.0f);

  popups->Dispose();
  dialogs->Dispose();
  popups->Dispose();
  SpinRound(2, 4, false);
  Step(60 * 12);
  room->OnPlayerKicked(SeatId(3), kOwn, false);
  room->OnJoinFriendQueueExit();
  EXPECT_TRUE(vorls.empty());
  EXPECT_TRUE(texts.empty());
  EXPECT_TRUE(kickDialogs.empty());
}

}  // namespace
