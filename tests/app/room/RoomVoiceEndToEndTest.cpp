// A voice room at the sandbox's table as the app runs it: entering it shows the chat's voice
// switches and joins the room's channel (a spinner until it runs), a speaking list lights the seat
// of the player who speaks and the light goes 0.6 s after the voice stops, the microphone switch
// mutes the player's own voice, and a room without voice hides the switches and leaves.
#include "app/room/TableTestSupport.h"
#include "games/voice_rooms/AVoicePanel.h"
#include "platform/VoiceChannel.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/VoicePanelView.h"
#include "sandbox/RoomTable.h"
#include "support/TestSupport.h"

namespace startup_test {
namespace {

using platform::VoiceChannel;
using platform::VoiceChannelState;
using Vorl::Chat::RoomChatView;
using Vorl::Room::PlayerSlot;
using Vorl::Room::VoicePanelView;

class RoomVoiceEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    VoiceChannel::ResetForTests();
  }
  void TearDown() override {
    TableStartupTest::TearDown();
    VoiceChannel::ResetForTests();
  }
  static VoicePanelView* Panel() { return Chat() ? dynamic_cast<VoicePanelView*>(Chat()->voicePanelView()) : nullptr; }
  static PlayerSlot* SeatOf(uint64_t userId) {
    auto* view = engine::Scene::FindFirstOfType<Vorl::Room::RoomScreenView>(true);
    return view ? view->FindPlayerSlot(userId) : nullptr;
  }
  static bool Lit(uint64_t userId) {
    PlayerSlot* seat = SeatOf(userId);
    return seat && seat->voiceIndicator() && seat->voiceIndicator()->isLit();
  }
  uint64_t SomeBot() const {
    for (const auto& s : table->seats())
      if (s && s->isBot) return s->userId;
    return 0;
  }
};

TEST_F(RoomVoiceEndToEndTest, AVoiceRoomJoinsItsChannelAndLightsTheSeatsOfThoseWhoSpeak) {
  EnterTable();
  ASSERT_NE(Panel(), nullptr) << "the chat holds the voice switches";
  EXPECT_FALSE(Panel()->sceneObject()->isActiveInTree()) << "a bottle room shows no voice switches";
  EXPECT_EQ(VoiceChannel::instance().state(), VoiceChannelState::Disconnected);

  table->MovePlayerToNewRoom(sandbox::RoomTable::Kind{true, 0}, false);
  ASSERT_TRUE(StepUntil([&] { return VoiceChannel::instance().state() == VoiceChannelState::Connected; }, 900))
      << "the voice room's channel is joined";
  EXPECT_EQ(VoiceChannel::instance().channelName(), "voice-" + std::to_string(table->roomId()));
  ASSERT_TRUE(StepUntil([&] { return table->ownPlayerSeated() && !LoadingVisible(); }, 600));
  Step(10);
  ASSERT_TRUE(Panel()->sceneObject()->isActiveInTree()) << "a voice room shows its switches";
  EXPECT_FALSE(Panel()->isConnecting()) << "the spinner goes once the channel runs";

  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  ASSERT_NE(SeatOf(bot), nullptr);
  VoiceChannel::instance().ReportSpeaking({{static_cast<uint32_t>(bot), 0}});
  EXPECT_FALSE(Lit(bot)) << "a silent entry lights nothing";
  VoiceChannel::instance().ReportSpeaking({{static_cast<uint32_t>(bot), 70}});
  EXPECT_TRUE(Lit(bot));
  VoiceChannel::instance().ReportSpeaking({});
  Step(30);
  EXPECT_TRUE(Lit(bot)) << "the light lingers a moment";
  Step(12);
  EXPECT_FALSE(Lit(bot)) << "and goes 0.6 s after the voice stopped";

  // The microphone switch mutes the player's own voice in the channel.
  const uint64_t own = table->options().ownUserId;
  Panel()->OnPressedMic();
  EXPECT_FALSE(VoiceChannel::instance().micEnabled());
  VoiceChannel::instance().ReportSpeaking({{static_cast<uint32_t>(own), 90}});
  EXPECT_FALSE(Lit(own)) << "a muted microphone sends nothing";
  Panel()->OnPressedMic();
  VoiceChannel::instance().ReportSpeaking({{static_cast<uint32_t>(own), 90}});
  EXPECT_TRUE(Lit(own));

  // Back in a room without voice: the switches go and the channel is left.
  table->MovePlayerToNewRoom(sandbox::RoomTable::Kind{false, 0}, false);
  ASSERT_TRUE(StepUntil([&] { return VoiceChannel::instance().state() == VoiceChannelState::Disconnected; }, 900));
  ASSERT_TRUE(StepUntil([&] { return table->ownPlayerSeated() && !LoadingVisible(); }, 600));
  Step(10);
  EXPECT_FALSE(Panel()->sceneObject()->isActiveInTree());
}

}  // namespace
}  // namespace startup_test
