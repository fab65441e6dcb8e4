// The hints the table gives while a round goes on: one onlooker's seat at a time, first the
// newcomers who may get a free gift, then the players whose photo may be asked for; the
// entertainer's room line repeated in the chat; and the chat bar, whose relations button says how
// many vorls are still needed while relations are locked.
#include <algorithm>

#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/Profile.h"
#include "net/records/ExperimentRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"
#include "room/chat/RoomChatView.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "shop/offers/FruitRouletteController.h"
#include "social/relations/RelationsService.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

// Runs two endless coroutines, one walking the seats for hints and one repeating a chat line, and
// wires the chat bar with its relations button. The seat walk tests a seat, waits, tests it again,
// then shows the hint and records the user. The relations button borrows the same popup and the
// same _shownSeatHint for its locked text. Relations counters reach the chat through two reactive
// subscriptions, which are let go before new ones are made.
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace Vorl::Room {

namespace {
// Gives a default rect for a null object or one without a RectTransform, so callers can pass the
// result on unchecked.
engine::Rect ScreenRectOf(engine::SceneObject* object) {
  const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  return rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect();
}
}  // namespace

Widgets::PopupWithText* RoomScreenView::seatHint() const {
  return _seatHint;
}

void RoomScreenView::StartHintLoop() {
  // Keeps to a single loop: two would share the popup, the open flag and the lists of hinted
  // users.
  StopHintLoop();
  _hintLoop = StartRoutine(HintLoop());
}

void RoomScreenView::StopHintLoop() {
  if (!_hintLoop.empty() && _hintLoop.IsRunning()) StopRoutine(_hintLoop);
  _hintLoop = {};
  // A loop stopped during HINT_LIFETIME does not reach its own Hide, so the popup is closed here.
  // While the flag is false the popup is left alone, and with it a text put up by
  // OnRelationsPressed.
  if (_isHintOpen)
    if (Widgets::PopupWithText* hint = seatHint()) hint->Hide();
  _isHintOpen = false;
}

// Decides from the live room state whether a seat qualifies now. An index past the end of the seat
// list is accepted and counts as an empty seat.
bool RoomScreenView::SeatHintHolds(size_t seat, SeatHintKind kind) const {
  RoomState* r = room();
  const uint64_t own = r ? r->OwnUserId() : 0;
  PlayerSlot* slot = seat < _playerSlots.size() ? _playerSlots[seat] : nullptr;
  if (!own || !slot || slot->isEmpty()) return false;
  const ProfileReadOnly* profile = slot->player().profile();
  // Each kind has its own list, so a user already hinted for the free gift can still get the photo
  // hint.
  const std::vector<uint64_t>& hinted = kind == SeatHintKind::FreeGift ? _freeGiftHinted : _photoHinted;
  if (std::find(hinted.begin(), hinted.end(), profile->userId()) != hinted.end()) return false;
  // Only during a round, only to onlookers, and only on onlookers' seats.
  PlayerSlot* spinning = GetSpinningSlot();
  PlayerSlot* chosen = GetSpinnedToSlot();
  // Both ends of the round must be known. With seats 2 and 5 playing, those two are refused and
  // seat 3 goes on to the remaining tests.
  if (!spinning || !chosen || slot == spinning || slot == chosen) return false;
  const ProfileReadOnly* spinner = GetSpinningPlayer();
  const ProfileReadOnly* partner = GetSpinnedToPlayer();
  if (!spinner || !partner || IsMe(spinner) || IsMe(partner)) return false;
  return kind == SeatHintKind::FreeGift ? profile->canReceiveFreeNewbieGift() : profile->isAskPhotoAvailable();
}

// Call it right after SeatHintHolds has returned true, with no wait between them: the index, the
// slot and the profile are used here without checks.
void RoomScreenView::ShowSeatHint(size_t seat, SeatHintKind kind) {
  PlayerSlot* slot = _playerSlots[seat];
  const uint64_t userId = slot->player().profile()->userId();
  std::string text;
  if (kind == SeatHintKind::FreeGift) {
    // Recorded before the popup is looked up, so the user counts as hinted even when there is no
    // popup to show.
    _freeGiftHinted.push_back(userId);
    text = LocalizationData::instance().GetString("free_gift_hint", "Welcome the beginner with a free gift!");
    Statistic::Send("free_newbie_gift_autohint");
  } else {
    _photoHinted.push_back(userId);
    text = LocalizationData::instance().GetString("ostrel_ask_for_photo", "Ask for photo!");
  }
  _shownSeatHint = text;
  Widgets::PopupWithText* hint = seatHint();
  if (!hint) return;
  hint->sceneObject()->SetActive(true);
  // The hint points at the slot rect where the seat has one, else at the whole seat object.
  engine::SceneObject* anchor = slot->slotRect() ? slot->slotRect()->sceneObject() : slot->sceneObject();
  hint->Show(ScreenRectOf(anchor), engine::Markup::Plain(text), false, false, nullptr);
}

// Goes over all seats for the gift, then over all seats for the photo, then starts again. With 3
// seats and no candidate, a full pass takes 6 waits of HINT_LOOP_STEP. It has no exit of its own;
// StopHintLoop ends it.
engine::Routine RoomScreenView::HintLoop() {
  // Each entry hints every player at most once of each kind.
  _freeGiftHinted.clear();
  _photoHinted.clear();
  for (;;) {
    for (SeatHintKind kind : {SeatHintKind::FreeGift, SeatHintKind::AskPhoto}) {
      for (size_t seat = 0; seat < _playerSlots.size(); ++seat) {
        // Waiting before the test makes the loop yield even when no seat qualifies; otherwise it
        // would spin without giving control back.
        co_await engine::WaitSeconds(HINT_LOOP_STEP);
        if (!SeatHintHolds(seat, kind)) continue;
        co_await engine::WaitSeconds(HINT_DELAY);
        // The round or the seat's player may have changed during HINT_DELAY. This second test also
        // secures the slot and profile that ShowSeatHint relies on.
        if (!SeatHintHolds(seat, kind)) continue;
        ShowSeatHint(seat, kind);
        _isHintOpen = true;
        co_await engine::WaitSeconds(HINT_LIFETIME);
        if (Widgets::PopupWithText* hint = seatHint()) hint->Hide();
        _isHintOpen = false;
      }
    }
  }
}

// ---- The entertainer's room line

void RoomScreenView::CheckRoomEntertainerChatRoutine(const std::string& roomLabel) {
  // The old loop stops even if the new label is empty or the module is off, so an empty label
  // silences the line.
  StopEntertainerChatLoop();
  if (roomLabel.empty() || !GameConfig::ModuleEnabled<Config::EntertainersConfig>() ||
      !GameConfig::ModuleConfig<Config::EntertainersConfig>())
    return;
  _entertainerLoop = StartRoutine(EntertainerChatLoop(roomLabel));
}

void RoomScreenView::StopEntertainerChatLoop() {
  if (!_entertainerLoop.empty() && _entertainerLoop.IsRunning()) StopRoutine(_entertainerLoop);
  _entertainerLoop = {};
}

// The label is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine RoomScreenView::EntertainerChatLoop(std::string roomLabel) {
  const auto config = GameConfig::ModuleConfig<Config::EntertainersConfig>();
  // A missing config, or a period of zero or less, falls back to kEntertainerLinePeriod. A period
  // of 0 would otherwise repeat the line without a pause.
  const int period = config && config->adminRoomMessageRepeatPeriod > 0 ? config->adminRoomMessageRepeatPeriod : kEntertainerLinePeriod;
  co_await engine::WaitSeconds(kEntertainerFirstLineDelay);
  for (;;) {
    // The chat is looked up at each turn: if it is missing, that line is skipped and the loop goes
    // on.
    if (Chat::RoomChatView* chat = chatView()) chat->ShowEntertainersChatMessage(roomLabel);
    co_await engine::WaitSeconds(static_cast<float>(period));
  }
}

