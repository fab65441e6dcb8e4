#pragma once
// The room tutorial's card over the profile screen: the numbered step card over a shadow hole,
// the explanations of the counters and of the gifts, the hands at the next and back buttons, and
// a back button of its own above the shadow for the step's last card.

#include <functional>

#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Vorl {

class ProfileTutorialPanel : public Widgets::TutorialPanel, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::Button, backButton);
  VORL_OPTIONAL_PART(engine::SceneObject, statisticsInfoAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, giftsInfoAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, nextButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, backButtonHand);
  // The blocks the shadow's hole frames; the screen hands in its own.
  const engine::RectTransform* backButtonRectHint = nullptr;
  const engine::RectTransform* statsRectHint = nullptr;
  const engine::RectTransform* giftsRectHint = nullptr;
  // What the panel's own back button does.
  std::function<void()> onBackPressed;

  static void SetShown(engine::SceneObject* object, bool shown);
  bool isBackButtonShown() const;
  bool isNextHandShown() const;
  bool isBackHandShown() const;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl
