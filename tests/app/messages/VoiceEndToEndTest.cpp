// A voice message as the running app makes it against the sandbox: two seconds recorded from the
// test signal, encoded, uploaded with the message, then downloaded again and played back, with
// the tone still in it.
#include <cmath>

#include "app/startup/StartupTestSupport.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Microphone.h"
#include "sandbox/MessengerRoutes.h"
#include "social/messages/VoiceFileStorageService.h"
#include "social/messages/VoicePlaybackService.h"
#include "social/messages/VoiceRecordService.h"

namespace startup_test {
namespace {

using namespace Vorl;

// Counts each step from a negative sample to one at or above zero, which a plain tone makes once
// per period, so the rate is its frequency: 880 rises in a clip of 2 s give 440. The earlier
// sample must be strictly below zero, so a run of zeros counts once at most.
double RisingCrossingsPerSecond(const engine::AudioClip& clip) {
  int rising = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i)
    if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++rising;
  return rising / static_cast<double>(clip.length());
}

class VoiceEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Built on the base's server, socket and player id, so the base's SetUp has to run first.
    messenger = std::make_unique<sandbox::Messenger>(server, socket, sandbox::Messenger::Options{world.player.userId});
    engine::Microphone::ForceTestSignal(true);
    engine::Microphone::SetTestSignal(440.0f, 0.5f);
  }
  void TearDown() override {
    // The app stops while the messenger still stands, and the messenger goes before the base takes
    // down the server and socket it was given.
    StopApp();
    messenger.reset();
    StartupTest::TearDown();
  }
  std::unique_ptr<sandbox::Messenger> messenger;
};

// The recording's guid ties the stages together: the send states, the uploaded file's name, the
// stored message, the saved file and the playback are all matched by it.
TEST_F(VoiceEndToEndTest, TwoRecordedSecondsTravelToTheServerAndPlayBackAsTheSameTone) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  Game& game = initializer->game();
  VoiceRecordService& recorder = *game.voiceRecordService;
  VoiceFileStorageService& storage = *game.voiceFileStorageService;
  VoicePlaybackService& playback = *game.voicePlaybackService;
  // The modules come with the options load that follows the lobby's first show.
  ASSERT_TRUE(StepUntil([&] { return recorder.IsAvailable(); }, 900)) << "the options hold the voice module";
  EXPECT_FLOAT_EQ(recorder.GetMaxRecordTimeFromConfig(), 60.0f);

  std::vector<Network::VoiceFile> files;
  // Subscribed before the recording starts, so that the save can't be missed; other states of a
  // file are passed over.
  storage.onFileSaved.Add([&](const Network::VoiceFile& f, const uint64_t&, const VoiceFileState& s) {
    if (s == VoiceFileState::RecordSaved) files.push_back(f);
  });
  bool granted = false;
  // The assert follows with no step between, so the answer has to come within this call.
  recorder.RequestPermission([&](bool g) { granted = g; });
  ASSERT_TRUE(granted);
  recorder.TryStartRecord(0);
  // 120 frames at 60 a second are the two seconds expected below; the tolerance of 0.02 s is a
  // little over one frame.
  Step(120);
  recorder.TryStopRecord(true);
  ASSERT_TRUE(StepUntil([&] { return !files.empty(); }, 3000)) << "the recording was never saved";
  const Network::VoiceFile file = files[0];
  EXPECT_NEAR(file.duration, 2.0f, 0.02f);

  auto leo = std::make_shared<ShortProfile>();
  leo->userId = 7002;
  leo->firstName = "Leo";
  std::vector<SendState> sends;
  // Listens before the send, since Sending may be raised within the call itself.
  recorder.onVoiceSendStateChanged.Add([&](const std::string& id, const SendState& s, const bool&) {
    if (id == file.guid) sends.push_back(s);
  });
  recorder.SendVoiceData(leo, file);
  ASSERT_TRUE(StepUntil([&] { return sends.size() == 2; }, 600)) << "the upload never finished";
  EXPECT_EQ(sends, (std::vector<SendState>{SendState::Sending, SendState::Success}));
  auto sent = server.LastRequest("api/messenger/send_message");
  ASSERT_TRUE(sent && sent->Part("voiceFile"));
  EXPECT_EQ(sent->Part("voiceFile")->fileName, file.guid);
  const auto& stored = playerStats->dialogsContent().GetOrCreateDialogById(7002, false).first->messages.back();
  ASSERT_TRUE(stored.attachment && stored.attachment->voice);
  // A copy, so that the checks below don't depend on the dialog's message list staying as it is.
  const auto voice = *stored.attachment->voice;
  EXPECT_EQ(voice.voiceGuid, file.guid);

  // Another device would have neither the file nor the clip: it downloads, saves and plays.
  storage.DeleteRecordByGuid(file.guid);
  ASSERT_FALSE(storage.IsRecordExists(file.guid));
  std::vector<DownloadState> downloads;
  // The guid is ignored, so this one list also gathers the states of the missing file further
  // down.
  playback.onDownloadStateChanged.Add([&](const std::string&, const DownloadState& s) { downloads.push_back(s); });
  playback.RequestPlayVoiceData(voice.voiceGuid, voice.urlFull, voice.duration, "fromPersonalDialog");
  ASSERT_TRUE(StepUntil([&] { return playback.IsRecordPlaying(voice.voiceGuid); }, 3000)) << "the download never played";
  EXPECT_EQ(downloads, (std::vector<DownloadState>{DownloadState::Started, DownloadState::Finished}));
  EXPECT_TRUE(storage.IsRecordExists(voice.voiceGuid));
  auto* source = playback.audioSource();
  ASSERT_TRUE(source && source->audioClip());
  EXPECT_NEAR(source->audioClip()->length(), 2.0f, 0.05f) << "the decoded voice lasts what was recorded";
  // The margin is one percent, about nine crossings over the two seconds.
  EXPECT_NEAR(RisingCrossingsPerSecond(*source->audioClip()), 440.0, 4.4) << "the tone survived the round trip";
  // 130 frames are about 2.17 s, longer than the longest clip the length check lets through (2.05
  // s).
  Step(130);
  EXPECT_FALSE(source->isPlaying()) << "it plays to its end";

  // An address that answers with an error status shows as a failed download; a tap tries again.
  const std::string missing = "0b0b0b0b-1111-4222-8333-444455556666";
  playback.RequestPlayVoiceData(missing, server.baseUrl() + "content/voice/" + missing + ".ogg", 1.0f, "fromPersonalDialog");
  ASSERT_TRUE(StepUntil([&] { return downloads.back() == DownloadState::Error; }, 600));
  playback.RequestPlayVoiceData(missing, server.baseUrl() + "content/voice/" + missing + ".ogg", 1.0f, "fromPersonalDialog");
  // The last state is already Error from the first try, so the count is what proves a second one:
  // two states from the good file, then Started and Error twice, make six.
  ASSERT_TRUE(StepUntil([&] { return downloads.size() == 6 && downloads.back() == DownloadState::Error; }, 600));
}

}  // namespace
}  // namespace startup_test
