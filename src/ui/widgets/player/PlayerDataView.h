/*
 * Declares a row made of optional parts that holds a share of its profile and reports presses
 * through four callbacks, leaving what follows a press to its user.
 */
#pragma once
// One row of the clan member list: place, photo, name with medals, owner mark, clan points.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
class Profile;
}

namespace Vorl::Widgets {

class NameWithAdditionInfo;
class PlayerAvatar;

class PlayerDataView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using ProfileAction = std::function<void(const Vorl::Profile&)>;

  VORL_OPTIONAL_PART(engine::Button, _playerButton);
  VORL_OPTIONAL_PART(engine::Button, _nameButton);
  VORL_OPTIONAL_PART(engine::Button, _deleteButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _number);
  // Not owned; null until Parts finds it among the children, unless it was set before.
  PlayerAvatar* _avatar = nullptr;
  NameWithAdditionInfo* _name = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _owner);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _points);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _pointsRect);
  VORL_OPTIONAL_PART(engine::Button, _pointsButton);
  // Read during a fill, so a change shows from the next one.
  int maxCharInName = 20;
  // An empty callback is allowed: the press then does nothing.
  ProfileAction onShowMemberProfile;
  ProfileAction onDeleteMemberFromClan;
  ProfileAction onClickOnName;
  // The argument can be null, since the points rectangle is an optional part.
  std::function<void(engine::RectTransform*)> onShowPointsHint;

  void Initialize(int number);
  void Initialize(int number, std::shared_ptr<const Vorl::Profile> user, bool isOwner, bool isCanDelete);
  // Leaves the delete button's visibility as it was.
  void Initialize(int number, std::shared_ptr<const Vorl::Profile> user, bool isOwner);
  bool IsItGivenUser(uint64_t userId) const;
  void Reset();
  // Null before the first fill. The row keeps the profile alive only until it is filled again, so
  // the pointer must not be held past that.
  const Vorl::Profile* user() const { return _user.get(); }

 protected:
  void OnCreated() override;
  void Start() override { Parts(); }

 private:
  // The avatar's and the name's components are made after the row's.
  void Parts();
  void Fill(int number, std::shared_ptr<const Vorl::Profile> user);
  std::shared_ptr<const Vorl::Profile> _user;
};

}  // namespace Vorl::Widgets
