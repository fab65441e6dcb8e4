#pragma once
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {

// A colour gradient: colour keys and alpha keys, each at a time 0..1, evaluated between them.
struct GradientColorKey {
  Color color;
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  // The colour at `time`: colour and alpha each interpolated linearly between the keys around it
  // (held flat before the first key and after the last); white and opaque without keys.
  Color Evaluate(float time) const;
};

}  // namespace engine
