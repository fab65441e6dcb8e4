#include "auth/accounts/InputsPanel.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Auth {

void InputsPanel::Setup(std::vector<Cell> inputs, engine::RectTransform* manualSelectedClickArea,
                        std::vector<engine::Graphic*> lines, engine::Color normalColor, engine::Color errorColor) {
  Unsubscribe();
  _inputs = std::move(inputs);
  _manualSelectedClickArea = manualSelectedClickArea;
  _lines = std::move(lines);
  _normalColor = normalColor;
  _errorColor = errorColor;
}

void InputsPanel::Initialize(std::function<void()> onComplete) {
  Unsubscribe();
  _onComplete = std::move(onComplete);
  _inputsStringDictionary.clear();
  for (size_t i = 0; i < _inputs.size(); ++i) {
    engine::InputField* input = _inputs[i].input;
    if (!input) continue;
    _inputsStringDictionary[input] = input->text();
    input->SetInteractable(i == 0);
    const int token = input->onValueChanged.AddListener([this, i](const std::string& value) { OnValueChanged(i, value); });
    _subscriptions.emplace_back(input, token);
  }
}

void InputsPanel::OnValueChanged(size_t index, const std::string& value) {
  const Cell& cell = _inputs[index];
  _inputsStringDictionary[cell.input] = value;
  if (!cell.next) {
    if (_onComplete) _onComplete();
    return;
  }
  cell.next->SetInteractable(!value.empty());
  if (!value.empty()) {
    cell.next->ActivateInputField();
    SetSelectedClickAreaByInput(cell.input);
  }
}

void InputsPanel::OnBackspace(engine::InputField* inputField) {
  auto it = _inputsStringDictionary.find(inputField);
  if (it != _inputsStringDictionary.end() && it->second.empty()) TrySelectPreviousInput(inputField);
}

void InputsPanel::TrySelectPreviousInput(engine::InputField* inputField) {
  for (const Cell& cell : _inputs) {
    if (cell.next != inputField || !cell.input) continue;
    SetSelectedClickAreaByInput(cell.input);
    cell.input->ActivateInputField();
  }
}

void InputsPanel::SetSelectedClickAreaByInput(engine::InputField* inputField) {
  if (!_manualSelectedClickArea) return;
  auto it = std::find_if(_inputs.begin(), _inputs.end(), [inputField](const Cell& c) { return c.input == inputField; });
  if (it == _inputs.end()) return;
  const int index = static_cast<int>(it - _inputs.begin());
  _manualSelectedClickArea->sceneObject()->SetSiblingIndex(static_cast<int>(_inputs.size()) - 1 - index);
}

std::string InputsPanel::GetCode() const {
  std::string code;
  for (const Cell& cell : _inputs)
    if (cell.input) code += cell.input->text();
  return code;
}

bool InputsPanel::IsValid() const {
  // Characters, not bytes: a cell holds one character, whatever its encoding length.
  size_t characters = 0;
  for (unsigned char c : GetCode())
    if ((c & 0xC0) != 0x80) ++characters;
  return characters == _inputs.size();
}

void InputsPanel::SetError(bool isError) {
  for (auto* line : _lines)
    if (line) line->SetColor(isError ? _errorColor : _normalColor);
}

void InputsPanel::SetManualFocus() {
  for (auto it = _inputs.rbegin(); it != _inputs.rend(); ++it) {
    if (it->input && it->input->interactable()) {
      it->input->ActivateInputField();
      return;
    }
  }
}

void InputsPanel::Unsubscribe() {
  for (auto& [input, token] : _subscriptions) input->onValueChanged.RemoveListener(token);
  _subscriptions.clear();
}

void InputsPanel::OnDestroying() {
  Unsubscribe();
  Vorl::Utils::ValidateComponent::OnDestroying();
}

}  // namespace Vorl::Auth
