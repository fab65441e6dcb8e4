#pragma once
// The bank's coin pack as the sticker album offers it: the pack with the album stickers its sale
// bonus gives. The shop supplies the component; the album hands it the pack and its purchase. The
// cell buys nothing itself and credits nothing: the coins and the stickers come with the server's
// answer to the verified purchase.
#include <functional>
#include <memory>
#include <string>

#include "data/config/BankPackData.h"

namespace Vorl::Widgets {

class StickerCoinPack {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const std::string&)>;
  // The owner's purchase of the pack's product with its sale bonus; it reports one of the two ends.
  using Purchase = std::function<void(const std::string& sku, std::shared_ptr<Config::SaleBonus> saleBonus, Success onSucceed,
                                      Failure onFailed)>;

  virtual ~StickerCoinPack() = default;
  virtual void SetPurchase(Purchase purchase) = 0;
  // The pack's bonus info button was pressed.
  virtual void SetBonusPressed(std::function<void(const std::string& sku)> pressed) = 0;
  virtual void SetDataWithSticker(const Payments::BankPackData& pack) = 0;
  virtual void SetShown(bool shown) = 0;
};

}  // namespace Vorl::Widgets
