#pragma once
// The values of one pair setting: the unlocked ones can be chosen, the locked ones say from which
// relation level they open. Applying hands the chosen value to the caller, once, and closes.
#include <functional>
#include <memory>
#include <vector>

#include "net/records/RelationSettingRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Text;
}

namespace Vorl::FeatureDialogs {

struct RelationSettingsDialogParameters {
  std::shared_ptr<ShortProfile> profile;
  std::shared_ptr<ShortProfile> otherProfile;
  Network::RelationSetting setting;
  std::function<void(int, Network::RelationSettingType)> onSettingApply;
  int baseIncrementPrice = 3;
};

// One value of the list: pressed, it becomes the chosen one when it is unlocked.
class RelationSettingValueView : public engine::Component, public UI::DeclaredParts {
 public:
  void Init(const Network::SettingValue& value, bool isChosen, std::function<void(int)> onPressed);
  void SetChosen(bool isChosen);
  int valueId() const { return _value.id; }
  bool isChosen() const { return _chosen; }
  void Press();

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _valueText);
  VORL_OPTIONAL_PART(engine::SceneObject, _chosenMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockMark);
  VORL_OPTIONAL_BUTTON(_valueButton, Press());
  Network::SettingValue _value;
  bool _chosen = false;
  std::function<void(int)> _onPressed;
};

class RelationSettingsDialogView;

class RelationSettingsDialog : public UI::ADialogWith<RelationSettingsDialogParameters, RelationSettingsDialogView> {
 public:
  VORL_UI_MODEL(RelationSettingsDialog)
  using ShowParameters = RelationSettingsDialogParameters;
  // The value the dialog would apply: the server's current one until another is chosen.
  int chosenId() const { return _chosenId; }
  void Choose(int valueId);
  // Hands the chosen value on and closes; nothing when it is the current one already.
  void Apply();

 protected:
  void OnParameter(const RelationSettingsDialogParameters& parameters) override;

 private:
  int _chosenId = 0;
  bool _applied = false;
};

class RelationSettingsDialogView : public UI::AnimatedAppearDialogView<RelationSettingsDialog> {
 public:
  void Fill(const RelationSettingsDialogParameters& parameters);
  void ShowChosen(int valueId);
  const std::vector<RelationSettingValueView*>& values() const { return _values; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _valuesContainer);
  VORL_BUTTON(_applyButton, if (auto* m = _model()) m->Apply());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::SceneObject* _valuePrefab = nullptr;
  std::vector<RelationSettingValueView*> _values;
};

}  // namespace Vorl::FeatureDialogs
