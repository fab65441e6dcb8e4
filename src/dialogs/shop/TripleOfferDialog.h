#pragma once
// The triple offer of the dating routes: its steps side by side under one countdown. Buying a paid
// step unlocks every step, a free unlocked step is claimed from the server, and each step the
// server granted turns into its photo piece. The offer ends once every step was received, after
// the last piece's animation, which closes the dialog.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "data/config/OffersConfigRecords.h"
#include "dialogs/DialogsCollaborators.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class TemplateParts;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {
class ExpiredGoodReadOnly;
class TripleOfferController;
class ValueOfferSetView;
enum class ProductSize;
}  // namespace Vorl
namespace Vorl::Widgets {
class PopupWithText;
class Timer;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

// A product's picture, local or loaded by its type.
class ProductSlotIcon : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ProductBasic& product, ProductSize size);
  engine::Rect GetProductRect() const;
  engine::RectTransform* GetProductTransform() const;
  bool isLocalImage() const { return _isLocalImage; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remoteIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _localIcon);
  bool _isLocalImage = false;
  bool _bound = false;
};

// A product with its count; a press hands the product and its picture's screen rectangle on.
class ProductSlotItem : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using Pressed = std::function<void(const ProductBasicWithHint&, engine::Rect)>;
  void Initialize(const ProductBasicWithHint& product, ProductSize size, Pressed pressed);
  engine::RectTransform* GetProductTransform() const;
  void OnProductPressed();
  const ProductBasicWithHint& productBasic() const { return _productBasic; }
  engine::Text* countText() const { return _countText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(ProductSlotIcon, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  engine::Button* _button = nullptr;
  ProductBasicWithHint _productBasic;
  Pressed _onPressed;
  bool _bound = false;
};

// One step of the offer: its price or free badge, its products, or the photo piece once received.
class TripleOfferItemView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using OfferPressed = std::function<void(const Config::TripleOfferItem&, const std::vector<ProductBasicWithHint>&,
                                          const std::vector<engine::RectTransform*>&)>;
  using ProductPressed = std::function<void(const ProductBasicWithHint&, engine::Rect, const std::string&)>;
  static constexpr float kStoreWaitSeconds = 15.0f;

  using SetPressed = std::function<void(const ExpiredGoodReadOnly*, engine::Rect)>;
  // `setPressed`: a tap on one of the step's cosmetic sets.
  void Initialize(const Config::TripleOfferItem& item, OfferPressed offerButtonPressed, ProductPressed productInfoPressed,
                  SetPressed setPressed = nullptr);
  // The price (or the free badge) and whether the step may be pressed, from the step's state now.
  void InitializeButton();
  void UnlockButton() { InitializeButton(); }
  void PlayReceivedAnimation(std::function<void()> onComplete);
  void OnButtonPressed();
  void OnProductPressed(const ProductBasicWithHint& product, engine::Rect rect);

  const std::string& id() const { return _tripleOfferItem.photoPieceId; }
  const Config::TripleOfferItem& item() const { return _tripleOfferItem; }
  engine::Button* button() const { return _button; }
  engine::Text* buttonText() const { return _buttonText; }
  engine::SceneObject* contentPanel() const { return _contentPanel; }
  RemoteRawImage* pieceImage() const { return _remotePieceImage; }
  ValueOfferSetView* setView() const { return _setView; }
  std::vector<ProductSlotItem*> shownSlots() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  // The live step of the configuration (the dialog's copy may be older).
  const Config::TripleOfferItem& current() const;
  engine::Routine ShowPriceWhenStoreReady();
  void ShowPrice();
  engine::Routine ReceivedAnimation(std::function<void()> onComplete);

  VORL_OPTIONAL_PART(engine::SceneObject, _contentPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remotePieceImage);
  std::vector<ProductSlotItem*> _productSlotItems;
  VORL_DECLARED_OPTIONAL_PART(ValueOfferSetView, _setView);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  Config::TripleOfferItem _tripleOfferItem;
  OfferPressed _offerButtonPressed;
  ProductPressed _productInfoPressed;
  std::vector<engine::RectTransform*> _productTransforms;
  engine::RoutineHandle _priceRoutine;
  bool _bound = false;
};

class TripleOfferDialogView;

// Opened with the place it was asked from as a text.
class TripleOfferDialog : public UI::ADialogWith<std::string, TripleOfferDialogView> {
 public:
  VORL_UI_MODEL(TripleOfferDialog)
  bool waitsForPlay() const override { return true; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void OnHideClick() override;

  TripleOfferController* tripleOfferController() const;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
  const std::string& fromParam() const { return _fromParam; }

  // Buys the step's pack; on the server's verified answer every step unlocks and this one is
  // received. `onSuccess` or `onFailed` runs once, even when the dialog is gone by then.
  void PurchasePack(const Config::TripleOfferItem& offerItem, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onFailed);
  void GetOfferReward(const Config::TripleOfferItem& offerItem, std::function<void()> completed,
                      std::function<void(const std::string&)> failed);
  static void UnlockOffers();
  // The display mirror of what the server granted: coins come with the server's status.
  // Mirrors a bought or claimed step's goods once (coins are the server's balance).
  static void MirrorGoods(const Config::TripleOfferItem& step);
  void SendClickStatistic(const Config::TripleOfferItem& offerItem) const;
  static void SendHintStatistic(const std::string& place, const std::string& reference);

 private:
  void SubscribeEvents();
  void UnSubscribeEvents();
  static engine::Routine Purchase(std::weak_ptr<TripleOfferDialog> self, UI::ProgressStatePtr state, MobilePayments* payments,
                                  std::weak_ptr<char> paymentsLife, Config::TripleOfferItem step, std::string place,
                                  std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
  std::string _fromParam;
  uint64_t _completedToken = 0;
};

class TripleOfferDialogView : public UI::CustomVisualizationDialogView<TripleOfferDialog> {
 public:
  void Initialize();
  void InitializeTimer();
  void InitializeOfferItems();
  void PrepareFlyAway();
  void OfferItemPressed(const Config::TripleOfferItem& offerItem, const std::vector<ProductBasicWithHint>& products,
                        const std::vector<engine::RectTransform*>& contents);
  void OnProductPressed(const ProductBasicWithHint& product, engine::Rect rect, const std::string& offerId);
  // A tap on a step's set: the good it names.
  void OnSetViewPressed(const ExpiredGoodReadOnly* good, engine::Rect rect);
  void PurchasePackSuccess();
  void PurchasePackFailed(const std::string& error);
  void TryUnlockButtonOffers();

  const std::vector<TripleOfferItemView*>& offerItems() const { return _offerItems; }
  Widgets::Timer* timer() const { return _timer; }
  Widgets::PopupWithText* hint() const { return _hint; }
  // True while a step's purchase, claim or received animation runs.
  bool busy() const { return _busy; }

  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // The card the appearance moves, as the template names it.
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::RectTransform, _dialogBackPart, "_dialogBack");
  std::vector<TripleOfferItemView*> _offerItems;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasicWithHint> _products;
  TripleOfferItemView* _currentOfferItem = nullptr;
  bool _busy = false;
};

}  // namespace Vorl::FeatureDialogs
