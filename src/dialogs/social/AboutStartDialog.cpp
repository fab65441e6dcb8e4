/*
 * Lets the player write an about-me text and send it, turn to the AI help, or cancel. A send runs
 * from the view to the model and on to the about service; success comes back through the reward
 * flight to the completion callback, and failure comes back as an error panel with the buttons
 * usable again. Fill() prepares each showing, and its order matters, since later calls override
 * button and timer states set earlier. Listeners on the input and the timer are guarded by flags
 * so that repeated showings do not add them twice.
 */
#include "dialogs/social/AboutStartDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/DateUtils.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AboutFlow.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::FeatureDialogs {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

namespace {
// Replaces one occurrence only, and a text without the placeholder comes back unchanged: "Send +
// {amount}" with 50 gives "Send + 50".
std::string AboutReplaceFirst(std::string text, const std::string& what, const std::string& with) {
  if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}
}  // namespace

VORL_DIALOG_RESOURCE(AboutStartDialog, "AboutStartDlg", AboutStartDialogView)
VORL_GALLERY_SAMPLE(AboutStartDialog, "first_text", [] {
  AboutStartDialogParameters p;
  p.reward = std::make_shared<ProductBasic>(ProductBasic{50, ProductType::Coins});
  p.isGenerationAvailable = true;
  p.descriptionText = "Fill out a little about yourself to find like-minded people";
  p.cancelButtonText = "Cancel";
  return std::any(p);
})
VORL_GALLERY_SAMPLE(AboutStartDialog, "refused", [] {
  AboutStartDialogParameters p;
  p.inputText = "I love <b>long</b> walks & chess";
  // Code 4 has a style of its own, so this sample shows that sign and not the general warning.
  p.errorCode = 4;
  p.errorText = "The text did not pass moderation";
  p.nextGenerationTs = Utils::DateUtils::TimeNowUnixTimestamp() + 2 * 3600;  // the help is back in two hours
  p.descriptionText = "Fill out a little about yourself to find like-minded people";
  p.cancelButtonText = "Cancel";
  return std::any(p);
})

UI::IAboutFlow* AboutStartDialog::Service() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->aboutService : nullptr; }

// Copies what the later button presses need; _isGeneratedText tells whether the starting text came
// from the generator.
void AboutStartDialog::OnParameter(const AboutStartDialogParameters& p) {
  _onCompleted = p.onCompleted;
  _isGeneratedText = p.isGenerated;
  _customStatPlc = p.fromPlace;
}

void AboutStartDialog::OnSendButtonClick(const std::string& text, bool isEdited, std::function<void()> done,
                                         std::function<void(const std::string&)> failed) {
  UI::IAboutFlow* service = Service();
  // Nothing can be sent, but the caller still has to hear back, or its request would stay open.
  if (text.empty() || !service) {
    if (failed) failed("");
    return;
  }
  Statistic::Send("click_button", "Send", "AboutStartDialog");
  // The callbacks below carry their own copy, so the completion does not depend on the member when
  // the answer arrives.
  auto onCompleted = _onCompleted;
  // The model is held by the request helper until one of the two answers.
  service->SaveAboutText(
      text, _isGeneratedText && !isEdited,
      [this, done, onCompleted] {
        if (done) done();
        auto* view = _view();
        auto finish = [this, onCompleted, view] {
          // Hides only the view the text was sent from. If the model has another view by then, or
          // none, that is left alone and the completion still runs.
          if (view && _view() == view) view->Hide();
          if (onCompleted) onCompleted();
        };
        if (view) view->FlyRewardThen(std::move(finish));
        else finish();
      },
      [this, failed](AboutGenerateErrorCodes code, const std::string& error) {
        // The server's words for a rule the text broke; a plain failure says to try again.
        const std::string shown = code != AboutGenerateErrorCodes::None && !error.empty()
                                      ? error
                                      : UI::Dialogs::Loc(AboutStartDialogView::LOC_KEY_SAVE_ERROR,
                                                         "The text was not saved, please try again");
        // The last argument leaves the send button alone, so the same text can be tried again.
        if (auto* view = _view()) view->ShowError(shown, static_cast<int32_t>(code), false);
        if (failed) failed(error);
      });
}

