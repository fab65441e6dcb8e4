#pragma once
// What the reward-track dialogs share: the track they show, whose end closes them; a level's
// prize collected through the track service (the row redrawn and the prize flying only once the
// server agreed); and the close lock of a track that must be seen first.

#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/PassDialogs.h"
#include "engine/loop/Routine.h"
#include "progress/pass/RewardTrackModel.h"
#include "ui/framework/Framework.h"

namespace Vorl {
struct DialogsCollaborators;
}

namespace Vorl::FeatureDialogs {

class RewardTrackDialogCore {
 public:
  ~RewardTrackDialogCore() { Clear(); }
  // Shows `model`; `onCompleted` runs when the track ends while it is shown.
  void Keep(std::shared_ptr<RewardTrackModel> model, std::function<void()> onCompleted);
  // Lets go of the track's end.
  void Clear();
  const std::shared_ptr<RewardTrackModel>& model() const { return _rewardTrackModel; }
  // Collects the prize of `level` of the kept track: on success `updated` gets the level as it is
  // now, then `onComplete(true)`, then the queued prize flights start; on failure (or without a
  // service or such a level) `onComplete(false)`. `alive` ends with the dialog: an answer after it
  // only reports.
  void Collect(const DialogsCollaborators* game, const RewardTrackLevel& level, std::function<void(const RewardTrackLevel&)> updated,
               std::function<void(bool)> onComplete, std::weak_ptr<void> alive) const;

 private:
  std::shared_ptr<RewardTrackModel> _rewardTrackModel;
  uint64_t _completedRegistration = 0;
};

// Locked for a number of seconds from Start; the wait runs on the routine host, so it also runs
// for a view that is not active yet.
class RewardTrackCloseLock {
 public:
  ~RewardTrackCloseLock() { Stop(); }
  void Start(int32_t seconds);
  void Stop();
  bool locked() const { return *_locked; }

 private:
  static engine::Routine CheckLockedCoroutine(std::shared_ptr<bool> locked, int32_t seconds);
  std::shared_ptr<bool> _locked = std::make_shared<bool>(false);
  int32_t _closeDelay = 0;
  engine::RoutineHandle _wait;
};

// The model of a track dialog, shown with its track (RewardTrackDialogShowParameters, which the
// view fills from): it keeps the track while shown (the track's end runs OnCompleted) and collects
// a level's prize through the track service, redrawing the level's row of its view
// (TView::UpdateLevelView) once the server agreed.
template <class TView>
class ATrackDialog : public UI::ADialogWith<RewardTrackDialogShowParameters, TView> {
  using Base = UI::ADialogWith<RewardTrackDialogShowParameters, TView>;

 public:
  void OnHide() override {
    Clear();
    Base::OnHide();
  }
  void OnHideClick() override {
    Clear();
    Base::OnHideClick();
  }
  void Clear() { _track.Clear(); }
  const std::shared_ptr<RewardTrackModel>& rewardTrackModel() const { return _track.model(); }
  void OnGetReward(const RewardTrackLevel& level, std::function<void(bool)> onComplete) {
    this->SendPopupButtonClick("get_reward", std::to_string(level.level));
    std::weak_ptr<ATrackDialog> weak = std::static_pointer_cast<ATrackDialog>(this->shared_from_this());
    _track.Collect(
        DialogsCollaborators::Of(this->_links), level,
        [weak](const RewardTrackLevel& received) {
          auto dialog = weak.lock();
          if (auto* view = dialog ? dialog->_view() : nullptr) view->UpdateLevelView(received);
        },
        std::move(onComplete), weak);
  }
  virtual void OnCompleted(RewardTrackEventType) {
    Clear();
    if (auto* view = this->_view()) view->Hide();
  }

 protected:
  // A show with a track keeps it; its end closes the dialog.
  void OnParameter(const RewardTrackDialogShowParameters& shown) override {
    if (shown.rewardTrackModel) KeepTrack(shown.rewardTrackModel);
  }
  void KeepTrack(std::shared_ptr<RewardTrackModel> model) {
    std::weak_ptr<ATrackDialog> weak = std::static_pointer_cast<ATrackDialog>(this->shared_from_this());
    _track.Keep(std::move(model), [weak] {
      if (auto dialog = weak.lock()) dialog->OnCompleted(dialog->rewardTrackModel()->eventType);
    });
  }

 private:
  RewardTrackDialogCore _track;
};

}  // namespace Vorl::FeatureDialogs
