/*
 * Stages a short scene on room entry: a seated player marked for the tutorial appears to send the
 * own player a gift, and a bubble then points at that seat. Initialize always clears the former
 * state, then registers for the room's entry event and copies the active quest; OnRoomEnter checks
 * that copy and starts the timed routine. The routine looks the seat, the quest and the room up as
 * it goes, and ends quietly when one of them is absent. A set view pointer marks the controller as
 * initialized, and Clear takes it away together with the registration and the routine.
 */
#include "room/screen/DatingRoutesTutorialController.h"

#include <nlohmann/json.hpp>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/dating/DatingRoutesController.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/Profile.h"
#include "room/game/RoomEventsDelegateAdaptor.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

namespace {
// Counted from the entry, the gift arrives after 3 + 1 = 4 seconds and the bubble after 3 more, at
// 7 seconds.
constexpr float kGiftTutorialEnterDelay = 3.0f;
constexpr float kGiftTutorialGiftDelay = 1.0f;
constexpr float kGiftTutorialHintDelay = 3.0f;

// The template with both names put in as they are: the chat line shows its text plain.
std::string GiftTutorialAdminText(const std::string& userName, const std::string& userNameFrom) {
  // The text is walked once and inserted names are not scanned again, so a player name that itself
  // contains a placeholder stays as typed. With Ann and Bob the default text gives "Ann received a
  // gift from Bob".
  std::string text = Vorl::LocalizationData::instance().GetString("ostrel_dating_sim_tutorial_admin_msg_text",
                                                                   "{userName} received a gift from {userNameFrom}");
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // The lengths 10 and 14 count the braces. The closing brace keeps the shorter placeholder from
    // matching the start of the longer one.
    if (text.compare(i, 10, "{userName}") == 0) {
      out += userName;
      i += 10;
    } else if (text.compare(i, 14, "{userNameFrom}") == 0) {
      out += userNameFrom;
      i += 14;
    } else {
      out += text[i++];
    }
  }
  return out;
}
}  // namespace

DatingRoutesTutorialController::~DatingRoutesTutorialController() {
  // The bubble goes with the scene.
  _popupColorWithText = nullptr;
  // With the popup pointer already null, Clear skips Hide and still unregisters and stops the
  // routine.
  Clear();
}

void DatingRoutesTutorialController::Initialize(Room::RoomScreenView* view, RoomState* roomState, Widgets::PopupColorWithText* popupColorWithText,
                                                DatingRoutesController* controller) {
  // Clearing first drops the earlier registration, so a repeated call cannot leave two. The
  // returns below then leave the controller uninitialized and not listening.
  Clear();
  if (!controller || !controller->isActive()) return;
  std::shared_ptr<RoomStateReadOnly> room = RoomState::hasInstance() ? RoomState::readOnly() : nullptr;
  if (!view || !room || room->isTutorial()) return;
  _roomView = view;
  _roomState = roomState;
  _popupColorWithText = popupColorWithText;
  _datingRoutesController = controller;
  const Config::DatingRoutesQuest* active = controller->GetActiveQuest();
  _quest = active ? std::make_shared<const Config::DatingRoutesQuest>(*active) : nullptr;
  _roomStateReadOnly = std::move(room);
  _roomEnterToken = _roomStateReadOnly->roomEventsDelegateAdaptor().RoomEnter.Add([this] { OnRoomEnter(); });
}

void DatingRoutesTutorialController::Clear() {
  // The registration is removed through the read-only room, so this must come before that pointer
  // is reset.
  if (_roomStateReadOnly && _roomEnterToken) _roomStateReadOnly->roomEventsDelegateAdaptor().RoomEnter.RemoveRegistration(_roomEnterToken);
  _roomEnterToken = 0;
  engine::Routines::Stop(_roomEnterGiftReceivedCoroutine);
  _roomEnterGiftReceivedCoroutine = {};
  // Hide depends on the view, which is nulled below, so a second Clear in a row does not touch the
  // bubble.
  if (_roomView && _popupColorWithText) _popupColorWithText->Hide();
  _roomStateReadOnly.reset();
  _roomView = nullptr;
  _roomState = nullptr;
  _quest.reset();
}

bool DatingRoutesTutorialController::IsTutorialInfoInQuest(const std::string& tutorialInfoType) const {
  // False when there was no active quest at Initialize or when the quest carries no tutorial info.
  return _quest && _quest->tutorialInfo && _quest->tutorialInfo->id == tutorialInfoType;
}

