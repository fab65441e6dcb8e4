/*
 * Fills four small clan widgets from plain data and hands presses back to their owner through
 * callbacks. The candidate row and the emblem look up their parts at creation and again when
 * filled, while the card and the menu do so once, at the first call that needs them. Filling the
 * card decides which buttons show and stores a reason text for a blocked one; a later press reads
 * that text to choose between a hint and the request. The menu keeps its open flag, its object and
 * its animator in step through one show path and one hide path. Optional parts are tested before
 * use, so a template may leave them out.
 */
#include "progress/leagues/ClanDialogWidgets.h"

#include <cstdio>

#include "engine/ui/Animator.h"
#include "net/records/LeaguesClansRecords.h"
#include "core/utils/common/Extensions.h"
#include "net/records/CompetitionRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

using LeaguesCommon::Localized;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

// ---- Candidate

void ClanParticipaterVerticalView::OnCreated() { Bind(); }

// Initialize calls this too, so filling a row does not depend on OnCreated having run first.
void ClanParticipaterVerticalView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void ClanParticipaterVerticalView::Initialize(const std::shared_ptr<Profile>& user) {
  Bind();
  _user = user;
  SetSelected(false);
  // A null user stops here, after the old user and the selection are dropped; label and avatar are
  // left as they were, and Press would hand the null on.
  if (!user) return;
  // A name is player text: shown as typed, shortened, never read as markup.
  const std::string name = user->age >= 1 ? user->firstName + ", " + std::to_string(user->age) : user->firstName;
  // The limit covers name and age together: "Anna, 25" has 8 characters and fits the default 10,
  // "Alexandra, 25" has 13 and does not. An age below 1 counts as unknown and is left out.
  if (_nameLabel) _nameLabel->SetText(Utils::Extensions::GetShortString(name, _maxCharInName));
  if (_avatar) {
    PlayerStats* stats = PlayerStats::Current();
    // A player on the user's black list gets the reset avatar instead of the photo. Without player
    // stats there is no list to ask, so the photo is loaded.
    if (stats && stats->blackList().IsPlayerInBlackList(user->userId)) _avatar->Reset();
    else _avatar->LoadAvatar(user->photo, false);
  }
}

void ClanParticipaterVerticalView::SetSelected(bool selected) { Shown(_select, selected); }

// The mark's active state is the only record of the selection, so a template without _select
// reports false even after SetSelected(true).
bool ClanParticipaterVerticalView::selected() const { return _select && _select->isActive(); }

void ClanParticipaterVerticalView::Press() {
  // The handler receives the avatar's object where there is one, otherwise the row itself.
  if (onButtonClick) onButtonClick(_avatar ? _avatar->sceneObject() : sceneObject(), _user);
}

// ---- Emblem

void ClanEmblemElementWidget::OnCreated() { Bind(); }

void ClanEmblemElementWidget::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A found button means the listener is already attached. Without this return each Initialize
  // would add another listener and one press would be reported several times.
  if (_button) return;
  _button = root->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<ClanEmblemElementWidget>()] {
      if (auto* widget = self.get()) widget->Press();
    });
}

void ClanEmblemElementWidget::Initialize(const EmblemData& data) {
  Bind();
  _data = data;
  if (_nameLabel) {
    // An emblem may come without a name; its label is then hidden, and shown again when the same
    // element is later filled with a named one.
    Shown(_nameLabel->sceneObject(), !data.name.empty());
    _nameLabel->SetText(Utils::Extensions::GetShortString(data.name, maxCharInName));
  }
  const GameConfig* config = TheConfig();
  // The picture's address is built from the clan section of the config, so without it the image is
  // left untouched.
  if (_image && config && config->clans) _image->Load(config->clans->GetClanEmblemUrl(data.icon), 0.3f);
}

void ClanEmblemElementWidget::SetSelected(bool selected) { Shown(_select, selected); }

bool ClanEmblemElementWidget::selected() const { return _select && _select->isActive(); }

void ClanEmblemElementWidget::Press() {
  if (onButtonClick) onButtonClick(sceneObject(), _data);
}

namespace {
// Connects a button to a member function through a weak handle, so a press that arrives after the
// widget is gone does nothing. Each call adds a listener; callers must make sure they call it once
// per button.
template <class Self>
void ClanDialogWidgetsOnClick(engine::Button* button, Self* self, void (Self::*action)()) {
  if (button)
    button->onClick.AddListener([weak = self->template weak<Self>(), action] {
      if (auto* s = weak.get()) (s->*action)();
    });
}
}  // namespace

