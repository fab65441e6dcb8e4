#pragma once
#include <cstdint>
#include <memory>

#include "ui/lobby/top/ValuePanel.h"

namespace Vorl {

class PlayerStatsReadOnly;

// The player's coins in the header. While the reward flights count it up by hand it neither
// follows the money event nor stays under the dialogs.
class CoinsPanel : public UI::ValuePanel {
 public:
  void BringToFront();
  void PullBack();
  bool isInFront() const { return _inFront; }
  // The coin panel on screen now (the last one enabled), or none.
  static CoinsPanel* currentVisible();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;
  void OnWillManuallyChanged() override;
  void OnValueUpdatedFromSource() override;

 private:
  void OnMoneyChanged(const uint64_t& money);
  void Lift(bool lifted);

  std::shared_ptr<PlayerStatsReadOnly> _player;
  uint64_t _moneySubscription = 0;
  bool _inFront = false;
  bool _liftedByCaller = false;
};

}  // namespace Vorl
