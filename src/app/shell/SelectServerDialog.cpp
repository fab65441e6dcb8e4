/*
 * Passes the debug panel's server and log settings to a dialog and reports edits back as they are
 * made. CurrentChoice copies the state of DebugUtils into the parameters, Fill puts them into the
 * controls, and the listeners bound in BindTemplateParts send each change to the model, which
 * stores it in _parameter and forwards it. The start button therefore only has to confirm, as the
 * edits have gone ahead of it. Server and header edits are forwarded only in builds without
 * NDEBUG, log edits in both kinds.
 */
#include "app/shell/SelectServerDialog.h"

#include "app/shell/DebugUtils.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"

namespace Vorl {
namespace {

// Null when no DebugUtils exists; the edit methods then change only the dialog's own parameters.
DebugUtils* Panel() { return DebugUtils::hasInstance() ? DebugUtils::instance() : nullptr; }

#ifndef NDEBUG
DebugServerChoice* Choice() {
  DebugUtils* utils = Panel();
  return utils ? utils->serverChoice() : nullptr;
}
#endif

}  // namespace

SelectServerDialog::ShowParameters SelectServerDialog::CurrentChoice() {
  // Without a debug panel these defaults are what is shown: empty lists, index 0 and coloured
  // logs.
  ShowParameters data;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) {
    data.serverNames = choice->serverNames;
    data.selectedServer = choice->selectedIndex;
    data.headerKey = choice->headerKey;
    data.headerValue = choice->headerValue;
  }
#endif
  if (DebugUtils* utils = Panel()) {
    data.logLevelNames = utils->logLevelNames;
    data.selectedLogLevel = utils->selectedLogLevel;
    // A preference that was never written reads as 1, so colouring starts switched on.
    data.logColored = engine::Preferences::GetInt(DebugUtils::kLastColoredModeCondition, 1) != 0;
  }
  return data;
}

void SelectServerDialog::PickServer(int index) {
  _parameter.selectedServer = index;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) choice->Pick(index);
#endif
}

void SelectServerDialog::EditHeaderKey(const std::string& text) {
  _parameter.headerKey = text;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) choice->EditHeaderKey(text);
#endif
}

void SelectServerDialog::EditHeaderValue(const std::string& text) {
  _parameter.headerValue = text;
#ifndef NDEBUG
  if (DebugServerChoice* choice = Choice()) choice->EditHeaderValue(text);
#endif
}

void SelectServerDialog::PickLogLevel(int index) {
  _parameter.selectedLogLevel = index;
  if (DebugUtils* utils = Panel()) utils->SelectLogLevel(index);
}

void SelectServerDialog::SetLogColored(bool on) {
  _parameter.logColored = on;
  if (DebugUtils* utils = Panel()) utils->SetLoggColoredModeEnabled(on);
}

void SelectServerDialog::Confirm() {
  if (DebugUtils* utils = Panel()) utils->ConfirmServerChoice();
}

void SelectServerDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<SelectServerDialog>::BindTemplateParts(parts);
  _serverDropdown->onValueChanged.AddListener([this](int index) {
    // The model is looked up at each event instead of being captured, so an event that finds none
    // does nothing.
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

void SelectServerDialogView::OnStartPressed() {
  // Confirm comes before Hide, so the choice is handed over while the dialog is still up. Without
  // a model the dialog still closes.
  RunOnce(_startButton, [this] {
    if (auto* model = _model()) model->Confirm();
    Hide();
  });
}

void SelectServerDialogView::Fill(const SelectServerDialogParameters& data) {
  // Options go in before the index that refers to them. The WithoutNotify setters keep the fill
  // from coming back through the listeners as if the user had edited something.
  _serverDropdown->SetOptions(data.serverNames);
  _serverDropdown->SetValueWithoutNotify(data.selectedServer);
  _headerKeyInput->SetTextWithoutNotify(data.headerKey);
  _headerValueInput->SetTextWithoutNotify(data.headerValue);
  _logLevelDropdown->SetOptions(data.logLevelNames);
  _logLevelDropdown->SetValueWithoutNotify(data.selectedLogLevel);
  _logColorToggle->SetIsOnWithoutNotify(data.logColored);
}

VORL_DIALOG_RESOURCE(SelectServerDialog, "SelectServerDlg", SelectServerDialogView)
VORL_GALLERY_SAMPLE(SelectServerDialog, "default", [] {
  // The values follow the field order of SelectServerDialogParameters: index 2 selects "Local
  // sandbox" and index 1 selects "debug".
  return std::any(SelectServerDialog::ShowParameters{{"Product", "Stage", "Local sandbox"},
                                                     2,
                                                     "X-VORL-BECOME",
                                                     "100042",
                                                     {"trace", "debug", "information", "warning", "error", "critical", "none"},
                                                     1,
                                                     true});
})

}  // namespace Vorl
