/*
 * Declares a component that pairs an avatar with a badge and remembers the badge type last given,
 * reporting vip0 until Initialize is called.
 */
#pragma once
// The player's photo with a VIP or league badge on it.

#include <memory>

#include "net/records/ProfileConfigRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

struct UserPhoto;

class PlayerAvatarWithBadge : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // May be called repeatedly; a null photo is allowed and resets the avatar instead of loading
  // one.
  void Initialize(const std::shared_ptr<UserPhoto>& photo, BadgeType badgeType);
  BadgeType badgeType() const { return _badgeType; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _badge);
  BadgeType _badgeType = BadgeType::vip0;
};

}  // namespace Vorl
