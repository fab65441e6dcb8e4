/*
 * Runs a survey one question at a time: the player picks a mark, may add a comment, and each
 * answer goes to the backend as the player moves on. `Fill` only parks the question; `OnShow`
 * starts the routine that fades it in, makes it current and finally resets the mark. While
 * `_isChangeQuestionAnimationPlaying` is set, marks and buttons are ignored, so whatever sets it
 * must lead to a path that clears it. Closing opens a second dialog that asks for confirmation,
 * and the two hand the question number back and forth.
 */
#include "dialogs/games/InterviewDialog.h"

#include <algorithm>
#include <cstdlib>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/AccountRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/UIManager.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(InterviewDialog, "InterviewDlg", InterviewDialogView)
VORL_DIALOG_RESOURCE(InterviewAcceptExitDialog, "InterviewAcceptExitDlg", InterviewAcceptExitDialogView)

namespace {

// An upper bound for the search in `BindTemplateParts`; the template decides how many marks there
// really are.
constexpr int kMaxMarks = 10;

std::string InterviewText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// "#RRGGBB" or "#RRGGBBAA" from the template; `fallback` otherwise.
engine::Color TemplateColour(const engine::SceneObject* object, const char* property, engine::Color fallback) {
  // Each channel is two hex digits divided by 255: "#FF8000" gives red 1, green about 0.5, blue 0
  // and alpha 1. Alpha is read only from nine characters up, so a single trailing digit is
  // ignored. Digits that aren't hex count as 0 and don't bring the fallback.
  const std::optional<std::string> value = engine::TemplateValue(object, property);
  if (!value || value->size() < 7 || (*value)[0] != '#') return fallback;
  auto channel = [&](size_t at) { return static_cast<float>(std::strtol(value->substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5), value->size() >= 9 ? channel(7) : 1.0f};
}

engine::Color White(float alpha) { return {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)}; }

// A straight blend of all four channels: from alpha 0.8 to 0 at `p` 0.25 gives 0.6. `p` is
// clamped, so the result never overshoots either colour.
engine::Color Towards(engine::Color from, engine::Color to, float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p, from.a + (to.a - from.a) * p};
}

// The last two arguments of the request are left empty and nothing is returned, so callers go on
// without learning whether it arrived. `Request` is the plain record type, because `decltype` of
// the parameter would carry a const reference into the template argument.
void SendWithoutAnswer(const UI::AppLinks* links, const auto& request) {
  if (!links || !links->backendConnection) {
    Logg::LogError("[InterviewDialog] No backend to send the survey's answer");
    return;
  }
  using Request = std::decay_t<decltype(request)>;
  links->backendConnection->SendServerRequestAsync<Request, Network::ServerResponseBase>(request, {}, {});
}

// The other one of the pair, at `number`: through the facade, or the links' manager where the app
// has no facade.
template <class TDialog>
void OpenAt(const UI::AppLinks* links, int32_t number) {
  // The facade takes the number itself, the manager takes it wrapped. `std::any` remembers the
  // exact type, so the number has to stay an `int32_t`. With neither present nothing opens.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<TDialog>(number);
  else if (links && links->uiManager) links->uiManager->ShowDialog<TDialog>(std::any(number));
}

}  // namespace

// ---- the survey

std::shared_ptr<Config::InterviewConfig> InterviewDialog::config() { return GameConfig::ModuleConfig<Config::InterviewConfig>(); }

std::optional<InterviewQuestion> InterviewDialog::GetQuestion(int32_t number) {
  const auto record = config();
  // Numbers start at 1: with two questions, 1 and 2 are found, while 0 and 3 give nothing. The
  // list's index is one less.
  if (!record || number < 1 || number > static_cast<int32_t>(record->questions.size())) return std::nullopt;
  return InterviewQuestion{number, static_cast<int32_t>(record->questions.size()), record->questions[static_cast<size_t>(number - 1)]};
}

void InterviewDialog::OnParameter(const int32_t&) { _customStatVal = "SurveyDialog"; }

// Sent for every question, not just the last, and the click statistic goes with each. Without a
// configuration the survey's number is 0.
void InterviewDialog::SendInterviewAnswer(const InterviewAnswer& answer) {
  SendPopupButtonClick("send_answers_survey_click");
  const auto record = config();
  Network::InterviewAnswerRequest request;
  request.number = record ? record->number : 0;
  request.askNumber = answer.questionNumber;
  request.answer = answer.comment;
  request.mark = answer.mark;
  SendWithoutAnswer(_links, request);
}

