/*
 * Lets the player pick a sign-in provider and passes the choice to the login controller. The view
 * creates the buttons panel and wires its buttons to the model's login methods; the panel decides
 * which buttons are visible from region, platform and build settings. A login method reports the
 * click first and then reaches LoginSocialNetworkFunc, which either starts the login or tells the
 * player that the provider is unavailable. The view's link listener is added during setup and
 * removed by Clear when the screen hides.
 */
#include "auth/accounts/AuthorizationScreen.h"

#include "analytics/ChannelUtils.h"
#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "auth/accounts/AccountDialogs.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "engine/device/Culture.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/SocialSdk.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Auth {

VORL_PART_BINDING(engine::Animator);

using Vorl::SocnetType;

VORL_SCREEN_RESOURCE(AuthorizationScreen, "AuthorizationScreen", AuthorizationScreenView)
VORL_GALLERY_SAMPLE(AuthorizationScreen, "default", [] { return std::any(); })

namespace {
// Looks the config up in the scene on each call and may return null, so callers check the result.
Vorl::GameConfig* AuthorizationScreenConfig() { return engine::Scene::FindFirstOfType<Vorl::GameConfig>(); }

// The Russian-speaking region, by the device language.
bool IsSngLanguage() {
  // The test is on the start of the name, so both "ru" and "ru-RU" match "ru", while "en-US"
  // matches nothing and gives false.
  const std::string name = engine::Culture::name();
  for (const char* prefix : {"ru", "be", "kk", "uk", "uz", "ky", "tg", "hy", "az"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}
}  // namespace

// ---- Model

void AuthorizationScreen::OnInitialized() {
  UI::AScreenViewModel<AuthorizationScreenView>::OnInitialized();
  auto* config = AuthorizationScreenConfig();
  // In this experiment a device without the "mobileDeviceLinked" key is logged in by device at
  // once. The early return leaves the buttons and the link listener unset and does not send
  // regSliderShown. The "auto" place tells this login apart from a tap, which passes an empty one.
  if (config && config->CheckAvailableExperiment("auto_reg_carrom:target") && !engine::Preferences::HasKey("mobileDeviceLinked")) {
    LoginMobileDevice("auto");
    return;
  }
  if (auto* view = _view()) {
    view->SetupExpButtonsPanel();
    view->ConfigureAuthView();
  }
  Statistic::Send(LogKeys::regSliderShown, ChannelUtils::deviceUid(), "");
}

engine::Routine AuthorizationScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  Statistic::Send(LogKeys::authScreenOpen);
  co_await UI::AScreenWith<AuthSocnetParameter, AuthorizationScreenView>::OnShowing(state, parameter);
}

void AuthorizationScreen::OnParameter(const AuthSocnetParameter& parameter) {
  // A preset provider goes straight to the login without SendLoginClick, as the player tapped
  // nothing here. The default value, Disconnected, leaves the choice to the buttons.
  if (parameter.targetType != SocnetType::Disconnected) LoginSocialNetworkFunc(parameter.targetType);
}

engine::Routine AuthorizationScreen::OnHiding(UI::ProgressStatePtr state) {
  co_await UI::AScreenViewModel<AuthorizationScreenView>::OnHiding(state);
  // The cleanup waits for the base hiding to finish, and the view is fetched after that wait
  // because it may be null by then.
  if (auto* view = _view()) view->Clear();
}

// One tap sends two events: the first carries the provider code and the place, the second the
// device id and the same code. A Google tap, for example, sends "gg" in both.
void AuthorizationScreen::SendLoginClick(const std::string& code, const std::string& plc) {
  Statistic::Send(LogKeys::authScreenLoginClick, code, plc);
  SendAuthClickStatistics(code);
}

void AuthorizationScreen::SendAuthClickStatistics(const std::string& reff) {
  Statistic::Send(LogKeys::regPltClicked, ChannelUtils::deviceUid(), "", reff);
}

void AuthorizationScreen::LoginVKontakte() {
  SendLoginClick("vk", "");
  LoginSocialNetwork(SocnetType::VKontakte);
}
void AuthorizationScreen::LoginOdnoklassniki() {
  SendLoginClick("ok", "");
  LoginSocialNetwork(SocnetType::Odnoklassninki);
}
void AuthorizationScreen::LoginGoogle() {
  SendLoginClick("gg", "");
  LoginSocialNetwork(SocnetType::Google);
}
void AuthorizationScreen::LoginApple() {
  SendLoginClick("ai", "");
  LoginSocialNetwork(SocnetType::Apple);
}
void AuthorizationScreen::LoginMobileDevice(const std::string& plc) {
  SendLoginClick("md", plc);
  LoginSocialNetwork(SocnetType::MobileDevice);
}
// The click is reported when the dialog opens, so it is counted even if the player then leaves the
// dialog. The login itself starts from the callback given to the dialog.
void AuthorizationScreen::LoginAuth(const std::string& plc) {
  SendLoginClick("auth", plc);
  AccountDialogs::Get().ShowAuthDialog([this] { LoginSocialNetwork(SocnetType::Auth); });
}
void AuthorizationScreen::OnRestorePressed() { AccountDialogs::Get().OpenAccountRestoreDialog(); }
void AuthorizationScreen::LoginSocialNetwork(SocnetType type) { LoginSocialNetworkFunc(type); }
void AuthorizationScreen::LoginSocialNetworkFunc(SocnetType type) {
  // Without a login controller byKnownAccounts is false, so an SDK provider normally ends in the
  // unavailable message, while the device and own-account logins reach the error log below.
  UI::IProviderSignIn* signIn = _links ? _links->providerSignIn() : nullptr;
  // A provider the backend signs in with the accounts it knows for the device needs no SDK: the
  // player chooses one of them in the app.
  const bool byKnownAccounts = signIn && signIn->CheckAdAuth(type);
  // All three conditions must hold to refuse. Google listed in adAuth passes even without an SDK;
  // Google not listed is refused unless scripted() is true.
  if (NeedsSignInSdk(type) && !byKnownAccounts && !platform::SocialSdks::scripted()) {
    // The player learns at once that this way is closed, instead of waiting through retries.
    ShowSignInUnavailable();
    return;
  }
  if (signIn) signIn->LoginSocialNetwork(type, false);
  else Logg::LogError("[AuthorizationScreen] No login controller to start a login");
}

// Written as a list of exceptions, so a newly added kind counts as needing an SDK until it is
// named here.
bool AuthorizationScreen::NeedsSignInSdk(SocnetType type) {
  return type != SocnetType::MobileDevice && type != SocnetType::Auth && type != SocnetType::Disconnected;
}

void AuthorizationScreen::ShowSignInUnavailable() {
  auto& texts = Vorl::LocalizationData::instance();
  MessageInfoParameters parameters;
  parameters.title = texts.GetString("ostrel_socnet_unavailable_title", "Sign-in unavailable");
  parameters.description = texts.GetString("ostrel_socnet_unavailable_description",
                                           "This way of signing in is not available on this device. Please choose another one.");
  parameters.buttonText = texts.GetString("ok", "ok");
  parameters.statPlc = "socnet_unavailable";
  AccountDialogs::Get().ShowMessageInfoDialog(parameters);
}

// ---- Buttons panel

AuthExpButtonsPanel::Inputs AuthExpButtonsPanel::CurrentInputs() {
  Inputs inputs;
  inputs.isSng = IsSngLanguage();
  inputs.isIos = engine::DeviceInfo::platform() == "IOS";
  // Region and platform are known without a config. The other inputs keep their false defaults
  // when the config, or its buildConfig, is absent.
  if (auto* config = AuthorizationScreenConfig()) {
    inputs.hasRestoreLink = !config->restoreLink.empty();
    if (config->buildConfig) {
      inputs.useCustomSplash = config->buildConfig->useCustomSplash;
      inputs.showRuSocnetButtons = config->buildConfig->showRuSocnetButtons;
      inputs.isUdpEnabled = config->buildConfig->isUdpEnabled;
    }
  }
  return inputs;
}

void AuthExpButtonsPanel::Bind(const engine::TemplateParts& parts) {
  BindDeclaredParts(parts);
}

void AuthExpButtonsPanel::Initialize() { Apply(CurrentInputs()); }

// Works out the full button set from the inputs, with later steps overriding earlier ones. Outside
// the region, Android shows large Google, device and own-account buttons with small VK and
// Odnoklassniki; on iOS large Apple replaces large Google, and Google turns small. Inside the
// region VK is large, Google and own-account are small, and the second large button is
// Odnoklassniki on Android but Apple on iOS.
void AuthExpButtonsPanel::Apply(const Inputs& in) {
  const bool ios = in.isIos;
  if (!in.isSng) SetupButton(!ios, false, false, ios, true, true, ios, true, false, true, false);
  else SetupButton(false, true, !ios, ios, true, false, true, ios, false, false, true);
  // Sets every provider button again, so the custom splash layout fully replaces the regional one.
  // Here small VK depends on showRuSocnetButtons, and both Odnoklassniki buttons are off.
  if (in.useCustomSplash) SetupButton(!ios, false, false, ios, true, in.showRuSocnetButtons, ios, false, false, true, false);
  if (_restoreButton) _restoreButton->SetActive(in.hasRestoreLink);
  // Has to come last, because each SetupButton call above may switch a Google button back on.
  if (in.isUdpEnabled) HideUdpGoogleButtons();
}

void AuthExpButtonsPanel::SetupButton(bool ggLong, bool vkLong, bool okLong, bool aiLong, bool mdLong, bool vkShort,
                                      bool ggShort, bool okShort, bool aiShort, bool authLong, bool authShort) {
  // The pairs tie each flag to its button by name, since the parameter order differs from the
  // order in which the parts are declared. Eleven bools in a row are easy to swap in a call, so
  // check the positions when changing one.
  const std::pair<engine::SceneObject*, bool> rows[] = {
      {_btnGgLong, ggLong},   {_btnVkLong, vkLong},   {_btnOkLong, okLong},   {_btnAiLong, aiLong},
      {_btnMdLong, mdLong},   {_btnVkShort, vkShort}, {_btnGgShort, ggShort}, {_btnOkShort, okShort},
      {_btnAiShort, aiShort}, {_btnAuthLong, authLong}, {_btnAuthShort, authShort}};
  for (const auto& [button, active] : rows)
    if (button) button->SetActive(active);
}

void AuthExpButtonsPanel::HideUdpGoogleButtons() {
  if (_btnGgLong) _btnGgLong->SetActive(false);
  if (_btnGgShort) _btnGgShort->SetActive(false);
}

void AuthExpButtonsPanel::OnShowMoreButtonPressed() {
  if (_miniButtonsAnimator) _miniButtonsAnimator->SetTrigger("ShowButtons");
}

// ---- View

namespace {
// Does nothing for a null object or one without a Button component, so a missing button leaves the
// rest of the wiring intact.
void OnClick(engine::SceneObject* object, std::function<void()> action) {
  if (!object) return;
  if (auto* button = object->FindComponent<engine::Button>()) button->onClick.AddListener(std::move(action));
}
}  // namespace

void AuthorizationScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The prefab writes the links in the rich-text form; setting it makes them tappable.
  _textMeshProLink->SetMarkup(engine::Markup(_textMeshProLink->text()));
  // The title is optional. When present it is the one text that OverrideTextColor recolours.
  if (_titleText) _textToChangeColor.push_back(_titleText);
  _expButtonsPanel = parts.root()->MakeComponent<AuthExpButtonsPanel>();
  // Must precede the OnClick calls below, which read the button pointers that this binding fills.
  _expButtonsPanel->Bind(parts);
  AuthExpButtonsPanel* p = _expButtonsPanel;
  OnClick(p->_btnVkLong, [this] { OnVKButtonPressed(); });
  OnClick(p->_btnVkShort, [this] { OnVKButtonPressed(); });
  OnClick(p->_btnOkLong, [this] { OnOKButtonPressed(); });
  OnClick(p->_btnOkShort, [this] { OnOKButtonPressed(); });
  OnClick(p->_btnGgLong, [this] { OnGGButtonPressed(); });
  OnClick(p->_btnGgShort, [this] { OnGGButtonPressed(); });
  OnClick(p->_btnAiLong, [this] { OnAPButtonPressed(); });
  OnClick(p->_btnAiShort, [this] { OnAPButtonPressed(); });
  OnClick(p->_btnMdLong, [this] { OnMDButtonPressed(); });
  OnClick(p->_btnAuthLong, [this] { OnAuthPressed(); });
  OnClick(p->_btnAuthShort, [this] { OnAuthPressed(); });
  OnClick(p->_restoreButton, [this] { OnRestorePressed(); });
}

