#pragma once
#include <cstdint>
#include <memory>

#include "ui/widgets/ValuePanel.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class PlayerStatsReadOnly;
class MobilePayments;
namespace Config {
struct TimedSale;
}
namespace UI {
class SaleSticker;
}

// The player's coins in the header. While the reward flights count it up by hand it neither
// follows the money event nor stays under the dialogs.
class CoinsPanel : public UI::ValuePanel, public virtual UI::DeclaredParts {
 public:
  void BringToFront();
  void PullBack();
  bool isInFront() const { return _inFront; }
  // The coin panel on screen now (the last one enabled), or none.
  static CoinsPanel* currentVisible();
  // The sticker of the coins sale that runs now (the first that holds: the coins sale, the coins xN
  // sale, a sale bonus on a coin pack), or none; refreshed when the packs change, the store starts
  // and the sale ends.
  void UpdateSaleSticker();
  // The panel's sticker part; a panel may have none.
  UI::SaleSticker* saleSticker();

 protected:
  void OnShown() override;
  void Start() override;
  void OnHidden() override;
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;
  void OnWillManuallyChanged() override;
  void OnValueUpdatedFromSource() override;

 private:
  void OnMoneyChanged(const uint64_t& money);
  void Lift(bool lifted);
  void WatchSaleEnd(std::shared_ptr<Config::TimedSale> sale);
  void UnsubscribeSticker();

  std::shared_ptr<PlayerStatsReadOnly> _player;
  uint64_t _moneySubscription = 0;
  bool _inFront = false;
  bool _liftedByCaller = false;
  VORL_DECLARED_OPTIONAL_PART(UI::SaleSticker, _saleSticker);
  // The facade's events while enabled (dropped unused once the facade has gone).
  MobilePayments* _payments = nullptr;
  std::weak_ptr<char> _paymentsLife;
  uint64_t _packsSub = 0;
  uint64_t _storeSub = 0;
  // The sale whose end refreshes the sticker; held, so its event outlives the registration.
  std::shared_ptr<Config::TimedSale> _watchedSale;
  uint64_t _saleEndSub = 0;
};

}  // namespace Vorl
