#pragma once
// A value offer's product slot: the product's picture and count; a press names the product and
// where the slot sits on screen, for the owner's hint. The plain form keeps only the type.

#include <cstdint>
#include <functional>

#include "engine/ui/Geometry.h"
#include "net/records/ProductBasic.h"
#include "ui/widgets/ProductSlotWithHint.h"

namespace engine {
class RectTransform;
}

namespace Vorl::FeatureDialogs {

class ValueOfferProductSlotWithHintTMP : public Payments::ProductSlotWithHint {
 public:
  using Pressed = std::function<void(const ProductBasicWithHint&, engine::Rect)>;
  virtual ~ValueOfferProductSlotWithHintTMP() = default;
  // A count beyond what the slot can tell is shown as the largest it can.
  virtual void Initialize(const ProductBasicWithHint& productBasic, int32_t count, ProductSize size, Pressed onPressed);
  // The icon's rectangle, where the product's flight starts; none without an icon.
  engine::RectTransform* GetProductTransform() const;
  // Bound to the slot's button.
  void OnProductPressed();
  const ProductBasicWithHint& productBasic() const { return _productBasic; }
  // The product's count as a slot tells it.
  static int32_t SlotCount(uint64_t count);

 private:
  ProductBasicWithHint _productBasic;
  Pressed _onPressed;
};

// The slot whose layout shows the big picture its icon table gives the type, loading nothing.
class ValueOfferProductSlotWithHintTMPLocalImage : public ValueOfferProductSlotWithHintTMP {};

class ValueOfferProductSlotWithHint : public Payments::ProductSlotWithHint {
 public:
  using Pressed = std::function<void(ProductType, engine::Rect)>;
  void Initialize(ProductType productType, int32_t count, ProductSize size, Pressed onPressed);
  engine::RectTransform* GetProductTransform() const;
  void OnProductPressed();

 private:
  Pressed _onPressed;
};

}  // namespace Vorl::FeatureDialogs
