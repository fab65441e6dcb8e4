/*
 * Reports device facts from Qt, the environment and a system file, letting stored values go first.
 * Sizes fall back in steps: the reported screen size, then the display override, then the primary
 * screen's pixels. A display override therefore also changes the screen size as long as the window
 * has reported none.
 */
#include "engine/device/DeviceInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kBuildBundleId = "com.vorlroom.client";

// Values that replace what the device reports; 0 or an empty text means not set. The screen size
// is no test value: SetScreenSize fills it in normal running.
struct Overrides {
  int displayWidth = 0;
  int displayHeight = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::string operatingSystem;
};

Overrides& O() {
  static Overrides o;
  return o;
}

QSize DisplayPixels() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
  // Without a GUI application or a screen the result is a default QSize, whose width and height
  // are both -1.
  if (!screen) return {};
  const QSize logical = screen->size();
  const double ratio = screen->devicePixelRatio();
  // Qt gives logical units, so the ratio turns them into pixels. Rounding matters with fractional
  // ratios: 1097 at 1.75 is 1919.75 and becomes 1920, where truncation would give 1919.
  return {static_cast<int>(std::lround(logical.width() * ratio)), static_cast<int>(std::lround(logical.height() * ratio))};
}

}  // namespace

int DeviceInfo::displayWidth() { return O().displayWidth > 0 ? O().displayWidth : DisplayPixels().width(); }
int DeviceInfo::displayHeight() { return O().displayHeight > 0 ? O().displayHeight : DisplayPixels().height(); }

int DeviceInfo::screenWidth() { return O().screenWidth > 0 ? O().screenWidth : displayWidth(); }
int DeviceInfo::screenHeight() { return O().screenHeight > 0 ? O().screenHeight : displayHeight(); }

void DeviceInfo::SetScreenSize(int width, int height) {
  O().screenWidth = width;
  O().screenHeight = height;
}

std::string DeviceInfo::operatingSystem() {
  if (!O().operatingSystem.empty()) return O().operatingSystem;
  return (QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion() + ")")
      .toStdString();
}

std::string DeviceInfo::platform() {
  const QString type = QSysInfo::productType();
  if (type == "android") return "Android";
  if (type == "ios") return "IOS";
  if (type == "windows") return "Windows";
  if (type == "macos" || type == "osx") return "OSX";
  // On Linux, Qt's product type is the distribution's name, such as "ubuntu", so it matches none
  // of the above and ends here.
  return "Linux";
}

std::string DeviceInfo::bundleIdentifier() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VORL_BUNDLE_ID"); env && *env) return env;
  return kBuildBundleId;
}

std::string DeviceInfo::processorType() { return QSysInfo::currentCpuArchitecture().toStdString(); }

std::string DeviceInfo::deviceName() { return QSysInfo::machineHostName().toStdString(); }

std::string DeviceInfo::deviceModel() {
  // Present on Linux machines that expose their DMI data. Where it cannot be opened or holds only
  // white space, the system name and architecture stand in. Trimming removes the line end.
  QFile dmi("/sys/class/dmi/id/product_name");
  if (dmi.open(QIODevice::ReadOnly)) {
    const QString name = QString::fromUtf8(dmi.readAll()).trimmed();
    if (!name.isEmpty()) return name.toStdString();
  }
  return (QSysInfo::prettyProductName() + " " + QSysInfo::currentCpuArchitecture()).toStdString();
}

std::string DeviceInfo::deviceUniqueIdentifier() { return QString::fromLatin1(QSysInfo::machineUniqueId()).toStdString(); }

void DeviceInfo::SetDisplaySizeForTests(int width, int height) {
  O().displayWidth = width;
  O().displayHeight = height;
}

void DeviceInfo::SetOperatingSystemForTests(const std::string& text) { O().operatingSystem = text; }

// Also forgets the window's reported size, so the screen size follows the display until
// SetScreenSize is called again.
void DeviceInfo::ResetForTests() { O() = Overrides{}; }

}  // namespace engine
