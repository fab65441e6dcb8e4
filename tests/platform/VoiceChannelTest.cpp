// The voice channel stand-in keeps the device package's rules: a join answers one frame later,
// a join without channel or token is refused, an answer for a join that was left is dropped, and
// speaking lists arrive only while connected, the player's own entry silent with the microphone off.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "platform/VoiceChannel.h"
#include "support/TestSupport.h"

namespace {

using platform::VoiceChannel;
using platform::VoiceChannelState;
using platform::VoiceSpeaker;

// Drives the single shared voice channel by hand and records what its two events deliver. A test
// calls Join, Leave or one of the Report methods, steps the engine so that a pending answer can
// arrive, then compares the channel's state with the recorded lists. The channel is reset on both
// sides of each test, so no test depends on another.
class VoiceChannelTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VoiceChannel::ResetForTests();
    // Both listeners write into this fixture's members, so neither may fire once the test object
    // is destroyed.
    channel().onStateChanged.AddListener([this](VoiceChannelState s) { states.push_back(s); });
    channel().onSpeaking.AddListener([this](std::vector<VoiceSpeaker> list) { heard.push_back(std::move(list)); });
  }
  void TearDown() override {
    VoiceChannel::ResetForTests();
    EngineTest::TearDown();
  }
  static VoiceChannel& channel() { return VoiceChannel::instance(); }
  std::vector<VoiceChannelState> states;
  // One inner list per delivery: heard[1][0] is the first speaker of the second delivery.
  std::vector<std::vector<VoiceSpeaker>> heard;
};

TEST_F(VoiceChannelTest, AJoinConnectsAtTheNextFrameAndAJoinWithoutTokenIsRefused) {
  struct Case {
    const char* name;
    std::string channelName, token;
    VoiceChannelState after;
  } cases[] = {
      {"both given", "voice-7", "t0k", VoiceChannelState::Connected},
      {"no token", "voice-7", "", VoiceChannelState::Disconnected},
      {"no channel", "", "t0k", VoiceChannelState::Disconnected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case ends connected, so each case leaves first; clearing afterwards keeps a change
    // reported by Leave out of the exact comparison below.
    channel().Leave();
    states.clear();
    // The id is 2^32 + 0x42, so keeping the low 32 bits gives 0x42; a smaller id would not show
    // the cut.
    channel().Join(c.channelName, c.token, 0x1'0000'0042ull);
    EXPECT_EQ(channel().state(), VoiceChannelState::Connecting);
    EXPECT_EQ(channel().playerId(), 0x42u) << "the voice id is the user id's low 32 bits";
    engine::Engine::Step(1);
    EXPECT_EQ(channel().state(), c.after);
    EXPECT_EQ(states, (std::vector<VoiceChannelState>{VoiceChannelState::Connecting, c.after}));
  }
}

TEST_F(VoiceChannelTest, LeavingWhileConnectingDropsTheAnswerAndARejoinAnswersOnce) {
  channel().Join("voice-1", "t", 5);
  channel().Leave();
  engine::Engine::Step(2);
  EXPECT_EQ(channel().state(), VoiceChannelState::Disconnected);
  channel().Join("voice-1", "t", 5);
  // No Leave comes between the two joins: the later one replaces the pending one, and two frames
  // still bring a single Connected.
  channel().Join("voice-2", "t", 5);
  engine::Engine::Step(2);
  EXPECT_EQ(channel().state(), VoiceChannelState::Connected);
  EXPECT_EQ(channel().channelName(), "voice-2");
  EXPECT_EQ(std::count(states.begin(), states.end(), VoiceChannelState::Connected), 1);
}

TEST_F(VoiceChannelTest, SpeakingListsArriveOnlyWhileConnectedAndAMutedMicrophoneReadsSilent) {
  channel().ReportSpeaking({{5, 80}});
  channel().Join("voice-1", "t", 5);
  channel().ReportSpeaking({{5, 80}});
  EXPECT_TRUE(heard.empty()) << "nothing is heard before the channel runs";
  engine::Engine::Step(1);
  channel().ReportSpeaking({{5, 80}, {9, 30}});
  channel().SetMicEnabled(false);
  // Id 5 is the one that joined, so its 80 becomes 0 while speaker 9 keeps 30.
  channel().ReportSpeaking({{5, 80}, {9, 30}});
  // Exactly two also proves that the reports made before connecting were not held back and
  // delivered later.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0][0].volume, 80u);
  EXPECT_EQ(heard[1][0].volume, 0u) << "a muted microphone sends nothing";
  EXPECT_EQ(heard[1][1].volume, 30u);
  channel().ReportConnectionLost();
  EXPECT_EQ(channel().state(), VoiceChannelState::Disconnected);
  channel().ReportSpeaking({{9, 30}});
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
