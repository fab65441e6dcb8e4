#include "engine/media/AudioSource.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>

#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {

struct AudioSource::Impl {
  std::unique_ptr<QAudioOutput> output;
  std::unique_ptr<QMediaPlayer> player;
  std::vector<std::unique_ptr<QMediaPlayer>> oneShots;
  std::vector<std::unique_ptr<QAudioOutput>> oneShotOutputs;
};

namespace {
QUrl ClipUrl(const std::string& path) {
  return QUrl::fromLocalFile(QString::fromStdString(Ui::assetsRoot() + "/" + path));
}
}  // namespace

AudioSource::AudioSource() : _impl(std::make_unique<Impl>()) {}
AudioSource::~AudioSource() = default;

bool AudioSource::audioAvailable() {
  static const bool available = !QMediaDevices::audioOutputs().isEmpty();
  return available;
}

void AudioSource::OnCreated() {
  // A prefab may name the clip on its item: `property string clip: "Sounds/click.wav"`.
  if (QQuickItem* it = ui::ItemOf(sceneObject()); it && ui::Has(it, "clip") && _clip.empty())
    _clip = it->property("clip").toString().toStdString();
}

void AudioSource::SetClip(const std::string& assetPath) {
  _clip = assetPath;
  if (_impl->player) _impl->player->setSource(ClipUrl(_clip));
}

void AudioSource::Play() {
  if (_clip.empty()) return;
  ++_playCount;
  if (!audioAvailable()) {
    _silentPlaying = _loop;
    return;
  }
  if (!_impl->player) {
    _impl->output = std::make_unique<QAudioOutput>();
    _impl->player = std::make_unique<QMediaPlayer>();
    _impl->player->setAudioOutput(_impl->output.get());
    _impl->player->setSource(ClipUrl(_clip));
  }
  ApplyVolume();
  _impl->player->setLoops(_loop ? QMediaPlayer::Infinite : 1);
  _impl->player->setPosition(0);
  _impl->player->play();
}

void AudioSource::PlayOneShot(const std::string& assetPath) {
  if (assetPath.empty()) return;
  ++_oneShotCount;
  if (!audioAvailable()) return;
  // Finished one-shots are dropped as new ones start.
  for (size_t i = 0; i < _impl->oneShots.size();) {
    if (_impl->oneShots[i]->playbackState() == QMediaPlayer::StoppedState) {
      _impl->oneShots.erase(_impl->oneShots.begin() + static_cast<long>(i));
      _impl->oneShotOutputs.erase(_impl->oneShotOutputs.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  auto output = std::make_unique<QAudioOutput>();
  output->setVolume(_mute ? 0.0f : _volume);
  auto player = std::make_unique<QMediaPlayer>();
  player->setAudioOutput(output.get());
  player->setSource(ClipUrl(assetPath));
  player->play();
  _impl->oneShots.push_back(std::move(player));
  _impl->oneShotOutputs.push_back(std::move(output));
}

void AudioSource::Stop() {
  _silentPlaying = false;
  if (_impl->player) _impl->player->stop();
}

void AudioSource::Pause() {
  _silentPlaying = false;
  if (_impl->player) _impl->player->pause();
}

bool AudioSource::isPlaying() const {
  if (!audioAvailable()) return _silentPlaying;
  return _impl->player && _impl->player->playbackState() == QMediaPlayer::PlayingState;
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (!loop) _silentPlaying = false;
  if (_impl->player) _impl->player->setLoops(_loop ? QMediaPlayer::Infinite : 1);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (_impl->output) _impl->output->setVolume(_mute ? 0.0f : _volume);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
