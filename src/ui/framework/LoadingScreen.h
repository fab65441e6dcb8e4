#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"
#include "net/records/PreloginProfileRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class SceneObject;
class Image;
class RawPicture;
class Slider;
class Text;
}  // namespace engine

namespace Vorl::UI {

// The full-screen cover shown while a task runs: it starts the task after its fade-in, mirrors
// the task's progress as a smoothed bar and a percentage, rotates the help texts of the pre-login
// data and fades out when the task has ended, whether it succeeded or not (the task's own failure
// handlers deal with errors). Its prefab is "Scenes/hdpi/LoadingScreen" with a OpacityGroup.
class LoadingScreen : public Merovint::Utils::SingletonComponent<LoadingScreen>, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Shows the screen; with a task, starts it appearTime seconds later (callers hand it over
  // unstarted). Without one the screen stays until Hide.
  void Show(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp);
  // The task under the loading screen, which starts it; without one in the scene it starts at once.
  static void RunBehind(Merovint::Utils::AsyncTaskPtr task, bool showProgress);
  // Starts the fade-out. Harmless when already hidden.
  void Hide();
  void SetHelpTexts(std::vector<Vorl::Network::HelpTexts> helpTexts, bool showImmediate);
  void ResetHelpText();
  void SetProgress(float progress);

  bool visible() const { return _visible; }
  engine::Image* overrideSplash() const { return _overrideSplash; }
  engine::Image* bundleLogo() const { return _bundleLogo; }
  // The bar's shown value, and the fade (tests).
  float barValue() const;
  float alpha() const;

  // Settings of the component (the defaults when a scene sets none).
  float progressBarSmoothCoef = 10;
  // Seconds of the fade-in and of the fade-out, and the delay before the task starts.
  float appearTime = 0.5f;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnHidden() override;

 private:
  engine::Routine HelpTextsRotation();
  void RestartHelpRotation();
  void ChooseSplashElements();

  VORL_OPTIONAL_PART(engine::Slider, _progressBar);
  VORL_OPTIONAL_PART(engine::Text, _progressText);
  VORL_OPTIONAL_PART(engine::Text, _helpText);
  VORL_OPTIONAL_PART(engine::Image, _overrideSplash);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressSpacer);
  VORL_OPTIONAL_PART(engine::Image, _bundleLogo);
  VORL_OPTIONAL_PART(engine::SceneObject, _splashImage);
  VORL_OPTIONAL_PART(engine::RawPicture, _eventContestImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _geoPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _hallOfFamePanel);
  engine::OpacityGroup* _canvasGroup = nullptr;
  float _progress = 0;
  bool _visible = false;
  Merovint::Utils::AsyncTaskPtr _task;
  std::vector<Vorl::Network::HelpTexts> _helpTexts;
  float _helpTextsDelay = 5;
  engine::RoutineHandle _helpRoutine;
};

}  // namespace Vorl::UI
