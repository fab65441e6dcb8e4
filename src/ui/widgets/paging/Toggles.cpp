/*
 * Builds selection controls on top of the engine's toggle: a radio group with lockable options, a
 * privacy panel around it, an animated switch and a vote answer. The radio group reduces raw value
 * changes to one event per newly chosen index, and the panel fills the group from PrivacyData and
 * forwards that event. Switch copies its toggle's value to an animator, and ToggleLabelButton
 * passes the value on together with its answer.
 */
#include "ui/widgets/paging/Toggles.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

void RadioButtonBlockable::Init(int initIdx) {
  if (initIdx < 0 || initIdx >= static_cast<int>(_toggles.size())) return;
  if (_toggles[static_cast<size_t>(initIdx)].toggle) _toggles[static_cast<size_t>(initIdx)].toggle->SetIsOn(true);
  _currentIdx = initIdx;
  // Reused to drop the registrations of an earlier Init and empty _tokens, which is then refilled
  // from position 0.
  OnDestroying();
  auto self = weak<RadioButtonBlockable>();
  for (size_t i = 0; i < _toggles.size(); ++i) {
    engine::Toggle* t = _toggles[i].toggle;
    if (!t) {
      // The placeholder keeps both lists aligned: with toggle 1 missing, the third token still
      // sits at index 2, where OnDestroying pairs it with toggle 2.
      _tokens.push_back(0);
      continue;
    }
    t->onValueChanged.RemoveAllListeners();
    const int index = static_cast<int>(i);
    _tokens.push_back(t->onValueChanged.AddListener([self, index](bool on) {
      auto* r = self.get();
      // A move from 0 to 2 also switches 0 off; ignoring "off" and the current index leaves a
      // single event, for 2.
      if (!r || !on || index == r->_currentIdx) return;
      r->_currentIdx = index;
      r->onToggleSelected.Invoke(index);
    }));
  }
}

void RadioButtonBlockable::OnDestroying() {
  for (size_t i = 0; i < _toggles.size() && i < _tokens.size(); ++i)
    if (_toggles[i].toggle) _toggles[i].toggle->onValueChanged.RemoveListener(_tokens[i]);
  _tokens.clear();
}

void RadioButtonBlockable::LockToggleByIdx(int idx) {
  if (idx < 0 || idx >= static_cast<int>(_toggles.size())) return;
  if (engine::SceneObject* block = _toggles[static_cast<size_t>(idx)].block) block->SetActive(true);
}

void RadioButtonBlockablePanel::Clear() {
  if (_privacyReceiveMsg) _privacyReceiveMsg->onToggleSelected.RemoveRegistration(_token);
  _token = 0;
}

void RadioButtonBlockablePanel::Initialize(const Vorl::PrivacyData* data) {
  // Without this, a second Initialize would leave two registrations and forward each choice twice.
  Clear();
  if (!data) {
    sceneObject()->SetActive(false);
    return;
  }
  if (!_privacyReceiveMsg) return;
  // Runs before the subscription below, so setting the stored choice is not forwarded as if the
  // user had made it.
  _privacyReceiveMsg->Init(data->currentId);
  auto self = weak<RadioButtonBlockablePanel>();
  _token = _privacyReceiveMsg->onToggleSelected.Add([self](const int& i) {
    if (auto* p = self.get()) p->onToggleSelected.Invoke(i);
  });
  for (size_t i = 0; i < _toggleTitlesTexts.size() && i < data->settings.size(); ++i)
    if (_toggleTitlesTexts[i]) _toggleTitlesTexts[i]->SetText(data->settings[i].name);
  for (size_t i = 0; i < data->settings.size(); ++i)
    if (data->settings[i].isLocked && static_cast<int>(i) != data->currentId) _privacyReceiveMsg->LockToggleByIdx(static_cast<int>(i));
}

void Switch::OnCreated() {
  if (!_toggle) _toggle = sceneObject()->FindComponent<engine::Toggle>();
  if (!_animator) _animator = sceneObject()->FindComponent<engine::Animator>();
  if (!_toggle) return;
  auto self = weak<Switch>();
  _toggle->onValueChanged.AddListener([self](bool on) {
    if (auto* s = self.get(); s && s->_animator) s->_animator->SetBool("isOn", on);
  });
}

void Switch::SetIsOn(bool isOn) {
  if (_toggle) _toggle->SetIsOn(isOn);
  // Set directly as well, so the animator follows even when there is no toggle to notify it.
  if (_animator) _animator->SetBool("isOn", isOn);
}

void TogglePlus::OnCreated() {
  engine::Toggle::OnCreated();
  for (engine::SceneObject* child : sceneObject()->children())
    if (auto* t = child->FindComponentInChildren<engine::Text>(true)) {
      _label = t;
      break;
    }
}

void ToggleLabelButton::Initialize(const Vorl::VoteAnswerInfo& answerInfo, Callback onValueChanged,
                                   engine::ToggleGroup* toggleGroup, bool isOn) {
  // Answer and callback are stored before SetIsOn, since a value change there reaches
  // OnValueChanged, which would otherwise report the previous answer.
  _answerInfo = answerInfo;
  _onValueChanged = std::move(onValueChanged);
  if (_text) _text->SetText(answerInfo.text);
  if (!_toggle) return;
  // One listener serves repeated calls, because it reads the stored answer and callback at the
  // time of the change.
  if (!_token) {
    auto self = weak<ToggleLabelButton>();
    _token = _toggle->onValueChanged.AddListener([self](bool v) {
      if (auto* b = self.get()) b->OnValueChanged(v);
    });
  }
  _toggle->SetIsOn(isOn);
  _toggle->SetGroup(toggleGroup);
}

void ToggleLabelButton::OnValueChanged(bool value) {
  if (_onValueChanged) _onValueChanged(_answerInfo, value);
}

}  // namespace Vorl::Widgets

namespace {
// The initialiser runs during static initialisation, so the types are registered under these names
// without an explicit call; the bool exists only to trigger it.
[[maybe_unused]] const bool kTogglesRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<Switch>("Switch");
  engine::ComponentRegistry::Register<TogglePlus>("TogglePlus");
  engine::ComponentRegistry::Register<ToggleLabelButton>("ToggleLabelButton");
  return true;
}();
}  // namespace
