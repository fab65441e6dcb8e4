#pragma once
// The values of one pair setting: each row shows the value's look and the relation level that
// unlocks it; the picked value plays in a live preview with both players, and apply hands it to
// the caller, once, and closes. A locked value can be previewed but not applied.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/social/SettingItemViewModel.h"
#include "net/records/RelationSettingRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Text;
}

namespace Vorl::FeatureDialogs {

class SettingPreviewPanel;

struct RelationSettingsDialogParameters {
  std::shared_ptr<ShortProfile> profile;
  std::shared_ptr<ShortProfile> otherProfile;
  Network::RelationSetting setting;
  std::function<void(int, Network::RelationSettingType)> onSettingApply;
  int baseIncrementPrice = 3;
  // The values' icons, colours and animations; none shows the default look.
  std::shared_ptr<const SettingItemLooks> itemsSettings;
};

class RelationSettingsDialogView;

class RelationSettingsDialog : public UI::ADialogWith<RelationSettingsDialogParameters, RelationSettingsDialogView> {
 public:
  VORL_UI_MODEL(RelationSettingsDialog)
  using ShowParameters = RelationSettingsDialogParameters;
  static constexpr const char* STAT_APPLY_BTN = "Apply";
  bool queued() const override { return false; }
  // Hands `settingId` on when it differs from the value in use, then closes; once per show.
  void OnApplyButtonPressed(int settingId);
  void OnItemButtonPressed(int id, Network::RelationSettingType type);

 protected:
  void OnParameter(const RelationSettingsDialogParameters& parameters) override { _applied = false; }

 private:
  bool _applied = false;
};

class RelationSettingsDialogView : public UI::AnimatedAppearDialogView<RelationSettingsDialog> {
 public:
  void Fill(const RelationSettingsDialogParameters& parameters);
  void OnHide() override;
  // A row's press: selects it, previews it, and lets apply go only for an unlocked value.
  void OnItemPressed(const SettingItemViewModel& item);
  void OnApplyButtonPressed();
  const std::vector<SettingItemViewModel>& itemViewModels() const { return _itemViewModels; }
  // The selected value; none while the value in use is not among the values.
  std::optional<SettingItemViewModel> currentItem() const;
  SettingPreviewPanel* settingPreviewPanel() const { return _settingPreviewPanel; }

 private:
  void RefreshList();
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_applyButton, OnApplyButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_closeButtonDark, HideClick());
  VORL_DECLARED_OPTIONAL_PART(SettingPreviewPanel, _settingPreviewPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::SimpleBaseOsaListAdapter<SettingItemViewModel>, _itemsScrollAdapter);
  std::vector<SettingItemViewModel> _itemViewModels;
  // An index into `_itemViewModels`; -1 for none.
  int _currentItem = -1;
};

}  // namespace Vorl::FeatureDialogs
