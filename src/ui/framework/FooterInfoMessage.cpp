/*
 * Keeps the current message's text, colours and tappable flag in the object and paints them onto
 * whichever bar is attached, so a message set while no bar is attached appears once one is.
 * Showing and hiding both change that state first and then repaint. A timed show also starts a
 * routine that hides the message later; that routine and the tap listener hold a weak reference to
 * _life, which tells them whether the object still exists.
 */
#include "ui/framework/FooterInfoMessage.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl {

FooterInfoMessage::~FooterInfoMessage() {
  if (_hideRoutine.IsRunning()) engine::Routines::Stop(_hideRoutine);
}

void FooterInfoMessage::Attach(engine::SceneObject* bar) {
  // The listener is removed through the old button, so a new bar or null must be attached before
  // that button is destroyed.
  if (_fieldButton && _buttonToken) _fieldButton->onClick.RemoveListener(_buttonToken);
  _errorField = nullptr;
  _fieldButton = nullptr;
  _errorText = nullptr;
  _buttonToken = 0;
  if (!bar) return;
  engine::TemplateParts parts(bar);
  parts.BindOptional(_errorField, "_errorField");
  parts.BindOptional(_fieldButton, "_errorField");
  parts.BindOptional(_errorText, "_errorText");
  if (_fieldButton)
    _buttonToken = _fieldButton->onClick.AddListener([this, life = std::weak_ptr<char>(_life)] {
      if (!life.expired()) OnFieldPress();
    });
  Paint();
}

void FooterInfoMessage::Paint() {
  if (_errorField) {
    _errorField->SetColor(_background);
    _errorField->SetRaycastTarget(_tappable);
  }
  if (_fieldButton) _fieldButton->SetInteractable(_tappable);
  if (_errorText) {
    _errorText->SetText(_text);
    _errorText->SetColor(_ink);
  }
}

void FooterInfoMessage::Apply(FooterInfoType type, const std::string& message) {
  _tappable = true;
  _text = message;
  // A type other than positive takes the negative colours.
  _background = type == FooterInfoType::positive ? _positiveColorBg : _negativeColorBg;
  _ink = type == FooterInfoType::positive ? _positiveColorTxt : _negativeColorTxt;
  Paint();
}

void FooterInfoMessage::Show(FooterInfoType type, const std::string& message) { Apply(type, message); }

void FooterInfoMessage::ShowTemporally(FooterInfoType type, const std::string& message, float timeToHide) {
  // The earlier countdown must end first: a 3 second message replaced after 2 seconds by another
  // of 3 would otherwise vanish at 3 seconds instead of 5.
  if (_hideRoutine.IsRunning()) engine::Routines::Stop(_hideRoutine);
  Apply(type, message);
  // The message goes on time whoever is signed in by then.
  _hideRoutine = engine::StartAppWide([&] { return engine::Routines::Start(nullptr, HideLater(timeToHide)); });
}

engine::Routine FooterInfoMessage::HideLater(float timeToHide) {
  // Held as a local because the object may be gone after the wait, when reading a member would be
  // invalid.
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(timeToHide);
  if (!life.expired()) Hide();
}

void FooterInfoMessage::Hide() {
  _tappable = false;
  _background = engine::Color::clear();
  _ink = engine::Color::clear();
  _text.clear();
  Paint();
  // Runs last, so listeners already find the text empty and the bar not tappable.
  onFooterHide.Invoke();
}

void FooterInfoMessage::ShowAccordingMessage(int settingsErrorType) {
  shownCodes.push_back(settingsErrorType);
  auto& texts = LocalizationData::instance();
  // Another code, such as 5, is recorded in shownCodes but leaves the bar as it is.
  if (settingsErrorType == 8)
    ShowTemporally(FooterInfoType::positive, texts.GetString("ostrel_photo_success", "Photo successfully updated"), 3);
  else if (settingsErrorType == 0)
    ShowTemporally(FooterInfoType::positive, texts.GetString("settings_save_ok", "Save successful"), 3);
}

}  // namespace Vorl
