#pragma once
// A product's slot with its picture, its count and a hint bubble text (premium counts as days),
// and the pool of such slots that an offer item lays its products out with.

#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "net/records/ProductBasic.h"
#include "ui/widgets/ValueOfferProductIconsData.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {
enum class ProductSize;
}

namespace Vorl::Payments {

class ProductSlotWithHint : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  void Initialize(ProductType productType, int32_t count, ProductSize size);
  void ChangeCountText(const std::string& countText);
  RemoteRawImage* icon() const { return _icon; }
  // A slot whose layout sets `isLocalImage` shows the big picture its `productIcons` table gives
  // the type in `_image`, and loads nothing.
  engine::Image* image() const { return _image; }
  bool isLocalImage() const { return _isLocalImage; }
  ProductType productType() const { return _productType; }
  int32_t count() const { return _count_; }
  engine::Text* countText() const { return _count; }
  engine::Text* hintText() const { return _hintPopupText; }
  // The slot's press; the owner shows the hint.
  std::function<void(ProductSlotWithHint&)> onPressed;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  bool _isLocalImage = false;
  ValueOfferProductIconsData _iconsData;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _count);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintPopup);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintPopupText);
  // The slot's own press raises onPressed.
  VORL_OPTIONAL_BUTTON(_button, if (onPressed) onPressed(*this));
  ProductType _productType = ProductType::Unknown;
  int32_t _count_ = 0;
  bool _bound = false;
};

// The slots an item shows its products in, made from the item's template and kept for the next
// fill. Coins go to the item's own coins slot when it has one.
class ProductSlots {
 public:
  // The slots in product order; a product without a slot (no template) is skipped.
  std::vector<ProductSlotWithHint*> Fill(const std::vector<ProductBasic>& products, engine::SceneObject* slotTemplate,
                                         engine::SceneObject* container, ProductSlotWithHint* coinsSlot, ProductSize size,
                                         std::function<void(ProductSlotWithHint&)> onPressed);
  // The slots' icon rectangles, where each product's flight starts.
  static std::vector<engine::RectTransform*> Transforms(const std::vector<ProductSlotWithHint*>& slots);
  const std::vector<ProductSlotWithHint*>& inUse() const { return _productsList; }

 private:
  std::vector<ProductSlotWithHint*> _productSlotsPool;
  std::vector<ProductSlotWithHint*> _productsList;
};

}  // namespace Vorl::Payments
