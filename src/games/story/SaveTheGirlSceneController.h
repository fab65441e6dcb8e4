#pragma once
// The story's scene player: a scene's skeleton loaded by the scene's id, its steps played one
// after another on track 0, a choice step's buttons raised, the chosen path taken when the
// waiting animation ends its loop, stages counted, and wins and loses handed to the screen.
//
// A choice is taken once: from its press to the server's answer no other press sends anything,
// and an index the step does not offer sends nothing. A step or animation the scene lacks would
// leave nothing playing and no control to press: the player reports it (`onBroken`) so the
// screen goes back to the story lobby with an error.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class SkeletonAnimation;
struct SkeletonAnimationData;
struct SkeletonDataAsset;
}  // namespace engine

namespace Merovint::Utils {
class ProgressState;
template <class T>
class ProgressWithResultState;
}  // namespace Merovint::Utils

namespace Vorl {

class SaveTheGirlController;
namespace Config {
struct AnimationStep;
struct PaywallData;
struct StgScene;
}  // namespace Config
namespace Network {
struct ChooseStgPathResponse;
}

class SaveTheGirlSceneController : public engine::Component {
 public:
  // The idle animation after a win.
  static constexpr const char* STEP_ID_WIN = "idle_win";
  static const char* winId() { return STEP_ID_WIN; }

  using SceneAssetState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<engine::SkeletonDataAsset>>>;
  // Loads a scene's skeleton by its content address (the app's content loader).
  using SceneLoader = std::function<engine::Routine(SceneAssetState, std::string)>;

  // What the play view and the screen do for the player.
  struct Hooks {
    std::function<void(const std::vector<std::shared_ptr<Config::PaywallData>>&)> createButtons;
    std::function<void(bool isWin)> showWinLose;
    std::function<void()> clearButtons;
    std::function<void()> increaseProgress;
    // Whether the choice buttons take presses (off from a press to its answer).
    std::function<void(bool)> setButtonsEnabled;
    // The scene cannot go on (a missing step or animation): the error to show.
    std::function<void(const std::string&)> onBroken;
  };

  void Init(Hooks hooks) { _hooks = std::move(hooks); }
  void SetGraphic(engine::SkeletonAnimation* graphic);
  void SetLoader(SceneLoader loader) { _loader = std::move(loader); }

  // Takes the scene (by its id in the story's configuration) and loads its skeleton; the newest
  // of two loads wins and the other's skeleton is let go. `sceneId()` names the scene whose
  // skeleton is on display, so it moves only with a load that succeeded. A scene whose steps lead
  // round without a choice or an ending is refused (reported, nothing loaded).
  engine::Routine SetSceneAsync(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string sceneId,
                                std::function<void()> onSceneLoaded);
  void SetScene(const std::string& sceneId, std::function<void()> onSceneLoaded);
  engine::Routine LoadSceneAsset(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string address);

  void PlayAnimationStep(const std::string& id, bool forceLoop);
  void ChoiceButtonPressed(int idx);
  // The idx-th next step of the current step; empty (with an error) when it has none.
  std::string GetNextStepByIdx(int idx) const;
  const engine::SkeletonAnimationData* GetAnimById(const std::string& id) const;
  void OnAnimationComplete(const std::string& name);

  // A choice pressed: sends the path through the story and, once the server took it, plays the
  // chosen step at the end of the current loop. `onRefused` gets a refusal's answer (not enough
  // coins, an offer awaited). Presses while a choice is on its way, and indexes the step does not
  // offer, send nothing; false then.
  // `onEnded` hears once whether the choice was taken (false for a refusal or a failure).
  bool TakeChoice(int idx, SaveTheGirlController* stg,
                  std::function<void(const Network::ChooseStgPathResponse&)> onRefused = nullptr,
                  std::function<void(bool taken)> onEnded = nullptr);
  bool choiceInFlight() const { return _choiceInFlight; }

  const Config::AnimationStep* currentStep() const;
  const std::string& currentStepId() const { return _currentStepId; }
  const std::string& sceneId() const { return _sceneId; }
  const std::string& savedStageId() const { return _savedStageId; }
  std::optional<int> pressedButton() const { return _pressedButton; }
  const std::shared_ptr<engine::SkeletonDataAsset>& currentSceneAsset() const { return _currentSceneAsset; }
  bool hasScene() const { return _currentSceneAsset != nullptr; }

 protected:
  void OnDestroying() override;

 private:
  Config::StgScene* Scene() const;
  void Broken(const std::string& error);
  engine::Routine AddStageLater(float seconds);

  Hooks _hooks;
  SceneLoader _loader;
  engine::Weak<engine::SkeletonAnimation> _graphic;
  int _completeToken = 0;
  std::string _sceneId;
  std::shared_ptr<engine::SkeletonDataAsset> _currentSceneAsset;
  std::shared_ptr<engine::SkeletonDataAsset> _previousSceneAsset;
  std::string _currentStepId;
  std::optional<int> _pressedButton;
  std::function<void()> _onSceneLoaded;
  std::string _savedStageId;
  uint64_t _loadGeneration = 0;
  bool _choiceInFlight = false;
  uint64_t _stepGeneration = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
