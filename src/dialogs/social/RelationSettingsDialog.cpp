/*
 * Shows the values of one pair setting as a list with a live preview and hands the applied value
 * to the caller. Fill turns the parameters into row models, marks the value in use, then feeds the
 * list and the preview; a row press moves the selection and refreshes both. Apply goes from the
 * view to the model, which reports the click, hides the view and then runs the caller's callback.
 * The selection is held twice, as an index and as a flag in the row, and both must change
 * together.
 */
#include "dialogs/social/RelationSettingsDialog.h"

#include <string>

#include "analytics/Statistic.h"
#include "core/mapping/RecordMapping.h"
#include "dialogs/social/SettingPreviewPanel.h"
#include "dialogs/social/SettingsItemView.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(SettingPreviewPanel);
VORL_PART_BINDING(Widgets::SimpleBaseOsaListAdapter<SettingItemViewModel>);

using Network::RelationSettingType;

namespace {

// Falls back to the number as text for a value without a name, so the statistics can still tell
// the types apart.
std::string SettingTypeName(RelationSettingType type) {
  const char* name = Records::EnumName(type);
  return name ? name : std::to_string(static_cast<int>(type));
}

std::shared_ptr<const SettingItemLooks> SampleSettingLooks() {
  auto looks = std::make_shared<SettingItemLooks>();
  looks->defaultIcon = "emoji:💞";
  looks->defaultColor = engine::Color::FromBytes(243, 166, 200);
  looks->settingsData = {{1, "emoji:💋", engine::Color::white(), RelationSettingType::VorlAnimation, "pair_vorl", false},
                         {2, "emoji:🎆", engine::Color::white(), RelationSettingType::VorlAnimation, "pair_vorl", false},
                         {2, "emoji:×2", engine::Color::FromBytes(255, 209, 102), RelationSettingType::IncreaseChance, "", false},
                         {3, "emoji:×3", engine::Color::FromBytes(255, 159, 67), RelationSettingType::IncreaseChance, "", false}};
  return looks;
}

RelationSettingsDialogParameters SampleSetting(RelationSettingType type, int current) {
  RelationSettingsDialogParameters p;
  p.profile = std::make_shared<ShortProfile>();
  p.profile->userId = 7001;
  p.profile->firstName = "Ava";
  p.otherProfile = std::make_shared<ShortProfile>();
  p.otherProfile->userId = 7002;
  p.otherProfile->firstName = "<b>Bold</b> Ben";
  p.otherProfile->gender = Gender::Male;
  p.setting.settingType = type;
  p.setting.title = "Pair setting";
  p.setting.description = "Pick how it looks when you two meet";
  // Ids 0 to 3 get 0, 1, 3 and 5 as their last field, and only id 3 is unavailable.
  for (int id = 0; id <= 3; ++id) p.setting.values.push_back({id <= 2, id, id == 0 ? 0 : 2 * id - 1});
  p.setting.currentSettingId = current;
  p.itemsSettings = SampleSettingLooks();
  return p;
}

}  // namespace

// The first two samples start on the available value 1; "chance" starts on the locked value 3, so
// it opens with apply disabled.
VORL_DIALOG_RESOURCE(RelationSettingsDialog, "RelationSettingsDlg", RelationSettingsDialogView)
VORL_GALLERY_SAMPLE(RelationSettingsDialog, "default", [] {
  RelationSettingsDialogParameters p = SampleSetting(RelationSettingType::PrivateBackground, 1);
  p.setting.title = "Chat background";
  p.setting.description = "The background of your private conversation";
  return std::any(p);
})
VORL_GALLERY_SAMPLE(RelationSettingsDialog, "animation", [] { return std::any(SampleSetting(RelationSettingType::VorlAnimation, 1)); })
VORL_GALLERY_SAMPLE(RelationSettingsDialog, "chance", [] { return std::any(SampleSetting(RelationSettingType::IncreaseChance, 3)); })

// ---- Model

void RelationSettingsDialog::OnApplyButtonPressed(int settingId) {
  // OnParameter clears the flag for the next show; until then a second press neither reports nor
  // calls back.
  if (_applied) return;
  _applied = true;
  const RelationSettingType type = _parameter.setting.settingType;
  Statistic::Send("click_button", std::to_string(settingId), STAT_APPLY_BTN, SettingTypeName(type));
  // Copied before Hide, so the call below doesn't depend on what hiding does to the parameter.
  auto onApply = _parameter.onSettingApply;
  // The value in use again changes nothing on the server: the dialog only closes.
  const bool changed = settingId != _parameter.setting.currentSettingId;
  if (auto* view = _view()) view->Hide();
  if (changed && onApply) onApply(settingId, type);
}

void RelationSettingsDialog::OnItemButtonPressed(int id, RelationSettingType type) {
  SendPopupButtonClick(SettingTypeName(type), std::to_string(id));
}

// ---- View

