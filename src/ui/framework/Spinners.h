#pragma once
#include "core/reactive/AsyncTask.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "ui/framework/ScreenContracts.h"

namespace engine {
class Animator;
class OpacityGroup;
}  // namespace engine

namespace Vorl::UI {

// A spinner with a fade that screens, dialogs, lists and buttons embed. Given a task, it runs the
// task and goes away when it ends.
class LoadingSpinner : public Vorl::Utils::ValidateComponent {
 public:
  // Fades in from transparent; with a task, runs it and hides when it ends.
  void Show(AsyncTaskPtr task = nullptr);
  // Full opacity at once; with a task, hides when it ends (running it when nobody started it).
  void ShowImmediate(AsyncTaskPtr task = nullptr);
  void Hide();
  void HideForce();
  float alpha() const;

  // Seconds of a full fade.
  float _fadeTime = 1;

 protected:
  void OnCreated() override;

 private:
  engine::Routine FadeIn();
  engine::Routine FadeOut();
  void RunTask(const AsyncTaskPtr& task);
  void HideWhenEnded(const AsyncTaskPtr& task);
  void SetAnimation(bool on);

  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::Animator* _animator = nullptr;
  engine::RoutineHandle _fade;
};

// A screen-level spinner that also gives up after 15 s.
class ScreenLoadingSpinner : public Vorl::Utils::ValidateComponent {
 public:
  static constexpr float _waitingInterval = 15;
  void Show(AsyncTaskPtr task = nullptr);
  void ShowImmediate(AsyncTaskPtr task = nullptr);
  void Hide();
  LoadingSpinner* spinner() const { return _spinner; }

 protected:
  void OnCreated() override;

 private:
  void StartGiveUp(const AsyncTaskPtr& task);
  LoadingSpinner* _spinner = nullptr;
  engine::RoutineHandle _waitRoutine;
};

// A screen view that shows its spinner while the screen's post-show loading runs. Its scene has
// a LoadingSpinner on the object "_loadingSpinner".
template <class T>
class SpinnerLoadingScreen : public AScreenView<T> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnPostShowLoading(AsyncTaskPtr loadingTask) override { ShowLoadingAndStartTask(std::move(loadingTask)); }
  void ShowLoadingAndStartTask(AsyncTaskPtr loadingTask) {
    if (_loadingSpinner) _loadingSpinner->ShowImmediate(std::move(loadingTask));
  }
  void ShowLoading() {
    if (_loadingSpinner) _loadingSpinner->ShowImmediate(nullptr);
  }
  void HideLoading() {
    if (_loadingSpinner) _loadingSpinner->Hide();
  }

 protected:
  LoadingSpinner* _loadingSpinner = nullptr;
};

namespace SpinnerParts {
LoadingSpinner* Bind(const engine::TemplateParts& parts);
}

template <class T>
void SpinnerLoadingScreen<T>::BindTemplateParts(const engine::TemplateParts& parts) {
  AScreenView<T>::BindTemplateParts(parts);
  _loadingSpinner = SpinnerParts::Bind(parts);
}

}  // namespace Vorl::UI
