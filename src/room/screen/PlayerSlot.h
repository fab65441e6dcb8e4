#pragma once
// One seat at the bottle table. It shows the player the room state puts on its position (photo
// with cosmetic goods, name, vorl count), the seat's marks (spinner, kicked, golden kick, bought
// chance, one status marker, paid newbie gift, payment status, VIP badge, hall-of-fame border,
// invited label, mentor icon, emoticons button), plays the player's avatar effects when the
// player sits down, leaves or moves to the centre, and moves itself into the centre's answer
// place and back. Taps are raised to the room screen view, which decides about them. The seat
// keeps the player's read-only view only; the room state owns the player.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "progress/mentors/MastersSlotButtonView.h"
#include "engine/loop/Signal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "room/game/Player.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerIcon;
class EmoticonDataAsset;
}
namespace Vorl::Network::Events {
struct RelationProgressChanged;
}
namespace Vorl {
class EmoticonsAnimationComponent;
class HeartAnimationComponent;
class RelationshipPartnerAnimated;
}  // namespace Vorl

namespace Vorl::Room {

class AnimationTemplateReference;
class InvitedStatusView;
class IPlayerAnswerPlace;
class PlayerAvatarBorderView;
class PlayerPaymentStatusView;
class PlayerSlotStatusView;
class PlayerVipSystemBadgeView;
class VoicePlayerIndicatorView;
struct SpeakingPlayerInfo;

// The mentor's quest mark on a padawan's seat.
using Vorl::PadawanQuestIconType;
// Which relation service the room runs; only the advanced one shows the relation heart.
enum class ServiceType { Basic = 0, Advanced = 1 };

// What the player card and the gift flights need of a seat.
class IPlayerSlot {
 public:
  virtual ~IPlayerSlot() = default;
  virtual const PlayerReadOnly& player() const = 0;
  // The bound player's position, -1 for an empty seat.
  virtual int slotPosition() const = 0;
  virtual Widgets::PlayerIcon* icon() const = 0;
  // Where gift flights start and land: the seat's picture.
  virtual engine::RectTransform* giftStaticImage() const = 0;
};

class PlayerSlot : public engine::Component, public IPlayerSlot, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The seat's animator parameters; the prefab maps them to what the seat shows.
  static constexpr const char* kSelected = "selected";
  static constexpr const char* kKicked = "kicked";
  static constexpr const char* kKickedGold = "kickedGold";
  static constexpr const char* kPresence = "presence";
  static constexpr const char* kChance = "chance";
  static constexpr const char* kPresenceWithEffect = "presenceWithEffect";
  static constexpr const char* kStuffVisible = "stuffVisible";

  // Seconds of the move into an answer place and back, unless the template sets another, and
  // its ease.
  float _moveAnswerTime = 1;
  engine::Ease _moveAnswerEaseFunc = engine::Ease::OutCubic;

  // A tap on the seat.
  engine::Signal<> onClicked;

  struct Callbacks {
    std::function<void(int)> onEmoticonPressed;
    std::function<void(uint64_t)> onAskForPhotoClick;
    std::function<void(uint64_t)> onRelationsClick;
    std::function<void(uint64_t)> onPadawanIconClick;
    std::function<void(uint64_t)> onOnboardingSelectedIconClick;
  };

  // Binds the seat when a room is entered.
  void Initialize(PlayerReadOnly slotPlayer, bool isEmoticonsEnabled = false, bool isOnboardingSelectedPartner = false,
                  Callbacks callbacks = {}, PadawanQuestIconType padawanType = PadawanQuestIconType::None,
                  ServiceType relationServiceType = ServiceType::Basic);
  // A player sits down (with the enter effect) or leaves (with the exit effect).
  void OnUserEnter(PlayerReadOnly slotPlayer, PadawanQuestIconType padawanType = PadawanQuestIconType::None,
                   ServiceType relationServiceType = ServiceType::Basic, bool isEmoticonsEnabled = false,
                   bool isOnboardingSelectedPartner = false);
  void OnUserExit();
  void OnUserUpdated(ServiceType relationServiceType);
  // Back to an empty, unmarked seat at its own place.
  void Reset();
  // At its own place at once, unselected, goods shown.
  void ResetPosition();

