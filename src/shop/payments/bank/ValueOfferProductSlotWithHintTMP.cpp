/*
 * Adds to the base product slot a press that tells the owner what was pressed and where.
 * Initialize stores the owner's callback, lets the base slot set up type and count, and routes the
 * base's press event to OnProductPressed. That measures the slot on screen at the moment of the
 * press, so a slot that has been scrolled reports its present place. One form hands back the whole
 * product record, the other just the type.
 */
#include "shop/payments/bank/ValueOfferProductSlotWithHintTMP.h"

#include <limits>

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Vorl::FeatureDialogs {

namespace {

// The picture the slot shows, loaded or its own big one.
engine::RectTransform* ValueOfferSlotIcon(const Payments::ProductSlotWithHint& slot) {
  // The helper takes a list of non-const slots, hence the cast. front() needs a non-empty answer
  // for this one-slot list.
  return Payments::ProductSlots::Transforms({const_cast<Payments::ProductSlotWithHint*>(&slot)}).front();
}

engine::Rect ValueOfferSlotRect(const Payments::ProductSlotWithHint& slot) {
  const engine::RectTransform* rect = engine::RectTransform::Of(slot.sceneObject());
  // A slot without a rect transform reports a default rectangle, and the press still goes through.
  return rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect();
}

}  // namespace

int32_t ValueOfferProductSlotWithHintTMP::SlotCount(uint64_t count) {
  // Compared as 64-bit before narrowing: 3,000,000,000 becomes 2,147,483,647, where a bare cast
  // would typically turn it into a negative count.
  return count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                              : static_cast<int32_t>(count);
}

void ValueOfferProductSlotWithHintTMP::Initialize(const ProductBasicWithHint& productBasic, int32_t count, ProductSize size,
                                                  Pressed onPressed) {
  _productBasic = productBasic;
  _onPressed = std::move(onPressed);
  ProductSlotWithHint::Initialize(productBasic.id, count, size);
  // Assigned, not added, so a refilled slot keeps one handler. Capturing this is enough because
  // the slot itself holds the function.
  ProductSlotWithHint::onPressed = [this](ProductSlotWithHint&) { OnProductPressed(); };
}

engine::RectTransform* ValueOfferProductSlotWithHintTMP::GetProductTransform() const { return ValueOfferSlotIcon(*this); }

void ValueOfferProductSlotWithHintTMP::OnProductPressed() {
  // An empty callback makes the press do nothing.
  if (_onPressed) _onPressed(_productBasic, ValueOfferSlotRect(*this));
}

void ValueOfferProductSlotWithHint::Initialize(ProductType productType, int32_t count, ProductSize size, Pressed onPressed) {
  _onPressed = std::move(onPressed);
  ProductSlotWithHint::Initialize(productType, count, size);
  ProductSlotWithHint::onPressed = [this](ProductSlotWithHint&) { OnProductPressed(); };
}

engine::RectTransform* ValueOfferProductSlotWithHint::GetProductTransform() const { return ValueOfferSlotIcon(*this); }

void ValueOfferProductSlotWithHint::OnProductPressed() {
  // The type is asked of the base slot, so this form needs no copy of its own.
  if (_onPressed) _onPressed(productType(), ValueOfferSlotRect(*this));
}

}  // namespace Vorl::FeatureDialogs

namespace {
// The local image form adds no code, yet needs its own registration to be found under its own
// name.
[[maybe_unused]] const bool kValueOfferProductSlotsRegistered = [] {
  using namespace Vorl::FeatureDialogs;
  engine::ComponentRegistry::Register<ValueOfferProductSlotWithHintTMP>("ValueOfferProductSlotWithHintTMP");
  engine::ComponentRegistry::Register<ValueOfferProductSlotWithHintTMPLocalImage>("ValueOfferProductSlotWithHintTMPLocalImage");
  engine::ComponentRegistry::Register<ValueOfferProductSlotWithHint>("ValueOfferProductSlotWithHint");
  return true;
}();
}  // namespace
