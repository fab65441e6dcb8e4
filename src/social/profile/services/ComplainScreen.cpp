/*
 * Takes a complaint from the form to the server and then leaves the screen. The view builds the
 * drop-down from a fixed reason table, checks the input and hands reason and comment to the model.
 * The model hides the player locally for a photo complaint, sends, and undoes that hiding on
 * failure. A success starts a delayed return, whose handle the model keeps so that hiding the
 * screen earlier cancels it.
 */
#include "social/profile/services/ComplainScreen.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/StoryEventContestRecords.h"
#include "social/profile/services/SupportForms.h"
#include "ui/dialogs/common/SupportService.h"
#include "ui/framework/FooterInfoMessage.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(ComplainScreen, "ComplainScreen", ComplainScreenView)
VORL_GALLERY_SAMPLE(ComplainScreen, "default", [] { return std::any(ComplainScreenParameter{uint64_t{612}}); })

namespace {
// Must stay equal to the id of the LOC_KEY_PHOTO row in kReasons, since SendComplaint hides the
// player by this number alone.
constexpr int32_t kPhotoReason = 2;
struct Reason {
  int32_t id;
  const char* key;
  const char* fallback;
};
// The ids go to the server as the reason number, while the order sets the drop-down rows. The id 0
// entry has to stay first: OnShow preselects row 0, and OnSendPressed takes id 0 as nothing
// chosen.
const Reason kReasons[] = {
    {0, ComplainScreenView::LOC_KEY_DEFAULT, "Select Complaint Type"},
    {1, ComplainScreenView::LOC_KEY_SPAM, "SPAM"},
    {2, ComplainScreenView::LOC_KEY_PHOTO, "Incorrect Photo"},
    {3, ComplainScreenView::LOC_KEY_ABUSE, "Abuse"},
    {4, ComplainScreenView::LOC_KEY_MAT, "Swear"},
    {5, ComplainScreenView::LOC_KEY_NAME, "Incorrect Name"},
    {6, ComplainScreenView::LOC_KEY_OTHER, "Other"},
    {7, ComplainScreenView::LOC_KEY_CHILD_POLICY, "Violation of child safety policy"},
};
}  // namespace

// ---- Model

bool ComplainScreen::Accepts(const ComplainScreenParameter& parameter) const {
  // A card without a player names nobody: the screen keeps whom it had.
  if (auto* card = std::get_if<std::shared_ptr<ShortProfile>>(&parameter)) return *card != nullptr;
  // A bare id is taken as it is, 0 included.
  return true;
}

void ComplainScreen::OnParameter(const ComplainScreenParameter& parameter) {
  // The card is dereferenced without a check here; Accepts is what turns a null one down.
  if (auto* card = std::get_if<std::shared_ptr<ShortProfile>>(&parameter)) _userId = (*card)->userId;
  else _userId = std::get<uint64_t>(parameter);
}

engine::Routine ComplainScreen::OnHiding(UI::ProgressStatePtr state) {
  // A return still waiting out its delay is stopped, or it would navigate back again from whatever
  // screen had followed.
  if (!_hidingCoroutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_hidingCoroutine);
  _hidingCoroutine = {};
  co_await AScreenWith::OnHiding(std::move(state));
}

void ComplainScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

engine::Routine ComplainScreen::SendComplaint(UI::ProgressStatePtr state, int32_t reason, std::string comment) {
  // A wrong photo is not shown again at once: the player is hidden locally, without a request,
  // and shown again should the complaint not reach the server.
  bool hidden = false;
  // `hidden` keeps the result of the local add, so a failed send takes the player off the list
  // only if this call reported putting them on it.
  if (reason == kPhotoReason && _links && _links->playerStats) hidden = _links->playerStats->blackList().AddToBlackListLocal(_userId);
  co_await TrySend(std::move(state), _userId, reason, std::move(comment), hidden);
}

