/*
 * Walks through staticTutorialSteps one step at a time, lifting each step's objects to the
 * tutorial layer over a covering panel and putting the previous step's objects back. Show and the
 * next button both lead to NextIteration, which resets the old step, sets up the new one and then
 * moves _currentStep. BringToFront and PutBack share _liftedLayers, which remembers the layer an
 * object must return to. The steps and the main target have to be set before Show.
 */
#include "social/relations/RelationsTutorialPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace Vorl::Relations {

namespace {
int TutorialPanelLayer() {
  // A negative number means the project has no layer of that name; the top UI layer then stands in
  // for it.
  const int layer = engine::Ui::NameToLayer(RelationsTutorialPanel::kTutorialLayerName);
  return layer >= 0 ? layer : engine::Ui::kTopUILayer;
}
}  // namespace

void RelationsTutorialPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void RelationsTutorialPanel::Init(engine::SceneObject* mainTarget) { _mainTarget = mainTarget ? mainTarget->weak() : engine::Weak<engine::SceneObject>(); }

void RelationsTutorialPanel::Show(std::function<void()> onFinished) {
  // Stored before NextIteration, which calls it at once when no step is left.
  onTutorialFinished = std::move(onFinished);
  sceneObject()->SetActive(true);
  // The overlay covers the screen; the step's objects are lifted above it.
  if (auto* panel = engine::RectTransform::Of(sceneObject())) {
    panel->SetLayer(TutorialPanelLayer());
    panel->RaiseOnTopLayer();
  }
  NextIteration();
}

void RelationsTutorialPanel::NextIteration() {
  // With three steps the index goes from -1 to 0, 1 and 2. The next call computes 3, runs the
  // callback and leaves _currentStep at 2, so the last step's objects stay lifted until Hide.
  const int next = _currentStep + 1;
  if (next < 0 || next >= static_cast<int>(staticTutorialSteps.size())) {
    if (onTutorialFinished) {
      // The callback may hide or reshow this panel.
      auto finished = onTutorialFinished;
      finished();
    }
    return;
  }
  // The old step is reset before the new one is set up, so an object found in both is put back and
  // lifted again with its own layer recorded. The other order would leave it under the overlay.
  ResetStep(_currentStep);
  for (const ObjectSettings& item : staticTutorialSteps[static_cast<size_t>(next)].highlightedItems) SetupItem(item);
  _currentStep = next;
}

void RelationsTutorialPanel::SetupItem(const ObjectSettings& item) {
  engine::SceneObject* target = item.target.get();
  if (!target) return;
  if (item.isActivateOnShow) target->SetActive(true);
  engine::SceneObject* main = _mainTarget.get();
  if (item.isOverlayMainTarget && main) {
    auto* rect = engine::RectTransform::Of(target);
    auto* mainRect = engine::RectTransform::Of(main);
    if (rect && mainRect) {
      rect->SetPosition(mainRect->position());
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, mainRect->size().x);
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, mainRect->size().y);
    }
    // The main target is lifted first and the item last, so that the item can lie over it.
    BringToFront(main);
  }
  BringToFront(target);
}

void RelationsTutorialPanel::ResetItem(const ObjectSettings& item) {
  engine::SceneObject* target = item.target.get();
  if (!target) {
    // Gone meanwhile: nothing to put back.
    _liftedLayers.erase(item.target.getUnchecked());
    return;
  }
  if (item.isActivateOnShow) target->SetActive(false);
  if (item.isOverlayMainTarget)
    if (engine::SceneObject* main = _mainTarget.get()) PutBack(main);
  PutBack(target);
}

void RelationsTutorialPanel::ResetStep(int step) {
  if (step < 0 || step >= static_cast<int>(staticTutorialSteps.size())) return;
  for (const ObjectSettings& item : staticTutorialSteps[static_cast<size_t>(step)].highlightedItems) ResetItem(item);
}

void RelationsTutorialPanel::BringToFront(engine::SceneObject* object) {
  auto* rect = engine::RectTransform::Of(object);
  if (!rect) return;
  // An object lifted twice keeps the layer it had first.
  _liftedLayers.emplace(object, rect->layer());
  rect->SetLayer(TutorialPanelLayer());
  rect->RaiseOnTopLayer();
  rect->SetDrawOrder(kLiftedDrawOrder);
}

// An object that is not in the map is left alone, so a main target shared by two items of a step
// is put back just once.
void RelationsTutorialPanel::PutBack(engine::SceneObject* object) {
  const auto it = _liftedLayers.find(object);
  if (it == _liftedLayers.end()) return;
  if (auto* rect = engine::RectTransform::Of(object)) {
    rect->SetLayer(it->second);
    rect->SetDrawOrder(0);
  }
  _liftedLayers.erase(it);
}

bool RelationsTutorialPanel::IsLifted(const engine::SceneObject* object) const { return _liftedLayers.count(object) > 0; }

void RelationsTutorialPanel::Hide() {
  // _currentStep is kept: after hiding at step 1, Show goes on to step 2, and the repeated reset
  // of step 1 finds no lifted objects left.
  ResetStep(_currentStep);
  if (auto* panel = engine::RectTransform::Of(sceneObject())) {
    panel->SetDrawOrder(0);
    panel->SetLayer(engine::Ui::NameToLayer("Default"));
  }
  sceneObject()->SetActive(false);
}

}  // namespace Vorl::Relations

namespace {
// Runs during static initialization, so the component is known by name before any prefab asks for
// it; the bool exists only to give the call an initializer.
[[maybe_unused]] const bool kRelationsTutorialPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationsTutorialPanel>("RelationsTutorialPanel");
  return true;
}();
}  // namespace
