/*
 * Holds one track for a dialog, forwards its end, collects level prizes and times the close lock.
 * Keep subscribes to the track's completion and Clear ends that subscription, while Collect sends
 * a level to the track service and reports through callbacks that may run after the dialog is
 * gone. The lock shares its flag with the waiting routine, so the routine can write it whatever
 * happens to the lock object.
 */
#include "dialogs/progress/RewardTrackDialogCore.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Scene.h"
#include "progress/pass/RewardTrackService.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::FeatureDialogs {

using Merovint::Utils::CoroutinesHost;

void RewardTrackDialogCore::Keep(std::shared_ptr<RewardTrackModel> model, std::function<void()> onCompleted) {
  // Must come before the model is replaced, since the old registration is removed through the old
  // model.
  Clear();
  _rewardTrackModel = std::move(model);
  if (!_rewardTrackModel) return;
  _completedRegistration = _rewardTrackModel->onCompleted.Add([onCompleted = std::move(onCompleted)](const RewardTrackEventType&) {
    if (onCompleted) onCompleted();
  });
}

void RewardTrackDialogCore::Clear() {
  // The model itself is kept, so model() still answers after Clear.
  if (_rewardTrackModel && _completedRegistration) _rewardTrackModel->onCompleted.RemoveRegistration(_completedRegistration);
  _completedRegistration = 0;
}

void RewardTrackDialogCore::Collect(const DialogsCollaborators* game, const RewardTrackLevel& level, std::function<void(const RewardTrackLevel&)> updated,
                                    std::function<void(bool)> onComplete, std::weak_ptr<void> alive) const {
  RewardTrackService* service = game ? game->rewardTrackService : nullptr;
  RewardTrackLevel* current = _rewardTrackModel ? _rewardTrackModel->FindLevel(level.level) : nullptr;
  if (!service || !current) {
    if (onComplete) onComplete(false);
    return;
  }
  // Both answers need the one callback, so it is moved into shared storage.
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
  const int32_t levelId = level.level;
  std::weak_ptr<RewardTrackModel> track = _rewardTrackModel;
  service->ReceiveReward(
      _rewardTrackModel->eventType, *current,
      [alive, track, levelId, updated = std::move(updated), done] {
        // Looked up again by id, because the level list may have changed while the server was
        // asked.
        auto model = track.lock();
        const RewardTrackLevel* received = model ? model->FindLevel(levelId) : nullptr;
        if (!alive.expired() && received && updated) updated(*received);
        if (*done) (*done)(true);
        if (auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true)) animator->Flush(nullptr, nullptr);
      },
      [done](const std::string& error) {
        Logg::LogWarning("[RewardTrackDialog] The prize was not collected: " + error);
        if (*done) (*done)(false);
      });
}

void RewardTrackCloseLock::Start(int32_t seconds) {
  // An older wait left running would unlock the new lock too early.
  Stop();
  _closeDelay = seconds;
  *_locked = _closeDelay > 0;
  // Zero or negative seconds leave the lock open and start no wait.
  if (*_locked) _wait = CoroutinesHost::StartCoroutine(CheckLockedCoroutine(_locked, _closeDelay));
}

void RewardTrackCloseLock::Stop() { CoroutinesHost::StopCoroutine(_wait); }

engine::Routine RewardTrackCloseLock::CheckLockedCoroutine(std::shared_ptr<bool> locked, int32_t seconds) {
  co_await engine::WaitSeconds(static_cast<float>(seconds));
  *locked = false;
}

}  // namespace Vorl::FeatureDialogs
