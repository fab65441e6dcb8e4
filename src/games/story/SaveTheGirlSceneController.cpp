/*
 * Loads a story scene's skeleton and walks through its animation steps. A load sets the scene id
 * and skeleton and clears the step; PlayAnimationStep then starts a step, and the skeleton's
 * completion event brings control to OnAnimationComplete, which goes on by itself or by the
 * pressed button. TakeChoice asks the server and merely records the button, so the step changes
 * when the running loop ends. One counter numbers the loads and another the steps; a load or
 * choice that resumes with an outdated number leaves the current scene and step alone.
 */
#include "games/story/SaveTheGirlSceneController.h"

#include <algorithm>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/SkeletonAnimation.h"
#include "games/story/SaveTheGirlController.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

namespace {
// Of a step's animation, the share after which a stage counts as reached.
constexpr float kStageShare = 0.67f;

// Gives a pointer into the scene's own list, valid while that list is unchanged; null for an
// unknown id.
const Config::AnimationStep* FindStep(const Config::StgScene& scene, const std::string& id) {
  for (const auto& step : scene.animationSteps)
    if (step.id == id) return &step;
  return nullptr;
}

// A step that leads on by itself, with nothing to press and no ending.
bool PassesThrough(const Config::AnimationStep& step) {
  return step.autoComplete && !step.nextIds.empty() && step.type != Config::AnimationStepType::win &&
         step.type != Config::AnimationStepType::lose;
}

// The first chain of steps that leads back to itself without a choice or an ending ("a -> b -> a"),
// empty when there is none: played, it would loop for ever with nothing the player could press.
std::string FindStepLoop(const Config::StgScene& scene) {
  // Each step is tried as a start. With a -> b, b -> c and c -> b, the walk from a collects a, b,
  // c, finds b again and returns "a -> b -> c -> b". The walk ends because no id enters the chain
  // twice; an unknown next id ends it too, without a loop.
  for (const auto& first : scene.animationSteps) {
    std::vector<std::string> chain;
    const Config::AnimationStep* step = &first;
    while (step && PassesThrough(*step)) {
      chain.push_back(step->id);
      const std::string& next = step->nextIds.front();
      if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
        std::string text;
        for (const auto& id : chain) text += id + " -> ";
        return text + next;
      }
      step = FindStep(scene, next);
    }
  }
  return {};
}
}  // namespace

void SaveTheGirlSceneController::SetGraphic(engine::SkeletonAnimation* graphic) {
  // The token belongs to the old graphic, so the listener is removed there before the pointer
  // changes. A new graphic gets its listener at the next scene load, not here.
  if (auto* old = _graphic.get(); old && _completeToken) old->onComplete.RemoveListener(_completeToken);
  _completeToken = 0;
  _graphic = graphic ? graphic->weak<engine::SkeletonAnimation>() : engine::Weak<engine::SkeletonAnimation>();
}

void SaveTheGirlSceneController::OnDestroying() {
  // The completion listener captures `this`, so it has to be off the graphic before this component
  // goes.
  SetGraphic(nullptr);
  _currentSceneAsset.reset();
  _previousSceneAsset.reset();
}

// Searched afresh at each call. The pointer leads into the module's configuration, so look it up
// again after an await instead of keeping it.
Config::StgScene* SaveTheGirlSceneController::Scene() const {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  if (!config) return nullptr;
  for (auto& scene : config->scenes)
    if (scene.id == _sceneId) return &scene;
  return nullptr;
}

const Config::AnimationStep* SaveTheGirlSceneController::currentStep() const {
  const Config::StgScene* scene = _currentStepId.empty() ? nullptr : Scene();
  if (!scene) return nullptr;
  for (const auto& step : scene->animationSteps)
    if (step.id == _currentStepId) return &step;
  return nullptr;
}

void SaveTheGirlSceneController::Broken(const std::string& error) {
  Logg::LogError(error);
  // The buttons go before the screen hears of the failure, so no choice of the broken step is left
  // to press.
  if (_hooks.clearButtons) _hooks.clearButtons();
  if (_hooks.onBroken) _hooks.onBroken(error);
}

engine::Routine SaveTheGirlSceneController::SetSceneAsync(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string sceneId,
                                                          std::function<void()> onSceneLoaded) {
  _onSceneLoaded = std::move(onSceneLoaded);
  // A scene whose steps would loop with nothing to press is not taken: its load would only lead
  // to a play the player could never leave.
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  if (config)
    for (const auto& scene : config->scenes)
      if (scene.id == sceneId)
        if (const std::string loop = FindStepLoop(scene); !loop.empty()) {
          // Outdates a load still on its way, which could otherwise replace the display after this
          // refusal.
          ++_loadGeneration;
          const std::string error = "Scene " + sceneId + " loops without a choice or an ending: " + loop;
          state->OnFailed(error);
          Broken(error);
          co_return;
        }
  co_await LoadSceneAsset(state, sceneId);
}

