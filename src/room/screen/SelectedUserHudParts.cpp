/*
 * Fills the player card's parts from the template and from player data. SelectedUserHudView picks
 * one card form and hands it the host; NameWithAdditionInfoHUD::Show lays out the name line from
 * the anchors and rectangles a UserSelectedSlotPlaceholder has read; PlayerSlotHUD keeps its own
 * copy of the player and mirrors its flags into an animator. Each part guards its lookup with a
 * bound flag, and the public entry points of the three card parts call Bind first, so they work
 * whether or not the creation hook found everything.
 */
#include "room/screen/SelectedUserHudParts.h"

#include <cstdlib>
#include <string_view>

#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiLayout.h"
#include "room/screen/SelectedUserHUD.h"
#include "social/relations/CourtshipRoomWidgets.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(FlirtationRoomPartnerView);
VORL_PART_BINDING(Widgets::PlayerIcon);

VORL_PART_BINDING(SelectedUserHUD);

namespace {
using Utils::Extensions::GetScreenRect;
using Utils::Extensions::SetScreenRect;

// Keeps only the anchor's column: MiddleRight is 5, and 5 % 3 gives 2, the same as UpperRight. A
// null container, or one without a layout group, is left alone.
void AlignChildren(engine::SceneObject* container, TextAnchor anchor) {
  if (auto* layout = container ? container->FindComponent<engine::LayoutGroup>() : nullptr)
    layout->SetChildAlignment(static_cast<engine::LayoutGroup::ChildAlignment>(NameWithAdditionInfoHUD::HorizontalAlignment(anchor)));
}

// Falls back to UpperLeft for a missing key, for text that is not a number (atoi gives 0) and for
// a number outside 0 to 8: "4" gives MiddleCenter, "9" gives UpperLeft.
TextAnchor AnchorValue(const engine::SceneObject* object, const char* key) {
  auto value = engine::TemplateValue(object, key);
  if (!value) return TextAnchor::UpperLeft;
  const int n = std::atoi(value->c_str());
  return n >= 0 && n <= 8 ? static_cast<TextAnchor>(n) : TextAnchor::UpperLeft;
}
}  // namespace

// ---- Seat copy

void PlayerSlotHUD::OnCreated() { Bind(); }

void PlayerSlotHUD::Bind() {
  if (_bound) return;
  // The icon and the badge are made after this part when the card starts shown: looked for
  // until found.
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (!_animator) _animator = sceneObject()->FindComponent<engine::Animator>();
  // Both must be found: with only one of them, each later Initialize or Reset searches again.
  _bound = _playerIcon && _partnerView;
}

// Names are compared by content, not by pointer, and a name that is neither kick flag lands in
// presence. The field is stored whether or not there is an animator, so GetFlag can answer without
// one.
void PlayerSlotHUD::SetFlag(const char* name, bool value) {
  const std::string_view n = name;
  if (n == kKicked) _kicked = value;
  else if (n == kKickedGold) _kickedGold = value;
  else _presence = value;
  if (_animator) _animator->SetBool(name, value);
}

bool PlayerSlotHUD::GetFlag(const char* name) const {
  const std::string_view n = name;
  return n == kKicked ? _kicked : n == kKickedGold ? _kickedGold : _presence;
}

void PlayerSlotHUD::Initialize(const PlayerReadOnly& player) {
  Bind();
  // Stored before CheckPartner, which reads the copy and not the argument.
  _player = player;
  if (_playerIcon) _playerIcon->sceneObject()->SetActive(true);
  SetFlag(kKicked, player.kicked());
  SetFlag(kKickedGold, player.isGoldenKicked());
  CheckPartner();
  const ProfileReadOnly* profile = player.profile();
  // A player without a profile still shows the icon object, but with presence false and the icon's
  // own Initialize skipped.
  SetFlag(kPresence, profile != nullptr);
  if (profile && _playerIcon) _playerIcon->Initialize(profile);
}

void PlayerSlotHUD::CheckPartner() {
  if (!_partnerView) return;
  const ProfileReadOnly* profile = _player.profile();
  // Without a profile the badge is still called, with a null relationship and user id 0, so the
  // previous player's relationship is not left in place.
  _partnerView->Initialize(profile ? profile->relationship() : nullptr, profile ? profile->userId() : 0);
}

void PlayerSlotHUD::Reset() {
  Bind();
  if (_playerIcon) _playerIcon->SetGoodsAlpha(1);
  SetFlag(kKicked, false);
  SetFlag(kKickedGold, false);
  if (_partnerView) _partnerView->SetActive(false);
  if (_playerIcon) {
    _playerIcon->sceneObject()->SetActive(false);
    _playerIcon->Reset();
  }
  // Drops the copy, so player() stops answering with the last seat's player.
  _player = PlayerReadOnly();
}

