#pragma once
// The preview of a pair's mutual animation: the player's seat and a partner seat with the
// animation playing over them in a loop, under optional texts and an optional button (a new
// relation level's texts, the way to get such animations).

#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/shop/RichEffectPanels.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Text;
}
namespace Vorl {
struct DialogsCollaborators;
}

namespace Vorl::FeatureDialogs {

class PreviewMutualVorlAnimatedDialogView;

struct PreviewMutualVorlAnimatedParameters {
  std::string fromPlc;
  std::string title;
  std::string description;
  std::string buttonText;
  std::function<void()> onButtonPressed;
  int32_t effectId = 0;
};

class PreviewMutualVorlAnimatedDialog
    : public UI::ADialogWith<PreviewMutualVorlAnimatedParameters, PreviewMutualVorlAnimatedDialogView> {
 public:
  VORL_UI_MODEL(PreviewMutualVorlAnimatedDialog)
  using ShowParameters = PreviewMutualVorlAnimatedParameters;
  // Opened from a screen's list or over a relation's news: it shows at once.
  bool queued() const override { return false; }
  const DialogsCollaborators* app() const;

 protected:
  void OnParameter(const PreviewMutualVorlAnimatedParameters& parameters) override { _customStatPlc = parameters.fromPlc; }
};

class PreviewMutualVorlAnimatedDialogView : public UI::AnimatedAppearDialogView<PreviewMutualVorlAnimatedDialog> {
 public:
  void Fill(const PreviewMutualVorlAnimatedParameters& parameters);
  void Initialize(const Profile* profile, int32_t effectId, const std::string& title, const std::string& description,
                  const std::string& buttonText, std::function<void()> onButtonPressed);
  void OnButtonPressed();
  void OnHide() override;

  MutualVorlAnimatedPanel* animatedPanel() const { return _animatedPanel; }

 private:
  void SetupTexts(const std::string& title, const std::string& description);
  void SetupButton(const std::string& buttonText);
  void SetupTextsAndButtonContainer(const std::string& title, const std::string& description, const std::string& buttonText);
  // Shows `text` on `component`, or hides it when the text is empty.
  static void SetupTextComponent(engine::Text* component, const std::string& text);

  VORL_OPTIONAL_PART(MutualVorlAnimatedPanel, _animatedPanel);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonSpacer);
  VORL_OPTIONAL_PART(engine::SceneObject, _textsAndButtonContainer);
  VORL_OPTIONAL_BUTTON(_button, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::function<void()> _onButtonPressed;
};

}  // namespace Vorl::FeatureDialogs
