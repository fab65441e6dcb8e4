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

void NiceOffersDialog::PurchasePackSuccess(const DialogsCollaborators* game, const std::vector<Config::NiceProduct>& products) {
  if (game && game->playerStats)
    for (const Config::NiceProduct& product : products) UI::ProductsUtils::AddPurchasedProduct(*game->playerStats, product.productId, product.count);
}

void NiceOffersDialog::EndOfferAfterPurchase(const DialogsCollaborators* game, Config::NiceOfferType type) {
  if (!game || game->lifetime.expired()) return;
  // The offer's end closes a dialog that still shows it.
  if (NiceOffersController* nice = NiceOffers(game)) nice->RemoveOffer(type);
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
  std::weak_ptr<NiceOffersDialog> dialog = std::dynamic_pointer_cast<NiceOffersDialog>(model->shared_from_this());
  const DialogsCollaborators* game = model->app();
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  const Config::NiceOfferType type = model->currentType();
  const std::string place = model->fromParam();
  const bool started = StartRequest(pressed, [self, dialog, game, life, type, sku, place, products, contents](UI::ProgressStatePtr state) {
    return Buy(self, dialog, game, life, type, std::move(state), sku, place, products, contents);
  });
  if (!started) SetItemsInteractable(true);
}

void NiceOffersDialogView::SetItemsInteractable(bool value) {
  for (Offers::NiceOfferItemView* item : _itemViews)
    if (item->buyButton()) item->buyButton()->SetInteractable(value);
}

engine::Routine NiceOffersDialogView::Buy(engine::Weak<NiceOffersDialogView> self, std::weak_ptr<NiceOffersDialog> dialog,
                                          const DialogsCollaborators* game, std::weak_ptr<char> life, Config::NiceOfferType type,
                                          UI::ProgressStatePtr state, std::string sku, std::string place,
                                          std::vector<Config::NiceProduct> products, std::vector<engine::RectTransform*> contents) {
  co_await Payments::PurchaseOfferPack(game && !life.expired() ? game->mobilePayments : nullptr, life, state, sku, place);
  if (life.expired()) co_return;
  if (!state->isSuccess()) {
    if (auto* view = self.get()) view->SetItemsInteractable(true);
    co_return;
  }
  // Verified by the server: the products are mirrored and the offer ends, whether or not the
  // dialog is still there to show them fly.
  NiceOffersDialog::PurchasePackSuccess(game, products);
  auto alive = dialog.lock();
  if (!alive || !self.get() || !alive->isVisible()) {
    Payments::HoldCoinsForPurchase(false);
    NiceOffersDialog::EndOfferAfterPurchase(game, type);
    co_return;
  }
  std::vector<ProductBasic> flown;
  for (const Config::NiceProduct& product : products) flown.push_back({static_cast<uint64_t>(std::max(product.count, 0)), product.productId});
  std::weak_ptr<NiceOffersDialog> shown = alive;
  Payments::FlyProducts(flown, contents, [shown, game, life, type] {
    Payments::HoldCoinsForPurchase(false);
    if (life.expired()) return;
    NiceOffersDialog::EndOfferAfterPurchase(game, type);
    if (auto done = shown.lock())
      if (auto* view = done->view(); view && done->isVisible()) view->Hide();
  });
}

}  // namespace Vorl::FeatureDialogs
