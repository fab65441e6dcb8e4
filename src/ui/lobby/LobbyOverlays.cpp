/*
 * Shows and hides a lock overlay that keeps a weak link to one control and may add a moving hand,
 * a hint bubble and a shadow. Show records what it displayed for the accessors; Hide ends the
 * hand's tween, drops the target and then either deactivates or destroys the object. Parts are
 * bound once at creation, and a layout without one of them loses just that piece.
 */
#include "ui/lobby/LobbyOverlays.h"

#include "app/shell/LocalizationData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl::UI {

VORL_PART_BINDING(Widgets::PopupWithTextWithoutAutoHide);

void HardLockTutorialPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The layout's own hand position is kept here because Show moves the hand; Hide puts it back.
  if (auto* rect = _hand ? _hand->FindComponent<engine::RectTransform>() : nullptr) _handHome = rect->anchoredPosition();
}

void HardLockTutorialPanel::Show(const ShowSettings& settings) {
  sceneObject()->SetActive(true);
  _target = settings.targetObject ? settings.targetObject->weak() : engine::Weak<engine::SceneObject>();
  _handShown = settings.isNeedToShowHand && _hand;
  if (_hand) {
    _hand->SetActive(_handShown);
    auto* rect = _hand->FindComponent<engine::RectTransform>();
    if (_handShown && rect) {
      rect->SetAnchoredPosition(settings.handBasePosition);
      // The end point is base plus direction times offset: base (100, 40), direction (0, -1) and
      // offset 50 give (100, -10). A zero direction leaves the hand in place.
      const engine::Vector2 to{settings.handBasePosition.x + settings.handMovementDirection.x * settings.handMovementOffset,
                               settings.handBasePosition.y + settings.handMovementDirection.y * settings.handMovementOffset};
      engine::Tweens::Move(rect, to, settings.handMovementDuration)
          .SetLoops(-1, settings.handTweenLoopType == 1 ? engine::LoopType::Yoyo : engine::LoopType::Restart);
    }
  }
  _hintText.clear();
  if (settings.isNeedToShowHint) {
    _hintText = Shell::LocalizationData::instance().GetString(settings.localizationKey, settings.defaultText);
    auto* point = settings.hintPoint ? settings.hintPoint->FindComponent<engine::RectTransform>() : nullptr;
    if (_hint) _hint->Show(point ? point->rectInParent() : engine::Rect(), engine::Markup(_hintText), false, false, nullptr);
  }
  _shadowShown = settings.isNeedShadowOnBack;
  if (_shadow) _shadow->SetActive(_shadowShown);
  _isNeedDestroyAfterShow = settings.isNeedDestroyAfterShow;
}

void HardLockTutorialPanel::Hide() {
  if (_hand) {
    if (auto* rect = _hand->FindComponent<engine::RectTransform>()) {
      // The looping tween is killed before the position is set, or it could move the hand again.
      engine::Tweens::Kill(rect);
      rect->SetAnchoredPosition(_handHome);
    }
  }
  _target = {};
  if (_isNeedDestroyAfterShow) engine::SceneObject::Destroy(sceneObject());
  else sceneObject()->SetActive(false);
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kLobbyOverlaysRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::HardLockTutorialPanel>("HardLockTutorialPanel");
  return true;
}();
}  // namespace
