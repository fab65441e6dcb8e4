#pragma once
// One value row of the relation settings list: its name and whether it is the chosen one.
#include <functional>

#include "dialogs/social/SettingItemViewModel.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class SettingsItemView : public engine::Component, public Widgets::IItemView<SettingItemViewModel> {
 public:
  engine::Text* _levelText = nullptr;
  engine::SceneObject* _selected = nullptr;
  engine::SceneObject* _unSelected = nullptr;

  void Initialize(const SettingItemViewModel& data, std::function<void(const SettingItemViewModel&)> itemPressed) override;
  void SetSelectedState(bool isSelected);
  bool isSelected() const { return _isSelected; }

 protected:
  void OnCreated() override;

 private:
  SettingItemViewModel _value;
  std::function<void(const SettingItemViewModel&)> _onItemPressed;
  bool _isSelected = false;
};

}  // namespace Vorl