void RelationSettingsDialogView::Fill(const RelationSettingsDialogParameters& p) {
  engine::SceneObject* root = sceneObject();
  // The preview's and the list's components may come after the view's binding: looked up again until found.
  if (!_settingPreviewPanel || !_itemsScrollAdapter) BindDeclaredParts(engine::TemplateParts(root));
  // Server texts: shown as they come.
  UI::Dialogs::SetText(_titleText, p.setting.title);
  UI::Dialogs::SetText(_descriptionText, p.setting.description);

  _itemViewModels.clear();
  _currentItem = -1;
  const SettingItemLooks* looks = p.itemsSettings.get();
  _itemViewModels.reserve(p.setting.values.size());
  for (const Network::SettingValue& value : p.setting.values) {
    // Only the first match is selected: with ids 0 to 3 and 1 in use, the row at index 1 gets the
    // flag, and a later duplicate of id 1 would not.
    const bool selected = _currentItem < 0 && value.id == p.setting.currentSettingId;
    if (selected) _currentItem = static_cast<int>(_itemViewModels.size());
    // Rows carry a plain pointer to the looks, null when none were given. The parameter's shared
    // pointer owns them, so the looks must not be read through a row once that is released.
    _itemViewModels.push_back({value, p.setting.settingType, selected, looks});
  }
  if (_itemsScrollAdapter) {
    // The callback is handed to the adapter, and the weak reference makes a press after the view
    // is gone do nothing.
    auto self = weak<RelationSettingsDialogView>();
    _itemsScrollAdapter->Initialization([self](const SettingItemViewModel& item) {
      if (auto* view = self.get()) view->OnItemPressed(item);
    });
  }
  RefreshList();

  // A value in use that none of the values names leaves nothing selected and nothing to apply.
  const std::optional<SettingItemViewModel> current = currentItem();
  _applyButton->SetInteractable(current && current->settingValue.isAvailable);
  if (_settingPreviewPanel) {
    _settingPreviewPanel->Init(p.profile.get(), p.otherProfile.get(), p.setting.settingType, p.baseIncrementPrice, looks);
    if (current) _settingPreviewPanel->SelectItem(*current);
  }
  // The private background swaps the close control for its dark variant, so one is switched off
  // whenever the other is on.
  const bool dark = p.setting.settingType == RelationSettingType::PrivateBackground;
  if (_closeButton) _closeButton->sceneObject()->SetActive(!dark);
  if (_closeButtonDark) _closeButtonDark->sceneObject()->SetActive(dark);
}

void RelationSettingsDialogView::RefreshList() {
  if (!_itemsScrollAdapter) return;
  // The selected flag sits in the row data, so a changed selection needs the full list handed over
  // again.
  _itemsScrollAdapter->ClearData();
  _itemsScrollAdapter->SetData(_itemViewModels);
}

std::optional<SettingItemViewModel> RelationSettingsDialogView::currentItem() const {
  if (_currentItem < 0 || _currentItem >= static_cast<int>(_itemViewModels.size())) return std::nullopt;
  return _itemViewModels[static_cast<size_t>(_currentItem)];
}

void RelationSettingsDialogView::OnItemPressed(const SettingItemViewModel& item) {
  int index = -1;
  for (size_t i = 0; i < _itemViewModels.size(); ++i)
    if (_itemViewModels[i].settingValue.id == item.settingValue.id) {
      index = static_cast<int>(i);
      break;
    }
  // Pressing the selected row again stops here, so it causes no rebuild and no second click
  // report.
  if (index < 0 || index == _currentItem) return;
  if (_currentItem >= 0) _itemViewModels[static_cast<size_t>(_currentItem)].isSelected = false;
  _currentItem = index;
  // From here on the view's own row is read and not `item`, since RefreshList clears the adapter's
  // data, which `item` may belong to.
  SettingItemViewModel& chosen = _itemViewModels[static_cast<size_t>(index)];
  chosen.isSelected = true;
  RefreshList();
  _applyButton->SetInteractable(chosen.settingValue.isAvailable);
  if (_settingPreviewPanel) _settingPreviewPanel->SelectItem(chosen);
  if (auto* model = _model()) model->OnItemButtonPressed(chosen.settingValue.id, chosen.settingType);
}

void RelationSettingsDialogView::OnApplyButtonPressed() {
  const std::optional<SettingItemViewModel> current = currentItem();
  // Checked here as well as on the button's state, so a locked or absent selection never reaches
  // the model.
  if (!current || !current->settingValue.isAvailable) return;
  RunOnce(_applyButton, [this, id = current->settingValue.id] {
    if (auto* model = _model()) model->OnApplyButtonPressed(id);
  });
}

void RelationSettingsDialogView::OnHide() {
  // With the rows gone currentItem gives nothing, so a late apply press ends at its first check.
  _itemViewModels.clear();
  _currentItem = -1;
  AnimatedAppearDialogView::OnHide();
}

}  // namespace Vorl::FeatureDialogs
