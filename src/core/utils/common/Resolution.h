#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Vorl::Utils {

// The screen-density buckets that image URLs ("{resolution}"), sprite atlases and the session
// start name, and the choice of the bucket that suits the display. Main thread only.
class Resolution {
 public:
  struct Dimensions {
    float width = 0;
    float height = 0;
  };

  // The reference resolution of the UI layout (portrait).
  static constexpr Dimensions standartScreenResolution{540, 960};

  // The bucket table in its fixed order, and the buckets whose sprites ship with the app.
  static const std::vector<std::pair<std::string, Dimensions>>& availableList();
  static const std::vector<std::string>& builtInList();

  // The display's current resolution applied to Nearest, NearestLower and NearestBuiltIn.
  static std::string currentName();
  static std::string currentLowerName();
  static std::string currentBuildInName();
  // The bucket image addresses put into "{resolution}": currentName() unless a test pinned one.
  static std::string currentImageName();
  // Tests pin the image bucket; empty follows the screen.
  static void SetImageNameForTests(const std::string& bucket);

  // Nearest by |dw| + |dh|; on equal distance the earlier bucket wins; "" when none qualifies.
  static std::string Nearest(float width, float height);
  static std::string NearestLower(float width, float height);
  static std::string NearestBuiltIn(float width, float height);
  static std::string NearestLowerBuiltIn(float width, float height);

  // The reference size of a bucket; an unknown name throws std::out_of_range.
  static Dimensions Size(const std::string& name);

  // Hat picture size of the current bucket, and whether some bucket uses a size.
  static int CurrentHatResolution();
  static bool IsModernHat(int size);
  static bool IsLessThenXhdpi();
  // The UI scale of the screen: the smaller of width / 540 and height / 960 in screen pixels.
  static float CalcTargetCanvasScaleFactor();
};

}  // namespace Vorl::Utils
