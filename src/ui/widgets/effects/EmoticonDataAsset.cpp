/*
 * Reads the length and name of an emoticon's animation from its skeleton data, using the first
 * animation and ignoring the rest.
 */
#include "ui/widgets/effects/EmoticonDataAsset.h"

#include "engine/ui/SkeletonDataAsset.h"

namespace Vorl::Widgets {

float EmoticonDataAsset::duration() const {
  if (!skeletonData || skeletonData->animations.empty()) return 0.0f;
  return skeletonData->animations.front().duration;
}

std::string EmoticonDataAsset::animationName() const {
  if (!skeletonData || skeletonData->animations.empty()) return {};
  return skeletonData->animations.front().name;
}

}  // namespace Vorl::Widgets
