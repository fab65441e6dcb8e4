#include "ui/framework/WebPage.h"

#include <algorithm>

#include "analytics/Logg.h"
#include "platform/UrlOpener.h"

namespace Vorl::UI {

bool WebPage::IsOpenableUrl(const std::string& url) { return platform::UrlOpener::IsWebAddress(url); }

bool WebPage::Show(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Logg::LogWarning("[WebPage] Refused to open an address that is not http or https");
    return false;
  }
  gameObject()->SetActive(true);
  _shown = true;
  if (!platform::UrlOpener::Open(url)) Logg::LogWarning("[WebPage] The browser did not open the page");
  // The page lives in the browser now, so this showing is over.
  Hide();
  return true;
}

void WebPage::Hide() {
  _shown = false;
  onClose.Invoke();
  gameObject()->SetActive(false);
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
