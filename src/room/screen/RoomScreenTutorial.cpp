/*
 * Carries out the tutorial's steps on the room view: it arranges seats, table shadow, centre, gift
 * shop and the overlay with its cards and hands. BindParts has to run first, as it finds the
 * overlay; the overlay methods do nothing if there is none. Draw order rests on two shared pieces
 * of state, the shadow flag and the set of lifted seats, which LiftSeat, DropSeat and ShadowTable
 * keep in step. Presses on seats, profile and gifts call Continue on a sync object of their own,
 * unless the seats are locked. EndTutorialMode puts shadow, seats, hands, panel and locks back.
 */
#include "room/screen/RoomScreenTutorial.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "auth/providers/SocialNetwork.h"
#include "net/records/GiftCatalogueRecords.h"
#include "dialogs/social/SocialDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/CentralZone.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoomTutorialPanel.h"
#include "room/screen/RoundTimer.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftItemView.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(RoomTutorialPanel);

namespace {
// Converts by number, so TutorialHand and RoomTutorialPanel::Hand have to list their hands in the
// same order.
RoomTutorialPanel::Hand PanelHand(TutorialHand hand) { return static_cast<RoomTutorialPanel::Hand>(static_cast<int>(hand)); }

// Null when the view has no model or the model no app; BringOnTop and PullBack then leave
// everything in place.
UI::UIManager* Manager(const RoomScreenView& view) {
  RoomScreen* model = view.model();
  const RoomCollaborators* game = model ? model->app() : nullptr;
  return game ? game->uiManager : nullptr;
}
}  // namespace

// Keeps a reference, so the view has to outlive this object.
RoomScreenTutorial::RoomScreenTutorial(RoomScreenView& view) : _view(view) {}

void RoomScreenTutorial::BindParts() {
  engine::TemplateParts parts(_view.sceneObject());
  BindDeclaredParts(parts);
  // The overlay is optional: a view without it still gets its table shadow switched off below.
  if (_tutorial) {
    _tutorial->SetupDependencies(_vorlChat);
    // The two buttons are searched for inside the overlay's own object, not in the whole view.
    // Each may be missing and then simply gets no listener.
    engine::TemplateParts panel(_tutorial->sceneObject());
    if (auto* settings = panel.Find<engine::Button>("settingsButton")) settings->onClick.AddListener([this] { _view.OnTutorialSettingsPressed(); });
    if (auto* link = panel.Find<engine::Button>("linkSocialButton")) link->onClick.AddListener([this] { _view.OnTutorialAuthPressed(); });
    // Starts hidden, whatever state the template was saved in, until a step shows it.
    _tutorial->sceneObject()->SetActive(false);
  }
  if (_tableShadow) _tableShadow->SetActive(false);
}

PlayerSlot* RoomScreenTutorial::Seat(int position) const {
  // A negative position stands for the player's own seat and one past the end gives null. With 12
  // slots, 11 is the last seat, 12 gives null and -1 gives mySlot(). The entry itself can be null
  // too, so callers test the result.
  if (position < 0) return _view.mySlot();
  const auto& slots = _view.playerSlots();
  return position < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(position)] : nullptr;
}

// ---- Presses

bool RoomScreenTutorial::OnSeatPressed(PlayerSlot* slot, bool shopVisible) {
  // Returning false means that the tutorial does not accept the press, and neither Continue nor
  // the report happens.
  if (_isTutorialSlotsLocked) return false;
  // A narrower lock: only the player's own seat is refused, the others still react.
  if (_isTutorialSlotHimselfLocked && slot && slot == _view.mySlot()) return false;
  _tutorialProfileSlotPressedSync->Continue();
  // An empty seat or a player without a loaded profile is still a valid press; the report then
  // goes out without a photo.
  const ProfileReadOnly* profile = slot && !slot->isEmpty() ? slot->player().profile() : nullptr;
  const std::string photo = profile && profile->photo() ? profile->photo()->x100 : std::string();
  // The same press belongs to two different steps, told apart by whether the shop is open: step 6
  // with it, step 5 without.
  Statistic::SendTutorialPhoto(shopVisible ? "step_6_player_avatar_clicked" : "step_5_player_avatar_clicked", photo);
  return true;
}

bool RoomScreenTutorial::OnProfilePressed() {
  if (_isTutorialSlotsLocked) return false;
  _tutorialProfileViewPressedSync->Continue();
  return true;
}

void RoomScreenTutorial::OnMultiGiftPressed() { _tutorialMultiGiftPressedSync->Continue(); }

