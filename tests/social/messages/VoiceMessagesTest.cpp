// Voice messages on the device: the Ogg Vorbis round trip, the file storage's lifetime and paths,
// the recorder's gesture and timer, the permission request, and the one-at-a-time playback.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "net/records/VoiceRoomRecords.h"
#include "core/reactive/CompositeDisposable.h"
#include "core/utils/text/DateUtils.h"
#include "engine/device/FileTimes.h"
#include "engine/device/Folders.h"
#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Microphone.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "social/messages/MicRecordPanel.h"
#include "social/messages/PersonalDialogMessageList.h"
#include "social/messages/VoiceMessagesDriver.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "platform/RuntimePermissions.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/messages/VoiceFileStorageService.h"
#include "social/messages/VoicePlaybackService.h"
#include "social/messages/VoiceRecordService.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
namespace fs = std::filesystem;

constexpr const char* kIdA = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
constexpr const char* kIdB = "9b2c1d3e-0000-4a4a-8b8b-0123456789ab";
constexpr const char* kIdC = "c0ffee00-1234-4abc-9def-00000000000c";

std::shared_ptr<engine::AudioClip> Tone(float hz, float amplitude, float seconds, int rate = 44100) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->frequency = rate;
  clip->samples.resize(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
  return clip;
}

// The tone's frequency from its rising zero crossings.
double DominantFrequency(const engine::AudioClip& clip) {
  int rising = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i)
    if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++rising;
  return rising / static_cast<double>(clip.length());
}

std::shared_ptr<Config::VoiceRecordConfig> Module(bool enabled, int32_t maxDuration, uint64_t lifeTime) {
  auto config = std::make_shared<Config::VoiceRecordConfig>();
  config->isEnabled = enabled;
  config->maxDuration = maxDuration;
  config->recordLifeTime = lifeTime;
  return config;
}

class VoiceTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The recordings live in the process's data folder: each test starts with none, as a fresh
    // install does, so a voice an earlier test saved under the same id is not played from disk.
    std::error_code ec;
    std::filesystem::remove_all(engine::Folders::temporaryCachePath() + "/Recordings", ec);
    engine::Microphone::ForceTestSignal(true);
    engine::Microphone::SetTestSignal(440.0f, 0.5f);
    logToken = engine::Log::AddListener([this](engine::LogLevel, const std::string& line) {
      std::lock_guard lock(logMutex);
      logs.push_back(line);
    });
  }
  void TearDown() override {
    engine::ThreadPool::WaitForIdle(5000);
    engine::Log::RemoveListener(logToken);
    EngineTest::TearDown();
  }
  bool Logged(const std::string& part) {
    std::lock_guard lock(logMutex);
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Steps frames until `done`, letting the workers (encoding, files) finish between them, so a
  // loaded machine only makes the test slower.
  static bool Until(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
      engine::ThreadPool::WaitForIdle(200);
      engine::Engine::Step(1);
    }
    return done();
  }
  int logToken = 0;
  std::mutex logMutex;
  std::vector<std::string> logs;
};

