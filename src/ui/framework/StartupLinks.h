#pragma once
#include <optional>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"
#include "ui/framework/AppLinks.h"

namespace Vorl::UI {

// What the service screens and the connection and account dialogs ask of start-up, which sits
// above them: the full connection routine with a provider, the game-server step with its retry
// delays, the sign-in screen, the logout and the provider's sign-out. They reach it through the
// links they are made with (`AppLinks::startup`); without one nothing is tried.
class IStartupConnection {
 public:
  virtual ~IStartupConnection() = default;
  virtual engine::Routine TryConnect(Merovint::Utils::ProgressStatePtr state, SocnetType provider) = 0;
  // The full connection with the provider signed in last.
  virtual engine::Routine TryConnectLastProvider(Merovint::Utils::ProgressStatePtr state) = 0;
  virtual engine::Routine TryConnectGameServer(Merovint::Utils::ProgressStatePtr state, bool showErrors) = 0;
  // Whole seconds between the game-server attempts; the first is the waiting screen's.
  virtual std::vector<int> ConnectRetryDelays() const = 0;
  // The sign-in screen, inside the caller's task.
  virtual engine::Routine ShowAuthorizationScreen(Merovint::Utils::ProgressStatePtr state) = 0;
  // Ends the session and opens the sign-in screen, signing into `relogin` afterwards when given.
  virtual engine::Routine LogoutAndSignIn(Merovint::Utils::ProgressStatePtr state, std::optional<SocnetType> relogin) = 0;
  // The sign-out of the provider signed in, without ending the session here.
  virtual engine::Routine LogoutAsync(Merovint::Utils::ProgressStatePtr state) = 0;
};

// What the sign-in screen and the account-link dialogs ask of the authorisation: whether a
// provider is one whose backend accounts are offered for choice first, and the sign-in with a
// provider (the account chooser first for those, then the login under the loading screen;
// `isLogout` signs the current provider out first). The authorisation controller answers.
class IProviderSignIn {
 public:
  virtual ~IProviderSignIn() = default;
  virtual bool CheckAdAuth(SocnetType type) const = 0;
  virtual void LoginSocialNetwork(SocnetType type, bool isLogout) = 0;
};

}  // namespace Vorl::UI