void RoomScreenTutorial::EndTutorialMode() {
  // Order matters: ShadowTable leaves lifted seats alone, so DropAllSeats has to follow to bring
  // those back to the normal order as well.
  ShadowTable(false);
  PullBack();
  DropAllSeats();
  if (_tutorial) {
    // Runs over the hands by number up to Count, which therefore has to stay the last entry of the
    // enum.
    for (int hand = 0; hand < static_cast<int>(RoomTutorialPanel::Hand::Count); ++hand)
      _tutorial->HideHand(static_cast<RoomTutorialPanel::Hand>(hand));
    _tutorial->HidePanel();
  }
  // Released even without an overlay, otherwise the seats would go on refusing presses after the
  // tutorial.
  _isTutorialSlotsLocked = false;
  _isTutorialSlotHimselfLocked = false;
}

// ---- The table

void RoomScreenTutorial::ResetRound() { _view.ResetRound(); }
void RoomScreenTutorial::UpdateSelectedUser() { _view.UpdateSelectedUser(); }
void RoomScreenTutorial::SpinBottle() { _view.SpinBottle(); }
void RoomScreenTutorial::MovePlayersToAnswers() {
  // The move has to come first, because ShadowTable asks each seat whether it is in the answer
  // place and sets the order from that.
  _view.MovePlayersToAnswers();
  // The pair moved into the centre stays above a shadowed table with it.
  if (_shadowed) ShadowTable(true);
}
void RoomScreenTutorial::MovePlayersToPlaces() { _view.MovePlayersToPlaces(); }
int RoomScreenTutorial::timeoutSpinning() const { return _view.timeoutSpinning; }
int RoomScreenTutorial::timeoutAfterAnswer() const { return _view.timeoutAfterAnswer; }

// Gives the index of the first seat held by this user. An absent user gives nullopt, which must
// not be turned into -1, since Seat would take that for the player's own seat.
std::optional<int> RoomScreenTutorial::FindPlayerSlot(uint64_t userId) const {
  const auto& slots = _view.playerSlots();
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] && !slots[i]->isEmpty() && slots[i]->userId() == userId) return static_cast<int>(i);
  return std::nullopt;
}

std::vector<int> RoomScreenTutorial::SeatsOfOtherSex(Gender own) const {
  std::vector<int> seats;
  const auto& slots = _view.playerSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    // Null slots, empty seats and players without a profile are left out, as their gender is not
    // known. The result holds slot indexes in ascending order.
    const ProfileReadOnly* profile = slots[i] && !slots[i]->isEmpty() ? slots[i]->player().profile() : nullptr;
    if (profile && profile->gender() != own) seats.push_back(static_cast<int>(i));
  }
  return seats;
}

bool RoomScreenTutorial::hasOwnSeat() const { return _view.mySlot() != nullptr; }

void RoomScreenTutorial::SetSeatOrder(int position, float z) {
  if (PlayerSlot* slot = Seat(position))
    if (auto* rect = engine::RectTransform::Of(slot->sceneObject())) rect->SetDrawOrder(z);
}

// Turns "own seat" into its real index, so that the set of lifted seats holds one number per seat.
// If the player sits at index 3, LiftSeat(-1) stores 3, and both DropSeat(3) and ShadowTable find
// it. The result is -1 when the player has no seat.
int RoomScreenTutorial::ResolvedPosition(int position) const {
  if (position >= 0) return position;
  PlayerSlot* own = _view.mySlot();
  const auto& slots = _view.playerSlots();
  for (size_t i = 0; i < slots.size(); ++i)
    if (own && slots[i] == own) return static_cast<int>(i);
  return -1;
}

void RoomScreenTutorial::LiftSeat(int position, bool belowShadow) {
  const int seat = ResolvedPosition(position);
  if (seat < 0) return;
  // A seat placed below the shadow is entered as well: membership means that ShadowTable must not
  // touch its order, not that it is on top.
  _lifted.insert(seat);
  SetSeatOrder(seat, belowShadow ? kBelowShadowZ : kLiftedZ);
}

void RoomScreenTutorial::DropSeat(int position) {
  const int seat = ResolvedPosition(position);
  if (seat < 0) return;
  // Taken out of the set first, so that the next ShadowTable handles the seat like any other
  // again.
  _lifted.erase(seat);
  const PlayerSlot* slot = Seat(seat);
  // Has to follow the same rule as ShadowTable: on a shadowed table a seat in the answer place
  // stays raised, and any other goes back to 0.
  SetSeatOrder(seat, _shadowed && slot && slot->isInAnswerPlace() ? kLiftedZ : 0);
}