TEST_F(VoiceTest, TheEncoderKeepsTheToneTrimsSilenceAndRefusesAClipWithoutSound) {
  struct Case {
    const char* name;
    float hz;
    float amplitude;
    bool encodes;
  };
  for (const Case& c : std::vector<Case>{{"speech-like tone", 440, 0.5f, true},
                                         {"high tone", 1500, 0.3f, true},
                                         {"pure silence", 440, 0.0f, false},
                                         {"below the trim level", 440, 0.0009f, false}}) {
    auto clip = Tone(c.hz, c.amplitude, 2.0f);
    // Half a second of silence on each side: the trim takes it off.
    clip->samples.insert(clip->samples.begin(), 22050, 0.0f);
    clip->samples.insert(clip->samples.end(), 22050, 0.0f);
    std::string bytes, error;
    ASSERT_EQ(engine::EncodeOggVorbis(*clip, true, bytes, error), c.encodes) << c.name << ": " << error;
    if (!c.encodes) {
      EXPECT_NE(error.find("nothing to trim"), std::string::npos) << c.name;
      continue;
    }
    EXPECT_EQ(bytes.rfind("OggS", 0), 0u) << c.name;
    auto decoded = engine::DecodeOggVorbis(bytes, error);
    ASSERT_TRUE(decoded) << c.name << ": " << error;
    EXPECT_EQ(decoded->frequency, 44100);
    EXPECT_NEAR(decoded->length(), 2.0f, 0.02f) << c.name;
    EXPECT_NEAR(DominantFrequency(*decoded), c.hz, c.hz * 0.01) << c.name;
  }
  std::string error;
  EXPECT_FALSE(engine::DecodeOggVorbis("OggS but not really", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(VoiceTest, StoragePathsComeOnlyFromParsedIds) {
  VoiceFileStorageService storage;
  storage.Initialize(nullptr);
  EXPECT_EQ(storage.GetRecordPath("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), storage.GetRecordsDirPath() + kIdA + ".ogg");
  EXPECT_EQ(storage.GetRecordPath(std::string("{") + kIdA + "}"), storage.GetRecordsDirPath() + kIdA + ".ogg");
  std::vector<std::pair<std::string, VoiceFileState>> errors;
  storage.onFileSaveError.Add([&](const std::string& id, const VoiceFileState& s) { errors.emplace_back(id, s); });
  for (const std::string hostile : {"../../../home/x/.bashrc", "3f2504e0-4f89-11d3-9a0c-0305e82c3301/../x", "", "nope"}) {
    EXPECT_EQ(storage.GetRecordPath(hostile), "") << hostile;
    storage.TrySaveByteDataAsync(hostile, "OggS", 1.0f);
  }
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0].second, VoiceFileState::DownloadSaveError);
  EXPECT_FALSE(fs::exists(fs::path(storage.GetRecordsDirPath()) / "../../../home/x/.bashrc"));
}

TEST_F(VoiceTest, TheLifetimeDecidesTheFileStateByTheMessageTimeAndOldFilesGoAtLoad) {
  VoiceFileStorageService storage;
  for (const auto& [config, lifetime] : std::vector<std::pair<std::shared_ptr<Config::VoiceRecordConfig>, uint64_t>>{
           {nullptr, 86400}, {Module(true, 60, 0), 86400}, {Module(true, 60, 600), 600}}) {
    storage.Initialize(config);
    EXPECT_EQ(storage.maxFileLifeTime(), lifetime);
  }
  std::vector<VoiceFileState> saved;
  storage.onFileSaved.Add([&](const VoiceFile&, const uint64_t&, const VoiceFileState& s) { saved.push_back(s); });
  storage.TrySaveByteDataAsync(kIdA, "OggS-bytes", 3.0f);
  ASSERT_TRUE(Until([&] { return !saved.empty(); }));
  EXPECT_EQ(saved[0], VoiceFileState::DownloadSaved);
  const uint64_t now = Utils::DateUtils::TimeNowUnixTimestamp();
  EXPECT_EQ(storage.GetVoiceFileState(kIdA, now - 600), VoiceFileState::Exists) << "exactly the lifetime old";
  EXPECT_EQ(storage.GetVoiceFileState(kIdB, now - 600), VoiceFileState::AvailableForDownload);
  EXPECT_EQ(storage.GetVoiceFileState(kIdA, now - 602), VoiceFileState::Deleted);
  EXPECT_FALSE(storage.IsRecordExists(kIdA)) << "an expired message's file is removed";
  EXPECT_EQ(storage.TryGetCachedOggDataByGuid(kIdA).first, "OggS-bytes") << "the bytes stay for a re-send";

  // A file written long ago goes at the next options load, whatever its message's time.
  saved.clear();
  storage.TrySaveByteDataAsync(kIdB, "OggS-old", 3.0f);
  ASSERT_TRUE(Until([&] { return !saved.empty(); }));
  const std::string old = storage.GetRecordPath(kIdB);
  ASSERT_TRUE(engine::FileTimes::SetLastWriteTime(old, std::chrono::system_clock::now() - std::chrono::hours(1)));
  bool cleared = false;
  storage.ClearOldFilesAsync(storage.GetRecordsDirPath(), 600, [&] { cleared = true; });
  ASSERT_TRUE(Until([&] { return cleared; }));
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(VoiceTest, HoldingPastTheLimitStopsAtTheLimitAndAReleaseAfterwardsIsRefused) {
  VoiceFileStorageService storage;
  MicrophonePermissionProvider permission;
  VoiceRecordService recorder;
  recorder.SetupDependencies(nullptr, nullptr, &permission);
  struct Case {
    std::shared_ptr<Config::VoiceRecordConfig> config;
    float asked;
    float stopsAfter;
  };
  for (const Case& c : std::vector<Case>{{nullptr, 0, 5.1f}, {Module(true, 3, 0), 0, 3.1f}, {Module(true, 3, 0), 2, 2.1f}}) {
    storage.Initialize(c.config);
    recorder.Initialize(c.config, &storage);
    std::vector<VoiceFile> files;
    const uint64_t token = storage.onFileSaved.Add([&](const VoiceFile& f, const uint64_t&, const VoiceFileState&) { files.push_back(f); });
    recorder.RequestPermission(nullptr);
    recorder.TryStartRecord(c.asked);
    ASSERT_EQ(recorder.recordState().value(), VoiceRecordServiceState::Recording);
    Step(static_cast<int>((c.stopsAfter - 0.05f) * 60));
    EXPECT_EQ(recorder.recordState().value(), VoiceRecordServiceState::Recording) << c.stopsAfter;
    Step(6);
    EXPECT_EQ(recorder.recordState().value(), VoiceRecordServiceState::FinishedByTimer) << c.stopsAfter;
    recorder.TryStopRecord(true);
    EXPECT_TRUE(Logged("Unable to stop recording in state: FinishedByTimer, isByUser: True"));
    ASSERT_TRUE(Until([&] { return !files.empty(); }));
    EXPECT_NEAR(files[0].duration, c.stopsAfter, 0.02f);
    EXPECT_EQ(files[0].fileVorl.data.data.size() > 100, true);
    storage.onFileSaved.RemoveRegistration(token);
  }
}

TEST_F(VoiceTest, ACancelKeepsNothingAndTheNextPressStartsAFreshRecording) {
  VoiceFileStorageService storage;
  MicrophonePermissionProvider permission;
  VoiceRecordService recorder;
  recorder.SetupDependencies(nullptr, nullptr, &permission);
  storage.Initialize(Module(true, 10, 0));
  recorder.Initialize(Module(true, 10, 0), &storage);
  std::vector<VoiceFile> files;
  storage.onFileSaved.Add([&](const VoiceFile& f, const uint64_t&, const VoiceFileState&) { files.push_back(f); });
  recorder.TryStartRecord(0);
  Step(30);
  EXPECT_NEAR(recorder.recordTime().value(), 0.5f, 0.001f) << "the counter shows the seconds elapsed";
  Step(30);
  recorder.TryCancelRecord();
  EXPECT_EQ(recorder.recordState().value(), VoiceRecordServiceState::Cancelled);
  recorder.TryStartRecord(0);
  EXPECT_FLOAT_EQ(recorder.recordTime().value(), 0.0f);
  Step(90);
  recorder.TryStopRecord(true);
  EXPECT_EQ(recorder.recordState().value(), VoiceRecordServiceState::FinishedByUser);
  ASSERT_TRUE(Until([&] { return !files.empty(); }));
  Step(700);
  ASSERT_EQ(files.size(), 1u) << "the cancelled one is never saved, and the stopped timer never fires";
  EXPECT_NEAR(files[0].duration, 1.5f, 0.05f);

  // Silence from the microphone cannot be encoded: no file, an error in the log.
  engine::Microphone::SetTestSignal(440.0f, 0.0f);
  std::vector<VoiceFileState> errors;
  storage.onFileSaveError.Add([&](const std::string&, const VoiceFileState& s) { errors.push_back(s); });
  recorder.TryStartRecord(0);
  Step(30);
  recorder.TryStopRecord(true);
  ASSERT_TRUE(Until([&] { return !errors.empty(); }));
  EXPECT_EQ(errors[0], VoiceFileState::RecordSaveError);
  EXPECT_EQ(files.size(), 1u);
  EXPECT_TRUE(Logged("nothing to trim"));
}

// A system that never answers the permission request.
class SilentChecker : public IMicrophonePermission {
 public:
  void RequestPermission(std::function<void(bool)> callback) override {
    ++requests;
    pending = std::move(callback);
  }
  bool HasUserPermission() override { return granted; }
  std::function<void(bool)> pending;
  bool granted = false;
  int requests = 0;
};

TEST_F(VoiceTest, AnUnansweredPermissionRequestEndsAtTheTimeLimitAndALateAnswerIsDropped) {
  auto checker = std::make_unique<SilentChecker>();
  SilentChecker* raw = checker.get();
  MicrophonePermissionProvider provider(std::move(checker));
  std::vector<bool> answers;
  provider.RequestPermission([&](bool g) { answers.push_back(g); });
  provider.RequestPermission([&](bool g) { answers.push_back(!g); });
  EXPECT_EQ(raw->requests, 1) << "one request at a time";
  EXPECT_TRUE(provider.isPermissionRequested());
  Step(static_cast<int>(MicrophonePermissionProvider::kRequestTimeoutSeconds * 60) - 30);
  EXPECT_TRUE(provider.isPermissionRequested());
  Step(60);
  EXPECT_FALSE(provider.isPermissionRequested()) << "the next press may ask again";
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  raw->pending(true);
  EXPECT_EQ(answers.size(), 2u) << "the late answer reaches nobody";
  raw->granted = true;
  provider.RequestPermission([&](bool g) { answers.push_back(g); });
  raw->pending(true);
  EXPECT_EQ(answers.back(), true);
  EXPECT_FALSE(provider.isPermissionRequested());
}

class VoicePlaybackTest : public VoiceTest {
 protected:
  void SetUp() override {
    VoiceTest::SetUp();
    object = engine::SceneObject::Create("VoiceSource");
    source = object->MakeComponent<engine::AudioSource>();
    storage.Initialize(nullptr);
    recorder.SetupDependencies(nullptr, nullptr, &permission);
    recorder.Initialize(Module(true, 10, 0), &storage);
    playback.SetAudioSource(source);
    playback.Initialize(&storage, &recorder);
    playback.currentPlayBackState().Subscribe(
        RX::ReadOnlyReactiveProperty<VoicePlaybackService::PlaybackPair>::ChangeHandler(
            [this](const VoicePlaybackService::PlaybackPair& p) { pairs.push_back(p); }))
        ->AddTo(subscriptions);
    storage.TryAddToCache(kIdA, Tone(440, 0.5f, 2.0f), 2.0f);
    storage.TryAddToCache(kIdB, Tone(880, 0.5f, 3.0f), 3.0f);
    pairs.clear();
  }
  void TearDown() override {
    subscriptions.Dispose();
    engine::SceneObject::Destroy(object);
    VoiceTest::TearDown();
  }
  using Pair = VoicePlaybackService::PlaybackPair;
  VoiceFileStorageService storage;
  MicrophonePermissionProvider permission;
  VoiceRecordService recorder;
  VoicePlaybackService playback;
  engine::SceneObject* object = nullptr;
  engine::AudioSource* source = nullptr;
  std::vector<Pair> pairs;
  RX::CompositeDisposable subscriptions;
};

TEST_F(VoicePlaybackTest, OneVoicePlaysAtATimeAndARecordingSilencesIt) {
  playback.RequestPlayVoiceData(kIdA, "", 2.0f, "fromPersonalDialog");
  Step(30);
  playback.TryPauseByGuid(kIdA);
  const float pausedAt = source->time();
  Step(30);
  EXPECT_FLOAT_EQ(source->time(), pausedAt) << "a paused voice stands still";
  playback.RequestPlayVoiceData(kIdB, "", 3.0f, "fromPersonalDialog");
  EXPECT_TRUE(playback.IsRecordPlaying(kIdB));
  playback.ResumePlayByGuid(kIdA, "", 2.0f);
  EXPECT_FLOAT_EQ(source->time(), 0.0f) << "A's pause was reset by B, so A starts over";
  Step(30);
  playback.TryPauseByGuid(kIdA);
  playback.ResumePlayByGuid(kIdA, "", 2.0f);
  recorder.TryStartRecord(0);
  recorder.TryCancelRecord();
  EXPECT_FALSE(source->isPlaying());
  const std::vector<Pair> expected{{kIdA, PlaybackServiceState::Playing}, {kIdA, PlaybackServiceState::Paused},
                                   {kIdA, PlaybackServiceState::Ready},   {kIdB, PlaybackServiceState::Playing},
                                   {kIdB, PlaybackServiceState::Ready},   {kIdA, PlaybackServiceState::Playing},
                                   {kIdA, PlaybackServiceState::Paused},  {kIdA, PlaybackServiceState::Resumed},
                                   {kIdA, PlaybackServiceState::Ready}};
  EXPECT_EQ(pairs, expected);
}

TEST_F(VoicePlaybackTest, AVoicePlaysToItsEndInStepWithTheClockAndARepeatedLoadPlaysADownloadOnce) {
  playback.Initialize(&storage, &recorder);
  playback.Initialize(&storage, &recorder);
  playback.RequestPlayVoiceData(kIdA, "", 2.0f, "fromPersonalDialog");
  Step(60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 0.02f);
  Step(61);
  EXPECT_FALSE(source->isPlaying());
  // A saved download plays once, not once per options load.
  const int before = source->playCount();
  playback.RequestPlayVoiceData(kIdC, "", 1.0f, "fromPersonalDialog");
  storage.TrySaveByteDataAsync(kIdC, [] {
    std::string bytes, error;
    engine::EncodeOggVorbis(*Tone(880, 0.5f, 1.0f), true, bytes, error);
    return bytes;
  }(), 1.0f);
  ASSERT_TRUE(Until([&] { return source->playCount() > before; }));
  Step(10);
  EXPECT_EQ(source->playCount(), before + 1);
  EXPECT_EQ(pairs.back(), (Pair{kIdC, PlaybackServiceState::Playing}));
}

std::string OggTone(float seconds) {
  std::string bytes, error;
  engine::EncodeOggVorbis(*Tone(660, 0.5f, seconds), false, bytes, error);
  return bytes;
}

// Downloads from a real server on this machine: what a message's address and its answer may be.
class VoiceDownloadTest : public VoicePlaybackTest {
 protected:
  void SetUp() override {
    VoicePlaybackTest::SetUp();
    ASSERT_TRUE(server.Start());
    storage.Initialize(Module(true, 10, 0));
    // The voices an earlier test of this process kept are on the same disk: each test downloads afresh.
    for (const char* id : {kIdA, kIdB, kIdC}) storage.DeleteRecordByGuid(id);
    playback.onDownloadStateChanged += [this](const std::string& id, const DownloadState& state) {
      if (id == kIdC) states.push_back(state);
    };
  }
  void TearDown() override {
    server.Stop();
    VoicePlaybackTest::TearDown();
  }
  std::string Url(const std::string& name) const { return server.baseUrl() + "content/voice/" + name; }
  bool Ended() const { return !states.empty() && states.back() != DownloadState::Started; }
  sandbox::Sandbox server;
  std::vector<DownloadState> states;
};

TEST_F(VoiceDownloadTest, OnlyAWebAddressWithAPlayableOggStreamWithinTheSizeIsKeptAndPlayed) {
  struct Case {
    const char* name;
    std::string url;
    std::string body;
    bool plays;
  };
  std::string huge = "OggS";
  huge.resize(static_cast<size_t>(storage.maxDownloadBytes()) + 4096, '\0');
  const std::vector<Case> cases = {
      {"a file on the device", "file:///etc/passwd", "", false},
      {"another scheme", "ftp://127.0.0.1/a.ogg", "", false},
      {"bytes that are no Ogg stream", Url("text.ogg"), "<html>not a voice</html>", false},
      {"an Ogg signature over garbage", Url("broken.ogg"), std::string("OggS") + std::string(4000, '\x7f'), false},
      {"more bytes than the longest voice takes", Url("huge.ogg"), huge, false},
      {"a voice message", Url("good.ogg"), OggTone(1.0f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    states.clear();
    storage.DeleteRecordByGuid(kIdC);
    if (!c.body.empty()) server.SetAnswer(c.url.substr(server.baseUrl().size()), sandbox::Answer::Text(c.body, 200, "audio/ogg"));
    const int before = source->playCount();
    playback.RequestPlayVoiceData(kIdC, c.url, 1.0f, "fromPersonalDialog");
    ASSERT_TRUE(Until([&] { return Ended(); }));
    Step(5);
    EXPECT_EQ(states.back(), c.plays ? DownloadState::Finished : DownloadState::Error);
    EXPECT_EQ(source->playCount(), before + (c.plays ? 1 : 0));
    EXPECT_EQ(storage.IsRecordExists(kIdC), c.plays) << "nothing unplayable stays on the device";
    playback.TryResetCurrentPlayback();
  }
}

TEST_F(VoiceDownloadTest, ADownloadThatEndsAfterThePlayerMovedOnIsKeptButNotPlayed) {
  server.SetAnswer("content/voice/late.ogg", sandbox::Answer::Text(OggTone(1.0f), 200, "audio/ogg"));
  server.HoldAnswers("content/voice/late.ogg");
  playback.RequestPlayVoiceData(kIdC, Url("late.ogg"), 1.0f, "fromPersonalDialog");
  ASSERT_TRUE(Until([&] { return server.HeldCount("content/voice/late.ogg") == 1; }));
  // Another voice, then the conversation closes: the late one is not the one asked for any more.
  playback.RequestPlayVoiceData(kIdA, "", 2.0f, "fromPersonalDialog");
  playback.TryResetCurrentPlayback();
  const int before = source->playCount();
  server.StopHolding("content/voice/late.ogg");
  ASSERT_TRUE(Until([&] { return Ended(); }));
  Step(5);
  EXPECT_EQ(states.back(), DownloadState::Finished);
  EXPECT_EQ(source->playCount(), before) << "nothing plays where the player no longer listens";
  EXPECT_FALSE(source->isPlaying());
  // Asked for again, it plays from the device.
  playback.RequestPlayVoiceData(kIdC, Url("late.ogg"), 1.0f, "fromPersonalDialog");
  ASSERT_TRUE(Until([&] { return playback.IsRecordPlaying(kIdC); }));
  EXPECT_EQ(server.RequestCount("content/voice/late.ogg"), 1);
}

TEST_F(VoiceDownloadTest, DecodedVoicesAreBoundedAndTheAccountsEndEmptiesThem) {
  // Two clips of a minute and more each (10 MB of samples apiece) and the oldest go first.
  const char* ids[] = {"00000000-0000-4000-8000-000000000001", "00000000-0000-4000-8000-000000000002",
                       "00000000-0000-4000-8000-000000000003"};
  for (const char* id : ids) storage.TryAddToCache(id, Tone(100, 0.1f, 65.0f), 65.0f);
  size_t held = 0;
  for (const char* id : {kIdA, kIdB, ids[0], ids[1], ids[2]})
    if (auto clip = storage.TryGetFromCache(id)) held += clip->samples.size() * sizeof(float);
  EXPECT_LE(held, VoiceFileStorageService::kMaxCachedClipBytes);
  EXPECT_TRUE(storage.TryGetFromCache(ids[2])) << "the newest stays";
  EXPECT_FALSE(storage.TryGetFromCache(kIdA)) << "the oldest went";
  storage.SaveAudioClipAsync(kIdC, Tone(440, 0.5f, 1.0f), 1.0f);
  ASSERT_TRUE(Until([&] { return storage.TryGetCachedOggDataByGuid(kIdC).first.has_value() && storage.IsRecordExists(kIdC); }));
  storage.Clear();
  EXPECT_EQ(storage.cachedClipCount(), 0u);
  EXPECT_EQ(storage.cachedRecordingCount(), 0u);
  EXPECT_TRUE(storage.IsRecordExists(kIdC)) << "the file stays for its lifetime";
}

TEST_F(VoicePlaybackTest, WhereRecordingIsOffAReceivedVoiceStillShowsItsPlaybackAndStopsWithTheConversation) {
  recorder.Initialize(Module(false, 10, 0), &storage);
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Messages/MessageList", engine::Ui::canvas());
  auto* scroller = root->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  ASSERT_TRUE(scroller);
  PersonalDialogMessageList list(scroller, {});
  list.SetConversation(77, false);
  auto attachment = std::make_shared<Attachment>();
  attachment->voice = std::make_shared<AttachmentVoice>();
  attachment->voice->voiceGuid = kIdA;
  attachment->voice->urlFull = "https://content.example/a.ogg";
  attachment->voice->duration = 2.0f;
  const uint64_t now = Utils::DateUtils::TimeNowUnixTimestamp();
  ASSERT_TRUE(list.InitCachedMessages({Message(now, "voice", true, "en", 0, nullptr, "", attachment)}, false));
  auto bubble = [&]() -> PersonalDialogVoiceMessageData* {
    for (const auto& e : list.elements())
      if (auto* v = dynamic_cast<PersonalDialogVoiceMessageData*>(e.get())) return v;
    return nullptr;
  };
  ASSERT_TRUE(bubble());
  auto partner = std::make_shared<ShortProfile>();
  partner->userId = 77;
  VoiceMessagesDriver driver({&recorder, &playback, &storage, &permission}, nullptr, nullptr, &list,
                             {"fromPersonalDialog", "PersonalDialogScreen", "PersonalDialogScreenView"}, [] { return uint64_t{4242}; });
  driver.Start(partner);
  driver.OnVoiceMessageButtonPressed(false, attachment->voice, VoiceMessageViewState::Ready);
  Step(5);
  EXPECT_EQ(bubble()->viewState, VoiceMessageViewState::Playing);
  driver.OnVoiceMessageButtonPressed(false, attachment->voice, bubble()->viewState);
  EXPECT_EQ(bubble()->viewState, VoiceMessageViewState::Paused);
  driver.OnVoiceMessageButtonPressed(false, attachment->voice, bubble()->viewState);
  EXPECT_TRUE(source->isPlaying());
  driver.Stop();
  EXPECT_FALSE(source->isPlaying()) << "closing the conversation stops its voice";
  engine::SceneObject::Destroy(root);
}

class VoiceCredentialsTest : public vorltest::EngineTest {};

TEST_F(VoiceCredentialsTest, OnlyTheBackendAndContentHostsOverHttpsGetTheServerCredentials) {
  EXPECT_FALSE(VoicePlaybackService::MayCarryCredentials("https://api.vorlroom.invalid/v/a.ogg"))
      << "without backend settings nothing carries them";
  auto* settings = engine::SceneObject::Create("Settings")->MakeComponent<Network::BackendConnectionSettings>();
  std::string error;
  ASSERT_TRUE(settings->LoadSettingsJson(R"({"serversSettings":[{"name":"Product","serverUrl":"https://api.vorlroom.invalid/",
      "username":"u","password":"p"}],"defaultServerName":"Product","contentHosts":["cdn.vorlroom.invalid"]})", &error))
      << error;
  struct Case {
    const char* url;
    bool carries;
  };
  for (const Case& c : std::vector<Case>{{"https://api.vorlroom.invalid/voice/a.ogg", true},
                                         {"https://cdn.vorlroom.invalid/voice/a.ogg", true},
                                         {"https://CDN.vorlroom.invalid:443/voice/a.ogg", true},
                                         {"http://cdn.vorlroom.invalid/voice/a.ogg", false},
                                         {"https://cdn.vorlroom.invalid:8443/voice/a.ogg", false},
                                         {"https://evil.example/voice/a.ogg", false},
                                         {"https://cdn.vorlroom.invalid@evil.example/a.ogg", false},
                                         {"https://cdn.vorlroom.invalid.evil.example/a.ogg", false},
                                         {"ftp://cdn.vorlroom.invalid/a.ogg", false},
                                         {"http://127.0.0.1:8080/voice/a.ogg", false},
                                         {"http://127.evil.example:8080/voice/a.ogg", false},
                                         {"not an address", false}})
    EXPECT_EQ(VoicePlaybackService::MayCarryCredentials(c.url), c.carries) << c.url;
  // Against the local test backend, its own loopback address is the one place files come from.
  ASSERT_TRUE(settings->LoadSettingsJson(R"({"serversSettings":[{"name":"Product","serverUrl":"http://127.0.0.1:8080/"}],
      "defaultServerName":"Product"})", &error));
  EXPECT_TRUE(VoicePlaybackService::MayCarryCredentials("http://127.0.0.1:8080/content/voice/a.ogg"));
  EXPECT_FALSE(VoicePlaybackService::MayCarryCredentials("http://10.0.0.1/content/voice/a.ogg"));
  // A name that only starts like a loopback address is somebody's host.
  for (const char* url : {"http://127.evil.example/a.ogg", "http://127.0.0.1.evil.example/a.ogg", "http://127.0.0/a.ogg",
                          "http://127.0.0.256/a.ogg"})
    EXPECT_FALSE(VoicePlaybackService::MayCarryCredentials(url)) << url;
  EXPECT_TRUE(VoicePlaybackService::MayCarryCredentials("http://127.1.2.3/a.ogg")) << "the whole 127 block is this machine";
}

}  // namespace

namespace {

class MicRecordPanelTest : public vorltest::EngineTest {};

TEST_F(MicRecordPanelTest, ASlideLeftToTheThresholdCancelsAndASlideRightNeverDoes) {
  auto* root = engine::SceneObject::Create("Panel");
  auto* button = engine::SceneObject::Create("_micButton", root)->MakeComponent<Vorl::MicButton>();
  auto* panel = root->MakeComponent<Vorl::MicRecordPanel>();
  std::vector<bool> stops;
  int starts = 0;
  panel->Setup();
  panel->Init(30, [&] { ++starts; }, [&](bool cancelled) { stops.push_back(cancelled); });
  struct Case {
    const char* name;
    float toX;
    std::vector<bool> stops;
  };
  // (drag requests, then the end of the drag and the release, each a plain stop)
  for (const Case& c : std::vector<Case>{{"a slide to the right", 150, {false, false}},
                                         {"a short slide left", 40, {false, false}},
                                         {"exactly the threshold", 0, {true, false, false}},
                                         {"past the threshold", -60, {true, false, false}}}) {
    stops.clear();
    button->OnPointerDown();
    button->OnBeginDrag({100, 0});
    button->OnProcessDrag({c.toX, 0});
    button->OnEndDrag();
    button->OnPointerUp();
    EXPECT_EQ(stops, c.stops) << c.name;
  }
  EXPECT_EQ(starts, 4);
  // A disabled button asks nothing; its release still reaches the owner, who finds no recording.
  panel->SetDisabledState(true);
  stops.clear();
  button->OnPointerDown();
  button->OnPointerUp();
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(stops, (std::vector<bool>{false}));
  engine::SceneObject::Destroy(root);
}

}  // namespace

// The phones' checkers against the platform's permission stand-in: Android asks for the
// record-audio permission and watches it for about 600 frames; iOS waits for the authorisation
// request to complete. A granted permission is not asked again (and nobody is called back).
TEST_F(VoiceTest, ThePhonesCheckersAskTheSystemOnceAndAnswerWhatItGranted) {
  using platform::RuntimePermissions;
  struct Case {
    const char* name;
    RuntimePermissions::System system;
    RuntimePermissions::Answer answer;
    int framesAtMost;           // until the checker answers
    std::optional<bool> answer_;  // none: it never answers
  };
  const int limit = AndroidMicrophonePermission::PermissionCounter;
  const Case cases[] = {
      {"android granted", RuntimePermissions::System::Android, RuntimePermissions::Answer::Grant, 3, true},
      {"android denied", RuntimePermissions::System::Android, RuntimePermissions::Answer::Deny, limit + 3, false},
      {"android unanswered", RuntimePermissions::System::Android, RuntimePermissions::Answer::Never, limit + 3, false},
      {"ios granted", RuntimePermissions::System::Ios, RuntimePermissions::Answer::Grant, 3, true},
      {"ios denied", RuntimePermissions::System::Ios, RuntimePermissions::Answer::Deny, 3, false},
      {"ios unanswered", RuntimePermissions::System::Ios, RuntimePermissions::Answer::Never, limit + 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RuntimePermissions::ResetForTests();
    RuntimePermissions::SetSystemForTests(c.system);
    RuntimePermissions::SetAnswerForTests(c.answer);
    std::unique_ptr<IMicrophonePermission> checker;
    if (c.system == RuntimePermissions::System::Android) checker = std::make_unique<AndroidMicrophonePermission>();
    else checker = std::make_unique<IosMicrophonePermission>();
    std::optional<bool> answer;
    int frames = 0;
    checker->RequestPermission([&](bool granted) { answer = granted; });
    while (!answer && frames < c.framesAtMost) {
      Step(1);
      ++frames;
    }
    if (c.answer_) {
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(*answer, *c.answer_);
      EXPECT_EQ(checker->HasUserPermission(), *c.answer_);
      if (c.system == RuntimePermissions::System::Android && !*c.answer_) { EXPECT_GT(frames, limit - 5) << "it waits for the player"; }
    } else {
      EXPECT_FALSE(answer.has_value());
    }
    EXPECT_EQ(RuntimePermissions::requestCount(), 1);
    if (answer.value_or(false)) {
      bool called = false;
      checker->RequestPermission([&](bool) { called = true; });
      Step(5);
      EXPECT_FALSE(called);
      EXPECT_EQ(RuntimePermissions::requestCount(), 1) << "a granted permission is not asked again";
    }
  }
  // The provider takes the checker of the system it runs on; this machine is a desktop.
  RuntimePermissions::ResetForTests();
  MicrophonePermissionProvider desktop;
  EXPECT_TRUE(desktop.HasUserPermission());
  RuntimePermissions::SetSystemForTests(RuntimePermissions::System::Android);
  MicrophonePermissionProvider android;
  EXPECT_FALSE(android.HasUserPermission());
  std::optional<bool> granted;
  android.RequestPermission([&](bool g) { granted = g; });
  EXPECT_TRUE(android.isPermissionRequested());
  Step(3);
  EXPECT_EQ(granted, std::optional<bool>(true));
  EXPECT_FALSE(android.isPermissionRequested());
  EXPECT_TRUE(RuntimePermissions::HasPermission("android.permission.RECORD_AUDIO"));
  RuntimePermissions::ResetForTests();
}
