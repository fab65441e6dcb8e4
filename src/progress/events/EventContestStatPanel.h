#pragma once
#include <cstdint>

#include "ui/widgets/ValuePanel.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class EventContestController;
class EventContestCanGetRewardHint;

// The event currency the player holds, in the header while the seasonal event runs, with the
// event's countdown, a double-points mark, and the reward badge, while which it shines.
class EventContestStatPanel : public UI::ValuePanelWithTimer, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool value);
  void BringToFront() override;
  void PullBack() override;
  // Lifted above the other UI by a caller (a fly to the panel lifts it without counting here).
  bool bringToFrontManually() const { return _bringToFrontManually; }
  void UpdateValue() override;
  // The badge decides; the panel shines exactly while it shows.
  void CheckGetPrizeEventContestHint();
  bool shining() const { return _shining; }
  void SetShining(bool value);

 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnWillManuallyChanged() override;
  void OnValueUpdatedFromSource() override;
  void OnCancelledManuallyChange() override;

 private:
  void OnCurrencyChanged();
  void RemoveRewardHandlers();
  EventContestController* _subscribed = nullptr;
  EventContestController* _rewardsOf = nullptr;
  uint64_t _rewardHandler = 0;
  uint64_t _tryHandler = 0;
  VORL_DECLARED_OPTIONAL_PART(EventContestCanGetRewardHint, _prizeHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _x2Icon);
  VORL_OPTIONAL_PART(engine::SceneObject, _particleSystem);
  bool _shining = false;
  bool _bringToFrontManually = false;
};

}  // namespace Vorl
