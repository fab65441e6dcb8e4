/*
 * Hands a link to the system's browser only after the web-address test, and keeps each accepted
 * link in one process-wide list that the test accessors read and clear.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "engine/device/Log.h"
#include "engine/ui/WebView.h"

namespace platform {
namespace {
std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}
}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) { return engine::WebView::IsWebAddress(url); }

bool UrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Write(engine::LogLevel::Warning, "[UrlOpener] Refused to open a link that is no web address");
    return false;
  }
  Opened().push_back(url);
  // With no application object, or on the offscreen or minimal platform, nothing is launched and
  // the result is still true: it tells that the link was accepted, not that a browser opened.
  const bool headless = !QGuiApplication::instance() || QGuiApplication::platformName() == "offscreen" ||
                        QGuiApplication::platformName() == "minimal";
  if (!headless) QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  return true;
}

const std::vector<std::string>& UrlOpener::openedForTests() { return Opened(); }
void UrlOpener::ResetForTests() { Opened().clear(); }

}  // namespace platform
