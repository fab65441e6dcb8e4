#pragma once
// The avatar effect shown on a player icon, and the thin icon variants of lists and shops.
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class OpacityGroup;
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

namespace Vorl {
class ShortProfile;
class ShortProfileReadOnly;
struct ExpiredGood;
}  // namespace Vorl

namespace Vorl::Room {
class PlayerAvatarBorderView;
}

namespace Vorl::Widgets {

class NameWithIcons;
class PlayerIcon;

// The root of every avatar effect asset: a skeletal animation that fades in and out.
class PlayerIconEffectAnimation : public engine::Component {
 public:
  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::SkeletonAnimation* _skeletonGraphic = nullptr;
  float _fadeDuration = 0.5f;
  // Where an effect that comes as a downloaded skeleton is drawn.
  static constexpr const char* kSkeletonTemplate = "Widgets/hdpi/PlayerIconEffectSkeleton";

  // Moves under `parent` (its own placement dropped), starts its animation afresh and fades in.
  void Initialize(engine::RectTransform* parent);
  // Fades out, then the effect object goes; the routine ends a frame after the fade starts.
  engine::Routine Destroy();

 protected:
  void OnCreated() override;
};

// A player icon with the hall-of-fame border of the player.
class PlayerIconWithAvatarBorder : public engine::Component {
 public:
  PlayerIcon* _playerIcon = nullptr;
  Vorl::Room::PlayerAvatarBorderView* _avatarBorderView = nullptr;
  void Initialize(const Vorl::ShortProfile& profile);

 protected:
  void OnCreated() override;
};

// A player icon with the player's name line under it.
class PlayerIconWithName : public engine::Component {
 public:
  PlayerIcon* _playerIcon = nullptr;
  NameWithIcons* _nameWithIcons = nullptr;
  void Initialize(const Vorl::ShortProfileReadOnly* profile);

 protected:
  void OnCreated() override;
};

// The signed-in player's icon wearing a frame from a shop or a prize.
class PlayerIconGoodView : public engine::Component {
 public:
  PlayerIcon* _playerIcon = nullptr;
  void Initialize(const Vorl::ExpiredGood& good);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