// Sets all seats to 0 without looking at the shadow, the answering pair included, so it belongs
// after ShadowTable(false), as in EndTutorialMode.
void RoomScreenTutorial::DropAllSeats() {
  _lifted.clear();
  for (int i = 0; i < static_cast<int>(_view.playerSlots().size()); ++i) SetSeatOrder(i, 0);
}

void RoomScreenTutorial::ShadowTable(bool shadowed) {
  // Remembered because DropSeat and MovePlayersToAnswers need to know later whether the table is
  // dark.
  _shadowed = shadowed;
  if (_tableShadow) _tableShadow->SetActive(shadowed);
  // The centre and the pair in it stay above the shadow: the player answers there.
  if (CentralZone* zone = _view.centralZone())
    if (auto* rect = engine::RectTransform::Of(zone->sceneObject())) rect->SetDrawOrder(shadowed ? kLiftedZ : 0);
  const auto& slots = _view.playerSlots();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // Lifted seats keep the order LiftSeat gave them. With seat 7 lifted and seats 2 and 5 in the
    // answer place, shadowing sets 2 and 5 to kLiftedZ, the rest to 0, and leaves 7 as it is.
    if (_lifted.count(i)) continue;
    SetSeatOrder(i, shadowed && slots[static_cast<size_t>(i)] && slots[static_cast<size_t>(i)]->isInAnswerPlace() ? kLiftedZ : 0);
  }
}

void RoomScreenTutorial::DeselectAllSeats() {
  for (PlayerSlot* slot : _view.playerSlots())
    if (slot) slot->SetSelected(false);
}

void RoomScreenTutorial::ShowSeatGift(int position, uint32_t giftId) {
  PlayerSlot* slot = Seat(position);
  Widgets::PlayerIcon* icon = slot ? slot->playerIcon() : nullptr;
  // The seat, its icon and the gift image can each be missing; the gift is then not shown.
  if (!icon || !icon->staticGiftImage()) return;
  const std::string url = Config::Gift::GetUrl(giftId);
  if (!url.empty()) icon->staticGiftImage()->Load(url, 0.3f);
}

// ---- The centre

void RoomScreenTutorial::SetWaitingVisible(bool visible) {
  if (CentralZone* zone = _view.centralZone(); zone && zone->waitingIcon()) zone->waitingIcon()->SetVisible(visible);
}

void RoomScreenTutorial::HideRoundTimer() {
  if (CentralZone* zone = _view.centralZone(); zone && zone->roundTimer()) zone->roundTimer()->Hide();
}

void RoomScreenTutorial::HideRoundTimeout() {
  if (CentralZone* zone = _view.centralZone(); zone && zone->roundTimer()) zone->roundTimer()->HideTimeout();
}

void RoomScreenTutorial::ShowAnswer(TutorialAnswerPlace place, PlayerAnswer answer) {
  CentralZone* zone = _view.centralZone();
  if (!zone) return;
  // Any place other than Spinner counts as that of the player the bottle pointed to.
  PlayerAnswerPlace* target = place == TutorialAnswerPlace::Spinner ? zone->answerSpinnedPlace() : zone->answerSpinnedToPlace();
  if (target) target->PlayerAnswered(answer);
}

void RoomScreenTutorial::SetAnswerButtonsVisible(bool visible) {
  if (CentralZone* zone = _view.centralZone(); zone && zone->answerButtons()) zone->answerButtons()->SetVisible(visible);
}

void RoomScreenTutorial::ShowChanceButton(int amount, bool isCoins, int incFactor) {
  _view.ShowIncreaseChanceButton(amount, isCoins, incFactor);
}

void RoomScreenTutorial::TryShowChanceButton() { _view.TryShowIncreaseChanceButton(); }

void RoomScreenTutorial::HideChanceTimer() {
  if (CentralZone* zone = _view.centralZone()) zone->HideChanceTimer();
}

void RoomScreenTutorial::SetTimerChanceWaiting() {
  if (CentralZone* zone = _view.centralZone()) zone->SetTimerChanceWaiting();
}

void RoomScreenTutorial::PlayVorlingAnimation() {
  if (CentralZone* zone = _view.centralZone()) zone->PlayVorlingAnimation();
}

// ---- The player card and the gift shop

void RoomScreenTutorial::CardSetupTutorialStepProfile() { _view.ShowTutorialCard(false, false); }
void RoomScreenTutorial::CardSetupTutorialStepGift(bool isLockGiftsPressed) { _view.ShowTutorialCard(true, isLockGiftsPressed); }
// Two cards can be up at once, the room's own player card and the overlay's text card, and both
// have to go.
void RoomScreenTutorial::HideCard() {
  _view.HideSelectedUserCard();
  if (_tutorial) _tutorial->HideCard();
}