void SaveTheGirlSceneController::SetScene(const std::string& sceneId, std::function<void()> onSceneLoaded) {
  StartRoutine(SetSceneAsync(std::make_shared<Merovint::Utils::ProgressState>(), sceneId, std::move(onSceneLoaded)));
}

engine::Routine SaveTheGirlSceneController::LoadSceneAsset(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string address) {
  // One load at a time counts: a newer one takes over, and what this one brings is let go.
  const uint64_t generation = ++_loadGeneration;
  std::weak_ptr<char> life = _life;
  auto result = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<engine::SkeletonDataAsset>>>();
  if (_loader) co_await _loader(result, address);
  // Tested before the generation: once the controller is gone, `_loadGeneration` must not be read.
  if (life.expired()) co_return;
  if (generation != _loadGeneration) co_return;
  if (!_loader || result->isFailed() || !result->result()) {
    const std::string error = "Addressable not loaded: " + address;
    state->OnFailed(error);
    Broken(error);
    co_return;
  }
  // The scene's id changes with its skeleton only: after a failed load the one on display is
  // still the old one, and the screen loads the new one again before it is played.
  _sceneId = address;
  // Keeps the old skeleton alive until the graphic has switched to the new one; it is released
  // below.
  _previousSceneAsset = _currentSceneAsset;
  _currentSceneAsset = result->result();
  _currentStepId.clear();
  _pressedButton.reset();
  // A choice sent from the old scene now finds its step number outdated and cannot press a button
  // in the new one.
  ++_stepGeneration;
  if (auto* graphic = _graphic.get()) {
    graphic->SetSkeletonData(_currentSceneAsset);
    graphic->Initialize(true);
    // The previous listener is removed first; with two attached, one completion would be handled
    // twice.
    if (_completeToken) graphic->onComplete.RemoveListener(_completeToken);
    _completeToken = graphic->onComplete.AddListener([this](const std::string& name) { OnAnimationComplete(name); });
  }
  _previousSceneAsset.reset();
  if (_onSceneLoaded) {
    // Called through a copy, since the callback may start another scene and thereby replace
    // `_onSceneLoaded`.
    auto loaded = _onSceneLoaded;
    loaded();
  }
}

const engine::SkeletonAnimationData* SaveTheGirlSceneController::GetAnimById(const std::string& id) const {
  const auto* graphic = _graphic.get();
  const engine::SkeletonAnimationData* animation = graphic ? graphic->FindAnimation(id) : nullptr;
  if (!animation) Logg::LogError("Animation <" + id + "> not found!");
  return animation;
}

// The button's index is the index into the step's next ids: with two of them, 0 and 1 are valid
// and 2 gives an empty string, which callers take as nothing to play.
std::string SaveTheGirlSceneController::GetNextStepByIdx(int idx) const {
  const Config::AnimationStep* step = currentStep();
  if (!step || idx < 0 || static_cast<size_t>(idx) >= step->nextIds.size()) {
    Logg::LogError("Desynchronize animation with buttons: " + std::to_string(idx));
    return {};
  }
  return step->nextIds[static_cast<size_t>(idx)];
}

void SaveTheGirlSceneController::ChoiceButtonPressed(int idx) { _pressedButton = idx; }

engine::Routine SaveTheGirlSceneController::AddStageLater(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (_hooks.increaseProgress) _hooks.increaseProgress();
}

void SaveTheGirlSceneController::PlayAnimationStep(const std::string& id, bool forceLoop) {
  // The new number makes an answer to an earlier step's choice stale. That answer returns without
  // clearing `_choiceInFlight`, so the flag has to be reset here, or the new step would accept no
  // choice.
  ++_stepGeneration;
  _pressedButton.reset();
  _choiceInFlight = false;
  const Config::StgScene* scene = Scene();
  const Config::AnimationStep* step = nullptr;
  if (scene)
    for (const auto& s : scene->animationSteps)
      if (s.id == id) step = &s;
  if (!step) {
    // With no current step, a completion from an animation still running is not mistaken for this
    // step's.
    _currentStepId.clear();
    Broken("Step <" + id + "> not found in scene " + _sceneId);
    return;
  }
  const engine::SkeletonAnimationData* animation = GetAnimById(id);
  if (!animation) {
    _currentStepId.clear();
    Broken("Animation <" + id + "> not found!");
    return;
  }
  _currentStepId = id;
  // The first step forgets the saved stage; a completed stage saves the step after it, unless that
  // is the win.
  if (id == scene->startAnimationStepId) _savedStageId.clear();
  if (step->type == Config::AnimationStepType::stageComplete) {
    if (!step->nextIds.empty() && step->nextIds.front() != STEP_ID_WIN) _savedStageId = step->nextIds.front();
    // Runs beside the animation: with a duration of 3 seconds the progress rises after 0.67 * 3 =
    // 2.01 seconds.
    StartRoutine(AddStageLater(kStageShare * animation->duration));
  }
  bool loop = false;
  if (step->type == Config::AnimationStepType::win || step->type == Config::AnimationStepType::lose) {
    if (_hooks.showWinLose) _hooks.showWinLose(step->type == Config::AnimationStepType::win);
    loop = true;
  } else if (!step->autoComplete && !step->nextIds.empty()) {
    // One entry for each next id, null where there is no price, so positions match the button
    // indexes. Next ids a and b with a price on b alone give {null, b's paywall}.
    std::vector<std::shared_ptr<Config::PaywallData>> paywalls;
    for (const auto& next : step->nextIds) {
      std::shared_ptr<Config::PaywallData> paywall;
      for (const auto& s : scene->animationSteps)
        if (s.id == next) paywall = s.paywall;
      paywalls.push_back(paywall);
    }
    if (_hooks.createButtons) _hooks.createButtons(paywalls);
    if (_hooks.setButtonsEnabled) _hooks.setButtonsEnabled(true);
    loop = true;
  }
  // Endings and choices loop; a choice step repeats until a completion finds a pressed button.
  if (auto* graphic = _graphic.get()) graphic->SetAnimation(0, id, forceLoop || loop);
}

