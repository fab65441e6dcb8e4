/*
 * Turns a finger on the microphone button into start, stop and cancel requests, and animates the
 * slide towards cancelling. MicButton reads the pointer in Update and passes the press, the
 * leftward distance and the release to the callbacks that MicRecordPanel::Init gave it; the panel
 * forwards them to its owner. The owner reports back through OnRecordStarted, UpdateRecordTime and
 * OnRecordFinished, which show, fill and hide the overlay. Setup has to run before
 * OnRecordStarted, because it notes which objects were active before the recording hides them.
 */
#include "social/messages/MicRecordPanel.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/MessagesViewHelpers.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(engine::OpacityGroup);

namespace Vorl {

VORL_PART_BINDING(engine::Text);

using MessagesViews::Shown;
namespace {

// Default stream formatting drops trailing zeros: 60.0 becomes "60" and 7.5 stays "7.5".
std::string ShortNumber(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Fractions are cut, not rounded, and negative times show as zero: 7.9 gives "00:07" and -2 gives
// "00:00".
std::string MinutesSeconds(float seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "00:%02d", std::max(0, static_cast<int>(seconds)));
  return text;
}

}  // namespace

// ---- MicButton

void MicButton::OnCreated() { BindParts(); }

// The other methods call this before they use a part, since parts may appear after the component;
// it stops searching once the container and the icon are both found.
void MicButton::BindParts() {
  auto* root = sceneObject();
  if (_micContainer && _micIcon) return;
  BindDeclaredParts(engine::TemplateParts(root));
}

void MicButton::Init(float duration, std::function<void()> onButtonStart, std::function<void(bool)> onButtonReleased,
                     std::function<void()> onDragEnd, std::function<void(float)> onDrag) {
  BindParts();
  if (_recordDurationText)
    _recordDurationText->SetText(ShortNumber(duration) + MessagesViews::Text(SEC_SHORT_KEY, "s"));
  _onPointerDown = std::move(onButtonStart);
  _onPointerUp = std::move(onButtonReleased);
  _onDragEnd = std::move(onDragEnd);
  _onDragThreshold = std::move(onDrag);
}

void MicButton::SetDisabledState(bool isDisabled) {
  BindParts();
  _isDisabledState = isDisabled;
  if (_micIcon) _micIcon->SetColor(isDisabled ? _iconDisabledColor : _activeColor);
  Shown(_durationContainer, !isDisabled);
}

void MicButton::SetMicIconVisibility(bool isVisible) {
  BindParts();
  if (_micContainer) _micContainer->SetAlpha(isVisible ? 1.0f : 0.0f);
}

// While disabled, a press only toggles the hint and no start request goes out.
void MicButton::OnPointerDown() {
  BindParts();
  if (_isDisabledState) {
    if (_disabledHint) Shown(_disabledHint, !_disabledHint->isActive());
    return;
  }
  if (_onPointerDown) _onPointerDown();
  SetMicIconVisibility(false);
}

// The false means "not cancelled": a cancel comes from the slide distance, never from lifting the
// finger.
void MicButton::OnPointerUp() {
  if (_onPointerUp) _onPointerUp(false);
  SetMicIconVisibility(true);
}

void MicButton::OnBeginDrag(engine::Vector2 position) { _dragStartPosition = {position.x, position.y, 0}; }

// Only the leftward distance is reported, as a positive number: a press at x 400 with the finger
// now at 340 gives 60. Positions right of the press are ignored.
void MicButton::OnProcessDrag(engine::Vector2 position) {
  const float dx = position.x - _dragStartPosition.x;
  if (dx > 0) return;
  if (_onDragThreshold) _onDragThreshold(-dx);
}

void MicButton::OnEndDrag() {
  if (_onDragEnd) _onDragEnd();
}

// A gesture starts only when the pointer goes down inside the button's rectangle; after that
// _pressed keeps it alive wherever the finger moves, until the release.
void MicButton::Update() {
  auto* rt = engine::RectTransform::Of(sceneObject());
  if (!rt) return;
  const engine::Vector2 p = engine::Input::pointerPosition();
  if (!_pressed) {
    if (engine::Input::GetPointerDown() && Utils::Extensions::GetScreenRect(rt).Contains(p)) {
      _pressed = true;
      _dragging = false;
      OnPointerDown();
      OnBeginDrag(p);
      // A quick tap in a long frame brings its press and its release together: the release ends
      // the press at once, or the microphone would record on after the finger has gone.
      if (engine::Input::GetPointerUp() && !engine::Input::IsPointerHeld()) {
        _pressed = false;
        OnPointerUp();
      }
    }
    return;
  }
  // The finger owns the gesture from the press: a slide off the button still counts.
  if (engine::Input::GetPointerUp()) {
    _pressed = false;
    // After a slide both calls run, drag end first, and through the panel each sends a stop
    // request, so the owner must accept a repeated stop.
    if (_dragging) OnEndDrag();
    OnPointerUp();
    _dragging = false;
    return;
  }
  // The comparison is with the press position, not the last frame, so a finger held still away
  // from it reports its distance again in every Update. Vertical movement alone never starts a
  // drag.
  if (p.x != _dragStartPosition.x) {
    _dragging = true;
    OnProcessDrag(p);
  }
}

// ---- MicRecordPanel

void MicRecordPanel::OnCreated() {
  _ownParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_ownParts._recordPanel) BindRecordPanel(_ownParts._recordPanel);
  StoreInitialValues();
}

