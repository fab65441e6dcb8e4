/*
 * Shows a seat's partner badge by switching its scene object on or off, and plays its animation
 * through an animator trigger only while that object is active.
 */
#include "social/relations/RelationshipPartnerAnimated.h"

#include "net/records/RelationshipRecords.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"

namespace Vorl {

void RelationshipPartnerAnimated::OnCreated() { _animator = sceneObject()->FindComponent<engine::Animator>(); }

void RelationshipPartnerAnimated::Initialize(const std::shared_ptr<Config::RelationshipProfileData>& data, uint64_t userId) {
  _userId = userId;
  // User id 0, absent data, no flirtation or no admirer hides the badge.
  const bool courted = userId != 0 && data && data->flirtation && data->flirtation->admirer;
  sceneObject()->SetActive(courted);
}

void RelationshipPartnerAnimated::PlayAnimation() {
  if (!isShown()) return;
  ++_plays;
  if (_animator) _animator->SetTrigger(kPlayTrigger);
}

// Drops a pending trigger only; visibility and play count stay.
void RelationshipPartnerAnimated::Clear() {
  if (_animator) _animator->ResetTrigger(kPlayTrigger);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRelationshipPartnerAnimatedRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RelationshipPartnerAnimated>("RelationshipPartnerAnimated");
  return true;
}();
}  // namespace