  bool isSelected() const { return _isSelected; }
  void SetSelected(bool selected);
  void IncrementChance(int incrementPercent);
  void CheckChanceShowing();
  void ResetChance();
  void Kick(bool isGoldenKick);
  void SaveKick();
  // Re-reads the status marker of the player.
  void CheckStatus();
  void CheckPadawanQuestStatus(PadawanQuestIconType iconType);
  void CheckIsOnboardingPartnerSelected(bool isPartner);
  void SetEmoticonsInteractable(bool interactable);

  // The answering phase: the seat's card moves into the place, its goods fade out; and back.
  void MoveToAnswerPlace(IPlayerAnswerPlace* place, bool isDisableMoveEffect);
  void MoveBackFromAnswerPlace();

  // The routine of one avatar effect on this seat, after `previous` has ended; callers start it.
  engine::Routine PlayRoomEffect(int id, EffectType type, engine::RoutineHandle previous);
  void SetEffectPreposition(EffectType type);

  // The seat's small buttons, as the template binds them.
  void OnPressed() { onClicked.Invoke(); }
  void OnClickAskForPhoto();
  void OnClickMatch();
  void OnEmoticonPressed();
  void OnClickPadawanIcon();
  engine::Routine ShowMastersHintLater(float delay);
  static constexpr const char* kMastersHintShowCount = "mastersHintShowCount";
  void OnChosenIconClicked();

  // Plays an emoticon the player sent over the seat.
  void ShowEmoticon(const Widgets::EmoticonDataAsset& data);
  // The voice channel's speaking list: the seat lights while its player speaks.
  void UpdateSpeaking(const std::vector<SpeakingPlayerInfo>& players);
  // The relation heart, shown only where the room runs the advanced relation service.
  void UpdateRelationProgress(const Network::Events::RelationProgressChanged& data, ServiceType relationServiceType);
  void AddRelationProgress(ServiceType relationServiceType);
  HeartAnimationComponent* GetAnimationComponentByType(ServiceType relationServiceType) const;

  // The paid newbie-gift marker's blink.
  void PlayPaidGiftAnimation();
  bool paidGiftEnable() const;
  void SendPaidGiftImmediate();
  // The partner badge's animation.
  void PlayAnimation();
  void ClearAnimation();
  void OnHide();
  void UnsubscribeFromProfileEvents();

