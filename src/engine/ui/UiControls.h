#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiElements.h"

namespace engine {

// Base of the controls: a handle that listens to its item's signals while it lives.
class UiControl : public UiBehaviour {
 public:
  UiControl();
  ~UiControl() override;
  // Whether the control takes input (a non-interactable control looks disabled).
  bool interactable() const;
  void SetInteractable(bool v);
  // A control whose press started a request waits for its answer: it takes no input until the
  // wait ends, whatever its owner sets meanwhile (a refill of its data, say); what was set last
  // applies when the wait ends.
  void SetAwaitingAnswer(bool awaiting);
  bool awaitingAnswer() const { return _awaiting; }
  // Whether the owner set the control (SetInteractable) since its last wait began.
  bool setWhileAwaiting() const { return _setWhileAwaiting; }

  struct Links;

 protected:
  void OnCreated() override;
  virtual void Connect() {}
  std::unique_ptr<Links> _links;

 private:
  bool _awaiting = false;
  bool _setWhileAwaiting = false;
  bool _wanted = true;
};

// A control that is clicked: a Button, a MouseArea or any item with a clicked() signal.
class Button : public UiControl {
 public:
  Signal<> onClick;
  // Clicks it as a tap would (only when interactable and active).
  void Click();

 protected:
  void Connect() override;
};

class ToggleGroup;

// An on/off control: a checkable button, a switch, a check box, or an item with `checked`.
class Toggle : public UiControl {
 public:
  ~Toggle() override;
  Signal<bool> onValueChanged;
  // The exclusive group it belongs to (null for none).
  ToggleGroup* group() const { return _group.get(); }
  void SetGroup(ToggleGroup* group);
  bool isOn() const;
  void SetIsOn(bool on);
  // Sets the state without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);

 protected:
  void Connect() override;

 private:
  friend class ToggleGroup;
  bool _silent = false;
  Weak<ToggleGroup> _group;
};

// Keeps at most one of its toggles on: switching one on switches the others off. Without
// allowSwitchOff, the toggle that is on stays on when tapped again.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  const std::vector<Toggle*>& toggles() const { return _toggles; }
  Toggle* activeToggle() const;

 private:
  friend class Toggle;
  void Add(Toggle* toggle);
  void Remove(Toggle* toggle);
  void Changed(Toggle* toggle, bool on);
  std::vector<Toggle*> _toggles;
};

// VisiblePassword shows a password's characters while keeping it out of the keyboard's
// suggestions and learned words.
enum class InputContentType { Standard, Password, IntegerNumber, EmailAddress, VisiblePassword };

// A one-line (or multi-line) text entry: a TextInput, TextField or TextArea.
class InputField : public UiControl {
 public:
  // Each change of the text, typed or set.
  Signal<const std::string&> onValueChanged;
  // Editing ended: focus left or the user pressed enter.
  Signal<const std::string&> onEndEdit;

  std::string text() const;
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  std::string placeholder() const;
  void SetPlaceholder(const std::string& text);
  // 0: no limit. Counted in characters; a longer text is cut at a character boundary.
  int characterLimit() const;
  void SetCharacterLimit(int limit);
  InputContentType contentType() const { return _contentType; }
  void SetContentType(InputContentType type);
  bool isFocused() const;
  // The caret, counted in characters from the start of the text (0 without a caret).
  int caretPosition() const;
  void SetCaretPosition(int position);
  void ActivateInputField();
  void DeactivateInputField();
  // The field's send button: the Return key (a phone keyboard's send key) presses it, as a tap
  // would, while the field holds text; the button's own state decides whether the press acts.
  void SetSubmitButton(Button* button);

 protected:
  void Connect() override;

 private:
  void EnforceLimit();
  void Submit();
  Weak<Button> _submitButton;
  bool _silent = false;
  int _limit = 0;
  InputContentType _contentType = InputContentType::Standard;
};

// A value between a minimum and a maximum: a Slider, a progress bar, or an item with `value`.
class Slider : public UiControl {
 public:
  Signal<float> onValueChanged;
  float value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const;
  float maxValue() const;
  void SetRange(float min, float max);
  float normalizedValue() const;

 protected:
  void Connect() override;

 private:
  bool _silent = false;
};

// A choice among texts: a ComboBox or an item with `model` and `currentIndex`.
class Dropdown : public UiControl {
 public:
  Signal<int> onValueChanged;
  const std::vector<std::string>& options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void ClearOptions() { SetOptions({}); }
  int value() const;
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

 protected:
  void Connect() override;

 private:
  std::vector<std::string> _options;
  bool _silent = false;
};

// Drags on an element: begin once the finger has moved a little, then each move, then the end
// (delivered by PointerEvents, so a drag inside a scroll area is the handle's, not the area's).
class DragHandle : public UiControl, public IDragStartReceiver, public IDragReceiver, public IDragEndReceiver {
 public:
  static constexpr float kDragThreshold = 10.0f;
  Signal<const PointerInput&> onBeginDrag;
  Signal<const PointerInput&> onDrag;
  Signal<const PointerInput&> onEndDrag;
  bool isDragging() const { return _dragging; }

  void OnBeginDrag(PointerInput& eventData) override;
  void OnDrag(PointerInput& eventData) override;
  void OnEndDrag(PointerInput& eventData) override;

 protected:
  void Connect() override {}

 private:
  bool _dragging = false;
};

}  // namespace engine