void InterviewDialog::SendClose(bool success) {
  const auto record = config();
  Network::InterviewCloseRequest request;
  request.number = record ? record->number : 0;
  request.success = success;
  SendWithoutAnswer(_links, request);
}

// No close request goes out here: the survey counts as left only when the exit dialog's exit
// button is pressed. That dialog gets the question number so it can lead back to it.
void InterviewDialog::OnClickClose(int32_t questionNumber) {
  OpenAt<InterviewAcceptExitDialog>(_links, questionNumber);
  if (auto* view = _view()) view->HideClick();
}

void InterviewDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  // Cleared so that binding again doesn't append the same marks twice.
  _markImages.clear();
  _markButtons.clear();
  for (int i = 0; i < kMaxMarks; ++i) {
    auto* image = parts.Find<engine::Image>("_markImage" + std::to_string(i));
    // The first gap ends the search: with images 0 to 4 present and 5 absent there are five marks,
    // even if 6 exists.
    if (!image) break;
    _markImages.push_back(image);
    auto* button = image->sceneObject()->FindComponent<engine::Button>();
    // Stored even when null, so both lists stay the same length and mark `n` is at index `n - 1`
    // in each.
    _markButtons.push_back(button);
    // The listener holds the view weakly, so a press after the view is gone does nothing. The mark
    // is captured by value, as `i` changes with the loop.
    if (button)
      button->onClick.AddListener([self = weak<InterviewDialogView>(), mark = i + 1] {
        if (auto* view = self.get()) view->SetMark(mark);
      });
  }
  // The fades add this value to their progress each frame, so zero would never finish. The floor
  // of 0.01 limits a fade to about a hundred frames; text that isn't a number parses as 0 and gets
  // the floor too.
  if (const auto speed = engine::TemplateValue(sceneObject(), "animationSpeed")) _animationSpeed = std::max(0.01f, std::strtof(speed->c_str(), nullptr));
  _disabledMarkImageColor = TemplateColour(sceneObject(), "disabledMarkImageColor", _disabledMarkImageColor);
  _disabledAwardColor = TemplateColour(sceneObject(), "disabledAwardColor", _disabledAwardColor);
  _disabledNextQuestionColor = TemplateColour(sceneObject(), "disabledNextQuestionColor", _disabledNextQuestionColor);
}

engine::Button* InterviewDialogView::markButton(int mark) const {
  return mark >= 1 && mark <= static_cast<int>(_markButtons.size()) ? _markButtons[static_cast<size_t>(mark - 1)] : nullptr;
}

// Puts back everything an earlier showing may have changed, including the next button that the
// last question hides. `_currentQuestion` stays empty until the fade-in, so next and send presses
// are refused meanwhile.
void InterviewDialogView::Fill(const int32_t& number) {
  _config = InterviewDialog::config();
  _currentQuestion.reset();
  _pendingQuestion = InterviewDialog::GetQuestion(number);
  _mark = 0;
  _isChangeQuestionAnimationPlaying = false;
  _nextQuestionButton->sceneObject()->SetActive(true);
  _closeButton->sceneObject()->SetActive(_config && _config->closeEnable);
  // The two trailing spaces keep the number apart from the coin sign: a sum of 10 gives "+10
  // :coins:" in the fallback text.
  const std::string coins = std::to_string(_config ? _config->awardSum : 0) + "  ";
  _awardText->SetMarkup(engine::Markup::Format(InterviewText(sendAnswersLocal, "Send answers +{coins}:coins:"), {{"{coins}", coins}}));
  // A question past the last: nothing to rate, only the way out.
  if (!_pendingQuestion) {
    Logg::LogWarning("[InterviewDialog] No question " + std::to_string(number));
    _questionNumberText->SetText("");
    _questionText->SetText("");
  }
}

void InterviewDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  if (_pendingQuestion) {
    StopRoutine(_change);
    // The routine takes the question by value, so the pending one can be reset right after the
    // start. The reset also keeps another `OnShow` from replaying it without a new `Fill`.
    _change = StartRoutine(ChangeQuestionAnimation(*_pendingQuestion));
    _pendingQuestion.reset();
  }
}

