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
#include "dialogs/social/AboutDialogErrorSettings.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/AboutFlow.h"
#include "ui/widgets/TimerBase.h"

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine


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
  bool queued() const override { return false; }
  // Saves first: the dialog hides once the server took the text; on a failure it stays with the
  // text and says so, and `failed` gives the send back. An empty text sends nothing.
  void OnSendButtonClick(const std::string& text, bool isEdited, std::function<void()> done,
                         std::function<void(const std::string&)> failed);
  void OnAIButtonClick();
  void OnCancelButtonClick();

 protected:
  void OnParameter(const AboutStartDialogParameters& parameters) override;

 private:
  ::Vorl::UI::IAboutFlow* Service() const;
  std::function<void()> _onCompleted;
  bool _isGeneratedText = false;
};

class AboutStartDialogView : public UI::AnimatedAppearDialogView<AboutStartDialog> {
 public:
  static constexpr const char* LOC_KEY_SEND_REWARD = "ostrel_about_dlg_send";
  static constexpr const char* LOC_KEY_SEND = "send";
  static constexpr const char* LOC_INPUT_EXAMPLE = "ostrel_about_dlg_input_example";
  static constexpr const char* LOC_KEY_AI_BUTTON = "ostrel_about_dlg_ai";
  static constexpr const char* LOC_KEY_NEXT_GENERATION = "ostrel_about_dlg_ai_timer";
  static constexpr const char* LOC_KEY_SAVE_ERROR = "ostrel_about_dlg_save_error";

  void Fill(const AboutStartDialogParameters& parameters);
  void OnHide() override;
  // "Send", or "Send + 50" with a reward.
  static std::string SendText(const std::shared_ptr<::Vorl::ProductBasic>& reward);
  // A refusal or a failed save, styled by its code; an empty text hides it.
  void ShowError(const std::string& errorText, int32_t errorCode, bool waitForEdit);
  // The text did not change since the dialog opened.
  bool isEdited(const std::string& text) const { return text != _initialText; }
  const std::shared_ptr<::Vorl::ProductBasic>& reward() const { return _reward; }
  // Flies the reward from the send button, then runs `then` (at once without a reward).
  void FlyRewardThen(std::function<void()> then);

 private:
  void OnSendButtonClick();
  void OnAIButtonClick();
  void OnCancelButtonClick();
  void OnInputChanged(const std::string& text);
  void SetGenerationAvailable(bool available);
  void OnTimerEnded();

  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::InputField, _inputField);
  VORL_PART(engine::SceneObject, _errorTextContainer);
  VORL_PART(engine::Text, _errorText);
  VORL_PART(engine::Text, _errorIcon);
  VORL_PART(engine::Image, _errorBg);
  VORL_BUTTON(_sendButton, OnSendButtonClick());
  VORL_PART(engine::Text, _sendButtonText);
  VORL_BUTTON(_generateButton, OnAIButtonClick());
  VORL_PART(engine::Text, _generateButtonText);
  VORL_PART(Widgets::TimerEx, _timer);
  VORL_BUTTON(_cancelButton, OnCancelButtonClick());
  VORL_PART(engine::Text, _cancelButtonText);
  VORL_PART(engine::SceneObject, _animationSourceRt);
  std::shared_ptr<::Vorl::ProductBasic> _reward;
  std::string _initialText;
  AboutDialogErrorSettings _errorSettings;
  bool _timerHooked = false;
  bool _inputHooked = false;
};

}  // namespace Vorl::FeatureDialogs