// Hides this dialog before the next one is requested. The completion callback is not run here;
// saving and cancelling do that.
void AboutStartDialog::OnAIButtonClick() {
  if (!_parameter.isGenerationAvailable) return;
  UI::IAboutFlow* service = Service();
  Statistic::Send("click_button", "AIHelp", "AboutStartDialog");
  if (auto* view = _view()) view->Hide();
  if (service) service->ShowAIHelpDialog();
}

// The service hears of the cancel first, then the completion runs, and the hide comes last, unlike
// after a save, where the hide precedes the completion.
void AboutStartDialog::OnCancelButtonClick() {
  auto onCompleted = _onCompleted;
  UI::IAboutFlow* service = Service();
  Statistic::Send("click_button", "Cancel", "AboutStartDialog");
  if (service) service->SendAboutCancelled();
  if (onCompleted) onCompleted();
  if (auto* view = _view()) view->Hide();
}

// No reward and a reward of zero both give the plain caption; a count of 50 gives "Send + 50" with
// the default text.
std::string AboutStartDialogView::SendText(const std::shared_ptr<ProductBasic>& reward) {
  if (!reward || reward->count == 0) return Loc(LOC_KEY_SEND, "Send");
  return AboutReplaceFirst(Loc(LOC_KEY_SEND_REWARD, "Send + {amount}"), "{amount}", std::to_string(reward->count));
}

void AboutStartDialogView::Fill(const AboutStartDialogParameters& p) {
  // An empty reward becomes null, so the flight code needs to test the pointer only.
  _reward = p.reward && p.reward->count > 0 ? p.reward : nullptr;
  _initialText = p.inputText;
  SetText(_descriptionText, p.descriptionText);
  SetText(_sendButtonText, SendText(_reward));
  SetText(_cancelButtonText, p.cancelButtonText.empty() ? Loc("ostrel_cancel", "Cancel") : p.cancelButtonText);
  // Fill() can run again on the same view, and a second listener would handle each edit twice.
  if (!_inputHooked) {
    _inputField->onValueChanged.AddListener([self = weak<AboutStartDialogView>()](const std::string& text) {
      if (auto* view = self.get()) view->OnInputChanged(text);
    });
    _inputHooked = true;
  }
  _inputField->SetPlaceholder(Loc(LOC_INPUT_EXAMPLE, "Input your text here..."));
  _inputField->SetTextWithoutNotify(p.inputText);
  _inputField->SetSubmitButton(_sendButton);
  // The text was set without a notification, so OnInputChanged() has not run and the button's
  // state is set by hand.
  _sendButton->SetInteractable(!p.inputText.empty());
  _cancelButton->SetInteractable(true);

  // Also hides the timer, so it has to come before the countdown is started.
  SetGenerationAvailable(p.isGenerationAvailable);
  if (!p.isGenerationAvailable && _timer) {
    const Utils::DateTime end = Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(p.nextGenerationTs)).ToLocalTime();
    if (end >= Widgets::TimerBase::Now()) {
      if (!_timerHooked) {
        _timer->onTimerEnded += [self = weak<AboutStartDialogView>()] {
          if (auto* view = self.get()) view->OnTimerEnded();
        };
        _timerHooked = true;
      }
      _timer->SetEndTime(end);
    }
  }
  // Comes last because a refusal disables the send button, which a non-empty text has just enabled
  // above.
  ShowError(p.errorText, p.errorCode, true);
}

