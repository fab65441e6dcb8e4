#pragma once
// One value row of the relation settings list: its icon (or, for a conversation background, the
// background's preview), the relation level that unlocks it, a lock while it is locked, and
// whether it is the selected one.
#include <functional>

#include "dialogs/social/SettingItemViewModel.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class SettingsItemView : public engine::Component, public Widgets::IItemView<SettingItemViewModel>, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _itemIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _remoteImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  VORL_OPTIONAL_PART(engine::SceneObject, _level);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _selected);
  VORL_OPTIONAL_PART(engine::SceneObject, _unSelected);
  // The looks of the values; none shows every value with the default look.
  const SettingItemLooks* _itemsSettings = nullptr;

  void Initialize(const SettingItemViewModel& data, std::function<void(const SettingItemViewModel&)> itemPressed) override;
  void SetSelectedState(bool isSelected);
  bool isSelected() const { return _isSelected; }
  const SettingItemViewModel& value() const { return _value; }
  // A press, as a tap would.
  void Press();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  SettingItemViewModel _value;
  std::function<void(const SettingItemViewModel&)> _onItemPressed;
  bool _isSelected = false;
};

}  // namespace Vorl
