/*
 * Room events, the view's signal of a mutual vorl and the quest source decide when a hint bubble
 * appears over a part of the room. Each event handler asks whether the current quest wants its
 * hint, builds a look for it, and shows it at once or through a delayed routine filed under the
 * hint's type. The bubbles share one popup, and its target is looked up only at the moment of
 * showing. Initialize must run before events can be heard, and Clear undoes it. A completed quest
 * stops the waiting hints and hides the popup.
 */
#include "room/screen/RoomHintController.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/IHintInfoProvider.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/dating/DatingRoutesHintType.h"
#include "net/records/Profile.h"
#include "net/records/TaskRecords.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/RoomEventsDelegateAdaptor.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RectTransformHelper.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

namespace {
// These delays are in seconds, as WaitSeconds takes them.
constexpr float kRoomHintEnterDelay = 3.0f;
constexpr float kRoomHintSpinEndDelay = 1.0f;
constexpr float kRoomHintShopDelay = 0.5f;
constexpr float kRoomHintChatTextDelay = 0.1f;
// The gift the shop's hint points at when the quest names none.
constexpr int kRoomHintDefaultGiftId = 2;

std::string RoomHintText(const char* key, const char* defaultText) {
  return Vorl::LocalizationData::instance().GetString(key, defaultText);
}

// Empty when there is no own profile. Callers then match nobody as the player, instead of
// comparing against a made-up id.
std::optional<uint64_t> RoomHintOwnUserId() {
  const Profile* own = PlayerStats::OwnProfile();
  return own ? std::optional<uint64_t>(own->userId) : std::nullopt;
}
}  // namespace

// A bubble as a hint shows it: where it points (found when it shows), its text, colour and side,
// and the type the statistics hear.
struct RoomHintController::HintLook {
  // A function rather than a pointer, because the look may wait in a routine for seconds while
  // seats change or the shop closes. A null result means the hint is not shown.
  std::function<engine::RectTransform*()> target;
  const char* key = "";
  const char* defaultText = "";
  Widgets::PopupColor color = Widgets::PopupColor::white;
  bool showTop = false;
  // Kept apart from the key a routine is filed under: the repeated league hint has its own routine
  // key but is reported as the plain league hint.
  std::string reportedAs;
};

RoomHintController::~RoomHintController() {
  // The popup and the view go with the scene; only the subscriptions and routines are ours. The
  // quest source may be gone already at the app's end: its listener checks this controller's
  // life instead of being taken out.
  _popupColorWithText = nullptr;
  _subscribedProvider = nullptr;
  Clear();
}

void RoomHintController::Initialize(Room::RoomScreenView* view, Widgets::PopupColorWithText* popupColorWithText, IHintInfoProvider* provider,
                                    Room::RectTransformHelper* rectTransformHelper, bool isTriggerEvent) {
  // Comes first because it needs the old view, popup and provider to stop the old hints and take
  // the old listeners off; the lines below overwrite those pointers.
  Clear();
  // The base keeps the provider; the bubble of these hints is the colour bubble, kept here.
  ARoomHintController::Initialize(nullptr, provider);
  _popupColorWithText = popupColorWithText;
  _view = view;
  _rectTransformHelper = rectTransformHelper;
  _isTriggerEvent = isTriggerEvent;
  // An inactive controller keeps its view and popup but hears no events. The view is still set, so
  // a later Clear runs in full.
  if (!isActive() || !_view) return;
  // The callbacks are matched by position alone, so their order must follow the adaptor's record.
  // When the subscription fails, the view and quest listeners below are not added either.
  if (!_roomEvents.Subscribe({[this] { OnRoomEnter(); }, [this] { OnRoundStarted(); }, [this] { OnSpinEnd(); },
                              [this] { OnChanceTimeout(); }, [this] { OnGiftShopShown(); }, [this] { OnTryToSendGift(); }}))
    return;
  _mutualVorlToken = _view->onMutualVorlHappened.AddListener([this] { OnMutualVorl(); });
  // The provider that was subscribed to is remembered separately, so the listener is later removed
  // from that one even after the base has been given another.
  _subscribedProvider = _hintInfoProvider;
  std::weak_ptr<char> life = _life;
  // The listener can outlive the controller, so it carries its own copy of the life token and
  // touches the controller only while that is alive.
  _questCompletedToken = _subscribedProvider->onQuestCompleted.Add([this, life](const std::string&) {
    if (!life.expired()) HideAndStopAllHints();
  });
  // For a controller set up when the player is already in the room: the entry hints start now
  // instead of waiting for an entry event.
  if (isTriggerEvent) OnRoomEnter();
}