// The listeners and the flag are reset together so that the next Fill() hooks the timer again. The
// input's listener stays, and so does its flag.
void AboutStartDialogView::OnHide() {
  if (_timer && _timerHooked) {
    _timer->onTimerEnded.Clear();
    _timerHooked = false;
  }
  AnimatedAppearDialogView::OnHide();
}

void AboutStartDialogView::SetGenerationAvailable(bool available) {
  SetText(_generateButtonText, available ? Loc(LOC_KEY_AI_BUTTON, "AI Help") : Loc(LOC_KEY_NEXT_GENERATION, "Regenerate in "));
  _generateButton->SetInteractable(available);
  if (_timer) _timer->Show(false);
}

void AboutStartDialogView::OnTimerEnded() { SetGenerationAvailable(true); }

// An empty text hides the panel and leaves the send button as it is. The code picks the look only,
// never the wording.
void AboutStartDialogView::ShowError(const std::string& errorText, int32_t errorCode, bool waitForEdit) {
  if (errorText.empty()) {
    SetShown(_errorTextContainer, false);
    return;
  }
  const AboutDialogErrorSetting& style = _errorSettings.GetErrorSetting(errorCode);
  SetText(_errorIcon, style.icon);
  if (_errorIcon) _errorIcon->SetColor(style.iconColor);
  SetText(_errorText, errorText);
  if (_errorText) _errorText->SetColor(style.textColor);
  if (_errorBg) _errorBg->SetColor(style.bgColor);
  SetShown(_errorTextContainer, true);
  // After a refusal the next edit that leaves a text gives send back; a failed save may be sent again as it is.
  if (waitForEdit) _sendButton->SetInteractable(false);
}

// While a send is running the button belongs to that request; enabling it on an edit would allow a
// second send.
void AboutStartDialogView::OnInputChanged(const std::string& text) {
  if (IsRequestRunning(_sendButton)) return;
  _sendButton->SetInteractable(!text.empty());
}

// Calls or hands over the continuation on every path, because the completion of the save hangs on
// it.
void AboutStartDialogView::FlyRewardThen(std::function<void()> then) {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if (_reward && animator) {
    engine::RectTransform* from = _animationSourceRt ? engine::RectTransform::Of(_animationSourceRt)
                                                     : engine::RectTransform::Of(_sendButton->sceneObject());
    // Animate() is judged by the count of collected sequences: 2 before and 3 after means a flight
    // was added, 2 and 2 means none, and the continuation is then called directly.
    const size_t before = animator->collectedSequences();
    animator->Animate(_reward->id, from, static_cast<int64_t>(_reward->count), nullptr);
    if (animator->collectedSequences() > before) {
      // The flight belongs to the animator; the dialog goes at once and the completion follows the flight.
      animator->Flush(nullptr, std::move(then));
      return;
    }
  }
  then();
}

void AboutStartDialogView::OnSendButtonClick() {
  const std::string text = _inputField->text();
  if (text.empty()) return;
  const bool edited = isEdited(text);
  // Cancel is blocked while the save runs. A failure enables it again below; after a success the
  // next Fill() does.
  _cancelButton->SetInteractable(false);
  StartCallbackRequest(_sendButton, [model = _model(), text, edited, self = weak<AboutStartDialogView>()](auto done, auto failed) {
    // The failure callback is wrapped so that cancel comes back before the request itself is
    // ended.
    model->OnSendButtonClick(text, edited, std::move(done), [failed, self](const std::string& error) {
      if (auto* view = self.get()) view->_cancelButton->SetInteractable(true);
      failed(error);
    });
  });
}

void AboutStartDialogView::OnAIButtonClick() {
  RunOnce(_generateButton, [this] {
    if (auto* model = _model()) model->OnAIButtonClick();
  });
}

void AboutStartDialogView::OnCancelButtonClick() {
  RunOnce(_cancelButton, [this] {
    if (auto* model = _model()) model->OnCancelButtonClick();
  });
}

}  // namespace Vorl::FeatureDialogs
