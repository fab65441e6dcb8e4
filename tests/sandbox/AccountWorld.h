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
//
// A code is accepted once, within its lifetime, for the address it was sent to, in the flow that
// asked for it (flows are told apart by a cookie the store sets). A password change needs the old
// password. The accounts of a device are handed out only for device ids the store itself linked;
// a real server must also check that the caller holds the device (a signed device token), which
// a sandbox cannot.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Sandbox;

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

  struct State;

 private:
  friend void InstallAccountRoutes(Sandbox& server, std::shared_ptr<AccountWorld> world);
  std::shared_ptr<State> _state;
};

// Installs the routes on `server`, answering from `world`.
void InstallAccountRoutes(Sandbox& server, std::shared_ptr<AccountWorld> world);

}  // namespace sandbox
