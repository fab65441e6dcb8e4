#include "dialogs/social/SettingsItemView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

using Widgets::BindPart;

void SettingsItemView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindPart(_levelText, root, "_levelText");
  BindPart(_selected, root, "_selected");
  BindPart(_unSelected, root, "_unSelected");
  if (auto* button = root->FindComponent<engine::Button>()) {
    auto self = weak<SettingsItemView>();
    button->onClick.AddListener([self] {
      auto* v = self.get();
      if (v && v->_onItemPressed) v->_onItemPressed(v->_value);
    });
  }
}

void SettingsItemView::Initialize(const SettingItemViewModel& data, std::function<void(const SettingItemViewModel&)> itemPressed) {
  // A list row's inner parts may arrive after the row woke.
  BindPart(_levelText, sceneObject(), "_levelText");
  BindPart(_selected, sceneObject(), "_selected");
  BindPart(_unSelected, sceneObject(), "_unSelected");
  _value = data;
  _onItemPressed = std::move(itemPressed);
  if (_levelText) _levelText->SetText(data.settingValue.text);
  SetSelectedState(data.isSelected);
}

void SettingsItemView::SetSelectedState(bool isSelected) {
  _isSelected = isSelected;
  if (_selected) _selected->SetActive(isSelected);
  if (_unSelected) _unSelected->SetActive(!isSelected);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSettingsItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SettingsItemView>("SettingsItemView");
  return true;
}();
}  // namespace