void InterviewDialogView::OnHide() {
  // A stopped routine never reaches the line that clears the flag, so it is cleared here.
  StopRoutine(_change);
  _isChangeQuestionAnimationPlaying = false;
  AnimatedAppearDialogView::OnHide();
}

bool InterviewDialogView::isLastQuestion() const { return _currentQuestion && _currentQuestion->number >= _currentQuestion->count; }

void InterviewDialogView::SetGroupAlpha(float alpha) {
  _questionText->SetColor(White(alpha));
  _questionNumberText->SetColor(White(alpha));
}

engine::Routine InterviewDialogView::ChangeQuestionAnimation(InterviewQuestion question) {
  _isChangeQuestionAnimationPlaying = true;
  // The first question has nothing before it to fade out. Any other number fades out first, also
  // when the dialog is reopened in the middle of the survey.
  if (question.number != 1) {
    for (float p = 0; p <= 1.0f; p += _animationSpeed) {
      SetGroupAlpha(1 - p);
      _nextQuestionText->SetColor(White(1 - p));
      // The chosen mark fades from full white, the others from their dimmed colour. On a fresh
      // fill `_mark` is 0, which matches no image.
      for (int i = 0; i < markCount(); ++i)
        _markImages[static_cast<size_t>(i)]->SetColor(i + 1 == _mark ? White(1 - p) : Towards(_disabledMarkImageColor, White(0), p));
      co_await engine::NextFrame{};
    }
    // The loop can stop short of 1: with a step of 0.3 the last pass is at 0.9 and leaves alpha
    // 0.1. The end values are therefore set outright, here and after the fade-in.
    SetGroupAlpha(0);
    _nextQuestionText->SetColor(White(0));
    for (engine::Image* image : _markImages) image->SetColor(White(0));
  }
  // The texts are swapped only now, while they are invisible. `_mark` keeps the old choice until
  // `SetMark(0)` at the end.
  _currentQuestion = question;
  _questionNumberText->SetText(Vorl::Utils::TextUtils::ReplaceAll(Vorl::Utils::TextUtils::ReplaceAll(InterviewText(questionCountLocal, "Question {current}/{total}"), "{current}",
                                                     std::to_string(question.number)),
                                          "{total}", std::to_string(question.count)));
  _questionText->SetText(question.questionText);
  _inputField->SetText("");
  const bool last = question.number >= question.count;
  // The award stays dimmed until the last question has a mark; only `SetMark` lights it.
  _awardText->SetColor(_disabledAwardColor);
  if (last) _nextQuestionButton->sceneObject()->SetActive(false);
  for (float p = 0; p <= 1.0f; p += _animationSpeed) {
    SetGroupAlpha(p);
    for (engine::Image* image : _markImages) image->SetColor(White(p));
    _nextQuestionText->SetColor(last ? White(0) : Towards(White(0), _disabledNextQuestionColor, p));
    co_await engine::NextFrame{};
  }
  SetGroupAlpha(1);
  for (engine::Image* image : _markImages) image->SetColor(White(1));
  _nextQuestionText->SetColor(_disabledNextQuestionColor);
  if (last) _nextQuestionButton->sceneObject()->SetActive(false);
  // Must come before `SetMark(0)`, which returns at once while the flag is set and would leave the
  // previous question's mark in force.
  _isChangeQuestionAnimationPlaying = false;
  _change = {};
  SetMark(0);
}

// Without a valid mark all images are white and the next label is dimmed. With one, all are dimmed
// except the choice: mark 3 lights index 2.
void InterviewDialogView::SetMark(int mark) {
  if (_isChangeQuestionAnimationPlaying) return;
  _mark = mark;
  _awardText->SetColor(_disabledAwardColor);
  // Asked only after `_mark` is stored. The early return below also keeps a mark of 0 from
  // reaching the `mark - 1` index.
  const bool valid = validMark();
  for (engine::Image* image : _markImages) image->SetColor(valid ? _disabledMarkImageColor : White(1));
  if (!valid) {
    _nextQuestionText->SetColor(_disabledAwardColor);
    return;
  }
  _nextQuestionText->SetColor(White(1));
  _markImages[static_cast<size_t>(mark - 1)]->SetColor(White(1));
  if (isLastQuestion()) _awardText->SetColor(White(1));
}

