/*
 * Runs one seat of the table: who sits there, which marks show, how the player enters and leaves,
 * and how the card travels to the answer place and home. Nearly all visible state goes through
 * named flags, which SetFlag stores, mirrors into the animator and turns into shown or hidden
 * parts. Entering, leaving and moving to the centre start effect routines, chained through
 * _lastEffect so that one waits for the one before. These routines run on a host that may outlive
 * the seat, so they hold it weakly and check it after waiting. Taps are wired once, while the
 * callbacks they call are replaced by Initialize.
 */
#include "room/screen/PlayerSlot.h"

#include "analytics/Statistic.h"
#include "room/extras/GiftsNewbieToPlayerController.h"

#include <cmath>

#include "analytics/HangStatistics.h"
#include "core/mapping/RecordMapping.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/PlayerStats.h"
#include "data/config/GameConfig.h"
#include "net/records/MastersRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "room/screen/CentralZone.h"
#include "ui/widgets/player/PlayerAvatarBorderView.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "room/screen/RoomAvatarEffectsCache.h"
#include "net/records/RelationsEventsRecords.h"
#include "ui/widgets/effects/EmoticonsAnimationComponent.h"
#include "social/relations/HeartAnimationComponent.h"
#include "social/relations/RelationshipPartnerAnimated.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(MastersSlotButtonView);
VORL_PART_BINDING(engine::Animator);

VORL_PART_BINDING(EmoticonsAnimationComponent);
VORL_PART_BINDING(HeartAnimationComponent);
VORL_PART_BINDING(InvitedStatusView);
VORL_PART_BINDING(PlayerAvatarBorderView);
VORL_PART_BINDING(PlayerPaymentStatusView);
VORL_PART_BINDING(PlayerSlotStatusView);
VORL_PART_BINDING(PlayerVipSystemBadgeView);
VORL_PART_BINDING(RelationshipPartnerAnimated);
VORL_PART_BINDING(VoicePlayerIndicatorView);
VORL_PART_BINDING(Widgets::PlayerIcon);

namespace CH = Merovint::Utils;

namespace {
// Seconds added after an effect's main duration before the seat's goods return. With the fallback
// duration of 3 seconds a whole effect takes 4.5.
constexpr float kEffectTail = 1.5f;
}  // namespace

