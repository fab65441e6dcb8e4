/*
 * Plays a room's music video in a web view laid over a rect of the room screen. The widget swaps
 * its music button for the player on start and back on stop, and passes visibility down. The
 * player creates the web view on the first start, reuses it while it lives, and destroys it once
 * the hide transition ends. A helper on the player's object checks every frame for dialogs or the
 * shop, and shrinks the same rect while one of them covers it. Player and helper both write that
 * rect's scale, and the view follows only after UpdateFrame.
 */
#include "room/extras/RoomMusicPlayer.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/utils/log/Logg.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnectionSettings.h"
#include "platform/VideoWebView.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

namespace {
// The lambda runs during static initialisation, so the three components are registered without a
// call from elsewhere. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool kRoomMusicPlayerRegistered = [] {
  engine::ComponentRegistry::Register<RoomMusicPlayer>("RoomMusicPlayer");
  engine::ComponentRegistry::Register<RoomMusicPlayerPopupsHideHelper>("RoomMusicPlayerPopupsHideHelper");
  engine::ComponentRegistry::Register<RoomMusicWidget>("RoomMusicWidget");
  return true;
}();

// A function-local static, built on first use. Empty means no override, and the device's own
// description counts.
std::string& OperatingSystemForTests() {
  static std::string description;
  return description;
}

// Marks a remembered scale as not set; zero could not serve, since it is a real scale here.
constexpr float kInf = std::numeric_limits<float>::infinity();

bool IsUnset(const engine::Vector3& v) { return std::isinf(v.x) && std::isinf(v.y) && std::isinf(v.z); }
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// The host after `scheme` ("https://"), lower-cased; empty for another scheme or user info.
std::string HostAfter(const std::string& url, const std::string& scheme) {
  // An address that is nothing but the scheme has no host and gives an empty string.
  if (url.size() <= scheme.size()) return {};
  // Only the address's letters are lower-cased for the comparison, so callers must pass the scheme
  // in lower case.
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return {};
  const size_t end = url.find_first_of("/?#:", scheme.size());
  std::string host = url.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
  if (host.find('@') != std::string::npos) return {};
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

bool IsLoopbackHost(const std::string& host) { return host == "localhost" || host.rfind("127.", 0) == 0; }

// The local test backend serves its pages over http on this machine; nothing else is let through
// without https.
bool IsLocalBackendPage(const std::string& host) {
  if (!IsLoopbackHost(host) || !Network::BackendConnectionSettings::hasInstance()) return false;
  // Both ends must be loopback: the page's host and the backend's own. A backend configured with
  // https yields an empty host here, so its http pages are refused.
  return IsLoopbackHost(HostAfter(Network::BackendConnectionSettings::instance()->serverUrl(), "http://"));
}
}  // namespace

// ---- Player

