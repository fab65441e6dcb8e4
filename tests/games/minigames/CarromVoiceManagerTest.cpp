// The match's voice manager on the app's voice room (the device channel's stand-in): it joins only
// with a channel and the microphone's permission, leaves only the channel it joined itself (the
// speakers room shares the room), and forgets the match's channel when it leaves.
#include <gtest/gtest.h>

#include "data/player/IMicrophonePermission.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "games/minigames/CarromVoice.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "platform/VoiceChannel.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

// Answers a request within the call and counts how often it is asked.
class CarromVoicePermission : public Vorl::IMicrophonePermission {
 public:
  // The callback runs before `granted` takes the answer, so code inside it still gets the old
  // value from HasUserPermission. What is done with the answer has to go by the callback's
  // argument. An empty callback is allowed.
  void RequestPermission(std::function<void(bool)> callback) override {
    ++asked;
    if (callback) callback(answer);
    granted = answer;
  }
  bool HasUserPermission() override { return granted; }
  // Kept apart so that a test can begin without the permission and still choose what the next
  // request answers.
  bool granted = true, answer = true;
  int asked = 0;
};

class CarromVoiceManagerTest : public EngineTest {
 protected:
  // The voice channel is one instance for the whole process, so it is reset before the room starts
  // and again after each test. The room gets its permission source before Initialize.
  void SetUp() override {
    EngineTest::SetUp();
    platform::VoiceChannel::ResetForTests();
    room.SetupDependencies(&permission);
    room.Initialize();
  }
  // Undone in reverse: the room lets go first, then the channel is reset, and the engine comes
  // last.
  void TearDown() override {
    room.Dispose();
    platform::VoiceChannel::ResetForTests();
    EngineTest::TearDown();
  }
  static platform::VoiceChannel& Channel() { return platform::VoiceChannel::instance(); }
  // Declared before the room, which is handed its address. Members are destroyed in reverse order,
  // so the permission outlives the room.
  CarromVoicePermission permission;
  Vorl::VoiceRooms::VoiceChannelRoom room;
  Vorl::VoiceRooms::VoiceConnectionInfo match{"match-token", "carrom_match"};
};

TEST_F(CarromVoiceManagerTest, ItJoinsWithAChannelAndThePermissionAndLeavesOnlyWhatItJoined) {
  Vorl::MiniGames::CarromVoiceManager voice(&room, [] { return true; });
  int connected = 0;
  voice.onConnected.AddListener([&] { ++connected; });
  voice.ConnectToChannel();
  engine::Engine::Step(2);
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected) << "no channel: nothing";
  EXPECT_FALSE(voice.IsEnabled());

  permission.granted = false;
  voice.SetChannelInfo(match);
  // IsEnabled goes by the channel info alone: it is true here although the permission is missing
  // and nothing can be joined yet.
  EXPECT_TRUE(voice.IsEnabled());
  voice.ConnectToChannel();
  engine::Engine::Step(2);
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected) << "no permission: nothing";

  permission.granted = true;
  // The refused attempt kept the channel info, so a plain second call is enough once the
  // permission is there.
  voice.ConnectToChannel();
  engine::Engine::Step(2);
  ASSERT_EQ(Channel().state(), platform::VoiceChannelState::Connected);
  EXPECT_EQ(Channel().channelName(), "carrom_match");
  EXPECT_EQ(room.role(), Vorl::VoiceRooms::UserRoleType::Broadcaster) << "a signed-in speaker";
  EXPECT_EQ(connected, 1);
  voice.ConnectToChannel();
  engine::Engine::Step(2);
  EXPECT_EQ(connected, 1) << "joined already: nothing again";
  voice.SetLocalMicEnabled(false);
  EXPECT_FALSE(voice.IsLocalMicEnabled());
  voice.SetLocalMicEnabled(true);
  EXPECT_TRUE(voice.IsLocalMicEnabled());
  // 0x100000007 is 2^32 + 7, so its low 32 bits are 7, and the room knows the player by that
  // number.
  voice.MutePlayer(0x100000007ull, true);
  EXPECT_TRUE(room.IsRemoteUserMuted(7)) << "the voice id is the user id's low 32 bits";
  voice.DisconnectFromChannel();
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  EXPECT_FALSE(voice.IsEnabled());

  // The speakers room joined its own channel on the shared room: the match neither joins over it
  // nor leaves it.
  room.Connect({"room-token", "speakers_room"});
  engine::Engine::Step(2);
  ASSERT_EQ(Channel().state(), platform::VoiceChannelState::Connected);
  // Has to be set again because DisconnectFromChannel forgot it.
  voice.SetChannelInfo(match);
  voice.ConnectToChannel();
  voice.DisconnectFromChannel();
  engine::Engine::Step(2);
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Connected);
  EXPECT_EQ(Channel().channelName(), "speakers_room");
  // The match forgets its own channel even when there was nothing of its own to leave.
  EXPECT_FALSE(voice.IsEnabled());
}

