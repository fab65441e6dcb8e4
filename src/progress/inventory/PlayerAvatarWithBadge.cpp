/*
 * Shows a player's photo with an emoji badge chosen from the number behind the badge type. Both
 * parts are optional and are looked up at creation and again in Initialize.
 */
#include "progress/inventory/PlayerAvatarWithBadge.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Image);

namespace Vorl {

namespace {
// League badges wear the league's gold, VIP badges climb from bronze.
std::string BadgeSprite(BadgeType type) {
  // Thresholds are tested from the highest down and the first match wins: 5 fails 13 and 7 but
  // passes 4, while 0 and 1 fall through to the last line.
  const int n = static_cast<int>(type);
  if (n >= 13) return "emoji:🏆";
  if (n >= 7) return "emoji:💎";
  if (n >= 4) return "emoji:🥇";
  if (n >= 2) return "emoji:🥈";
  return "emoji:🥉";
}
}  // namespace

void PlayerAvatarWithBadge::OnCreated() { Bind(); }

void PlayerAvatarWithBadge::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void PlayerAvatarWithBadge::Initialize(const std::shared_ptr<UserPhoto>& photo, BadgeType badgeType) {
  // A part missing in OnCreated gets another chance here, before it is used.
  Bind();
  _badgeType = badgeType;
  if (_avatar) {
    if (photo) _avatar->LoadAvatar(photo, false);
    else _avatar->Reset();
  }
  if (_badge) _badge->SetSprite(BadgeSprite(badgeType));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPlayerAvatarWithBadgeRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PlayerAvatarWithBadge>("PlayerAvatarWithBadge");
  return true;
}();
}  // namespace
