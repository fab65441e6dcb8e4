#pragma once
// The coin bank: the store's coin packs with their prices, the player's balance, and the purchase
// of a pack. The bank credits nothing itself: the server's answer to the verified purchase sets
// the balance the coins panel shows.

#include <any>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "shop/payments/bank/BankPackData.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Text;
}
namespace Vorl::Payments {
class BankPack;
}

namespace Vorl::FeatureDialogs {

class BankDialogView;

class BankDialog : public UI::ADialogWithStatistics<BankDialogView> {
 public:
  VORL_UI_MODEL(BankDialog)
  // What the bank shows: opened from a place (its statistics' place); `packs` shows the packs as
  // given instead of the store's (a preview).
  struct ShowParameters {
    std::string fromPlace;
    std::vector<Payments::BankPackData> packs;
    bool preview = false;
  };
  // Kept after a hide, so the instance preloaded at start-up serves every show.
  bool destroyingOnHide() const override { return false; }
  // The purchase facade can sell.
  static bool CanShow();
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  // Buys the pack's product; the view tells the outcome.
  engine::Routine Buy(UI::ProgressStatePtr state, std::string sku);
  // The line the bank shows after a purchase ended.
  static std::string OutcomeText(const Merovint::Utils::ProgressState& state);

  bool isCoinsAnimating = false;

 private:
  std::string _fromPlace;
};

class BankDialogView : public UI::AnimatedAppearDialogView<BankDialog> {
 public:
  // The packs the store sells, in configuration order; a pack the store does not know is left out.
  void SetProductPacks(const std::vector<Payments::BankPackData>& packs);
  void ShowOutcome(const std::string& text);
  const std::vector<engine::Weak<Payments::BankPack>>& cells() const { return _cells; }

 private:
  void OnBuyPressed(Payments::BankPack& pack);

  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_PART(engine::Text, _statusText);
  VORL_BUTTON(_closeButton, HideClick());
  std::vector<engine::Weak<Payments::BankPack>> _cells;
};

}  // namespace Vorl::FeatureDialogs
