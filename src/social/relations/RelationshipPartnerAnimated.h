#pragma once
// The partner badge of a seat: shown on a player who is being courted, it plays a short
// animation when the table's partner timer says so.

#include <cstdint>
#include <memory>

#include "engine/loop/Scene.h"

namespace engine {
class Animator;
}
namespace Vorl::Config {
struct RelationshipProfileData;
}

namespace Vorl {

class RelationshipPartnerAnimated : public engine::Component {
 public:
  static constexpr const char* kPlayTrigger = "play";

  // Shows the badge when the relationship data name an admirer of `userId`'s player.
  void Initialize(const std::shared_ptr<Config::RelationshipProfileData>& data, uint64_t userId);
  void PlayAnimation();
  void Clear();

  bool isShown() const { return sceneObject()->isActive(); }
  int plays() const { return _plays; }

 protected:
  void OnCreated() override;

 private:
  engine::Animator* _animator = nullptr;
  uint64_t _userId = 0;
  int _plays = 0;
};

}  // namespace Vorl
