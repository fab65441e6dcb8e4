/*
 * Shows a poll, tracks the one chosen answer and sends it or a refusal to the vote service. Fill
 * builds a button row per answer; a press on a row records the answer and shows the comment input
 * if the answer takes text. Sending checks the selection and the comment's length first, then
 * hands the request to the model, whose callbacks either hide the view or show the error. Fill can
 * run again on the same view, so it resets the selection, the input and the rows.
 */
#include "dialogs/games/VoteDialog.h"

#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/Utf8.h"
#include "net/records/PathTemplateRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI::Dialogs {

namespace {

constexpr const char* kTextAnswer = "text";

// Puts the number into the localized message: with 250 the fallback for the upper limit reads "No
// more than 250 characters".
std::string Limit(const char* key, const char* fallback, size_t amount) {
  return ::Vorl::Config::ReplaceAll(LocalizationData::instance().GetString(key, fallback), "{amount}", std::to_string(amount));
}

}  // namespace

VORL_DIALOG_RESOURCE(VoteDialog, "VoteDlg", VoteDialogView)
VORL_GALLERY_SAMPLE(VoteDialog, "first purchase", [] {
  VoteModel poll;
  poll.id = ::Vorl::Config::VoteTypeEnum::FirstPurchase;
  poll.title = "How was your purchase?";
  poll.description = "Tell us what you think and get a gift!";
  poll.answers = {{"1", "", "Great, all went well", ""}, {"2", "", "It took too long", ""}, {"3", "text", "Something else", "Your comment"}};
  poll.sendButtonText = "Send";
  poll.declineButtonText = "Not now";
  poll.hintText = "Pick an answer first";
  return std::any(VoteDialogParameters{poll});
})

void VoteDialog::SendVote(const std::string& answerId, const std::string& text, std::function<void()> onCompleted,
                          std::function<void(const std::string&)> onError) {
  SendPopupButtonClick("VoteDialog", "send");
  // With no collaborators there is no service either; the failure goes to onError so that the
  // waiting request still gets an answer.
  UI::IVoteAnswers* service = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->voteService : nullptr;
  if (!service) {
    if (onError) onError("no vote service");
    return;
  }
  service->SendVoteAnswer(voteModel().id, answerId, text, std::move(onCompleted), std::move(onError));
}

void VoteDialog::SendDeclineVote() {
  SendPopupButtonClick("VoteDialog", "decline");
  if (UI::IVoteAnswers* service = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->voteService : nullptr) service->SendDecline(voteModel().id);
}

void VoteDialogView::Fill(const VoteDialogParameters& parameters) {
  const VoteModel& poll = parameters.voteModel;
  _title->SetText(poll.title);
  _description->SetText(poll.description);
  if (_buttonText) _buttonText->SetText(poll.sendButtonText);
  if (_declineButtonText) _declineButtonText->SetText(poll.declineButtonText);
  if (_hintText) _hintText->SetText(poll.hintText);
  if (_hintContainer) _hintContainer->SetActive(false);
  _advancedInput->sceneObject()->SetActive(false);
  _advancedInput->SetText("");
  _advancedInput->SetSubmitButton(_sendButton);
  _validationErrorText->sceneObject()->SetActive(false);
  // The input outlives a refill, so the listener is added once; otherwise each Fill would add
  // another and one edit would be handled several times.
  if (!_listening) {
    _listening = true;
    _advancedInput->onValueChanged.AddListener([this](const std::string& text) { OnCommentChanged(text); });
  }
  _hasSelection = false;
  _answers = poll.answers;
  // The rows of an earlier fill go first, and the pointers to their buttons and parts with them,
  // so nothing here refers to a destroyed object.
  for (engine::Button* button : _answerButtons) engine::SceneObject::Destroy(button->sceneObject());
  _answerButtons.clear();
  _answerParts.clear();
  engine::SceneObject* toggle = engine::Prefabs::FindTemplate(sceneObject(), "_togglePrefab");
  if (!toggle || !_answersContent) return;
  for (size_t i = 0; i < _answers.size(); ++i) {
    engine::SceneObject* made = engine::Instantiate(toggle, _answersContent);
    made->SetActive(true);
    // A deque grows at its end without moving the elements already in it, so the parts of earlier
    // rows stay where they were bound.
    AnswerParts& parts = _answerParts.emplace_back();
    parts.BindDeclaredParts(engine::TemplateParts(made));
    if (parts._text) parts._text->SetText(_answers[i].text);
    if (parts._checkmark) parts._checkmark->SetActive(false);
    auto* button = made->FindComponent<engine::Button>();
    if (!button) {
      _answerParts.pop_back();
      continue;
    }
    // The listener keeps an index and a weak handle, not a pointer to the answer: the view may be
    // gone at the press, and the bounds check covers a list that a later fill made shorter.
    button->onClick.AddListener([self = weak<VoteDialogView>(), i] {
      if (auto* view = self.get(); view && i < view->_answers.size()) view->OnToggleChanged(view->_answers[i], true);
    });
    _answerButtons.push_back(button);
  }
}