// Like the other handlers here, it looks up the model at the moment of the tap and ignores the tap
// when there is none.
void AuthorizationScreenView::OnVKButtonPressed() {
  if (auto* model = _viewModel()) model->LoginVKontakte();
}
void AuthorizationScreenView::OnOKButtonPressed() {
  if (auto* model = _viewModel()) model->LoginOdnoklassniki();
}
void AuthorizationScreenView::OnGGButtonPressed() {
  if (auto* model = _viewModel()) model->LoginGoogle();
}
void AuthorizationScreenView::OnAPButtonPressed() {
  if (auto* model = _viewModel()) model->LoginApple();
}
void AuthorizationScreenView::OnMDButtonPressed() {
  if (auto* model = _viewModel()) model->LoginMobileDevice("");
}
void AuthorizationScreenView::OnAuthPressed() {
  if (auto* model = _viewModel()) model->LoginAuth("");
}
void AuthorizationScreenView::OnRestorePressed() {
  if (auto* model = _viewModel()) model->OnRestorePressed();
}

void AuthorizationScreenView::SetupExpButtonsPanel() {
  if (!_expButtonsPanel) return;
  _expButtonsPanel->sceneObject()->SetActive(true);
  _expButtonsPanel->Initialize();
  // A zero token means that no listener is attached, so calling this again does not add a second
  // one and a link tap opens its document once.
  if (_textMeshProLink && !_linkToken)
    _linkToken = _textMeshProLink->onLinkClicked.AddListener([this](const std::string& id) { TextMeshProLinkOnLinkPressed(id); });
}

