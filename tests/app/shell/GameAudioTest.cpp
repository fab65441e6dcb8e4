// The sound player on a machine without an audio output (as in CI): every call runs, nothing is
// heard, and the sources keep the state callers read.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/GameAudio.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Audio::GameAudio;
using Type = GameAudio::SoundTypes;

// Leaves starting the player to each test, because the stored mute setting is read at the start
// and some tests must write it first. The stored key is removed before and after, so no test
// inherits another's setting.
class GameAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteKey("isSoundOff");
  }
  void TearDown() override {
    engine::Preferences::DeleteKey("isSoundOff");
    EngineTest::TearDown();
  }
  // The player state, when wanted, is made before the audio so that it is there when the audio
  // starts; the step then lets the new components start.
  GameAudio* Start(bool withPlayerState = false) {
    auto* boot = engine::SceneObject::Create("Boot");
    if (withPlayerState) playerStats = boot->MakeComponent<Vorl::PlayerStats>();
    GameAudio* audio = GameAudio::Install(boot);
    Step();
    return audio;
  }
  // Returns null for a type without a row. The audio keeps ownership, so the pointer must not
  // outlive it.
  static engine::AudioSource* Source(GameAudio* audio, Type type) {
    for (const auto& row : audio->sounds())
      if (row.type == type) return row.audioSource.get();
    return nullptr;
  }
  // True when every row has the given state, so passing false asks that no row is muted. It is
  // also true for an empty list, and it does not cover the microphone's source.
  static bool AllMuted(GameAudio* audio, bool muted) {
    for (const auto& row : audio->sounds())
      if (row.audioSource->mute() != muted) return false;
    return true;
  }
  Vorl::PlayerStats* playerStats = nullptr;
};

TEST_F(GameAudioTest, TheTemplateHasEveryTypeWithAClipOnDisk) {
  GameAudio* audio = Start();
  ASSERT_EQ(audio->sounds().size(), 21u);
  // Twenty-one rows and twenty-one different types found mean that each type has exactly one row.
  for (int i = 0; i <= 20; ++i) {
    auto* source = Source(audio, static_cast<Type>(i));
    ASSERT_NE(source, nullptr) << GameAudio::TypeName(static_cast<Type>(i));
    EXPECT_TRUE(std::filesystem::exists(engine::Ui::assetsRoot() + "/" + source->clip())) << source->clip();
  }
  EXPECT_NE(audio->GetMicAudioSource(), nullptr);
  EXPECT_EQ(GameAudio::instance(), audio);
}

TEST_F(GameAudioTest, TheStoredSettingMutesAtStart) {
  struct Case {
    const char* name;
    int stored;  // -1: absent
    bool muted;
  };
  for (const Case& c : {Case{"absent", -1, false}, Case{"zero", 0, false}, Case{"one", 1, true}}) {
    SCOPED_TRACE(c.name);
    // Three starts happen in one test, so the engine is reset each time. The preference is written
    // after that and before Start, which reads it.
    engine::Engine::ResetForTests();
    if (c.stored < 0) engine::Preferences::DeleteKey("isSoundOff");
    else engine::Preferences::SetInt("isSoundOff", c.stored);
    GameAudio* audio = Start();
    EXPECT_TRUE(AllMuted(audio, c.muted));
    EXPECT_FALSE(audio->GetMicAudioSource()->mute());
  }
}

TEST_F(GameAudioTest, MusicIsNotRestartedAndStopAllEndsTheLoop) {
  GameAudio* audio = Start();
  auto* music = Source(audio, Type::stgThemeCommon);
  audio->PlayMusic(Type::stgThemeCommon);
  audio->PlayMusic(Type::stgThemeCommon);
  // The second PlayMusic found the same music playing and left it alone, so the count stays 1.
  EXPECT_EQ(music->playCount(), 1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());

  audio->StopAll();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(music->loop());
  // Played as a sound after StopAll it plays once, not as a loop.
  audio->PlaySound(Type::stgThemeCommon);
  // One start as music and one as a sound make 2; the loop flag cleared by StopAll is not set
  // again.
  EXPECT_EQ(music->playCount(), 2);
  EXPECT_FALSE(music->loop());

  auto* beat = Source(audio, Type::beat);
  audio->PlaySound(Type::beat);
  audio->PlaySound(Type::beat);
  audio->PlayOneShot(Type::beat);
  // PlaySound starts the source anew each time, while PlayOneShot has its own counter and does not
  // raise this one.
  EXPECT_EQ(beat->playCount(), 2);
  EXPECT_EQ(beat->oneShotCount(), 1);
}

TEST_F(GameAudioTest, AMissingTypeIsLoggedByName) {
  GameAudio* audio = Start();
  // With both lists empty every lookup by type misses.
  audio->SetSounds({}, {});
  LogCapture log;
  audio->PlaySound(Type::todChoose);
  audio->PlayOneShot(Type::beat);
  audio->PlayMusic(Type::stgThemeCommon);
  audio->StopSound(Type::bottle);
  EXPECT_TRUE(log.Contains("Can't play sound because cant find sound by type = todChoose"));
  EXPECT_TRUE(log.Contains("Can't PlayOneShot sound because cant find sound by type = beat"));
  EXPECT_TRUE(log.Contains("Can't play music because cant find sound by type = stgThemeCommon"));
  EXPECT_TRUE(log.Contains("bottle"));
  // Neither call may depend on there being a row.
  audio->StopAll();
  audio->MuteAll();
}

TEST_F(GameAudioTest, ThePlayersSettingMutesAllButTheVoiceSource) {
  GameAudio* audio = Start(true);
  ASSERT_TRUE(AllMuted(audio, false));
  // Here the change comes from the player while the audio is already running, not from the stored
  // preference.
  playerStats->UpdateMuteSoundsSetting(true);
  EXPECT_TRUE(AllMuted(audio, true));
  EXPECT_FALSE(audio->GetMicAudioSource()->mute());
  playerStats->UpdateMuteSoundsSetting(false);
  EXPECT_TRUE(AllMuted(audio, false));

  // A destroyed source is skipped; the destroyed player no longer reaches it.
  engine::SceneObject::Destroy(Source(audio, Type::beat)->sceneObject());
  Step();
  audio->MuteAll();
  engine::SceneObject::Destroy(audio->sceneObject());
  Step();
  // There is nothing left to compare: the test passes if the call returns without reaching the
  // destroyed audio.
  playerStats->UpdateMuteSoundsSetting(true);
}

}  // namespace
}  // namespace vorltest
