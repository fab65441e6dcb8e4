#pragma once
// The server-selection panel shown before start-up in debug builds that ask for it: the server
// entries, the additional request header and the log controls; its button starts the start-up.
// Release builds never open it (nothing there can change the server).

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/Framework.h"

namespace engine {
class Dropdown;
class InputField;
class Toggle;
class Text;
}  // namespace engine

namespace Vorl {

// What the panel shows; read from the debug panel's server choice, or given (the gallery).
struct SelectServerDialogParameters {
  std::vector<std::string> serverNames;
  int selectedServer = 0;
  std::string headerKey;
  std::string headerValue;
  std::vector<std::string> logLevelNames;
  int selectedLogLevel = 0;
  bool logColored = true;
};

class SelectServerDialogView;

class SelectServerDialog
    : public UI::ADialogWith<SelectServerDialogParameters, SelectServerDialogView, UI::ADialog<SelectServerDialogView>> {
 public:
  VORL_UI_MODEL(SelectServerDialog)
  using ShowParameters = SelectServerDialogParameters;

  const ShowParameters& data() const { return _parameter; }

  void PickServer(int index);
  void EditHeaderKey(const std::string& text);
  void EditHeaderValue(const std::string& text);
  void PickLogLevel(int index);
  void SetLogColored(bool on);
  void Confirm();

 protected:
  // A show without a parameter shows the debug panel's own choice.
  std::optional<ShowParameters> BareShowParameter() const override { return CurrentChoice(); }

 private:
  static ShowParameters CurrentChoice();
};

class SelectServerDialogView : public UI::AnimatedAppearDialogView<SelectServerDialog> {
 public:
  // The controls report each change to the model.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const SelectServerDialogParameters& data);

 private:
  void OnStartPressed();
  VORL_PART(engine::Dropdown, _serverDropdown);
  VORL_PART(engine::InputField, _headerKeyInput);
  VORL_PART(engine::InputField, _headerValueInput);
  VORL_PART(engine::Dropdown, _logLevelDropdown);
  VORL_PART(engine::Toggle, _logColorToggle);
  VORL_OPTIONAL_BUTTON(_startButton, OnStartPressed());
};

}  // namespace Vorl
