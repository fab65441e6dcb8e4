/*
 * Plays the steps of the room tutorial on the screen: cards, pointing hands, lifted seats, bubbles
 * and the spin. Each step is a coroutine that arranges the table, waits for time or for a press
 * and then tidies up. Some steps return while a hand is still showing and leave it to the next one
 * to hide it, so their order matters. Players and answers are read from the room state, while the
 * drawing goes through `_screen`, which must be set before a step runs.
 */
#include "room/game/tutorial/TutorialRoomAdapter.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "room/game/RoomState.h"

namespace Vorl {

using Merovint::Utils::WaitCallback;

namespace {
// Only the first occurrence is replaced, and a text without the placeholder comes back unchanged,
// so a translation that leaves out "{name}" still shows.
std::string TutorialRoomAdapterReplace(std::string text, const std::string& what, const std::string& with) {
  if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}
// Without an own profile, or with one whose id is still 0, the answer is Male, so step 5 can still
// pick a seat.
Gender TutorialRoomAdapterOwnGender() {
  const Profile* own = PlayerStats::OwnProfile();
  return own && own->userId != 0 ? own->gender : Gender::Male;
}
}  // namespace

void TutorialRoomAdapter::LockSeatsAndHideWaiting() {
  _screen->SetSlotsLocked(true);
  _screen->SetWaitingVisible(false);
}

// The card has no button and no callback, so nothing on it ends the step; the step must wait for
// something else or simply return.
void TutorialRoomAdapter::Card(int number, const std::string& captionKey, const std::string& caption,
                               const std::string& descriptionKey, const std::string& description) {
  _screen->ShowCard(number, T(captionKey, caption), T(descriptionKey, description), "", nullptr);
}

// The parameters are references, and a coroutine keeps references rather than copies. Await the
// call in the expression that builds the strings, as the steps do; a routine stored for later
// would refer to strings already gone.
engine::Routine TutorialRoomAdapter::CardWithNext(int number, const std::string& captionKey, const std::string& caption,
                                                  const std::string& descriptionKey, const std::string& description,
                                                  const std::string& buttonKey, const std::string& button) {
  // The signal is shared with the button's callback, so it stays valid for a press even if this
  // coroutine has already ended.
  auto next = std::make_shared<WaitCallback>();
  _screen->ShowCard(number, T(captionKey, caption), T(descriptionKey, description), T(buttonKey, button),
                    [next] { next->Continue(); });
  _screen->ShowHand(TutorialHand::Next, TutorialHandTarget::None, 0);
  // Returns with the Next hand still on screen; the calling step hides it.
  co_await engine::WaitFor(*next);
}

// The seat is handed back through a shared optional that both the caller and the polling check
// hold. Callers must test it afterwards, because it stays empty when the time runs out.
engine::Routine TutorialRoomAdapter::FindSeat(uint64_t userId, std::shared_ptr<std::optional<int>> seat) {
  // The bot's seat may not be on screen yet; a seat that never comes must not hold the tutorial.
  const double deadline = engine::Time::time() + maxSeatWaitSeconds;
  // Each poll looks the seat up again, so a player who sits down during the wait is found at the
  // next check.
  auto found = [this, userId, seat, deadline] {
    *seat = _screen->FindPlayerSlot(userId);
    // Also true at the deadline, which is why the result is tested again after the wait.
    return seat->has_value() || engine::Time::time() >= deadline;
  };
  co_await engine::WaitUntil(found);
  if (!seat->has_value()) Logg::LogError("Tutorial: no seat of user " + std::to_string(userId) + " on the table");
}

// Takes back what an interrupted step may have left: the shadow, the raised layer, lifted seats
// and the lifted gift button. Unlike the steps, it accepts a null screen.
void TutorialRoomAdapter::ResetTutorialStuff() {
  if (!_screen) return;
  _screen->ShadowTable(false);
  _screen->PullBack();
  _screen->DropAllSeats();
  _screen->SetMultiGiftButtonLifted(false);
}

engine::Routine TutorialRoomAdapter::ProcessTutorial1Step() {
  _screen->SetSlotsLocked(true);
  _screen->ShadowTable(false);
  auto next = std::make_shared<WaitCallback>();
  _screen->ShowCard(1, T("tutorial_step_1_caption", "Your turn"), T("tutorial_step_1_description", "Your turn"),
                    T("tutorial_step_1_button_caption", "Next"), [next] { next->Continue(); });
  _screen->ShowHand(TutorialHand::Next, TutorialHandTarget::None, 0);
  _screen->SetWaitingVisible(false);
  // The round is cleared before the selected user is refreshed, and both happen while the card is
  // up, so the table is already fresh when Next is pressed.
  _screen->ResetRound();
  _screen->UpdateSelectedUser();
  co_await engine::WaitFor(*next);
  _screen->HideHand(TutorialHand::Next);
}

engine::Routine TutorialRoomAdapter::ProcessTutorial2Step() {
  LockSeatsAndHideWaiting();
  Card(2, "tutorial_step_2_caption", "Vorl", "tutorial_step_2_description", "Vorl");
  _screen->HideRoundTimer();
  _screen->TryShowChanceButton();
  _screen->HideChanceTimer();
  _screen->SpinBottle();
  // The players move to their answer places only after the bottle's own spinning time, so they
  // don't leave their seats while it still turns.
  co_await engine::WaitSeconds(_screen->timeoutSpinning());
  _screen->MovePlayersToAnswers();
  _screen->HideRoundTimer();
  _screen->ShadowTable(true);
  co_await engine::WaitSeconds(1);
  // The step ends here without waiting for the answer. Step 3 hides this hand first.
  _screen->ShowHand(TutorialHand::YesAnswer, TutorialHandTarget::None, 0);
}

engine::Routine TutorialRoomAdapter::ProcessTutorial3Step() {
  _screen->HideHand(TutorialHand::YesAnswer);
  LockSeatsAndHideWaiting();
  const auto& spinning = _roomState->spinningPlayer();
  // The answer is copied before the first wait. An empty spinner role counts as Yes, so the answer
  // display has something to show.
  const PlayerAnswer spinnerAnswer = spinning ? spinning->answer : PlayerAnswer::Yes;
  _screen->ShowAnswer(TutorialAnswerPlace::Spinner, spinnerAnswer);
  _screen->ShowAnswer(TutorialAnswerPlace::Chosen, PlayerAnswer::Yes);
  _screen->SetAnswerButtonsVisible(false);
  _screen->HideRoundTimeout();
  // The animation needs both players present and a Yes from the spinner; the chosen side is always
  // shown as Yes in this step.
  if (spinning && _roomState->spinnedToPlayer() && spinnerAnswer == PlayerAnswer::Yes) _screen->PlayVorlingAnimation();
  co_await CardWithNext(3, "tutorial_step_3_caption", "First vorl", "tutorial_step_3_description", "Vorl",
                        "tutorial_step_3_button_caption", "Next");
  _screen->HideHand(TutorialHand::Next);
  _screen->MovePlayersToPlaces();
  _screen->HideRoundTimer();
  _screen->ShadowTable(false);
  // Holds the step open after the players are sent back to their places, so the next step doesn't
  // begin at the same moment.
  co_await engine::WaitSeconds(2);
}

// Only prepares the table and returns at once. The hand on the chance button stays until
// ProcessTutorial4_2Step hides it.
engine::Routine TutorialRoomAdapter::ProcessTutorial4_1Step() {
  LockSeatsAndHideWaiting();
  Card(4, "tutorial_step_4_caption", "Next player turn", "tutorial_step_4_description", "");
  _screen->ShowHand(TutorialHand::IncreaseChance, TutorialHandTarget::None, 0);
  _screen->ResetRound();
  _screen->UpdateSelectedUser();
  _screen->SetTimerChanceWaiting();
  _screen->ShowChanceButton(0, true, 1);
  _screen->HideRoundTimer();
  // Nothing above awaits, and without this statement the function wouldn't be a coroutine at all
  // and would have no Routine to return.
  co_return;
}

engine::Routine TutorialRoomAdapter::ProcessTutorial4_2Step() {
  LockSeatsAndHideWaiting();
  _screen->HideHand(TutorialHand::IncreaseChance);
  _screen->HideChanceTimer();
  // Holds the bottle only while the round is in WaitingNextRound or Begin. Any other phase,
  // Unknown included, lets the spin go ahead.
  auto beforeSpin = [this] {
    const RoundStateEnum phase = _roomState->roundState().roundState();
    return phase == RoundStateEnum::WaitingNextRound || phase == RoundStateEnum::Begin;
  };
  co_await engine::WaitWhile(beforeSpin);
  _screen->SpinBottle();
  co_await engine::WaitSeconds(_screen->timeoutSpinning());
  _screen->MovePlayersToAnswers();
  _screen->HideRoundTimer();
  _screen->ShadowTable(true);
  // The seats are locked again because time has passed in two waits since the first lock, and the
  // answer stage must begin with them locked.
  LockSeatsAndHideWaiting();
}

engine::Routine TutorialRoomAdapter::ProcessTutorial4_3Step() {
  const auto& spinning = _roomState->spinningPlayer();
  const auto& chosen = _roomState->spinnedToPlayer();
  const PlayerAnswer answer = spinning ? spinning->answer : PlayerAnswer::Yes;
  // Each link is tested, so a missing player, profile or photo gives an empty string. Photo and
  // answer are copied before the first wait, after which the round's players may change.
  const std::string photo = chosen && chosen->profile && chosen->profile->photo ? chosen->profile->photo->x100 : std::string();
  _screen->ShowAnswer(TutorialAnswerPlace::Spinner, PlayerAnswer::Yes);
  _screen->ShowAnswer(TutorialAnswerPlace::Chosen, answer);
  // Everything except Yes is reported as the No button, including any answer that isn't a plain
  // No.
  Statistic::SendTutorialPhoto(answer == PlayerAnswer::Yes ? "step_4_yes_button_clicked" : "step_4_no_button_clicked", photo);
  _screen->SetAnswerButtonsVisible(false);
  _screen->HideRoundTimeout();
  co_await engine::WaitSeconds(_screen->timeoutAfterAnswer());
  _screen->MovePlayersToPlaces();
  _screen->ShadowTable(false);
  co_await engine::WaitSeconds(2);
}

engine::Routine TutorialRoomAdapter::ProcessTutorial5Step() {
  _screen->SetSlotsLocked(false);
  _screen->SetWaitingVisible(false);
  Card(5, "tutorial_step_5_1_caption", "Press slot", "tutorial_step_5_1_description", "Press slot");
  if (_screen->hasOwnSeat()) _screen->LiftSeat(-1, true);
  // The wait for a player of the other sex is limited as in FindSeat, so an empty table can't hold
  // up the step here.
  const double deadline = engine::Time::time() + maxSeatWaitSeconds;
  auto seated = [this, deadline] { return !_screen->SeatsOfOtherSex(TutorialRoomAdapterOwnGender()).empty() || engine::Time::time() >= deadline; };
  co_await engine::WaitUntil(seated);
  // The list is read again, since the check above kept no copy and may have ended on the deadline
  // with no seat found.
  const std::vector<int> seats = _screen->SeatsOfOtherSex(TutorialRoomAdapterOwnGender());
  if (!seats.empty()) {
    // Both ends of the distribution are included: three seats give an index from 0 to 2. The empty
    // test above is needed because size minus 1 would wrap for an empty list.
    const int seat = seats[std::uniform_int_distribution<size_t>(0, seats.size() - 1)(random)];
    _screen->ShowHand(TutorialHand::ProfileSlot, TutorialHandTarget::Seat, seat);
  }
  auto slotPressed = _screen->profileSlotPressedSync();
  // The reset comes just before the wait, so a slot pressed earlier doesn't end it. The wait
  // itself has no time limit, and it goes on even if no hand was shown.
  slotPressed->Reset();
  co_await engine::WaitFor(*slotPressed);
  _screen->HideHand(TutorialHand::ProfileSlot);
  _screen->CardSetupTutorialStepProfile();
  Card(5, "tutorial_step_5_2_caption", "Press profile", "tutorial_step_5_2_description", "Press profile");
  _screen->BringOnTop();
  _screen->ShowHand(TutorialHand::Profile, TutorialHandTarget::CardProfileButton, 0);
  auto viewPressed = _screen->profileViewPressedSync();
  // Reset only after the slot was pressed and the hand moved to the profile button, so this second
  // wait answers to a press made from now on.
  viewPressed->Reset();
  co_await engine::WaitFor(*viewPressed);
  Statistic::SendTutorial("step_5_context_menu_profile_button_clicked");
  _screen->HideHand(TutorialHand::Profile);
  _screen->PullBack();
  _screen->DropSeat(-1);
}

// The step counter on the card is one lower in the experiment, 5 instead of 6. The step returns
// with the hand on the giver's seat, and ProcessTutorial6_2Step removes it after the press.
engine::Routine TutorialRoomAdapter::ProcessTutorial6_1Step(uint64_t userId, bool inExperiment) {
  LockSeatsAndHideWaiting();
  Card(inExperiment ? 5 : 6, "tutorial_step_6_1_caption", "You received a gift!", "tutorial_step_6_1_description",
       "You received a gift!");
  auto seat = std::make_shared<std::optional<int>>();
  co_await FindSeat(userId, seat);
  _screen->ShadowTable(true);
  _screen->LiftSeat(-1, false);
  // The first star opens the shared pointer and the second the optional. If the seat wasn't found,
  // the step goes on without lifting it or pointing at it.
  if (*seat) _screen->LiftSeat(**seat, false);
  co_await engine::WaitSeconds(2);
  if (*seat) _screen->ShowHand(TutorialHand::ProfileSlot, TutorialHandTarget::Seat, **seat);
}

engine::Routine TutorialRoomAdapter::ProcessTutorial6_2Step(uint64_t userId, bool inExperiment) {
  LockSeatsAndHideWaiting();
  co_await engine::WaitSeconds(1);
  auto seat = std::make_shared<std::optional<int>>();
  co_await FindSeat(userId, seat);
  if (*seat) {
    const auto player = _roomState->FindUserPlayer(userId);
    // With no player or profile the female caption is used and the name is empty, so the arrow is
    // still shown.
    const bool male = player && player->profile && player->profile->gender == Gender::Male;
    const std::string name = player && player->profile ? player->profile->firstName : std::string();
    _screen->ShowGiftArrow(**seat, TutorialRoomAdapterReplace(T(male ? "tutorial_step_6_caption_gifted_male" : "tutorial_step_6_caption_gifted_female",
                                             "{name} gifted you!"),
                                           "{name}", name));
  }
  // The seats open only after the search for the giver, so during the search a press can't start
  // the gift part early.
  _screen->SetSlotsLocked(false);
  Card(inExperiment ? 5 : 6, "tutorial_step_6_2_caption", "You received a gift!", "tutorial_step_6_2_description", "Send a gift");
  auto pressed = _screen->profileSlotPressedSync();
  pressed->Reset();
  co_await engine::WaitFor(*pressed);
  _screen->HideHand(TutorialHand::ProfileSlot);
  // The card is switched to its gift form only after the press, because it's the press on a seat
  // that opens it.
  _screen->CardSetupTutorialStepGift(false);
  _screen->HideGiftArrow();
  _screen->BringOnTop();
}

// The gifts are taken by value so that the coroutine owns them: they are read only after the seat
// search and the 1.5 second pause, when the caller's list may be gone.
engine::Routine TutorialRoomAdapter::ProcessTutorial6_3Step(uint64_t userId, std::vector<GiftPack> sentGifts, bool inExperiment) {
  LockSeatsAndHideWaiting();
  auto seat = std::make_shared<std::optional<int>>();
  co_await FindSeat(userId, seat);
  const auto player = _roomState->FindUserPlayer(userId);
  const std::string name = player && player->profile ? player->profile->firstName : std::string();
  auto next = std::make_shared<WaitCallback>();
  _screen->ShowCard(inExperiment ? 6 : 7, T("tutorial_step_7_caption", "You sended gift!"),
                    TutorialRoomAdapterReplace(T("tutorial_step_7_description", "{name} received gift"), "{name}", name),
                    T("tutorial_step_7_button_caption", "Next"), [next] { next->Continue(); });
  _screen->ShowHand(TutorialHand::Next, TutorialHandTarget::None, 0);
  co_await engine::WaitSeconds(1.5);
  _screen->HideCard();
  _screen->PullBack();
  // Only the last pack is shown on the seat: after gifts 3 and 8 it's 8. An empty list or a seat
  // that wasn't found shows nothing.
  if (!sentGifts.empty() && *seat) _screen->ShowSeatGift(**seat, sentGifts.back().giftId);
  co_await engine::WaitFor(*next);
  Statistic::SendTutorial("step_7_next_button_clicked");
  _screen->HideHand(TutorialHand::Next);
  _screen->DropSeat(-1);
  if (*seat) _screen->DropSeat(**seat);
  // The seats are dropped one frame before the shadow goes, so the two changes don't fall in the
  // same frame.
  co_await engine::NextFrame();
  _screen->ShadowTable(false);
}

// `userGender` is the sex of the player being taught, not of the receiver: Female picks the text
// about a guy. The last flag isn't used, so the card number is 7 in both variants.
engine::Routine TutorialRoomAdapter::ProcessTutorialNGift_1Step(uint64_t userId, Gender userGender, bool) {
  _screen->DeselectAllSeats();
  LockSeatsAndHideWaiting();
  const bool female = userGender == Gender::Female;
  Card(7, "tutorial_step_6_2_title", "Give many gifts at once",
       female ? "tutorial_step_6_2_description_female" : "tutorial_step_6_2_description_male",
       female ? "In order to guarantee the attention of the guy you like, give him many gifts at once!"
              : "In order to guarantee the attention of the girl you like, give her many gifts at once!");
  auto seat = std::make_shared<std::optional<int>>();
  co_await FindSeat(userId, seat);
  _screen->ShadowTable(true);
  _screen->LiftSeat(-1, false);
  if (*seat) _screen->LiftSeat(**seat, false);
  co_await engine::WaitSeconds(2);
  // The hand is left on screen; ProcessTutorialNGift_2Step hides it once the slot is pressed.
  if (*seat) _screen->ShowHand(TutorialHand::ProfileSlot, TutorialHandTarget::Seat, **seat);
}

// Both callbacks are taken by value, since they are used after several waits. The step ends once
// the shop is prepared; the long press itself is handled later by the two handlers set near the
// end.
engine::Routine TutorialRoomAdapter::ProcessTutorialNGift_2Step(uint64_t userId, Gender userGender,
                                                                std::function<void()> statisticClickOnUser,
                                                                std::function<void()> statisticLongTapAction,
                                                                bool showGiftArrow) {
  LockSeatsAndHideWaiting();
  co_await engine::WaitSeconds(1);
  auto seat = std::make_shared<std::optional<int>>();
  co_await FindSeat(userId, seat);
  if (showGiftArrow && *seat) {
    const auto player = _roomState->FindUserPlayer(userId);
    const bool male = player && player->profile && player->profile->gender == Gender::Male;
    const std::string name = player && player->profile ? player->profile->firstName : std::string();
    _screen->ShowGiftArrow(**seat, TutorialRoomAdapterReplace(T(male ? "tutorial_step_6_caption_gifted_male" : "tutorial_step_6_caption_gifted_female",
                                             "{name} gifted you!"),
                                           "{name}", name));
  }
  _screen->SetSlotsLocked(false);
  // Follows the general unlock so that the own seat ends up locked: a press there would end the
  // wait below without a receiver.
  _screen->SetSlotHimselfLocked(true);
  const bool female = userGender == Gender::Female;
  Card(7, "tutorial_step_6_2_title", "Give many gifts at once",
       female ? "tutorial_step_6_2_description_female" : "tutorial_step_6_2_description_male",
       female ? "In order to guarantee the attention of the guy you like, give him many gifts at once!"
              : "In order to guarantee the attention of the girl you like, give her many gifts at once!");
  auto pressed = _screen->profileSlotPressedSync();
  pressed->Reset();
  co_await engine::WaitFor(*pressed);
  if (statisticClickOnUser) statisticClickOnUser();
  _screen->HideHand(TutorialHand::ProfileSlot);
  _screen->CardSetupTutorialStepGift(true);
  _screen->ShopShowHint(T("tutorial_step_6_2_hint_finger", "Press and hold your finger on the gift."), false);
  // The hand appears only if the shop really has this gift; the text hint above is shown either
  // way.
  if (_screen->ShopHasGift(2)) _screen->ShowHand(TutorialHand::Gift, TutorialHandTarget::ShopGift, 2);
  // Kept here as well as on the screen, because the handler for the opened menu calls this copy.
  _tutorialStatisticAction = statisticLongTapAction;
  _screen->SetTutorialStatisticAction(statisticLongTapAction);
  // Both handlers capture `this`, so the adapter must outlive them or they must be cleared first.
  // Opening the gift menu clears the pair.
  _screen->onShowNGiftMenu = [this] { GiftsAndCollectionsShopOnOnShowNGiftMenu(); };
  _screen->onTrySendTutorialGift = [this] { GiftsAndCollectionsShopOnOnTrySendTutorialGift(); };
  _screen->HideGiftArrow();
  _screen->BringOnTop();
}

void TutorialRoomAdapter::GiftsAndCollectionsShopOnOnShowNGiftMenu() {
  if (_tutorialStatisticAction) _tutorialStatisticAction();
  _screen->ShopShowHint(T("tutorial_step_6_2_hint_gifts", "Give 10 gifts at once"), false);
  _screen->HideHand(TutorialHand::Gift);
  // Both handlers go after the first opening, so the statistic is sent once and the finger hint
  // doesn't come back over the new one.
  _screen->onShowNGiftMenu = nullptr;
  _screen->onTrySendTutorialGift = nullptr;
}

// Shows the finger hint again when a gift is tried before the menu was opened; unlike the first
// showing it passes true as the last argument.
void TutorialRoomAdapter::GiftsAndCollectionsShopOnOnTrySendTutorialGift() {
  _screen->ShopShowHint(T("tutorial_step_6_2_hint_finger", "Press and hold your finger on the gift."), true);
}

// Undoes the locks of the previous step the other way round: all slots are closed, then the
// separate lock on the own seat is lifted.
engine::Routine TutorialRoomAdapter::ProcessTutorialNGift_3Step(uint64_t userId, Gender userGender, bool) {
  _screen->SetSlotsLocked(true);
  _screen->SetSlotHimselfLocked(false);
  _screen->HideCard();
  _screen->PullBack();
  auto seat = std::make_shared<std::optional<int>>();
  co_await FindSeat(userId, seat);
  // The line is spoken by the receiver, so the key names the speaker's sex and not the player's: a
  // Male player gets the "female" text that calls him handsome.
  if (*seat)
    _screen->ShowSeatBubble(**seat, userGender == Gender::Male ? T("tutorial_step_6_2_tool_tip_female", "Thank you handsome. Let's talk?")
                                                                : T("tutorial_step_6_2_tool_tip_male", "Thanks beauty. Let's talk?"));
  const bool female = userGender == Gender::Female;
  co_await CardWithNext(7, "tutorial_step_6_2_title", "Give many gifts at once",
                        female ? "tutorial_step_6_2_description_female" : "tutorial_step_6_2_description_male",
                        female ? "In order to guarantee the attention of the guy you like, give him many gifts at once!"
                               : "In order to guarantee the attention of the girl you like, give her many gifts at once!",
                        "tutorial_step_1_button_caption", "Next");
  _screen->HideHand(TutorialHand::Next);
  _screen->DropSeat(-1);
  if (*seat) _screen->DropSeat(**seat);
  co_await engine::NextFrame();
  _screen->ShadowTable(false);
}

engine::Routine TutorialRoomAdapter::ProcessTutorialMultiGiftPanel_1Step() {
  _screen->SetSlotsLocked(true);
  auto pressed = _screen->multiGiftPressedSync();
  // The reset stands before the button is raised and explained, so every press made after the
  // player sees it counts, even one before the wait begins.
  pressed->Reset();
  Card(8, "tutorial_step_6_3_1_title", "The best way to get to know each other!", "tutorial_step_6_3_description",
       "Give gifts to everyone in the room to get attention and start talking.");
  _screen->SetMultiGiftButtonLifted(true);
  _screen->ShowMultiGiftBubble(0, T("tutorial_step_6_3_1_hint_gift_button", "Click on the gift icon"));
  co_await engine::WaitFor(*pressed);
  _screen->HideMultiGiftBubbles();
  _screen->SetMultiGiftButtonLifted(false);
}

// Sets up the gift choice and returns without waiting for it. The hand stays until
// ProcessTutorialMultiGiftPanel_3Step hides it.
engine::Routine TutorialRoomAdapter::ProcessTutorialMultiGiftPanel_2Step() {
  _screen->SetSlotsLocked(true);
  _screen->BringOnTop();
  _screen->ShopSetMultiGiftTutorial();
  _screen->ShopShowHint(T("tutorial_step_6_3_2_hint_gift_select", "Select a gift to give to everyone in the room."), false);
  if (_screen->ShopHasGift(1)) _screen->ShowHand(TutorialHand::MultiGift, TutorialHandTarget::ShopGift, 1);
  co_return;
}

engine::Routine TutorialRoomAdapter::ProcessTutorialMultiGiftPanel_3Step() {
  _screen->HideHand(TutorialHand::MultiGift);
  co_return;
}

// The thanks come one after another, at 0, 0.7 and 1.4 seconds, and the card with Next follows the
// third at once. Bubbles and particles stay until Next is pressed.
engine::Routine TutorialRoomAdapter::ProcessTutorialMultiGiftPanel_4Step() {
  _screen->SetSlotsLocked(true);
  _screen->HideShop();
  _screen->PullBack();
  _screen->HideGiftArrow();
  _screen->SetParticlesVisible(true);
  _screen->ShowMultiGiftBubble(1, T("tutorial_step_6_3_3_tool_tip_1", "Thank!"));
  co_await engine::WaitSeconds(0.7);
  _screen->ShowMultiGiftBubble(2, T("tutorial_step_6_3_3_tool_tip_2", "Oh, what a bounty!"));
  co_await engine::WaitSeconds(0.7);
  _screen->ShowMultiGiftBubble(3, T("tutorial_step_6_3_3_tool_tip_3", "Thank you))"));
  co_await CardWithNext(8, "tutorial_step_6_3_2_title", "You are in the spotlight!", "tutorial_step_6_3_description",
                        "Give gifts to everyone in the room to get attention and start talking.",
                        "tutorial_step_7_button_caption", "Next");
  _screen->HideHand(TutorialHand::Next);
  _screen->HideMultiGiftBubbles();
  _screen->SetParticlesVisible(false);
}

engine::Routine TutorialRoomAdapter::ProcessTutorial7Step(int reward, bool isTargetGg, bool isShowLink) {
  auto active = [this] { return _screen->isActiveOnScreen(); };
  // The last step can be reached while another screen covers the room; nothing is shown until the
  // room is active again.
  co_await engine::WaitUntil(active);
  LockSeatsAndHideWaiting();
  _screen->ShowShadowOnly();
  _screen->HideCard();
  _screen->ShowHand(TutorialHand::Exit, TutorialHandTarget::None, 0);
  auto exit = std::make_shared<WaitCallback>();
  // The photo is asked for only when both conditions hold; otherwise the button on the final panel
  // ends the step directly.
  const bool askPhoto = isTargetGg && _screen->isSignedInWithGoogleDeviceOrApple();
  // With the photo question, the wait ends when that dialog calls back, not at the button press.
  // The callback holds copies of the flags and of the shared signal, so it doesn't depend on this
  // coroutine's locals.
  _screen->ShowCompleteInfo(reward, [this, exit, askPhoto, isShowLink] {
    if (askPhoto) _screen->ShowChangePhotoDialog(isShowLink, [exit] { exit->Continue(); });
    else exit->Continue();
  });
  co_await engine::WaitFor(*exit);
  // The real room is requested before the panel and the hand are hidden, and the normal controls
  // are brought in last.
  _screen->ChangeRoomToReal();
  _screen->HidePanel();
  _screen->HideHand(TutorialHand::Exit);
  _screen->HideCompleteInfo();
  _screen->AfterTutorialHud();
}

}  // namespace Vorl
