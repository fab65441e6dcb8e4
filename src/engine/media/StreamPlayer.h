#pragma once
#include <memory>
#include <string>

#include "engine/loop/Scene.h"

namespace engine {

// Plays the sound of a media file at a web address (a track, or the sound of a video file). Where
// the machine has no audio output it counts as playing from Play until Stop, quietly, so callers
// behave the same on silent machines.
class StreamPlayer : public Component {
 public:
  StreamPlayer();
  ~StreamPlayer() override;

  // Whether the address names a media file by its ending (".mp4", ".ogg", ".mp3", ...).
  static bool IsMediaFile(const std::string& url);

  // Starts `url` from its beginning; false (logged) for an address that is no web address.
  bool Play(const std::string& url);
  void Stop();
  bool isPlaying() const { return _playing; }
  const std::string& url() const { return _url; }

 protected:
  void OnDestroying() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::string _url;
  bool _playing = false;
};

}  // namespace engine
