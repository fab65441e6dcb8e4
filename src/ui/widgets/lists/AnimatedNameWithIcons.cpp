/*
 * Fills the name line found on this object or below it and fades it in through an opacity group.
 * SetName looks the name line up again if creation did not find it, sets the alpha to zero, fills
 * the line and then starts the fade, so new content is first seen transparent. Without an opacity
 * group the name is set with no fade.
 */
#include "ui/widgets/lists/AnimatedNameWithIcons.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::NameWithIcons);

namespace Vorl::Widgets {

void AnimatedNameWithIcons::OnCreated() {
  TakeNameWithIcons();
  if (!_nameWithIcons) _nameWithIcons = sceneObject()->FindComponentInChildren<NameWithIcons>(true);
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
}

void AnimatedNameWithIcons::SetName(const Vorl::NameWithIconsData* data, bool isShowVipBadge) {
  // A fade still running from an earlier call would go on raising the alpha that is reset below.
  _sequence.Kill();
  // Components of inner objects are added after this one wakes: found on first use.
  TakeNameWithIcons();
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  if (_nameWithIcons) _nameWithIcons->SetNameWithIcons(data, isShowVipBadge);
  if (!_canvasGroup) return;
  engine::OpacityGroup* group = _canvasGroup;
  _sequence = engine::Sequence();
  _sequence.Append(engine::Tweens::Fade(group, 1, _animationDuration)).AppendCallback([group] { group->SetAlpha(1); });
  _sequence.SetLink(this);
}

void AnimatedNameWithIcons::TakeNameWithIcons() {
  if (_nameWithIcons) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _nameWithIcons = _nameWithIconsPart;
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAnimatedNameWithIconsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::AnimatedNameWithIcons>("AnimatedNameWithIcons");
  return true;
}();
}  // namespace
