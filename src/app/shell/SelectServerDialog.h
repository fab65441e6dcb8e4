#pragma once
// The server-selection panel shown before start-up in debug builds that ask for it: the server
// entries, the additional request header and the log controls; its button starts the start-up.
// Release builds never open it (nothing there can change the server).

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

class SelectServerDialogView;

class SelectServerDialog : public UI::ADialog<SelectServerDialogView> {
 public:
  VORL_UI_MODEL(SelectServerDialog)

  // What the panel shows; read from the debug panel's server choice, or given (the gallery).
  struct ShowParameters {
    std::vector<std::string> serverNames;
    int selectedServer = 0;
    std::string headerKey;
    std::string headerValue;
    std::vector<std::string> logLevelNames;
    int selectedLogLevel = 0;
    bool logColored = true;
  };

  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  const ShowParameters& data() const { return _data; }

  void PickServer(int index);
  void EditHeaderKey(const std::string& text);
  void EditHeaderValue(const std::string& text);
  void PickLogLevel(int index);
  void SetLogColored(bool on);
  void Confirm();

 private:
  ShowParameters _data;
};

class SelectServerDialogView : public UI::AnimatedAppearDialogView<SelectServerDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;

 private:
  engine::Dropdown* _serverDropdown = nullptr;
  engine::InputField* _headerKeyInput = nullptr;
  engine::InputField* _headerValueInput = nullptr;
  engine::Dropdown* _logLevelDropdown = nullptr;
  engine::Toggle* _logColorToggle = nullptr;
};

}  // namespace Vorl
