#pragma once
// A server-configured poll: the player picks one answer (a text answer with a comment of its own)
// and sends it, or declines the poll. A sent answer closes the dialog; a failed one says why and
// can be sent again.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/VoteAnswers.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Vorl::UI::Dialogs {

struct VoteDialogParameters {
  VoteModel voteModel;
};

class VoteDialogView;
class VoteDialog : public ADialogWith<VoteDialogParameters, VoteDialogView> {
 public:
  VORL_UI_MODEL(VoteDialog)
  using ShowParameters = VoteDialogParameters;
  static constexpr size_t kMinCommentLength = 4;
  static constexpr size_t kMaxCommentLength = 250;

  const VoteModel& voteModel() const { return _voteModel; }
  // Sends the answer through the vote service; the service credits the rewards on success.
  void SendVote(const std::string& answerId, const std::string& text, std::function<void()> onCompleted,
                std::function<void(const std::string&)> onError);
  void SendDeclineVote();

 protected:
  void OnParameter(const VoteDialogParameters& parameters) override { _voteModel = parameters.voteModel; }

 private:
  VoteModel _voteModel;
};

class VoteDialogView : public AnimatedAppearDialogView<VoteDialog> {
 public:
  // Template parts: "_title", "_description", "_buttonText", "_sendButton", "_declineButtonText",
  // "_declineButton", the answer template "_togglePrefab" under "_answersContent", the comment
  // "_advancedInput", "_validationErrorText", "_hintText" in "_hintContainer".
  void Fill(const VoteDialogParameters& parameters);
  void OnToggleChanged(const ::Vorl::Config::VoteAnswerInfo& answer, bool isOn);
  void OnSendPressed();
  void OnDeclinePressed();
  void SetErrorText(const std::string& text);

  const ::Vorl::Config::VoteAnswerInfo* selectedAnswer() const { return _hasSelection ? &_selectedAnswer : nullptr; }
  // The answers' buttons, in order.
  const std::vector<engine::Button*>& answerButtons() const { return _answerButtons; }
  bool isHintShown() const;
  bool isInputShown() const;
  std::string errorText() const;
  engine::InputField* advancedInput() const { return _advancedInput; }

 private:
  void OnCommentChanged(const std::string& text);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::Text, _declineButtonText);
  VORL_PART(engine::InputField, _advancedInput);
  VORL_PART(engine::Text, _validationErrorText);
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  VORL_BUTTON(_sendButton, OnSendPressed());
  VORL_OPTIONAL_BUTTON(_declineButton, OnDeclinePressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _answersContent);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintContainer);
  std::vector<engine::Button*> _answerButtons;
  // The text and the mark of each answer's row, beside its button.
  struct AnswerParts : DeclaredParts {
    VORL_OPTIONAL_PART(engine::Text, _text);
    VORL_OPTIONAL_PART(engine::SceneObject, _checkmark);
  };
  std::deque<AnswerParts> _answerParts;
  std::vector<::Vorl::Config::VoteAnswerInfo> _answers;
  ::Vorl::Config::VoteAnswerInfo _selectedAnswer;
  bool _hasSelection = false;
  bool _listening = false;
};

}  // namespace Vorl::UI::Dialogs
