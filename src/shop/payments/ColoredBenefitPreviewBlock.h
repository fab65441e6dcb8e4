#pragma once
// A benefit shown on the player's own avatar and name: the name in a colour, a chat message in a
// colour, or a message in a frame.

#include <memory>
#include <string>

#include "data/player/RoomStatus.h"
#include "engine/loop/Scene.h"

namespace Vorl::Widgets {
class NameWithColor;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl {

struct ColorGradient;
struct UserPhoto;

class ColoredBenefitPreviewBlock : public engine::Component {
 public:
  void Clear();
  void ShowColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor);
  void ShowColoredMessage(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& messageColor,
                          const std::shared_ptr<ColorGradient>& nameColor);
  void ShowMessageFrame(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor,
                        const std::string& frameId, Gender gender);
  bool messageShown() const;
  const std::string& frameId() const { return _frameId; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void ShowOwn(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor);
  Widgets::PlayerAvatar* _avatar = nullptr;
  Widgets::NameWithColor* _name = nullptr;
  Widgets::NameWithColor* _message = nullptr;
  engine::SceneObject* _messageFrame = nullptr;
  std::string _frameId;
};

}  // namespace Vorl
