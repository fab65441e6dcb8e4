#pragma once
// The routes screen's buy panel of a paid location or dialog: its title, description and button
// with the price, and the coins beside it. A tap buys only with the coins the server last reported;
// short of them it opens the not-enough-money dialog with what is missing.

#include <cstdint>
#include <functional>
#include <optional>

#include "data/config/DatingRoutesConfigRecords.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

// True when `coins` pay the content's price (content without a price costs nothing here).
bool DatingRoutesCoinsPay(const Config::DatingRoutesPaidContent& content, uint64_t coins);

class DatingRoutesPaidDialogPanel {
 public:
  // The not-enough-money reason of a dialog's purchase, which a location's purchase gives too.
  static constexpr int32_t kBuyDialogReason = 11;
  // The panel's parts in the screen's layout; any may be missing (then only the state is kept).
  struct Parts {
    engine::SceneObject* root = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Text* buttonPriceText = nullptr;
    // The coins shown beside the panel.
    engine::SceneObject* coinsPanel = nullptr;
  };
  using BuyAction = std::function<void(bool isDialog)>;

  void Bind(const Parts& parts) { _parts = parts; }
  // The player's coins, as the server last reported them.
  std::function<uint64_t()> coins;
  // Opens the not-enough-money dialog with the reason and the missing amount; none: nothing opens.
  std::function<void(int32_t reason, int64_t missing)> onNotEnoughMoney;

  // Shows the content's texts and price; the buy button runs `buyAction` with `isDialog`.
  void Initialize(const Config::DatingRoutesPaidContentInfo& paidContentInfo, bool isDialog, BuyAction buyAction);
  // Shows the panel with its coins, or hides it; hidden, a stale tap buys nothing.
  void SetActive(bool value);
  // Buys the content when the coins pay it (true); otherwise tells what is missing (false).
  bool TryBuy(const Config::DatingRoutesPaidContentInfo& paidContentInfo);
  void OnBuyPressed();

  bool shown() const { return _shown; }
  bool isDialog() const { return _isDialog; }
  const std::optional<Config::DatingRoutesPaidContentInfo>& paidContentInfo() const { return _paidContentInfo; }

 private:
  Parts _parts;
  bool _shown = false;
  bool _isDialog = false;
  BuyAction _buyAction;
  std::optional<Config::DatingRoutesPaidContentInfo> _paidContentInfo;
};

}  // namespace Vorl
