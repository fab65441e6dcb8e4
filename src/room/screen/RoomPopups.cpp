/*
 * Turns events of the room into in-game notices for the signed-in player. The constructor
 * registers the object with the room state, whose transport events keep the seat copy current.
 * Round, answer and truth-or-dare events then look up the spinning and the chosen player in that
 * copy and go on only if the signed-in player has the right part in the pair. Notices are built by
 * the notification creator, while a partner's answer goes to the notification bridge. Dispose must
 * run before the object dies, since the room state is handed a plain pointer to it; the destructor
 * sees to that.
 */
#include "room/screen/RoomPopups.h"

#include <algorithm>

#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationBridge.h"
#include "notifications/NotificationBuilder.h"
#include "notifications/NotificationCreator.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::Room {

// ---- The seat copy

void RoomSeatCopy::OnUserEnter(int position, const std::shared_ptr<Player>& player) {
  if (position < 0) return;
  // A seat the last entry did not list still takes its player.
  if (static_cast<size_t>(position) >= _players.size()) {
    // Only a growing list is checked against the table's size. With 4 seats listed, position 6
    // makes the list 7 long, and seats 4 and 5 stay free.
    if (position >= RoomState::POSITIONS_COUNT) return;
    _players.resize(static_cast<size_t>(position) + 1);
  }
  _players[static_cast<size_t>(position)] = player;
}

void RoomSeatCopy::OnUserExit(int position) {
  // The list keeps its length, so the other players stay at the index of their own position.
  if (position >= 0 && static_cast<size_t>(position) < _players.size()) _players[static_cast<size_t>(position)] = nullptr;
}

std::shared_ptr<Player> RoomSeatCopy::At(int position) const {
  if (position < 0 || static_cast<size_t>(position) >= _players.size()) return nullptr;
  return _players[static_cast<size_t>(position)];
}

uint64_t SignedInUserId(PlayerStats* stats) { return stats ? stats->profile().userId : 0; }

bool Holds(const std::shared_ptr<Player>& player, uint64_t userId) { return player && userId != 0 && player->userId() == userId; }

// ---- Notices

RoomPopups::RoomPopups(InGameNotificationController* inGameNotificationController, RoomState* roomState, PlayerStats* playerStats)
    : _inGameNotificationController(inGameNotificationController), _playerStats(playerStats) {
  // Without a room state _registered stays false, and Dispose has nothing to undo.
  if (!roomState) return;
  _roomState = roomState->weak<RoomState>();
  _roomState->AddRoomLoopEventsDelegate(this);
  _roomState->AddTransportEventsDelegate(this);
  _roomState->AddChatEventsDelegate(this);
  _roomState->AddRoomQueueEventsDelegate(this);
  _roomState->toDLoopContainer().AddToDNotificationEventsDelegate(this);
  _registered = true;
}

RoomPopups::~RoomPopups() { Dispose(); }

void RoomPopups::Dispose() {
  if (!_registered) return;
  // Cleared first, so the destructor's call after an explicit Dispose returns at once, also when
  // the room state is already gone.
  _registered = false;
  RoomState* room = _roomState.get();
  if (!room) return;
  room->RemoveRoomLoopEventsDelegate(this);
  room->RemoveTransportEventsDelegate(this);
  room->RemoveChatEventsDelegate(this);
  room->RemoveRoomQueueEventsDelegate(this);
  room->toDLoopContainer().RemoveToDNotificationEventsDelegate(this);
}

uint64_t RoomPopups::OwnUserId() const { return SignedInUserId(_playerStats); }

// The room state only supplies the position; the player comes from the seat copy. If that seat was
// freed in the copy, the result is none even while the room still names a spinning player.
std::shared_ptr<Player> RoomPopups::Spinning() const {
  RoomState* room = _roomState.get();
  const std::shared_ptr<Player> p = room ? room->spinningPlayer() : nullptr;
  return p ? _players.At(p->position) : nullptr;
}

std::shared_ptr<Player> RoomPopups::Chosen() const {
  RoomState* room = _roomState.get();
  const std::shared_ptr<Player> p = room ? room->spinnedToPlayer() : nullptr;
  return p ? _players.At(p->position) : nullptr;
}

void RoomPopups::OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int, int, int timeoutAnswer, int, int,
                             bool, const std::string&, int) {
  _players.OnRoomEnter(players);
  // Becomes the showing delay of the partner notices; it is 0 until the first entry and replaced
  // by each later one.
  _answersTimeout = static_cast<float>(timeoutAnswer);
}

