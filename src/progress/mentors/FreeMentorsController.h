#pragma once
// The free mentors' feature as far as its callers use it so far: a repeatable Initialize that
// starts afresh, the module record ("free_mentor") and whether this player is a free mentor, and
// collecting a ward's reward.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct FreeMentorsGetStatsResponse;
}  // namespace Network
namespace Config {
struct FreeMentorsConfig;
}

// Asks the server for a ward's reward; the state fails unless the server says it was given. The
// mentors' own screen and the conversations' ward rows both collect through it.
engine::Routine RequestWardReward(Network::BackendConnection* backendConnection, Merovint::Utils::ProgressStatePtr state, uint64_t wardId);
// Sends the player's yes (with the languages chosen) or no to mentorship; the state fails with
// `refusedText` unless the server agreed.
engine::Routine RequestMentorshipConfirmation(Network::BackendConnection* backendConnection, Merovint::Utils::ProgressStatePtr state,
                                              bool confirm, std::vector<std::string> languageSelect, const char* refusedText);

class FreeMentorsController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // At every options load: the lobby showings count again; the invitation shown and the refusal
  // hold for the account's session.
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
    if (isEnabled()) _lobbyEntries = 0;
  }
  void Clear() { initialized = false; }
  // The account's session ended: the next account counts its own lobby showings, is invited
  // afresh, has the mentors entries unless it refuses in turn, and never sees these statistics.
  void ClearForLogout() {
    _lobbyEntries = 0;
    _inviteShown = false;
    _refused = false;
    mentorsCurrentData.reset();
  }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The module is switched on and has its record; `config` is the record (none without it).
  static bool isEnabled();
  static std::shared_ptr<Config::FreeMentorsConfig> config();
  // Enabled, and the record says this player mentors.
  static bool isFreeMentor();
  // The server took the player on as a mentor: a mentor until the options load again.
  static void ActivateMentorship();

  // Enabled, and not refused in this account's session: the lobby's and the profile's mentors entries.
  bool isMentorButtonAllowed() const { return isEnabled() && !_refused; }

  // Fails `state` with "Error on accepting mentorship!" unless the server agreed; the caller
  // marks the player a mentor.
  engine::Routine AcceptMentorship(Merovint::Utils::ProgressStatePtr state, bool confirm, std::vector<std::string> languageSelect);
  // Once the server agreed: no longer a mentor, no mentors button for the account's session, and
  // `onRefusingMentorship`; otherwise "Error on refusing mentorship!" and nothing changes.
  engine::Routine RefuseMentorship(Merovint::Utils::ProgressStatePtr state);
  Utils::Event<> onRefusingMentorship;

  // Refreshes `mentorsCurrentData` from "api/mentor/getStats"; it always ends, and a failed load
  // keeps the last statistics.
  engine::Routine LoadStats();
  std::shared_ptr<Network::FreeMentorsGetStatsResponse> mentorsCurrentData;
  void NullingReward();

  // Collects the reward of one ward (0: the whole amount shown); the state fails with "Error on
  // getting reward!" when the server refuses or the request fails. No coins are added here.
  engine::Routine GetReward(Merovint::Utils::ProgressStatePtr state, uint64_t wardId);

  // Each showing of the lobby: from the second after an options load, the invitation once an
  // account's session while the module offers it. The mentor button follows the mentors feature's configuration.
  void CheckInviteDialog();
  static constexpr int _inviteActivateCount = 2;
  bool inviteShown() const { return _inviteShown; }
  // The lobby's tile: while the module is on, and gone once the player refused.
  bool IsMentorButtonAllowed() const { return isMentorButtonAllowed(); }
  size_t inviteChecks = 0;

 private:
  int _lobbyEntries = 0;
  bool _inviteShown = false;
  bool _refused = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
