/*
 * Wires the tutorial panel's parts from its scene object and forwards presses of its own back
 * button to a callback, while null-tolerant helpers show parts and report their visibility.
 */
#include "social/profile/screen/ProfileTutorialPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"

namespace Vorl {

void ProfileTutorialPanel::OnCreated() {
  Widgets::TutorialPanel::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (backButton)
    backButton->onClick.AddListener([this] {
      // Looked up at the press, so the callback may be set or replaced after creation.
      if (onBackPressed) onBackPressed();
    });
}

void ProfileTutorialPanel::SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing optional part counts as not shown, as does one inactive in the tree.
bool ProfileTutorialPanel::isBackButtonShown() const { return backButton && backButton->sceneObject()->isActiveInTree(); }
bool ProfileTutorialPanel::isNextHandShown() const { return nextButtonHand && nextButtonHand->isActiveInTree(); }
bool ProfileTutorialPanel::isBackHandShown() const { return backButtonHand && backButtonHand->isActiveInTree(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kProfileTutorialPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ProfileTutorialPanel>("ProfileTutorialPanel");
  return true;
}();
}  // namespace