// ---- Description

// The card's parts have their components made after the card's own: they are found at the
// first use.
void ClanDescriptionView::OnCreated() {}

// Safe to call from any entry point, since the flag lets the body run once. That matters for the
// colours below as well as for the lookup.
void ClanDescriptionView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The template colours must be read before SetButton tints the pictures. A second read after a
  // tint would take the disabled colour for the normal one, and the button could never return to
  // its own look.
  if (_joinImage) _joinColor = _joinImage->color();
  if (_inviteImage) _inviteColor = _inviteImage->color();
}

// Below 1000 the fraction is cut off, so 999.9 gives "999"; from 1000 on one decimal is kept, so
// 1000 gives "1.0k" and 1540 gives "1.5k".
std::string ClanDescriptionView::PointsText(float points) {
  if (points >= 1000.0f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1fk", points / 1000.0f);
    return text;
  }
  return std::to_string(static_cast<int64_t>(points));
}

// An empty lockText means the button can act. The text affects the tint alone; OnJoinPressed and
// OnInvitePressed look at the stored reasons themselves.
void ClanDescriptionView::SetButton(engine::Button* button, engine::Image* tint, engine::Color normal, bool shown,
                                    const std::string& lockText) {
  if (!button) return;
  // A button with a reason stays pressable: the press tells the reason.
  if (tint) tint->SetColor(lockText.empty() ? normal : _disabledColor);
  button->sceneObject()->SetActive(shown);
  // Also undoes an earlier SetInviteInteractable(false), so refilling the card makes its buttons
  // pressable again.
  button->SetInteractable(true);
}

void ClanDescriptionView::Init(const ClanData& clan, const Profile* player, int32_t limit, UI::CallbackRequest invite,
                               UI::CallbackRequest join) {
  Bind();
  _invite = std::move(invite);
  _join = std::move(join);
  // The emblem's placeholder stays until the picture has come.
  if (!_emblem) _emblem = engine::TemplateParts(sceneObject()).Find<RemoteRawImage>("_emblem");
  const GameConfig* config = TheConfig();
  Shown(_emblemPlaceholder, true);
  if (_emblem && config && config->clans)
    _emblem->Load(config->clans->GetClanEmblemUrl(clan.icon), 0.3f, [placeholder = _emblemPlaceholder.get()] { Shown(placeholder, false); });
  UpdateClanPoints(clan.points);
  if (_participantsLabel) _participantsLabel->SetText(std::to_string(clan.usersCount) + "/" + std::to_string(limit));
  if (_descriptionLabel) _descriptionLabel->SetText(clan.description);

  // Clan id 0 stands for no clan. The test for a non-zero id below keeps a player without a clan
  // from counting as a member of a card whose id is 0.
  const int32_t ownClan = player ? player->clanId : 0;
  const bool isOwner = player && clan.ownerId == player->userId;
  const bool isMember = clan.id != 0 && clan.id == ownClan;
  // Invite: the owner only; a full clan or an owner without friends gets the reason instead.
  _inviteDescriptionText.clear();
  if (isOwner) {
    if (clan.usersCount >= limit) _inviteDescriptionText = Localized("ostrel_clan_invite_max_members", "There are no free places in the clan");
    // Checked second and assigned over the first text, so an owner with a full clan and no friends
    // is told about the friends. A missing owner record or subscription info leaves the earlier
    // result.
    if (auto owner = clan.GetClanOwner(); owner && owner->userSubscriptionInfo && owner->userSubscriptionInfo->subscribes == 0)
      _inviteDescriptionText = Localized("ostrel_clan_invite_no_friends", "You don't have any friends to invite to the clan.");
  }
  SetButton(_inviteButton, _inviteImage, _inviteColor, isOwner, _inviteDescriptionText);
  // Join: closed, room and membership, in that order.
  _joinDescriptionText.clear();
  if (!isMember) {
    // The first obstacle found wins. For a player already in another clan, an open clan at 19/20
    // gives the membership text, at 20/20 the full-clan text, and a closed one the closed text at
    // any count.
    if (clan.isClosed) _joinDescriptionText = Localized("clan_lock_description_closed", "Now you can not join the clan, as it is closed");
    else if (clan.usersCount < limit) {
      if (ownClan != 0) _joinDescriptionText = Localized("clan_lock_description_inclan", "You can not join clans, because you already have one");
    } else {
      _joinDescriptionText = Localized("clan_lock_description_max", "Now you can not join the clan, as the number of participants is maximally");
    }
  }
  SetButton(_joinButton, _joinImage, _joinColor, !isMember, _joinDescriptionText);
}

