#pragma once
// The player card: a tap on an occupied seat opens it beside the seat, with the player's photo,
// name, age and about text and the action buttons the local player may use on that player. Which
// buttons show is decided here from both players' state (`ButtonRules`); what a button does is
// the room screen's business: the card raises an event with the player's profile and closes.
// Closing stops every press at once, so a button pressed twice acts once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "ui/framework/GiftShopTypes.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/TablePlayerCard.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
class FlirtationRoomButton;
class GiftsAndCollectionsShop;
class PlayerReadOnly;
class ProfileReadOnly;
class RelationshipRoomDatingAppPanel;
class ToDActivityStatusesPanel;
}  // namespace Vorl
namespace Vorl::UI {
class BonusesStatHudPanel;
}
namespace Vorl::Widgets {
class PlayerIcon;
class PopupWithText;
}  // namespace Vorl::Widgets


namespace Vorl::Room {

class IPlayerSlot;
class NameWithAdditionInfoHUD;
class PlayerSlotHUD;
class RoomScreen;
class UserSelectedSlotPlaceholder;
class VipSystemBadgePanelExtendedUi;
class VorlPassHudButtons;
class VorlPassRequestGivePanel;

class SelectedUserHUD : public engine::Component, public virtual ::Vorl::UI::DeclaredParts, public ::Vorl::UI::ITablePlayerCard {
 public:
  // What the rules read of the two players and the room ("me" is the local player).
  ~SelectedUserHUD() override;

  struct Facts {
    bool me = false;
    bool owner = false;
    bool competition = false;
    bool outranks = false;
    bool canGolden = false;
    bool benefit = false;
    bool kicked = false;
    bool goldenKicked = false;
    bool immune = false;
    bool tutorial = false;
    bool youBlocked = false;
    bool dialogLocked = false;
    bool lockedServiceActive = false;
    bool todRoom = false;
    bool hasActivities = false;
    bool muteEnabled = false;
    bool muted = false;
    bool subscriptionsEnabled = false;
    bool followed = false;
    bool robberAllowed = false;
  };
  struct Buttons {
    bool kick = false, goldenKick = false, save = false, forceKick = false, robber = false, complain = false;
    bool profile = false, inventory = false, message = false, privateChat = false, messageLocked = false;
    bool activities = false, mute = false, unmute = false, follow = false, vorlPass = false, bonuses = false;
    bool operator==(const Buttons&) const = default;
  };
  // The card for a seat, for a blacklisted player (kicks, robber and activities only), and for a
  // player without a seat (no actions).
  enum class Mode { Seat, BlackList, WithoutSlot };
  static Buttons ButtonRules(const Facts& facts, Mode mode);

  // The buttons' handlers, bound in the template. Each acts once: the card closes with the press
  // (following keeps it open, its button waiting for the answer).
  void OnProfilePressed();
  void OnInventoryPressed();
  void OnPrivatePressed();
  void OnUnlockMessagesPressed();
  void OnSendMsgPressed();
  void OnKickPressed();
  void OnKickSavePressed();
  void OnRobberPressed();
  void OnComplainPressed();
  void OnSubscribePressed();
  void OnVipSystemBadgePressed();
  void OnZoomPhotoPressed();
  void OnRequestVpPressed(bool toGive);
  void OnFlirtationPressed(int cost, std::function<void(bool)> answered);
  void OnAdmireTryStartCompleted(bool success, bool isWeddingAdvice);
  void OnActivityStatusesPressed();
  // The back key and the shop closing close the card, unless a tutorial step holds it.
  void OnBackPressed();
  void OnShopHide();

  void Initialize(UI::IPlayerCardHost* host);
  bool ShowTablePlayer(UI::IPlayerCardHost* host, uint64_t userId, int slotPosition) override;
  uint64_t shownUserId() const override;
  void Show(IPlayerSlot* slot);
  // The card with the gift shop beside it: the free gifts of `freeGiftsList`, the dating-route
  // quest's short shop (`DatingSim`), the league's (`CongratsLeague`), or the shop for the player
  // in `category`.
  void Show(IPlayerSlot* slot, const std::vector<uint32_t>* freeGiftsList, std::optional<CustomShortShop> customShortShop,
            const std::string& category);
  // The card of a player who has no seat here (named by a chat line): no actions, the shop beside
  // it, placed as the seat `slotPosition` would be. The seat selection is left as it is.
  void ShowWithoutRoomSlot(const PlayerReadOnly& player, int slotPosition);
  // The tutorial's forms: only the profile button answers (the shop closes), or no button does
  // and the shop sends its gifts for free.
  void SetupTutorialStepProfile();
  void SetupTutorialStepGift(bool isLockGiftsPressed);
  bool isTutorial() const { return _isTutorial; }
  void ShowBlackListUser(IPlayerSlot* slot);
  void Hide() override;
  bool visible() const override { return _visible; }
  IPlayerSlot* selectedPlayerSlot() const { return _selectedPlayerSlot; }
  // The buttons on display.
  const Buttons& shownButtons() const { return _shown; }
  // The coin price a button shows ("_kickButton", "_kickSaveButton"); empty without one.
  std::string priceShown(const char* button) const;
  std::string shownName() const;
  std::string shownAge() const;
  VorlPassRequestGivePanel* vorlPassRequestGivePanel() const { return _vorlPassRequestGivePanel; }
  VipSystemBadgePanelExtendedUi* vipSystemBadge() const { return _vipSystemBadge; }
  // Where the seat copy and the message, follow and profile buttons are, for the room's hints.
  engine::RectTransform* playerSlotInHUD() const;
  engine::RectTransform* messageButtonRect() const;
  engine::RectTransform* followButtonRect() const;
  engine::RectTransform* profileButton() const;
  PlayerSlotHUD* playerSlotHud() const { return _playerSlot; }
  FlirtationRoomButton* flirtationRoomButton() const { return _flirtationRoomButton; }
  RelationshipRoomDatingAppPanel* relationshipPanel() const { return _relationshipPanel; }
  ToDActivityStatusesPanel* activityStatusesPanel() const { return _activityStatusesPanel; }
  UI::BonusesStatHudPanel* bonusesPanel() const { return _bonusesPanel; }
  Widgets::PopupWithText* hint() const { return _cardHint; }
  NameWithAdditionInfoHUD* nameWithAdditionInfoHUD() const { return _nameWithAdditionInfoHUD; }
  const std::vector<UserSelectedSlotPlaceholder*>& placeholders() const { return _placeholders; }
  bool isStaticPlayerSlot() const { return _isStaticPlayerSlot; }
  // The facts of the target against the local player, from the room and the player state.
  Facts ReadFacts(const ProfileReadOnly& target) const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;
  void Update() override;

