#pragma once
// One value row of the relation settings list: its icon (or, for a conversation background, the
// background's preview), the relation level that unlocks it, a lock while it is locked, and
// whether it is the selected one.
#include <functional>

#include "dialogs/social/SettingItemViewModel.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class SettingsItemView : public engine::Component, public Widgets::IItemView<SettingItemViewModel> {
 public:
  engine::Image* _itemIcon = nullptr;
  engine::Image* _remoteImage = nullptr;
  engine::Text* _levelText = nullptr;
  engine::SceneObject* _level = nullptr;
  engine::SceneObject* _lockIcon = nullptr;
  engine::SceneObject* _selected = nullptr;
  engine::SceneObject* _unSelected = nullptr;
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
