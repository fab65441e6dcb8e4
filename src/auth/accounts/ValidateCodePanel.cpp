#include "auth/accounts/ValidateCodePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Auth {

void ValidateCodePanel::SetupParts(engine::Text* text, engine::Color errorColor, engine::Color timerColor) {
  _text = text;
  _errorColor = errorColor;
  _timerColor = timerColor;
}

void ValidateCodePanel::Setup(int timeout) {
  SetupTimer(timeout > 0, timeout);
  if (_text) _text->sceneObject()->SetActive(timeout > 0);
}

void ValidateCodePanel::SetupTimer(bool timerEnabled, int timeout) {
  _timerEnabled = timerEnabled;
  if (!timerEnabled) return;
  if (_text) {
    _text->SetColor(_timerColor);
    _text->SetText(OnTimeConvert(timeout));
  }
  // On the frame clock: the countdown follows the app, and tests step it.
  _endTime = engine::Time::unscaledTime() + timeout;
}

double ValidateCodePanel::secondsLeft() const { return std::max(0.0, _endTime - engine::Time::unscaledTime()); }

std::string ValidateCodePanel::OnTimeConvert(double secondsLeft) const {
  const long total = static_cast<long>(std::ceil(std::max(0.0, secondsLeft)));
  char clock[32];
  if (total >= 3600) std::snprintf(clock, sizeof clock, "%ld:%02ld", total / 3600, (total % 3600) / 60);
  else std::snprintf(clock, sizeof clock, "%ld:%02ld", total / 60, total % 60);
  return LocalizationData::instance().GetString("ostrel_submit_new_code_after_period", "Submit new code via:") + " " + clock;
}

void ValidateCodePanel::Update() {
  if (!_timerEnabled) return;
  const double left = secondsLeft();
  const std::string shown = OnTimeConvert(left);
  if (_text && shown != _shown) _text->SetText(shown);
  _shown = shown;
  if (left <= 0) {
    _timerEnabled = false;
    OnTimerEnd();
  }
}

void ValidateCodePanel::OnTimerEnd() { onTimerEnd.Invoke(); }

void ValidateCodePanel::OnError(const std::string& error) {
  SetupTimer(false, 0);
  if (!_text) return;
  _text->SetText(
      LocalizationData::instance().GetString("ostrel_mobile_number_validate_error_" + error, "This number is already in use"));
  _text->SetColor(_errorColor);
  _text->sceneObject()->SetActive(true);
}

}  // namespace Vorl::Auth
