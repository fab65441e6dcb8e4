#pragma once
// The app's short sounds and its one looping music track, played by sound type and muted or
// unmuted together by the player's sound setting. A scene component: features reach it with
// GameAudio::instance(). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/SingletonComponent.h"

#include "engine/loop/Scene.h"
#include "engine/media/AudioSource.h"
#include "ui/framework/SoundPlayer.h"

namespace Vorl {
class PlayerStatsReadOnly;
}

namespace Vorl::Audio {

class GameAudio : public Merovint::Utils::SingletonComponent<GameAudio> {
 public:
  enum class SoundTypes {
    beat = 0,
    bottle = 1,
    deadline = 2,
    datingSimClick = 3,
    datingSimGettingPhoto = 4,
    carromLose = 5,
    carromVictory = 6,
    carromChipsCollided = 7,
    carromChipsBoardCollided = 8,
    carromChipsReturn = 9,
    carromChipsPocketed = 10,
    carromStrikerSliderMove = 11,
    carromFlyingCoins = 12,
    stgThemeCommon = 13,
    todChoose = 14,
    todDontChoose = 15,
    todEndTimer = 16,
    todCompleteTask = 17,
    todCompleteTaskOther = 18,
    todIncompleteTask = 19,
    shakeReceived = 20,
  };

  // One row of the template: a sound type and the source that holds its clip and settings.
  struct Sounds {
    SoundTypes type = SoundTypes::beat;
    engine::Weak<engine::AudioSource> audioSource;
  };

  static std::string TypeName(SoundTypes type);
  // Parses a type's name ("todChoose"); false for an unknown one.
  static bool TryParseType(const std::string& name, SoundTypes& type);

  // Builds the component's template under `parent`: one child with an audio source per row of
  // "Settings/GameAudio.json" (type, clip, volume) and the voice-message source.
  static GameAudio* Install(engine::SceneObject* parent);

  void PlaySound(SoundTypes type);
  void StopSound(SoundTypes type);
  void PlayOneShot(SoundTypes type);
  // Loops the type's source; nothing happens while it already plays.
  void PlayMusic(SoundTypes type);
  // Every row stops and stops looping; the voice source is left alone.
  void StopAll();
  engine::AudioSource* GetMicAudioSource() const { return _micAudioSource.get(); }
  void MuteAll();
  void UnmuteAll();
  void MuteByState(bool isMuted);

  // The template's rows and voice source, for Install and for scenes that author them otherwise.
  void SetSounds(std::vector<Sounds> sounds, engine::Weak<engine::AudioSource> micAudioSource);
  const std::vector<Sounds>& sounds() const { return _gameSounds; }

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  engine::AudioSource* Find(SoundTypes type) const;

  std::vector<Sounds> _gameSounds;
  engine::Weak<engine::AudioSource> _micAudioSource;
  std::shared_ptr<PlayerStatsReadOnly> _playerStats;
  uint64_t _muteSubscription = 0;
};

// The features' sounds, played by the scene's GameAudio while there is one.
class GameAudioSounds : public UI::ISoundPlayer {
 public:
  static GameAudio::SoundTypes TypeOf(UI::GameSound sound);
  void PlaySound(UI::GameSound sound) override;
  void StopSound(UI::GameSound sound) override;
  void StopAll() override;
};

}  // namespace Vorl::Audio