void SaveTheGirlSceneController::OnAnimationComplete(const std::string& name) {
  const Config::StgScene* scene = Scene();
  // The lobby's idle animation is not a step of the play, so its completion is no
  // desynchronisation.
  if (scene && name == scene->idleLobbyAnimationStepId) return;
  if (name != _currentStepId) {
    Logg::LogError("Desynchronize animation with step: " + name);
    return;
  }
  const Config::AnimationStep* step = currentStep();
  if (!step) return;
  if (step->autoComplete) {
    if (!step->nextIds.empty()) {
      const std::string next = step->nextIds.front();
      PlayAnimationStep(next, false);
    }
    return;
  }
  // Nothing chosen yet: the animation goes round again and the next completion asks anew. With
  // next ids left and right, pressing index 1 in mid-loop starts right at the end of that round.
  if (!_pressedButton) return;
  const std::string next = GetNextStepByIdx(*_pressedButton);
  if (next.empty()) return;
  if (_hooks.clearButtons) _hooks.clearButtons();
  PlayAnimationStep(next, false);
}

// True means a request was started, and `onEnded` then reports its end, with true only for a
// choice that was taken. On false neither callback is called.
bool SaveTheGirlSceneController::TakeChoice(int idx, SaveTheGirlController* stg,
                                            std::function<void(const Network::ChooseStgPathResponse&)> onRefused,
                                            std::function<void(bool)> onEnded) {
  // A choice already on its way, or already taken and waiting for the loop's end, sends nothing.
  if (!stg || _choiceInFlight || _pressedButton) return false;
  const std::string chosen = GetNextStepByIdx(idx);
  if (chosen.empty()) return false;
  _choiceInFlight = true;
  if (_hooks.setButtonsEnabled) _hooks.setButtonsEnabled(false);
  // Step number and ids are copied before the request, because the members may change while it is
  // awaited.
  const uint64_t generation = _stepGeneration;
  const std::string stepId = _currentStepId, sceneId = _sceneId;
  // The lambda captures nothing and takes everything as parameters: those are kept in the
  // coroutine's frame, while captures would vanish with the temporary lambda at the first
  // suspension.
  StartRoutine([](SaveTheGirlSceneController* self, SaveTheGirlController* story, int index, std::string step, std::string next,
                    std::string scene, uint64_t at,
                    std::function<void(const Network::ChooseStgPathResponse&)> refused,
                    std::function<void(bool)> ended) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ChooseStgPathResponse>>>();
    co_await story->ChoosePath(state, step, next, scene);
    // The step moved on meanwhile (another scene, the lobby): the answer has no choice to take.
    const auto answer = state->result();
    const bool taken = !state->isFailed() && answer && answer->success;
    if (at != self->_stepGeneration) {
      // Reported as false even when the server accepted the choice; buttons and flags now belong
      // to another step and are left alone.
      if (ended) ended(false);
      co_return;
    }
    // After a taken choice `_pressedButton` takes over from this flag in blocking a second one.
    self->_choiceInFlight = false;
    if (taken) {
      // Taken: the buttons stay off until the chosen step starts.
      self->ChoiceButtonPressed(index);
      if (ended) ended(true);
      co_return;
    }
    // Failed or refused, the player may choose again. A failure is just logged, while a refusal
    // hands the server's answer to the caller.
    if (self->_hooks.setButtonsEnabled) self->_hooks.setButtonsEnabled(true);
    if (state->isFailed()) Logg::LogError("Choose path error: " + state->error());
    else if (answer && refused) refused(*answer);
    if (ended) ended(false);
  }(this, stg, idx, stepId, chosen, sceneId, generation, std::move(onRefused), std::move(onEnded)));
  return true;
}

}  // namespace Vorl
