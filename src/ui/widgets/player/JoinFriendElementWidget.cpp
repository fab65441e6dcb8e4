/*
 * Fills one row of a friend list from a short profile and passes presses on to two callbacks. The
 * profile is copied into the element, so the caller's need not outlive the call. Initialize can be
 * called again for another player, since it replaces the earlier click listener.
 */
#include "ui/widgets/player/JoinFriendElementWidget.h"

#include "core/utils/common/Extensions.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteImageLoad.h"

namespace Vorl::Room {

void JoinFriendElementWidget::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

std::string JoinFriendElementWidget::ShownName(const ShortProfile& user, int maxCharInName) {
  std::string suffix;
  int limit = maxCharInName;
  if (user.age >= 1) {
    suffix = ", " + std::to_string(user.age);
    // Room for a comma, a space and two digits: with a limit of 10, a player aged 25 has 6 left
    // for the name and ", 25" follows it. An age below 1 adds nothing and leaves all 10.
    limit -= 4;
  }
  return Utils::Extensions::GetShortString(user.firstName, limit) + suffix;
}

void JoinFriendElementWidget::Initialize(const ShortProfile& user) {
  // Both parts missing is taken to mean that nothing is bound yet, so the element can be filled
  // before OnCreated has run.
  if (!_name && !_playerButton) OnCreated();
  _user = user;
  // A player's name is the player's own text: shown plain.
  if (_name) _name->SetText(ShownName(user, _maxCharInName));
  if (_avatar) {
    auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
    if (stats && stats->blackList().IsPlayerInBlackList(user.userId)) {
      // The blacklist is checked first, so a blocked player's photo is not even requested.
      _avatar->SetTexture(nullptr);
    } else if (user.photo) {
      Widgets::LoadRemoteImage(_avatar, user.photo->x100);
    }
  }
  if (_playerButton) {
    // Without the removal, a reused row would run Press several times per click. -1 means no
    // listener was added yet.
    if (_clickToken >= 0) _playerButton->onClick.RemoveListener(_clickToken);
    _clickToken = _playerButton->onClick.AddListener([this] { Press(); });
  }
}

void JoinFriendElementWidget::Press() {
  // Copies first: the press may close the list and take this element with it.
  const ShortProfile user = _user;
  const auto onClick = onButtonClick;
  const auto hide = onButtonClickHideMenu;
  if (onClick) onClick(user);
  if (hide) hide();
}

std::string JoinFriendElementWidget::shownName() const { return _name ? _name->text() : std::string(); }
bool JoinFriendElementWidget::hasAvatar() const { return _avatar && _avatar->texture() != nullptr; }

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kJoinFriendElementRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::JoinFriendElementWidget>("JoinFriendElementWidget");
  return true;
}();
}  // namespace
