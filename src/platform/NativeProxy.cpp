/*
 * Answers how much space is free on the volume of the app's data folder and opens that folder in
 * the desktop's file manager, with one optional test value that overrides the measurement.
 */
#include "platform/NativeProxy.h"

#include <QDesktopServices>
#include <QStorageInfo>
#include <QUrl>
#include <limits>
#include <optional>

#include "engine/device/Folders.h"

namespace Vorl::Platform {

namespace {
std::optional<int64_t>& TestSpace() {
  static std::optional<int64_t> value;
  return value;
}

class DesktopNativeProxy : public INativeProxy {
 public:
  int64_t GetAvailableSpace() override {
    // Read on each call, so setting or clearing the test value also changes what proxies already
    // created report.
    if (TestSpace()) return *TestSpace();
    QStorageInfo storage(QString::fromStdString(engine::Folders::persistentDataPath()));
    // An unknown volume counts as having plenty of room, so a failed lookup does not look like a
    // full disk.
    if (!storage.isValid()) return std::numeric_limits<int32_t>::max();
    return storage.bytesAvailable();
  }
  void OpenStorageSetting() override {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(engine::Folders::persistentDataPath())));
  }
};
}  // namespace

std::unique_ptr<INativeProxy> NativeProxyFactory::Create() { return std::make_unique<DesktopNativeProxy>(); }
void NativeProxyFactory::SetAvailableSpaceForTests(int64_t bytes) { TestSpace() = bytes; }
void NativeProxyFactory::ClearForTests() { TestSpace().reset(); }

}  // namespace Vorl::Platform
