#pragma once
// The Related tab's entry for the player's own room: the room's picture, title and listeners, or,
// without a room yet, the player's own photo, "My room" and no one. The lobby's button presses it.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"

class RemoteRawImage;

namespace engine {
class Text;
}

namespace Vorl {

namespace Config {
struct SpeakersRoomShort;
}

class VoiceGameMyRoom : public engine::Component {
 public:
  void Initialize(std::function<void()> onPressed, const std::shared_ptr<Config::SpeakersRoomShort>& roomShort);
  void OnPressed();
  const std::string& pictureUrl() const { return _pictureUrl; }

 private:
  void Bind();
  ::RemoteRawImage* _remoteRawImage = nullptr;
  engine::Text* _title = nullptr;
  engine::Text* _usersCountText = nullptr;
  std::function<void()> _onPressed;
  std::string _pictureUrl;
};

}  // namespace Vorl
