// Feeds arbitrary bytes to the skeleton document reader; what it accepts is posed by every
// animation at a few times and each slot's corners are worked out, so that an index the reader
// let through unchecked shows up under the sanitizers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/SkeletonDataAsset.h"
#include "engine/ui/SkeletonPose.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto skeleton = engine::ReadSkeletonData(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!skeleton) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  engine::SkeletonPose pose(skeleton);
  for (const auto& skin : skeleton->skins) pose.SetSkin(skin.name);
  std::vector<float> corners;
  for (const auto& animation : skeleton->animations) {
    for (float share : {-0.5f, 0.0f, 0.3f, 0.5f, 1.0f, 2.0f}) {
      pose.SetToSetupPose();
      pose.Apply(animation, animation.duration * share);
      pose.UpdateWorld(share < 0.4f ? -1.0f : 1.0f, 1.0f);
      for (int slot : pose.drawOrder)
        if (pose.ComputeVertices(slot, corners)) {
          const auto* a = pose.slotList[static_cast<size_t>(slot)].attachment;
          const size_t expected = a->kind == engine::SkeletonAttachmentData::Kind::Region ? 8 : static_cast<size_t>(a->vertexCount) * 2;
          if (corners.size() != expected) __builtin_trap();
          for (uint16_t t : a->triangles)
            if (t >= corners.size() / 2) __builtin_trap();
        }
    }
  }
  return 0;
}
