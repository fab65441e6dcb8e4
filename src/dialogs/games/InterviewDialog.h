#pragma once
// The survey the server starts now and then: one question at a time rated on the mark buttons
// with an optional comment, each answer sent as the player moves on, the last one with the close
// notice that completes it (and earns the promised coins). Leaving early asks first.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine
namespace Vorl::Config {
struct InterviewConfig;
}

namespace Vorl::FeatureDialogs {

struct InterviewQuestion {
  int32_t number = 0;
  int32_t count = 0;
  std::string questionText;
};

struct InterviewAnswer {
  int32_t questionNumber = 0;
  int32_t mark = 0;
  std::string comment;
};

class InterviewDialogView;
class InterviewDialog : public UI::ADialogWith<int32_t, InterviewDialogView> {
 public:
  VORL_UI_MODEL(InterviewDialog)
  bool canClose() const override { return false; }
  static std::shared_ptr<Config::InterviewConfig> config();
  // None below 1 or past the last question.
  static std::optional<InterviewQuestion> GetQuestion(int32_t number);
  void SendInterviewAnswer(const InterviewAnswer& answer);
  // The close notice: completed, or left.
  void SendClose(bool success);
  // The exit question for the question on screen, and this dialog gone as the player's close.
  void OnClickClose(int32_t questionNumber);

 protected:
  std::optional<int32_t> BareShowParameter() const override { return 1; }
  void OnParameter(const int32_t& number) override;
};

class InterviewDialogView : public UI::AnimatedAppearDialogView<InterviewDialog> {
 public:
  static constexpr const char* questionCountLocal = "ostrel_interview_questions_count";
  static constexpr const char* sendAnswersLocal = "ostrel_interview_send_answers";

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const int32_t& number);
  void OnShow() override;
  void OnHide() override;
  void SetMark(int mark);
  void OnClickNextQuestion();
  void OnClickSendAnswers();
  void OnClickClose();

  // What a test reads.
  const std::optional<InterviewQuestion>& currentQuestion() const { return _currentQuestion; }
  int mark() const { return _mark; }
  bool changing() const { return _isChangeQuestionAnimationPlaying; }
  int markCount() const { return static_cast<int>(_markImages.size()); }
  engine::Button* markButton(int mark) const;
  engine::Button* nextQuestionButton() const { return _nextQuestionButton; }
  engine::Button* sendAnswersButton() const { return _sendAnswersButton; }
  engine::Button* closeButton() const { return _closeButton; }
  engine::InputField* inputField() const { return _inputField; }
  engine::Text* questionText() const { return _questionText; }
  engine::Text* questionNumberText() const { return _questionNumberText; }
  engine::Text* awardText() const { return _awardText; }

 private:
  engine::Routine ChangeQuestionAnimation(InterviewQuestion question);
  void ShowQuestion(int32_t number);
  bool isLastQuestion() const;
  bool validMark() const { return _mark >= 1 && _mark <= markCount(); }
  void SetGroupAlpha(float alpha);
  VORL_PART(engine::Text, _questionNumberText);
  VORL_PART(engine::Text, _questionText);
  VORL_PART(engine::InputField, _inputField);
  VORL_BUTTON(_nextQuestionButton, OnClickNextQuestion());
  VORL_PART(engine::Text, _nextQuestionText);
  VORL_BUTTON(_sendAnswersButton, OnClickSendAnswers());
  VORL_PART(engine::Text, _awardText);
  VORL_BUTTON(_closeButton, OnClickClose());
  std::vector<engine::Image*> _markImages;
  std::vector<engine::Button*> _markButtons;
  float _animationSpeed = 0.1f;
  engine::Color _disabledMarkImageColor{1, 1, 1, 0.35f};
  engine::Color _disabledAwardColor{1, 1, 1, 0.5f};
  engine::Color _disabledNextQuestionColor{1, 1, 1, 0.5f};
  std::shared_ptr<Config::InterviewConfig> _config;
  std::optional<InterviewQuestion> _currentQuestion;
  std::optional<InterviewQuestion> _pendingQuestion;
  int _mark = 0;
  bool _isChangeQuestionAnimationPlaying = false;
  engine::RoutineHandle _change;
};

// Leaving the survey early: back to the question on screen, or out (the survey not completed).
class InterviewAcceptExitDialogView;
class InterviewAcceptExitDialog : public UI::ADialogWith<int32_t, InterviewAcceptExitDialogView> {
 public:
  VORL_UI_MODEL(InterviewAcceptExitDialog)
  int32_t questionNumber() const { return _questionNumber; }
  void OnClickExit();
  void OnClickReturn();

 protected:
  std::optional<int32_t> BareShowParameter() const override { return 1; }
  void OnParameter(const int32_t& number) override;

 private:
  int32_t _questionNumber = 1;
};

class InterviewAcceptExitDialogView : public UI::AnimatedAppearDialogView<InterviewAcceptExitDialog> {
 public:
  void Fill(const int32_t&) {}
  void OnClickExit();
  void OnClickReturn();
  engine::Button* exitButton() const { return _exitButton; }
  engine::Button* returnButton() const { return _returnButton; }

 private:
  VORL_BUTTON(_exitButton, OnClickExit());
  VORL_BUTTON(_returnButton, OnClickReturn());
};

}  // namespace Vorl::FeatureDialogs
