#include "app/shell/SelectServerDialog.h"

#include "app/shell/DebugUtils.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {
namespace {

DebugUtils* Panel() { return DebugUtils::hasInstance() ? DebugUtils::instance() : nullptr; }

#ifndef NDEBUG
DebugServerChoice* Choice() {
  DebugUtils* utils = Panel();
  return utils ? utils->serverChoice() : nullptr;
}
#endif

}  // namespace

engine::Routine SelectServerDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  if (auto* given = std::any_cast<ShowParameters>(&parameter)) {
    _data = *given;
  } else {
    _data = {};
#ifndef NDEBUG
    if (DebugServerChoice* choice = Choice()) {
      _data.serverNames = choice->serverNames;
      _data.selectedServer = choice->selectedIndex;
      _data.headerKey = choice->headerKey;
      _data.headerValue = choice->headerValue;
    }
#endif
    if (DebugUtils* utils = Panel()) {
      _data.logLevelNames = utils->logLevelNames;
      _data.selectedLogLevel = utils->selectedLogLevel;
      _data.logColored = engine::Preferences::GetInt(DebugUtils::kLastColoredModeCondition, 1) != 0;
    }
  }
  co_await UI::ADialog<SelectServerDialogView>::OnShow(state, parameter);
}

void SelectServerDialog::PickServer(int index) {
  _data.selectedServer = index;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) choice->Pick(index);
#endif
}

void SelectServerDialog::EditHeaderKey(const std::string& text) {
  _data.headerKey = text;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) choice->EditHeaderKey(text);
#endif
}

void SelectServerDialog::EditHeaderValue(const std::string& text) {
  _data.headerValue = text;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) choice->EditHeaderValue(text);
#endif
}

void SelectServerDialog::PickLogLevel(int index) {
  _data.selectedLogLevel = index;
  if (DebugUtils* utils = Panel()) utils->SelectLogLevel(index);
}

void SelectServerDialog::SetLogColored(bool on) {
  _data.logColored = on;
  if (DebugUtils* utils = Panel()) utils->SetLoggColoredModeEnabled(on);
}

void SelectServerDialog::Confirm() {
  if (DebugUtils* utils = Panel()) utils->ConfirmServerChoice();
}

void SelectServerDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<SelectServerDialog>::BindTemplateParts(parts);
  parts.Bind(_serverDropdown, "_serverDropdown");
  parts.Bind(_headerKeyInput, "_headerKeyInput");
  parts.Bind(_headerValueInput, "_headerValueInput");
  parts.Bind(_logLevelDropdown, "_logLevelDropdown");
  parts.Bind(_logColorToggle, "_logColorToggle");
  UI::Dialogs::BindButton(parts, "_startButton", [this] {
    if (auto* model = _model()) model->Confirm();
    Hide();
  });
  _serverDropdown->onValueChanged.AddListener([this](int index) {
    if (auto* model = _model()) model->PickServer(index);
  });
  _logLevelDropdown->onValueChanged.AddListener([this](int index) {
    if (auto* model = _model()) model->PickLogLevel(index);
  });
  _headerKeyInput->onEndEdit.AddListener([this](const std::string& text) {
    if (auto* model = _model()) model->EditHeaderKey(text);
  });
  _headerValueInput->onEndEdit.AddListener([this](const std::string& text) {
    if (auto* model = _model()) model->EditHeaderValue(text);
  });
  _logColorToggle->onValueChanged.AddListener([this](bool on) {
    if (auto* model = _model()) model->SetLogColored(on);
  });
}

void SelectServerDialogView::OnShow() {
  if (auto* model = _model()) {
    const auto& data = model->data();
    _serverDropdown->SetOptions(data.serverNames);
    _serverDropdown->SetValueWithoutNotify(data.selectedServer);
    _headerKeyInput->SetTextWithoutNotify(data.headerKey);
    _headerValueInput->SetTextWithoutNotify(data.headerValue);
    _logLevelDropdown->SetOptions(data.logLevelNames);
    _logLevelDropdown->SetValueWithoutNotify(data.selectedLogLevel);
    _logColorToggle->SetIsOnWithoutNotify(data.logColored);
  }
  UI::AnimatedAppearDialogView<SelectServerDialog>::OnShow();
}

VORL_DIALOG_RESOURCE(SelectServerDialog, "SelectServerDlg", SelectServerDialogView)
VORL_GALLERY_SAMPLE(SelectServerDialog, "default", [] {
  return std::any(SelectServerDialog::ShowParameters{{"Product", "Stage", "Local sandbox"},
                                                     2,
                                                     "X-VORL-BECOME",
                                                     "100042",
                                                     {"trace", "debug", "information", "warning", "error", "critical", "none"},
                                                     1,
                                                     true});
})

}  // namespace Vorl
