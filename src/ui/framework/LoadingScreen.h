#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"
#include "net/records/PreloginProfileRecords.h"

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
class LoadingScreen : public Merovint::Utils::SingletonComponent<LoadingScreen> {
 public:
  // Shows the screen; with a task, starts it appearTime seconds later (callers hand it over
  // unstarted). Without one the screen stays until Hide.
  void Show(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp);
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

  engine::Slider* _progressBar = nullptr;
  engine::Text* _progressText = nullptr;
  engine::Text* _helpText = nullptr;
  engine::Image* _overrideSplash = nullptr;
  engine::SceneObject* _progressSpacer = nullptr;
  engine::Image* _bundleLogo = nullptr;
  engine::SceneObject* _splashImage = nullptr;
  engine::RawPicture* _eventContestImage = nullptr;
  engine::SceneObject* _geoPanel = nullptr;
  engine::SceneObject* _hallOfFamePanel = nullptr;
  engine::OpacityGroup* _canvasGroup = nullptr;
  float _progress = 0;
  bool _visible = false;
  Merovint::Utils::AsyncTaskPtr _task;
  std::vector<Vorl::Network::HelpTexts> _helpTexts;
  float _helpTextsDelay = 5;
  engine::RoutineHandle _helpRoutine;
};

}  // namespace Vorl::UI
