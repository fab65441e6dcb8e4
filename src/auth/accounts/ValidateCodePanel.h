#pragma once
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Text;
}

namespace Vorl::Auth {

// The line under the code cells: counts down until a new code may be requested, or shows an error.
class ValidateCodePanel : public Vorl::Utils::ValidateComponent {
 public:
  void SetupParts(engine::Text* text, engine::Color errorColor, engine::Color timerColor);

  // Seconds until a new code may be requested; the line shows only while above 0.
  void Setup(int timeout);
  void SetupTimer(bool timerEnabled, int timeout);
  // "Submit new code via: 1:30".
  std::string OnTimeConvert(double secondsLeft) const;
  void OnTimerEnd();
  void OnError(const std::string& error);

  // The countdown reached zero.
  Vorl::Utils::Event<> onTimerEnd;

  bool timerEnabled() const { return _timerEnabled; }
  double secondsLeft() const;

 protected:
  void Update() override;

 private:
  engine::Text* _text = nullptr;
  engine::Color _errorColor;
  engine::Color _timerColor;
  bool _timerEnabled = false;
  // Unscaled engine time at which the countdown ends.
  double _endTime = 0;
  std::string _shown;
};

}  // namespace Vorl::Auth
