#pragma once
// One player of a friend list: the photo, the first name cut to fit with the age after it, and a
// press that hands the player on and then closes the list it sits in.
#include <functional>
#include <string>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::Room {

class JoinFriendElementWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* kPrefab = "Widgets/hdpi/JoinFriendElement";

  std::function<void(const ShortProfile&)> onButtonClick;
  std::function<void()> onButtonClickHideMenu;

  void Initialize(const ShortProfile& user);
  // The name as the element shows it: `maxCharInName` letters with no age, four fewer with one.
  static std::string ShownName(const ShortProfile& user, int maxCharInName);
  std::string shownName() const;
  bool hasAvatar() const;
  const ShortProfile& user() const { return _user; }
  // The control a press comes through (none before the element is made).
  engine::Button* button() const { return _playerButton; }
  void Press();

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _playerButton);
  VORL_OPTIONAL_PART(engine::Image, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _name);
  int _maxCharInName = 10;
  int _clickToken = -1;
  ShortProfile _user;
};

}  // namespace Vorl::Room
