#pragma once
// A value offer's content as a tile: its products in the layout's slots, its cosmetic sets, its
// special bonuses, its value and packs-left labels, and the store price on its buy button. The
// price comes once the store is ready; a store that stays away for 15 seconds closes the owner
// (when it gave a way to), and the tile then keeps its layout's texts.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class ScrollPane;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class ExpiredGoodReadOnly;
class ValueOfferSetViewTMP;
}  // namespace Vorl
namespace Vorl::Payments {
class ProductSlotWithHint;
}
namespace Vorl::Widgets {
class PopupWithText;
class VorlPassPopupInfo;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

class ValueOfferProductSlotWithHintTMP;
class ValueOfferSpecialProductsViewTMP;

class ValueOfferContentItemViewTMP : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using BuyAction = std::function<void(const std::string& sku, const std::vector<ProductBasic>& products,
                                       const std::vector<engine::RectTransform*>& productTransforms, bool fromClick)>;
  // The store wait's limit and step, in seconds of game time.
  static constexpr float kStoreWaitLimit = 15;
  static constexpr float kStoreWaitStep = 0.5f;

  virtual ~ValueOfferContentItemViewTMP();
  // Fills the tile; a press of its buy buttons calls `buyAction`. `hideDialog` may be empty.
  void Initialize(const Config::ValueOfferContent& valueOfferContent, BuyAction buyAction, std::function<void()> hideDialog);
  // The main buy button only.
  void SetButtonInteractable(bool value);
  // The icons of the shown products, in product order: where their flights start.
  const std::vector<engine::RectTransform*>& productTransforms() const { return _productTransforms; }
  // The filled slots in product order.
  const std::vector<Payments::ProductSlotWithHint*>& slots() const { return _filledSlots; }
  // The owner's popups, used where the layout has none of its own.
  void SetPopups(Widgets::PopupWithText* productHint, Widgets::PopupWithText* specialHint, Widgets::VorlPassPopupInfo* popupInfo);

  engine::Button* buyButton() const { return _buyButton; }
  engine::Button* buyFullButton() const { return _buyFullButton; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* oldPriceText() const { return _oldPriceText; }
  engine::Text* buyForText() const { return _buyForText; }
  engine::Text* valueText() const { return _valueText; }
  engine::Text* labelNText() const { return _labelNText; }
  engine::Text* labelText() const { return _labelText; }
  Widgets::PopupWithText* productHint() const { return _productHint; }
  ValueOfferSpecialProductsViewTMP* specialProductsView() const { return _specialProductsView; }
  ValueOfferSetViewTMP* setView() const { return _setView; }
  const std::string& sku() const { return _valueOfferContent.sku; }
  bool isSpinnerShown() const;
  bool isWaitingForStore() const;

  // The store's price times the content's value as a plain number of the current culture; empty
  // when that is not above nothing.
  static std::string OldPriceText(double storePrice, float valueAsNumber);
  // The price line: the price, after "buy for" unless the button is a short one.
  static std::string PriceText(const std::string& localizedPrice, bool isShortTextButton);

 protected:
  void OnCreated() override;
  virtual void InitializeProducts(const std::vector<ProductBasicWithHint>& products);
  virtual void HideProductItems();
  // Fills `slots` with the products in order; those beyond the slots are dropped, logged.
  void FillSlots(const std::vector<ValueOfferProductSlotWithHintTMP*>& slots, const std::vector<ProductBasicWithHint>& products,
                 const char* overflowError);
  // The slots below `holder`, in layout order.
  static std::vector<ValueOfferProductSlotWithHintTMP*> SlotsUnder(engine::SceneObject* holder);
  void ShowSlots(const std::vector<ValueOfferProductSlotWithHintTMP*>& slots, bool value);

  std::vector<ValueOfferProductSlotWithHintTMP*> _productSlots;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _productSlotsHolder, "_productSlots");
  // The plain form always names a product by its type's hint, and leaves the bonuses' visibility
  // to the layout.
  bool _plainForm = false;

 private:
  void BindParts();
  engine::Routine WaitStore();
  engine::Routine ScrollToStart();
  void ShowStoreInfo();
  void OnProductPressed(const ProductBasicWithHint& product, engine::Rect rect);
  void OnSetViewPressed(const ExpiredGoodReadOnly* good, engine::Rect rect);
  void OnBuyPressed();

  Config::ValueOfferContent _valueOfferContent;
  std::function<void()> _hideDialog;
  BuyAction _buyAction;
  std::vector<engine::RectTransform*> _productTransforms;
  std::vector<Payments::ProductSlotWithHint*> _filledSlots;
  VORL_DECLARED_OPTIONAL_PART(ValueOfferSetViewTMP, _setView);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buyForText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _labelNText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _labelText);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_OPTIONAL_PART(engine::Button, _buyFullButton);
  bool _isShortTextButton = false;
  // The item's own product hint, else the owner's.
  Widgets::PopupWithText* _productHint = nullptr;
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _ownProductHint, "_productHint");
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_DECLARED_OPTIONAL_PART(ValueOfferSpecialProductsViewTMP, _specialProductsView);
  VORL_DECLARED_OPTIONAL_PART(engine::ScrollPane, _scrollRect);
  engine::RoutineHandle _storeWait;
  engine::RoutineHandle _scroll;
  bool _waitingForStore = false;
  bool _bound = false;
};

// The tile that shows a pair of products big; any other count goes to the normal slots. Its
// pass mark shows on a premium season for a pack with pass points, its gradient follows the
// player's gender.
class ValueOfferContentItemViewTMPBigItem : public ValueOfferContentItemViewTMP {
 public:
  static constexpr size_t BigProductCount = 2;
  bool bigSlotsShown() const;

 protected:
  void OnCreated() override;
  void InitializeProducts(const std::vector<ProductBasicWithHint>& products) override;
  void HideProductItems() override;

 private:
  std::vector<ValueOfferProductSlotWithHintTMP*> _productSlotsBig;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _productSlotsBigHolder, "_productSlotsBig");
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassBonusIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _gradientForMale);
  VORL_OPTIONAL_PART(engine::SceneObject, _gradientForWoman);
};

class ValueOfferContentItemView : public ValueOfferContentItemViewTMP {
 public:
  ValueOfferContentItemView() { _plainForm = true; }
};

}  // namespace Vorl::FeatureDialogs
