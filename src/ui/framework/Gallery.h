#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/UiTypes.h"

namespace Vorl::UI {

// One picture of the gallery: a declared screen or dialog shown with a small sample parameter.
struct GallerySample {
  UiTypePtr type = nullptr;
  std::string caseName;
  std::function<std::any()> parameter;
  // Frames to run after the show before the picture is taken (appear animations).
  int settleFrames = 45;
};

// The gallery's list. Every screen and dialog registers at least one sample, beside its model:
//   VORL_GALLERY_SAMPLE(MaintenanceScreen, "two_minutes", [] { return std::any(120); })
// The gallery command (tests/gallery, run by `./dev test`) shows each sample offscreen through
// UIManager, writes it to "<build>/gallery/<Type>_<case>.png", and fails when a show fails (a
// template part a view asks for is missing, a view is not on its prefab, a hook throws).
// A sample of a screen that loads behind its spinner settles past the spinner's one-second fade
// out, so its picture shows what the player sees once the list is there.
inline constexpr int kSpinnerSettleFrames = 90;

class Gallery {
 public:
  static void Add(const UiType& type, std::string caseName, std::function<std::any()> parameter, int settleFrames = 45);
  static const std::vector<GallerySample>& samples();
};

}  // namespace Vorl::UI

#define VORL_GALLERY_SAMPLE(Class, caseName, ...)                                                            \
  namespace {                                                                                                \
  [[maybe_unused]] const bool VORL_UI_UNIQUE_NAME(vorlGallerySample_) =                                 \
      (::Vorl::UI::Gallery::Add(Class::StaticUiType(), caseName, __VA_ARGS__), true);                        \
  }
