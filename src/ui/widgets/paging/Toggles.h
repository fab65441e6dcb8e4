#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/config/PrivacyData.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

struct ToggleBlockable {
  engine::Toggle* toggle = nullptr;
  // Laid over the toggle to show it locked (optional).
  engine::SceneObject* block = nullptr;
};

// A radio group whose options can be shown as locked.
class RadioButtonBlockable : public engine::Component {
 public:
  std::vector<ToggleBlockable> _toggles;
  Vorl::Utils::Event<int> onToggleSelected;

  void Init(int initIdx);
  void LockToggleByIdx(int idx);
  int currentIdx() const { return _currentIdx; }

 protected:
  void OnDestroying() override;

 private:
  std::vector<int> _tokens;
  int _currentIdx = 0;
};

// The radio group filled from a privacy setting.
class RadioButtonBlockablePanel : public engine::Component {
 public:
  RadioButtonBlockable* _privacyReceiveMsg = nullptr;
  std::vector<engine::Text*> _toggleTitlesTexts;
  Vorl::Utils::Event<int> onToggleSelected;

  void Initialize(const Vorl::PrivacyData* privacyData);
  void Clear();

 protected:
  void OnDestroying() override { Clear(); }

 private:
  uint64_t _token = 0;
};

// An animated on/off switch.
class Switch : public engine::Component {
 public:
  engine::Animator* _animator = nullptr;
  engine::Toggle* toggle() const { return _toggle; }
  void SetToggle(engine::Toggle* t) { _toggle = t; }
  void SetIsOn(bool isOn);

 protected:
  void OnCreated() override;

 private:
  engine::Toggle* _toggle = nullptr;
};

// A toggle that carries two numbers telling the screen what it stands for.
class TogglePlus : public engine::Toggle {
 public:
  int category = 0;
  int parameter = 0;
  engine::Text* label() const { return _label; }
  void SetLabel(engine::Text* t) { _label = t; }

 protected:
  void OnCreated() override;

 private:
  engine::Text* _label = nullptr;
};

// One answer of a poll.
class ToggleLabelButton : public engine::Component {
 public:
  using Callback = std::function<void(const Vorl::VoteAnswerInfo&, bool)>;
  engine::Toggle* _toggle = nullptr;
  engine::Text* _text = nullptr;

  void Initialize(const Vorl::VoteAnswerInfo& answerInfo, Callback onValueChanged, engine::ToggleGroup* toggleGroup, bool isOn);
  void OnValueChanged(bool value);

 private:
  Vorl::VoteAnswerInfo _answerInfo;
  Callback _onValueChanged;
  int _token = 0;
};

}  // namespace Vorl::Widgets
