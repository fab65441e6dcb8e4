/*
 * Shows a web page in a Qt Quick item laid over the object's own item, and holds every address to
 * one rule. Load checks the address here, creates the QML item on first use, and then writes its
 * url. From there the page runs by itself: it reports through the vorl properties and signals,
 * which are copied into the component's status and passed to its callbacks. The address rule
 * stands twice, in C++ for the first address and in the QML for later navigations, so a change to
 * one needs the same change in the other.
 */
#include "engine/ui/WebView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

#include "engine/device/Log.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// The page's load state and close request as plain signals of the item, so the engine's signal
// helpers can follow them. Every navigation the page makes (a link, a redirect, a script moving
// the page, a new window) goes through the same check as the first address: only http and https
// open, a new window opens in this view, and anything else is refused and reported, never handed
// to the desktop.
constexpr const char* kWebViewQml = R"qml(import QtQuick
import QtWebEngine
WebEngineView {
  anchors.fill: parent
  property int vorlStatus: 0
  signal vorlCloseRequested()
  signal vorlRefused(string what)
  // Addresses the browser engine cannot show itself would go to the desktop; this way they come
  // to the navigation check below like any other, which refuses and reports them.
  settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
  // Empty: any web address. Set: only https addresses on this one host.
  property string vorlAllowedHost: ""
  property bool vorlAlsoHttp: false
  function vorlIsWebAddress(address) {
    var s = address.toString()
    if (vorlAllowedHost === "") return /^https?:\/\/[^\/?#]+/i.test(s)
    var m = (vorlAlsoHttp ? /^https?:\/\/([^\/?#:@]+)(:[0-9]+)?([\/?#]|$)/i : /^https:\/\/([^\/?#:@]+)(:[0-9]+)?([\/?#]|$)/i).exec(s)
    return m !== null && m[1].toLowerCase() === vorlAllowedHost
  }
  function vorlScheme(address) { var s = address.toString(); var colon = s.indexOf(":"); return colon > 0 ? s.substring(0, colon).toLowerCase() : "(none)" }
  onNavigationRequested: function(request) {
    if (vorlIsWebAddress(request.url)) return
    request.reject()
    var kind = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation ? "link"
             : request.navigationType === WebEngineNavigationRequest.RedirectNavigation ? "redirect" : "navigation"
    vorlRefused(kind + " to a " + vorlScheme(request.url) + ": address")
  }
  onNewWindowRequested: function(request) {
    if (vorlIsWebAddress(request.requestedUrl)) url = request.requestedUrl
    else vorlRefused("new window with a " + vorlScheme(request.requestedUrl) + ": address")
  }
  onLoadingChanged: function(info) {
    if (info.status === WebEngineView.LoadStartedStatus) vorlStatus = 1
    else if (info.status === WebEngineView.LoadSucceededStatus) vorlStatus = 2
    else if (info.status === WebEngineView.LoadFailedStatus) vorlStatus = 3
  }
  onWindowCloseRequested: vorlCloseRequested()
})qml";

}  // namespace

struct WebView::Impl {
  // Turns null by itself when Qt deletes the item, so each use tests it first.
  QPointer<QQuickItem> item;
};

WebView::WebView() : _impl(std::make_unique<Impl>()) {}
WebView::~WebView() { OnDestroying(); }

bool WebView::IsAvailable() {
#ifdef VORL_HAS_WEBENGINE
  // The cast gives null both when no application object exists and when it is a plain
  // QCoreApplication without a GUI.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
#else
  return false;
#endif
}

bool WebView::IsWebAddress(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  // "example.com" without a scheme parses as a relative path with an empty host, so it is refused
  // here.
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  return scheme == "http" || scheme == "https";
}

bool WebView::IsAllowedAddress(const std::string& url, const std::string& allowedHost, bool alsoHttp) {
  if (!IsWebAddress(url)) return false;
  if (allowedHost.empty()) return true;
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  return (scheme == "https" || (alsoHttp && scheme == "http")) && parsed.userInfo().isEmpty() &&
         parsed.host().toLower() == QString::fromStdString(allowedHost).toLower();
}

void WebView::SetAllowedHost(const std::string& host, bool alsoHttp) {
  // Lower case is needed because the QML check compares its lower-cased host with this text
  // exactly; a capital left in would refuse every navigation.
  _allowedHost = QString::fromStdString(host).toLower().toStdString();
  _alsoHttp = alsoHttp;
  if (_impl->item) {
    ui::Write(_impl->item, "vorlAlsoHttp", _alsoHttp);
    ui::Write(_impl->item, "vorlAllowedHost", QString::fromStdString(_allowedHost));
  }
}

bool WebView::Load(const std::string& url) {
  // Kept before the checks, so requestedUrl() also names an address that was refused.
  _requestedUrl = url;
  if (!IsAllowedAddress(url, _allowedHost, _alsoHttp)) {
    Log::Write(LogLevel::Warning, _allowedHost.empty() ? "[WebView] Refused to open an address that is not http or https"
                                                       : "[WebView] Refused to open an address off its https host");
    return false;
  }
  if (!IsAvailable()) {
    Log::Write(LogLevel::Warning, "[WebView] No web engine in this build");
    return false;
  }
  // Later loads reuse the item, so its signals are connected once for each item.
  if (!_impl->item) {
    QQuickItem* parent = ui::ItemOf(sceneObject());
    if (!parent) {
      Log::Write(LogLevel::Error, "[WebView] The object has no rectangle to show the page in");
      return false;
    }
    ui::NoteWebViewMade();
    _impl->item = ui::CreateItem(kWebViewQml, parent);
    if (!_impl->item) return false;
    // The rule has to be in the item before the url is written below, or the first navigation
    // would be checked against the open default.
    ui::Write(_impl->item, "vorlAlsoHttp", _alsoHttp);
    ui::Write(_impl->item, "vorlAllowedHost", QString::fromStdString(_allowedHost));
    // The handlers hold a weak reference because a signal may arrive after the component is gone.
    auto weakSelf = weak<WebView>();
    ui::OnSignal(_impl->item, "vorlStatusChanged()", [weakSelf] {
      auto* self = weakSelf.get();
      if (!self || !self->_impl->item) return;
      const int status = ui::Read(self->_impl->item, "vorlStatus").toInt();
      self->_status = status == 1   ? LoadStatus::Loading
                      : status == 2 ? LoadStatus::Succeeded
                      : status == 3 ? LoadStatus::Failed
                                    : LoadStatus::None;
      if ((status == 2 || status == 3) && self->onLoadFinished) {
        // Runs a copy, so the callback may replace onLoadFinished or destroy the view while it
        // runs; self is not touched afterwards.
        auto handler = self->onLoadFinished;
        handler(status == 2);
      }
    });
    // The text holds only the kind and the scheme, as in "link to a mailto: address", so the full
    // address stays out of the log.
    ui::OnStringSignal(_impl->item, "vorlRefused(QString)", [](const QString& what) {
      Log::Write(LogLevel::Warning, "[WebView] Refused a " + what.toStdString());
    });
    ui::OnSignal(_impl->item, "vorlCloseRequested()", [weakSelf] {
      auto* self = weakSelf.get();
      if (self && self->onCloseRequested) {
        auto handler = self->onCloseRequested;
        handler();
      }
    });
  }
  // Set before the write, so a status reported during it is not overwritten.
  _status = LoadStatus::Loading;
  ui::Write(_impl->item, "url", QUrl(QString::fromStdString(url)));
  return true;
}

std::string WebView::url() const {
  return _impl->item ? ui::Read(_impl->item, "url").toUrl().toString().toStdString() : std::string();
}

std::string WebView::title() const {
  return _impl->item ? ui::Read(_impl->item, "title").toString().toStdString() : std::string();
}

// Runs again from the destructor, where the cleared pointer makes it do nothing. Unparenting takes
// the page off the screen at once, while deleteLater leaves the deletion to the event loop, as the
// call may come from one of the item's own signals.
void WebView::OnDestroying() {
  if (_impl && _impl->item) {
    _impl->item->setParentItem(nullptr);
    _impl->item->deleteLater();
    _impl->item = nullptr;
  }
}

}  // namespace engine
