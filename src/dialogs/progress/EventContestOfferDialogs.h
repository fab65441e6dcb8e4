#pragma once
// The event's paid offers: the single offer (its packs, its countdown) and the helix event's
// multiple offer (its packs and the free try, taken once a period), and their pack views. A pack
// is bought through the purchase facade, once a press; the server credits it (the verified
// purchase's status and its currency push), the dialog mirrors only what neither carries and
// flies what the pack gave.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/EventContestRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "dialogs/progress/EventContestDialogs.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
class EventContestController;
class EventContestOffersController;
namespace UI {
class ProductView;
}
namespace Widgets {
class Timer;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class EventContestSingleOfferPackView;

// The press of a pack's buy button: its sku, its products and the rectangles the flights start
// from (one for each product that has a slot).
using OfferItemPressed = std::function<void(const std::string& sku, const std::vector<ProductBasic>& products,
                                            const std::vector<engine::RectTransform*>& contents)>;

// One pack of the multiple offer: its title, its products, its price and old price, its discount.
class EventContestMultipleOfferPackView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::HelixOffer& pack, OfferItemPressed offerItemPressed);
  void SetInteractable(bool interactable);
  engine::Button* buyButton() const { return _buyButton; }
  const std::string& sku() const { return _pack.sku; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* oldPriceText() const { return _oldPriceText; }
  engine::Text* discountText() const { return _discountText; }
  const std::vector<UI::ProductView*>& productViews() const { return _productView; }
  std::vector<engine::RectTransform*> _productTransforms;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  void OnBuyPressed();
  std::vector<UI::ProductView*> _productView;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _productViewRoot, "_productView");
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _discountText);
  VORL_OPTIONAL_BUTTON(_buyButton, OnBuyPressed());
  Config::HelixOffer _pack;
  OfferItemPressed _offerItemPressed;
};

// An event offer, opened with the place it was opened from (the statistics' reference). Its view
// fills at the show, and the offers controller's end of the offer hides it. A pack is bought
// through the controller; only what the server's credit does not carry is mirrored.
template <class TView>
class AEventContestOfferDialog : public UI::ADialogWith<std::string, TView> {
 public:
  // The place it was opened from.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void OnHideClick() override;
  void SubscribeEvents();
  void UnSubscribeEvents();
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  void AddProduct(const ProductBasic& product);
  EventContestOffersController* offers() const;
  const std::string& fromParam() const { return _fromParam; }

 private:
  std::string _fromParam;
  EventContestOffersController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _completedSubscription = 0;
};

// The single offer. A bought pack ends the offer.
class EventContestSingleOfferDialogView;
class EventContestSingleOfferDialog : public AEventContestOfferDialog<EventContestSingleOfferDialogView> {
 public:
  VORL_UI_MODEL(EventContestSingleOfferDialog)
  // Over the box dialog it shows at once; elsewhere it waits its turn.
  bool queued() const override;
  void RemoveOffer();
  int GetLeftTimer() const;
};
class EventContestSingleOfferDialogView : public UI::AnimatedAppearDialogView<EventContestSingleOfferDialog> {
 public:
  void Fill();
  void OfferItemPressed(const std::string& sku, const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& contents);
  void PurchasePackSuccess();
  void PurchasePackFailed(const std::string& error);
  const std::vector<EventContestSingleOfferPackView*>& offerItems() const { return _offerItems; }

 private:
  void Bind();
  void SetPacksInteractable(bool interactable);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  std::vector<EventContestSingleOfferPackView*> _offerItems;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _offerItemsRoot, "_offerItems");
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasic> _products;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};


// The helix event's free try in the multiple offer: the take button while the try is due, else
// the countdown to it, which turns back into the take button at its end. A press hands the
// product and its picture's rectangle to the owner.
class EventContestFreeTryView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Pressed = std::function<void(const ProductBasic&, engine::RectTransform*)>;
  // `freeTimer`: the second of the local clock since start-up the next free try is due at.
  void Initialize(const ProductBasic& product, Pressed pressed, int64_t freeTimer);
  void InitializeProduct(const ProductBasic& product);
  void UpdateTimer(int64_t freeTimer);
  void SetCurrentState(bool isTimerActive);
  void ClearState();
  void SetInteractable(bool interactable);
  engine::Button* buyButton() const { return _buyButton; }
  Widgets::Timer* timer() const { return _timer; }
  // The rectangles the flights start from (its owner fills them).
  std::vector<engine::RectTransform*> _productTransforms;

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  void OnPressed();
  VORL_DECLARED_OPTIONAL_PART(UI::ProductView, _productView);
  VORL_OPTIONAL_BUTTON(_buyButton, OnPressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  uint64_t _timerEnded = 0;
  ProductBasic _product;
  Pressed _pressed;
};

// The helix event's multiple offer. It holds the free try, taken from the server once a period:
// the try flies in and the countdown to the next one starts.
class EventContestMultipleOfferDialogView;
class EventContestMultipleOfferDialog : public AEventContestOfferDialog<EventContestMultipleOfferDialogView> {
 public:
  VORL_UI_MODEL(EventContestMultipleOfferDialog)
  // Over the helix dialog it shows at once; elsewhere it waits its turn.
  bool queued() const override;
  void TryFree(std::function<void(int64_t)> success, std::function<void(const std::string&)> failed);
  void RemoveOffer();
  EventContestController* controller() const { return EventContestOf(_links); }
};
class EventContestMultipleOfferDialogView : public UI::AnimatedAppearDialogView<EventContestMultipleOfferDialog> {
 public:
  void Fill();
  void OfferItemPressed(const std::string& sku, const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& contents);
  void PurchasePackSuccess();
  void PurchasePackFailed(const std::string& error);
  const std::vector<EventContestMultipleOfferPackView*>& offerItems() const { return _offerItems; }
  void OnFreeTryItemPressed(const ProductBasic& product, engine::RectTransform* rect);
  void TryFreeSuccess(int64_t nextTryFree);
  void TryFreeFailed(const std::string& error);
  void OnHide() override;
  void Clear();
  EventContestFreeTryView* freeTry() const { return _contestFreeTry; }
  bool flightRunning() const;

 protected:
  void OnDestroying() override {
    Clear();
    UI::AnimatedAppearDialogView<EventContestMultipleOfferDialog>::OnDestroying();
  }

 private:
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(EventContestFreeTryView, _contestFreeTry);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void FillPacks(const std::vector<Config::HelixOffer>& packs);
  void SetPacksInteractable(bool interactable);
  std::vector<EventContestMultipleOfferPackView*> _offerItems;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _offerItemsRoot, "_offerItems");
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasic> _products;
  engine::RoutineHandle _prizesAnimationCoroutine;
};

// Their members are made once, in the offers' source.
extern template class AEventContestOfferDialog<EventContestSingleOfferDialogView>;
extern template class AEventContestOfferDialog<EventContestMultipleOfferDialogView>;

}  // namespace Vorl::FeatureDialogs
