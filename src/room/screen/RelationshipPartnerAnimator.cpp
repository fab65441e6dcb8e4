/*
 * Runs one endless countdown over borrowed seat pointers. The routine uses this object's members
 * after each wait, so the destructor must stop it.
 */
#include "room/screen/RelationshipPartnerAnimator.h"

#include "core/reactive/CoroutinesHost.h"
#include "room/screen/PlayerSlot.h"

namespace Vorl::Room {

using Merovint::Utils::CoroutinesHost;

RelationshipPartnerAnimator::~RelationshipPartnerAnimator() { CoroutinesHost::StopCoroutine(_loop); }

void RelationshipPartnerAnimator::Initialize(std::vector<PlayerSlot*> playerSlots, int interval, bool isResuming) {
  _playerSlots = std::move(playerSlots);
  _interval = interval;
  CoroutinesHost::StopCoroutine(_loop);
  _loop = CoroutinesHost::StartCoroutine(Loop(isResuming));
}

engine::Routine RelationshipPartnerAnimator::Loop(bool isResuming) {
  // Each cycle after a play starts afresh; only the first may resume.
  for (bool resume = isResuming;; resume = false) {
    // With an interval of 20, a fresh cycle plays after 5 + 20 = 25 seconds; resuming with 7 left
    // plays after 7.
    if (!resume) {
      _currentInterval = _interval;
      co_await engine::WaitSeconds(ANIMATION_DELAY);
    }
    while (_currentInterval >= 1) {
      co_await engine::WaitSeconds(TICK);
      --_currentInterval;
    }
    for (PlayerSlot* slot : _playerSlots)
      if (slot) slot->PlayAnimation();
  }
}

// The seconds left are not reset, so a later Initialize can resume from them.
void RelationshipPartnerAnimator::Clear() {
  CoroutinesHost::StopCoroutine(_loop);
  _loop = {};
  for (PlayerSlot* slot : _playerSlots)
    if (slot) slot->ClearAnimation();
}

}  // namespace Vorl::Room