// Also fits a subscription that stopped halfway: a zero token or a null provider skips its
// removal. Resetting them at the end keeps a second call from removing anything twice.
void RoomHintController::Unsubscribe() {
  _roomEvents.Unsubscribe();
  if (_view && _mutualVorlToken) _view->onMutualVorlHappened.RemoveListener(_mutualVorlToken);
  if (_subscribedProvider) _subscribedProvider->onQuestCompleted.RemoveRegistration(_questCompletedToken);
  _subscribedProvider = nullptr;
  _questCompletedToken = 0;
  _mutualVorlToken = 0;
}

void RoomHintController::Clear() {
  // The view doubles as the mark of being initialized, so clearing twice, or before the first
  // Initialize, does nothing.
  if (!_view) return;
  // Has to come before the view is dropped, and Unsubscribe needs the view as well to remove its
  // listener.
  HideAndStopAllHints();
  Unsubscribe();
  _view = nullptr;
  _playerSlotInHud = nullptr;
}

// The close-shop hint points at the slot stored here. Until this has been called with a HUD
// present, the slot is null and that hint does not appear.
void RoomHintController::SetPlayerSlotInHud() {
  Room::SelectedUserHUD* hud = _view ? _view->selectedUserHud() : nullptr;
  _playerSlotInHud = hud ? hud->selectedPlayerSlot() : nullptr;
}

void RoomHintController::HideAndStopAllHints() {
  // Dropping the handles alone is not relied on to end a routine; each is stopped explicitly, and
  // only then is the map emptied.
  for (auto& [type, handle] : _routines) engine::Routines::Stop(handle);
  _routines.clear();
  if (_popupColorWithText) _popupColorWithText->Hide();
}

// Finished routines stay in the map until their type is started or stopped again, so the running
// ones are counted rather than the map's size.
int RoomHintController::pendingHints() const {
  return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](const auto& r) { return r.second.IsRunning(); }));
}

// Ends only the waiting routine of this type. A bubble already on screen stays.
void RoomHintController::StopHint(const std::string& hintType) {
  auto it = _routines.find(hintType);
  if (it == _routines.end()) return;
  engine::Routines::Stop(it->second);
  _routines.erase(it);
}

void RoomHintController::StartHint(const std::string& hintType, float delay, HintLook look, bool isRoomChat) {
  // One type has at most one waiting routine, the newest. If the entry hint is due after 3 seconds
  // and a round starts after 1, the personal-message hint is shown at 1 second and the older wait
  // is dropped.
  StopHint(hintType);
  if (!_view) return;
  // The room-chat hint takes the routine even with no delay, because filling the input field
  // happens there.
  if (delay <= 0 && !isRoomChat) {
    ShowHint(look);
    return;
  }
  _routines[hintType] = engine::Routines::Start(_view, DelayedHint(hintType, delay, std::move(look), isRoomChat));
}

// The parameters are taken by value on purpose: the routine goes on after StartHint has returned,
// and references to the caller's strings or look would then dangle.
engine::Routine RoomHintController::DelayedHint(std::string hintType, float delay, HintLook look, bool isRoomChat) {
  co_await engine::WaitSeconds(delay);
  if (isRoomChat) {
    // The greeting goes only into an empty field: a draft the player is writing stays.
    Chat::RoomChatView* chat = _view ? _view->chatView() : nullptr;
    Chat::AdvancedInputPanel* input = chat ? chat->inputPanel() : nullptr;
    if (input && input->text().empty())
      chat->SetInputText(RoomHintText("ostrel_dating_routes_room_chat_hint_autotext", "Hello everybody!"));
    // This wait applies whether or not the greeting was put in, so the chat bubble comes 3.0 + 0.1
    // = 3.1 seconds after the entry.
    co_await engine::WaitSeconds(kRoomHintChatTextDelay);
  }
  ShowHint(look);
}

void RoomHintController::ShowHint(const HintLook& look) {
  engine::RectTransform* target = look.target ? look.target() : nullptr;
  // A hint with nothing to point at is dropped quietly and is neither listed as shown nor sent to
  // the statistics.
  if (!target || !_popupColorWithText) return;
  _popupColorWithText->sceneObject()->SetActive(true);
  _popupColorWithText->Show(Utils::Extensions::GetScreenRect(target), engine::Markup::Plain(RoomHintText(look.key, look.defaultText)),
                            look.color, look.showTop, nullptr);
  _shownHints.push_back(look.reportedAs);
  SendStatistic(look.reportedAs);
}