bool RoomMusicPlayer::IsPlatformAllowed(const std::string& operatingSystem) {
  // Reads the number after the first dash and allows values above 20: "API-33 (x)" gives "33 ",
  // trimmed to "33", and passes, while "API-19 (x)" is refused. A description without a dash, or
  // with something other than a number there, is allowed.
  const size_t dash = operatingSystem.find('-');
  if (dash == std::string::npos) return true;
  std::string digits = operatingSystem.substr(dash + 1, 3);
  // Surrounding blanks parse, as a number's usual reader allows.
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.pop_back();
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.erase(digits.begin());
  if (digits.empty()) return true;
  size_t start = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
  if (start == digits.size()) return true;
  for (size_t i = start; i < digits.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return true;
  // At most three characters, already checked as an optional sign and digits, reach stoi, so it
  // can neither throw nor overflow.
  return std::stoi(digits) > 20;
}

bool RoomMusicPlayer::isPlatformAllowed() {
  // The override is checked on each call, ahead of the cached answer, so a test can change it at
  // any time; the device is asked only once.
  if (!OperatingSystemForTests().empty()) return IsPlatformAllowed(OperatingSystemForTests());
  static const bool allowed = IsPlatformAllowed(engine::DeviceInfo::operatingSystem());
  return allowed;
}

void RoomMusicPlayer::SetOperatingSystemForTests(std::string description) { OperatingSystemForTests() = std::move(description); }

void RoomMusicPlayer::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void RoomMusicPlayer::OnDestroying() {
  if (Platform::VideoWebView* view = _webView.get()) view->shouldClose = nullptr;
}

engine::RectTransform* RoomMusicPlayer::webViewRect() const {
  return _webViewRect ? _webViewRect : engine::RectTransform::Of(sceneObject());
}

Platform::VideoWebView* RoomMusicPlayer::webView() const { return _webView.get(); }

void RoomMusicPlayer::StartPlayer(const std::string& videoUrl) {
  if (!isPlatformAllowed()) return;
  if (Platform::VideoWebView* view = _webView.get()) {
    view->Load(videoUrl);
    return;
  }
  std::string host = HostAfter(videoUrl, "https://");
  bool alsoHttp = false;
  if (host.empty()) {
    host = HostAfter(videoUrl, "http://");
    alsoHttp = IsLocalBackendPage(host);
    if (!alsoHttp) {
      Logg::LogError("[RoomMusicPlayer] StartPlayer: the video page is no https address");
      return;
    }
  }
  // These switches are static, shared by every view rather than held by this one. StopPlayer turns
  // them off when its hide ends.
  Platform::VideoWebView::SetAllowsMediaAutoPlay(true);
  Platform::VideoWebView::SetAllowsInlineMediaPlay(true);
  Platform::VideoWebView* view = Platform::VideoWebView::CreateFromTemplate(webViewRect());
  if (!view) return;
  // Held weakly: once the view is destroyed the handle reads null, and the next start creates a
  // new one.
  _webView = view->weak<Platform::VideoWebView>();
  view->SetAllowedHost(host, alsoHttp);
  view->SetDragInteractionEnabled(false);
  view->SetShowSpinnerWhileLoading(false);
  view->SetScrollBarsEnabled(false, false);
  view->Load(videoUrl);
  auto self = weak<RoomMusicPlayer>();
  // Visibility may have been set before the view existed or during the transition, so the latest
  // remembered value is applied when the transition ends.
  view->Show(kTransitionDuration, [self] {
    if (RoomMusicPlayer* player = self.get()) player->ApplyVisibility(player->_isVisible);
  });
  view->shouldClose = [self] {
    if (RoomMusicPlayer* player = self.get()) player->StopPlayer();
    return true;
  };
  sceneObject()->SetActive(true);
}

void RoomMusicPlayer::StopPlayer() {
  if (!isPlatformAllowed()) return;
  Platform::VideoWebView* view = _webView.get();
  if (!view) {
    sceneObject()->SetActive(false);
    return;
  }
  view->shouldClose = nullptr;
  auto self = weak<RoomMusicPlayer>();
  // The member is cleared below, so the callback needs its own handle to destroy the view that was
  // hidden, even if the player is gone or has a newer view.
  auto weakView = _webView;
  view->Hide(kTransitionDuration, [self, weakView] {
    if (Platform::VideoWebView* hidden = weakView.get()) hidden->Destroy();
    RoomMusicPlayer* player = self.get();
    // A start during the hide made a new view: that one keeps the player and the switches on.
    if (player && player->_webView.get()) return;
    if (player) player->sceneObject()->SetActive(false);
    Platform::VideoWebView::SetAllowsMediaAutoPlay(false);
    Platform::VideoWebView::SetAllowsInlineMediaPlay(false);
  });
  // A start during the hide makes a new view rather than reusing the one going away.
  _webView = {};
}

// Without a view the wish is only remembered; the show callback in StartPlayer applies it later.
void RoomMusicPlayer::SetVisible(bool visible) {
  if (!isPlatformAllowed()) return;
  if (_webView.get()) ApplyVisibility(visible);
  _isVisible = visible;
}

void RoomMusicPlayer::ApplyVisibility(bool visible) {
  engine::RectTransform* rect = webViewRect();
  if (rect) rect->SetLocalScale(visible ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
  // Must follow the scale change, as the view takes its new frame from the rect.
  if (Platform::VideoWebView* view = _webView.get()) view->UpdateFrame();
}

// ---- Hiding under popups

void RoomMusicPlayerPopupsHideHelper::OnCreated() {
  _player = sceneObject()->FindComponent<RoomMusicPlayer>();
  _defaultScale = {kInf, kInf, kInf};
}

bool RoomMusicPlayerPopupsHideHelper::hasRememberedScale() const { return !IsUnset(_defaultScale); }

bool RoomMusicPlayerPopupsHideHelper::IsCovered() {
  // Dialogs are asked first, so the shop search is skipped while one is visible.
  if (UI::UIManager::hasInstance() && UI::UIManager::instance()->hasVisibleDialogs()) return true;
  // The shop is looked for again now and then until there is one.
  if (!_shopView.get() && (_shopLookupFrame < 0 || engine::Time::frameCount() - _shopLookupFrame >= 30)) {
    // Noted even when nothing is found, which limits the scene search to once in 30 frames.
    _shopLookupFrame = static_cast<int>(engine::Time::frameCount());
    if (auto* shop = engine::Scene::FindFirstOfType<GiftsAndCollectionsShopView>(true))
      _shopView = shop->weak<GiftsAndCollectionsShopView>();
  }
  GiftsAndCollectionsShopView* shop = _shopView.get();
  return shop && shop->isVisible();
}

// On cover, the current scale is remembered and replaced by the hide scale; on uncover it is put
// back. If something rescales the rect while covered, the next frame remembers that newer scale
// and hides the rect again.
void RoomMusicPlayerPopupsHideHelper::Update() {
  if (!_player) return;
  if (!_rect) _rect = _player->webViewRect();
  if (!_rect) return;
  const engine::Vector3 scale = _rect->localScale();
  if (IsCovered()) {
    // Already hidden: going on would remember the hide scale as the one to restore.
    if (SquaredDistance(scale, _hideScale) < 1e-10f) return;
    _defaultScale = scale;
    _rect->SetLocalScale(_hideScale);
    if (Platform::VideoWebView* view = _player->webView()) view->UpdateFrame();
    return;
  }
  // The unset check has to come first, since an infinite scale would otherwise count as different
  // and be written to the rect.
  if (IsUnset(_defaultScale) || SquaredDistance(scale, _defaultScale) < 1e-10f) return;
  // A player hidden meanwhile keeps its present scale. The remembered one is dropped either way,
  // so the next cover starts afresh.
  if (_player->isVisible()) {
    _rect->SetLocalScale(_defaultScale);
    if (Platform::VideoWebView* view = _player->webView()) view->UpdateFrame();
  }
  _defaultScale = {kInf, kInf, kInf};
}

// ---- Widget

void RoomMusicWidget::OnCreated() { Bind(); }

// The parts' own components may come after this one's creation: looked up again while missing.
void RoomMusicWidget::Bind() {
  if (_bound && _player) return;
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _bound = true;
}

void RoomMusicWidget::Initialize(std::function<void()> onRoomMusicButtonPressed) {
  Bind();
  _onRoomMusicButtonPressed = std::move(onRoomMusicButtonPressed);
}

void RoomMusicWidget::PressButton() {
  if (_onRoomMusicButtonPressed) _onRoomMusicButtonPressed();
}

bool RoomMusicWidget::isButtonShown() const { return _button && _button->isActive(); }

void RoomMusicWidget::StartPlayer(const std::string& url) {
  Bind();
  if (_player) _player->StartPlayer(url);
  if (_button) _button->SetActive(false);
}

void RoomMusicWidget::StopPlayer() {
  Bind();
  if (_player) _player->StopPlayer();
  if (_button) _button->SetActive(true);
}

// Two separate means: the player's view is hidden through its rect's scale, the widget's own
// graphics through the group's alpha.
void RoomMusicWidget::SetVisible(bool visible) {
  Bind();
  if (_player) _player->SetVisible(visible);
  if (_canvasGroup) _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
  _isVisible = visible;
}

// Stopping also brings the button back, so the callback is dropped afterwards and a later press
// does nothing until Initialize is called again.
void RoomMusicWidget::Dispose() {
  StopPlayer();
  _onRoomMusicButtonPressed = nullptr;
}

}  // namespace Vorl
