#pragma once
#include <cstdint>
#include <optional>

#include "core/reactive/Event.h"
#include "core/reactive/ServerSyncValue.h"
#include "data/player/RoomStatus.h"
#include "engine/loop/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "data/config/UserProfileRecords.h"
#include "data/player/LeagueRecords.h"
#include "data/player/ProfileSubRecords.h"
#include "data/player/ShortProfile.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/LeaguesClansRecords.h"

namespace Vorl::Network {
struct ServerResponseUserStatus;
}

namespace Vorl {

// The store of the signed-in player's state: here the part the backend client writes, the status
// that comes with every answer and the flags of the session start. Main thread only.
class PlayerStats : public engine::Component {
 public:
  // Does nothing for an absent status. Unread counts are compared with the current counts plus
  // the local increments (which the update resets); money goes in as the server's value.
  void UpdateState(const std::optional<Network::ServerResponseUserStatus>& status);
  // Local increments of the unread counts, until the next status.
  void AddLocalUnread(int count, int wardCount);

  // Flags of the HTTP session start.
  bool isNewPlayer = false;
  bool isNeedSex = false;
  bool isLoadFullOptions = false;
  bool isLowAge = false;
  bool isNeedChooseGame = false;

  // The parts of the options snapshot the player state keeps (replaced at every options load).
  bool isFastLogin = false;
  std::shared_ptr<ShortProfile> friendToJoin;
  std::vector<Task> userTasks;
  std::shared_ptr<League> league;
  std::shared_ptr<ClanLeagueState> clanLeagueState;
  std::vector<ClanLeagueRewards> clanLeagueRewards;
  // Unix seconds of the next free wheel spin.
  uint64_t leftTimeForFreeSpin = 0;
  std::vector<std::string> adPointsAvailable;
  bool needShowDialogsIcon = false;
  std::shared_ptr<Albums::StickersBoosters> stickersBoosters;
  std::shared_ptr<Config::UserInfo> userInfo;

  int roomId() const { return _roomId; }
  RoomStatus roomState() const { return _roomState; }
  Utils::ServerSyncValue<uint64_t>& money() { return _money; }
  const Utils::ServerSyncValue<uint64_t>& money() const { return _money; }
  uint32_t guestCount() const { return _guestCount; }
  bool superVip() const { return _superVip; }
  uint64_t superVipFinishTime() const { return _superVipFinishTime; }
  int unreadMessageCount() const { return _unread; }
  int unreadWardMessageCount() const { return _unreadWard; }

  // (unread, unread of wards)
  Utils::Event<int, int> onUnreadCountChanged;
  Utils::Event<uint32_t> onGuestCountChanged;
  // (super-VIP active, its end time)
  Utils::Event<bool, uint64_t> onVipChanged;

 private:
  int _roomId = 0;
  RoomStatus _roomState = RoomStatus::None;
  Utils::ServerSyncValue<uint64_t> _money;
  uint32_t _guestCount = 0;
  bool _superVip = false;
  uint64_t _superVipFinishTime = 0;
  int _unread = 0;
  int _unreadWard = 0;
  int _localUnread = 0;
  int _localUnreadWard = 0;
};

}  // namespace Vorl