std::string PlayerSlot::ChanceCaption(int incrementPercent) {
  // 1 + p/100 in its shortest decimal form: 10 gives "x1.1", 25 "x1.25", 100 "x2".
  const int whole = 100 + incrementPercent;
  std::string text = "x" + std::to_string(whole / 100);
  int rest = std::abs(whole % 100);
  if (rest) {
    // The leading zero keeps small steps apart: 5 percent gives 105, digits "05" and "x1.05",
    // where a bare "5" would read as "x1.5". Trailing zeros are then cut, so "10" becomes "1".
    std::string digits = (rest < 10 ? "0" : "") + std::to_string(rest);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
}

void PlayerSlot::OnCreated() {
  BindParts();
  // The template's value must begin with a number, since std::stof throws on anything else.
  if (auto value = engine::TemplateValue(sceneObject(), "moveAnswerTime")) _moveAnswerTime = std::stof(*value);
  Refresh(true);
}

void PlayerSlot::BindParts() {
  // The parts' own components are added after the seat's: OnCreated binds what it finds, and the
  // first binding of a player binds again and wires the taps, once.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _paidGiftAnimator = _paidGiftOwnAnimator;
  // The gift's pulse uses its declared animator, else the one on the mark. PlayPaidGiftAnimation
  // falls back to the seat's animator when neither exists.
  if (!_paidGiftAnimator && _paidGiftMark) _paidGiftAnimator = _paidGiftMark->FindComponent<engine::Animator>();
  _animator = sceneObject()->FindComponent<engine::Animator>();
}

// Initialize, OnUserEnter and ShowEmoticon call this first, as any of them may be the first use of
// the seat. The flag keeps a later call from adding the button listeners a second time, which
// would make one tap count twice.
void PlayerSlot::EnsureBound() {
  if (_partsBound) return;
  _partsBound = true;
  BindParts();
  if (_statusView) _statusView->Setup();
  engine::TemplateParts parts(sceneObject());
  // A button missing from the template is skipped. The handlers read the stored callbacks at the
  // moment of the tap, so Initialize can replace the callbacks without wiring the buttons again.
  auto bind = [&](const char* name, void (PlayerSlot::*handler)()) {
    if (engine::Button* button = parts.Find<engine::Button>(name)) button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind("_seatButton", &PlayerSlot::OnPressed);
  bind("_askForPhotoButton", &PlayerSlot::OnClickAskForPhoto);
  bind("_emoticonsButtonControl", &PlayerSlot::OnEmoticonPressed);
  bind("_mastersButtonControl", &PlayerSlot::OnClickPadawanIcon);
  bind("_matchButton", &PlayerSlot::OnClickMatch);
  bind("_onboardingSelectedUserIconButton", &PlayerSlot::OnChosenIconClicked);
}

void PlayerSlot::OnClickAskForPhoto() {
  if (_statusView) _statusView->HideAskForPhoto();
  if (_onAskForPhotoClick) _onAskForPhotoClick(userId());
}

void PlayerSlot::OnClickMatch() {
  if (_onRelationsClick) _onRelationsClick(userId());
}

void PlayerSlot::OnEmoticonPressed() {
  if (_onEmoticonPressed) _onEmoticonPressed(slotPosition());
}

void PlayerSlot::OnClickPadawanIcon() {
  // Opening the quest ends the wait for its hint; otherwise the hint would still appear after the
  // tap and be added to the shown count.
  if (!_mentorHint.empty() && _mentorHint.IsRunning()) StopRoutine(_mentorHint);
  if (_onPadawanIconClick) _onPadawanIconClick(userId());
}

void PlayerSlot::OnChosenIconClicked() {
  if (_onOnboardingSelectedIconClick) _onOnboardingSelectedIconClick(userId());
}

engine::RectTransform* PlayerSlot::onboardingSelectedUserIconRt() const {
  return _onboardingSelectedUserIcon ? engine::RectTransform::Of(_onboardingSelectedUserIcon) : nullptr;
}

void PlayerSlot::ShowEmoticon(const Widgets::EmoticonDataAsset& data) {
  EnsureBound();
  if (_emoticonsAnimations) _emoticonsAnimations->PlayAnimation(data, nullptr);
}

void PlayerSlot::UpdateSpeaking(const std::vector<SpeakingPlayerInfo>& players) {
  if (_voiceIndicator) _voiceIndicator->Speaking(players);
}

// Only the Advanced service has a heart. For other types the result is null, and the callers
// either hide the heart or do nothing.
HeartAnimationComponent* PlayerSlot::GetAnimationComponentByType(ServiceType relationServiceType) const {
  return relationServiceType == ServiceType::Advanced ? _heartAnimationComponent.get() : nullptr;
}

void PlayerSlot::CheckRelationHeart() {
  HeartAnimationComponent* heart = GetAnimationComponentByType(_relationServiceType);
  const ProfileReadOnly* profile = _player.profile();
  const auto state = profile ? profile->GetRelationProgressState() : nullptr;
  // The hiding branch names the component itself, because the heart pointer is null for a service
  // without one and the heart of an earlier service may still be showing.
  if (heart && state) heart->Init(*state);
  else UI::Dialogs::SetShown(_heartAnimationComponent, false);
}

void PlayerSlot::UpdateRelationProgress(const Network::Events::RelationProgressChanged& data, ServiceType relationServiceType) {
  HeartAnimationComponent* heart = GetAnimationComponentByType(relationServiceType);
  if (!heart) return;
  heart->sceneObject()->SetActive(true);
  // The seat reads its player through the room's read-only view: the heart keeps the new state,
  // and the profile takes it from the room when the server's copy arrives.
  heart->UpdateProgress(data, nullptr);
}

void PlayerSlot::AddRelationProgress(ServiceType relationServiceType) {
  HeartAnimationComponent* heart = GetAnimationComponentByType(relationServiceType);
  if (!heart) return;
  // A new relation has no progress to read yet, so the heart is first set to the initial state and
  // then shows its progress from there.
  heart->Init(Network::Events::RelationProgressState::GetInitialState());
  heart->ShowProgress(nullptr);
}

// Zero means that the seat has no profile.
uint64_t PlayerSlot::userId() const {
  const ProfileReadOnly* profile = _player.profile();
  return profile ? profile->userId() : 0;
}

engine::RectTransform* PlayerSlot::giftStaticImage() const {
  return _playerIcon ? engine::RectTransform::Of(_playerIcon->sceneObject()) : _card;
}

// The caption may still hold a name while the seat is shown as empty, so the presence flag decides
// and not the text alone.
std::string PlayerSlot::shownName() const {
  return _nameText && GetFlag(kPresence) ? _nameText->text() : std::string();
}

std::string PlayerSlot::shownChance() const { return _chanceCaption && GetFlag(kChance) ? _chanceCaption->text() : ""; }

bool PlayerSlot::GetFlag(const std::string& name) const {
  auto it = _flags.find(name);
  // Goods show unless an effect hides them.
  return it == _flags.end() ? name == kStuffVisible : it->second;
}

bool PlayerSlot::isEmoticonsButtonShown() const { return _emoticonsButton && _emoticonsButton->isActive(); }

bool PlayerSlot::paidGiftEnable() const { return _paidGiftMark && _paidGiftMark->isActiveInTree(); }

// The value is stored first, since the marks below are worked out from the stored flags. Clearing
// presence hides the seat's marks but keeps their flags, so a selected seat shows its mark again
// once presence returns. When both kick flags are set, only the golden mark shows.
void PlayerSlot::SetFlag(const char* name, bool value) {
  _flags[name] = value;
  if (_animator) _animator->SetBool(name, value);
  const bool presence = GetFlag(kPresence);
  UI::Dialogs::SetShown(_emptyMark, !presence);
  UI::Dialogs::SetShown(_seatedRoot, presence);
  UI::Dialogs::SetShown(_selectedMark, presence && GetFlag(kSelected));
  UI::Dialogs::SetShown(_kickedMark, presence && GetFlag(kKicked) && !GetFlag(kKickedGold));
  UI::Dialogs::SetShown(_kickedGoldMark, presence && GetFlag(kKickedGold));
  UI::Dialogs::SetShown(_effectMark, !GetFlag(kStuffVisible));
  if (_chanceCaption) UI::Dialogs::SetShown(_chanceCaption->sceneObject(), presence && GetFlag(kChance));
  // The icon's goods follow this one flag; changing another flag must not disturb a fade in
  // progress.
  if (_playerIcon && std::string(name) == kStuffVisible) _playerIcon->SetGoodsAlpha(value ? _alphaGoodsValue : 0);
}

// The value is remembered even while an effect hides the goods, and SetFlag applies it when they
// become visible again. A fade can therefore run under an effect without revealing them early.
void PlayerSlot::SetAlphaGoodsValue(float value) {
  _alphaGoodsValue = value;
  if (_playerIcon) _playerIcon->SetGoodsAlpha(GetFlag(kStuffVisible) ? value : 0);
}

// ---- Binding

void PlayerSlot::Initialize(PlayerReadOnly slotPlayer, bool isEmoticonsEnabled, bool isOnboardingSelectedPartner,
                            Callbacks callbacks, PadawanQuestIconType padawanType, ServiceType relationServiceType) {
  EnsureBound();
  _player = std::move(slotPlayer);
  _isEmoticonsEnabled = isEmoticonsEnabled;
  _onEmoticonPressed = std::move(callbacks.onEmoticonPressed);
  _onAskForPhotoClick = std::move(callbacks.onAskForPhotoClick);
  _onRelationsClick = std::move(callbacks.onRelationsClick);
  _onPadawanIconClick = std::move(callbacks.onPadawanIconClick);
  _onOnboardingSelectedIconClick = std::move(callbacks.onOnboardingSelectedIconClick);
  _relationServiceType = relationServiceType;
  // Kicks are copied from the player here, because the seat may be bound in the middle of a round.
  // OnUserEnter clears them instead, as a newcomer has none.
  SetFlag(kKicked, _player.kicked());
  SetFlag(kKickedGold, _player.isGoldenKicked());
  // A seat bound in a new room starts from its player's chance.
  _incrementPercent = static_cast<int>(std::lround((_player.chance() - 1) * 100));
  // A chance of 1.25 gives 25 percent. Rounding matters for values such as 1.15, where the product
  // may fall just below 15 and truncation would give 14. A chance below 1 counts as no increase.
  if (_incrementPercent < 0) _incrementPercent = 0;
  const ProfileReadOnly* profile = _player.profile();
  // Presence first: the marks' views are made when the seat first shows a player.
  SetFlag(kPresence, profile != nullptr);
  // This comes after the percent is set, because the chance caption is built from it.
  Refresh(true);
  CheckPadawanQuestStatus(padawanType);
  CheckIsOnboardingPartnerSelected(isOnboardingSelectedPartner);
  if (_playerIcon) {
    if (profile) _playerIcon->Initialize(profile);
    else _playerIcon->Reset();
  }
  if (_voiceIndicator) {
    if (profile) _voiceIndicator->SetPlayer(profile->userId());
    else _voiceIndicator->Reset();
  }
  CheckRelationHeart();
}

// Fills the parts from the current player and may be repeated at any time, also for an empty seat.
// Without withChance the chance mark is left alone, so a profile update during a round does not
// touch it.
void PlayerSlot::Refresh(bool withChance) {
  const ProfileReadOnly* profile = _player.profile();
  // A name is the player's own text: shown exactly as typed, never as markup.
  if (_nameText) _nameText->SetText(profile ? profile->firstName() : std::string());
  if (_vorlesText) {
    _vorlesText->SetText(profile && profile->vorlesCount() ? std::to_string(profile->vorlesCount()) : "");
    UI::Dialogs::SetShown(_vorlesText->sceneObject(), profile && profile->vorlesCount());
  }
  CheckStatus();
  CheckGiftsNewbieToPlayer();
  if (withChance) CheckChanceShowing();
  if (_paymentStatusView) _paymentStatusView->Initialize(_player);
  if (_vipSystemBadgeView) _vipSystemBadgeView->Initialize(profile ? profile->badgeType() : BadgeType::vip0);
  if (_avatarBorderView) {
    // The old border is cleared first because id 0 means no border, and in that case nothing would
    // replace the one from the previous player.
    _avatarBorderView->Clear();
    if (profile && profile->avatarBorderId() != 0) _avatarBorderView->Initialize(profile->avatarBorderId());
  }
  CheckPartner();
  if (_invitedStatusView) _invitedStatusView->Initialize(_player);
  CheckEmoticons();
}

void PlayerSlot::CheckStatus() {
  if (_statusView) _statusView->CheckStatus(_player);
}

void PlayerSlot::CheckGiftsNewbieToPlayer() {
  GiftsNewbieToPlayerController* newbie =
      GiftsNewbieToPlayerController::hasInstance() ? GiftsNewbieToPlayerController::instance() : nullptr;
  const ProfileReadOnly* profile = _player.profile();
  PlayerStats* stats = PlayerStats::Current();
  // The offer needs an active gift campaign and a seated player whose gender differs from the
  // local player's, which also keeps it off the local player's own seat.
  const bool shown = newbie && profile && stats && newbie->IsGiftsActive() && profile->gender() != stats->profile().gender;
  UI::Dialogs::SetShown(_paidGiftMark, shown);
  if (!_paidGiftButton) return;
  // Refresh comes through here repeatedly, so old listeners are dropped before a new one is added;
  // otherwise one tap would send several gifts. Dropping them before the early return also leaves
  // a hidden offer without an action.
  _paidGiftButton->onClick.RemoveAllListeners();
  if (!shown) return;
  switch (newbie->GetExpType()) {
    case GiftsNewbieToPlayerExp::openShop:
      _paidGiftButton->onClick.AddListener([this] {
        Statistic::Send("paid_newbie_gift_click", "1", "");
        onClicked.Invoke();
      });
      break;
    case GiftsNewbieToPlayerExp::immediateGift:
      // This variant sends a random gift straight away, while the shop variant only raises
      // onClicked and leaves the rest to its listeners. The second argument of the statistic tells
      // the two apart.
      _paidGiftButton->onClick.AddListener([this] {
        Statistic::Send("paid_newbie_gift_click", "2", "");
        SendPaidGiftImmediate();
      });
      break;
    case GiftsNewbieToPlayerExp::disabled:
      break;
  }
}

void PlayerSlot::PlayPaidGiftAnimation() {
  if (!_paidGiftMark) return;
  if (engine::Animator* animator = _paidGiftAnimator ? _paidGiftAnimator : _animator) animator->SetTrigger("pulse");
}

void PlayerSlot::SendPaidGiftImmediate() {
  if (GiftsNewbieToPlayerController::hasInstance()) GiftsNewbieToPlayerController::instance()->SendRandomGift(_player.profile());
}

void PlayerSlot::CheckEmoticons() {
  bool own = false;
  if (const ProfileReadOnly* profile = _player.profile())
    if (auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true)) own = stats->profile().userId == profile->userId();
  // The button belongs to the local player's own seat, and only where the room allows emoticons.
  UI::Dialogs::SetShown(_emoticonsButton, own && _isEmoticonsEnabled);
}

// Changes whether the button takes presses, not whether it is shown; CheckEmoticons decides that.
void PlayerSlot::SetEmoticonsInteractable(bool interactable) {
  if (!_emoticonsButton) return;
  if (_emoticonsButtonControl) _emoticonsButtonControl->SetInteractable(interactable);
}

void PlayerSlot::CheckPartner() {
  if (!_partnerAnimated) return;
  const ProfileReadOnly* profile = _player.profile();
  _partnerAnimated->Initialize(profile ? profile->relationship() : nullptr, userId());
}

void PlayerSlot::PlayAnimation() {
  const ProfileReadOnly* profile = _player.profile();
  // A seat that shows the newbie-gift offer keeps that one in front.
  if (_partnerAnimated && profile && !profile->canReceiveFreeNewbieGift()) _partnerAnimated->PlayAnimation();
}

void PlayerSlot::ClearAnimation() {
  if (_partnerAnimated) _partnerAnimated->Clear();
}

void PlayerSlot::CheckPadawanQuestStatus(PadawanQuestIconType iconType) {
  _padawanIcon = iconType;
  if (!_mastersButton) return;
  if (iconType == PadawanQuestIconType::None) {
    _mastersButton->SetActive(false);
    return;
  }
  _mastersButton->SetActive(true);
  _mastersButton->SetIcon(iconType);
  if (iconType != PadawanQuestIconType::Attention) return;
  // A quest that wants the mentor's attention points at itself, a configured number of times.
  auto masters = GameConfig::ModuleConfig<Config::MastersConfig>();
  // The count is kept in the preferences, so it is shared by the seats. Without the masters config
  // no hint is planned.
  if (!masters || engine::Preferences::GetInt(kMastersHintShowCount, 0) > masters->roomHintAppearCount) return;
  // A newer request restarts the wait, so one seat has at most one hint pending.
  if (!_mentorHint.empty() && _mentorHint.IsRunning()) StopRoutine(_mentorHint);
  _mentorHint = StartRoutine(ShowMastersHintLater(static_cast<float>(masters->roomHintAppearTime)));
}

engine::Routine PlayerSlot::ShowMastersHintLater(float delay) {
  co_await engine::WaitSeconds(delay);
  if (!_mastersButton) co_return;
  _mastersButton->ShowHint();
  // Counting happens when the hint appears, so one stopped during its delay does not use up a
  // showing.
  engine::Preferences::SetInt(kMastersHintShowCount, engine::Preferences::GetInt(kMastersHintShowCount, 0) + 1);
}

void PlayerSlot::CheckIsOnboardingPartnerSelected(bool isPartner) { UI::Dialogs::SetShown(_onboardingSelectedUserIcon, isPartner); }

// The seat already reads the updated profile through its read-only player, so it is enough to draw
// it again. The chance stays as the round left it.
void PlayerSlot::OnUserUpdated(ServiceType relationServiceType) {
  _relationServiceType = relationServiceType;
  if (const ProfileReadOnly* profile = _player.profile())
    if (_playerIcon) _playerIcon->Initialize(profile);
  CheckRelationHeart();
  Refresh(false);
}

// ---- Entering and leaving

int PlayerSlot::SeatEffectId(EffectType type) const {
  const ProfileReadOnly* profile = _player.profile();
  if (!profile) return 0;
  for (const ActiveEffectReadOnly* effect : profile->activeEffects()) {
    if (!effect || effect->effectType() != type) continue;
    // Only the first effect of the kind counts; its rich and XXL versions play elsewhere.
    const EffectVersion v = effect->version();
    // The search ends at the first match: a rich enter effect followed by a plain one still gives
    // 0. Callers take 0 as no effect and use the plain entrance or exit.
    return v == EffectVersion::Rich || v == EffectVersion::Xxl ? 0 : effect->effectId();
  }
  return 0;
}

// Callers pass _lastEffect into the routine they build. That copy is made before the handle is
// replaced here, so the new routine waits for the older one and not for itself.
void PlayerSlot::StartEffect(engine::Routine routine) {
  // On the persistent host, so an effect ends (and restores the seat) even while the table hides.
  _lastEffect = CH::CoroutinesHost::StartCoroutine(std::move(routine));
}

void PlayerSlot::OnUserEnter(PlayerReadOnly slotPlayer, PadawanQuestIconType padawanType, ServiceType relationServiceType,
                             bool isEmoticonsEnabled, bool isOnboardingSelectedPartner) {
  EnsureBound();
  if (!slotPlayer.isValid()) {
    // An invalid player means that the seat was vacated, so the call is handled as an exit.
    OnUserExit();
  } else {
    _player = std::move(slotPlayer);
    _isEmoticonsEnabled = isEmoticonsEnabled;
    SetFlag(kKicked, false);
    SetFlag(kKickedGold, false);
    // The id is read from _player, which must therefore already be the newcomer.
    const int effectId = SeatEffectId(EffectType::RoomEnter);
    // Presence is not set here but by the routine, after an earlier exit effect has finished, so
    // the newcomer does not appear in the middle of it.
    StartEffect(effectId ? PlayRoomEffect(effectId, EffectType::RoomEnter, _lastEffect) : PlayRoomEnterWithoutEffect(_lastEffect));
    const ProfileReadOnly* profile = _player.profile();
    if (_playerIcon) {
      if (profile) _playerIcon->Initialize(profile);
      else _playerIcon->Reset();
    }
    if (_voiceIndicator && profile) _voiceIndicator->SetPlayer(profile->userId());
    _relationServiceType = relationServiceType;
    CheckRelationHeart();
  }
  Refresh(false);
  CheckPadawanQuestStatus(padawanType);
  CheckIsOnboardingPartnerSelected(isOnboardingSelectedPartner);
}

void PlayerSlot::OnUserExit() {
  const ProfileReadOnly* profile = _player.profile();
  // The dating-routes tutorial partner stays at the table for the whole tutorial.
  if (profile && profile->isDatingRoutesTutorial()) return;
  if (_playerIcon) _playerIcon->UnsubscribeFromActiveGoodsChanges();
  // The exit effect belongs to the leaving player, so it is looked up before _player is emptied.
  // Reset comes last because it clears the name, icon and buttons only on an empty seat.
  const int effectId = SeatEffectId(EffectType::RoomExit);
  StartEffect(effectId ? PlayRoomEffect(effectId, EffectType::RoomExit, _lastEffect) : PlayRoomExitWithoutEffect(_lastEffect));
  _player = PlayerReadOnly();
  Reset();
}

engine::Routine PlayerSlot::PlayRoomEnterWithoutEffect(engine::RoutineHandle previous) {
  auto self = weak<PlayerSlot>();
  if (!previous.empty() && previous.IsRunning()) co_await previous;
  // The wait may outlast the seat. From here on the routine works through the weak handle and ends
  // when the seat is gone.
  if (!self) co_return;
  self->SetFlag(kPresenceWithEffect, false);
  self->SetFlag(kPresence, true);
}

engine::Routine PlayerSlot::PlayRoomExitWithoutEffect(engine::RoutineHandle previous) {
  auto self = weak<PlayerSlot>();
  if (!previous.empty() && previous.IsRunning()) co_await previous;
  if (!self) co_return;
  self->SetFlag(kPresenceWithEffect, false);
  // A player who sat down meanwhile keeps the seat.
  self->SetFlag(kPresence, !self->isEmpty());
}

// Prepares the effect's picture, waits for the previous effect, then plays in two parts: the main
// duration and a tail, after which the goods return. Enter effects show the player at the start
// and exit effects remove the player after the main duration; an effect of another type leaves
// presence alone. If no picture can be made, the flags and waits still run, so the seat ends in
// the same state.
engine::Routine PlayerSlot::PlayRoomEffect(int id, EffectType type, engine::RoutineHandle previous) {
  auto self = weak<PlayerSlot>();
  RoomEffectInstance* instance = nullptr;
  for (auto& i : _roomEffectsInstances)
    if (i.id == id && i.type == type) instance = &i;
  std::shared_ptr<AnimationTemplateReference> ref;
  if (!instance || (instance->templateRef && instance->templateRef->isFailed())) {
    // A failed template is asked for again: the cache retries its download within its bound.
    ref = RoomAvatarEffectsCache::instance() ? RoomAvatarEffectsCache::instance()->GetAnimationTemplate(id, type) : nullptr;
    if (!instance) {
      // The entry is stored before the wait, so that another request for the same effect finds it
      // instead of adding a second one.
      _roomEffectsInstances.push_back({id, type, ref, {}});
    } else {
      instance->templateRef = ref;
    }
    // Loading comes before the wait for the previous effect, so a download can overlap with an
    // effect that is still playing.
    if (ref) co_await engine::WaitFor(*ref);
    if (!self) co_return;
    // The list may have grown during the wait and moved its elements, so the pointer taken earlier
    // is not reused; the entry is found again by id and type.
    for (auto& i : self->_roomEffectsInstances)
      if (i.id == id && i.type == type) instance = &i;
    // The picture is made once per entry and used again by later plays. One that still exists is
    // not built a second time, even if the template was requested again.
    if (ref && ref->isReady() && ref->animationTemplate() && self->_roomAnimationsContainer && !instance->animation) {
      engine::SceneObject* effect = engine::SceneObject::Create("RoomEffect_" + std::to_string(id), self->_roomAnimationsContainer);
      auto* image = effect->MakeComponent<engine::RawPicture>();
      image->SetTexture(ref->animationTemplate());
      // It stays off until the previous effect has ended.
      effect->SetActive(false);
      instance->animation = effect->weak();
    }
  }
  if (!previous.empty() && previous.IsRunning()) co_await previous;
  if (!self) co_return;
  engine::SceneObject* effect = nullptr;
  // Looked up once more because the wait above gives other routines time to change the list. The
  // handle is weak, so a destroyed picture simply reads as null.
  for (auto& i : self->_roomEffectsInstances)
    if (i.id == id && i.type == type) effect = i.animation.get();
  if (effect) effect->SetActive(true);
  // The goods stay hidden through the main duration and the tail, and come back in the last step.
  self->SetFlag(kStuffVisible, false);
  if (type == EffectType::RoomEnter) {
    self->SetFlag(kPresence, true);
    self->SetFlag(kPresenceWithEffect, true);
  }
  // Counts plays even without a picture, whereas the animator's trigger needs one.
  ++self->_playTriggers;
  if (effect && self->_animator) self->_animator->SetTrigger("play");
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The configured length applies when the game config exists, else 3 seconds.
  const float duration = config ? config->roomAvatareEffectDuration : 3.0f;
  if (HangStatistics::hasInstance())
    HangStatistics::instance()->EffectPlaybackStarted(duration + kEffectTail,
                                                      std::string(Records::EnumName(type)) + "_" + std::to_string(id));
  co_await engine::WaitSeconds(duration);
  if (!self) co_return;
  if (type == EffectType::RoomExit) {
    self->SetFlag(kPresence, false);
    self->SetFlag(kPresenceWithEffect, true);
  }
  co_await engine::WaitSeconds(kEffectTail);
  if (!self) co_return;
  self->SetFlag(kStuffVisible, true);
  // The picture is switched off rather than destroyed, ready for the next play of the same effect.
  for (auto& i : self->_roomEffectsInstances)
    if (i.id == id && i.type == type && i.animation) i.animation->SetActive(false);
  // An exit effect ends on an empty seat unless a player sat down meanwhile.
  if (type == EffectType::RoomExit) self->SetFlag(kPresence, !self->isEmpty());
}

// Puts the seat into the state it has just before an effect: empty for an enter effect, occupied
// for an exit effect. Other types change nothing.
void PlayerSlot::SetEffectPreposition(EffectType type) {
  if (type == EffectType::RoomEnter || type == EffectType::RoomExit) SetFlag(kPresence, type == EffectType::RoomExit);
}

// ---- Marks

void PlayerSlot::Reset() {
  // Reset serves occupied seats as well as empty ones. The position, kicks, chance and selection
  // are cleared in both cases, while the name, icon, emoticon button and quest mark go only when
  // nobody sits there.
  ResetPosition();
  SetFlag(kKicked, false);
  SetFlag(kKickedGold, false);
  ResetChance();
  if (_paymentStatusView) _paymentStatusView->Initialize(_player);
  if (_vipSystemBadgeView) _vipSystemBadgeView->Initialize(BadgeType::vip0);
  if (_avatarBorderView) _avatarBorderView->Clear();
  if (_invitedStatusView) _invitedStatusView->Initialize(_player);
  CheckPartner();
  if (isEmpty()) UI::Dialogs::SetShown(_heartAnimationComponent, false);
  CheckIsOnboardingPartnerSelected(false);
  if (_playerIcon && isEmpty()) _playerIcon->Reset();
  if (_statusView) _statusView->Reset();
  UI::Dialogs::SetShown(_todHideSlotBackground, false);
  UI::Dialogs::SetShown(_defaultBackground, true);
  if (_voiceIndicator) _voiceIndicator->Reset();
  // A hint planned for the earlier state of the seat must not appear after the reset.
  if (!_mentorHint.empty() && _mentorHint.IsRunning()) StopRoutine(_mentorHint);
  if (isEmpty()) {
    if (_nameText) _nameText->SetText("");
    if (_vorlesText) UI::Dialogs::SetShown(_vorlesText->sceneObject(), false);
    UI::Dialogs::SetShown(_emoticonsButton, false);
    CheckPadawanQuestStatus(PadawanQuestIconType::None);
    // An exit effect still running empties the seat at its end.
    if (_lastEffect.empty() || !_lastEffect.IsRunning()) SetFlag(kPresence, false);
  }
}

void PlayerSlot::ResetPosition() {
  SetSelected(false);
  _answerPlace = nullptr;
  if (_card && _homeKnown) {
    // Two tweens may be running: the card's movement, and the goods' fade, which is tied to the
    // seat itself. Both must stop first, or they would overwrite the position and alpha set below.
    // The card jumps home without a slide, and stays put if it never moved and so has no recorded
    // home.
    engine::Tweens::Kill(_card);
    engine::Tweens::Kill(this);
    _card->SetAnchoredPosition(_homePosition);
  }
  SetAlphaGoodsValue(1);
}

void PlayerSlot::SetSelected(bool selected) {
  _isSelected = selected;
  SetFlag(kSelected, selected);
  // Avatar animations run only while the seat is selected.
  if (_playerIcon) _playerIcon->SetAnimationsEnabled(selected);
}

// The mark is shown for whatever percent is given, so 0 displays "x1". CheckChanceShowing differs
// in hiding the mark at 0.
void PlayerSlot::IncrementChance(int incrementPercent) {
  _incrementPercent = incrementPercent;
  if (_chanceCaption) _chanceCaption->SetText(ChanceCaption(incrementPercent));
  SetFlag(kChance, true);
}

void PlayerSlot::CheckChanceShowing() {
  if (_chanceCaption) _chanceCaption->SetText(ChanceCaption(_incrementPercent));
  SetFlag(kChance, _incrementPercent > 0);
}

void PlayerSlot::ResetChance() {
  _incrementPercent = 0;
  SetFlag(kChance, false);
}

// The two kinds of kick set separate flags, which is why a save can lift one and leave the other.
void PlayerSlot::Kick(bool isGoldenKick) { SetFlag(isGoldenKick ? kKickedGold : kKicked, true); }

// A save lifts a plain kick only; a golden kick stands.
void PlayerSlot::SaveKick() { SetFlag(kKicked, false); }

void PlayerSlot::OnHide() { UnsubscribeFromProfileEvents(); }

void PlayerSlot::UnsubscribeFromProfileEvents() {
  if (_playerIcon) _playerIcon->UnsubscribeFromActiveGoodsChanges();
}

// ---- The answering phase

void PlayerSlot::MoveToAnswerPlace(IPlayerAnswerPlace* place, bool isDisableMoveEffect) {
  if (!place || !_card) return;
  // Home is recorded on the first move only. A later call may find the card at the centre or on
  // its way, and recording that spot would make it the card's home.
  if (!_homeKnown) {
    _homePosition = _card->anchoredPosition();
    _homeKnown = true;
  }
  _answerPlace = place;
  place->SetupSlot(this);
  engine::Tweens::Kill(_card);
  // The target is in world coordinates because the place and the card may have different parents.
  // A place without a slot position gives the card's own position, so the card stays where it is
  // while the goods still fade.
  const engine::Vector3 target = place->slotPlace() ? place->slotPlace()->position() : _card->position();
  engine::Tweens::MoveWorld(_card, target, _moveAnswerTime).SetEase(_moveAnswerEaseFunc);
  // The goods fade out as the card leaves, and MoveBackFromAnswerPlace fades them in again over
  // the same time.
  PlaySlotAnimation(0);
  if (isDisableMoveEffect || isEmpty()) return;
  if (const int effectId = SeatEffectId(EffectType::MoveToCenter))
    StartEffect(PlayRoomEffect(effectId, EffectType::MoveToCenter, _lastEffect));
}

void PlayerSlot::MoveBackFromAnswerPlace() {
  // Without an answer place the card is already home or heading there, so a repeated call does
  // nothing.
  if (!_answerPlace) return;
  _answerPlace->PlayerBack();
  _answerPlace = nullptr;
  if (!_card || !_homeKnown) return;
  engine::Tweens::Kill(_card);
  // The way back uses the anchored position recorded as home, unlike the way out, which aims at a
  // world position.
  engine::Tweens::Move(_card, _homePosition, _moveAnswerTime).SetEase(_moveAnswerEaseFunc);
  PlaySlotAnimation(1);
}

void PlayerSlot::PlaySlotAnimation(float targetAlpha) {
  // The fade still running is stopped so that two do not write the alpha in turn. The new one
  // starts from the current value: a return begun at 0.4 climbs from 0.4 to 1 without a jump.
  engine::Tweens::Kill(this);
  auto self = weak<PlayerSlot>();
  engine::Tweens::Value(_alphaGoodsValue, targetAlpha, _moveAnswerTime,
                        [self](float v) {
                          if (self) self->SetAlphaGoodsValue(v);
                        })
      .SetEase(_moveAnswerEaseFunc)
      .SetLink(this);
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kPlayerSlotRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::PlayerSlot>("PlayerSlot");
  return true;
}();
}  // namespace
