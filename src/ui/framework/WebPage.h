#pragma once
#include <string>
#include <vector>

#include "core/reactive/Delegate.h"
#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"

namespace engine {
class SceneObject;
class WebView;
}  // namespace engine

namespace Vorl::UI {

// Shows a web address in an embedded web view over the app, under a bar with a close button, and
// closes it on that button, the back key or when the page asks to close, and tells listeners when
// it closed. A page that cannot be loaded is covered by a notice that says so, with a way back. Where the build or the machine has
// no web engine, the page hands the address to the device's browser and closes at once: the
// player is then outside the app, and whoever waits for the page to close goes on. Only http and
// https addresses are opened; anything else is logged and refused.
class WebPage : public Vorl::Utils::ValidateComponent {
 public:
  using Listener = Vorl::Utils::Delegate<void()>;

  Vorl::Utils::Event<> onClose;

  // False when the address was refused.
  bool Show(const std::string& url);
  void Hide();
  void OnBackPressed() { Hide(); }
  // A listener already listed is not added twice; listeners hold for one showing.
  void AddOnCloseListener(Listener listener);
  void RemoveOnCloseListener(const Listener& listener);
  void RemoveAllListeners();
  bool isShown() const { return _shown; }

  // The rectangle the web view covers; unset, the page's own.
  void SetWebViewRect(engine::SceneObject* rect) { _webViewRect = rect; }
  // The current embedded view, none while hidden or when pages open in the browser.
  engine::WebView* webView() const;
  // The frame around the view (its bar, close button and the notice of a failed load), made at
  // the first embedded showing; none before.
  engine::SceneObject* frame() const { return _frame; }
  bool isShowingLoadFailure() const;

  // Whether an address coming from outside may be opened: http or https with a host.
  static bool IsOpenableUrl(const std::string& url);
  // Tests of the browser path on a machine that has the web engine turn the embedded view off.
  static void SetEmbeddedViewAllowedForTests(bool allowed) { _embeddedAllowed = allowed; }

 protected:
  void OnHidden() override { RemoveAllListeners(); }
  // Dialogs are lifted onto the same top layer as they show: the page stays above each of them.
  void Update() override;

 private:
  bool ShowEmbedded(const std::string& url);
  void DestroyWebView();
  engine::SceneObject* MakeFrame();
  void ShowLoadFailure(bool failed);
  void SetTitle(const std::string& title);

  std::vector<Listener> _listeners;
  engine::SceneObject* _webViewRect = nullptr;
  engine::SceneObject* _webViewObject = nullptr;
  engine::SceneObject* _frame = nullptr;
  engine::SceneObject* _pageArea = nullptr;
  engine::SceneObject* _failedNotice = nullptr;
  bool _shown = false;
  static inline bool _embeddedAllowed = true;
};

}  // namespace Vorl::UI
