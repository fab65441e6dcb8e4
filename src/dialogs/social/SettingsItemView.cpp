/*
 * Fills one row of a setting's value list and reports presses on it. OnCreated hooks the button,
 * while Initialize can run again for a new value: it stores the value and callback, picks the icon
 * or the remote background picture, and sets the level, lock and selection marks. A press hands
 * the stored value back to the callback.
 */
#include "dialogs/social/SettingsItemView.h"

#include <string>

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteImageLoad.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

using Network::RelationSettingType;

void SettingsItemView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void SettingsItemView::OnCreated() {
  BindParts();
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    // The listener holds a weak handle, so a click that comes after the row is gone does nothing.
    auto self = weak<SettingsItemView>();
    button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->Press();
    });
  }
}

void SettingsItemView::Press() {
  if (_onItemPressed) _onItemPressed(_value);
}

void SettingsItemView::Initialize(const SettingItemViewModel& data, std::function<void(const SettingItemViewModel&)> itemPressed) {
  // A list row's inner parts may arrive after the row woke.
  BindParts();
  _value = data;
  // A value without looks keeps those of the previous Initialize; with none at all the row falls
  // back to an empty icon name and white.
  if (data.looks) _itemsSettings = data.looks;
  _onItemPressed = std::move(itemPressed);
  SetSelectedState(data.isSelected);
  const int id = data.settingValue.id;
  const bool background = data.settingType == RelationSettingType::PrivateBackground;
  const SettingItemLook* look = _itemsSettings ? _itemsSettings->GetItemSettingData(id, data.settingType) : nullptr;
  const std::string defaultIcon = _itemsSettings ? _itemsSettings->defaultIcon : std::string();
  const engine::Color defaultColor = _itemsSettings ? _itemsSettings->defaultColor : engine::Color::white();
  // Both branches set the visibility of icon, picture and level, so a row refilled from a
  // background to an icon value does not keep the old picture.
  if (background && id != 0) {
    if (_itemIcon) _itemIcon->sceneObject()->SetActive(false);
    if (_remoteImage) {
      _remoteImage->sceneObject()->SetActive(true);
      GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
      const std::string url = config ? config->GetDialogsBgPreviewUrl(std::to_string(id), ProductSize::middle).value_or("") : "";
      Widgets::LoadRemoteImage(_remoteImage, url);
    }
    if (_level) _level->SetActive(true);
  } else {
    if (_remoteImage) _remoteImage->sceneObject()->SetActive(false);
    if (_itemIcon) {
      _itemIcon->sceneObject()->SetActive(true);
      // The "none" background, and a value the looks do not know, take the default look.
      _itemIcon->SetSprite(!background && look ? look->icon : defaultIcon);
      _itemIcon->SetColor(!background && look ? look->color : defaultColor);
    }
    // The level is hidden only for a non-background value whose look is marked default; a value
    // with no look still shows it.
    if (_level) _level->SetActive(background || !look || !look->isDefault);
  }
  if (_levelText) _levelText->SetText(std::to_string(data.settingValue.unlockLevel));
  if (_lockIcon) _lockIcon->SetActive(!data.settingValue.isAvailable);
}

void SettingsItemView::SetSelectedState(bool isSelected) {
  _isSelected = isSelected;
  if (_selected) _selected->SetActive(isSelected);
  if (_unSelected) _unSelected->SetActive(!isSelected);
}

}  // namespace Vorl

namespace {
// Registration happens as a side effect of initialising this constant.
[[maybe_unused]] const bool kSettingsItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SettingsItemView>("SettingsItemView");
  return true;
}();
}  // namespace
