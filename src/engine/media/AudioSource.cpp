/*
 * Plays either an asset file through QMediaPlayer or a clip held in memory through QAudioSink; the
 * memory clip takes precedence while one is set. The Qt players and sinks are made on first use,
 * and only where an output exists. A memory clip's progress is worked out from the engine's
 * real-time clock, not asked of the sink, so it is the same with or without sound. One-shots run
 * on players of their own, which Stop, Pause and volume changes leave alone.
 */
#include "engine/media/AudioSource.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {

// Members are destroyed in reverse order, so the sink goes before the buffer it reads, the buffer
// before pcm, and the player before its output.
struct AudioSource::Impl {
  std::unique_ptr<QAudioOutput> output;
  std::unique_ptr<QMediaPlayer> player;
  std::vector<std::unique_ptr<QMediaPlayer>> oneShots;
  std::vector<std::unique_ptr<QAudioOutput>> oneShotOutputs;
  // A memory clip on an audio output: its 16-bit samples and the sink that reads them.
  QByteArray pcm;
  std::unique_ptr<QBuffer> pcmBuffer;
  std::unique_ptr<QAudioSink> sink;
};

namespace {
QUrl ClipUrl(const std::string& path) {
  return QUrl::fromLocalFile(QString::fromStdString(Ui::assetsRoot() + "/" + path));
}
}  // namespace

AudioSource::AudioSource() : _impl(std::make_unique<Impl>()) {}
AudioSource::~AudioSource() = default;

bool AudioSource::audioAvailable() {
  // Looked up once; the answer stays the same for the rest of the run.
  static const bool available = !QMediaDevices::audioOutputs().isEmpty();
  return available;
}

// A clip set in code before this wins over the item's.
void AudioSource::OnCreated() {
  // A prefab may name the clip on its item: `property string clip: "Sounds/click.wav"`.
  if (QQuickItem* it = ui::ItemOf(sceneObject()); it && ui::Has(it, "clip") && _clip.empty())
    _clip = it->property("clip").toString().toStdString();
}

void AudioSource::SetClip(const std::string& assetPath) {
  _clip = assetPath;
  if (_impl->player) _impl->player->setSource(ClipUrl(_clip));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  _audioClip = std::move(clip);
  // Released from reader to source, since the sink reads the buffer and the buffer reads pcm.
  // PlayMemoryClip fills them anew for the next clip.
  _impl->sink.reset();
  _impl->pcmBuffer.reset();
  _impl->pcm.clear();
}

// Starts from the beginning at each call. The clock fields are set before the output check, so a
// silent machine keeps time too.
void AudioSource::PlayMemoryClip() {
  ++_playCount;
  _memoryOffset = 0;
  _memoryStartedAt = Time::realtimeSinceStartup();
  _memoryPlaying = true;
  if (!audioAvailable()) return;
  if (!_impl->sink) {
    QAudioFormat format;
    format.setSampleRate(_audioClip->frequency);
    format.setChannelCount(_audioClip->channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // Converted once and kept until SetClip. Clamping keeps loud samples from overflowing 16 bits:
    // 0.5 becomes 16384 and 1.5 becomes 32767.
    _impl->pcm.resize(static_cast<qsizetype>(_audioClip->samples.size() * sizeof(int16_t)));
    auto* out = reinterpret_cast<int16_t*>(_impl->pcm.data());
    for (size_t i = 0; i < _audioClip->samples.size(); ++i)
      out[i] = static_cast<int16_t>(std::lround(std::clamp(_audioClip->samples[i], -1.0f, 1.0f) * 32767.0f));
    _impl->sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    _impl->pcmBuffer = std::make_unique<QBuffer>(&_impl->pcm);
  }
  _impl->sink->stop();
  // The last play left the buffer partly or wholly read; reopening it puts the reading position
  // back at 0.
  _impl->pcmBuffer->close();
  _impl->pcmBuffer->open(QIODevice::ReadOnly);
  ApplyVolume();
  _impl->sink->start(_impl->pcmBuffer.get());
}

void AudioSource::UnPause() {
  if (!_audioClip || _memoryPlaying) return;
  // After Stop the offset is 0 and the sink is not suspended, so there is nothing to go on from. A
  // suspended sink still counts if Pause came at offset 0.
  if (_memoryOffset <= 0 && !(_impl->sink && _impl->sink->state() == QAudio::SuspendedState)) return;
  _memoryStartedAt = Time::realtimeSinceStartup();
  _memoryPlaying = true;
  if (_impl->sink) _impl->sink->resume();
}

// Paused at 2 s and resumed at clock 10, a clip stands at 3.5 s when the clock reads 11.5. The
// clock runs on past the end, hence the cap at the clip's length.
float AudioSource::time() const {
  if (!_audioClip) return 0;
  double played = _memoryOffset;
  if (_memoryPlaying) played += Time::realtimeSinceStartup() - _memoryStartedAt;
  return static_cast<float>(std::min<double>(played, _audioClip->length()));
}

void AudioSource::Play() {
  if (_audioClip) {
    PlayMemoryClip();
    return;
  }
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
      // Player and output are paired by index, so the same slot leaves both vectors. i stays put
      // because the next pair moves into that slot.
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
  _memoryPlaying = false;
  _memoryOffset = 0;
  if (_impl->sink) _impl->sink->stop();
  if (_impl->player) _impl->player->stop();
}

void AudioSource::Pause() {
  _silentPlaying = false;
  if (_audioClip && _memoryPlaying) {
    // Must be read while _memoryPlaying is still true; otherwise time() leaves out the seconds
    // since the last start.
    _memoryOffset = time();
    _memoryPlaying = false;
    if (_impl->sink) _impl->sink->suspend();
  }
  if (_impl->player) _impl->player->pause();
}

bool AudioSource::isPlaying() const {
  // Nothing clears _memoryPlaying when a clip runs out; the comparison with its length is what
  // ends it.
  if (_audioClip) return _memoryPlaying && time() < _audioClip->length();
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

// Mute sends 0 but leaves _volume alone, so unmuting brings the old level back. A sink or output
// not made yet gets its level when Play comes through here.
void AudioSource::ApplyVolume() {
  if (_impl->sink) _impl->sink->setVolume(_mute ? 0.0 : _volume);
  if (_impl->output) _impl->output->setVolume(_mute ? 0.0f : _volume);
}

void AudioSource::OnHidden() { Stop(); }

}  // namespace engine
