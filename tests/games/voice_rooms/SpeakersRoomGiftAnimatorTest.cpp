// The speakers room's gift flights: which groups a gift push queues (a listener's own group for
// the first receiver in the audience, a slot group when a seated receiver came first, strangers
// skipped); the animator plays the newest waiting group first, caps a pack at 500 gifts, flies a
// listener group's first receiver only (to the gifts button when the player receives, else to
// the player list), counts the gifts of receivers without a slot, and a reset drops the queue.
#include <gtest/gtest.h>

#include <map>

#include "engine/loop/Scene.h"
#include "games/voice_rooms/SpeakersRoomGiftAnimator.h"
#include "support/TestSupport.h"

namespace voice_rooms_test {
namespace {

namespace VoiceGifts = Vorl;
using Flight = VoiceGifts::FieldGiftSpeakersAnimator::Flight;
using Point = VoiceGifts::FieldGiftSpeakersAnimator::Point;

VoiceGifts::GiftReceiver GiftFor(uint64_t receiverId, uint32_t giftId, uint32_t count) {
  VoiceGifts::GiftReceiver receiver;
  receiver.receiverId = receiverId;
  VoiceGifts::GiftGoodsPack pack;
  pack.giftId = giftId;
  pack.count = count;
  receiver.gifts.push_back(pack);
  return receiver;
}

class SpeakersRoomGiftAnimatorTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animator = engine::SceneObject::Create("gifts")->MakeComponent<VoiceGifts::FieldGiftSpeakersAnimator>();
    animator->slotOf = [this](uint64_t id) {
      auto it = seats.find(id);
      return it == seats.end() ? 0 : it->second;
    };
    animator->ownUserId = [] { return uint64_t{4242}; };
  }
  // Until the queue is empty and the last round has passed.
  void PlayOut() { Step(600, 0.1f); }
  std::map<uint64_t, int32_t> seats{{4242, 0}, {11, 2}, {12, 3}, {13, 0}};
  VoiceGifts::FieldGiftSpeakersAnimator* animator = nullptr;
};

TEST_F(SpeakersRoomGiftAnimatorTest, APushQueuesAListenersGroupForTheFirstInTheAudienceAndASlotGroupWhenASpeakerCameFirst) {
  const std::map<uint64_t, int32_t> room{{13, 0}, {14, 0}, {12, 3}};
  auto slotOf = [&](uint64_t id) -> std::optional<int32_t> {
    auto it = room.find(id);
    return it == room.end() ? std::nullopt : std::optional<int32_t>(it->second);
  };
  struct Row {
    const char* what;
    std::vector<uint64_t> receivers;
    std::vector<std::pair<bool, size_t>> groups;  // listener flag, receivers
  } rows[] = {
      {"two listeners, then a speaker", {13, 14, 12}, {{true, 1}}},
      {"a speaker, then a listener", {12, 13}, {{true, 1}, {false, 2}}},
      {"a stranger, then a speaker", {99, 12}, {{false, 2}}},
      {"only a stranger", {99}, {}},
  };
  for (const auto& row : rows) {
    std::vector<VoiceGifts::GiftReceiver> receivers;
    for (uint64_t id : row.receivers) receivers.push_back(GiftFor(id, 5, 1));
    const auto groups = VoiceGifts::SpeakersGiftGroupsOf(11, receivers, slotOf);
    ASSERT_EQ(groups.size(), row.groups.size()) << row.what;
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].isListenerReceiver, row.groups[i].first) << row.what;
      EXPECT_EQ(groups[i].receivers.size(), row.groups[i].second) << row.what;
      EXPECT_EQ(groups[i].senderId, 11u);
    }
  }
  EXPECT_EQ(VoiceGifts::SpeakersGiftGroupsOf(11, {GiftFor(13, 5, 1), GiftFor(12, 5, 1)}, slotOf)[0].receivers[0].receiverId, 13u);
}

TEST_F(SpeakersRoomGiftAnimatorTest, TheNewestWaitingGroupPlaysFirstAndAPackFliesAtMostFiveHundredGifts) {
  animator->AddGiftsAnimation({GiftFor(12, 1, 1)}, 11, false);
  animator->AddGiftsAnimation({GiftFor(12, 2, 1)}, 11, false);
  animator->AddGiftsAnimation({GiftFor(12, 3, 1u << 31)}, 11, false);
  PlayOut();
  const auto& flights = animator->startedFlights();
  ASSERT_EQ(flights.size(), 502u);
  EXPECT_EQ(flights[0].giftId, 3u) << "the newest group first";
  EXPECT_EQ(flights[499].giftId, 3u);
  EXPECT_EQ(flights[500].giftId, 2u);
  EXPECT_EQ(flights[501].giftId, 1u);
  EXPECT_EQ(flights[0].fromSlot, 2);
  EXPECT_EQ(flights[0].toSlot, 3);
}

TEST_F(SpeakersRoomGiftAnimatorTest, AListenersGroupFliesItsFirstReceiverToTheButtonsAndASlotGroupCountsTheUnseated) {
  // To a listener: only the first receiver, to the player list; the sender sits on slot 2.
  animator->AddGiftsAnimation({GiftFor(13, 7, 2), GiftFor(12, 8, 1)}, 11, true);
  PlayOut();
  ASSERT_EQ(animator->startedFlights().size(), 2u);
  for (const Flight& f : animator->startedFlights()) {
    EXPECT_EQ(f.to, Point::PlayersButton);
    EXPECT_EQ(f.giftId, 7u);
  }
  // The player receives: the gifts go to the gifts button; an unseated sender who is the player
  // starts there too.
  animator->Reset();
  animator->AddGiftsAnimation({GiftFor(4242, 9, 1)}, 4242, true);
  PlayOut();
  ASSERT_EQ(animator->startedFlights().size(), 1u);
  EXPECT_EQ(animator->startedFlights()[0].from, Point::GiftsButton);
  EXPECT_EQ(animator->startedFlights()[0].to, Point::GiftsButton);

  // A slot group: seated receivers get flights, the others' gifts are counted.
  animator->Reset();
  animator->AddGiftsAnimation({GiftFor(12, 4, 2), GiftFor(13, 4, 3)}, 99, false);
  PlayOut();
  EXPECT_EQ(animator->startedFlights().size(), 2u);
  EXPECT_EQ(animator->countedWithoutFlight(), 3u);
  EXPECT_EQ(animator->startedFlights()[0].from, Point::PlayersButton) << "a sender outside the slots starts at the player list";

  // A reset drops what waits.
  animator->Reset();
  animator->AddGiftsAnimation({GiftFor(12, 4, 50)}, 11, false);
  animator->AddGiftsAnimation({GiftFor(12, 5, 50)}, 11, false);
  EXPECT_EQ(animator->queuedGroups(), 2u);
  animator->Reset();
  EXPECT_EQ(animator->queuedGroups(), 0u);
  PlayOut();
  EXPECT_TRUE(animator->startedFlights().empty());
}

}  // namespace
}  // namespace voice_rooms_test
