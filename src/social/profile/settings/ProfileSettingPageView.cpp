/*
 * Builds a settings page from its model by instantiating templates: the page makes groups, and
 * each group makes separators and switches. A user's change leaves through the callback given to
 * `InitPage`, while stored values come back through `UpdateView`, which passes from page to group
 * to switch by id. Updates set switches without notifying, so a redraw is not reported as a user's
 * change. `ClearPage` must run before another `InitPage`, because building only appends.
 */
#include "social/profile/settings/ProfileSettingPageView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/profile/settings/ProfileSettingsModel.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::Text);

// ---- Switch

void ProfileSettingsToggleView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ProfileSettingsToggleView::Initialize(Config::ProfileSettingsType settingId, const std::string& text, bool isOn,
                                           SettingPressed onValueChanged) {
  id = settingId;
  if (_label) _label->SetText(text);
  _onValueChanged = std::move(onValueChanged);
  if (!_toggle) return;
  _toggle->SetIsOnWithoutNotify(isOn);
  // Initialising the view again replaces the listener, so a change is reported once.
  _toggle->onValueChanged.RemoveAllListeners();
  // The id and the callback are read from the view at the moment of the change, and a destroyed
  // view is skipped. Switching on sends "1", switching off "0".
  _toggle->onValueChanged.AddListener([self = weak<ProfileSettingsToggleView>()](bool on) {
    auto* view = self.get();
    if (view && view->_onValueChanged) view->_onValueChanged(view->id, ProfileSettingsStringTypeConverter::BoolValToIntString(on));
  });
}

void ProfileSettingsToggleView::UpdateView(const ProfileSettingsElementModel& setting) {
  if (_label) _label->SetText(setting.name);
  if (_toggle) _toggle->SetIsOnWithoutNotify(setting.GetValueAsBool());
}

// ---- Group

void ProfileSettingsGroupView::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void ProfileSettingsGroupView::Initialize(const ProfileSettingsGroupModel& group, const SettingPressed& onSettingPressed,
                                          engine::SceneObject* separatorTemplate, engine::SceneObject* toggleTemplate) {
  id = group.id;
  if (_title) _title->SetText(group.title);
  if (_hint) _hint->SetText(group.hint);
  // Without a placeholder the rows go straight under the group's own object.
  engine::SceneObject* parent = _placeholder ? _placeholder : sceneObject();
  bool first = true;
  for (const auto& element : group.settings) {
    // Every element but the first gets a line before it, also one that shows nothing.
    if (!first && separatorTemplate) {
      // Three elements give two separators, even when the second is not a switch.
      engine::Instantiate(separatorTemplate, parent)->SetActive(true);
      ++_separators;
    }
    first = false;
    if (element->type != ProfileSettingsWidgetType::Toggle || !toggleTemplate) continue;
    auto* object = engine::Instantiate(toggleTemplate, parent);
    object->SetActive(true);
    auto* toggle = object->FindComponent<ProfileSettingsToggleView>();
    // An instance without the component stays in the scene but is not tracked, so `UpdateView`
    // can't reach it.
    if (!toggle) continue;
    toggle->Initialize(element->id, element->name, element->GetValueAsBool(), onSettingPressed);
    _toggles.push_back(toggle);
  }
}

// Refreshes texts and existing switches only. An element that had no switch when the group was
// built doesn't get one here.
void ProfileSettingsGroupView::UpdateView(const ProfileSettingsGroupModel& group) {
  if (_title) _title->SetText(group.title);
  if (_hint) _hint->SetText(group.hint);
  for (const auto& element : group.settings) {
    if (element->type != ProfileSettingsWidgetType::Toggle) continue;
    for (auto* toggle : _toggles)
      if (toggle->id == element->id) {
        toggle->UpdateView(*element);
        break;
      }
  }
}

// ---- Page

void ProfileSettingPageView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The templates are looked up once and then serve every `InitPage`; the separator and switch
  // templates are lent to the groups.
  _groupTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_groupTemplate");
  _separatorTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_separatorTemplate");
  _toggleTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_toggleTemplate");
}

void ProfileSettingPageView::InitPage(const ProfileSettingsPageModel& page, const SettingPressed& onSettingPressed) {
  activePageId = page.id;
  // Set before the template check, so a page without a group template still counts as active, with
  // no groups.
  isActive = true;
  sceneObject()->SetActive(true);
  if (!_groupTemplate) return;
  for (const auto& group : page.groups) {
    auto* object = engine::Instantiate(_groupTemplate, _groupsParent ? _groupsParent : sceneObject());
    object->SetActive(true);
    auto* view = object->FindComponent<ProfileSettingsGroupView>();
    if (!view) continue;
    view->Initialize(*group, onSettingPressed, _separatorTemplate, _toggleTemplate);
    _groupInstances.push_back(view);
  }
}

void ProfileSettingPageView::UpdateView(const ProfileSettingsPageModel& page) {
  // An update for another page, or one that arrives after `ClearPage`, is ignored.
  if (!isActive || page.id != activePageId) return;
  for (const auto& group : page.groups)
    for (auto* view : _groupInstances)
      if (view->id == group->id) {
        view->UpdateView(*group);
        break;
      }
}

void ProfileSettingPageView::ClearPage() {
  activePageId = ProfileSettingsPageType::None;
  isActive = false;
  sceneObject()->SetActive(false);
  // The group objects are destroyed before the list is emptied, since the list is how they are
  // reached; keeping it would leave dangling pointers.
  for (auto* view : _groupInstances) engine::SceneObject::Destroy(view->sceneObject());
  _groupInstances.clear();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSettingPageViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ProfileSettingPageView>("ProfileSettingPageView");
  engine::ComponentRegistry::Register<Vorl::ProfileSettingsGroupView>("ProfileSettingsGroupView");
  engine::ComponentRegistry::Register<Vorl::ProfileSettingsToggleView>("ProfileSettingsToggleView");
  return true;
}();
}  // namespace
