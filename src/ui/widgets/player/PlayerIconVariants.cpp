/*
 * Fills small player widgets from profile data and runs the fade of an avatar effect. The three
 * icon widgets hold no data of their own: they look up their inner components in OnCreated, keep
 * pointers that are already set, and pass parts of the profile on to them in Initialize. An effect
 * goes from Initialize, which moves it under an icon and fades it in, to Destroy, which fades it
 * out and removes its object. The registrations at the end make the types known by name.
 */
#include "ui/widgets/player/PlayerIconVariants.h"

#include "net/records/NameWithIconsData.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/player/PlayerAvatarBorderView.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerNames.h"

namespace Vorl::Widgets {

void PlayerIconEffectAnimation::OnCreated() {
  // An opacity group is added when the object has none, so the fades have something to work on.
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
  if (!_skeletonGraphic) _skeletonGraphic = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
}

void PlayerIconEffectAnimation::Initialize(engine::RectTransform* parent) {
  if (auto* rt = sceneObject()->FindComponent<engine::RectTransform>(); rt && parent) rt->SetParent(parent, false);
  if (_skeletonGraphic) {
    // From its first frame again, whatever it played before it was moved.
    const std::string playing = _skeletonGraphic->currentAnimation();
    // The name has to be read before the tracks are cleared, because it is what gets started
    // again, looped on track 0.
    _skeletonGraphic->ClearTracks();
    if (!playing.empty()) _skeletonGraphic->SetAnimation(0, playing, true);
  }
  if (_canvasGroup) {
    // Starting from 0 makes the fade run its full range even if the group was visible before the
    // move.
    _canvasGroup->SetAlpha(0);
    engine::Tweens::Fade(_canvasGroup, 1, _fadeDuration).SetLink(this);
  }
}

engine::Routine PlayerIconEffectAnimation::Destroy() {
  auto self = weak<PlayerIconEffectAnimation>();
  if (_canvasGroup) {
    // The object is destroyed in the fade's completion, through a weak handle, so nothing is
    // touched if the effect is already gone by then. Without a group there is no fade to wait for
    // and the object goes at once.
    engine::Tweens::Fade(_canvasGroup, 0, _fadeDuration).SetLink(this).OnComplete([self] {
      if (auto* effect = self.get()) engine::SceneObject::Destroy(effect->sceneObject());
    });
  } else {
    engine::SceneObject::Destroy(sceneObject());
  }
  co_await engine::NextFrame();
}

void PlayerIconWithAvatarBorder::OnCreated() {
  if (!_playerIcon) _playerIcon = sceneObject()->FindComponentInChildren<PlayerIcon>(true);
  if (!_avatarBorderView) _avatarBorderView = sceneObject()->FindComponentInChildren<Vorl::Room::PlayerAvatarBorderView>(true);
}

void PlayerIconWithAvatarBorder::Initialize(const Vorl::ShortProfile& profile) {
  OnCreated();  // the inner components are made after this one's
  if (_playerIcon) _playerIcon->Initialize(profile.photo, profile.gender, profile.GetActiveFrame(), profile.GetActiveHat());
  if (!_avatarBorderView) return;
  // Cleared before the id is looked at, so a reused widget doesn't keep the previous player's
  // border when the new profile has id 0, meaning no border.
  _avatarBorderView->Clear();
  if (profile.avatarBorderId != 0) _avatarBorderView->Initialize(profile.avatarBorderId);
}

void PlayerIconWithName::OnCreated() {
  if (!_playerIcon) _playerIcon = sceneObject()->FindComponentInChildren<PlayerIcon>(true);
  if (!_nameWithIcons) _nameWithIcons = sceneObject()->FindComponentInChildren<NameWithIcons>(true);
}

void PlayerIconWithName::Initialize(const Vorl::ShortProfileReadOnly* profile) {
  if (!profile) return;
  if (_playerIcon) _playerIcon->Initialize(profile);
  if (_nameWithIcons) {
    const Vorl::NameWithIconsData data = profile->GetNameWithIconsData(Vorl::IconSize::Small);
    _nameWithIcons->SetNameWithIcons(&data, false);
  }
}

void PlayerIconGoodView::OnCreated() {
  if (!_playerIcon) _playerIcon = sceneObject()->FindComponentInChildren<PlayerIcon>(true);
}

void PlayerIconGoodView::Initialize(const Vorl::ExpiredGood& good) {
  Vorl::Profile* own = Vorl::PlayerStats::OwnProfile();
  // Without an own profile the icon is left as it was.
  if (_playerIcon && own) _playerIcon->Initialize(own->readOnly(), &good, nullptr, true);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPlayerIconVariantsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerIconEffectAnimation>("PlayerIconEffectAnimation");
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerIconWithAvatarBorder>("PlayerIconWithAvatarBorder");
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerIconWithName>("PlayerIconWithName");
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerIconGoodView>("PlayerIconGoodView");
  return true;
}();
}  // namespace
