/*
 * Turns a magic box's configuration into the product list and set count its pages show, and starts
 * the flight of bought products from their slots.
 */
#include "dialogs/shop/MagicBoxPageSupport.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "net/records/GoodsRecords.h"
#include "net/records/StoreProductRecords.h"
#include "shop/payments/bank/OfferPackItemView.h"

namespace Vorl::FeatureDialogs {

std::vector<ProductBasic> MagicBoxProductsOf(const Config::MagicBox& box) {
  // The count is checked before the cast to uint64_t, since a negative one would wrap to a huge
  // amount.
  std::vector<ProductBasic> products;
  for (const Config::SaleBonusProduct& product : box.products)
    if (product.count > 0) products.push_back({static_cast<uint64_t>(product.count), product.productId});
  return products;
}

size_t MagicBoxSetsOf(const Config::MagicBox& box) {
  size_t frames = 0, hats = 0, icons = 0;
  for (const ExpiredGood& good : box.set) {
    if (good.type == Artifact::Type::Frames) ++frames;
    if (good.type == Artifact::Type::Hats) ++hats;
    if (good.type == Artifact::Type::Icons) ++icons;
  }
  // With 3 frames, 2 hats and 1 icon this gives 3; goods of other types don't count, and an empty
  // set gives 0.
  return std::max({frames, hats, icons});
}

void FlyMagicBoxProducts(Payments::OfferPackItemView* pack, const std::vector<ProductBasic>& products, std::function<void()> onFinished) {
  FlyMagicBoxProducts(pack ? pack->slots() : std::vector<Payments::ProductSlotWithHint*>(), products, std::move(onFinished));
}

void FlyMagicBoxProducts(const std::vector<Payments::ProductSlotWithHint*>& slots, const std::vector<ProductBasic>& products,
                         std::function<void()> onFinished) {
  std::vector<engine::RectTransform*> from;
  for (const ProductBasic& product : products) {
    // The list keeps one entry per product, in the same order, so a product without a slot adds a
    // null. Two products of one kind both start from the first matching slot.
    engine::RectTransform* slotRect = nullptr;
    for (Payments::ProductSlotWithHint* slot : slots)
      if (slot && slot->productType() == product.id && !slotRect) slotRect = engine::RectTransform::Of(slot->sceneObject());
    from.push_back(slotRect);
  }
  Payments::FlyProducts(products, from, std::move(onFinished));
}

}  // namespace Vorl::FeatureDialogs