// ---- The chat bar

void RoomScreenView::SetupChatBar() {
  Chat::RoomChatView* chat = chatView();
  if (!chat) return;
  chat->SetupDependencies(
      _gameFieldClipRect, [this] { OnMultipleGiftsPressed(); }, [this] { OnFruitRouletteButtonPressed(); }, [this] { OnPersonalDialogsPressed(); },
      [this] { OnRelationsPressed(); }, [this] { OnRoomMusicButtonPressed(); });
  const RoomCollaborators* g = app();
  const bool messages = g && g->playerStats && g->playerStats->needShowDialogsIcon;
  // Relations show while they say how to open them, or when their screen can open.
  const RelationsService* service = g ? g->relationsService : nullptr;
  const bool relations = service && service->IsAvailable() &&
                         (service->IsRelationsButtonLocked() || UI::UiTypes::FindByName("AdvancedRelationsScreen"));
  const bool roulette = g && g->fruitRouletteController && g->fruitRouletteController->isEnabled();
  chat->Setup(roulette, messages, relations);
}

// The conversations, from the chat bar: the chat folds away for them.
void RoomScreenView::OnPersonalDialogsPressed() {
  if (Chat::RoomChatView* chat = chatView()) chat->TryCollapse();
  // The panel in the layout is preferred; without one the model opens the conversations under the
  // same source tag.
  if (_personalDialogsPanel) _personalDialogsPanel->Show("from_chat_button", nullptr);
  else if (RoomScreen* model = _viewModel()) model->GoToDialogs("from_chat_button");
}

