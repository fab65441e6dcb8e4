/*
 * Switches the photo panel with its loader, passes errors to the validation panel and sends
 * account links through the view's one-time press guard.
 */
#include "dialogs/social/PhotoChoiceContent.h"

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/lists/HintWithText.h"

namespace Vorl::FeatureDialogs {

void PhotoChoiceContent::ShowLoader(bool show) {
  // The spinner is optional: without one, showing the loader only hides the panel.
  if (_loadingSpinner) _loadingSpinner->SetActive(show);
  _photoPanel->SetActive(!show);
}

bool PhotoChoiceContent::isLoaderShown() const { return _loadingSpinner && _loadingSpinner->isActive(); }

void PhotoChoiceContent::ShowErrors(UI::SettingsErrorType type) { _validateInfo->ShowError(type, nullptr); }

void PhotoChoiceContent::HideErrors() { _validateInfo->Hide(); }

std::string PhotoChoiceContent::errorText() const {
  // A hidden panel may still hold an old message, so its visibility is checked before its text.
  if (!_validateInfo->sceneObject()->isActiveInTree() || !_validateInfo->_hintWithText || !_validateInfo->_hintWithText->_text) return {};
  return _validateInfo->_hintWithText->_text->text();
}

void PhotoChoiceContent::LinkOnce(engine::UiControl* button, SocnetType type) {
  if (auto* view = _view()) view->RunOnce(button, [this, type] { LinkAccount(type); });
}

}  // namespace Vorl::FeatureDialogs
