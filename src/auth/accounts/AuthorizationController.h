#pragma once
#include <optional>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"
#include "ui/framework/StartupLinks.h"

namespace Vorl {
class GameConfig;
}
namespace Vorl::Network {
class BackendConnection;
struct GetUserProfilesResponse;
}

namespace Vorl::Auth {

using Vorl::SocnetType;

// What the authorisation controller needs of the boot component (GameInitializer implements it).
class IGameInitializer {
 public:
  virtual ~IGameInitializer() = default;
  // The whole connection routine with the chosen provider, under `state`.
  virtual engine::Routine TryConnect(Merovint::Utils::ProgressStatePtr state, SocnetType provider) = 0;
  // For statistics: the player chose a provider.
  virtual void OnSocialNetworkWasSelected() = 0;
};

// Starts a login with the provider the player picked. For providers in the pre-login answer's
// `adAuth` list it first shows the accounts the backend links to this device, and the chosen
// account's pair becomes the provider's login.
class AuthorizationController : public Vorl::UI::IProviderSignIn {
 public:
  AuthorizationController() = default;
  AuthorizationController(const AuthorizationController&) = delete;
  AuthorizationController& operator=(const AuthorizationController&) = delete;
  ~AuthorizationController();
  // `gameConfig` holds the `adAuth` kinds and the advertising id.
  void SetupDependencies(IGameInitializer* gameInitializer, Vorl::Network::BackendConnection* backendConnection,
                         Vorl::GameConfig* gameConfig);

  // Whether `adAuth` holds exactly the kind's name.
  bool CheckAdAuth(SocnetType type) const override;
  // The entry point: the account chooser for `adAuth` kinds, else the login under the loading
  // screen. `isLogout` logs the current provider out first (inside the login task).
  void LoginSocialNetwork(SocnetType type, bool isLogout) override;
  // The login itself, for a caller's own task (the first-run flow; never the chooser).
  engine::Routine LoginSocialNetworkAsync(SocnetType type, bool isLogout, Merovint::Utils::ProgressStatePtr state);
  // The league cup image of an account row; empty without a template.
  std::string GetLeagueCupImageUrl(uint32_t leagueId) const;
  // Stores the chosen account's pair for the provider login.
  void SetAuthDataPrefs(const std::string& socialId, const std::string& token);

  // Steps, public for tests.
  void TryShowAccountSelectDialog(SocnetType socnetType, bool isLogout);
  void LoginSocialNetworkFuncRun(SocnetType type, bool isLogout);
  engine::Routine GetUserProfiles(Merovint::Utils::ProgressStatePtr state, SocnetType socnetType, bool isLogout);
  void ShowAccountSelectDialog(const Vorl::Network::GetUserProfilesResponse& answer, SocnetType socnetType, bool isLogout);

 private:
  Vorl::Network::BackendConnection* _backendConnection = nullptr;
  IGameInitializer* _gameInitializer = nullptr;
  Vorl::GameConfig* _gameConfig = nullptr;
  std::optional<std::string> _cupTemplate;
};

}  // namespace Vorl::Auth
