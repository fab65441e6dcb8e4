/*
 * Fades a loading indicator in and out around a task and, at screen level, puts a time limit on
 * it. The inner spinner either runs the task it is given or waits for one already under way, then
 * hides, whether the task succeeded or failed. One routine handle holds the current fade, so a new
 * show or hide stops the previous one first. The screen-level wrapper forwards shows to the
 * spinner below it and switches its own object off when the task ends or the wait runs out. Work
 * that can outlive a spinner runs on the persistent host and reaches back through weak references.
 */
#include "ui/framework/Spinners.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::UI {

using Merovint::Utils::AsyncTask;
using Merovint::Utils::CoroutinesHost;

namespace {
// Runs during static initialisation; the Has checks keep a name that is already registered from
// being registered twice.
[[maybe_unused]] const bool kSpinnersRegistered = [] {
  if (!engine::ComponentRegistry::Has("LoadingSpinner")) engine::ComponentRegistry::Register<LoadingSpinner>("LoadingSpinner");
  if (!engine::ComponentRegistry::Has("ScreenLoadingSpinner"))
    engine::ComponentRegistry::Register<ScreenLoadingSpinner>("ScreenLoadingSpinner");
  return true;
}();
}  // namespace

// ---- LoadingSpinner

void LoadingSpinner::OnCreated() {
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
  _animator = sceneObject()->FindComponent<engine::Animator>();
  // The animator is optional: SetAnimation does nothing without one, and the fade still works.
  if (!_animator) _animator = sceneObject()->FindComponentInChildren<engine::Animator>(true);
  _canvasGroup->SetAlpha(0);
  SetAnimation(false);
}

float LoadingSpinner::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 0; }

void LoadingSpinner::SetAnimation(bool on) {
  if (!_animator) return;
  _animator->SetEnabled(on);
  _animator->SetBool("spinning", on);
}

void LoadingSpinner::Show(AsyncTaskPtr task) {
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  sceneObject()->SetActive(true);
  // A fade-out still running would pull alpha down against the new fade-in.
  StopRoutine(_fade);
  _fade = StartRoutine(FadeIn());
  if (task) RunTask(task);
}

void LoadingSpinner::ShowImmediate(AsyncTaskPtr task) {
  sceneObject()->SetActive(true);
  StopRoutine(_fade);
  _fade = {};
  SetAnimation(true);
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  if (!task) return;
  // Only a waiting task is started here; one that somebody else started is just watched, so it
  // isn't run twice.
  if (task->state() == AsyncTask::State::Waiting) RunTask(task);
  else HideWhenEnded(task);
}

void LoadingSpinner::RunTask(const AsyncTaskPtr& task) {
  // On the persistent host: the task goes on even when the spinner's object is switched off.
  engine::Weak<LoadingSpinner> self = weak<LoadingSpinner>();
  // The lambda takes its values as parameters, not captures: the coroutine frame keeps parameters,
  // while the closure is gone after this statement.
  CoroutinesHost::StartCoroutine([](AsyncTaskPtr task, engine::Weak<LoadingSpinner> self) -> engine::Routine {
    // Catching the exception here lets the spinner hide after a failed task too.
    std::exception_ptr escaped = co_await engine::Catch(task->ProcessTask());
    if (escaped) {
      try {
        std::rethrow_exception(escaped);
      } catch (const std::exception& e) {
        Logg::LogError(std::string("[LoadingSpinner] ") + e.what());
      } catch (...) {
        Logg::LogError("[LoadingSpinner] The task ended with an unknown exception");
      }
    }
    if (auto* spinner = self.get()) spinner->Hide();
  }(task, self));
}

void LoadingSpinner::HideWhenEnded(const AsyncTaskPtr& task) {
  // A task that ended before it was handed over (a load that failed at once) raises nothing more.
  if (task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed) {
    Hide();
    return;
  }
  engine::Weak<LoadingSpinner> self = weak<LoadingSpinner>();
  task->AddEndedHandler([self] {
    if (auto* s = self.get()) s->Hide();
  });
}

