/*
 * Declares the lock panel: a caller fills a settings record, passes it to Show, ends with Hide,
 * and can read back through the accessors what was last displayed. The settings come in two
 * layers, so one BaseSettings can be reused for several controls while ShowSettings adds the
 * objects of a particular call.
 */
#pragma once
// Overlays that point the player at one control: the hard lock (a shadow with the target lifted
// above it, an optional moving hand and bubble), used by the lobby's masters tutorial.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "engine/loop/Scene.h"

#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/popups/LobbyTutorialLockPanel.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {
class PopupWithTextWithoutAutoHide;
}

namespace Vorl::UI {

class HardLockTutorialPanel : public engine::Component, public virtual DeclaredParts {
 public:
  struct BaseSettings {
    engine::Vector2 handMovementDirection{0, 0};
    engine::Vector2 handBasePosition{0, 0};
    bool isNeedToShowHint = false;
    bool isNeedToShowHand = false;
    bool isNeedDestroyAfterShow = false;
    bool isNeedShadowOnBack = true;
    float handMovementOffset = 50;
    float handMovementDuration = 1;
    std::string localizationKey;
    std::string defaultText;
    int handTweenLoopType = 0;  // restart 0, back and forth 1, incremental 2
  };
  struct ShowSettings : BaseSettings {
    ShowSettings() = default;
    // One object serves as hand point, hint point and target; assign the fields afterwards where
    // they should differ.
    ShowSettings(const BaseSettings& baseSettings, engine::SceneObject* target)
        : BaseSettings(baseSettings), handPoint(target), hintPoint(target), targetObject(target) {}
    engine::SceneObject* handPoint = nullptr;
    engine::SceneObject* hintPoint = nullptr;
    engine::SceneObject* targetObject = nullptr;
  };

  void Show(const ShowSettings& settings);
  void Hide();

  // Null before the first Show, after Hide, and once the target has been destroyed, as the link is
  // weak.
  engine::SceneObject* target() const { return _target.get(); }
  bool shadowShown() const { return _shadowShown; }
  // True only if the hand was asked for and the layout has one; shadowShown and hintText report
  // the request even when their part is absent.
  bool handShown() const { return _handShown; }
  const std::string& hintText() const { return _hintText; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _hand);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithTextWithoutAutoHide, _hint);
  VORL_OPTIONAL_PART(engine::SceneObject, _shadow);
  engine::Weak<engine::SceneObject> _target;
  bool _isNeedDestroyAfterShow = false;
  bool _shadowShown = false;
  bool _handShown = false;
  std::string _hintText;
  engine::Vector2 _handHome{0, 0};
};

}  // namespace Vorl::UI
