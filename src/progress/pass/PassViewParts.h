#pragma once
// What the pass, task and tour views share about their parts: whether one shows, and a bar's
// fill that is defined for any count.
#include <algorithm>
#include <cstdint>

#include "engine/loop/Scene.h"

namespace Vorl::PassViews {

inline bool IsShown(const engine::SceneObject* object) { return object && object->isActive(); }
template <class T>
bool IsShown(const T* part) {
  return part && part->sceneObject()->isActive();
}

// `done` of `total`, clamped to [0, 1]; 0 when there is no total.
inline float Fill(int64_t done, int64_t total) {
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
}

}  // namespace Vorl::PassViews
