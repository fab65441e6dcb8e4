#pragma once
// The table's own animations while the room screen shows: the mutual-vorl animation of a round
// that ends in two yeses, with its one-off promotion, and the partner badges that play together
// every so often. The room screen view makes it once and tells it when it shows and hides.

#include <memory>

#include "engine/loop/Scene.h"

namespace Vorl {
namespace Room {
struct RoomCollaborators;
}
class RoomState;
}  // namespace Vorl

namespace Vorl::Room {

class MutualVorlAnimatedHint;
class MutualVorlAnimationPlayer;
class MutualVorlAnimationSoProvider;
class MutualVorlRoomController;
class RelationshipPartnerAnimator;
class RoomScreenView;

class RoomTableAnimations {
 public:
  static constexpr const char* kPrefab = "Widgets/hdpi/MutualVorlAnimation";

  RoomTableAnimations();
  ~RoomTableAnimations();
  // The animations' layer is made over the table, under `view`'s object.
  void Setup(RoomScreenView* view);
  void OnShow(const RoomCollaborators* game, RoomState* room);
  // At each entry: the partner badges play together every configured interval (none below 1 s).
  void CheckRelationshipPartnerAnimatedController(bool isResuming);
  void OnHide();
  // After a mutual animation started: the promotion shows a configured number of times at most.
  void CheckPromoMutualVorlAnimationHint(int effectId);

  MutualVorlAnimationPlayer* player() const;
  MutualVorlAnimatedHint* hint() const;
  RelationshipPartnerAnimator* partnerAnimator() const { return _partners.get(); }

 private:
  RoomScreenView* _view = nullptr;
  const RoomCollaborators* _game = nullptr;
  engine::Weak<engine::SceneObject> _layer;
  std::unique_ptr<MutualVorlRoomController> _mutual;
  std::unique_ptr<RelationshipPartnerAnimator> _partners;
};

}  // namespace Vorl::Room