// The player is taken when the send starts: reopening the screen for someone else while the
// answer is on its way must not move the complaint, or its undo, onto them.
engine::Routine ComplainScreen::TrySend(UI::ProgressStatePtr state, uint64_t userId, int32_t reason, std::string comment,
                                       bool hidLocally) {
  // Holds the screen for the whole send, as _links and _hidingCoroutine are used after the wait.
  auto keep = shared_from_this();
  if (_isVerbose)
    Logg::Log("COMPLAIN_DATA: ID: " + std::to_string(userId) + ", ReasonNum: " + std::to_string(reason) + ", Comment: " + comment);
  // The request gets a state of its own, so `state` ends only after the undo and the message are
  // done.
  auto sent = std::make_shared<Merovint::Utils::ProgressState>();
  co_await SupportService::SendComplaint(sent, _links ? _links->backendConnection : nullptr, userId, reason, std::move(comment));
  if (!sent->isSuccess()) {
    if (hidLocally && _links && _links->playerStats) _links->playerStats->blackList().RemoveFromBlackListLocal(userId);
    SupportForms::ShowSendError();
    state->OnFailed(sent->error());
    co_return;
  }
  SupportForms::ShowSendOk();
  state->Complete();
  // Runs as a separate coroutine, so the request is already complete while the exit delay passes.
  _hidingCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(DelayExit());
}

engine::Routine ComplainScreen::DelayExit() {
  // Only a weak reference spans the delay: the pending return does not keep a closed screen alive,
  // and does nothing once it is gone.
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  co_await engine::WaitSeconds(_exitDelay);
  if (auto screen = std::static_pointer_cast<ComplainScreen>(self.lock())) {
    // Cleared before navigating, because OnHiding stops whatever this handle names, and here that
    // would be the very coroutine making the call.
    screen->_hidingCoroutine = {};
    screen->GoPreviousScreen();
  }
}

// ---- View

void ComplainScreenView::OnShow() {
  SupportForms::AttachBar(_footerBar);
  _complainList.clear();
  std::vector<std::string> options;
  for (const Reason& reason : kReasons) {
    std::string text = LocalizationData::instance().GetString(reason.key, reason.fallback);
    // The text is copied here and moved only on the next line. Both lists grow together, so row N
    // of the drop-down is entry N of _complainList.
    _complainList.emplace_back(text, reason.id);
    options.push_back(std::move(text));
  }
  _dropdownSubject->SetOptions(options);
  _dropdownSubject->SetValueWithoutNotify(0);
  _sendButton->SetInteractable(true);
  ResetFrames();
  // A registration of 0 means none is held, so a repeated OnShow does not add a second handler.
  // The handler clears the red marks when the footer hides, and holds the view weakly.
  if (UI::Openers::hasInstance() && !_footerRegistration)
    _footerRegistration = UI::Openers::instance()->footer()->onFooterHide.Add([self = weak<ComplainScreenView>()] {
      if (auto* v = self.get()) v->ResetFrames();
    });
}

void ComplainScreenView::OnHide() {
  SupportForms::HideMessage();
  SupportForms::AttachBar(nullptr);
  if (UI::Openers::hasInstance() && _footerRegistration) UI::Openers::instance()->footer()->onFooterHide.RemoveRegistration(_footerRegistration);
  // Back to 0 so that the next OnShow registers again.
  _footerRegistration = 0;
}

void ComplainScreenView::ResetFrames() {
  SupportForms::MarkFrame(_dropdownImg, false);
  SupportForms::MarkFrame(_commentsImg, false);
}

void ComplainScreenView::OnSendPressed() {
  auto* model = _viewModel();
  if (!model) return;
  // The list's entries are the drop-down's rows in order: the shown row names its reason even when
  // two localised texts read the same.
  const int index = _dropdownSubject->value();
  // Row 2 gives id 2, the photo reason; an index of -1 or one past the end gives 0 and is refused
  // below like the placeholder.
  const int32_t reason = index >= 0 && static_cast<size_t>(index) < _complainList.size() ? _complainList[index].second : 0;
  const std::string comment = _fieldReason->text();
  ResetFrames();
  // Both frames are set before the check, so a form lacking reason and comment shows both faults
  // at one press.
  SupportForms::MarkFrame(_dropdownImg, reason == 0);
  SupportForms::MarkFrame(_commentsImg, comment.empty());
  if (reason == 0 || comment.empty()) {
    SupportForms::ShowFieldsError();
    return;
  }
  StartRequest(_sendButton, [model, reason, comment](UI::ProgressStatePtr state) {
    return model->SendComplaint(std::move(state), reason, comment);
  });
}

void ComplainScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl
