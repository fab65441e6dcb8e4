#include "ui/framework/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/RemoteTextureCache.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/loop/RoutineLife.h"
#include "core/reactive/AppWideTasks.h"

namespace Vorl::UI {

using Merovint::Utils::AsyncTask;
using Merovint::Utils::CoroutinesHost;

namespace {

std::string WithLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

bool UseCustomSplash() {
  if (!GameConfig::hasInstance() && !engine::Scene::FindFirstOfType<GameConfig>(true)) return false;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::Scene::FindFirstOfType<GameConfig>(true);
  return config && config->buildConfig && config->buildConfig->useCustomSplash;
}

// The cached geo flags of the running event contest: a JSON object whose "flags" member matters.
bool HasCachedGeoFlags() {
  const std::string text = engine::Preferences::GetString("eventContestGeoFlags", "");
  if (text.empty()) return false;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  auto it = json.find("flags");
  return it != json.end() && ((it->is_array() || it->is_object()) ? !it->empty() : false);
}

void SetActive(engine::SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void LoadingScreen::OnCreated() {
  SingletonComponent<LoadingScreen>::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
  _canvasGroup->SetAlpha(0);
  sceneObject()->SetActive(false);
}

void LoadingScreen::RunBehind(Merovint::Utils::AsyncTaskPtr task, bool showProgress) {
  auto* loading = hasInstance() ? instance() : engine::Scene::FindFirstOfType<LoadingScreen>(true);
  if (loading) loading->Show(std::move(task), showProgress, false);
  else task->Start();
}

void LoadingScreen::Show(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp) {
  // Pictures stored meanwhile are compressed first: the cover hides the cost.
  RemoteTextureCache::AllowSlowOperations = true;
  ChooseSplashElements();
  _task = task;
  _visible = true;
  _progress = 0;
  sceneObject()->SetActive(true);
  if (_progressBar) {
    _progressBar->SetValueWithoutNotify(0);
    _progressBar->sceneObject()->SetActive(showProgress);
  }
  if (_progressText) _progressText->SetText("0 %");
  if (!showHelp || UseCustomSplash()) {
    if (_helpText) _helpText->SetText("");
  } else {
    RestartHelpRotation();
  }
  if (task) {
    // On the persistent host: the start must happen even if this object is switched off meanwhile.
    const float delay = appearTime;
    auto start = [&] {
      return CoroutinesHost::StartCoroutine([](Merovint::Utils::AsyncTaskPtr task, float delay) -> engine::Routine {
        co_await engine::WaitSeconds(delay);
        task->Start();
      }(task, delay));
    };
    // The wait for an app-wide task's start is app-wide too.
    if (Merovint::Utils::IsAppWide(*task)) engine::StartAppWide(start);
    else start();
  }
}

void LoadingScreen::Hide() {
  RemoteTextureCache::AllowSlowOperations = false;
  _visible = false;
  StopRoutine(_helpRoutine);
  _helpRoutine = {};
}

void LoadingScreen::SetHelpTexts(std::vector<Vorl::Network::HelpTexts> helpTexts, bool showImmediate) {
  _helpTexts = std::move(helpTexts);
  if (showImmediate) RestartHelpRotation();
}

void LoadingScreen::ResetHelpText() {
  _helpTexts.clear();
  if (_helpText) _helpText->SetText("");
}

void LoadingScreen::SetProgress(float progress) { _progress = progress; }

float LoadingScreen::barValue() const { return _progressBar ? _progressBar->value() : _progress; }
float LoadingScreen::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 0; }

void LoadingScreen::Update() {
  if (_task) {
    _progress = _task->progress();
    if (_task->state() == AsyncTask::State::Processed || _task->state() == AsyncTask::State::Failed) Hide();
  }
  const float dt = engine::Time::deltaTime();
  if (_progressBar) {
    const float value = _progressBar->value();
    _progressBar->SetValueWithoutNotify(value + (_progress - value) * std::clamp(dt * progressBarSmoothCoef, 0.0f, 1.0f));
  }
  if (_progressText) _progressText->SetText(std::to_string(static_cast<int>(std::floor(_progress * 100))) + " %");
  if (!_canvasGroup || appearTime <= 0) {
    if (!_visible) sceneObject()->SetActive(false);
    if (_canvasGroup) _canvasGroup->SetAlpha(_visible ? 1 : 0);
    return;
  }
  float alpha = _canvasGroup->alpha();
  if (!_visible) {
    alpha -= dt / appearTime;
    _canvasGroup->SetAlpha(std::max(alpha, 0.0f));
    if (alpha < 0.01f) sceneObject()->SetActive(false);
  } else if (alpha < 1) {
    _canvasGroup->SetAlpha(std::min(alpha + dt / appearTime, 1.0f));
  }
}

void LoadingScreen::OnHidden() {
  // The rotation lives on this object and ends with it.
  StopRoutine(_helpRoutine);
  _helpRoutine = {};
}

void LoadingScreen::RestartHelpRotation() {
  StopRoutine(_helpRoutine);
  // The screen covers start-up and the logout as well: its texts turn whoever is signed in.
  _helpRoutine = engine::StartAppWide([&] { return StartRoutine(HelpTextsRotation()); });
}

engine::Routine LoadingScreen::HelpTextsRotation() {
  while (_helpTexts.empty()) co_await engine::NextFrame();
  // A copy: the list may be replaced while a text is on display.
  const std::vector<Vorl::Network::HelpTexts> texts = _helpTexts;
  for (const auto& entry : texts) {
    const std::optional<std::string> text = entry.GetLocalizedHelpText();
    if (!text) continue;
    if (_helpText) _helpText->SetText(WithLineBreaks(*text));
    co_await engine::WaitSeconds(_helpTextsDelay);
  }
}

void LoadingScreen::ChooseSplashElements() {
  const int contestId = engine::Preferences::GetInt("eventContestScreenActive", 0);
  const bool contestActive = contestId != 0;
  if (_eventContestImage) {
    const bool loaded = _eventContestImage->texture() != nullptr;
    _eventContestImage->sceneObject()->SetActive(contestActive && loaded);
  }
  SetActive(_geoPanel, contestActive && HasCachedGeoFlags());
  SetActive(_splashImage, !contestActive);
  // The editions that replace the splash are told by the configuration's edition accessors; the
  // standard layout has the splash and no spacer or override picture.
  SetActive(_progressSpacer, false);
  if (_overrideSplash) _overrideSplash->sceneObject()->SetActive(false);
}

}  // namespace Vorl::UI

namespace {
// The scene prefab names it in its components.
[[maybe_unused]] const bool kLoadingScreenRegistered = [] {
  if (!engine::ComponentRegistry::Has("LoadingScreen"))
    engine::ComponentRegistry::Register<Vorl::UI::LoadingScreen>("LoadingScreen");
  return true;
}();
}  // namespace
