#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/ui/Geometry.h"
#include "net/records/AccountsRecords.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Image;
class Text;
}
namespace Vorl::Widgets {
class TextMeshProLinkRaycaster;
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
class AuthorizationScreen : public UI::AScreenWith<AuthSocnetParameter, AuthorizationScreenView> {
 public:
  VORL_UI_MODEL(AuthorizationScreen)
  bool destroyingOnHide() const override { return true; }

  void OnInitialized() override;
  // Every showing reports the screen's opening, before a given provider's login starts.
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

 protected:
  void OnParameter(const AuthSocnetParameter& parameter) override;

 private:
  void SendLoginClick(const std::string& code, const std::string& plc);
  // Providers that sign in through a device SDK, which a release build of the desktop lacks.
  static bool NeedsSignInSdk(Vorl::SocnetType type);
  static void ShowSignInUnavailable();
};

// Which provider buttons the screen shows, by region, platform and build settings.
class AuthExpButtonsPanel : public Vorl::Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct Inputs {
    bool isSng = false;
    bool isIos = false;
    bool hasRestoreLink = false;
    bool useCustomSplash = false;
    bool showRuSocnetButtons = false;
    bool isUdpEnabled = false;
  };
  // What the running app gives: the device's region, platform, the restore link and the build.
  static Inputs CurrentInputs();

  void Bind(const engine::TemplateParts& parts);
  // Shows the buttons for the running app's inputs.
  void Initialize();
  // Shows the buttons the inputs call for.
  void Apply(const Inputs& in);
  // The active state of, in order: Google, VK, Odnoklassniki, Apple, device large; VK, Google,
  // Odnoklassniki, Apple small; own-account large, own-account small.
  void SetupButton(bool ggLong, bool vkLong, bool okLong, bool aiLong, bool mdLong, bool vkShort, bool ggShort,
                   bool okShort, bool aiShort, bool authLong, bool authShort);
  void HideUdpGoogleButtons();
  void OnShowMoreButtonPressed();

  VORL_PART(engine::SceneObject, _btnGgLong);
  VORL_PART(engine::SceneObject, _btnVkLong);
  VORL_PART(engine::SceneObject, _btnOkLong);
  VORL_PART(engine::SceneObject, _btnMdLong);
  VORL_PART(engine::SceneObject, _btnAiLong);
  VORL_PART(engine::SceneObject, _btnAuthLong);
  VORL_PART(engine::SceneObject, _btnVkShort);
  VORL_PART(engine::SceneObject, _btnGgShort);
  VORL_PART(engine::SceneObject, _btnOkShort);
  VORL_PART(engine::SceneObject, _btnAiShort);
  VORL_DECLARED_OPTIONAL_PART(engine::Animator, _miniButtonsAnimator);
  VORL_PART(engine::SceneObject, _restoreButton);
  VORL_PART(engine::SceneObject, _btnAuthShort);
};

class AuthorizationScreenView : public UI::AScreenView<AuthorizationScreen> {
 public:
  // The provider buttons are the buttons panel's, which the view makes on its root.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const AuthSocnetParameter&) {}

  void OnVKButtonPressed();
  void OnOKButtonPressed();
  void OnGGButtonPressed();
  void OnAPButtonPressed();
  void OnMDButtonPressed();
  void OnAuthPressed();
  void OnRestorePressed();

  void SetupExpButtonsPanel();
  void ConfigureAuthView();
  void OverrideTextColor(engine::Color color);
  void TextMeshProLinkOnLinkPressed(const std::string& linkId);
  void Clear();

  AuthExpButtonsPanel* expButtonsPanel() const { return _expButtonsPanel; }

 private:
  AuthExpButtonsPanel* _expButtonsPanel = nullptr;
  std::vector<engine::Text*> _textToChangeColor;
  VORL_PART(engine::SceneObject, _defaultAuthPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _customPanel);
  VORL_PART(engine::Text, _textMeshProLink);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_BUTTON(_showMoreButton, if (_expButtonsPanel) _expButtonsPanel->OnShowMoreButtonPressed());
  int _linkToken = 0;
};

}  // namespace Vorl::Auth