// ---- Placeholders

void UserSelectedSlotPlaceholder::Bind() {
  if (_bound) return;
  _bound = true;
  nameAndAgeTextAligment = AnchorValue(sceneObject(), "nameAndAgeTextAligment");
  achievementMedalsAlignment = AnchorValue(sceneObject(), "achievementMedalsAlignment");
  elementsPriorityAlignment = AnchorValue(sceneObject(), "elementsPriorityAlignment");
  // Overwritten only when the template has the key; otherwise the -1 default stays and keeps its
  // meaning.
  if (auto index = engine::TemplateValue(sceneObject(), "followBottonSiblingIndex")) followBottonSiblingIndex = std::atoi(index->c_str());
  engine::TemplateParts parts(sceneObject());
  // A name the template lacks gives a null rectangle, so users of these slots must check them, as
  // NameWithAdditionInfoHUD::Show does.
  auto rect = [&parts](const char* name) {
    engine::SceneObject* object = parts.FindObject(name);
    return object ? engine::RectTransform::Of(object) : nullptr;
  };
  playerSlot = rect("playerSlot");
  buttonsSlot = rect("buttonsSlot");
  giftsListSlot = rect("giftsListSlot");
  multiGiftsPanelSlot = rect("multiGiftsPanelSlot");
  nameWithAdditionInfo = rect("nameWithAdditionInfo");
}

// ---- Name line

void NameWithAdditionInfoHUD::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _commonRt = engine::RectTransform::Of(sceneObject());
  _commonContainer = sceneObject();
  BindDeclaredParts(parts);
  // The same object as the container, so it can be copied only after BindDeclaredParts has filled
  // that in.
  _additionInfoRt = _additionInfoContainer;
}

// For example, a name anchor of UpperRight (2) aligns the rows to column 2 and puts the VIP badge
// at index 1, after the medals; a priority anchor of MiddleLeft (3) puts the addition-info row at
// index 0, above the name.
void NameWithAdditionInfoHUD::Show(const UserSelectedSlotPlaceholder& placeholders, bool showAdditionalInfo) {
  Bind();
  if (_commonRt && placeholders.nameWithAdditionInfo) SetScreenRect(_commonRt, GetScreenRect(placeholders.nameWithAdditionInfo));
  AlignChildren(_commonContainer, placeholders.nameAndAgeTextAligment);
  AlignChildren(_additionInfoContainer, placeholders.nameAndAgeTextAligment);
  AlignChildren(_nameAndAgeCaptionContainer, placeholders.nameAndAgeTextAligment);
  AlignChildren(_achievementMedalsContainer, placeholders.achievementMedalsAlignment);
  UI::Dialogs::SetShown(_additionInfoRt, showAdditionalInfo);
  if (_additionInfoRt) _additionInfoRt->SetSiblingIndex(AdditionInfoSiblingIndex(placeholders.elementsPriorityAlignment));
  if (_vipSystemBadge) _vipSystemBadge->SetSiblingIndex(VipBadgeSiblingIndex(placeholders.nameAndAgeTextAligment));
}

// ---- The two card forms

void SelectedUserHudView::Bind() {
  if (_bound) return;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Only the plain form is required, since the universal one is optional and GetActiveUserHUDFor
  // falls back to the plain one.
  _bound = _userHud != nullptr;
}

void SelectedUserHudView::Initialize(bool isUniversal, UI::IPlayerCardHost* viewModel) {
  Bind();
  // Must be set before GetActiveUserHUD below, which chooses by it.
  _isUniversal = isUniversal;
  // Both forms are hidden first, so switching between them cannot leave the earlier one showing.
  for (SelectedUserHUD* card : {_userHud.get(), _universalUserHud.get()})
    if (card) {
      card->Hide();
      card->sceneObject()->SetActive(false);
    }
  if (SelectedUserHUD* active = GetActiveUserHUD()) active->Initialize(viewModel);
}

}  // namespace Vorl::Room

namespace {
// The lambda's calls are the purpose here: they run when the constant is initialized, and its
// value is not read.
[[maybe_unused]] const bool kSelectedUserHudPartsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::PlayerSlotHUD>("PlayerSlotHUD");
  engine::ComponentRegistry::Register<Vorl::Room::UserSelectedSlotPlaceholder>("UserSelectedSlotPlaceholder");
  engine::ComponentRegistry::Register<Vorl::Room::NameWithAdditionInfoHUD>("NameWithAdditionInfoHUD");
  engine::ComponentRegistry::Register<Vorl::Room::SelectedUserHudView>("SelectedUserHudView");
  return true;
}();
}  // namespace