void LoadingSpinner::Hide() {
  if (isDestroyed() || !sceneObject()) return;
  StopRoutine(_fade);
  _fade = {};
  // Under an inactive parent the fade is skipped, but the object's own flag is still cleared, so
  // it doesn't reappear with the parent.
  if (!sceneObject()->isActiveInTree()) {
    HideForce();
    return;
  }
  // Hiding is finished whoever is signed in.
  _fade = engine::StartAppWide([&] { return StartRoutine(FadeOut()); });
}

void LoadingSpinner::HideForce() {
  if (_animator) SetAnimation(false);
  sceneObject()->SetActive(false);
}

engine::Routine LoadingSpinner::FadeIn() {
  SetAnimation(true);
  while (_canvasGroup && _canvasGroup->alpha() < 1) {
    co_await engine::WaitForFrameEnd();
    // With _fadeTime 2 and frames of 0.5 s, alpha goes 0.25, 0.5, 0.75, 1; min stops a long frame
    // from overshooting.
    _canvasGroup->SetAlpha(std::min(1.0f, _canvasGroup->alpha() + engine::Time::deltaTime() / _fadeTime));
  }
}

// Starts from the current alpha, so hiding halfway through a fade-in takes about half of
// _fadeTime.
engine::Routine LoadingSpinner::FadeOut() {
  while (_canvasGroup && _canvasGroup->alpha() > 0) {
    co_await engine::WaitForFrameEnd();
    _canvasGroup->SetAlpha(std::max(0.0f, _canvasGroup->alpha() - engine::Time::deltaTime() / _fadeTime));
  }
  HideForce();
}

// ---- ScreenLoadingSpinner

void ScreenLoadingSpinner::OnCreated() {
  _spinner = sceneObject()->FindComponentInChildren<LoadingSpinner>(true);
  if (!_spinner) Logg::LogError("[ScreenLoadingSpinner] No LoadingSpinner below " + sceneObject()->name());
}

void ScreenLoadingSpinner::Show(AsyncTaskPtr task) {
  sceneObject()->SetActive(true);
  if (_spinner) _spinner->Show(task);
  StartGiveUp(task);
}

void ScreenLoadingSpinner::ShowImmediate(AsyncTaskPtr task) {
  sceneObject()->SetActive(true);
  if (_spinner) _spinner->ShowImmediate(task);
  StartGiveUp(task);
}

void ScreenLoadingSpinner::StartGiveUp(const AsyncTaskPtr& task) {
  // Each show restarts the wait: shown at 0 s and again at 10 s, it gives up at 25 s, not 15 s.
  CoroutinesHost::StopCoroutine(_waitRoutine);
  engine::Weak<ScreenLoadingSpinner> self = weak<ScreenLoadingSpinner>();
  // Hiding is finished whoever is signed in.
  _waitRoutine = engine::StartAppWide([&] {
    return CoroutinesHost::StartCoroutine([](engine::Weak<ScreenLoadingSpinner> self) -> engine::Routine {
      co_await engine::WaitSeconds(_waitingInterval);
      if (auto* s = self.get()) {
        // Cleared first, so that Hide doesn't stop the very routine that is calling it.
        s->_waitRoutine = {};
        s->Hide();
      }
    }(self));
  });
  if (!task) return;
  task->onCompleted.Add([self] {
    if (auto* s = self.get()) s->Hide();
  });
  task->onFailed.Add([self](const std::string&) {
    if (auto* s = self.get()) s->Hide();
  });
}

void ScreenLoadingSpinner::Hide() {
  sceneObject()->SetActive(false);
  // Otherwise a wait left from this show could cut a later one short.
  CoroutinesHost::StopCoroutine(_waitRoutine);
  _waitRoutine = {};
}

LoadingSpinner* SpinnerParts::Bind(const engine::TemplateParts& parts) { return parts.Get<LoadingSpinner>("_loadingSpinner"); }

}  // namespace Vorl::UI
