#pragma once
// One stake card of the carrom bet carousel.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Gradient.h"
#include "games/minigames/MiniGameModels.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::MiniGames {

// The stake cards' colours for the chosen and the other states, as the template sets them.
struct CarromGameModeSettings {
  engine::Gradient _activeTextGradient;
  engine::Gradient _inactiveTextGradient;
  engine::Gradient _activeImageGradient;
  engine::Gradient _inactiveImageGradient;
  const engine::Gradient& GetTextGradient(bool isActive) const { return isActive ? _activeTextGradient : _inactiveTextGradient; }
  const engine::Gradient& GetImageGradient(bool isActive) const { return isActive ? _activeImageGradient : _inactiveImageGradient; }
};

// A stake's logo: the remote picture over a background tinted with the stake's colour.
class RemoteImageWithColoredBg : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The background keeps its own colour when `bgColor` is not an html colour.
  void Init(const std::string& impPath, const std::string& bgColor);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  ::RemoteRawImage* _remoteImage = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _bgImage);
};

class CarromBetsScrollItemView : public engine::Component,
                                 public Widgets::IItemView<std::shared_ptr<BetModel>>,
                                 public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _usersOnlineText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _prizeText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _chargeText);
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
  RemoteImageWithColoredBg* _betLogo = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _background);

  void Initialize(const std::shared_ptr<BetModel>& data,
                  std::function<void(const std::shared_ptr<BetModel>&)> itemPressed) override;
  void OnPressed();
  void SetButtonInteractable(bool interactable);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  std::shared_ptr<BetModel> _data;
  std::function<void(const std::shared_ptr<BetModel>&)> _onItemPressed;
};

}  // namespace Vorl::MiniGames

namespace Vorl::Widgets {
using MiniGames::CarromBetsScrollItemView;
}
