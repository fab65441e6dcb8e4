#pragma once
// The room screen's tutorial side: what the tutorial room's step routines do on the table, done
// with the room screen view's seats, centre zone and bottle, its tutorial overlay and the table's
// shadow. It also keeps the tutorial's gates on seat presses and the waits the steps hold until
// the player presses a seat, the card's profile button or the many-players gift button.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "room/game/tutorial/TutorialRoomAdapter.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl::Room {

class PlayerSlot;
class RoomScreenView;
class RoomTutorialPanel;

class RoomScreenTutorial : public ITutorialRoomScreen, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Draw orders: the shadow over the table, what is lifted above it, the overlay over both.
  static constexpr float kBelowShadowZ = 14;
  static constexpr float kLiftedZ = 20;
  // Above the tutorial's overlay itself.
  static constexpr float kAboveTutorialZ = 31;
  // Where the room-wide shop's tutorial text sits, from its anchor.
  static constexpr float kMultiGiftHintY = 520;

  explicit RoomScreenTutorial(RoomScreenView& view);
  // Takes the overlay and the table's shadow from the view's prefab.
  void BindParts();

  // A press on `slot` in tutorial mode: false when a gate keeps it from doing anything.
  bool OnSeatPressed(PlayerSlot* slot, bool shopVisible);
  // The card's profile button: false while the seats are locked.
  bool OnProfilePressed();
  void OnMultiGiftPressed();
  // Leaving tutorial mode: the table unshadowed and the overlay put back.
  void EndTutorialMode();

  bool slotsLocked() const { return _isTutorialSlotsLocked; }
  bool slotHimselfLocked() const { return _isTutorialSlotHimselfLocked; }
  bool isTableShadowed() const { return _shadowed; }
  bool isLifted(int position) const { return _lifted.count(position) > 0; }
  RoomTutorialPanel* panel() const { return _tutorial; }
  const std::function<void()>& tutorialStatisticAction() const { return _tutorialStatisticAction; }

  // ---- ITutorialRoomScreen
  void ResetRound() override;
  void UpdateSelectedUser() override;
  void SpinBottle() override;
  void MovePlayersToAnswers() override;
  void MovePlayersToPlaces() override;
  int timeoutSpinning() const override;
  int timeoutAfterAnswer() const override;
  std::optional<int> FindPlayerSlot(uint64_t userId) const override;
  std::vector<int> SeatsOfOtherSex(Gender own) const override;
  bool hasOwnSeat() const override;
  void LiftSeat(int position, bool belowShadow) override;
  void DropSeat(int position) override;
  void DropAllSeats() override;
  void ShadowTable(bool shadowed) override;
  void SetSlotsLocked(bool locked) override { _isTutorialSlotsLocked = locked; }
  void SetSlotHimselfLocked(bool locked) override { _isTutorialSlotHimselfLocked = locked; }
  Merovint::Utils::WaitCallbackPtr profileSlotPressedSync() override { return _tutorialProfileSlotPressedSync; }
  Merovint::Utils::WaitCallbackPtr profileViewPressedSync() override { return _tutorialProfileViewPressedSync; }
  Merovint::Utils::WaitCallbackPtr multiGiftPressedSync() override { return _tutorialMultiGiftPressedSync; }
  void SetTutorialStatisticAction(std::function<void()> action) override { _tutorialStatisticAction = std::move(action); }
  void DeselectAllSeats() override;
  void ShowSeatGift(int position, uint32_t giftId) override;
  void SetWaitingVisible(bool visible) override;
  void HideRoundTimer() override;
  void HideRoundTimeout() override;
  void ShowAnswer(TutorialAnswerPlace place, PlayerAnswer answer) override;
  void SetAnswerButtonsVisible(bool visible) override;
  void ShowChanceButton(int amount, bool isCoins, int incFactor) override;
  void TryShowChanceButton() override;
  void HideChanceTimer() override;
  void SetTimerChanceWaiting() override;
  void PlayVorlingAnimation() override;
  void CardSetupTutorialStepProfile() override;
  void CardSetupTutorialStepGift(bool isLockGiftsPressed) override;
  void HideCard() override;
  void ShopShowHint(const std::string& text, bool isAnim) override;
  bool ShopHasGift(uint32_t giftId) const override;
  void ShopSetMultiGiftTutorial() override;
  void SetMultiGiftButtonLifted(bool lifted) override;
  // At each show: the link button only for a player on the device's own account.
  void ShowLinkSocialButton();
  bool isMultiGiftButtonLifted() const { return _multiGiftButtonLifted; }
  void HideShop() override;
  void ShowCard(int number, const std::string& caption, const std::string& description, const std::string& buttonCaption,
                std::function<void()> onNext) override;
  void ShowShadowOnly() override;
  void HidePanel() override;
  void BringOnTop() override;
  void PullBack() override;
  void ShowHand(TutorialHand hand, TutorialHandTarget target, int targetId) override;
  void HideHand(TutorialHand hand) override;
  void ShowGiftArrow(int position, const std::string& text) override;
  void HideGiftArrow() override;
  void ShowSeatBubble(int position, const std::string& text) override;
  void ShowMultiGiftBubble(int index, const std::string& text) override;
  void HideMultiGiftBubbles() override;
  void SetParticlesVisible(bool visible) override;
  void ShowCompleteInfo(int reward, std::function<void()> onExit) override;
  void HideCompleteInfo() override;
  bool isActiveOnScreen() const override;
  void ShowChangePhotoDialog(bool isShowLinkSocNet, std::function<void()> onDone) override;
  bool isSignedInWithGoogleDeviceOrApple() const override;
  void ChangeRoomToReal() override;
  void AfterTutorialHud() override;
  std::string Text(const std::string& key, const std::string& defaultText) const override;

 private:
  PlayerSlot* Seat(int position) const;
  // A seat position, the own seat's for -1; -1 when there is none.
  int ResolvedPosition(int position) const;
  void SetSeatOrder(int position, float z);

  RoomScreenView& _view;
  bool _multiGiftButtonLifted = false;
  VORL_DECLARED_OPTIONAL_PART(RoomTutorialPanel, _tutorial);
  VORL_OPTIONAL_PART(engine::SceneObject, _tableShadow);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlChat);
  bool _isTutorialSlotsLocked = false;
  bool _isTutorialSlotHimselfLocked = false;
  bool _shadowed = false;
  // Seats lifted by a step (position, -1 for the own seat resolved), with their draw order.
  std::set<int> _lifted;
  Merovint::Utils::WaitCallbackPtr _tutorialProfileSlotPressedSync = std::make_shared<Merovint::Utils::WaitCallback>();
  Merovint::Utils::WaitCallbackPtr _tutorialProfileViewPressedSync = std::make_shared<Merovint::Utils::WaitCallback>();
  Merovint::Utils::WaitCallbackPtr _tutorialMultiGiftPressedSync = std::make_shared<Merovint::Utils::WaitCallback>();
  std::function<void()> _tutorialStatisticAction;
};

}  // namespace Vorl::Room
