#pragma once
// The button that offers the next chance increase during the chance phase: the price, whether it
// is paid in coins or in chance products, and the icon of a raised increase factor. A hide makes
// it not pressable at once and takes the object away a second later.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Vorl {
class RelationItemsSettings;
}

namespace Vorl::Room {

class IncreaseChanceButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The smallest factor that has an icon.
  static constexpr int MIN_FACTOR = 2;
  static constexpr float kHideDelay = 1.0f;

  // A press pays for a step; its listener calls `ended` once with whether the server took it, and
  // the button takes no press until then.
  engine::Signal<const std::function<void(bool)>&> onIncreasePressed;

  void Show(uint64_t amount, bool isCoins, int incFactor);
  void Hide();

  bool isShown() const;
  bool isInteractable() const;
  std::string amountText() const;
  bool isCoinIconShown() const;
  bool isFactorIconShown() const;
  // The factor icon's sprite, "" when it has none.
  std::string factorIcon() const;
  engine::Button* button() const { return _button; }

 protected:
  void OnCreated() override;

 private:
  UI::RequestControls _presses;
  engine::Routine DeactivateLater();
  void OnButtonPressed();

  VORL_OPTIONAL_PART(engine::Text, _amountCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _coinIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _chanceIcon);
  VORL_OPTIONAL_PART(engine::Image, _increaseIcon);
  // The press: the object's own button, else a "_button" inside it.
  VORL_NAMED_OPTIONAL_PART(engine::Button, _innerButton, "_button");
  // The icons of the factors: the app's catalogue, looked up at each show (none without one).
  const RelationItemsSettings* _itemsSettings = nullptr;
  engine::Button* _button = nullptr;
  bool _interactable = false;
  bool _bound = false;
};

}  // namespace Vorl::Room
