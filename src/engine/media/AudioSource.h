#pragma once
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/media/AudioClip.h"

namespace engine {

// Plays a sound clip of the assets ("Sounds/click.wav"). Where the machine has no audio output
// it does nothing at all, quietly: the game runs the same without sound.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // Whether this machine has an audio output.
  static bool audioAvailable();

  void SetClip(const std::string& assetPath);
  const std::string& clip() const { return _clip; }
  // A clip held in memory (a voice message) in place of an asset; null returns to the asset.
  // Without an audio output it plays in step with the engine's clock, so its progress and its
  // end are the same as a heard one's.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& audioClip() const { return _audioClip; }
  // Goes on from where Pause left a clip held in memory.
  void UnPause();
  // Seconds into the clip held in memory.
  float time() const;
  void Play();
  // Plays a clip once over whatever plays now.
  void PlayOneShot(const std::string& assetPath);
  void Stop();
  void Pause();
  // Without an audio output a looping source counts as playing from Play until Stop, and a clip
  // played once ends at once, so callers behave the same on silent machines.
  bool isPlaying() const;
  // How often Play and PlayOneShot started a clip, heard or not.
  int playCount() const { return _playCount; }
  int oneShotCount() const { return _oneShotCount; }
  bool loop() const { return _loop; }
  void SetLoop(bool loop);
  float volume() const { return _volume; }
  void SetVolume(float volume);
  bool mute() const { return _mute; }
  void SetMute(bool mute);

  struct Impl;

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  void ApplyVolume();
  void PlayMemoryClip();
  std::unique_ptr<Impl> _impl;
  std::shared_ptr<AudioClip> _audioClip;
  // A memory clip on a silent machine: the clock's reading at its start and the seconds played
  // before the last pause.
  bool _memoryPlaying = false;
  double _memoryStartedAt = 0;
  double _memoryOffset = 0;
  std::string _clip;
  bool _loop = false;
  float _volume = 1.0f;
  bool _mute = false;
  bool _silentPlaying = false;
  int _playCount = 0;
  int _oneShotCount = 0;
};

}  // namespace engine
