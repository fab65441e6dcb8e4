/*
 * Fills the preview in one pass: Fill looks up the player's profile, and Initialize spreads the
 * texts, the button and the animation over the template's parts, switching off what has no
 * content. The view keeps the button's action until a press runs it and hides the dialog.
 * Collaborators are reached through the model and used only while their lifetime token is alive.
 */
#include "dialogs/shop/PreviewMutualVorlAnimatedDialog.h"

#include <utility>

#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PreviewMutualVorlAnimatedDialog, "PreviewMutualVorlAnimatedDlg", PreviewMutualVorlAnimatedDialogView)

const DialogsCollaborators* PreviewMutualVorlAnimatedDialog::app() const { return DialogsCollaborators::Of(_links); }

void PreviewMutualVorlAnimatedDialogView::Fill(const PreviewMutualVorlAnimatedParameters& parameters) {
  const PreviewMutualVorlAnimatedDialog* model = _model();
  const DialogsCollaborators* app = model ? model->app() : nullptr;
  // playerStats is read only after the lifetime check. Without a live app the profile stays null,
  // yet Initialize still runs, so the texts and the button appear either way.
  const Profile* profile = app && !app->lifetime.expired() && app->playerStats ? &app->playerStats->profile() : nullptr;
  Initialize(profile, parameters.effectId, parameters.title, parameters.description, parameters.buttonText, parameters.onButtonPressed);
}

void PreviewMutualVorlAnimatedDialogView::Initialize(const Profile* profile, int32_t effectId, const std::string& title,
                                                     const std::string& description, const std::string& buttonText,
                                                     std::function<void()> onButtonPressed) {
  _onButtonPressed = std::move(onButtonPressed);
  SetupTexts(title, description);
  SetupButton(buttonText);
  SetupTextsAndButtonContainer(title, description, buttonText);
  const PreviewMutualVorlAnimatedDialog* model = _model();
  const DialogsCollaborators* app = model ? model->app() : nullptr;
  const UI::ISeatPreviews* seats = app && !app->lifetime.expired() ? app->seatPreviews : nullptr;
  // The panel is started even when the seats or the profile are null, so it has to accept both as
  // missing.
  if (_animatedPanel) _animatedPanel->Initialize(seats, profile, effectId);
}

void PreviewMutualVorlAnimatedDialogView::SetupTextComponent(engine::Text* component, const std::string& text) {
  if (!component) return;
  // An empty text leaves the component's old string in place and only hides its object.
  component->sceneObject()->SetActive(!text.empty());
  // The texts are the server's or ours: shown as they stand, never as markup.
  if (!text.empty()) component->SetText(text);
}

void PreviewMutualVorlAnimatedDialogView::SetupTexts(const std::string& title, const std::string& description) {
  SetupTextComponent(_title, title);
  SetupTextComponent(_description, description);
}

void PreviewMutualVorlAnimatedDialogView::SetupButton(const std::string& buttonText) {
  const bool withButton = !buttonText.empty();
  // The spacer and the button are opposites: with both bound, exactly one is active, so the spacer
  // stands in when there is no button.
  if (_buttonSpacer) _buttonSpacer->SetActive(!withButton);
  if (_button) _button->sceneObject()->SetActive(withButton);
  if (withButton && _buttonText) _buttonText->SetText(buttonText);
}

void PreviewMutualVorlAnimatedDialogView::SetupTextsAndButtonContainer(const std::string& title, const std::string& description,
                                                                       const std::string& buttonText) {
  // One non-empty string keeps the container on; with all three empty, as in the "animation_only"
  // sample, it goes off.
  if (_textsAndButtonContainer) _textsAndButtonContainer->SetActive(!title.empty() || !description.empty() || !buttonText.empty());
}

void PreviewMutualVorlAnimatedDialogView::OnButtonPressed() {
  // The action opens another screen: once however often the button is pressed.
  RunOnce(_button, [this] {
    // The local copy keeps the action alive while it runs, even if the member is replaced
    // meanwhile. An unset action is skipped and the press just hides the dialog.
    if (auto action = _onButtonPressed) action();
    Hide();
  });
}

void PreviewMutualVorlAnimatedDialogView::OnHide() {
  // The panel is told before the base runs its own hiding.
  if (_animatedPanel) _animatedPanel->OnHide();
  AnimatedAppearDialogView::OnHide();
}

// The way to get mutual animations, as a relation's room hint opens it.
VORL_GALLERY_SAMPLE(PreviewMutualVorlAnimatedDialog, "how_to_get", [] {
  // The empty lambda still counts as a set action, unlike the `{}` in the sample below.
  return std::any(PreviewMutualVorlAnimatedParameters{"Room", "Your special moment!",
                                                      "Get a unique vorl animation as you progress in your relationship",
                                                      "Go to relationship", [] {}, 1});
})
// The inventory's preview: the animation only.
VORL_GALLERY_SAMPLE(PreviewMutualVorlAnimatedDialog, "animation_only", [] {
  return std::any(PreviewMutualVorlAnimatedParameters{"InventoryScreen", "", "", "", {}, 2});
})

}  // namespace Vorl::FeatureDialogs
