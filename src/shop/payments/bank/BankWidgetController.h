#pragma once
// The bank's offer widgets: time-limited offers bought on the spot above the coin packs (a value
// offer of one or several items, a pet offer, a rich-effect offer, the event's single offer, a
// magic box). The controller holds one view per kind and shows the configured one and, in the
// bank, the additional offers; each view counts down to its offer's end and starts its purchase
// through the offer's own controller. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {
class EventContestOffersController;
class PetOffersController;
class RichEffectOffersController;
class ValueOffersController;
struct EffectItem;
namespace Widgets {
class Timer;
}
namespace FeatureDialogs {
class ValueOfferContentItemViewTMP;
class RichEffectPriceButtonView;
class EventContestSingleOfferPackView;
}  // namespace FeatureDialogs
class PetRealOfferWidgetContentItemView;
}  // namespace Vorl

namespace Vorl::Payments {

// A widget view: shown or hidden by the controller, with a countdown to its offer's end.
class BankWidgetViewBase : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* _fromPlc = "bankWidget";
  void SetActive(bool value);
  bool isShown() const;
  void Initialize() { InitializeTimer(); }
  // The countdown in the short clock form, ending the offer's seconds from now; with no seconds
  // left the offer shows without one.
  void InitializeTimer();
  // Whole seconds left of the widget's offer.
  virtual int GetLeftTimer() const = 0;
  Widgets::Timer* timer() const { return _timer; }

 protected:
  void OnCreated() override;
  void OnHidden() override;
  // Called as the view is hidden: a view that follows events lets go of them here.
  virtual void OnDeactivated() {}
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
};

struct BankWidgetComponent {
  Config::BankWidgetType type = Config::BankWidgetType::None;
  BankWidgetViewBase* widget = nullptr;
};

class BankWidgetController : public Vorl::Utils::ValidateComponent {
 public:
  void SetupDependencies(ValueOffersController* valueOffersController, PetOffersController* petOffersController,
                         RichEffectOffersController* richEffectOffersController,
                         EventContestOffersController* eventContestOffersController);
  // Rebuilds what is shown from the configuration and the offers; the bank passes true (the
  // additional offers too), the not-enough-money dialog false.
  void ActivateCurrentWidget(bool isAdditionalOffersEnabled);
  // The bank's module, its widget record or its kind is missing.
  static bool isBankWidgetInactive();
  static bool isPetWidgetInactive();
  bool isrichEffectWidgetInactive() const;
  BankWidgetViewBase* GetWidget(Config::BankWidgetType type) const;
  void InitializeByType(Config::BankWidgetType type, BankWidgetViewBase* widgetViewBase);
  void HideAllWidgets();

  // The views by kind, from the layout: each view's item names its kind ("widgetType").
  std::vector<BankWidgetComponent> _widgetComponents;

 protected:
  void OnCreated() override;

 private:
  void CollectWidgets();
  ValueOffersController* _valueOffersController = nullptr;
  PetOffersController* _petOffersController = nullptr;
  RichEffectOffersController* _richEffectOffersController = nullptr;
  EventContestOffersController* _eventContestOffersController = nullptr;
};

// ---- The value offer views

// The one or several items of the active value offer; a bought offer's products are mirrored by
// the offer's controller (coins excepted, as the purchase rule says) and fly from their icons.
class BankWidgetValueOfferView : public BankWidgetViewBase {
 public:
  void Initialize(ValueOffersController* controller);
  int GetLeftTimer() const override;
  const std::vector<FeatureDialogs::ValueOfferContentItemViewTMP*>& items() const { return _contentItemViews; }

 protected:
  void OnCreated() override;
  // The view's parts, found once the layout has made them.
  void BindParts();
  void PurchaseItem(const std::string& sku, const std::vector<ProductBasic>& products,
                    const std::vector<engine::RectTransform*>& contents);
  void SetButtonsInteractable(bool value);
  void OnPurchaseSuccess();

  std::vector<FeatureDialogs::ValueOfferContentItemViewTMP*> _contentItemViews;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  ValueOffersController* _valueOffersController = nullptr;
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasic> _products;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

// One item: the offer's first content.
class BankWidgetViewSingleOffer : public BankWidgetValueOfferView {};
// One item per content of the offer, as many as the layout has.
class BankWidgetViewTripleNoviceOffer : public BankWidgetValueOfferView {};

class BankWidgetViewPetOffer : public BankWidgetViewBase {
 public:
  void Initialize(PetOffersController* controller);
  int GetLeftTimer() const override;
  PetRealOfferWidgetContentItemView* item() const { return widgetContentItemView; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void PurchaseItem(const std::string& sku);
  PetRealOfferWidgetContentItemView* widgetContentItemView = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  PetOffersController* _petOffersController = nullptr;
  UI::RequestControls _presses;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class BankWidgetRichEffectView : public BankWidgetViewBase {
 public:
  enum class PurchasedItem { none = -1, buyForWhile = 0, buyForever = 1 };
  static constexpr const char* kStatisticKey = "rich_effects_clicks";
  static constexpr const char* kStatisticValue = "offer_entrance_animation_white_bmw";
  static constexpr const char* kStatisticPlace = "bank_widget";

  void Initialize(RichEffectOffersController* controller);
  int GetLeftTimer() const override;
  void PurchaseEffect(PurchasedItem type);
  void OnPreviewClick();
  PurchasedItem purchasedItemIndex() const { return _purchasedItemIndex; }
  FeatureDialogs::RichEffectPriceButtonView* buyForWhile() const { return _buyForWhilePriceButton; }
  FeatureDialogs::RichEffectPriceButtonView* buyForever() const { return _buyForeverPriceButton; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void OnPurchaseFailed(const std::string& error);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(FeatureDialogs::RichEffectPriceButtonView, _buyForWhilePriceButton);
  VORL_DECLARED_OPTIONAL_PART(FeatureDialogs::RichEffectPriceButtonView, _buyForeverPriceButton);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _effectPreview);
  VORL_OPTIONAL_BUTTON(_previewButton, OnPreviewClick());
  PurchasedItem _purchasedItemIndex = PurchasedItem::none;
  RichEffectOffersController* _richEffectOffersController = nullptr;
  std::shared_ptr<EffectItem> _previewEffect;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class BankWidgetViewEventContestSingleOffer : public BankWidgetViewBase {
 public:
  void Initialize(EventContestOffersController* controller);
  int GetLeftTimer() const override;
  FeatureDialogs::EventContestSingleOfferPackView* packView() const { return _offerPackView; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void PurchaseItem(const std::string& sku, const std::vector<ProductBasic>& products,
                    const std::vector<engine::RectTransform*>& contents);
  FeatureDialogs::EventContestSingleOfferPackView* _offerPackView = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  EventContestOffersController* _eventContestOffersController = nullptr;
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasic> _products;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl::Payments
