#pragma once
#include <cstdint>

#include "ui/widgets/ValuePanel.h"

namespace Vorl {

class EventContestController;

// The event currency the player holds, in the header while the seasonal event runs.
class EventContestStatPanel : public UI::ValuePanelWithTimer {
 public:
  void SetActive(bool value);
  void BringToFront() override;
  void PullBack() override;

 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  void OnCurrencyChanged();
  EventContestController* _subscribed = nullptr;
};

}  // namespace Vorl
