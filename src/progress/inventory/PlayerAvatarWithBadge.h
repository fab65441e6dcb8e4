#pragma once
// The player's photo with a VIP or league badge on it.

#include <memory>

#include "net/records/ProfileConfigRecords.h"
#include "engine/loop/Scene.h"

namespace engine {
class Image;
}

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

struct UserPhoto;

class PlayerAvatarWithBadge : public engine::Component {
 public:
  void Initialize(const std::shared_ptr<UserPhoto>& photo, BadgeType badgeType);
  BadgeType badgeType() const { return _badgeType; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Image* _badge = nullptr;
  BadgeType _badgeType = BadgeType::vip0;
};

}  // namespace Vorl
