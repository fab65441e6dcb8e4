#pragma once
// The settings asset of one emoticon: the skeleton data of its animation.
#include <memory>
#include <string>

namespace engine {
struct SkeletonDataAsset;
}

namespace Vorl::Widgets {

class EmoticonDataAsset {
 public:
  std::shared_ptr<const engine::SkeletonDataAsset> skeletonData;

  // The length in seconds of the first animation of the data; 0 without data or animation.
  float duration() const;
  // That animation's name; empty without data or animation.
  std::string animationName() const;
};

}  // namespace Vorl::Widgets
