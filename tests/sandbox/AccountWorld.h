#pragma once
// The sandbox's own accounts: one store in memory answering every account request of the login
// flows, and checking what a real server must.
//
// Routes (InstallAccountRoutes):
//   api/registration, api/registration/sendCode, api/registration/confirm
//   api/session/auth
//   api/auth/sendCode, api/auth/confirmEmail, api/auth/confirmPhone
//   api/registration/sendPasswordRecoveryCode, api/registration/passwordRecoveryConfirm,
//   api/registration/passwordRecovery
//   api/auth/saveLoginData, api/auth/savePassword, api/auth/changePassword
//   api/session/getUserProfiles, api/popup/save_shown
//   sandbox/accounts/expire (a journey's: every sign-in's token is renewed, the old refused)
//   sandbox/accounts/link-device (a journey's: the own account served now is bound, as a Google
//   account of its player's name, to the device of the last session start)
//
// Each account has a player of its own (LinkAccountPlayers): a sign-in with its password, a
// recovery or a registration hands out a token that only that account's sessions carry.
//
// A code is accepted once, within its lifetime, for the address it was sent to, in the flow that
// asked for it (flows are told apart by a cookie the store sets). A password change needs the old
// password. The accounts of a device are handed out only for device ids the store itself linked;
// a real server must also check that the caller holds the device (a signed device token), which
// a sandbox cannot.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

class Sandbox;
struct StartupWorld;

class AccountWorld {
 public:
  static constexpr const char* kFlowCookie = "vorl_account_flow";
  static constexpr int kResendSeconds = 60;
  static constexpr int kCodeLifetimeSeconds = 300;

  struct Account {
    std::string login;
    std::string password;
    std::string accessToken;
    bool isConfirmed = false;
    // The player its sessions serve, by the key StartupWorld::otherAccounts uses: its own login
    // for an account made with a password, the player's who bound it otherwise ("" the device's).
    std::string player;
  };
  struct LinkedProfile {
    std::string platform;  // the SocnetType name
    std::string socialId;
    std::string accessToken;
    std::string name;
    uint32_t leagueId = 0;
  };

  AccountWorld();
  ~AccountWorld();

  // The code last sent to a login (what the player reads in the e-mail or SMS); empty when none.
  std::string LastCode(const std::string& login) const;
  // The store's clock, in seconds; codes expire on it. Tests move it.
  void AdvanceSeconds(int seconds);
  std::optional<Account> FindAccount(const std::string& login) const;
  void AddAccount(const std::string& login, const std::string& password);
  // Links an account to a device id, as the backend does when the device signed in with it.
  void LinkDevice(const std::string& deviceId, LinkedProfile profile);
  // How many times a request for a device's profiles named an id the store never linked.
  int refusedDeviceLookups() const;
  // The player served now (its StartupWorld key): an address bound in a session is that player's.
  void SetServedPlayer(std::function<std::string()> served);

  struct State;

 private:
  friend void InstallAccountRoutes(Sandbox& server, std::shared_ptr<AccountWorld> world);
  friend void LinkAccountPlayers(StartupWorld& startup, std::shared_ptr<AccountWorld> world);
  std::shared_ptr<State> _state;
};

// Installs the routes on `server`, answering from `world`.
void InstallAccountRoutes(Sandbox& server, std::shared_ptr<AccountWorld> world);

// Makes the sessions of `startup` those of the accounts' players: a session naming a login is
// served only with that account's current access token, as the account's player, and what a
// served player binds is that player's.
void LinkAccountPlayers(StartupWorld& startup, std::shared_ptr<AccountWorld> world);

// A device account the server warns at start-up: the "auth" module announces the end of the
// Facebook sign-in in 5 days (the warning that asks for an e-mail and a password), and the
// server's start popups name the account-loss warning.
void AddAccountWarnings(nlohmann::ordered_json& snapshot);
// The same warning made one that cannot be put off: the account must get a login and a password.
void MakeFbLoginWarningHard(nlohmann::ordered_json& snapshot);

}  // namespace sandbox
