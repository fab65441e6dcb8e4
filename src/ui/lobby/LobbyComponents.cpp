/*
 * Small scene components for the lobby: a button with icon, timer and sticker, a two-state button,
 * a spinner, a popup sizer, an input length filter, the landing page panel and text theming.
 * Buttons bind their parts on creation and the setters skip a part that is absent. Spinner and
 * popup sizer work anew in each Update, while the others act when called. The last block registers
 * the component classes by name.
 */
#include "ui/lobby/LobbyComponents.h"

#include <ctime>

#include "core/utils/log/Logg.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/GameConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "platform/UrlOpener.h"
#include "ui/lobby/LobbyCollaborators.h"
#include "shop/payments/LandingPageController.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI {

// ---- LobbyButtonComplex

void LobbyButtonComplex::OnCreated() {
  // Must run before the setters have any effect, since they write only to bound parts.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void LobbyButtonComplex::BindClick() {
  if (!_button) return;
  // The click actions are replaced, never added, however often the button is set up.
  _button->onClick.RemoveAllListeners();
  // The lambda asks onButtonClick at the time of the press, so handlers attached to it after this
  // call are reached too.
  _clickToken = _button->onClick.AddListener([this] { onButtonClick.Invoke(); });
}

// The picture form: it hides the timer and shows the sticker.
void LobbyButtonComplex::Initialize(const std::string& sprite) {
  UpdateIcon(sprite);
  SetTimerVisiblity(false);
  SetStickerVisiblity(true);
  BindClick();
}

// The countdown form: it leaves icon, sticker and timer visibility as they are, and with zero or
// negative time the timer's text stays unchanged too.
void LobbyButtonComplex::Initialize(int64_t timeLeftSeconds) {
  if (timeLeftSeconds > 0) UpdateTimer(timeLeftSeconds);
  BindClick();
}

void LobbyButtonComplex::UpdateIcon(const std::string& sprite) {
  if (_icon) _icon->SetSprite(sprite);
}

void LobbyButtonComplex::SetTimerVisiblity(bool value) {
  if (_timerContainer) _timerContainer->SetActive(value);
}

void LobbyButtonComplex::SetStickerVisiblity(bool value) {
  if (_newSticker) _newSticker->SetActive(value);
}

// The value is a length of time, not a moment: 3600 is formatted as one hour left.
void LobbyButtonComplex::UpdateTimer(int64_t endTimeSeconds) {
  if (_timer) _timer->SetText(Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(endTimeSeconds), 2));
}

// ---- SwitchButtonView

void SwitchButtonView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void SwitchButtonView::SetMode(bool enabledButton) {
  if (_icon) _icon->SetSprite(enabledButton ? _enabledIcon : _disabledIcon);
  if (_back) _back->SetSprite(enabledButton ? _enabledBack : _disabledBack);
}

// ---- RotationController

void RotationController::Update() {
  // Scaling by the frame time makes the speed independent of the frame rate: a speed of 90 and a
  // frame of 0.02 seconds turn it by 1.8.
  if (auto* rect = sceneObject()->FindComponent<engine::RectTransform>()) rect->SetLocalEulerZ(rect->localEulerZ() + rotateSpeed * engine::Time::deltaTime());
}

// ---- BasePopupLayout

void BasePopupLayout::Layout(float desired, float screen, float margins, float& out) {
  // The margin is added on both sides, so a negative one keeps the popup inside the screen. With a
  // screen of 1080 and a margin of -20 the limit is 1040: a desired 1200 becomes 1040, and 600
  // stays 600.
  const float limit = screen + 2 * margins;
  out = desired >= limit ? limit : desired;
}

// Measured again in each update, so the popup follows a rotation or a resized screen.
void BasePopupLayout::Update() {
  auto* rect = sceneObject()->FindComponent<engine::RectTransform>();
  if (!rect) return;
  float width = 0, height = 0;
  Layout(desiredWithd, static_cast<float>(engine::DeviceInfo::screenWidth()), xMargins, width);
  Layout(desiredHeight, static_cast<float>(engine::DeviceInfo::screenHeight()), yMargins, height);
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({0, yMargins});
}

// ---- CharacterLimitLiveFilter

