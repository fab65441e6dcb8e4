/*
 * Decides which small marks a seat shows for its player. The marker, badge, payment and invited
 * views share one pattern: bind the template parts, hide the mark, test the data, and show it
 * again only when a test finds something to show. Hiding first matters because a seat can be given
 * another player, and an early return must not leave the former one's mark behind. The speaking
 * light works differently: repeated voice updates switch it on, and a delayed routine switches it
 * off. The views hold no state in common, and each is registered by name at the end.
 */
#include "room/screen/PlayerSlotStatusView.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(RemoteRawImage);

namespace {
// Looked up anew on each call rather than kept, so no pointer is held between calls. The callers
// treat null as a reason to show nothing.
PlayerStats* Stats() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }
// Also answers false when the stats or the profile is missing, so false alone does not prove that
// the player is someone else. Both callers rule out those cases before they ask.
bool IsLocalPlayer(const ProfileReadOnly* profile) {
  PlayerStats* stats = Stats();
  return stats && profile && stats->profile().userId == profile->userId();
}
}  // namespace

// ---- Status markers

void PlayerSlotStatusView::OnCreated() {
  // CheckStatus calls this too, so it must stand being repeated. One bound part is enough to know
  // that binding has been done; then only the current marker is applied again.
  if (_freeGift || _askForPhoto || _leagueOnboarding) return Show(_shown);
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Made when the seat first shows its player, possibly after the check: it keeps its marker.
  Show(_shown);
}

// The order of the list is the order of priority, because CheckStatus stops at the first check
// that answers true. The list is emptied first so that a second call does not double the checks.
void PlayerSlotStatusView::Setup() {
  _checkers.clear();
  // Shows its marker and returns the same condition. A player who can receive the league gift and
  // can also be asked for a photo gets LeagueOnboarding, and the photo check is not reached.
  _checkers.push_back([this](const ProfileReadOnly& p) {
    if (p.canReceiveLeagueFreeGift()) Show(Marker::LeagueOnboarding);
    return p.canReceiveLeagueFreeGift();
  });
  _checkers.push_back([this](const ProfileReadOnly& p) {
    if (p.canReceiveFreeNewbieGift()) Show(Marker::FreeGift);
    return p.canReceiveFreeNewbieGift();
  });
  // A truth-or-dare match shows nothing of its own, and keeps the ask-for-photo marker away.
  _checkers.push_back([](const ProfileReadOnly& p) { return p.tod() && p.tod()->isMatch; });
  _checkers.push_back([this](const ProfileReadOnly& p) {
    if (p.isAskPhotoAvailable()) Show(Marker::AskForPhoto);
    return p.isAskPhotoAvailable();
  });
}

// The marker is remembered even while the parts are not bound, which lets OnCreated apply it
// later. All three parts are set on each call, so changing from one marker to another needs no
// separate hiding.
void PlayerSlotStatusView::Show(Marker marker) {
  _shown = marker;
  UI::Dialogs::SetShown(_leagueOnboarding, marker == Marker::LeagueOnboarding);
  UI::Dialogs::SetShown(_freeGift, marker == Marker::FreeGift);
  UI::Dialogs::SetShown(_askForPhoto, marker == Marker::AskForPhoto);
}

// The old marker is cleared before the profile is tested, so a player without a profile leaves the
// seat unmarked.
void PlayerSlotStatusView::CheckStatus(const PlayerReadOnly& player) {
  OnCreated();
  Show(Marker::None);
  _player = player;
  const ProfileReadOnly* profile = player.profile();
  if (!profile) return;
  // The checks are built on first use, so the caller need not call Setup beforehand.
  if (_checkers.empty()) Setup();
  for (const auto& check : _checkers)
    if (check(*profile)) break;
}

// The checks stay in place: they read the profile passed to them, not a stored one, and serve the
// next player as they are.
void PlayerSlotStatusView::Reset() {
  _player = PlayerReadOnly();
  Show(Marker::None);
}

// Touches only the photo marker; a gift marker that is showing stays.
void PlayerSlotStatusView::HideAskForPhoto() {
  if (_shown == Marker::AskForPhoto) Show(Marker::None);
}