// Picks a seat to point at. When asked, the first seated tutorial player wins outright; otherwise
// the choice is random among the players of another gender than one's own. Without an own profile
// there is nothing to compare, and every taken seat is a candidate.
Room::PlayerSlot* RoomHintController::FindTargetSlot(bool tutorialPlayerFirst) {
  if (!_view) return nullptr;
  const std::vector<Room::PlayerSlot*>& slots = _view->playerSlots();
  if (tutorialPlayerFirst)
    for (Room::PlayerSlot* slot : slots)
      if (slot && !slot->isEmpty() && slot->player().profile()->isDatingRoutesTutorial()) return slot;
  const Profile* own = PlayerStats::OwnProfile();
  const std::optional<uint64_t> ownId = RoomHintOwnUserId();
  std::vector<Room::PlayerSlot*> others;
  for (Room::PlayerSlot* slot : slots) {
    if (!slot || slot->isEmpty()) continue;
    if (ownId && slot->userId() == *ownId) continue;
    if (!own || slot->player().profile()->gender() != own->gender) others.push_back(slot);
  }
  // Must precede the draw: the size is unsigned, so 0 - 1 would wrap to a huge upper bound.
  if (others.empty()) return nullptr;
  // Both bounds are included, hence the minus one: three candidates give an index of 0, 1 or 2.
  std::uniform_int_distribution<size_t> pick(0, others.size() - 1);
  return others[pick(_random)];
}

namespace {
engine::RectTransform* RoomHintSlotRect(Room::PlayerSlot* slot) {
  if (!slot) return nullptr;
  // Prefers the slot's own rectangle and falls back to that of the whole slot object.
  return slot->slotRect() ? slot->slotRect() : engine::RectTransform::Of(slot->sceneObject());
}
}  // namespace

void RoomHintController::OnRoomEnter() {
  namespace H = DatingRoutesHintType;
  using Widgets::PopupColor;
  Room::RectTransformHelper* rects = _rectTransformHelper;
  // Turns a getter of the helper into a target function. The getter runs when the hint shows, and
  // a missing helper gives no target.
  auto rectOf = [rects](engine::RectTransform* (Room::RectTransformHelper::*get)() const) {
    return std::function<engine::RectTransform*()>([rects, get] { return rects ? (rects->*get)() : nullptr; });
  };
  // The seat is chosen when the 3 seconds are over, so a player who sits down in the meantime can
  // still be picked.
  if (IsHintInQuest(H::GIVE_GIFT))
    StartHint(H::GIVE_GIFT, kRoomHintEnterDelay,
              {[this] { return RoomHintSlotRect(FindTargetSlot(true)); }, "ostrel_dating_sim_tutorial_hint_select",
               "Click to select the player you like", PopupColor::white, false, H::GIVE_GIFT});
  if (IsHintInQuest(H::SEE_VORL_PASS))
    StartHint(H::SEE_VORL_PASS, kRoomHintEnterDelay,
              {rectOf(&Room::RectTransformHelper::vorlPassButton), "ostrel_dating_routes_hint_vorl_pass", "Click to view Vorl Pass",
               PopupColor::white, false, H::SEE_VORL_PASS});
  if (IsHintInQuest(H::GIVE_GIFT_ALL))
    StartHint(H::GIVE_GIFT_ALL, kRoomHintEnterDelay,
              {rectOf(&Room::RectTransformHelper::multiGiftButton), "ostrel_dating_routes_hint_gift_all_girls",
               "Give a present to all the girls", PopupColor::white, false, H::GIVE_GIFT_ALL});
  // The shown mark is set when the target is asked for, not when the hint is scheduled, so a
  // league hint stopped during its delay can still be started at the next entry.
  auto league = [this, rectOf] {
    auto target = rectOf(&Room::RectTransformHelper::leagueButton);
    return std::function<engine::RectTransform*()>([this, target] {
      _isLeagueHintShown = true;
      return target();
    });
  };
  if (IsHintInQuest(H::SEE_LEAGUE) && !_isLeagueHintShown)
    StartHint(H::SEE_LEAGUE, kRoomHintEnterDelay,
              {league(), "ostrel_dating_routes_hint_league", "Tap to see your league", PopupColor::white, false, H::SEE_LEAGUE});
  // Ignores the shown mark, which holds back only the first league hint, and so can come at every
  // entry while the quest asks for it.
  if (IsHintInQuest(H::SEE_LEAGUE_REPEAT))
    StartHint(H::SEE_LEAGUE_REPEAT, kRoomHintEnterDelay,
              {league(), "ostrel_dating_routes_hint_league", "Tap to see your league", PopupColor::white, false, H::SEE_LEAGUE});
  // The trailing true marks the room-chat hint, which greets in the empty input field before its
  // bubble appears.
  if (IsHintInQuest(H::SEND_ROOM_CHAT_MESSAGE))
    StartHint(H::SEND_ROOM_CHAT_MESSAGE, kRoomHintEnterDelay,
              {rectOf(&Room::RectTransformHelper::chatRoomButton), "ostrel_dating_routes_room_chat_hint",
               "Want to have some fun? Write something in the chat.", PopupColor::black, false, H::SEND_ROOM_CHAT_MESSAGE},
              true);
  if (IsHintInQuest(H::SEND_PERSONAL_MESSAGE_PROFILE))
    StartHint(H::SEND_PERSONAL_MESSAGE_PROFILE, kRoomHintEnterDelay,
              {[this] { return RoomHintSlotRect(FindTargetSlot(false)); }, "ostrel_dating_routes_personal_msg_hint_1",
               "This girl would like to talk to you. Write to her!", PopupColor::black, false, H::SEND_PERSONAL_MESSAGE_PROFILE});
  if (IsHintInQuest(H::GET_RELATION_LEVEL))
    StartHint(H::GET_RELATION_LEVEL, kRoomHintEnterDelay,
              {rectOf(&Room::RectTransformHelper::relationsButtonRect), "ostrel_ds_onboarding_relations_quest_hiht",
               "Find out how to get a new level of relationship", PopupColor::black, false, H::GET_RELATION_LEVEL});
}

