/*
 * Plays web media through Qt's media player, created on the first playback that has an audio
 * output to use. The address and the playing flag are kept apart from the player, so they also
 * hold on a machine without sound.
 */
#include "engine/media/StreamPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "engine/device/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/WebView.h"

namespace engine {

struct StreamPlayer::Impl {
  std::unique_ptr<QAudioOutput> output;
  std::unique_ptr<QMediaPlayer> player;
};

StreamPlayer::StreamPlayer() : _impl(std::make_unique<Impl>()) {}
StreamPlayer::~StreamPlayer() { OnDestroying(); }

bool StreamPlayer::IsMediaFile(const std::string& url) {
  // Only the path is compared, in lower case, so a query after "song.MP3" does not hide the
  // ending.
  const QString path = QUrl(QString::fromStdString(url)).path().toLower();
  for (const char* ending : {".mp4", ".m4a", ".mp3", ".ogg", ".oga", ".ogv", ".opus", ".webm", ".wav", ".flac"})
    if (path.endsWith(QLatin1String(ending))) return true;
  return false;
}

bool StreamPlayer::Play(const std::string& url) {
  if (!WebView::IsWebAddress(url)) {
    Log::Write(LogLevel::Warning, "[StreamPlayer] Refused to play an address that is not http or https");
    return false;
  }
  // Set before the audio check, so a silent machine reports the same state.
  _url = url;
  _playing = true;
  if (!AudioSource::audioAvailable()) return true;
  if (!_impl->player) {
    _impl->output = std::make_unique<QAudioOutput>();
    _impl->player = std::make_unique<QMediaPlayer>();
    _impl->player->setAudioOutput(_impl->output.get());
  }
  _impl->player->setSource(QUrl(QString::fromStdString(url)));
  _impl->player->play();
  return true;
}

void StreamPlayer::Stop() {
  _playing = false;
  if (_impl && _impl->player) _impl->player->stop();
}

void StreamPlayer::OnDestroying() {
  Stop();
  if (!_impl) return;
  // The player goes first because it refers to the output. Running this twice does no harm, which
  // matters as the destructor calls it too.
  _impl->player.reset();
  _impl->output.reset();
}

}  // namespace engine