// Null when the template has no such part, so callers must check the result.
engine::RectTransform* PlayerSlotStatusView::freeGiftRect() const {
  return _freeGift ? engine::RectTransform::Of(_freeGift) : nullptr;
}
engine::RectTransform* PlayerSlotStatusView::askForPhotoRect() const {
  return _askForPhoto ? engine::RectTransform::Of(_askForPhoto) : nullptr;
}

// ---- VIP badge

std::vector<PlayerVipSystemBadgeView::VipSystemBadgeIconInfo> PlayerVipSystemBadgeView::DefaultInfos() {
  std::vector<VipSystemBadgeIconInfo> infos;
  // The numbers must match the values of BadgeType, since they are cast directly. Levels 1 to 9
  // use the text picture and 13 to 20 the remote one. Values 10 to 12 get no entry, so with this
  // list Initialize leaves them hidden.
  for (int level = 1; level <= 9; ++level) infos.push_back({static_cast<BadgeType>(level), "👑", BadgeViewType::Image});
  for (int league = 13; league <= 20; ++league)
    infos.push_back({static_cast<BadgeType>(league), "🏆", BadgeViewType::RemoteImage});
  return infos;
}

void PlayerVipSystemBadgeView::OnCreated() {
  if (_image) return;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void PlayerVipSystemBadgeView::SetActive(bool active) { sceneObject()->SetActive(active); }
bool PlayerVipSystemBadgeView::isShown() const { return sceneObject()->isActive(); }

// The view is hidden and its badge set to vip0 before the tests, so each early return leaves both
// in agreement: nothing visible and vip0 reported.
void PlayerVipSystemBadgeView::Initialize(BadgeType badgeType) {
  OnCreated();
  SetActive(false);
  _shownBadge = BadgeType::vip0;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->vipSystemEnabled() || badgeType == BadgeType::vip0) return;
  auto info = std::find_if(_vipSystemBadgeIconInfos.begin(), _vipSystemBadgeIconInfos.end(),
                           [&](const VipSystemBadgeIconInfo& i) { return i.badgeType == badgeType; });
  if (info == _vipSystemBadgeIconInfos.end()) return;
  SetActive(true);
  _shownBadge = badgeType;
  const bool remote = info->badgeViewType == BadgeViewType::RemoteImage;
  if (_image) {
    _image->SetText(info->sprite);
    UI::Dialogs::SetShown(_image->sceneObject(), !remote || !_remoteImage);
  }
  if (_remoteImage) {
    UI::Dialogs::SetShown(_remoteImage->sceneObject(), remote);
    // The badge's number serves as the item name in the address: badge 13 asks for "13".
    if (remote && config->inventory)
      _remoteImage->Load(config->inventory->GetGoodStaticUrl(Artifact::Type::Badges, std::to_string(static_cast<int>(badgeType)),
                                                             Gender::Both),
                         0.3f);
  }
}

// ---- Payment status

