#pragma once
#include <string>
#include <vector>

#include "net/records/AccountsRecords.h"
#include "ui/framework/ScreenContracts.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}

namespace Vorl::Auth {

class AuthorizationScreenView;

// The screen's show parameter: a provider to log in with at once (Disconnected: none).
struct AuthSocnetParameter {
  Vorl::SocnetType targetType = Vorl::SocnetType::Disconnected;
};

// Where a player without a remembered provider, or after a logout, picks how to sign in. Every
// choice ends in AuthorizationController::LoginSocialNetwork(type, false); the own account goes
// through the sign-in dialog first. Unloaded when hidden: every showing is a fresh load.
class AuthorizationScreen : public UI::AScreenViewModel<AuthorizationScreenView> {
 public:
  VORL_UI_MODEL(AuthorizationScreen)
  bool destroyingOnHide() const override { return true; }

  void OnInitialized() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void LoginVKontakte();
  void LoginOdnoklassniki();
  void LoginGoogle();
  void LoginApple();
  void LoginMobileDevice(const std::string& plc);
  void LoginAuth(const std::string& plc);
  void OnRestorePressed();
  void LoginSocialNetwork(Vorl::SocnetType type);
  void LoginSocialNetworkFunc(Vorl::SocnetType type);
  void SendAuthClickStatistics(const std::string& reff);

 private:
  void SendLoginClick(const std::string& code, const std::string& plc);
};

}  // namespace Vorl::Auth