CharacterLimitLiveFilter::EditState CharacterLimitLiveFilter::Filter(const EditState& next, const EditState& last) const {
  if (next.text == last.text) return next;  // a pure selection change
  // The limit counts characters, not bytes: a UTF-8 lead byte starts each one.
  int characters = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped. The two bytes C3 A9 of an accented
  // e count once: C3 masks to C0 and is counted, A9 masks to 80 and is not.
  for (unsigned char c : next.text)
    if ((c & 0xC0) != 0x80) ++characters;
  // An edit over the limit is refused whole, not cut, so a long paste leaves the text as it was;
  // exactly the limit is accepted.
  return characters > _characterLimit ? last : next;
}

// ---- LandingPagePanel

bool LandingPagePanel::IsAllowedUrl(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

// Any missing step in the chain hides the panel; the order of the tests keeps a null from being
// dereferenced.
void LandingPagePanel::Initialize() {
  const LobbyCollaborators* game = Openers::hasInstance() ? LobbyCollaborators::Of(Openers::instance()->links()) : nullptr;
  sceneObject()->SetActive(game && game->landingPageController && game->landingPageController->IsLandingPageEnabled());
}

void LandingPagePanel::OnVorlButtonPressed() {
  // Stored and saved before the address is looked at, so the mark is kept even when nothing is
  // opened.
  engine::Preferences::SetInt("landingPageNeedCheck", 1);
  engine::Preferences::Save();
  auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
  // A missing record or landing page gives an empty address, which the check below refuses.
  const std::string url = bank && bank->landingPage ? bank->landingPage->url : "";
  if (!IsAllowedUrl(url)) {
    Logg::LogWarning("[LandingPagePanel] The landing page is not an https address; nothing is opened");
    return;
  }
  platform::UrlOpener::Open(url);
}

// ---- TextTheme

void TextTheme::InitGraphicalComponents() {
  // References that are already set are kept; only empty ones are looked up.
  if (!text) text = sceneObject()->FindComponent<engine::Text>();
  if (!outline)
    // A direct child only (a declared part would search the whole tree, and a text's outline is its own).
    if (engine::SceneObject* drawn = sceneObject()->FindChild("_outline", false)) outline = drawn->FindComponent<engine::Graphic>();
}

// Works in two passes: the current colours are first mapped to the theme, then an explicitly
// chosen colour type replaces the result. The order matters, as the mapping would otherwise change
// the chosen colour.
void TextTheme::ApplyColors() {
  using Merovint::Utils::ColorThemes;
  if (text) text->SetColor(ColorThemes::ChangeColorToThemed(text->color()));
  if (outline) outline->SetColor(ColorThemes::ChangeColorToThemed(outline->color()));
  // If the theme has no colour for the type, the mapped one from the first pass stays.
  if (text && textColor != Vorl::Utils::ColorType::Default)
    if (auto themed = ColorThemes::GetColor(textColor)) text->SetColor(*themed);
  if (outline && outlineColor != Vorl::Utils::ColorType::Default)
    if (auto themed = ColorThemes::GetColor(outlineColor)) outline->SetColor(*themed);
}

}  // namespace Vorl::UI

namespace {
// The initialiser runs for its side effect during static initialisation, and the constant itself
// is never read. A new component of this group needs a line here to be known by its name.
[[maybe_unused]] const bool kLobbyComponentsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<LobbyButtonComplex>("LobbyButtonComplex");
  engine::ComponentRegistry::Register<SwitchButtonView>("SwitchButtonView");
  engine::ComponentRegistry::Register<RotationController>("RotationController");
  engine::ComponentRegistry::Register<BasePopupLayout>("BasePopupLayout");
  engine::ComponentRegistry::Register<NotificationLayout>("NotificationLayout");
  engine::ComponentRegistry::Register<LandingPagePanel>("LandingPagePanel");
  engine::ComponentRegistry::Register<TextTheme>("TextTheme");
  engine::ComponentRegistry::Register<TextThemeTMP>("TextThemeTMP");
  engine::ComponentRegistry::Register<AdvancedInputButtonsPanel>("AdvancedInputButtonsPanel");
  return true;
}();
}  // namespace
