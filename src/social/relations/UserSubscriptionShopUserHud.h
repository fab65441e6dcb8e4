#pragma once
// The followers screen's card of the player a gift is chosen for: the photo and name over the
// blurred screen, the gift shop open under it, both gone together.

#include <memory>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class Profile;
namespace Widgets {
class PlayerAvatar;
}

class UserSubscriptionShopUserHud : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kPlace = "fromUserSubscriptionsScreen";
  // Lifts the card over the screen with the player's photo and name and opens the gift shop for
  // the player, its animations aimed at the card.
  void Show(const std::shared_ptr<Profile>& user);
  // Only while shown: the card goes back and the shop closes.
  void Hide();
  bool isVisible() const { return _visible; }
  const std::shared_ptr<Profile>& user() const { return _user; }

 protected:
  void OnCreated() override;
  // The shop closed by itself (its background or back): the card goes with it.
  void Update() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _hudAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hudUserName);
  VORL_OPTIONAL_PART(engine::SceneObject, _shopPlaceholder);
  std::shared_ptr<Profile> _user;
  bool _visible = false;
  bool _shopSeen = false;
};

}  // namespace Vorl