void InterviewDialogView::ShowQuestion(int32_t number) {
  const std::optional<InterviewQuestion> next = InterviewDialog::GetQuestion(number);
  // The check comes before the running routine is stopped, so a missing or empty question leaves
  // the current one on screen.
  if (!next || next->questionText.empty()) {
    Logg::LogError("Question is null or empty!");
    return;
  }
  // Two fades at once would write the same colours and texts, so the old one ends first.
  StopRoutine(_change);
  _change = StartRoutine(ChangeQuestionAnimation(*next));
}

void InterviewDialogView::OnClickNextQuestion() {
  InterviewDialog* model = _model();
  if (_isChangeQuestionAnimationPlaying || !model || !_currentQuestion || !validMark() || isLastQuestion()) return;
  // The comment must be read before the next question is shown, because its routine empties the
  // input field.
  model->SendInterviewAnswer({_currentQuestion->number, _mark, _inputField->text()});
  ShowQuestion(_currentQuestion->number + 1);
}

void InterviewDialogView::OnClickSendAnswers() {
  InterviewDialog* model = _model();
  if (_isChangeQuestionAnimationPlaying || !model || !_currentQuestion || !validMark() || !isLastQuestion()) return;
  // Once: the dialog goes with this press.
  _isChangeQuestionAnimationPlaying = true;
  // The answer goes before the close request, so the last mark is sent while the survey is still
  // open. The flag set above turns away a second press until `OnHide` clears it.
  model->SendInterviewAnswer({_currentQuestion->number, _mark, _inputField->text()});
  model->SendClose(true);
  Hide();
}

void InterviewDialogView::OnClickClose() {
  InterviewDialog* model = _model();
  if (_isChangeQuestionAnimationPlaying || !model) return;
  _isChangeQuestionAnimationPlaying = true;
  // With no current question, as when the number asked for doesn't exist, the exit dialog is given
  // question 1 to return to.
  model->OnClickClose(_currentQuestion ? _currentQuestion->number : 1);
}

// ---- the exit question

void InterviewAcceptExitDialog::OnParameter(const int32_t& number) {
  _customStatVal = "SurveyCloseDialog";
  // Kept for `OnClickReturn`, which reopens the survey at this question.
  _questionNumber = number;
}

void InterviewAcceptExitDialog::OnClickExit() {
  SendPopupButtonClick("exit_from_survey_click");
  Network::InterviewCloseRequest request;
  const auto record = InterviewDialog::config();
  request.number = record ? record->number : 0;
  // Tells the server that the survey was left unfinished; the path through the last question sends
  // true instead.
  request.success = false;
  SendWithoutAnswer(_links, request);
  if (auto* view = _view()) view->HideClick();
}

void InterviewAcceptExitDialog::OnClickReturn() {
  SendPopupButtonClick("return_to_survey_click");
  // The survey is filled anew at the same question, so a mark or comment not yet sent is lost and
  // has to be entered again.
  OpenAt<InterviewDialog>(_links, _questionNumber);
  if (auto* view = _view()) view->Hide();
}

void InterviewAcceptExitDialogView::OnClickExit() {
  RunOnce(_exitButton, [this] {
    if (auto* model = _model()) model->OnClickExit();
  });
}

void InterviewAcceptExitDialogView::OnClickReturn() {
  RunOnce(_returnButton, [this] {
    if (auto* model = _model()) model->OnClickReturn();
  });
}

namespace {
// The world's survey of two questions.
void InterviewSampleConfig() {
  // The survey reads its questions through `GameConfig`, so the module has to be in place before
  // the dialog is filled. `closeEnable` is true here, which makes the close button show.
  engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"interview", true,
        {R"({"title":"Tell us about the game","questions":["What do you like most?","What would you change?"],"closeEnable":true,"awardSum":10,"number":1})"}}});
}
}  // namespace

VORL_GALLERY_SAMPLE(InterviewDialog, "first question", [] {
  InterviewSampleConfig();
  return std::any(int32_t{1});
})
VORL_GALLERY_SAMPLE(InterviewAcceptExitDialog, "default", [] { return std::any(int32_t{2}); })

}  // namespace Vorl::FeatureDialogs