void DatingRoutesTutorialController::OnRoomEnter() {
  if (!_roomView || !IsTutorialInfoInQuest(DatingRoutesTutorialType::roomEnterGiftReceived)) return;
  // A new entry restarts the wait: entering again after 2 seconds stops the first run before its
  // gift, so only the second run delivers one.
  engine::Routines::Stop(_roomEnterGiftReceivedCoroutine);
  _roomEnterGiftReceivedCoroutine = engine::Routines::Start(_roomView, RoomEnterGiftReceivedCoroutine());
}

engine::Routine DatingRoutesTutorialController::RoomEnterGiftReceivedCoroutine() {
  co_await engine::WaitSeconds(kGiftTutorialEnterDelay);
  if (!_roomView) co_return;
  // The first marked seat in slot order is the giver. With none seated the routine ends, and
  // nothing is tried again until the next entry.
  Room::PlayerSlot* seat = nullptr;
  for (Room::PlayerSlot* slot : _roomView->playerSlots())
    if (slot && !slot->isEmpty() && slot->player().profile()->isDatingRoutesTutorial()) {
      seat = slot;
      break;
    }
  if (!seat) co_return;
  const Profile* own = PlayerStats::OwnProfile();
  const uint64_t ownId = own ? own->userId : 0;
  const std::string ownName = own ? own->firstName : std::string();
  const uint64_t fromId = seat->userId();
  // The id and names are taken before the next wait, so the gift keeps this giver even if the seat
  // changes hands in that second.
  const std::string fromName = seat->player().profile()->firstName();
  const Config::DatingRoutesQuest* active = _datingRoutesController ? _datingRoutesController->GetActiveQuest() : nullptr;
  // Gift id and count come from the quest active now, not from the copy that OnRoomEnter checked.
  // The shared pointer keeps the info alive across the wait below.
  const std::shared_ptr<Config::DatingRoutesQuestTutorialInfo> info = active ? active->tutorialInfo : nullptr;
  co_await engine::WaitSeconds(kGiftTutorialGiftDelay);
  RoomState* room = _roomView ? _roomView->room() : nullptr;
  // An own id of 0 means no own profile was found, so there is nobody to receive the gift.
  if (!room || !info || !ownId) co_return;
  GiftReceiver receiver;
  receiver.receiverId = ownId;
  GiftGoodsPack pack;
  pack.giftId = info->giftId;
  pack.count = info->giftCount;
  receiver.gifts.push_back(pack);
  ChatGiftMessageData line;
  // The id depends only on the giver, so repeated runs with giver 42 all produce
  // "dating-routes-tutorial-gift-42".
  line.json.text = nlohmann::json{{"id", "dating-routes-tutorial-gift-" + std::to_string(fromId)},
                                  {"type", "ChatGiftMessage"},
                                  {"giftId", info->giftId},
                                  {"count", info->giftCount},
                                  {"senderId", fromId},
                                  {"receiverId", ownId},
                                  {"text", GiftTutorialAdminText(ownName, fromName)}}
                       .dump();
  room->OnGiftsReceived(fromId, nullptr, {receiver}, {line});
  co_await engine::WaitSeconds(kGiftTutorialHintDelay);
  // The seat may have emptied meanwhile: the hint goes to the same player or nowhere.
  if (_roomView && !seat->isEmpty() && seat->userId() == fromId) ShowGiveGiftHint(seat);
}

void DatingRoutesTutorialController::ShowGiveGiftHint(Room::PlayerSlot* targetSlot) {
  if (!targetSlot || !_popupColorWithText) return;
  // Prefers the slot's own rectangle and falls back to that of its scene object; without either
  // there is no place to point at, and no hint is shown.
  engine::RectTransform* rect = targetSlot->slotRect() ? targetSlot->slotRect() : engine::RectTransform::Of(targetSlot->sceneObject());
  if (!rect) return;
  _popupColorWithText->sceneObject()->SetActive(true);
  _popupColorWithText->Show(Utils::Extensions::GetScreenRect(rect),
                            engine::Markup::Plain(Vorl::LocalizationData::instance().GetString(
                                "ostrel_dating_sim_tutorial_hint_gift_received", "The player gave you a gift. Thank him with a return gift")),
                            Widgets::PopupColor::white, false, nullptr);
  // Reached only once the bubble was shown, so hints dropped by the returns above are not counted.
  Statistic::Send("hint_show", "giveGift", _datingRoutesController ? _datingRoutesController->GetStatisticPlc() : std::string());
}

}  // namespace Vorl
