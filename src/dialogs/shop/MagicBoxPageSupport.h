#pragma once
// What the pages of a magic box share (the magic boxes' and the remarketing box's): the products it
// brings, its goods counted as sets, and the flight of what was bought from the pack's slots.

#include <cstddef>
#include <functional>
#include <vector>

#include <string>
#include <utility>

#include "net/records/CompetitionRecords.h"
#include "net/records/ProductBasic.h"
#include "shop/payments/bank/OfferPackItemView.h"

namespace Vorl::FeatureDialogs {

// The box's products and its price on the buy button.
class MagicBoxPackView : public Payments::OfferPackItemView {
 public:
  void Show(const std::string& sku, const std::vector<ProductBasic>& products, Purchase purchase) { Fill(sku, products, std::move(purchase)); }
};

// The box's products with a count, in its order.
std::vector<ProductBasic> MagicBoxProductsOf(const Config::MagicBox& box);
// Set k holds the k-th frame, hat and icon: as many sets as the most of one kind.
size_t MagicBoxSetsOf(const Config::MagicBox& box);
// One flight per product from the first slot of its kind on the pack (none when it has none), then
// `onFinished`.
void FlyMagicBoxProducts(Payments::OfferPackItemView* pack, const std::vector<ProductBasic>& products, std::function<void()> onFinished);
// The same from the first of `slots` of each product's kind.
void FlyMagicBoxProducts(const std::vector<Payments::ProductSlotWithHint*>& slots, const std::vector<ProductBasic>& products,
                         std::function<void()> onFinished);

}  // namespace Vorl::FeatureDialogs
