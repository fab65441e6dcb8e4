#pragma once
// Skeletal animations kept as loose files in the developer folder of xxhdpi animations, for trying
// an animation on a procedural screen before it ships: "<name>.json" (the skeleton document),
// "<name>.png" (its one page) and "<name>.atlas.txt" (the page the picture holds: its first
// line that is not empty names the document's page).

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class SkeletonAnimation;
struct SkeletonDataAsset;
}  // namespace engine

namespace Vorl::Procedural {

class RemoteSpineAnimation {
 public:
  // "<persistent data folder>/../RemoteAnimations/xxhdpi/".
  static std::string AnimationsFolder();

  // The skeleton of `name` read from the folder, with its page. Null, with the reason in `error`,
  // when the name is not a plain file name, a file is missing, the document does not read or
  // draws from a page the atlas text does not name.
  static std::shared_ptr<engine::SkeletonDataAsset> ReadAnimation(const std::string& folder, const std::string& name,
                                                                   std::string& error);

  // A skeletal animation graphic of `animationName` from the folder, made under `parent`: in
  // `startingSkin`, slots in their setup pose, `startingAnimation` looping on track 0. The base
  // address is not used (the files are local). Null, logged, when the animation does not read.
  static engine::SkeletonAnimation* InitializeAnimation(const std::string& baseAddress, const std::string& animationName,
                                                        engine::RectTransform* parent, const std::string& startingSkin,
                                                        const std::string& startingAnimation);
};

}  // namespace Vorl::Procedural
