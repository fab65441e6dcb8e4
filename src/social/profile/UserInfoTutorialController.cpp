/*
 * Runs the name, age and photo dialogs as one coroutine and keeps the own record fresh along the
 * way. CheckTutorial stores the caller's callback and starts the coroutine, which waits on each
 * dialog through RunStep. Each change triggers ProcessLoadUser, a separate task that fetches the
 * own record into the player state. The callback is held in one place and released by
 * TutorialFinished, either from the coroutine or, after a photo, from the reload.
 */
#include "social/profile/UserInfoTutorialController.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/ModulesConfig.h"
#include "net/records/UserProfileRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "social/profile/services/EditorDialogs.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::WaitCallback;

std::shared_ptr<Config::UserInfoTutorialData> UserInfoTutorialController::tutorialData() const {
  auto profile = Config::ModulesConfig::instance().GetModuleConfig<Config::UserProfileConfig>();
  return profile ? profile->tutorialData : nullptr;
}

void UserInfoTutorialController::CheckTutorial(const std::string& fromPlace, std::function<void()> tutorialComplete) {
  (void)fromPlace;
  // An earlier run is dropped first, and its callback is not called. When nothing is missing this
  // returns without calling the new tutorialComplete either.
  Clear();
  auto data = tutorialData();
  if (!data || !data->isActive()) return;
  _tutorialComplete = std::move(tutorialComplete);
  _tutorialCoroutine = CoroutinesHost::StartCoroutine(TutorialCoroutine());
}

void UserInfoTutorialController::Clear() {
  // The new number makes reload calls from dialogs of the stopped run fail their comparison, so a
  // dialog still open cannot act on a later run.
  ++_run;
  _tutorialComplete = nullptr;
  if (_tutorialCoroutine.IsRunning()) CoroutinesHost::StopCoroutine(_tutorialCoroutine);
  _tutorialCoroutine = {};
}

void UserInfoTutorialController::TutorialFinished() {
  // The callback is taken out of the member before it runs. It may therefore call CheckTutorial
  // again without its new callback being wiped, and a second TutorialFinished does nothing.
  auto callback = std::move(_tutorialComplete);
  _tutorialComplete = nullptr;
  if (callback) callback();
}

namespace {

// Opens a step's dialog and waits until it has released the step's wait point (a completed
// step) or has closed without doing so.
template <class TDialog, class TParameters>
engine::Routine RunStep(TParameters parameters, std::shared_ptr<WaitCallback> sync, std::shared_ptr<bool> completed) {
  // The wait points are members reused by every run, so one released earlier must be closed again
  // or this step would end at once.
  sync->Reset();
  *completed = false;
  // Shared, because the dialog may call onClosed after this coroutine has been stopped and its
  // locals are gone.
  auto closed = std::make_shared<bool>(false);
  if constexpr (requires { parameters.tutorialCb; }) parameters.tutorialCb = sync;
  parameters.onClosed = [closed] { *closed = true; };
  QueueEditorDialog<TDialog>(std::move(parameters));
  // Either event ends the wait, but only the released wait point counts as completed. A dialog
  // that releases it and then closes before the next check is still a completed step.
  auto ended = [&] { return !sync->keepWaiting() || *closed; };
  co_await engine::WaitUntil(ended);
  *completed = !sync->keepWaiting();
}

}  // namespace

engine::Routine UserInfoTutorialController::TutorialCoroutine() {
  using namespace FeatureDialogs;
  std::weak_ptr<char> life = _life;
  const uint64_t run = _run;
  // Dialogs keep this callback, so it checks the life token before it reads _run through this.
  auto reload = [this, life, run](bool isTutorialComplete) {
    if (!life.expired() && run == _run) ProcessLoadUser(isTutorialComplete);
  };
  auto completed = std::make_shared<bool>(false);

  if (auto data = tutorialData(); data && data->isNameNeed) {
    ChangeNameDialogParameters parameters;
    parameters.updateUserInfo = [reload] { reload(false); };
    co_await RunStep<ChangeNameDialog>(std::move(parameters), _userChangeNameSync, completed);
    // The controller may have been destroyed during the wait; no member may be touched before this
    // check.
    if (life.expired()) co_return;
    // A dialog closed without a name ends the tutorial: the caller goes on as it is.
    if (!*completed) {
      TutorialFinished();
      co_return;
    }
    // The tutorial data is looked up again after the wait, as the module may no longer have a
    // record or may have a new one. Marking the step complete keeps it from being asked again on
    // the same data.
    if (auto again = tutorialData()) again->SetCompleteName();
  }
  if (auto data = tutorialData(); data && data->isAgeNeed) {
    ChangeAgeDialogParameters parameters;
    parameters.updateUserInfo = [reload] { reload(false); };
    co_await RunStep<ChangeAgeDialog>(std::move(parameters), _userChangeAgeSync, completed);
    if (life.expired()) co_return;
    if (!*completed) {
      TutorialFinished();
      co_return;
    }
    if (auto again = tutorialData()) again->SetCompleteAge();
  }
  if (auto data = tutorialData(); data && data->isPhotoNeed) {
    ChangePhotoDialogParameters parameters;
    parameters.isShowLinkSocNet = true;
    parameters.isFromTutorial = true;
    // The reload after the photo tells the caller once the own record is fresh.
    parameters.onDone = [sync = _userChangePhotoSync, reload](bool) {
      // Releasing the wait point lets the coroutine finish the step, while the reload goes on as
      // its own task.
      sync->Continue();
      reload(true);
    };
    co_await RunStep<ChangePhotoDialog>(std::move(parameters), _userChangePhotoSync, completed);
    if (life.expired()) co_return;
    if (!*completed) {
      TutorialFinished();
      co_return;
    }
    if (auto again = tutorialData()) again->SetCompletePhoto();
    // TutorialFinished is left to the reload started by onDone; calling it here would tell the
    // caller before the own record has been fetched.
    co_return;
  }
  // No photo step: the caller hears of the end now.
  TutorialFinished();
}

void UserInfoTutorialController::ProcessLoadUser(bool isTutorialComplete) {
  std::weak_ptr<char> life = _life;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithParameter<bool>>(
      [this, life](Merovint::Utils::ProgressStatePtr state, bool complete) -> engine::Routine {
        // The task may start its routine after the controller is gone; an empty routine then ends
        // it without touching this.
        if (life.expired()) return {};
        return AsyncLoadDefaultAvatar(std::move(state), complete);
      },
      isTutorialComplete);
  task->Start();
}

// Fetches the own record and loads its text into the player state. Without a backend or player
// state the request is skipped, yet the caller is still told when isTutorialComplete is set.
engine::Routine UserInfoTutorialController::AsyncLoadDefaultAvatar(Merovint::Utils::ProgressStatePtr progressState,
                                                                   bool isTutorialComplete) {
  (void)progressState;
  std::weak_ptr<char> life = _life;
  if (_backendConnection && _playerStats) {
    auto answer = std::make_shared<Network::ResponseState<Records::RawJson>>();
    co_await answer->SafeContinue(
        _backendConnection->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{}));
    if (life.expired()) co_return;
    if (!answer->isFailed() && answer->result()) _playerStats->Load(answer->result()->text);
  }
  // The photo step is over whatever the reload answered: the caller's follow-ups must not wait
  // on a fresh copy of the own record.
  if (isTutorialComplete) TutorialFinished();
}

}  // namespace Vorl