// The views below start hidden in their template and may be set before they are made (a seat's
// marks are made when it first shows a player): each binds its parts when it is first used.
void PlayerPaymentStatusView::OnCreated() {
  if (!_image) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PlayerPaymentStatusView::SetActive(bool active) { sceneObject()->SetActive(active); }
bool PlayerPaymentStatusView::isShown() const { return sceneObject()->isActive(); }

// Each condition that fails returns with the view already hidden. A status without an entry in the
// icon list also stays hidden, so a new status needs an icon there before it can appear.
void PlayerPaymentStatusView::Initialize(const PlayerReadOnly& player) {
  OnCreated();
  SetActive(false);
  const ProfileReadOnly* profile = player.profile();
  PlayerStats* stats = Stats();
  if (!profile || !stats || !stats->isMeRoomOwner() || IsLocalPlayer(profile)) return;
  if (profile->paymentStatus() == PaymentStatusType::None) return;
  auto icon = std::find_if(_paymentStatusIcons.begin(), _paymentStatusIcons.end(),
                           [&](const PaymentStatusIconInfo& i) { return i.status == profile->paymentStatus(); });
  if (icon == _paymentStatusIcons.end()) return;
  if (_image) _image->SetText(icon->sprite);
  SetActive(true);
}

// ---- Invited label

void InvitedStatusView::OnCreated() {
  if (!_text) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void InvitedStatusView::SetActive(bool active) { sceneObject()->SetActive(active); }
bool InvitedStatusView::isShown() const { return sceneObject()->isActive(); }
std::string InvitedStatusView::text() const { return _text ? _text->text() : std::string(); }

void InvitedStatusView::Initialize(const PlayerReadOnly& player) {
  OnCreated();
  SetActive(false);
  const ProfileReadOnly* profile = player.profile();
  PlayerStats* stats = Stats();
  if (!profile || !stats || IsLocalPlayer(profile) || !stats->isRoomEntertainer() || !profile->isInvited()) return;
  // The game name is a constant here, so the fallback text "From {gameType}" becomes "From
  // CARROM".
  if (_text) _text->SetText(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_invited_from_game", "From {gameType}"), "{gameType}", "CARROM"));
  SetActive(true);
}

// ---- Speaking light

void VoicePlayerIndicatorView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UI::Dialogs::SetShown(_voiceLight, false);
}

bool VoicePlayerIndicatorView::isLit() const { return _voiceLight && _voiceLight->isActive(); }

// Reset comes first because it sets the id to 0. Voice entries carry 32-bit ids, so only the low
// half is kept for the comparison: 4294967301 becomes 5.
void VoicePlayerIndicatorView::SetPlayer(uint64_t playerId) {
  Reset();
  _playerId = static_cast<uint32_t>(playerId & 0xffffffffu);
}

// An id of 0 means no player, and Speaking then finds nobody loud. The pending switch-off is
// stopped as well, or it could put out the light of the next player.
void VoicePlayerIndicatorView::Reset() {
  _playerId = 0;
  UI::Dialogs::SetShown(_voiceLight, false);
  if (!_fadeRoutine.empty() && _fadeRoutine.IsRunning()) StopRoutine(_fadeRoutine);
  _fadeRoutine = {};
}

// An entry with volume 0 counts as silence, and so does a missing entry. If the last loud update
// comes at 0.0 s and silent ones at 0.2 s and 0.5 s, the first silent one starts the 0.6 s delay
// and the light goes out at about 0.8 s.
void VoicePlayerIndicatorView::Speaking(const std::vector<SpeakingPlayerInfo>& players) {
  const bool loud = _playerId != 0 && std::any_of(players.begin(), players.end(), [this](const SpeakingPlayerInfo& p) {
                      return p.playerId == _playerId && p.volume > 0;
                    });
  if (loud) {
    UI::Dialogs::SetShown(_voiceLight, true);
    // Speech during the delay cancels the switch-off, so short pauses do not make the light
    // flicker.
    if (!_fadeRoutine.empty() && _fadeRoutine.IsRunning()) StopRoutine(_fadeRoutine);
    _fadeRoutine = {};
    return;
  }
  // Silent updates do not push the switch-off further away.
  if (isLit() && (_fadeRoutine.empty() || !_fadeRoutine.IsRunning())) _fadeRoutine = StartRoutine(FadeOff());
}

engine::Routine VoicePlayerIndicatorView::FadeOff() {
  co_await engine::WaitSeconds(FADE_DELAY);
  UI::Dialogs::SetShown(_voiceLight, false);
}

}  // namespace Vorl::Room

namespace {
// The constant exists only for its initialiser, which registers the views during static
// initialisation. A further view class needs its own line here to be found by name.
[[maybe_unused]] const bool kSeatViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::PlayerSlotStatusView>("PlayerSlotStatusView");
  engine::ComponentRegistry::Register<Vorl::Room::PlayerVipSystemBadgeView>("PlayerVipSystemBadgeView");
  engine::ComponentRegistry::Register<Vorl::Room::PlayerPaymentStatusView>("PlayerPaymentStatusView");
  engine::ComponentRegistry::Register<Vorl::Room::InvitedStatusView>("InvitedStatusView");
  engine::ComponentRegistry::Register<Vorl::Room::VoicePlayerIndicatorView>("VoicePlayerIndicatorView");
  return true;
}();
}  // namespace
