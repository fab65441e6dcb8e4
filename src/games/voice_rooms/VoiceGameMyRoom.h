#pragma once
// The Related tab's entry for the player's own room: the room's picture, title and listeners, or,
// without a room yet, the player's own photo, "My room" and no one. The lobby's button presses it.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Text;
}

namespace Vorl {

namespace Config {
struct SpeakersRoomShort;
}

class VoiceGameMyRoom : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> onPressed, const std::shared_ptr<Config::SpeakersRoomShort>& roomShort);
  void OnPressed();
  const std::string& pictureUrl() const { return _pictureUrl; }

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _remoteRawImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _usersCountText);
  std::function<void()> _onPressed;
  std::string _pictureUrl;
};

}  // namespace Vorl
