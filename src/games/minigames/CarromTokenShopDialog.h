#pragma once
// Carrom's token dialogs. The token shop: every token pack the store sells, each with its tokens
// (and the count before its discount), its picture and its price. The not-enough-tokens dialog: the
// one pack that covers what the chosen stake lacks; closing it, or finding no such pack, leads to
// the error dialog. A pack is bought through the app's purchase facade once a press; its tokens
// reach the balance only when the server has verified the purchase.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class IStorePurchase;
namespace UI {
class LoadingSpinner;
}
}  // namespace Vorl

namespace Vorl::MiniGames {

// A pack as the shop shows it: the offer's record with the store's price text and its picture.
struct CarromTokenShopPack {
  Config::MiniGameTokensPackInfo pack;
  std::string localizedPrice;
  std::string imageUrl;
};

// One token pack: its title, discount, old and new token counts, picture and buy button.
class CarromTokensPackView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The pack's store product id and the product it gives (none when the pack lists none).
  using BuyPressed = std::function<void(CarromTokensPackView& item, const std::string& sku, const std::optional<ProductBasic>& product)>;
  void Initialize(const CarromTokenShopPack& data, BuyPressed onBuyPressed);
  void OnPressed();
  engine::Button* buyButton() const { return _buyButton; }
  const std::string& sku() const { return _sku; }
  std::string shownTitle() const;
  std::string shownCount() const;
  std::string shownOldCount() const;
  std::string shownPrice() const;

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _discountText);
  VORL_OPTIONAL_PART(engine::Text, _oldCountText);
  VORL_OPTIONAL_PART(engine::Text, _countText);
  VORL_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _packImage);
  VORL_BUTTON(_buyButton, OnPressed());
  BuyPressed _onBuyPressed;
  std::string _sku;
  std::optional<ProductBasic> _product;
};

class BetsModel;

class TokenPackHelper {
 public:
  // The pack to offer a player short of tokens for the current stake: the first of the offer's
  // packs with a product of more tokens than are lacking (none without an offer or a stake,
  // each logged).
  static std::optional<CarromTokenShopPack> GetPackBasedOnLack(const std::vector<CarromTokenShopPack>* offer, const BetsModel* betsModel);
  // The first pack, in offer order, with a product that gives more tokens than `lack`.
  static std::optional<CarromTokenShopPack> GetPackBasedOnLack(const std::vector<CarromTokenShopPack>& packs, int64_t lack);
};

// The log lines of one token dialog: who logs, and its offer and purchase failures.
struct CarromTokenOfferLog {
  const char* owner;
  const char* offerIsNull;
  const char* packsIsNullOrEmpty;
  const char* productIsNull;
  // Followed by the store's error.
  const char* buyFailed;
};

// What both token dialogs share: the offer's packs once the store can sell, and the purchase.
class CarromTokenOffer {
 public:
  // Waits up to 15 s for the store; then the packs of the options' token offer that the store
  // sells, in offer order (none without a store or an offer, each logged in `log`'s lines).
  static engine::Routine LoadPacks(const UI::AppLinks* links, const CarromTokenOfferLog& log,
                                   std::shared_ptr<std::vector<CarromTokenShopPack>> packs);
  // Buys the pack; the product's tokens are added once the server has verified the purchase.
  static engine::Routine Purchase(const UI::AppLinks* links, UI::ProgressStatePtr state, const CarromTokenOfferLog& log, std::string sku,
                                  std::optional<ProductBasic> product, std::string placeFrom, std::string source);
};

class CarromTokenShopDialogView;
class CarromTokenShopDialog : public UI::ADialogWithStatistics<CarromTokenShopDialogView> {
 public:
  VORL_UI_MODEL(CarromTokenShopDialog)
  static constexpr const char* kPlaceFrom = "fromCarromTokenShop";
  static constexpr const char* kSource = "tokens_bank";
  // Waits up to 15 s for the store, then fills the view with the offer's packs; without a store,
  // an offer or a pack the dialog closes.
  engine::Routine LoadOffer(UI::ProgressStatePtr state);
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string sku, std::optional<ProductBasic> product);
};

class CarromNotEnoughTokensDialogView;
class CarromNotEnoughTokensDialog : public UI::ADialogWithStatistics<CarromNotEnoughTokensDialogView> {
 public:
  VORL_UI_MODEL(CarromNotEnoughTokensDialog)
  static constexpr const char* kPlaceFrom = "fromCarromNotEnoughTokensDialog";
  static constexpr const char* kSource = "tokens_sell_window";
  CarromNotEnoughTokensDialog() { _canClose = false; }
  // The pack that covers the stake's lack; without one the dialog gives way to the error dialog.
  engine::Routine LoadOffer(UI::ProgressStatePtr state);
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string sku, std::optional<ProductBasic> product);
  void HideWithError();
};

class CarromErrorTokensDialogView;
// The template holds the whole message and its close button.
class CarromErrorTokensDialog : public UI::ADialogWithStatistics<CarromErrorTokensDialogView> {
 public:
  VORL_UI_MODEL(CarromErrorTokensDialog)
};

class CarromNotEnoughTokensDialogView : public UI::AnimatedAppearDialogView<CarromNotEnoughTokensDialog> {
 public:
  void OnShow() override;
  void Initialize(const CarromTokenShopPack& pack);
  CarromTokensPackView* packView() const { return _packView; }
  engine::Button* closeButton() const { return _closeButton; }
  void SetPurchaseRunning(bool running);

 private:
  void OnBuyPressed(CarromTokensPackView& item, const std::string& sku, const std::optional<ProductBasic>& product);
  VORL_DECLARED_PART(CarromTokensPackView, _packView);
  VORL_OPTIONAL_PART(UI::LoadingSpinner, _spinner);
  VORL_BUTTON(_closeButton, HideClick());
};

class CarromErrorTokensDialogView : public UI::AnimatedAppearDialogView<CarromErrorTokensDialog> {
 private:
  VORL_BUTTON(_closeButton, HideClick());
};

class CarromTokenShopDialogView : public UI::AnimatedAppearDialogView<CarromTokenShopDialog> {
 public:
  void OnShow() override;
  void Initialize(const std::vector<CarromTokenShopPack>& packs);
  const std::vector<CarromTokensPackView*>& items() const { return _items; }
  void SetPurchaseRunning(bool running);

 private:
  void OnBuyPressed(CarromTokensPackView& item, const std::string& sku, const std::optional<ProductBasic>& product);
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_OPTIONAL_PART(UI::LoadingSpinner, _spinner);
  VORL_BUTTON(_closeButton, HideClick());
  std::vector<CarromTokensPackView*> _items;
};

}  // namespace Vorl::MiniGames
