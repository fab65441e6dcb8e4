#pragma once
#include <functional>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/SettingsErrors.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Widgets {

class HintWithText;

enum class FooterInfoType { positive = 0, negative = 1 };

// The settings screens' error line: an icon and a text hint that show an error for a few seconds.
class ValidateInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _icon);
  VORL_DECLARED_OPTIONAL_PART(HintWithText, _hintWithText);
  float _timeToHide = 3.0f;

  void ShowTextError(const std::string& message, std::function<void()> onHide);
  // Codes without an error message (none, photoSuccess, the clan and moderation codes) show nothing.
  void ShowError(Vorl::UI::SettingsErrorType errorType, std::function<void()> onHide);
  // A positive notice shows nothing here.
  void Show(FooterInfoType type, const std::string& message);
  void Hide();

 protected:
  void OnCreated() override;

 private:
  engine::Routine HideLater();
  std::function<void()> _onHide;
};

}  // namespace Vorl::Widgets