void RoomScreenView::SubscribeRelations(bool subscribe) {
  // Both subscriptions are released first, so subscribing again does not double the handlers.
  // Dispose runs only while _relationsLife holds; after that the handle is just dropped.
  for (auto* subscription : {&_relationsCountSubscription, &_vorlesToUnlockSubscription}) {
    if (*subscription && !_relationsLife.expired()) (*subscription)->Dispose();
    subscription->reset();
  }
  const RoomCollaborators* g = app();
  RelationsService* relations = g ? g->relationsService : nullptr;
  if (!subscribe || !relations || !relations->IsAvailable()) return;
  // Stored together with the subscriptions, because the next call tests it before disposing them.
  _relationsLife = g->lifetime;
  using Counter = RX::ReadOnlyReactiveProperty<int>::ChangeHandler;
  _relationsCountSubscription = relations->newRelationsCount.Subscribe(Counter([this](const int& count) {
    if (Chat::RoomChatView* chat = chatView()) chat->UpdateRelationsCounter(count);
  }));
  _vorlesToUnlockSubscription = relations->vorlesToUnlockAmount.Subscribe(Counter([this](const int& amount) { OnRoomVorlesReceived(amount); }));
}

void RoomScreenView::OnRoomVorlesReceived(int vorlesAmount) {
  const RoomCollaborators* g = app();
  const RelationsService* relations = g ? g->relationsService : nullptr;
  // With 3 vorles still needed and the button disabled this passes true; at 0 it passes false,
  // whatever the service says.
  if (Chat::RoomChatView* chat = chatView()) chat->UpdateRelationButtonState(relations && relations->IsRelationsButtonDisabled() && vorlesAmount > 0);
}

void RoomScreenView::OnRelationsPressed() {
  const RoomCollaborators* g = app();
  RelationsService* relations = g ? g->relationsService : nullptr;
  // Without the service the amount is 0 and the button counts as enabled, so the press goes on to
  // open the screen.
  const int amount = relations ? relations->vorlesToUnlockAmount.value() : 0;
  const bool disabled = relations && amount >= 1 && relations->IsRelationsButtonDisabled();
  Statistic::Send("relations_button_click", disabled ? "True" : "False", "Room");
  if (!disabled) {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenRelationsScreen("from_room");
    return;
  }
  std::string text = LocalizationData::instance().GetString(
      RELATIONS_DISABLED_KEY, "To access, get \n<sprite name=\"vorles\"> <color=#EF2058FF>{amount} more vorles</color>");
  // Puts the number into the localised text: with an amount of 5 the fallback ends in "5 more
  // vorles".
  const engine::Markup markup = engine::Markup::Format(text, {{"{amount}", std::to_string(amount)}});
  _shownSeatHint = markup.str();
  Widgets::PopupWithText* hint = seatHint();
  if (!hint) return;
  hint->sceneObject()->SetActive(true);
  Chat::RoomChatView* chat = chatView();
  // The button is found by its name inside the chat. If either is missing, the popup points at the
  // view's own object.
  engine::SceneObject* button = chat ? engine::TemplateParts(chat->sceneObject()).FindObject("_relationsButton") : nullptr;
  // Our own localised text, with its sprite and colour.
  hint->Show(ScreenRectOf(button ? button : sceneObject()), markup, false, true, nullptr);
}

}  // namespace Vorl::Room
