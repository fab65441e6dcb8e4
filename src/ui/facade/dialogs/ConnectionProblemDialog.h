#pragma once
#include <functional>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace Vorl::UI {

class ConnectionProblemDialogView;

// A connection error with one action button.
class ConnectionProblemDialog : public ADialog<ConnectionProblemDialogView> {
 public:
  VORL_UI_MODEL(ConnectionProblemDialog)
  struct ShowParameters {
    std::string errorText;
    std::string errorDescription;
    std::string buttonName;
    std::function<void()> onButtonPressed;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void OnButtonPressed();

 private:
  std::function<void()> _onButtonPressed;
};

class ConnectionProblemDialogView : public AnimatedAppearDialogView<ConnectionProblemDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const ConnectionProblemDialog::ShowParameters& parameters);
  void OnButtonPressed();

 private:
  engine::Text* _errorText = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _buttonName = nullptr;
  engine::Button* _button = nullptr;
};

}  // namespace Vorl::UI