void RoomHintController::OnRoundStarted() {
  namespace H = DatingRoutesHintType;
  // A zero delay shows the bubble at once and replaces the entry hint of the same type if that is
  // still waiting.
  if (IsHintInQuest(H::SEND_PERSONAL_MESSAGE_PROFILE))
    StartHint(H::SEND_PERSONAL_MESSAGE_PROFILE, 0,
              {[this] { return RoomHintSlotRect(FindTargetSlot(false)); }, "ostrel_dating_routes_personal_msg_hint_1",
               "This girl would like to talk to you. Write to her!", Widgets::PopupColor::black, false, H::SEND_PERSONAL_MESSAGE_PROFILE});
  if (!IsHintInQuest(H::INCREASE_CHANCE) || !_roomEvents.room()) return;
  const PlayerReadOnly spinning = _roomEvents.room()->spinningPlayer();
  if (!spinning.isValid()) return;
  const Profile* own = PlayerStats::OwnProfile();
  // Not for a player of one's own gender; either side without a profile still gets it.
  if (own && spinning.profile() && spinning.profile()->gender() == own->gender) return;
  Room::RectTransformHelper* rects = _rectTransformHelper;
  // Shown directly, without an entry among the routines, so StopHint cannot cancel it;
  // HideAndStopAllHints still hides it with the popup.
  ShowHint({[rects] { return rects ? rects->increaseChanceButton() : nullptr; }, "ostrel_dating_sim_room_hint_chance",
            "Click to increase your chance of choice.", Widgets::PopupColor::white, false, H::INCREASE_CHANCE});
}

void RoomHintController::OnSpinEnd() {
  namespace H = DatingRoutesHintType;
  if (!IsHintInQuest(H::AGREE_VORL) || !_roomEvents.room()) return;
  const std::optional<uint64_t> ownId = RoomHintOwnUserId();
  auto isOwn = [&](const PlayerReadOnly& p) { return ownId && p.isValid() && p.profile() && p.profile()->userId() == *ownId; };
  // Only the two players of the spin can answer, so onlookers get no hint. Without an own id
  // neither side matches.
  if (!isOwn(_roomEvents.room()->spinningPlayer()) && !isOwn(_roomEvents.room()->spinnedToPlayer())) return;
  Room::RectTransformHelper* rects = _rectTransformHelper;
  StartHint(H::AGREE_VORL, kRoomHintSpinEndDelay,
            {[rects] { return rects ? rects->yesButton() : nullptr; }, "ostrel_dating_routes_hint_press_vorl", "Click to vorl partner",
             Widgets::PopupColor::white, false, H::AGREE_VORL});
}

