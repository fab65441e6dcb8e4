#pragma once
#include <functional>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace Vorl::UI {

struct ConnectionProblemDialogParameters {
  std::string errorText;
  std::string errorDescription;
  std::string buttonName;
  std::function<void()> onButtonPressed;
};

class ConnectionProblemDialogView;

// A connection error with one action button.
class ConnectionProblemDialog
    : public ADialogWith<ConnectionProblemDialogParameters, ConnectionProblemDialogView, ADialog<ConnectionProblemDialogView>> {
 public:
  VORL_UI_MODEL(ConnectionProblemDialog)
  using ShowParameters = ConnectionProblemDialogParameters;
  // A show without a parameter keeps no button action of an earlier one.
  engine::Routine OnShowWith(ProgressStatePtr state, const ConnectionProblemDialogParameters* given) override;
  void OnButtonPressed();
};

class ConnectionProblemDialogView : public AnimatedAppearDialogView<ConnectionProblemDialog> {
 public:
  void Fill(const ConnectionProblemDialogParameters& parameters);
  void OnButtonPressed();

 private:
  VORL_PART(engine::Text, _errorText);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::Text, _buttonName);
  VORL_BUTTON(_button, OnButtonPressed());
};

}  // namespace Vorl::UI
