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
// helpers can follow them.
constexpr const char* kWebViewQml = R"(import QtQuick
import QtWebEngine
WebEngineView {
  anchors.fill: parent
  property int vorlStatus: 0
  signal vorlCloseRequested()
  onLoadingChanged: function(info) {
    if (info.status === WebEngineView.LoadStartedStatus) vorlStatus = 1
    else if (info.status === WebEngineView.LoadSucceededStatus) vorlStatus = 2
    else if (info.status === WebEngineView.LoadFailedStatus) vorlStatus = 3
  }
  onWindowCloseRequested: vorlCloseRequested()
})";

}  // namespace

struct WebView::Impl {
  QPointer<QQuickItem> item;
};

WebView::WebView() : _impl(std::make_unique<Impl>()) {}
WebView::~WebView() { OnDestroy(); }

bool WebView::IsAvailable() {
#ifdef VORL_HAS_WEBENGINE
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
#else
  return false;
#endif
}

bool WebView::Load(const std::string& url) {
  _requestedUrl = url;
  if (!IsAvailable()) {
    Log::Write(LogLevel::Warning, "[WebView] No web engine in this build");
    return false;
  }
  if (!_impl->item) {
    QQuickItem* parent = ui::ItemOf(sceneObject());
    if (!parent) {
      Log::Write(LogLevel::Error, "[WebView] The object has no rectangle to show the page in");
      return false;
    }
    _impl->item = ui::CreateItem(kWebViewQml, parent);
    if (!_impl->item) return false;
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
        auto handler = self->onLoadFinished;
        handler(status == 2);
      }
    });
    ui::OnSignal(_impl->item, "vorlCloseRequested()", [weakSelf] {
      auto* self = weakSelf.get();
      if (self && self->onCloseRequested) {
        auto handler = self->onCloseRequested;
        handler();
      }
    });
  }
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

void WebView::OnDestroy() {
  if (_impl && _impl->item) {
    _impl->item->setParentItem(nullptr);
    _impl->item->deleteLater();
    _impl->item = nullptr;
  }
}

}  // namespace engine
