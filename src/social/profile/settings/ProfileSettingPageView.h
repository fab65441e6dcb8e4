#pragma once
// Shows one server-described settings page: its groups, each with a title, a hint and a labelled
// switch per element of type Toggle. A switch change goes to the screen as (element id, value
// text); the page's element-changed event redraws the stored values.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace Vorl {

namespace Config {
enum class ProfileSettingsPageType;
enum class ProfileSettingsType;
}  // namespace Config
struct ProfileSettingsGroupModel;
struct ProfileSettingsPageModel;
class ProfileSettingsElementModel;

using SettingPressed = std::function<void(Config::ProfileSettingsType, const std::string&)>;

class ProfileSettingsToggleView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(Config::ProfileSettingsType settingId, const std::string& text, bool isOn, SettingPressed onValueChanged);
  void UpdateView(const ProfileSettingsElementModel& setting);
  Config::ProfileSettingsType id{};
  engine::Toggle* toggle() const { return _toggle; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _label);
  VORL_OPTIONAL_PART(engine::Toggle, _toggle);
  SettingPressed _onValueChanged;
};

class ProfileSettingsGroupView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The line and switch templates are the page view's.
  void Initialize(const ProfileSettingsGroupModel& group, const SettingPressed& onSettingPressed,
                  engine::SceneObject* separatorTemplate, engine::SceneObject* toggleTemplate);
  void UpdateView(const ProfileSettingsGroupModel& group);
  int32_t id = 0;
  const std::vector<ProfileSettingsToggleView*>& toggles() const { return _toggles; }
  int separators() const { return _separators; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hint);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholder);
  std::vector<ProfileSettingsToggleView*> _toggles;
  int _separators = 0;
};

class ProfileSettingPageView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void InitPage(const ProfileSettingsPageModel& page, const SettingPressed& onSettingPressed);
  void UpdateView(const ProfileSettingsPageModel& page);
  void ClearPage();
  bool isActive = false;
  Config::ProfileSettingsPageType activePageId{};
  const std::vector<ProfileSettingsGroupView*>& groupInstances() const { return _groupInstances; }

 protected:
  void OnCreated() override;

 private:
  engine::SceneObject* _groupTemplate = nullptr;
  engine::SceneObject* _separatorTemplate = nullptr;
  engine::SceneObject* _toggleTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _groupsParent);
  std::vector<ProfileSettingsGroupView*> _groupInstances;
};

}  // namespace Vorl
