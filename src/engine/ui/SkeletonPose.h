#pragma once
// One posed instance of a skeleton: each bone's local transform and its transform in skeleton
// space, each slot's colour, attachment and deform, and the draw order. Animations are applied
// over the setup pose; `UpdateWorld` then works out the bones' skeleton-space transforms. Plain
// C++, no drawing: the SkeletonAnimation component draws what it gives.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/SkeletonDataAsset.h"

namespace engine {

class SkeletonPose {
 public:
  struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Skeleton space: (x, y) maps to (a x + b y + worldX, c x + d y + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  };
  struct Slot {
    SkeletonColor color;
    const SkeletonAttachmentData* attachment = nullptr;
    std::vector<float> deform;  // x, y offsets per vertex of a deformed mesh; empty: none
  };

  explicit SkeletonPose(std::shared_ptr<const SkeletonDataAsset> data);

  const SkeletonDataAsset& data() const { return *_data; }
  const std::shared_ptr<const SkeletonDataAsset>& dataHandle() const { return _data; }
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // The skin whose attachments come first (the default skin fills in); false when unknown.
  // Slots showing an attachment take the new skin's one of the same name.
  bool SetSkin(std::string_view name);
  int skin() const { return _skin; }
  const SkeletonAttachmentData* FindAttachment(int slot, std::string_view name) const;
  // Poses the animation at `time` seconds (clamped to its keys) over the current pose.
  void Apply(const SkeletonAnimationData& animation, float time);
  // Skeleton-space transforms; a negative scale mirrors the whole skeleton.
  void UpdateWorld(float scaleX = 1, float scaleY = 1);
  // The corners of the slot's attachment in skeleton space (x, y each) and their u/v; false when
  // the slot shows nothing.
  bool ComputeVertices(int slot, std::vector<float>& positions) const;
  static void RegionUvs(const SkeletonAttachmentData& region, const SkeletonPageData& page, float uvs[8]);
  static constexpr uint16_t kRegionTriangles[6] = {0, 1, 2, 2, 3, 0};

  std::vector<Bone> bones;
  std::vector<Slot> slotList;
  std::vector<int> drawOrder;

 private:
  std::shared_ptr<const SkeletonDataAsset> _data;
  int _skin = -1;
};

}  // namespace engine
