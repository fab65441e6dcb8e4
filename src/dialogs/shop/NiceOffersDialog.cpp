#include "dialogs/shop/NiceOffersDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"

#include <algorithm>
#include <memory>
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "net/records/ProductBasic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/NiceOfferItemView.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "ui/widgets/ProductsUtils.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/widgets/TimerBase.h"


namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(NiceOffersDialog, "NiceOffersDlg", NiceOffersDialogView)
VORL_DIALOG_ANSWERS(UI::NiceOffersDialogKey, NiceOffersDialog)

namespace {

NiceOffersController* NiceOffers(const DialogsCollaborators* game) { return game ? game->niceOffersController : nullptr; }

// The first configured offer of `type`; none when the options carry none.
const Config::NiceOffer* NiceOfferOf(Config::NiceOfferType type) {
  auto config = GameConfig::hasInstance() ? GameConfig::instance()->niceOffersConfig : nullptr;
  if (!config) return nullptr;
  for (const Config::NiceOffer& offer : config->niceOffers)
    if (offer.type == type) return &offer;
  return nullptr;
}

}  // namespace

Config::NiceOfferType NiceOffersDialog::currentType() const {
  const NiceOffersController* nice = NiceOffers(DialogsCollaborators::Of(_links));
  return nice ? nice->currentNiceOfferType : Config::NiceOfferType::goldRush;
}

engine::Routine NiceOffersDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  co_await ADialogWith::OnShow(std::move(state), std::move(parameter));
  Unsubscribe();
  if (NiceOffersController* nice = NiceOffers(DialogsCollaborators::Of(_links))) {
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _completedToken = nice->onCompleted.Add([self](const Config::NiceOfferType& type) {
      if (auto alive = std::dynamic_pointer_cast<NiceOffersDialog>(self.lock())) alive->OnCompleted(type);
    });
  }
  if (auto* view = _view()) view->Initialize();
}

void NiceOffersDialog::OnHide() {
  ADialogWith::OnHide();
  Unsubscribe();
}

void NiceOffersDialog::Unsubscribe() {
  if (NiceOffersController* nice = NiceOffers(DialogsCollaborators::Of(_links)); nice && _completedToken) nice->onCompleted.RemoveRegistration(_completedToken);
  _completedToken = 0;
}

void NiceOffersDialog::OnCompleted(Config::NiceOfferType type) {
  if (type != currentType()) return;
  if (auto* shown = view()) shown->Hide();
}

engine::Routine NiceOffersDialog::PurchasePack(UI::ProgressStatePtr state, std::string skuId) {
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  if (payments) co_await payments->PurchasePack(state, skuId, parameter());
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  if (!state->isSuccess()) Logg::LogError("PurchasePackFailed:" + state->error());
}

void NiceOffersDialog::PurchasePackSuccess(const std::vector<Config::NiceProduct>& products) {
  if (DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->playerStats)
    for (const Config::NiceProduct& product : products)
      UI::ProductsUtils::AddPurchasedProduct(*DialogsCollaborators::Of(_links)->playerStats, product.productId, product.count);
}

// ---- View

void NiceOffersDialogView::Initialize() {
  if (_itemViews.empty()) sceneObject()->FindComponentsInChildren<Offers::NiceOfferItemView>(_itemViews, true);
  auto* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  NiceOffersController* nice = NiceOffers(game);
  const Config::NiceOfferType type = model ? model->currentType() : Config::NiceOfferType::goldRush;
  if (_offerTimer) _offerTimer->SetEndTime(Utils::DateTime::Now().AddSeconds(nice ? nice->GetLeftTimer(type) : 0));
  for (Offers::NiceOfferItemView* item : _itemViews) item->sceneObject()->SetActive(false);
  const Config::NiceOffer* offer = NiceOfferOf(type);
  if (!offer) {
    Logg::LogError("NiceOffersDialog: no offer configured for the type shown");
    return;
  }
  if (_descriptionText) _descriptionText->SetText(offer->description);
  const MobilePayments* payments = game ? game->mobilePayments : nullptr;
  auto self = weak<NiceOffersDialogView>();
  for (size_t i = 0; i < offer->niceOfferItems.size() && i < _itemViews.size(); ++i) {
    _itemViews[i]->sceneObject()->SetActive(true);
    _itemViews[i]->Initialize(
        offer->niceOfferItems[i],
        [self, i](const std::string& sku, const std::vector<Config::NiceProduct>& products,
                  const std::vector<engine::RectTransform*>& contents) {
          if (auto* view = self.get()) view->PurchaseItem(i, sku, products, contents);
        },
        payments);
  }
}

size_t NiceOffersDialogView::shownItems() const {
  size_t shown = 0;
  for (const Offers::NiceOfferItemView* item : _itemViews) shown += item->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

void NiceOffersDialogView::PurchaseItem(size_t index, const std::string& sku, const std::vector<Config::NiceProduct>& products,
                                        const std::vector<engine::RectTransform*>& contents) {
  auto* model = _model();
  if (!model || index >= _itemViews.size()) return;
  engine::Button* pressed = _itemViews[index]->buyButton();
  // One purchase at a time: the other tiles wait with the pressed one, which the request holds.
  SetItemsInteractable(false);
  if (pressed) pressed->SetInteractable(true);
  auto self = weak<NiceOffersDialogView>();
  const bool started = StartRequest(pressed, [self, sku, products, contents](UI::ProgressStatePtr state) {
    auto* view = self.get();
    return view ? view->Buy(state, sku, products, contents) : engine::Routine{};
  });
  if (!started) SetItemsInteractable(true);
}

void NiceOffersDialogView::SetItemsInteractable(bool value) {
  for (Offers::NiceOfferItemView* item : _itemViews)
    if (item->buyButton()) item->buyButton()->SetInteractable(value);
}

engine::Routine NiceOffersDialogView::Buy(UI::ProgressStatePtr state, std::string sku, std::vector<Config::NiceProduct> products,
                                          std::vector<engine::RectTransform*> contents) {
  auto* model = _model();
  if (!model) co_return;
  std::weak_ptr<UI::IDialogViewModel> dialog = model->weak_from_this();
  auto self = weak<NiceOffersDialogView>();
  Payments::HoldCoinsForPurchase(true);
  co_await model->PurchasePack(state, sku);
  auto alive = std::dynamic_pointer_cast<NiceOffersDialog>(dialog.lock());
  if (!alive || !self.get() || !state->isSuccess()) Payments::HoldCoinsForPurchase(false);
  if (!alive || !self.get()) co_return;
  SetItemsInteractable(!state->isSuccess());
  if (!state->isSuccess()) co_return;
  alive->PurchasePackSuccess(products);
  std::vector<ProductBasic> flown;
  for (const Config::NiceProduct& product : products) flown.push_back({static_cast<uint64_t>(std::max(product.count, 0)), product.productId});
  Payments::FlyProducts(flown, contents, [dialog] {
    Payments::HoldCoinsForPurchase(false);
    auto done = std::dynamic_pointer_cast<NiceOffersDialog>(dialog.lock());
    if (!done) return;
    // The offer's end closes the dialog.
    if (NiceOffersController* nice = NiceOffers(done->app())) nice->RemoveOffer(done->currentType());
    else if (auto* shown = done->view()) shown->Hide();
  });
}

}  // namespace Vorl::FeatureDialogs