void ClanDescriptionView::UpdateClanPoints(float points) {
  Bind();
  if (_pointsLabel) _pointsLabel->SetText(PointsText(points));
}

void ClanDescriptionView::SetInviteInteractable(bool interactable) {
  Bind();
  if (_inviteButton) _inviteButton->SetInteractable(interactable);
}

void ClanDescriptionView::OnJoinPressed() {
  // The reason was chosen by the last Init, so the press answers with that state and starts no
  // request. An empty reason lets the request go out.
  if (!_joinDescriptionText.empty()) {
    if (showHint) showHint(_joinDescriptionText);
    return;
  }
  // The holder's test turns false once this card's life token expires, which tells the request
  // that the card it would answer to is gone.
  _presses.StartCallback(_joinButton, _join, UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }});
}

void ClanDescriptionView::OnInvitePressed() {
  if (!_inviteDescriptionText.empty()) {
    if (showHint) showHint(_inviteDescriptionText);
    return;
  }
  // The invite's list opens a dialog; its close gives the button back (SetInviteInteractable).
  _presses.StartCallback(_inviteButton, _invite, UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }});
}

void ClanDescriptionView::OnClanPointsPressed() {
  if (showHint)
    showHint(Localized("clan_points_description", "The number of points of the club league that the clan scored in the current round"));
}

bool ClanDescriptionView::joinShown() const { return _joinButton && _joinButton->sceneObject()->isActive(); }
bool ClanDescriptionView::inviteShown() const { return _inviteButton && _inviteButton->sceneObject()->isActive(); }

// ---- Menu

// Found at the first use, like the card's parts.
void ClanOptionMenuView::OnCreated() {}

void ClanOptionMenuView::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_menu) _animator = _menu->FindComponent<engine::Animator>();
  // The show button is wired by hand here, under the _bound guard, so it gets one listener.
  ClanDialogWidgetsOnClick(_showButton, this, &ClanOptionMenuView::Show);
  // Works because _bound is already true: Hide returns early on an unbound menu and would leave
  // the template's menu visible.
  Hide();
}

// Refilling always closes the menu, even if it was open. The show button appears when at least one
// entry is allowed, so an options-only menu has a button but not its image.
void ClanOptionMenuView::Initialize(std::function<void(MenuType)> onMenuPressed, bool isLeaveVisible, bool isOptionVisible) {
  Bind();
  _onMenuPressed = std::move(onMenuPressed);
  _isLeaveVisible = isLeaveVisible;
  _isOptionVisible = isOptionVisible;
  Shown(_leaveEntry, isLeaveVisible);
  Shown(_optionsEntry, isOptionVisible);
  // Only the clan's members see the menu's mark.
  Shown(_showButtonImage, isLeaveVisible);
  if (_showButton) _showButton->sceneObject()->SetActive(isLeaveVisible || isOptionVisible);
  Hide();
}

void ClanOptionMenuView::Show() {
  // Must come before _open is set, since the first Bind ends in Hide, which clears the flag.
  Bind();
  if (!_isLeaveVisible && !_isOptionVisible) return;
  _open = true;
  Shown(_menu, true);
  if (_animator) _animator->SetBool("visible", true);
}

void ClanOptionMenuView::Hide() {
  _open = false;
  // Before the first Bind there is no object to hide, so just the flag is cleared.
  if (!_bound) return;
  if (_animator) _animator->SetBool("visible", false);
  Shown(_menu, false);
}

void ClanOptionMenuView::Press(MenuType menuType) {
  // Closes first, so the handler already sees isOpen() as false and may open another dialog or
  // refill this menu.
  Hide();
  if (_onMenuPressed) _onMenuPressed(menuType);
}

bool ClanOptionMenuView::isOpen() const { return _open; }
bool ClanOptionMenuView::showButtonShown() const { return _showButton && _showButton->sceneObject()->isActive(); }

}  // namespace Vorl

namespace {
// The initializer is run for its side effect, registering the widgets by name during static
// initialization; the value itself is never read.
[[maybe_unused]] const bool kClanDialogWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ClanParticipaterVerticalView>("ClanParticipaterVerticalView");
  engine::ComponentRegistry::Register<Vorl::ClanEmblemElementWidget>("ClanEmblemElementWidget");
  engine::ComponentRegistry::Register<Vorl::ClanDescriptionView>("ClanDescriptionView");
  engine::ComponentRegistry::Register<Vorl::ClanOptionMenuView>("ClanOptionMenuView");
  return true;
}();
}  // namespace
