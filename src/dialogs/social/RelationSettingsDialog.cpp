#include "dialogs/social/RelationSettingsDialog.h"

#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(RelationSettingsDialog, "RelationSettingsDlg", RelationSettingsDialogView)
VORL_GALLERY_SAMPLE(RelationSettingsDialog, "default", [] {
  RelationSettingsDialogParameters p;
  p.otherProfile = std::make_shared<ShortProfile>();
  p.otherProfile->userId = 7002;
  p.otherProfile->firstName = "<b>Bold</b> Ben";
  p.setting.settingType = Network::RelationSettingType::PrivateBackground;
  p.setting.title = "Chat background";
  p.setting.description = "The background of your private conversation";
  for (int id = 1; id <= 3; ++id) p.setting.values.push_back({id <= 2, id, 2 * id - 1});
  p.setting.currentSettingId = 1;
  return std::any(p);
})

// ---- A value

void RelationSettingValueView::Init(const Network::SettingValue& value, bool isChosen, std::function<void(int)> onPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _value = value;
  _onPressed = std::move(onPressed);
  if (_valueText)
    _valueText->SetText(value.isAvailable ? "Option " + std::to_string(value.id) : "Level " + std::to_string(value.unlockLevel));
  if (_lockMark) _lockMark->SetActive(!value.isAvailable);
  SetChosen(isChosen);
}

void RelationSettingValueView::SetChosen(bool isChosen) {
  _chosen = isChosen;
  if (_chosenMark) _chosenMark->SetActive(isChosen);
}

void RelationSettingValueView::Press() {
  // A locked value stays locked: the server would refuse it.
  if (_value.isAvailable && _onPressed) _onPressed(_value.id);
}

// ---- Model

void RelationSettingsDialog::OnParameter(const RelationSettingsDialogParameters& parameters) {
  _chosenId = parameters.setting.currentSettingId;
  _applied = false;
}

void RelationSettingsDialog::Choose(int valueId) {
  _chosenId = valueId;
  if (auto* view = _view()) view->ShowChosen(valueId);
}

void RelationSettingsDialog::Apply() {
  if (_applied) return;
  _applied = true;
  SendPopupButtonClick("apply");
  auto onApply = _parameter.onSettingApply;
  const int chosen = _chosenId;
  const Network::RelationSettingType type = _parameter.setting.settingType;
  const bool changed = chosen != _parameter.setting.currentSettingId;
  if (auto* view = _view()) view->Hide();
  if (changed && onApply) onApply(chosen, type);
}

// ---- View

void RelationSettingsDialogView::Fill(const RelationSettingsDialogParameters& p) {
  engine::TemplateParts parts(sceneObject());
  if (!_valuePrefab) _valuePrefab = parts.GetTemplate("_valuePrefab");
  // Server texts: shown as they come.
  UI::Dialogs::SetText(_titleText, p.setting.title);
  UI::Dialogs::SetText(_descriptionText, p.setting.description);
  if (_valuesContainer)
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(_valuesContainer->children())) engine::SceneObject::Destroy(child);
  _values.clear();
  if (!_valuesContainer || !_valuePrefab) return;
  auto self = weak<RelationSettingsDialogView>();
  for (const Network::SettingValue& value : p.setting.values) {
    engine::SceneObject* made = engine::Instantiate(_valuePrefab, _valuesContainer);
    if (!made) continue;
    made->SetActive(true);
    auto* view = made->FindComponent<RelationSettingValueView>();
    if (!view) continue;
    view->Init(value, value.id == p.setting.currentSettingId, [self](int id) {
      auto* v = self.get();
      if (auto* m = v ? v->_model() : nullptr) m->Choose(id);
    });
    _values.push_back(view);
  }
}

void RelationSettingsDialogView::ShowChosen(int valueId) {
  for (RelationSettingValueView* value : _values) value->SetChosen(value->valueId() == valueId);
}

}  // namespace Vorl::FeatureDialogs

namespace {
[[maybe_unused]] const bool kRelationSettingValueRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::RelationSettingValueView>("RelationSettingValueView");
  return true;
}();
}  // namespace