  // ---- What the seat shows
  const PlayerReadOnly& player() const override { return _player; }
  int slotPosition() const override { return isEmpty() ? -1 : _player.position(); }
  Widgets::PlayerIcon* icon() const override { return _playerIcon; }
  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }
  engine::RectTransform* giftStaticImage() const override;
  bool isEmpty() const { return !_player.isValid() || !_player.profile(); }
  uint64_t userId() const;
  bool isInAnswerPlace() const { return _answerPlace != nullptr; }
  // An animator parameter as the seat last set it.
  bool GetFlag(const std::string& name) const;
  int playTriggers() const { return _playTriggers; }
  // What the name and chance captions show, "" when hidden.
  std::string shownName() const;
  std::string shownChance() const;
  float alphaGoodsValue() const { return _alphaGoodsValue; }
  void SetAlphaGoodsValue(float value);
  engine::RectTransform* card() const { return _card; }
  engine::RectTransform* slotRect() const { return _card; }
  engine::RectTransform* onboardingSelectedUserIconRt() const;
  RelationshipPartnerAnimated* partnerAnimated() const { return _partnerAnimated; }
  PlayerSlotStatusView* statusView() const { return _statusView; }
  PlayerVipSystemBadgeView* vipSystemBadgeView() const { return _vipSystemBadgeView; }
  PlayerPaymentStatusView* paymentStatusView() const { return _paymentStatusView; }
  InvitedStatusView* invitedStatusView() const { return _invitedStatusView; }
  VoicePlayerIndicatorView* voiceIndicator() const { return _voiceIndicator; }
  bool isEmoticonsButtonShown() const;
  PadawanQuestIconType padawanIcon() const { return _padawanIcon; }
  MastersSlotButtonView* mastersButton() const { return _mastersButton; }
  // The effect routine started last on this seat; each new one waits for it.
  const engine::RoutineHandle& lastEffectRoutine() const { return _lastEffect; }
  // The caption of a bought chance: "x" and 1 + percent/100 in its shortest decimal form.
  static std::string ChanceCaption(int incrementPercent);

 protected:
  void OnCreated() override;

 private:
  struct RoomEffectInstance {
    int id = 0;
    EffectType type = EffectType::RoomEnter;
    std::shared_ptr<AnimationTemplateReference> templateRef;
    engine::Weak<engine::SceneObject> animation;
    // Where the effect shows the seat's avatar inside itself, when it does.
    engine::Weak<engine::RectTransform> avatarHost;
  };

  void BindParts();
  void EnsureBound();
  void SetFlag(const char* name, bool value);
  void Refresh(bool withChance);
  void CheckGiftsNewbieToPlayer();
  void CheckEmoticons();
  void CheckPartner();
  void CheckRelationHeart();
  void StartEffect(engine::Routine routine);
  engine::Routine PlayRoomEnterWithoutEffect(engine::RoutineHandle previous);
  engine::Routine PlayRoomExitWithoutEffect(engine::RoutineHandle previous);
  void PlaySlotAnimation(float targetAlpha);
  // The first active effect of `type` that a seat plays (rich and XXL versions play elsewhere).
  int SeatEffectId(EffectType type) const;

  PlayerReadOnly _player;
  engine::Animator* _animator = nullptr;
  VORL_PART_OR_OWN(engine::RectTransform, _card);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::Text, _vorlesText);
  VORL_OPTIONAL_PART(engine::Text, _chanceCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _seatedRoot);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _kickedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _kickedGoldMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _effectMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _todHideSlotBackground);
  VORL_OPTIONAL_PART(engine::SceneObject, _defaultBackground);
  VORL_OPTIONAL_PART(engine::SceneObject, _roomAnimationsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _paidGiftMark);
  // The paid gift's pulse: its own animator, else the mark's.
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Animator, _paidGiftOwnAnimator, "_paidGiftAnimator");
  engine::Animator* _paidGiftAnimator = nullptr;
  VORL_OPTIONAL_PART(engine::Button, _paidGiftButton);
  VORL_DECLARED_OPTIONAL_PART(MastersSlotButtonView, _mastersButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _emoticonsButton);
  VORL_OPTIONAL_PART(engine::Button, _emoticonsButtonControl);
  VORL_OPTIONAL_PART(engine::SceneObject, _onboardingSelectedUserIcon);
  VORL_DECLARED_OPTIONAL_PART(PlayerSlotStatusView, _statusView);
  VORL_DECLARED_OPTIONAL_PART(PlayerVipSystemBadgeView, _vipSystemBadgeView);
  VORL_DECLARED_OPTIONAL_PART(PlayerPaymentStatusView, _paymentStatusView);
  VORL_DECLARED_OPTIONAL_PART(InvitedStatusView, _invitedStatusView);
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarBorderView, _avatarBorderView);
  VORL_DECLARED_OPTIONAL_PART(VoicePlayerIndicatorView, _voiceIndicator);
  VORL_DECLARED_OPTIONAL_PART(EmoticonsAnimationComponent, _emoticonsAnimations);
  VORL_DECLARED_OPTIONAL_PART(HeartAnimationComponent, _heartAnimationComponent);
  VORL_DECLARED_OPTIONAL_PART(RelationshipPartnerAnimated, _partnerAnimated);
  IPlayerAnswerPlace* _answerPlace = nullptr;
  std::function<void(int)> _onEmoticonPressed;
  std::function<void(uint64_t)> _onAskForPhotoClick;
  std::function<void(uint64_t)> _onRelationsClick;
  std::function<void(uint64_t)> _onPadawanIconClick;
  std::function<void(uint64_t)> _onOnboardingSelectedIconClick;
  ServiceType _relationServiceType = ServiceType::Basic;
  std::map<std::string, bool> _flags;
  std::vector<RoomEffectInstance> _roomEffectsInstances;
  engine::RoutineHandle _lastEffect;
  engine::RoutineHandle _mentorHint;
  engine::Vector2 _homePosition{};
  bool _homeKnown = false;
  bool _isSelected = false;
  bool _isEmoticonsEnabled = false;
  bool _partsBound = false;
  int _incrementPercent = 0;
  int _playTriggers = 0;
  float _alphaGoodsValue = 1;
  PadawanQuestIconType _padawanIcon = PadawanQuestIconType::None;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl::Room
