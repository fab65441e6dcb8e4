/*
 * Fills a member row from a shared profile and turns button presses into callbacks. The longest
 * Initialize sets the delete button and passes on to the next, which marks the owner, fills the
 * row and binds the buttons. The callbacks are read at the press, so they may be set after the row
 * is filled.
 */
#include "ui/widgets/player/PlayerDataView.h"

#include "core/utils/common/Extensions.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::Widgets {

void PlayerDataView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  Parts();
}

void PlayerDataView::Parts() {
  if (!_avatar) _avatar = sceneObject()->FindComponentInChildren<PlayerAvatar>(true);
  if (!_name) _name = sceneObject()->FindComponentInChildren<NameWithAdditionInfo>(true);
}

void PlayerDataView::Initialize(int number) {
  if (_number) _number->SetText(std::to_string(number) + ".");
}

void PlayerDataView::Initialize(int number, std::shared_ptr<const Vorl::Profile> user, bool isOwner, bool isCanDelete) {
  // The owner's own row gets no delete button, even when `isCanDelete` is true.
  if (_deleteButton) _deleteButton->sceneObject()->SetActive(isCanDelete && !isOwner);
  Initialize(number, std::move(user), isOwner);
}

void PlayerDataView::Initialize(int number, std::shared_ptr<const Vorl::Profile> user, bool isOwner) {
  if (_owner) _owner->SetActive(isOwner);
  // `user` is copied here and not moved, because the actions below still capture it.
  Fill(number, user);
  // The row's profile is taken by value into each press, so a press after a refill reports the
  // member the row showed when it was filled.
  auto bind = [](engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Rows are filled more than once; without this, one press would run an action for each earlier
    // fill.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  };
  bind(_deleteButton, [this, user] {
    if (onDeleteMemberFromClan && user) onDeleteMemberFromClan(*user);
  });
  bind(_playerButton, [this, user] {
    if (onShowMemberProfile && user) onShowMemberProfile(*user);
  });
  bind(_pointsButton, [this] {
    if (onShowPointsHint) onShowPointsHint(_pointsRect);
  });
  bind(_nameButton, [this, user] {
    if (onClickOnName && user) onClickOnName(*user);
  });
}

void PlayerDataView::Fill(int number, std::shared_ptr<const Vorl::Profile> user) {
  Parts();
  Initialize(number);
  _user = std::move(user);
  // Without a profile only the number is written, and IsItGivenUser answers false.
  if (!_user) return;
  Vorl::PlayerStats* stats = Vorl::PlayerStats::Current();
  if (_avatar) {
    // A blacklisted member's photo is not even requested, so the other branch can pass `false` for
    // the blacklist flag.
    if (stats && stats->blackList().IsPlayerInBlackList(_user->userId)) _avatar->Reset();
    else _avatar->LoadAvatar(_user->photo, false);
  }
  if (_name) _name->SetNameWithAdditionInfo(_user->GetNameWithIconsData(Vorl::IconSize::Small, maxCharInName), &_user->achievementMedals);
  if (_points) _points->SetText(Vorl::Utils::Extensions::ToEngineeringNotation(_user->clanPoints));
}

bool PlayerDataView::IsItGivenUser(uint64_t userId) const { return _user && _user->userId == userId; }

// Only the photo is dropped. `_user` and the texts stay until the next fill, so IsItGivenUser goes
// on answering for the last member.
void PlayerDataView::Reset() {
  Parts();
  if (_avatar) _avatar->Reset();
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPlayerDataViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerDataView>("PlayerDataView");
  return true;
}();
}  // namespace
