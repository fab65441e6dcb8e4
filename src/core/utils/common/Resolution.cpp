/*
 * Picks a screen bucket by comparing a size with a fixed table of reference sizes. The pickers
 * share one search and differ only in the list of names they offer it and in the filter a size
 * must pass. The variants for the current display read its size on each call, so they keep no
 * state that could go stale. Hat sizes sit in a second table under the same bucket names. The
 * canvas scale uses no bucket at all.
 */
#include "core/utils/common/Resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/device/DeviceInfo.h"

namespace Vorl::Utils {
namespace {

// Empty means that no bucket is pinned.
std::string g_imageNameForTests;

const std::vector<std::pair<std::string, int>>& HatSizes() {
  static const std::vector<std::pair<std::string, int>> sizes = {
      {"1x", 32},   {"2x", 64},    {"3x", 96},      {"ldpi", 32},    {"mdpi", 48},
      {"hdpi", 64}, {"xhdpi", 96}, {"xxhdpi", 128}, {"xxxhdpi", 128},
  };
  return sizes;
}

template <class Accept>
std::string Search(const std::vector<std::string>& names, float w, float h, Accept accept) {
  std::string best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& name : names) {
    const auto size = Resolution::Size(name);
    if (!accept(size)) continue;
    const float distance = std::fabs(size.width - w) + std::fabs(size.height - h);
    // The strict comparison keeps the earlier of two equals: "1x" and "mdpi" are both 360 x 640,
    // so "1x" is returned. When nothing was accepted, the result stays empty.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = name;
    }
  }
  return best;
}

const std::vector<std::string>& AllNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, size] : Resolution::availableList()) out.push_back(name);
    return out;
  }();
  return names;
}

bool NotLarger(const Resolution::Dimensions& size, float w, float h) { return size.width <= w && size.height <= h; }

float DisplayWidth() { return static_cast<float>(engine::DeviceInfo::displayWidth()); }
float DisplayHeight() { return static_cast<float>(engine::DeviceInfo::displayHeight()); }

}  // namespace

const std::vector<std::pair<std::string, Resolution::Dimensions>>& Resolution::availableList() {
  static const std::vector<std::pair<std::string, Dimensions>> table = {
      {"1x", {360, 640}},    {"2x", {720, 1280}},    {"3x", {1080, 1920}},     {"ldpi", {240, 480}},
      {"mdpi", {360, 640}},  {"hdpi", {540, 960}},   {"xhdpi", {720, 1280}},   {"xxhdpi", {1080, 1920}},
      {"xxxhdpi", {1440, 2560}},
  };
  return table;
}

const std::vector<std::string>& Resolution::builtInList() {
  static const std::vector<std::string> list = {"hdpi", "xxhdpi"};
  return list;
}

std::string Resolution::currentName() { return Nearest(DisplayWidth(), DisplayHeight()); }

std::string Resolution::currentImageName() { return g_imageNameForTests.empty() ? currentName() : g_imageNameForTests; }

void Resolution::SetImageNameForTests(const std::string& bucket) { g_imageNameForTests = bucket; }
std::string Resolution::currentLowerName() { return NearestLower(DisplayWidth(), DisplayHeight()); }
std::string Resolution::currentBuildInName() { return NearestBuiltIn(DisplayWidth(), DisplayHeight()); }

std::string Resolution::Nearest(float w, float h) {
  return Search(AllNames(), w, h, [](const Dimensions&) { return true; });
}

std::string Resolution::NearestLower(float w, float h) {
  // The filter runs before the distance is compared. For 700 x 1200, Nearest gives "2x" (20 + 80
  // away), but 720 x 1280 does not fit, so this gives "hdpi". Below 240 x 480 nothing fits and the
  // result is "".
  return Search(AllNames(), w, h, [&](const Dimensions& s) { return NotLarger(s, w, h); });
}

std::string Resolution::NearestBuiltIn(float w, float h) {
  return Search(builtInList(), w, h, [](const Dimensions&) { return true; });
}

std::string Resolution::NearestLowerBuiltIn(float w, float h) {
  // The smallest built-in bucket is 540 x 960, so a size below that on either side gives "".
  return Search(builtInList(), w, h, [&](const Dimensions& s) { return NotLarger(s, w, h); });
}

Resolution::Dimensions Resolution::Size(const std::string& name) {
  for (const auto& [bucket, size] : availableList())
    if (bucket == name) return size;
  throw std::out_of_range("Unknown screen resolution bucket: " + name);
}

int Resolution::CurrentHatResolution() {
  const std::string name = currentName();
  // The lookup goes by the chosen name, not by size: a 720 x 1280 display resolves to "2x" and so
  // to 64, although "xhdpi" has the same dimensions and 96.
  for (const auto& [bucket, size] : HatSizes())
    if (bucket == name) return size;
  return 0;
}

bool Resolution::IsModernHat(int size) {
  return std::any_of(HatSizes().begin(), HatSizes().end(), [&](const auto& entry) { return entry.second == size; });
}

bool Resolution::IsLessThenXhdpi() {
  const auto xhdpi = Size("xhdpi");
  // One short side is enough: 720 x 1200 counts as less.
  return DisplayWidth() < xhdpi.width || DisplayHeight() < xhdpi.height;
}

float Resolution::CalcTargetCanvasScaleFactor() {
  const float w = static_cast<float>(engine::DeviceInfo::screenWidth()) / standartScreenResolution.width;
  const float h = static_cast<float>(engine::DeviceInfo::screenHeight()) / standartScreenResolution.height;
  // The smaller ratio keeps the whole layout on the screen: 1080 x 2400 gives 2 and 2.5, so the
  // scale is 2.
  return std::min(w, h);
}

}  // namespace Vorl::Utils