void RoomPopups::RoundPartnerNotice(const std::shared_ptr<Player>& partner) const {
  if (!partner || !partner->profile || !_inGameNotificationController) return;
  NotificationCreator* creator = _inGameNotificationController->notificationCreator();
  if (!creator) return;
  creator->CreateNotification(NotificationBuilder::CreateNotificationSetting()
                                  .AddSenderProfile(partner->profile)
                                  .AddBeforeShowingDelay(1.0f)
                                  .AddShowingDelay(_answersTimeout)
                                  .Build());
}

// The signed-in player may hold either role and is shown the other one. If user 7 spins and user
// 12 is chosen, user 7 gets a notice of 12, and user 12 gets one of 7.
void RoomPopups::OnRoundSpinBottle() {
  const uint64_t own = OwnUserId();
  if (own == 0) return;
  const std::shared_ptr<Player> spinning = Spinning();
  const std::shared_ptr<Player> chosen = Chosen();
  if (Holds(chosen, own)) RoundPartnerNotice(spinning);
  if (Holds(spinning, own)) RoundPartnerNotice(chosen);
}

void RoomPopups::OnRoundPlayerAnswered(int position, PlayerAnswer answer) {
  const uint64_t own = OwnUserId();
  if (own == 0) return;
  const std::shared_ptr<Player> answering = _players.At(position);
  if (!answering || Holds(answering, own)) return;
  // Both come from the same seat copy as the answering player, so comparing the pointers below is
  // enough to tell the pair from other seats.
  const std::shared_ptr<Player> spinning = Spinning();
  const std::shared_ptr<Player> chosen = Chosen();
  if (!Holds(spinning, own) && !Holds(chosen, own)) return;
  // Only the partner's answer is the pair's: a third seat's answer never reaches the toast.
  if (answering != spinning && answering != chosen) return;
  if (!_inGameNotificationController) return;
  if (NotificationBridge* bridge = _inGameNotificationController->notificationBridge()) bridge->ProvidePartnerVorlAnswer(answer);
}

void RoomPopups::OnNewChatMessage(const ChatMessageData& message) {
  if (!_playerStats || OwnUserId() == 0 || !_inGameNotificationController) return;
  // A line that can't be read, has no sender or is addressed to someone else is dropped before the
  // blacklist is asked, because that check needs the sender's id.
  const std::shared_ptr<Chat::ChatMessageData> line = Chat::ReadChatLine(message);
  if (!line || !line->user || !line->IsAddressedTo(OwnUserId())) return;
  if (_playerStats->blackList().IsPlayerInBlackList(line->user->userId)) return;
  if (NotificationCreator* creator = _inGameNotificationController->notificationCreator())
    creator->CreateNotification(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(line->user).Build());
}

void RoomPopups::OnPlayerExitQueueToJoinAFriend() {
  if (OwnUserId() == 0 || !_inGameNotificationController) return;
  NotificationCreator* creator = _inGameNotificationController->notificationCreator();
  if (!creator) return;
  creator->CreateNotification(
      NotificationBuilder::CreateNotificationSetting()
          .AddMessage(UI::Dialogs::Loc("ostrel_friend_exit_game",
                                       "You are out of the queue to be seated with a friend. Friend left the game!"))
          .Build());
}

void RoomPopups::OnTodOpenRoom(ToDTypeEnum choice) {
  const uint64_t own = OwnUserId();
  if (own == 0 || !_inGameNotificationController) return;
  const std::shared_ptr<Player> spinning = Spinning();
  // Only the chosen player is told, and the notice carries the spinning player's profile. Any
  // choice other than Dare gets the truth look.
  if (!Holds(Chosen(), own) || !spinning || !spinning->profile) return;
  NotificationCreator* creator = _inGameNotificationController->notificationCreator();
  if (!creator) return;
  creator->CreateNotification(NotificationBuilder::CreateNotificationSetting()
                                  .AddType(NotificationType::todOpenRoom)
                                  .AddSenderProfile(spinning->profile)
                                  .AddToDViewType(choice == ToDTypeEnum::Dare ? ToDViewResourceType::DARE : ToDViewResourceType::TRUTH)
                                  .Build());
}

}  // namespace Vorl::Room
