/*
 * Collects a support ticket, checks it and sends it, with the packed logs where the subject wants
 * them. The view offers a placeholder plus the configured subjects and passes the model only a
 * completely filled form. The model builds the request, runs it as a task under the loading
 * spinner and waits for that task to end before judging the answer. Any failure shows an error and
 * fails the caller's state. Success completes it and starts a delayed return, which hiding the
 * screen cancels.
 */
#include "social/profile/services/FeedbackScreen.h"

#include <filesystem>

#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "app/shell/Version.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/common/FileUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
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

VORL_SCREEN_RESOURCE(FeedbackScreen, "FeedbackScreen", FeedbackScreenView)
VORL_GALLERY_SAMPLE(FeedbackScreen, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(FeedbackScreen, "order", [] { return std::any(FeedbackScreenComment{"Order id: GPA.3391-7719"}); })

namespace {
// The log folder as one archive, or none when it could not be made or read. The log writer is
// closed while the folder is packed, so the archive holds whole files, and it starts again,
// appending, whatever became of the archive; the archive file never outlives its reading.
std::optional<Network::FileVorl> PackLogFolder() {
  LogHandler* log = LogHandler::hasInstance() ? LogHandler::instance() : nullptr;
  if (log) log->CloseWriter();
  const std::string archive = Utils::FileUtils::CompressDirectory(LogHandler::logDirectoryPath(), &LogHandler::Mask);
  std::optional<Network::FileVorl> file;
  // `file` stays empty if the reader never calls back, and the caller treats that like a failed
  // archive.
  if (!archive.empty()) Utils::FileUtils::ReadFile(archive, [&](const Network::FileVorl& made) { file = made; });
  if (log) log->StartLogWriting(true);
  if (!archive.empty()) {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing, so the file already read is
    // still returned.
    std::filesystem::remove(archive, ignored);
  }
  return file;
}
}  // namespace

// ---- Model

engine::Routine FeedbackScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A comment belongs to the show that brought it.
  _parameter = {};
  // A plain string is accepted as well and wrapped, since the base screen works with
  // FeedbackScreenComment: "Order id: 7" becomes a comment of that text. The copy is made before
  // the assignment destroys the string `text` points to.
  if (auto* text = std::any_cast<std::string>(&parameter)) parameter = FeedbackScreenComment{*text};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine FeedbackScreen::OnHiding(UI::ProgressStatePtr state) {
  // Stops a delayed return still pending, which would otherwise navigate once more after the user
  // has already left.
  if (!_hidingCoroutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_hidingCoroutine);
  _hidingCoroutine = {};
  co_await AScreenWith::OnHiding(std::move(state));
}

void FeedbackScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

engine::Routine FeedbackScreen::SendFeedback(UI::ProgressStatePtr state, int32_t subjectId, std::string name,
                                             std::string email, std::string comment, bool isNeedSendLogFile) {
  // Keeps the screen alive across the waits, since its members are still used after the answer.
  auto keep = shared_from_this();
  Network::FeedbackSendRequest request;
  request.subjectId = subjectId;
  request.name = std::move(name);
  request.email = std::move(email);
  request.comment = std::move(comment);
  request.deviceInfo = SupportService::DeviceInfo();
  request.osInfo = SupportService::OsInfo();
  request.appVersion = Version::current();
  if (_isVerbose) {
    Logg::Log("DEVICE_INFO: " + request.deviceInfo);
    Logg::Log(request.osInfo);
  }
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  // Shared by every failing exit, so the user's message and the failed `state` always come
  // together.
  auto fail = [state](const std::string& error) {
    SupportForms::ShowSendError();
    state->OnFailed(error);
  };
  if (isNeedSendLogFile) {
    // Packing happens before the task exists, so it runs without the spinner and a failure here
    // sends nothing.
    auto file = PackLogFolder();
    // Without its log the ticket is not what the subject asks for: it fails and may be sent again.
    if (!file) {
      Logg::LogError("[FeedbackScreen] The log folder could not be packed");
      fail("no log file");
      co_return;
    }
    request.logFile = std::move(*file);
  }
  Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr;
  auto answer = std::make_shared<Network::ResponseState<Network::FeedbackSendResponse>>();
  // The task owns copies of the request and of the pointer to `answer`. Its own end says only that
  // the attempt is over; the outcome is read from `answer`.
  auto send = std::make_shared<Merovint::Utils::FunctionalTask>(
      [backend, answer, request](Merovint::Utils::ProgressStatePtr) -> engine::Routine {
        return backend ? backend->SendServerRequestAsync<Network::FeedbackSendRequest, Network::FeedbackSendResponse>(answer, request)
                       : engine::Routine{};
      });
  // With no backend the task gets an empty routine and would leave `answer` untouched, so the
  // failure is recorded beforehand and the check after the wait finds it.
  if (!backend) answer->OnFailed("No backend connection");
  auto ended = std::make_shared<bool>(false);
  // Added before the task starts, so even a task that ends at once sets the flag and the wait
  // below cannot miss it.
  send->AddEndedHandler([ended] { *ended = true; });
  // The spinner runs the send and covers it.
  if (ui) ui->ShowLoadingSpinner(send);
  else send->Start();
  auto finished = [ended] { return *ended; };
  co_await engine::WaitUntil(finished);
  // The spinner goes first, before either result message is shown.
  if (ui) ui->HideLoadingSpinner();
  // Three cases fail: a failed request, which passes on its own error, and a missing result or one
  // with `success` false, which both report "refused".
  if (answer->isFailed() || !answer->result() || !answer->result()->success) {
    fail(answer->isFailed() ? answer->error() : "refused");
    co_return;
  }
  SupportForms::ShowSendOk();
  state->Complete();
  _hidingCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(DelayExit());
}

engine::Routine FeedbackScreen::DelayExit() {
  // The wait holds the screen weakly, so a screen destroyed meanwhile is not brought back to
  // navigate.
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  co_await engine::WaitSeconds(_exitDelay);
  if (auto screen = std::static_pointer_cast<FeedbackScreen>(self.lock())) {
    // Emptied first: navigating back leads to OnHiding, which would otherwise stop this coroutine
    // while it is running.
    screen->_hidingCoroutine = {};
    screen->GoPreviousScreen();
  }
}

// ---- View

void FeedbackScreenView::OnShow() {
  SupportForms::AttachBar(_footerBar);
  _tickets.clear();
  // Subject id 0 marks the placeholder, which OnSendPressed refuses. It takes row 0, so with three
  // configured subjects the rows are 0 to 3 and the first real one is row 1.
  _tickets.emplace_back(0, LocalizationData::instance().GetString(LOCK_KEY_DEFAULT_SUBJECT, DEFAULT_SUBJECT));
  GameConfig* config = engine::Scene::FindFirstOfType<GameConfig>(true);
  // Without a config the placeholder is the only row, and no ticket can be sent from this showing.
  if (config) _tickets.insert(_tickets.end(), config->ticketSubjects.begin(), config->ticketSubjects.end());
  std::vector<std::string> titles;
  for (const auto& ticket : _tickets) titles.push_back(ticket.title);
  _dropdownSubject->SetOptions(titles);
  _dropdownSubject->SetValueWithoutNotify(0);
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // The first name is filled in only for a profile with a non-zero user id; otherwise the field
  // keeps its text.
  if (stats && stats->profile().userId) _fieldName->SetTextWithoutNotify(stats->profile().firstName);
  _sendButton->SetInteractable(true);
  ResetFrames();
  // Registers once per showing, 0 meaning no registration; when the footer hides, the field marks
  // go with it.
  if (UI::Openers::hasInstance() && !_footerRegistration)
    _footerRegistration = UI::Openers::instance()->footer()->onFooterHide.Add([self = weak<FeedbackScreenView>()] {
      if (auto* v = self.get()) v->ResetFrames();
    });
}

void FeedbackScreenView::OnHide() {
  SupportForms::HideMessage();
  SupportForms::AttachBar(nullptr);
  if (UI::Openers::hasInstance() && _footerRegistration) UI::Openers::instance()->footer()->onFooterHide.RemoveRegistration(_footerRegistration);
  // Zeroed even when there was nothing to remove, so the next showing can register afresh.
  _footerRegistration = 0;
}

void FeedbackScreenView::SetComment(const std::string& comment) { _fieldComments->SetTextWithoutNotify(comment); }

void FeedbackScreenView::ResetFrames() {
  for (engine::Graphic* frame : {_dropdownImg.get(), _fieldNameImg.get(), _fieldEmailImg.get(), _fieldCommentsImg.get()})
    SupportForms::MarkFrame(frame, false);
}

void FeedbackScreenView::OnSendPressed() {
  auto* model = _viewModel();
  if (!model) return;
  // The list shows the subjects in order, so the shown row is the subject itself: two subjects
  // of one title stay apart.
  const int index = _dropdownSubject->value();
  TicketSubject subject;
  if (index >= 0 && static_cast<size_t>(index) < _tickets.size()) subject = _tickets[static_cast<size_t>(index)];
  const std::string name = _fieldName->text(), email = _fieldEmail->text(), comment = _fieldComments->text();
  ResetFrames();
  const bool noSubject = subject.subjectId == 0;
  // All four frames are set before any return, so one press shows every field still missing.
  SupportForms::MarkFrame(_dropdownImg, noSubject);
  SupportForms::MarkFrame(_fieldNameImg, name.empty());
  SupportForms::MarkFrame(_fieldEmailImg, email.empty());
  SupportForms::MarkFrame(_fieldCommentsImg, comment.empty());
  if (noSubject || name.empty() || email.empty() || comment.empty()) {
    SupportForms::ShowFieldsError();
    return;
  }
  // Reached only with all fields filled, so the e-mail frame is the only one marked and the
  // message is about the format, not about an empty field.
  if (!SupportForms::IsValidEmail(email)) {
    SupportForms::MarkFrame(_fieldEmailImg, true);
    SupportForms::ShowMessage(false, LOCK_KEY_INCORRECT_EMAIL_ERROR, "Incorrect email!");
    return;
  }
  // The values are captured by copy, so later edits to the form do not alter the ticket being
  // sent. The subject also decides whether the logs are packed.
  StartRequest(_sendButton, [model, subject, name, email, comment](UI::ProgressStatePtr state) {
    return model->SendFeedback(std::move(state), subject.subjectId, name, email, comment, subject.isNeedSendLogFile);
  });
}

void FeedbackScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl
