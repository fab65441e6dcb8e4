#include "ui/framework/WebPage.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WebView.h"
#include "platform/UrlOpener.h"

namespace Vorl::UI {

bool WebPage::IsOpenableUrl(const std::string& url) { return platform::UrlOpener::IsWebAddress(url); }

engine::WebView* WebPage::webView() const {
  return _webViewObject ? _webViewObject->FindComponent<engine::WebView>() : nullptr;
}

bool WebPage::Show(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Logg::LogWarning("[WebPage] Refused to open an address that is not http or https");
    return false;
  }
  sceneObject()->SetActive(true);
  _shown = true;
  if (_embeddedAllowed && engine::WebView::IsAvailable() && ShowEmbedded(url)) return true;
  if (!platform::UrlOpener::Open(url)) Logg::LogWarning("[WebPage] The browser did not open the page");
  // The page lives in the browser now, so this showing is over.
  Hide();
  return true;
}

bool WebPage::ShowEmbedded(const std::string& url) {
  DestroyWebView();
  engine::SceneObject* host = _webViewRect ? _webViewRect : sceneObject();
  _webViewObject = engine::SceneObject::Create("WebView", host);
  auto* rect = _webViewObject->FindComponent<engine::RectTransform>();
  if (!rect) rect = _webViewObject->MakeComponent<engine::RectTransform>();
  rect->FillParent();
  auto* view = _webViewObject->MakeComponent<engine::WebView>();
  // The page's own close request hides it, as the back key does.
  view->onCloseRequested = [weak = weak<WebPage>()] {
    if (auto* self = weak.get()) self->Hide();
  };
  if (!view->Load(url)) {
    DestroyWebView();
    return false;
  }
  return true;
}

void WebPage::DestroyWebView() {
  if (!_webViewObject) return;
  if (auto* view = _webViewObject->FindComponent<engine::WebView>()) view->onCloseRequested = nullptr;
  engine::SceneObject::Destroy(_webViewObject);
  _webViewObject = nullptr;
}

void WebPage::Hide() {
  DestroyWebView();
  _shown = false;
  onClose.Invoke();
  sceneObject()->SetActive(false);
}

void WebPage::AddOnCloseListener(Listener listener) {
  if (!listener) return;
  if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
  onClose.Add(listener);
  _listeners.push_back(std::move(listener));
}

void WebPage::RemoveOnCloseListener(const Listener& listener) { onClose.Remove(listener); }

void WebPage::RemoveAllListeners() {
  for (const auto& l : _listeners) onClose.Remove(l);
  _listeners.clear();
}

}  // namespace Vorl::UI
