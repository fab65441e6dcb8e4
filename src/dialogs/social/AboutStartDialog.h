#pragma once
// The about-me editor's first dialog: the text to send (the own text, a generated proposal or a
// text the moderator refused, with the refusal), the reward of a first save, a way to the
// questionnaire that lets the server write a text, and a way out that tells the server the player
// skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/AboutFlow.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl {
}

namespace Vorl::FeatureDialogs {

struct AboutStartDialogParameters {
  std::shared_ptr<::Vorl::ProductBasic> reward;
  std::string inputText;
  std::string errorText;
  int32_t errorCode = 0;
  bool isGenerationAvailable = false;
  uint64_t nextGenerationTs = 0;
  std::string descriptionText;
  std::string fromPlace;
  std::string cancelButtonText;
  // The text came from the generator; a changed text is sent as the player's own.
  bool isGenerated = false;
  std::function<void()> onCompleted;
};

class AboutStartDialogView;

class AboutStartDialog : public UI::ADialogWith<AboutStartDialogParameters, AboutStartDialogView> {
 public:
  VORL_UI_MODEL(AboutStartDialog)
  using ShowParameters = AboutStartDialogParameters;
  // Each hides the dialog first. An empty text sends nothing.
  void Send(const std::string& text);
  void AskForHelp();
  void Cancel();
  // What a send of `text` reports: generated only while the proposal is sent as it came.
  bool IsSentAsGenerated(const std::string& text) const { return _parameter.isGenerated && text == _parameter.inputText; }

 private:
  ::Vorl::UI::IAboutFlow* Service() const;
};

class AboutStartDialogView : public UI::AnimatedAppearDialogView<AboutStartDialog> {
 public:
  void Fill(const AboutStartDialogParameters& parameters);
  // "Send", or "Send + 50" with a reward.
  static std::string SendText(const std::shared_ptr<::Vorl::ProductBasic>& reward);

 private:
  void OnSendPressed();
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::InputField, _inputField);
  VORL_PART(engine::Text, _errorText);
  VORL_BUTTON(_sendButton, OnSendPressed());
  VORL_PART(engine::Text, _sendButtonText);
  void OnHelpPressed();
  void OnCancelPressed();
  VORL_BUTTON(_aiHelpButton, OnHelpPressed());
  VORL_PART(engine::Text, _aiHelpButtonText);
  VORL_BUTTON(_cancelButton, OnCancelPressed());
  VORL_PART(engine::Text, _cancelButtonText);
};

}  // namespace Vorl::FeatureDialogs
