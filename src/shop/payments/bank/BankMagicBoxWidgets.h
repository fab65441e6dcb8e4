#pragma once
// The magic boxes in the bank: the widget that sells the first box on the spot (kind 3 of the bank
// widgets), its item with the box's products, price and discount, and the teaser with the boxes'
// countdown whose button opens the magic boxes dialog.

#include <functional>
#include <string>
#include <vector>

#include "shop/payments/bank/BankWidgetController.h"
#include "data/config/MagicBoxPackData.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {
class MagicBoxesController;
namespace Widgets {
class PopupWithText;
}
}  // namespace Vorl

namespace Vorl::Payments {

class BankWidgetViewMagicBoxItemTMP : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const MagicBoxPackData& magicBoxPack, std::function<void(const std::string&)> purchase);
  void SetButtonInteractable(bool value);
  void AnimationPlay(std::function<void()> completed);
  const std::vector<ProductBasic>& products() const { return _products; }
  const std::vector<ProductSlotWithHint*>& slots() const { return _slots; }
  engine::Text* priceText() const { return _buyButtonText; }
  engine::Button* buyButton() const { return _buyButton; }
  bool isSpinnerShown() const;

 protected:
  void OnCreated() override;

 private:
  // The slots of the box's products: the coins in their own slot, the others from the pool.
  void InitializeProducts();
  engine::Routine WaitInAppInitialized();
  void InitializeStoreInfo();
  void OnProductPressed(ProductSlotWithHint& slot);

  VORL_OPTIONAL_PART(engine::SceneObject, _productContainer);
  engine::SceneObject* _productSlotTemplate = nullptr;
  VORL_DECLARED_OPTIONAL_PART(ProductSlotWithHint, _coinsProductItem);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _productHint);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buyButtonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
  std::vector<engine::RectTransform*> _productTransforms;
  std::vector<ProductBasic> _products;
  MagicBoxPackData _magicBoxPack;
  ProductSlots _pool;
  std::vector<ProductSlotWithHint*> _slots;
  std::function<void(const std::string&)> _purchase;
  engine::RoutineHandle _storeWait;
  bool _bound = false;
};

class BankWidgetViewSingleMagicBox : public BankWidgetViewBase {
 public:
  void Initialize();
  void InitializeItems(const MagicBoxPackData& magicBoxPack, std::function<void(const std::string&)> purchase);
  void PurchasePack(const std::string& sku);
  void OnPurchaseSuccess(const MagicBoxPackData& magicBoxPackData);
  void OnPurchaseFailed();
  void SubscribeEvents();
  void UnsubscribeEvents();
  int GetLeftTimer() const override;
  BankWidgetViewMagicBoxItemTMP* item() const { return _magicBoxItem; }

 protected:
  void OnCreated() override;
  void OnDeactivated() override { UnsubscribeEvents(); }
  void OnDestroying() override;

 private:
  void BindParts();
  MagicBoxesController* Boxes() const;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  BankWidgetViewMagicBoxItemTMP* _magicBoxItem = nullptr;
  uint64_t _successSubscription = 0;
  uint64_t _failedSubscription = 0;
  MagicBoxesController* _subscribed = nullptr;
};

// The teaser the bank shows when no widget kind is set but the magic boxes are to be shown.
class BankWidgetView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* fromPlc = "bankWidget";
  void Initialize(std::function<void()> onCLickWidget);
  void Clear();
  void OnClickMoreDetails();
  void OnTimerEnded();
  // Total hours, minutes and seconds without leading zeros: "26:4:5".
  static std::string OnTimeConvert(Utils::TimeSpan timeSpan);
  Widgets::Timer* timer() const { return _timer; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  std::function<void()> _onClickCallBack;
  uint64_t _endSubscription = 0;
  VORL_OPTIONAL_BUTTON(_detailsButton, OnClickMoreDetails());
};

}  // namespace Vorl::Payments
