#include "data/player/PlayerStats.h"

#include "net/backend/ServerRecords.h"

namespace Vorl {

void PlayerStats::UpdateState(const std::optional<Network::ServerResponseUserStatus>& status) {
  if (!status) return;
  _roomId = status->roomId;
  _roomState = status->state;

  const bool unreadChanged = status->totalUnreadedMessageCount != _unread + _localUnread ||
                             status->totalUnreadedMessageCountWard != _unreadWard + _localUnreadWard;
  _unread = status->totalUnreadedMessageCount;
  _unreadWard = status->totalUnreadedMessageCountWard;
  _localUnread = 0;
  _localUnreadWard = 0;
  if (unreadChanged) onUnreadCountChanged.Invoke(_unread, _unreadWard);

  _money.SetRemote(status->money);

  if (status->guestCount != _guestCount) {
    _guestCount = status->guestCount;
    onGuestCountChanged.Invoke(_guestCount);
  }

  const bool vipChanged = status->superVipFinishTime != _superVipFinishTime;
  _superVip = status->superVip;
  _superVipFinishTime = status->superVipFinishTime;
  if (vipChanged) onVipChanged.Invoke(_superVip, _superVipFinishTime);
}

void PlayerStats::AddLocalUnread(int count, int wardCount) {
  _localUnread += count;
  _localUnreadWard += wardCount;
}

}  // namespace Vorl