void VoteDialogView::OnToggleChanged(const ::Vorl::Config::VoteAnswerInfo& answer, bool isOn) {
  if (!isOn) return;
  _selectedAnswer = answer;
  _hasSelection = true;
  if (_hintContainer) _hintContainer->SetActive(false);
  // One answer at a time: the others' marks go off.
  for (size_t i = 0; i < _answerButtons.size() && i < _answers.size(); ++i)
    if (_answerParts[i]._checkmark) _answerParts[i]._checkmark->SetActive(_answers[i].id == answer.id);
  const bool comment = answer.type == kTextAnswer;
  _advancedInput->sceneObject()->SetActive(comment);
  if (comment) {
    // An answer without a placeholder leaves the input's current one in place.
    if (!answer.placeholder.empty()) _advancedInput->SetPlaceholder(answer.placeholder);
    _advancedInput->ActivateInputField();
  } else {
    // The length messages concern the comment, so they go away with the input.
    _validationErrorText->sceneObject()->SetActive(false);
  }
}

void VoteDialogView::OnCommentChanged(const std::string& text) {
  // Counted in characters, not bytes, so a letter of several bytes counts once. At 249 nothing
  // happens; from 250 on the message is shown.
  if (::Vorl::Utils::Utf8::Length(text) < VoteDialog::kMaxCommentLength) return;
  SetErrorText(Limit("ostrel_max_symbol_validate_title", "No more than {amount} characters", VoteDialog::kMaxCommentLength));
}

void VoteDialogView::OnSendPressed() {
  if (!_hasSelection) {
    if (_hintContainer) _hintContainer->SetActive(true);
    FrameworkStatistics::Send("hint_show", "not_selected_hint", "VoteDialog");
    return;
  }
  const bool comment = _selectedAnswer.type == kTextAnswer;
  const std::string text = comment ? _advancedInput->text() : std::string();
  // Three characters are refused and four pass. Other answer types skip this check and are sent
  // with an empty text.
  if (comment && ::Vorl::Utils::Utf8::Length(text) < VoteDialog::kMinCommentLength) {
    SetErrorText(Limit("ostrel_min_symbol_validate_title", "At least {amount} characters", VoteDialog::kMinCommentLength));
    return;
  }
  VoteDialog* model = _model();
  if (!model) return;
  // Copied with the text because the request works on its own values: a different choice made
  // while it runs must not change what is sent.
  const std::string answerId = _selectedAnswer.id;
  auto self = weak<VoteDialogView>();
  // The answer goes once; a failure says why and lets it be sent again.
  StartCallbackRequest(_sendButton, [model, self, answerId, text](auto done, auto failed) {
    model->SendVote(
        answerId, text,
        [done, self] {
          // The request is finished before the view is looked up, since the reply may come after
          // the view has gone.
          done();
          if (auto* view = self.get()) view->Hide();
        },
        [failed, self](const std::string& error) {
          failed(error);
          if (auto* view = self.get()) view->SetErrorText(error);
        });
  });
}

void VoteDialogView::OnDeclinePressed() {
  RunOnce(_declineButton, [this] {
    // The refusal is sent without waiting for a reply, and the view hides even when no service
    // took it.
    if (VoteDialog* model = _model()) model->SendDeclineVote();
    Hide();
  });
}

void VoteDialogView::SetErrorText(const std::string& text) {
  _validationErrorText->SetText(text);
  _validationErrorText->sceneObject()->SetActive(true);
}

bool VoteDialogView::isHintShown() const { return _hintContainer && _hintContainer->isActive(); }
bool VoteDialogView::isInputShown() const { return _advancedInput->sceneObject()->isActive(); }
std::string VoteDialogView::errorText() const {
  // The text part keeps its last message while hidden, so visibility decides whether there is an
  // error.
  return _validationErrorText->sceneObject()->isActive() ? _validationErrorText->text() : std::string();
}

}  // namespace Vorl::UI::Dialogs
