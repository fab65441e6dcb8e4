#pragma once
#include <string>

namespace Vorl {

// One measured time interval; times in seconds of real time since the app started.
struct TimeInterval {
  std::string id;
  float beginTime = 0;
  float time = 0;
};

// One average frame rate measured from beginFrames/beginTime until it was completed.
struct AverageFPS {
  std::string id;
  float FPS = 0;
  int beginFrames = 0;
  float beginTime = 0;
};

// A named start-up milestone: seconds since the app started and since the previous milestone.
struct LoadingTimePoint {
  std::string name;
  float time = 0;
  float delta = 0;
};

}  // namespace Vorl