void RoomHintController::OnChanceTimeout() {
  namespace H = DatingRoutesHintType;
  if (!IsHintInQuest(H::WAIT_BOTTLE)) return;
  Room::RectTransformHelper* rects = _rectTransformHelper;
  ShowHint({[rects] { return rects ? rects->bottle() : nullptr; }, "ostrel_dating_routes_hint_wait_bottle",
            "Wait for the bottle to point at you", Widgets::PopupColor::white, false, H::WAIT_BOTTLE});
}

void RoomHintController::OnMutualVorl() {
  namespace H = DatingRoutesHintType;
  if (!IsHintInQuest(H::CHANGE_ROOM)) return;
  Room::RectTransformHelper* rects = _rectTransformHelper;
  ShowHint({[rects] { return rects ? rects->exitButton() : nullptr; }, "ostrel_dating_sim_room_hint_change_room", "Click to change room",
            Widgets::PopupColor::white, false, H::CHANGE_ROOM});
}

void RoomHintController::OnGiftShopShown() {
  namespace H = DatingRoutesHintType;
  // Held weakly because the hints below show half a second later: the shop may be gone by then,
  // the lock fails and no bubble appears.
  std::weak_ptr<GiftsAndCollectionsShop> weakShop = _roomEvents.shop();
  if (IsHintInQuest(H::CHOOSE_SHOP_GIFT)) {
    const Config::IHintInfo* info = hintInfo();
    std::shared_ptr<Config::FulfillConditions> conditions = info ? info->GetFulfillConditions() : nullptr;
    // A quest that names gift 17 points at 17; one with no conditions, or with a target of 0,
    // falls back to gift 2. The id is settled now, while the gift's view is looked up when the
    // hint shows.
    const int giftId = conditions && conditions->targetGiftId != 0 ? conditions->targetGiftId : kRoomHintDefaultGiftId;
    const bool inShortShop = conditions && !conditions->gifts.empty();
    StartHint(H::CHOOSE_SHOP_GIFT, kRoomHintShopDelay,
              {[weakShop, giftId, inShortShop]() -> engine::RectTransform* {
                 std::shared_ptr<GiftsAndCollectionsShop> shop = weakShop.lock();
                 GiftItemView* item = shop ? shop->GetGiftById(giftId, inShortShop) : nullptr;
                 return item ? engine::RectTransform::Of(item->sceneObject()) : nullptr;
               },
               "ostrel_dating_sim_tutorial_hint_gift", "Click to make a gift", Widgets::PopupColor::black, true, H::CHOOSE_SHOP_GIFT});
  }
  if (IsHintInQuest(H::SEND_PERSONAL_MESSAGE_USER_HUD)) {
    Room::RectTransformHelper* rects = _rectTransformHelper;
    StartHint(H::SEND_PERSONAL_MESSAGE_USER_HUD, kRoomHintShopDelay,
              {[weakShop, rects]() -> engine::RectTransform* {
                 std::shared_ptr<GiftsAndCollectionsShop> shop = weakShop.lock();
                 // The store's gender is read when the hint shows, so a shop switched during the
                 // delay is judged by what it displays then.
                 if (!shop || shop->storeGender != Gender::Female || !rects) return nullptr;
                 return rects->sendMessageUserHudButton();
               },
               "ostrel_dating_routes_personal_msg_hint_2", "Click to start the dialog. She's waiting for you!", Widgets::PopupColor::black,
               true, H::SEND_PERSONAL_MESSAGE_USER_HUD});
  }
}

void RoomHintController::OnTryToSendGift() {
  namespace H = DatingRoutesHintType;
  std::shared_ptr<GiftsAndCollectionsShop> shop = _roomEvents.shop();
  // The hint makes sense only over an open shop, so a missing or hidden one ends it here.
  if (!IsHintInQuest(H::CLOSE_SHOP) || !shop || !shop->IsVisible()) return;
  // The slot is copied before the look is built; the look is used within this call, so the copy
  // does not outlive it.
  Room::IPlayerSlot* slot = _playerSlotInHud;
  ShowHint({[slot] { return slot ? slot->giftStaticImage() : nullptr; }, "ostrel_dating_sim_tutorial_hint_return",
            "Click to return to the table.", Widgets::PopupColor::black, true, H::CLOSE_SHOP});
}

}  // namespace Vorl