void AuthorizationScreenView::ConfigureAuthView() {
  // No edition preset ships with this build: the default look.
  if (_defaultAuthPanel) _defaultAuthPanel->SetActive(true);
  // The custom panel is an optional part, so a prefab without it is fine.
  if (_customPanel) _customPanel->SetActive(false);
}

void AuthorizationScreenView::OverrideTextColor(engine::Color color) {
  for (auto* text : _textToChangeColor)
    if (text) text->SetColor(color);
}

// The ids must match the link ids written in the prefab text exactly, including case; an unknown
// id does nothing.
void AuthorizationScreenView::TextMeshProLinkOnLinkPressed(const std::string& linkId) {
  if (linkId == "Agreement") AccountDialogs::Get().OpenTermsAndConditions();
  else if (linkId == "Policy") AccountDialogs::Get().OpenConfidentialityPolicy();
  else if (linkId == "PolicyChild") AccountDialogs::Get().OpenChildPolicy();
}

// Resetting the token makes a repeated call harmless and lets SetupExpButtonsPanel attach the
// listener again.
void AuthorizationScreenView::Clear() {
  if (_textMeshProLink && _linkToken) _textMeshProLink->onLinkClicked.RemoveListener(_linkToken);
  _linkToken = 0;
}

}  // namespace Vorl::Auth
