#include "dialogs/shop/ValueOffersDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <memory>

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "shop/payments/bank/OfferItemViews.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/widgets/TimerBase.h"


namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ValueOffersDialog, "ValueOffersDlg", ValueOffersDialogView)
VORL_DIALOG_ANSWERS(UI::ValueOffersDialogKey, ValueOffersDialog)

namespace {

ValueOffersController* ValueOffers(const DialogsCollaborators* game) { return game ? game->valueOffersController : nullptr; }

std::shared_ptr<Config::ValueOffer> ActiveValueOffer() {
  auto record = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  return record ? record->activeOffer : nullptr;
}

}  // namespace

engine::Routine ValueOffersDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  Clear();
  if (ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links))) {
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _completedToken = offers->onCompleted.Add([self] {
      if (auto alive = std::dynamic_pointer_cast<ValueOffersDialog>(self.lock())) alive->OnCompleted();
    });
  }
  if (auto* view = _view()) view->Initialize();
  co_await ADialogWith::OnShow(std::move(state), std::move(parameter));
}

void ValueOffersDialog::OnHide() {
  ADialogWith::OnHide();
  Clear();
}

void ValueOffersDialog::Clear() {
  if (ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links)); offers && _completedToken) offers->onCompleted.RemoveRegistration(_completedToken);
  _completedToken = 0;
}

int ValueOffersDialog::GetLeftTimer() const {
  const ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links));
  return offers ? offers->GetLeftTimer() : 0;
}

engine::Routine ValueOffersDialog::PurchasePack(UI::ProgressStatePtr state, std::string skuId) {
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  if (payments) co_await payments->PurchasePack(state, skuId, parameter());
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  if (!state->isSuccess()) Logg::LogError("PurchasePackFailed:" + state->error());
}

void ValueOffersDialog::AddProducts(const std::vector<ProductBasic>& products) {
  ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links));
  if (!offers) return;
  for (const ProductBasic& product : products)
    if (product.id != ProductType::LeaguePoints) offers->AddProduct(product);
}

void ValueOffersDialog::HideView() {
  if (auto* shown = view()) shown->Hide();
}

void ValueOffersDialog::RemoveOffer() {
  HideView();
  if (ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links))) offers->RemoveOffer();
}

// ---- View

void ValueOffersDialogView::Initialize() {
  if (_itemViews.empty()) sceneObject()->FindComponentsInChildren<ValueOfferContentItemViewTMP>(_itemViews, true);
  auto* model = _model();
  if (_timer) _timer->SetEndTime(Utils::DateTime::Now().AddSeconds(model ? model->GetLeftTimer() : 0));
  if (_descriptionText)
    _descriptionText->SetText(Shell::LocalizationData::instance().GetString("value_offers_new_description",
                                                                            "Unique discount available only to the best."));
  // One layout serves every offer: tiles beyond the offer's contents stay hidden.
  for (ValueOfferContentItemViewTMP* item : _itemViews) item->sceneObject()->SetActive(false);
  auto offer = ActiveValueOffer();
  if (!offer) return;
  _titleText->SetText(offer->title);
  auto self = weak<ValueOffersDialogView>();
  for (size_t i = 0; i < offer->content.size() && i < _itemViews.size(); ++i) {
    _itemViews[i]->sceneObject()->SetActive(true);
    _itemViews[i]->Initialize(offer->content[i], [self, i](const std::string& sku, const std::vector<ProductBasic>& products,
                                                           const std::vector<engine::RectTransform*>& contents) {
      if (auto* view = self.get()) view->PurchaseItem(i, sku, products, contents);
    });
    _itemViews[i]->SetButtonInteractable(true);
  }
}

size_t ValueOffersDialogView::shownItems() const {
  size_t shown = 0;
  for (const ValueOfferContentItemViewTMP* item : _itemViews) shown += item->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

void ValueOffersDialogView::SetItemsInteractable(bool value) {
  for (ValueOfferContentItemViewTMP* item : _itemViews) item->SetButtonInteractable(value);
}

void ValueOffersDialogView::PurchaseItem(size_t index, const std::string& sku, const std::vector<ProductBasic>& products,
                                         const std::vector<engine::RectTransform*>& contents) {
  if (!_model() || index >= _itemViews.size()) return;
  engine::Button* pressed = _itemViews[index]->buyButton();
  // One purchase at a time: the other tiles wait with the pressed one, which the request holds.
  SetItemsInteractable(false);
  if (pressed) pressed->SetInteractable(true);
  auto self = weak<ValueOffersDialogView>();
  const bool started = StartRequest(pressed, [self, sku, products, contents](UI::ProgressStatePtr state) {
    auto* view = self.get();
    return view ? view->Buy(state, sku, products, contents) : engine::Routine{};
  });
  if (!started) SetItemsInteractable(true);
}

engine::Routine ValueOffersDialogView::Buy(UI::ProgressStatePtr state, std::string sku, std::vector<ProductBasic> products,
                                           std::vector<engine::RectTransform*> contents) {
  auto* model = _model();
  if (!model) co_return;
  std::weak_ptr<UI::IDialogViewModel> dialog = model->weak_from_this();
  auto self = weak<ValueOffersDialogView>();
  Payments::HoldCoinsForPurchase(true);
  co_await model->PurchasePack(state, sku);
  auto alive = std::dynamic_pointer_cast<ValueOffersDialog>(dialog.lock());
  if (!alive || !self.get() || !state->isSuccess()) Payments::HoldCoinsForPurchase(false);
  if (!alive || !self.get()) co_return;
  SetItemsInteractable(!state->isSuccess());
  if (!state->isSuccess()) co_return;
  alive->AddProducts(products);
  std::vector<ProductBasic> flown;
  std::vector<engine::RectTransform*> from;
  for (size_t i = 0; i < products.size(); ++i)
    if (products[i].id != ProductType::LeaguePoints) {
      flown.push_back(products[i]);
      from.push_back(i < contents.size() ? contents[i] : nullptr);
    }
  Payments::FlyProducts(flown, from, [dialog] {
    Payments::HoldCoinsForPurchase(false);
    if (auto done = std::dynamic_pointer_cast<ValueOffersDialog>(dialog.lock())) done->RemoveOffer();
  });
}

}  // namespace Vorl::FeatureDialogs
