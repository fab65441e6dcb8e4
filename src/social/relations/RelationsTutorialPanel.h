#pragma once
// The relations' step-by-step highlight: an overlay over the screen whose each step lifts its
// objects above it (so they are seen and take presses), the next button moving on to the next
// step; after the last the owner hears that it is over. The steps and their objects are the
// owning screen's.

#include <functional>
#include <map>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Relations {

struct ObjectSettings {
  engine::Weak<engine::SceneObject> target;
  // Shown while its step shows (hidden again when the step ends).
  bool isActivateOnShow = false;
  // Placed over the main target, which is lifted with it.
  bool isOverlayMainTarget = false;
};

struct RelationsTutorialStep {
  std::vector<ObjectSettings> highlightedItems;
};

class RelationsTutorialPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The layer and order a lifted object is drawn on.
  static constexpr const char* kTutorialLayerName = "Tutorial";
  static constexpr float kLiftedDrawOrder = 2;

  std::vector<RelationsTutorialStep> staticTutorialSteps;
  std::function<void()> onTutorialFinished;

  void Init(engine::SceneObject* mainTarget);
  // Shows the next step (the first when none showed yet); `onFinished` runs after the last.
  void Show(std::function<void()> onFinished);
  // Puts the current step's objects back and hides the panel; a later Show goes on after it.
  void Hide();

  // -1 before the first step.
  int currentStep() const { return _currentStep; }
  engine::SceneObject* mainTargetGo() const { return _mainTarget.get(); }
  // Whether an object is lifted above the overlay now.
  bool IsLifted(const engine::SceneObject* object) const;

 protected:
  void OnCreated() override;

 private:
  void NextIteration();
  void SetupItem(const ObjectSettings& item);
  void ResetItem(const ObjectSettings& item);
  void ResetStep(int step);
  void BringToFront(engine::SceneObject* object);
  void PutBack(engine::SceneObject* object);

  VORL_OPTIONAL_BUTTON(_nextButton, NextIteration());
  engine::Weak<engine::SceneObject> _mainTarget;
  int _currentStep = -1;
  // Each lifted object's own layer, given back when it is put back.
  std::map<const engine::SceneObject*, int> _liftedLayers;
};

}  // namespace Vorl::Relations
