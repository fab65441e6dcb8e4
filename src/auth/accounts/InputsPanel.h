#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Graphic;
class InputField;
class RectTransform;
}

namespace Vorl::Auth {

// The row of one-character cells of a confirmation code: moves the focus from cell to cell, goes
// back on backspace, joins the code and colours the cell lines for errors.
class InputsPanel : public Vorl::Utils::ValidateComponent {
 public:
  // A code cell and the cell its input leads to (null for the last).
  struct Cell {
    engine::InputField* input = nullptr;
    engine::InputField* next = nullptr;
  };

  // The view's parts: the cells left to right, the tap area over them, the cell lines and the
  // normal and error colours.
  void Setup(std::vector<Cell> inputs, engine::RectTransform* manualSelectedClickArea, std::vector<engine::Graphic*> lines,
             engine::Color normalColor, engine::Color errorColor);

  // Wires the cells; `onComplete` runs whenever the last cell changes (also to empty). A second
  // call drops the first call's handlers.
  void Initialize(std::function<void()> onComplete);
  std::string GetCode() const;
  // The joined code has exactly one character per cell.
  bool IsValid() const;
  void SetError(bool isError);
  // Selects the right-most interactable cell.
  void SetManualFocus();
  void SetManualFocusPressed() { SetManualFocus(); }
  void TrySelectPreviousInput(engine::InputField* inputField);
  void SetSelectedClickAreaByInput(engine::InputField* inputField);
  // A backspace in a cell (the cells' special-key event).
  void OnBackspace(engine::InputField* inputField);

 protected:
  void OnDestroying() override;

 private:
  void Unsubscribe();
  void OnValueChanged(size_t index, const std::string& value);

  std::vector<Cell> _inputs;
  engine::RectTransform* _manualSelectedClickArea = nullptr;
  std::vector<engine::Graphic*> _lines;
  engine::Color _normalColor;
  engine::Color _errorColor;
  std::map<engine::InputField*, std::string> _inputsStringDictionary;
  std::function<void()> _onComplete;
  std::vector<std::pair<engine::InputField*, int>> _subscriptions;
};

}  // namespace Vorl::Auth
