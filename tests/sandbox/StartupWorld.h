#pragma once
// The sandbox's start-up: everything the client asks from its first frame to the lobby, on top of
// the options and player worlds (pre-login that signs the device account in, the session socket on
// the sandbox's own port at "v1", the clan and the translations), and the faults a test scripts:
// maintenance, a session refusal with a code, a forced update, a dropped session; a stalled answer
// is Sandbox::SetAnswer(path, Answer::Stalled()) and a dropped socket SessionSocket::CloseAll.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/OptionsWorld.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

struct StartupFaults {
  // Every answer carries a maintenance notice of this many seconds (0: none).
  int maintenanceSeconds = 0;
  // A maintenance window on the sandbox's clock: until it ends every answer carries a notice of
  // the seconds left, and the session stands again after it ("sandbox/startup/maintenance").
  std::optional<std::chrono::steady_clock::time_point> maintenanceEnds;
  // "api/session" refuses with this backend code ({"code", "message"}), this many times (-1: always).
  int sessionRefusalCode = 0;
  std::string sessionRefusalMessage = "Refused";
  int sessionRefusals = -1;
  // Every answer carries a new-version popup; closable or not.
  bool newVersionPopup = false;
  bool newVersionCanClose = false;
  // "api/session" drops its connection without an answer (the backend unreachable), while set.
  bool dropSession = false;
  // Every session start says the player is below the game's minimum age ("sandbox/startup/low-age").
  bool lowAge = false;
  // The content groups' files are not served (503) until "sandbox/startup/content-back".
  bool contentUnavailable = false;
};

// A content group as the content server keeps it: file name to bytes.
using ContentGroup = std::map<std::string, std::string>;
// The density groups hold the animation data of emoticons 1 to this.
inline constexpr int kContentEmoticons = 12;

struct StartupWorld {
  PlayerWorld player = PlayerWorld::Generate();
  // The options snapshot's sizes and where its pictures point.
  OptionsWorldSpec options;
  // Served as "content/groups/manifest.json" (name, size, sha256 per file) and
  // "content/groups/<group>/<file>"; the client's content URL is baseUrl() + "content/groups/".
  std::map<std::string, ContentGroup> contentGroups = DefaultContentGroups();
  static std::map<std::string, ContentGroup> DefaultContentGroups();
  std::map<std::string, std::string> translations{{"ostrel_loading_help_text", "Loading the room..."},
                                                  {"lobby_play", "Play"},
                                                  {"ostrel_email_confirmed_title", "The e-mail has been successfully verified!"},
                                                  {"ostrel_email_confirmed_description", "Now you can log into your account using your e-mail."}};
  StartupFaults faults;
  // Every session answers as for a player the backend already knows.
  bool returningPlayer = false;
  // The login asks the player to choose a game ("isNeedChooseGame") until "api/me/chooseGame" has
  // taken a choice; the choices taken, in order (the server's game numbers).
  bool needChooseGame = false;
  std::vector<int> chosenGames;
  // The backend's other players who can sign in on this device, by the id their session start
  // names (an own account's login). A session started for one serves that player (its routes'
  // answers and its coins) until another signs in; any other id is the device's own player, the
  // one `player` holds at the start. While another is signed in, the parked players wait here
  // under their ids (the device's under "").
  std::map<std::string, PlayerWorld> otherAccounts;
  // The coins each account holds when it is not the one signed in; an account never seen keeps
  // the balance that stands.
  std::map<std::string, long long> accountCoins;
  // The account `player` now is ("" for the device's).
  std::string signedInAccount;
  // The device id the last session start named.
  std::string lastDeviceId;
  // Told when a session start changes the player served, with the player now served.
  std::function<void(const PlayerWorld&)> onAccountChanged;
  // The own accounts (logins with passwords) that sessions may name as their socialId, when the
  // world has them: `known` when the id is such a login, `tokenFits` when the session's access
  // token is that account's current one, `player` the key of the player it serves (as
  // otherAccounts names them; "" for the device's). A known login with another token is refused,
  // as a server refuses a stale sign-in; a player never served before starts fresh.
  struct OwnAccountSession {
    bool known = false;
    bool tokenFits = false;
    std::string player;
  };
  std::function<OwnAccountSession(const std::string& socialId, const std::string& accessToken)> ownAccount;
};

// Installs the options, player and start-up routes and serves `socket` on the sandbox's port; the
// sandbox must already listen. A journey's ask: "sandbox/startup/new-version" (a closable
// new-version popup on every answer), "sandbox/startup/maintenance?seconds=N" (a maintenance
// window of N seconds, 5 unless named, told at once on the socket as a ping echo does, with a
// countdown two seconds short of it),
// "sandbox/startup/unreachable" and ".../reachable" (session starts dropped until then),
// "sandbox/startup/ban" (every later session start refused as a banned player's),
// "sandbox/startup/low-age" (every later session start says the player is below the minimum age). The world is kept by reference: tests change it between starts.
void InstallStartupRoutes(Sandbox& server, SessionSocket& socket, StartupWorld& world);

}  // namespace sandbox
