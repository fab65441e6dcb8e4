#pragma once
// The on-screen side of the tutorial room: one routine per step that shows the step's card,
// points with a hand, lifts the seats and controls taking part above the shadow, plays the
// table's motions at a fixed pace and ends when the player has done what the step asks. It works
// only through the room screen's parts named in ITutorialRoomScreen, which the room screen
// implements once its view exists.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "ui/framework/TutorialRoomViews.h"

namespace Vorl {

class RoomState;

enum class TutorialHand { Next, YesAnswer, IncreaseChance, Profile, ProfileSlot, Exit, Gift, MultiGift };
// What a follow hand points at.
enum class TutorialHandTarget { None, Seat, CardProfileButton, ShopGift };
enum class TutorialAnswerPlace { Spinner, Chosen };

class ITutorialRoomScreen {
 public:
  virtual ~ITutorialRoomScreen() = default;
  // ---- Table
  virtual void ResetRound() = 0;
  virtual void UpdateSelectedUser() = 0;
  virtual void SpinBottle() = 0;
  virtual void MovePlayersToAnswers() = 0;
  virtual void MovePlayersToPlaces() = 0;
  virtual int timeoutSpinning() const = 0;
  virtual int timeoutAfterAnswer() const = 0;
  // The seat position of a seated user, none when the seat view is not there (yet).
  virtual std::optional<int> FindPlayerSlot(uint64_t userId) const = 0;
  // Seat positions whose player's sex differs from `own`.
  virtual std::vector<int> SeatsOfOtherSex(Gender own) const = 0;
  virtual bool hasOwnSeat() const = 0;
  // Lifted seats keep answering taps above the shadow; an own seat lifted below the shadow's
  // cut-outs (`belowShadow`) stays visible without being tappable.
  virtual void LiftSeat(int position, bool belowShadow) = 0;
  virtual void DropSeat(int position) = 0;
  virtual void DropAllSeats() = 0;
  virtual void ShadowTable(bool shadowed) = 0;
  virtual void SetSlotsLocked(bool locked) = 0;
  virtual void SetSlotHimselfLocked(bool locked) = 0;
  virtual Merovint::Utils::WaitCallbackPtr profileSlotPressedSync() = 0;
  virtual Merovint::Utils::WaitCallbackPtr profileViewPressedSync() = 0;
  virtual Merovint::Utils::WaitCallbackPtr multiGiftPressedSync() = 0;
  virtual void SetTutorialStatisticAction(std::function<void()> action) = 0;
  virtual void DeselectAllSeats() = 0;
  virtual void ShowSeatGift(int position, uint32_t giftId) = 0;
  // ---- Centre zone
  virtual void SetWaitingVisible(bool visible) = 0;
  virtual void HideRoundTimer() = 0;
  virtual void HideRoundTimeout() = 0;
  virtual void ShowAnswer(TutorialAnswerPlace place, PlayerAnswer answer) = 0;
  virtual void SetAnswerButtonsVisible(bool visible) = 0;
  virtual void ShowChanceButton(int amount, bool isCoins, int incFactor) = 0;
  virtual void TryShowChanceButton() = 0;
  virtual void HideChanceTimer() = 0;
  virtual void SetTimerChanceWaiting() = 0;
  virtual void PlayVorlingAnimation() = 0;
  // ---- Player card and gift shop
  virtual void CardSetupTutorialStepProfile() = 0;
  virtual void CardSetupTutorialStepGift(bool isLockGiftsPressed) = 0;
  virtual void HideCard() = 0;
  virtual void ShopShowHint(const std::string& text, bool isAnim) = 0;
  virtual bool ShopHasGift(uint32_t giftId) const = 0;
  virtual void ShopSetMultiGiftTutorial() = 0;
  // The multi-gift button above the tutorial's overlay while the step points at it; put back
  // where it was after.
  virtual void SetMultiGiftButtonLifted(bool lifted) = 0;
  virtual void HideShop() = 0;
  // The shop's many-gifts menu opened / a tutorial gift was tried.
  std::function<void()> onShowNGiftMenu;
  std::function<void()> onTrySendTutorialGift;
  // ---- Tutorial panel
  // The card: number ("N.", hidden when not positive), caption, description, and a next button
  // that calls `onNext` (none: no button).
  virtual void ShowCard(int number, const std::string& caption, const std::string& description,
                        const std::string& buttonCaption, std::function<void()> onNext) = 0;
  virtual void ShowShadowOnly() = 0;
  virtual void HidePanel() = 0;
  virtual void BringOnTop() = 0;
  virtual void PullBack() = 0;
  virtual void ShowHand(TutorialHand hand, TutorialHandTarget target, int targetId) = 0;
  virtual void HideHand(TutorialHand hand) = 0;
  virtual void ShowGiftArrow(int position, const std::string& text) = 0;
  virtual void HideGiftArrow() = 0;
  virtual void ShowSeatBubble(int position, const std::string& text) = 0;
  virtual void ShowMultiGiftBubble(int index, const std::string& text) = 0;
  virtual void HideMultiGiftBubbles() = 0;
  virtual void SetParticlesVisible(bool visible) = 0;
  virtual void ShowCompleteInfo(int reward, std::function<void()> onExit) = 0;
  virtual void HideCompleteInfo() = 0;
  // ---- Room screen
  virtual bool isActiveOnScreen() const = 0;
  // The photo dialog of the last step (with the social-link offer), calling `onDone`.
  virtual void ShowChangePhotoDialog(bool isShowLinkSocNet, std::function<void()> onDone) = 0;
  virtual bool isSignedInWithGoogleDeviceOrApple() const = 0;
  virtual void ChangeRoomToReal() = 0;
  virtual void AfterTutorialHud() = 0;
  virtual std::string Text(const std::string& key, const std::string& defaultText) const = 0;
};

class TutorialRoomAdapter : public ITutorialRoomAdapter {
 public:
  void Initialize(ITutorialRoomScreen* screen, RoomState* roomState) {
    _screen = screen;
    _roomState = roomState;
  }
  // Seconds a step waits for a seat view before it gives up on what needs that seat.
  double maxSeatWaitSeconds = 10;
  std::mt19937 random{std::random_device{}()};