TEST_F(CarromVoiceManagerTest, APermissionRequestAnswersOnceAndNothingIsAskedWhenItIsThere) {
  Vorl::MiniGames::CarromVoiceManager voice(&room, [] { return true; });
  std::vector<bool> answers;
  voice.onPermissionUpdateAction.AddListener([&](bool granted) { answers.push_back(granted); });
  voice.TryRequestPermissions();
  EXPECT_EQ(permission.asked, 0) << "given already";
  permission.granted = false;
  permission.answer = false;
  voice.TryRequestPermissions();
  // Exactly one answer: the earlier request, made with the permission already given, told the
  // listeners nothing.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(room.role(), Vorl::VoiceRooms::UserRoleType::Audience);
  permission.answer = true;
  voice.TryRequestPermissions();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // The room's role follows the answer, from Audience after the refusal to Broadcaster after the
  // consent.
  EXPECT_EQ(room.role(), Vorl::VoiceRooms::UserRoleType::Broadcaster);
}

// Speaking time by the reports: from a loud report to the next silent one of the same player.
TEST_F(CarromVoiceManagerTest, SpeakingTimeRunsFromLoudToSilentForRegisteredPlayersOnly) {
  Vorl::MiniGames::CarromVoiceManager voice(&room, [] { return true; });
  // Registers player 7 alone; the reports below mix in player 8 to show that others are left out.
  Vorl::MiniGames::VoiceStatHandler stats(&voice, {7});
  voice.SetChannelInfo(match);
  voice.ConnectToChannel();
  engine::Engine::Step(2);
  const double start = engine::Time::realtimeSinceStartup();
  Channel().ReportSpeaking({{7, 40}, {8, 90}});
  engine::Engine::Step(60);
  Channel().ReportSpeaking({{7, 30}});
  engine::Engine::Step(90);
  Channel().ReportSpeaking({{7, 0}, {8, 0}});
  const double spoke = engine::Time::realtimeSinceStartup() - start;
  // The time spans both stretches, 60 and 90 steps. Had the second loud report set a new start,
  // just the last 90 would count.
  EXPECT_NEAR(stats.GetTotalSecondsByUser(7), spoke, 1e-3) << "a second loud report keeps the first start";
  EXPECT_EQ(stats.GetTotalSecondsByUser(8), 0.0f) << "not registered";
  Channel().ReportSpeaking({{7, 50}});
  engine::Engine::Step(30);
  // The total grows when a silent report closes a stretch. Until then it stays at the earlier sum.
  EXPECT_NEAR(stats.GetTotalSecondsByUser(7), spoke, 1e-3) << "an open stretch does not count";
  stats.Dispose();
  EXPECT_EQ(stats.GetTotalSecondsByUser(7), 0.0f);
  // This silent report would have closed the stretch opened above, so a handler still listening
  // would now show a total.
  Channel().ReportSpeaking({{7, 0}});
  EXPECT_EQ(stats.GetTotalSecondsByUser(7), 0.0f) << "disposed: no longer listening";

  // A counter that outlives its manager (the app closing mid-match) leaves it alone.
  auto gone = std::make_unique<Vorl::MiniGames::CarromVoiceManager>(&room, [] { return true; });
  // The handler is given a bare pointer to the manager, which does not keep it alive.
  auto late = std::make_unique<Vorl::MiniGames::VoiceStatHandler>(gone.get(), std::vector<uint64_t>{7});
  // Expires together with the manager, so whoever holds it can tell whether the pointer may still
  // be used.
  const std::weak_ptr<char> alive = gone->alive();
  gone.reset();
  EXPECT_TRUE(alive.expired());
  // No check follows: the point is that the handler's end does not reach into the manager, which
  // is already gone.
  late.reset();
}

}  // namespace
}  // namespace vorltest
