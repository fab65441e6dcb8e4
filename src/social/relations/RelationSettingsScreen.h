#pragma once
// The pair settings with one partner: one element a setting (its icon and title); a press opens
// the setting's values, and a value applied goes to the server through the relations service.

#include <any>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/social/SettingItemViewModel.h"
#include "net/records/RelationSettingRecords.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RelationPoints.h"

namespace engine {
class Text;
}

namespace Vorl {
class RelationsService;
}

namespace Vorl::Relations {

// The icon each kind of setting shows.
struct IconSetting {
  Network::RelationSettingType settingType = Network::RelationSettingType::Default;
  std::string icon;
};
struct IconSettings {
  std::vector<IconSetting> iconSettings;
  // The app's icons: the animations, the chance and the background.
  static const IconSettings& Default();
  // None, logged, for a kind without an icon.
  const IconSetting* GetIconSettingsByType(Network::RelationSettingType settingType) const;
};

// One setting of the list: its icon and title; a press hands the setting to the screen.
class RelationSettingElement : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Network::RelationSetting& setting, std::function<void(const Network::RelationSetting&)> onValueChanged);
  void Press();
  const Network::RelationSetting& setting() const { return _setting; }
  engine::Text* titleText() const { return title; }
  engine::Text* iconText() const { return icon; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, icon);
  VORL_OPTIONAL_PART(engine::Text, title);
  VORL_OPTIONAL_BUTTON(elementButton, Press());
  Network::RelationSetting _setting;
  std::function<void(const Network::RelationSetting&)> _onValueChanged;
};

class RelationSettingsScreenView;
class RelationSettingsScreen : public UI::AScreenViewModelWithStat<RelationSettingsScreenView> {
 public:
  VORL_UI_MODEL(RelationSettingsScreen)
  static constexpr int BASE_INC_PRICE = 3;
  static constexpr const char* kBackStatValue = "Back";

  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  void OnSettingPressed(const Network::RelationSetting& setting);
  void OnSettingApply(int settingId, Network::RelationSettingType settingType);
  void OnRequestSuccess(int settingId, Network::RelationSettingType settingType);
  void GoToPreviousScreen();
  const RelationSettingsScreenParameters& screenParameters() const { return _screenParameters; }
  // The dialog's base price of a chance increase: the configuration's first, else BASE_INC_PRICE.
  int BaseIncrementPrice() const;
  // The values' looks from the relation items table, for the settings dialog.
  static std::shared_ptr<const SettingItemLooks> ItemLooks();

 private:
  RelationsService* Service() const;
  RelationSettingsScreenParameters _screenParameters;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class RelationSettingsScreenView : public UI::AScreenView<RelationSettingsScreen> {
 public:
  void Init(const std::shared_ptr<ShortProfile>& profile, const std::vector<Network::RelationSetting>& settings);
  const std::vector<RelationSettingElement*>& createdSettings() const { return _createdSettings; }
  engine::Text* partnerName() const { return playerName; }

 protected:
  void OnHide() override;

 private:
  void Clear();
  VORL_OPTIONAL_PART(engine::Text, playerName);
  VORL_OPTIONAL_PART(engine::SceneObject, settingsContainer);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoToPreviousScreen());
  engine::SceneObject* _settingElementPrefab = nullptr;
  std::vector<RelationSettingElement*> _createdSettings;
};

}  // namespace Vorl::Relations
