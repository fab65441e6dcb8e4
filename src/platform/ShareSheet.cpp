/*
 * Records each share in a list and, unless the run is headless, also puts the text on the
 * clipboard.
 */
#include "platform/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/device/Log.h"

namespace platform {
namespace {
std::vector<ShareSheet::Shared>& SharedList() {
  static std::vector<ShareSheet::Shared> shared;
  return shared;
}
}  // namespace

void ShareSheet::ShareText(const std::string& text, const std::string& chooserTitle) {
  SharedList().push_back({text, chooserTitle});
  // The share is recorded before this test, so an offscreen run still lists it.
  const bool headless = !QGuiApplication::instance() || QGuiApplication::platformName() == "offscreen" ||
                        QGuiApplication::platformName() == "minimal";
  if (headless) return;
  if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
  engine::Log::Write(engine::LogLevel::Information, "[ShareSheet] " + chooserTitle + ": the text is on the clipboard");
}

// This is the live list: a later share or reset changes it under a caller that holds the
// reference.
const std::vector<ShareSheet::Shared>& ShareSheet::sharedForTests() { return SharedList(); }
void ShareSheet::ResetForTests() { SharedList().clear(); }

}  // namespace platform