namespace {
// Looks the shop up at each call and stores no pointer, as the shop may come and go between steps.
// Callers have to accept null.
GiftsAndCollectionsShop* Shop() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  return ui ? GiftsAndCollectionsShop::Current().get() : nullptr;
}
}  // namespace

void RoomScreenTutorial::ShopShowHint(const std::string& text, bool isAnim) {
  if (GiftsAndCollectionsShop* shop = Shop()) shop->ShowHintWithText(text, isAnim);
}

bool RoomScreenTutorial::ShopHasGift(uint32_t giftId) const {
  GiftsAndCollectionsShop* shop = Shop();
  // No shop counts as not having the gift.
  return shop && shop->GetGiftById(static_cast<int>(giftId), false);
}

void RoomScreenTutorial::ShopSetMultiGiftTutorial() {
  GiftsAndCollectionsShop* shop = Shop();
  if (!shop) return;
  // The room-wide shop's text sits above its gifts.
  if (engine::RectTransform* hint = shop->hintWithTextRectTransform()) hint->SetAnchoredPosition({0, kMultiGiftHintY});
  shop->SetTutorial();
  shop->SetMultiGiftTutorial();
  shop->DisableTopPanelElements();
}

void RoomScreenTutorial::SetMultiGiftButtonLifted(bool lifted) {
  // The side panel with the gifts button stays above the overlay while the step points at it.
  if (Widgets::RoomButtonPanel* panel = _view.buttonPanel())
    if (auto* rect = engine::RectTransform::Of(panel->sceneObject())) rect->SetDrawOrder(lifted ? kAboveTutorialZ : 0);
  // Set even when there is no panel, so the flag tells what was last asked for, not what is on the
  // screen.
  _multiGiftButtonLifted = lifted;
}

void RoomScreenTutorial::HideShop() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (const auto shop = ui ? GiftsAndCollectionsShop::Current() : nullptr) shop->Hide();
}

// ---- The overlay

void RoomScreenTutorial::ShowCard(int number, const std::string& caption, const std::string& description,
                                  const std::string& buttonCaption, std::function<void()> onNext) {
  if (_tutorial) _tutorial->ShowCard(number, caption, description, onNext ? buttonCaption : std::string(), std::move(onNext));
}

// Darkens the table without any text. The shadow is switched on even if there is no overlay, as it
// is a separate object.
void RoomScreenTutorial::ShowShadowOnly() {
  if (_tutorial) _tutorial->ShowWithoutCard();
  ShadowTable(true);
}

// Leaves the table shadow as it is; ShadowTable(false) or EndTutorialMode takes that off.
void RoomScreenTutorial::HidePanel() {
  if (_tutorial) _tutorial->HidePanel();
}

// Raises the hint panel and the hands through the UI manager. PullBack is the counterpart and has
// to cover the same two objects, otherwise one would stay on top.
void RoomScreenTutorial::BringOnTop() {
  UI::UIManager* manager = Manager(_view);
  if (!manager || !_tutorial) return;
  if (_tutorial->hintPanel) manager->BringUIToTop(_tutorial->hintPanel, true, true, true);
  if (_tutorial->hands) manager->BringUIToTop(_tutorial->hands, true, true, true);
}

void RoomScreenTutorial::PullBack() {
  UI::UIManager* manager = Manager(_view);
  if (!manager || !_tutorial) return;
  if (_tutorial->hintPanel) manager->PullUIBack(_tutorial->hintPanel);
  if (_tutorial->hands) manager->PullUIBack(_tutorial->hands);
}

void RoomScreenTutorial::ShowHand(TutorialHand hand, TutorialHandTarget target, int targetId) {
  if (!_tutorial) return;
  // Stays null if the target cannot be found, for instance when the shop is closed, and is passed
  // to the overlay like that.
  const engine::SceneObject* at = nullptr;
  // The meaning of targetId depends on the target: a seat position here, where -1 is the player's
  // own seat, and a gift id for ShopGift. The card's profile button does not use it.
  if (target == TutorialHandTarget::Seat) {
    if (PlayerSlot* slot = Seat(targetId)) at = slot->sceneObject();
  } else if (target == TutorialHandTarget::CardProfileButton) {
    at = _view.selectedUserCardProfileButton();
  } else if (target == TutorialHandTarget::ShopGift) {
    GiftsAndCollectionsShop* shop = Shop();
    if (GiftItemView* gift = shop ? shop->GetGiftById(targetId, false) : nullptr) at = gift->sceneObject();
  }
  _tutorial->ShowHand(PanelHand(hand), at);
}