// The button's component may come after the panel's while the prefab is built: it is found on use.
MicButton* MicRecordPanel::micButton() {
  // The search repeats on each call until the button is found, then the pointer is kept. The
  // result can be null, so callers check it.
  if (!_micButton)
    if (auto* object = engine::TemplateParts(sceneObject()).FindObject("_micButton")) _micButton = object->FindComponent<MicButton>();
  return _micButton;
}

// May be called again: the slide part and its opacity group join the animated lists only if they
// are not there yet. The overlay stays hidden until OnRecordStarted.
void MicRecordPanel::BindRecordPanel(engine::SceneObject* recordPanel) {
  if (!recordPanel) return;
  _recordPanel = recordPanel;
  BindDeclaredParts(engine::TemplateParts(recordPanel));
  if (engine::SceneObject* slide = _slideToCancel) {
    if (std::find(_movingObjects.begin(), _movingObjects.end(), slide) == _movingObjects.end()) _movingObjects.push_back(slide);
    if (auto* g = slide->FindComponent<engine::OpacityGroup>();
        g && std::find(_changeAlphaObjects.begin(), _changeAlphaObjects.end(), g) == _changeAlphaObjects.end())
      _changeAlphaObjects.push_back(g);
  }
  Shown(_recordPanel, false);
  StoreInitialValues();
}

// try_emplace keeps the first value stored for an object, so a later call adds new objects without
// overwriting a resting value with one changed by a slide.
void MicRecordPanel::StoreInitialValues() {
  for (auto* o : _movingObjects)
    if (auto* rt = engine::RectTransform::Of(o)) _initialPositions.try_emplace(o, rt->localPosition());
  for (auto* g : _changeAlphaObjects)
    if (g) _initialAlphas.try_emplace(g, g->alpha());
  for (const auto& s : _scaleToObjects)
    if (auto* rt = engine::RectTransform::Of(s.target)) _initialScales.try_emplace(s.target, rt->localScale());
}

// Calling this while a recording has the objects hidden would store them as inactive, and
// OnRecordFinished would then leave them hidden.
void MicRecordPanel::Setup() {
  Shown(sceneObject(), true);
  _initialActiveStates.clear();
  for (auto* o : _disableOnActivate)
    if (o) _initialActiveStates[o] = o->isActive();
  if (auto* button = micButton()) button->SetDisabledState(false);
}

void MicRecordPanel::Init(float maxDuration, std::function<void()> onStartRequest, std::function<void(bool)> onStopRequest) {
  // The button's callbacks hold a weak handle, so one that fires after the panel is gone does
  // nothing.
  auto self = weak<MicRecordPanel>();
  if (auto* button = micButton())
    button->Init(
        maxDuration, [self] { if (auto* p = self.get()) p->OnButtonPressed(); },
        [self](bool cancelled) { if (auto* p = self.get()) p->OnButtonReleased(cancelled); },
        [self] { if (auto* p = self.get()) p->OnDragEnd(); },
        [self](float d) { if (auto* p = self.get()) p->OnDragProcess(d); });
  _onStartRequest = std::move(onStartRequest);
  _onStopRequest = std::move(onStopRequest);
  Shown(_recordPanel, false);
}

void MicRecordPanel::SetDisabledState(bool isDisabled) {
  if (auto* button = micButton()) button->SetDisabledState(isDisabled);
}

void MicRecordPanel::SetMicIconVisibility(bool isVisible) {
  if (auto* button = micButton()) button->SetMicIconVisibility(isVisible);
}

// Only asks for the start; the overlay waits for the owner to call OnRecordStarted.
void MicRecordPanel::OnButtonPressed() {
  if (_onStartRequest) _onStartRequest();
}

void MicRecordPanel::OnButtonReleased(bool isCancelled) {
  if (_onStopRequest) _onStopRequest(isCancelled);
}

