/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately through one
 * template, so the two lists may differ in length and times.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Get>
auto Sample(std::vector<Key> keys, float t, Get get, decltype(get(Key{})) fallback) {
  if (keys.empty()) return fallback;
  // Sorts its own copy, so the gradient's keys may stand in any order and stay as they are. Keys
  // at equal times keep their list order: the first answers at that time, the last starts the
  // stretch after it.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float k = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * k;
    }
  return get(keys.back());
}

struct Rgb {
  float r, g, b;
  Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
  Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
  Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

}  // namespace

Color Gradient::Evaluate(float time) const {
  const Rgb rgb = Sample(colorKeys, time, [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; },
                         Rgb{1, 1, 1});
  const float a = Sample(alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; }, 1.0f);
  return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