void RoomScreenTutorial::HideHand(TutorialHand hand) {
  if (_tutorial) _tutorial->HideHand(PanelHand(hand));
}

void RoomScreenTutorial::ShowGiftArrow(int position, const std::string& text) {
  // The position goes to the overlay as it is and is not resolved by Seat, so a negative value
  // does not mean the own seat here.
  if (_tutorial) _tutorial->ShowGiftArrow(position, text);
}

void RoomScreenTutorial::HideGiftArrow() {
  if (_tutorial) _tutorial->HideGiftArrow();
}

void RoomScreenTutorial::ShowSeatBubble(int position, const std::string& text) {
  // Unlike the gift arrow, the position is turned into the seat's own object, so -1 works for the
  // player's own seat.
  PlayerSlot* slot = Seat(position);
  if (_tutorial) _tutorial->ShowSeatBubble(slot ? slot->sceneObject() : nullptr, text);
}

void RoomScreenTutorial::ShowMultiGiftBubble(int index, const std::string& text) {
  if (_tutorial) _tutorial->ShowMultiGiftBubble(index, text);
}

void RoomScreenTutorial::HideMultiGiftBubbles() {
  if (_tutorial) _tutorial->HideMultiGiftBubbles();
}

void RoomScreenTutorial::ShowLinkSocialButton() {
  if (!_tutorial || !_tutorial->linkSocialButton || !Merovint::Socnet::SocialNetwork::hasInstance()) return;
  // Set both ways: the button appears only for a player who is on a MobileDevice account and is
  // hidden for one on any other network.
  _tutorial->linkSocialButton->SetActive(Merovint::Socnet::SocialNetwork::instance()->currentSocnet() == SocnetType::MobileDevice);
}

void RoomScreenTutorial::SetParticlesVisible(bool visible) {
  if (_tutorial) _tutorial->SetParticlesVisible(visible);
}

// The caller's onExit is tied to the overlay's exit button, so it runs on a press there and not
// when the info is shown.
void RoomScreenTutorial::ShowCompleteInfo(int reward, std::function<void()> onExit) {
  if (!_tutorial) return;
  _tutorial->ShowCompleteInfo(reward);
  if (_tutorial->exitButton) {
    // One listener: a step shown again replaces the last one's.
    _tutorial->exitButton->onClick.RemoveAllListeners();
    _tutorial->exitButton->onClick.AddListener(std::move(onExit));
  }
}

void RoomScreenTutorial::HideCompleteInfo() {
  if (_tutorial) _tutorial->HideCompleteInfo();
}

// ---- The room screen

bool RoomScreenTutorial::isActiveOnScreen() const { return _view.isVisible() && _view.sceneObject()->isActiveInTree(); }

void RoomScreenTutorial::ShowChangePhotoDialog(bool, std::function<void()> onDone) {
  FeatureDialogs::ChangePhotoDialog::ShowParameters parameters;
  // The dialog may still be open when the view is gone, so the view is held weakly and tested
  // before it is refreshed.
  engine::Weak<RoomScreenView> view = _view.weak<RoomScreenView>();
  // The bool from the dialog is ignored: the step goes on whether or not a new picture was chosen.
  parameters.onDone = [onDone, view](bool) {
    if (onDone) onDone();
    // The new picture shows on the own seat.
    if (view) view->ProcessLoadUser();
  };
  // If no dialog can be shown, onDone is called at once, so the tutorial does not wait for an
  // answer that cannot come.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::ChangePhotoDialog>(parameters);
  else if (onDone) onDone();
}

bool RoomScreenTutorial::isSignedInWithGoogleDeviceOrApple() const {
  if (!Merovint::Socnet::SocialNetwork::hasInstance()) return false;
  const SocnetType type = Merovint::Socnet::SocialNetwork::instance()->currentSocnet();
  // MobileDevice counts as signed in here, although ShowLinkSocialButton still offers such a
  // player the link button; the two tests answer different questions.
  return type == SocnetType::Google || type == SocnetType::MobileDevice || type == SocnetType::Apple;
}

void RoomScreenTutorial::ChangeRoomToReal() { _view.ChangeRoomAfterTutorial(); }

void RoomScreenTutorial::AfterTutorialHud() { _view.ShowRoomControls(true); }

std::string RoomScreenTutorial::Text(const std::string& key, const std::string& defaultText) const {
  return UI::Dialogs::Loc(key, defaultText);
}

}  // namespace Vorl::Room
