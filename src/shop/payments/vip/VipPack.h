#pragma once
// One super-VIP pack tile of the VIP screens: the price for the period, the price per week, the
// discount sticker, and the buy control that hands the pack to the screen's purchase.

#include <cstdint>
#include <functional>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "shop/payments/vip/VipPackData.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
class OpacityGroup;
}  // namespace engine

namespace Vorl::Payments {

class VipPack : public Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using PurchaseAction = std::function<void(const std::string& sku, std::function<void()> onSucceed,
                                            std::function<void(const std::string&)> onFailed)>;

  void Initialize(const VipPackData& data);
  // Fully shown or fully transparent (the tile keeps its place).
  void SetVisible(bool visible);
  bool visible() const { return _visible; }
  const VipPackData& data() const { return _data; }
  engine::Button* buyButton() const { return _buyButton; }
  // A purchase started from this tile has not reported its end yet.
  bool isBuying() const;
  // The screen's purchase of this tile's product.
  PurchaseAction buyPack;

  void OnBuyButtonPressed();
  void OnPurchased();
  void OnFailed(const std::string& error);

  // Whole days of a pack's VIP time in seconds.
  static uint32_t DaysOf(double vipTime);
  // "{amount} days", or "{amount} months" for more than 30 days while the subscription module is on.
  static std::string GetDaysText(uint32_t days, bool isVipSubscriptionEnabled);
  // The store's price text with its number replaced by the price of one week. A pack shorter than
  // a week counts as one week, so its weekly price is its whole price.
  static std::string WeeklyPriceText(const std::string& localizedPriceString, double localizedPrice, uint32_t days);
  // A price with at most two decimals, ties to the even neighbour, trailing zeros dropped.
  static std::string FormatPrice(double value);
  // "{0}%" of a discount above 0; empty otherwise.
  static std::string StickerText(double discount);

 protected:
  void OnCreated() override;

 private:
  VipPackData _data;
  bool _visible = true;
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _costInWeek);
  VORL_PART(engine::Button, _buyButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _sticker);
  VORL_OPTIONAL_PART(engine::Text, _stickerText);
  engine::OpacityGroup* _canvasGroup = nullptr;
  UI::RequestControls _presses;
};

}  // namespace Vorl::Payments
