#pragma once
// The dialogs the truth-or-dare server asks for over the socket: the inactivity check (its two
// buttons swap sides every time it shows), the strike warning and the information on the
// player's votes.

#include <cstdint>
#include <functional>

#include "net/records/TruthOrDareRecords.h"

namespace Vorl {

namespace Network::Events {
struct ToDUserOnlineCheck;
struct ToDShowStrikeWarning;
struct ToDShowInfo;
}  // namespace Network::Events

class ToDSocketDialogsService {
 public:
  // `sendOnlineCheck` takes the player's answer; `ownUserId` names the signed-in player (0: none).
  ToDSocketDialogsService(std::function<void(bool)> sendOnlineCheck, std::function<uint64_t()> ownUserId)
      : _sendOnlineCheck(std::move(sendOnlineCheck)), _ownUserId(std::move(ownUserId)) {}
  ~ToDSocketDialogsService() { Clear(); }

  void Initialize(int onlineCheckDlgShowDuration);
  void Clear();

  // Shows the verdict on the own answer as an in-game toast (set by the game).
  std::function<void(Config::ToDInfoTypeEnum)> showVoteInfoNotification;
  bool isOnlineCheckButtonsReversed = false;
  int onlineCheckDlgShowDuration = 0;

  void OnUserOnlineCheck(const Network::Events::ToDUserOnlineCheck& event);
  void OnUserShowStrikeWarning(const Network::Events::ToDShowStrikeWarning& event);
  void OnVoteInfo(const Network::Events::ToDShowInfo& event);

 private:
  std::function<void(bool)> _sendOnlineCheck;
  std::function<uint64_t()> _ownUserId;
  bool _listening = false;
};

}  // namespace Vorl
