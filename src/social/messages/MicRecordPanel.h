#pragma once
// The microphone control of a conversation: hold to record, lift to send, slide left far enough
// to cancel. It never calls the recorder itself; its owner gets the start and stop requests and
// feeds the recording's state and elapsed time back. VoiceMessageHint is the small text bubble
// the conversation shows after a cancelled recording, a failed playback or a maximal send.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class Graphic;
class Text;
}  // namespace engine

namespace Vorl {

class MicButton : public engine::Component, public engine::IPointerReader, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* SEC_SHORT_KEY = "sec_short";

  void Init(float duration, std::function<void()> onButtonStart, std::function<void(bool)> onButtonReleased,
            std::function<void()> onDragEnd, std::function<void(float)> onDrag);
  void SetDisabledState(bool isDisabled);
  void SetMicIconVisibility(bool isVisible);
  bool isDisabledState() const { return _isDisabledState; }

  // The pointer as the button sees it; Update feeds them from the primary pointer over the
  // button, and tests may call them directly.
  void OnPointerDown();
  void OnPointerUp();
  void OnBeginDrag(engine::Vector2 position);
  void OnProcessDrag(engine::Vector2 position);
  void OnEndDrag();

  engine::Color _activeColor = engine::Color::FromBytes(255, 255, 255);
  engine::Color _iconDisabledColor = engine::Color::FromBytes(190, 180, 205);

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _micContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _micIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _recordDurationText);
  VORL_OPTIONAL_PART(engine::SceneObject, _durationContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _disabledHint);
  std::function<void()> _onPointerDown;
  std::function<void(bool)> _onPointerUp;
  std::function<void(float)> _onDragThreshold;
  std::function<void()> _onDragEnd;
  engine::Vector3 _dragStartPosition;
  bool _isDisabledState = false;
  bool _pressed = false;
  bool _dragging = false;
};

// An object the slide scales on its way to the cancel distance.
struct ScaleSettings {
  engine::SceneObject* target = nullptr;
  engine::Vector3 scaleTo{1, 1, 1};
};

class MicRecordPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Setup();
  void Init(float maxDuration, std::function<void()> onStartRequest, std::function<void(bool)> onStopRequest);
  void SetDisabledState(bool isDisabled);
  void SetMicIconVisibility(bool isVisible);
  void OnRecordStarted();
  void OnRecordFinished();
  void UpdateRecordTime(float time);
  // The overlay shown while recording, where the owner keeps it apart from the button: its
  // elapsed-time label and its sliding "cancel" part join the panel.
  void BindRecordPanel(engine::SceneObject* recordPanel);

  MicButton* micButton();
  engine::SceneObject* recordPanel() const { return _recordPanel; }
  engine::Text* recordDurationText() const { return _recordDurationText; }

  // Set by the prefab (or a test) before the panel wakes.
  std::vector<engine::SceneObject*> _movingObjects;
  std::vector<engine::OpacityGroup*> _changeAlphaObjects;
  std::vector<ScaleSettings> _scaleToObjects;
  std::vector<engine::SceneObject*> _disableOnActivate;
  float _movingThreshold = 100.0f;

  void OnButtonPressed();
  void OnButtonReleased(bool isCancelled);
  void OnDragEnd();
  void OnDragProcess(float distance);

 protected:
  void OnCreated() override;

 private:
  void StoreInitialValues();
  void RestoreInitialValues();

  MicButton* _micButton = nullptr;
  // The record panel's parts.
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _recordDurationText);
  VORL_OPTIONAL_PART(engine::SceneObject, _slideToCancel);
  engine::SceneObject* _recordPanel = nullptr;
  // The panel's own layout: the record panel, when the layout has it.
  struct OwnParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::SceneObject, _recordPanel);
  } _ownParts;
  std::function<void()> _onStartRequest;
  std::function<void(bool)> _onStopRequest;
  std::map<const void*, engine::Vector3> _initialPositions;
  std::map<const void*, bool> _initialActiveStates;
  std::map<const void*, float> _initialAlphas;
  std::map<const void*, engine::Vector3> _initialScales;
};

class VoiceMessageHint : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Sets the label and keeps the callback; the caller makes the hint visible.
  void Show(const std::string& text, std::function<void()> onButtonClick);
  void OnButtonClick();
  engine::Text* text();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_OPTIONAL_BUTTON(_hintButton, OnButtonClick());
  std::function<void()> _onButtonClick;
};

}  // namespace Vorl
