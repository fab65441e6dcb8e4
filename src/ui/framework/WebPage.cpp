/*
 * Opens a web address over the app, in an embedded view if one can start and otherwise in the
 * device's browser. Show activates the page and tries ShowEmbedded; when that is not possible or
 * fails, it hands the address over and hides at once. The frame is built once and reused, while
 * the web view is made anew for each showing. The close buttons and the view's own close request
 * all end in Hide.
 */
#include "ui/framework/WebPage.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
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
  // Raises the page right away instead of waiting for the next update.
  Update();
  if (_embeddedAllowed && engine::WebView::IsAvailable() && ShowEmbedded(url)) return true;
  if (!platform::UrlOpener::Open(url)) Logg::LogWarning("[WebPage] The browser did not open the page");
  // The page lives in the browser now, so this showing is over.
  Hide();
  // True even though the page is already hidden: the result tells only that the address was
  // accepted.
  return true;
}

engine::SceneObject* WebPage::MakeFrame() {
  if (_frame) return _frame;
  _frame = engine::Prefabs::Instantiate("Widgets/hdpi/WebPageFrame", sceneObject());
  if (!_frame) return nullptr;
  if (auto* rect = _frame->FindComponent<engine::RectTransform>()) rect->FillParent();
  engine::TemplateParts parts(_frame);
  _pageArea = parts.FindObject("_pageArea");
  _failedNotice = parts.FindObject("_failedNotice");
  for (const char* name : {"_closeButton", "_failedBackButton"})
    if (auto* button = parts.Find<engine::Button>(name))
      button->onClick.AddListener([weak = weak<WebPage>()] {
        if (auto* self = weak.get()) self->Hide();
      });
  return _frame;
}

void WebPage::SetTitle(const std::string& title) {
  if (!_frame) return;
  // The page's own title is outside text: shown plain.
  if (auto* text = engine::TemplateParts(_frame).Find<engine::Text>("_titleText")) text->SetText(title);
}

bool WebPage::isShowingLoadFailure() const { return _failedNotice && _failedNotice->isActive(); }

void WebPage::ShowLoadFailure(bool failed) {
  if (_failedNotice) _failedNotice->SetActive(failed);
}

bool WebPage::ShowEmbedded(const std::string& url) {
  DestroyWebView();
  // With a rectangle supplied by the caller no frame is made here, and without one the title and
  // the failure notice do nothing.
  if (!_webViewRect) MakeFrame();
  ShowLoadFailure(false);
  SetTitle("");
  engine::SceneObject* host = _webViewRect ? _webViewRect : (_pageArea ? _pageArea : sceneObject());
  _webViewObject = engine::SceneObject::Create("WebView", host);
  auto* rect = _webViewObject->FindComponent<engine::RectTransform>();
  if (!rect) rect = _webViewObject->MakeComponent<engine::RectTransform>();
  rect->FillParent();
  auto* view = _webViewObject->MakeComponent<engine::WebView>();
  // The page's own close request hides it, as the back key does.
  view->onCloseRequested = [weak = weak<WebPage>()] {
    if (auto* self = weak.get()) self->Hide();
  };
  // The view's own error page names no way back: the frame's notice covers it.
  view->onLoadFinished = [weak = weak<WebPage>()](bool succeeded) {
    auto* self = weak.get();
    if (!self) return;
    self->ShowLoadFailure(!succeeded);
    if (auto* shown = self->webView()) self->SetTitle(succeeded ? shown->title() : "");
  };
  // The handlers are set before loading starts. True means only that loading began; a later
  // failure arrives through onLoadFinished and shows the notice.
  if (!view->Load(url)) {
    DestroyWebView();
    return false;
  }
  return true;
}

void WebPage::DestroyWebView() {
  if (!_webViewObject) return;
  if (auto* view = _webViewObject->FindComponent<engine::WebView>()) {
    // Handlers are cleared first, so a late event from the old view cannot hide or retitle the
    // next showing.
    view->onCloseRequested = nullptr;
    view->onLoadFinished = nullptr;
  }
  engine::SceneObject::Destroy(_webViewObject);
  _webViewObject = nullptr;
}

void WebPage::Update() {
  if (!_shown) return;
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->RaiseOnTopLayer();
}

void WebPage::Hide() {
  DestroyWebView();
  ShowLoadFailure(false);
  _shown = false;
  // Listeners run with the view gone and isShown false, but before deactivation, because OnHidden
  // empties their list.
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
  // Removes only listeners added through AddOnCloseListener; those put straight on onClose stay.
  for (const auto& l : _listeners) onClose.Remove(l);
  _listeners.clear();
}

}  // namespace Vorl::UI