void MicRecordPanel::OnDragEnd() {
  if (_onStopRequest) _onStopRequest(false);
}

void MicRecordPanel::OnDragProcess(float distance) {
  // Reaching the threshold exactly already cancels. The request repeats while the finger stays
  // beyond it, and the animation is no longer updated.
  if (distance >= _movingThreshold) {
    if (_onStopRequest) _onStopRequest(true);
    return;
  }
  // The share of the way to cancelling: with a threshold of 100, a distance of 50 gives 0.5, so
  // objects move 50 left, lose 0.5 alpha and are halfway to their target scale.
  const float t = _movingThreshold > 0 ? distance / _movingThreshold : 1.0f;
  for (auto* o : _movingObjects) {
    auto* rt = engine::RectTransform::Of(o);
    if (!rt) continue;
    auto it = _initialPositions.find(o);
    if (it == _initialPositions.end())
      Logg::LogError("[MicRecordPanel] Unable to get position for instanceId: " + o->name());
    engine::Vector3 at = it == _initialPositions.end() ? engine::Vector3() : it->second;
    // The offset is taken from the stored position, so steps do not add up: distances 30 and then
    // 50 end 50 left of the start, not 80.
    at.x -= distance;
    rt->SetLocalPosition(at);
  }
  for (auto* g : _changeAlphaObjects)
    if (auto it = _initialAlphas.find(g); g && it != _initialAlphas.end()) g->SetAlpha(it->second - t);
  for (const auto& s : _scaleToObjects)
    if (auto* rt = engine::RectTransform::Of(s.target); rt && _initialScales.count(s.target))
      rt->SetLocalScale(engine::Vector3::Lerp(_initialScales[s.target], s.scaleTo, std::clamp(t, 0.0f, 1.0f)));
}

void MicRecordPanel::RestoreInitialValues() {
  for (auto* o : _movingObjects)
    if (auto* rt = engine::RectTransform::Of(o); rt && _initialPositions.count(o)) rt->SetLocalPosition(_initialPositions[o]);
  for (auto* g : _changeAlphaObjects)
    if (g && _initialAlphas.count(g)) g->SetAlpha(_initialAlphas[g]);
  for (const auto& s : _scaleToObjects)
    if (auto* rt = engine::RectTransform::Of(s.target); rt && _initialScales.count(s.target))
      rt->SetLocalScale(_initialScales[s.target]);
}

// The values are restored first, so the overlay never opens with the offset, fade or scale of an
// earlier slide.
void MicRecordPanel::OnRecordStarted() {
  RestoreInitialValues();
  Shown(_recordPanel, true);
  for (auto* o : _disableOnActivate) Shown(o, false);
}

// Objects return to the state Setup noted, so one that was hidden before the recording stays
// hidden. An object Setup did not see is logged and left hidden.
void MicRecordPanel::OnRecordFinished() {
  Shown(_recordPanel, false);
  for (auto* o : _disableOnActivate) {
    auto it = _initialActiveStates.find(o);
    if (it == _initialActiveStates.end()) {
      if (o) Logg::LogError("[MicRecordPanel] Unable to get active state for instanceId: " + o->name());
      Shown(o, false);
      continue;
    }
    Shown(o, it->second);
  }
  RestoreInitialValues();
}

void MicRecordPanel::UpdateRecordTime(float time) {
  if (_recordDurationText) _recordDurationText->SetText(MinutesSeconds(time));
}

// ---- VoiceMessageHint

void VoiceMessageHint::OnCreated() { BindParts(); }

// The parts may come after the component while the prefab is built: bound again on use.
void VoiceMessageHint::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

engine::Text* VoiceMessageHint::text() {
  BindParts();
  return _text;
}

// A new call replaces the text and the callback of the previous one; an empty callback is allowed,
// and the click then only hides the hint.
void VoiceMessageHint::Show(const std::string& text, std::function<void()> onButtonClick) {
  BindParts();
  if (_text) _text->SetText(text);
  _onButtonClick = std::move(onButtonClick);
}

// Hiding comes last, so a callback that activates this same hint again still ends with it hidden.
void VoiceMessageHint::OnButtonClick() {
  if (_onButtonClick) _onButtonClick();
  Shown(sceneObject(), false);
}

}  // namespace Vorl

namespace {
// The value itself is not needed: initialising it registers the three components under the names
// given here.
[[maybe_unused]] const bool kMicRecordPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MicButton>("MicButton");
  engine::ComponentRegistry::Register<Vorl::MicRecordPanel>("MicRecordPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceMessageHint>("VoiceMessageHint");
  return true;
}();
}  // namespace