 private:
  void ReleaseShopHandlers();
  void ShowCard(const PlayerReadOnly& player, Mode mode);
  void AdjustShopRect(int slotPosition);
  // Where the shop stands beside the card in its form: below the plain card, at the foot of the
  // universal form's place of the seat shown; none before a seat's place was taken.
  engine::RectTransform* ShopPlace() const;
  void TakeBackKeyAndShopHide();
  void InitRelation(const ProfileReadOnly& target, bool me);
  void ShowMedals(const ProfileReadOnly& target);
  void Apply(const Buttons& buttons);
  void SetButtonsInteractable(bool interactable, const char* except = nullptr);
  void Press(engine::Signal<const ProfileReadOnly*>& event);
  const ProfileReadOnly* SelectedProfile() const;
  PlayerReadOnly ShownPlayer() const;
  engine::Routine DeactivateLater();

  UI::IPlayerCardHost* _screenViewModel = nullptr;
  // The seat a table outside the room opened the card for.
  std::unique_ptr<IPlayerSlot> _tableSeat;
  // Layout, set in the template.
  bool _isStaticPlayerSlot = true;
  // Where the gift shop was put beside the plain card, to follow the card when its rows change.
  float _appliedShopTop = 0, _appliedShopHeight = 0;
  // The universal form's seat position the card was laid out for.
  int _shopSlotPosition = -1;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _staticShopRt);
  // One placeholder a seat position, in a template that lays the card out beside each seat.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _placeholdersList, "_placeholders");
  std::vector<UserSelectedSlotPlaceholder*> _placeholders;
  VORL_OPTIONAL_BUTTON(_zoomPhotoButton, OnZoomPhotoPressed());
  VORL_OPTIONAL_BUTTON(_vipSystemBadgeButton, OnVipSystemBadgePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, Hide());
  // Where the season pass's request-and-give panel is made.
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassSlot);
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonsPack);
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonsLayoutContainer);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _followButtonRect, "_followButton");
  VORL_DECLARED_OPTIONAL_PART(NameWithAdditionInfoHUD, _nameWithAdditionInfoHUD);
  // Content.
  VORL_DECLARED_OPTIONAL_PART(PlayerSlotHUD, _playerSlot);
  VORL_OPTIONAL_PART(engine::SceneObject, _achievementMedalsPanel);
  VORL_DECLARED_OPTIONAL_PART(RelationshipRoomDatingAppPanel, _relationshipPanel);
  VORL_DECLARED_OPTIONAL_PART(FlirtationRoomButton, _flirtationRoomButton);
  VORL_DECLARED_OPTIONAL_PART(ToDActivityStatusesPanel, _activityStatusesPanel);
  VORL_DECLARED_OPTIONAL_PART(UI::BonusesStatHudPanel, _bonusesPanel);
  VORL_DECLARED_OPTIONAL_PART(VorlPassHudButtons, _vorlPassHudButtons);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _cardHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _playerRaycaster);
  uint64_t _shopHideToken = 0;
  uint64_t _freeGiftFlightToken = 0;
  // The shop whose free-gift flight or closing closes the card; the card leaves it when destroyed.
  std::weak_ptr<GiftsAndCollectionsShop> _freeGiftShop;
  IPlayerSlot* _selectedPlayerSlot = nullptr;
  bool _visible = false;
  bool _isTutorial = false;
  Buttons _shown;
  VORL_OPTIONAL_PART(engine::Text, _nameCaption);
  VORL_OPTIONAL_PART(engine::Text, _ageCaption);
  VORL_OPTIONAL_PART(engine::Text, _aboutText);
  VORL_OPTIONAL_PART(engine::SceneObject, _aboutContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _card);
  VORL_DECLARED_OPTIONAL_PART(VipSystemBadgePanelExtendedUi, _vipSystemBadge);
  VorlPassRequestGivePanel* _vorlPassRequestGivePanel = nullptr;
  engine::Button* _profileButton = nullptr;
  engine::Button* _inventoryButton = nullptr;
  engine::Button* _privateButton = nullptr;
  engine::Button* _messageLockedButton = nullptr;
  engine::Button* _messageButton = nullptr;
  engine::Button* _robberButton = nullptr;
  engine::Button* _forceKickButton = nullptr;
  engine::Button* _kickButton = nullptr;
  engine::Button* _kickSaveButton = nullptr;
  engine::Button* _kickVipButton = nullptr;
  engine::Button* _complainButton = nullptr;
  engine::Button* _muteButton = nullptr;
  engine::Button* _unmuteButton = nullptr;
  engine::Button* _followButton = nullptr;
  engine::Button* _activityStatusesButton = nullptr;
  UI::RequestControls _presses;
};

}  // namespace Vorl::Room
