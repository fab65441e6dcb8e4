#pragma once
// The gift shop's ×N toggles: how many of a gift one press sends to each receiver. The amounts
// come from the "gift_shop" module once; the chosen one is marked and reported to the shop.

#include <cstdint>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class MultipleSelectorGiftsPanel : public engine::Component {
 public:
  struct ToggleSelect {
    engine::Button* toggle = nullptr;
    int giftsAmount = 0;
    engine::Text* label = nullptr;
  };

  // The amount of the toggle just pressed.
  Utils::Event<int> onSelectorPressed;

  // Template parts: "_selector0", "_selector1", ... (each a Button) with "_selectorText0", ...
  // Runs once; toggles beyond the configured amounts are hidden.
  void Initialize();
  void OnTogglePressed(int index);
  // Marks the toggle of that amount as the chosen one (none: no toggle is marked).
  void Select(int amount);
  std::vector<int> amounts() const;
  bool isInitialized() const { return _isInitialized; }

 protected:
  void Start() override;

 private:
  void Bind();
  bool _bound = false;
  bool _isInitialized = false;
  std::vector<ToggleSelect> _toggles;
};

}  // namespace Vorl
