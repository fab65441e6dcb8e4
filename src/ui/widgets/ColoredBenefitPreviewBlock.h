#pragma once
// A benefit shown on the player's own avatar and name: the name in a colour, a chat message in a
// colour, or a message in a frame. Initialize takes the photo once; each Set... shows one form.

#include <memory>
#include <string>

#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Graphic;
}
namespace Vorl::Widgets {
class NameWithColor;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::Chat {
class ChatMessageFrameView;
}

namespace Vorl {

struct ColorGradient;
struct UserPhoto;

class ColoredBenefitPreviewBlock : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The own photo in the avatar and the own name, uncoloured.
  void Initialize(const std::shared_ptr<UserPhoto>& photo);
  void SetColoredName(const std::shared_ptr<ColorGradient>& gradient);
  // `color` for the message, `gradient` for the name.
  void SetColoredMessage(const std::shared_ptr<ColorGradient>& color, const std::shared_ptr<ColorGradient>& gradient);
  // The chat frame of that id, as another player's line shows it.
  void SetMessageFrame(const std::string& id, Gender gender);
  void SetActive(bool active);
  // The name and the message lose their colours and the frame goes; the photo stays.
  void Clear();

  // One form at once from a fresh block (the league's preview).
  void ShowColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor);
  void ShowColoredMessage(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& messageColor,
                          const std::shared_ptr<ColorGradient>& nameColor);
  void ShowMessageFrame(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor,
                        const std::string& frameId, Gender gender);
  bool messageShown() const;
  const std::string& frameId() const { return _frameId; }
  Widgets::NameWithColor* name() const { return _name; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetOwnName();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithColor, _name);
  VORL_OPTIONAL_PART(engine::Graphic, _messageBack);
  // The sample message, coloured by the granted gradient.
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithColor, _messageGradient);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageFrame);
  VORL_DECLARED_OPTIONAL_PART(Chat::ChatMessageFrameView, _chatMessageFrameView);
  engine::Color _defaultColor = engine::Color::white();
  bool _bound = false;
  std::string _frameId;
};

}  // namespace Vorl
