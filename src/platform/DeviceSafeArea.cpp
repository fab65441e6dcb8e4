/*
 * Keeps one process-wide set of insets and subtracts it from a surface's size to get the usable
 * rectangle.
 */
#include "platform/DeviceSafeArea.h"

#include <algorithm>

#include "engine/device/DeviceInfo.h"

namespace Vorl::Platform {

namespace {
SafeAreaInsets& SafeAreaSetting() {
  static SafeAreaInsets insets;
  return insets;
}
}  // namespace

SafeAreaInsets DeviceSafeArea::insets() { return SafeAreaSetting(); }

void DeviceSafeArea::SetInsets(SafeAreaInsets insets) { SafeAreaSetting() = insets; }

SafeAreaRect DeviceSafeArea::Within(float surfaceWidth, float surfaceHeight) {
  const SafeAreaInsets& in = SafeAreaSetting();
  SafeAreaRect rect;
  // Negative insets count as zero, so the area never reaches outside the surface.
  rect.x = static_cast<float>(std::max(in.left, 0));
  // The origin is at the bottom, so the bottom inset sets y and the top one only shortens the
  // height: 1920 high with top 90 and bottom 40 gives y 40, height 1790.
  rect.y = static_cast<float>(std::max(in.bottom, 0));
  rect.width = std::max(surfaceWidth - rect.x - static_cast<float>(std::max(in.right, 0)), 0.0f);
  rect.height = std::max(surfaceHeight - rect.y - static_cast<float>(std::max(in.top, 0)), 0.0f);
  return rect;
}

SafeAreaRect DeviceSafeArea::Current() {
  return Within(static_cast<float>(engine::DeviceInfo::screenWidth()), static_cast<float>(engine::DeviceInfo::screenHeight()));
}

}  // namespace Vorl::Platform