  engine::Routine ProcessTutorial1Step() override;
  engine::Routine ProcessTutorial2Step() override;
  engine::Routine ProcessTutorial3Step() override;
  engine::Routine ProcessTutorial4_1Step() override;
  engine::Routine ProcessTutorial4_2Step() override;
  engine::Routine ProcessTutorial4_3Step() override;
  engine::Routine ProcessTutorial5Step() override;
  engine::Routine ProcessTutorial6_1Step(uint64_t userId, bool inExperiment) override;
  engine::Routine ProcessTutorial6_2Step(uint64_t userId, bool inExperiment) override;
  engine::Routine ProcessTutorial6_3Step(uint64_t userId, std::vector<GiftPack> sentGifts, bool inExperiment) override;
  engine::Routine ProcessTutorialNGift_1Step(uint64_t userId, Gender userGender, bool inExperiment) override;
  engine::Routine ProcessTutorialNGift_2Step(uint64_t userId, Gender userGender, std::function<void()> statisticClickOnUser,
                                             std::function<void()> statisticLongTapAction, bool showGiftArrow) override;
  engine::Routine ProcessTutorialNGift_3Step(uint64_t userId, Gender userGender, bool inExperiment) override;
  engine::Routine ProcessTutorialMultiGiftPanel_1Step() override;
  engine::Routine ProcessTutorialMultiGiftPanel_2Step() override;
  engine::Routine ProcessTutorialMultiGiftPanel_3Step() override;
  engine::Routine ProcessTutorialMultiGiftPanel_4Step() override;
  engine::Routine ProcessTutorial7Step(int reward, bool isTargetGg, bool isShowLink) override;

  void ResetTutorialStuff();
  void GiftsAndCollectionsShopOnOnShowNGiftMenu();
  void GiftsAndCollectionsShopOnOnTrySendTutorialGift();

 private:
  // Shows the card with a next button and waits for it.
  engine::Routine CardWithNext(int number, const std::string& captionKey, const std::string& caption,
                               const std::string& descriptionKey, const std::string& description,
                               const std::string& buttonKey, const std::string& button);
  void Card(int number, const std::string& captionKey, const std::string& caption, const std::string& descriptionKey,
            const std::string& description);
  // Waits frame by frame for the seat of `userId`, at most maxSeatWaitSeconds.
  engine::Routine FindSeat(uint64_t userId, std::shared_ptr<std::optional<int>> seat);
  void LockSeatsAndHideWaiting();
  std::string T(const std::string& key, const std::string& defaultText) const { return _screen->Text(key, defaultText); }

  ITutorialRoomScreen* _screen = nullptr;
  RoomState* _roomState = nullptr;
  std::function<void()> _tutorialStatisticAction;
};

}  // namespace Vorl
