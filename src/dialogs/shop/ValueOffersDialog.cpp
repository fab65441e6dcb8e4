#include "dialogs/shop/ValueOffersDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <memory>

#include "analytics/LogKeys.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/log/Logg.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Markup.h"
#include "net/backend/BackendConnection.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/Profile.h"
#include "progress/inventory/GoodsUtils.h"
#include "progress/pass/VorlPassController.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/UIManager.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/widgets/popups/TextPopups.h"
#include "dialogs/DialogsCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "shop/payments/bank/ValueOfferContentItemViewTMP.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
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
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(Widgets::VorlPassPopupInfo);

namespace {

ValueOffersController* ValueOffers(const DialogsCollaborators* game) { return game ? game->valueOffersController : nullptr; }

UI::UIManager* ValueOffersScreens(const UI::AppLinks* links) {
  if (links && links->uiManager) return links->uiManager;
  return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
}

std::shared_ptr<Config::ValueOffer> ActiveValueOffer() {
  auto record = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  return record ? record->activeOffer : nullptr;
}

}  // namespace

engine::Routine ValueOffersDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  Clear();
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  if (ValueOffersController* offers = ValueOffers(game)) {
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _completedToken = offers->onCompleted.Add([self] {
      if (auto alive = std::dynamic_pointer_cast<ValueOffersDialog>(self.lock())) alive->OnCompleted();
    });
  }
  if (auto* view = _view()) {
    view->Initialize();
    view->PrepareFlyAway();
  }
  // The server counts the showings; its answer carries nothing.
  if (game && game->backendConnection)
    game->backendConnection->SendServerRequestAsync<Network::ValueOffersShownRequest, Records::RawJson>(
        Network::ValueOffersShownRequest{}, {}, {});
  co_await ADialogWith::OnShow(std::move(state), std::move(parameter));
}

void ValueOffersDialog::OnHide() {
  ADialogWith::OnHide();
  Clear();
}

void ValueOffersDialog::OnHideClick() {
  ADialogWith::OnHideClick();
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

std::string ValueOffersDialog::GetContentKey() {
  if (!_contentKey.empty()) return _contentKey;
  const ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links));
  _contentKey = Records::EnumText(offers ? offers->GetCurrentOfferType() : static_cast<Config::ValueOfferType>(0));
  return _contentKey;
}

void ValueOffersDialog::AddProducts(const DialogsCollaborators* game, const std::vector<ProductBasic>& products) {
  ValueOffersController* offers = ValueOffers(game);
  if (!offers) return;
  for (const ProductBasic& product : products)
    if (product.id != ProductType::LeaguePoints && product.id != ProductType::Coins) offers->AddProduct(product);
}

void ValueOffersDialog::HideView() {
  if (auto* shown = view()) shown->Hide();
}

void ValueOffersDialog::RemoveOffer(const std::string& purchaseAction) {
  HideView();
  EndOfferAfterPurchase(DialogsCollaborators::Of(_links), purchaseAction);
}

void ValueOffersDialog::EndOfferAfterPurchase(const DialogsCollaborators* game, const std::string& purchaseAction) {
  if (!game || game->lifetime.expired()) return;
  if (ValueOffersController* offers = ValueOffers(game)) offers->RemoveOffer();
  // The bought pass: the season turns premium and its congratulation follows.
  if (purchaseAction == ValueOfferPurchaseActionType::kVorlPassScreen && game->vorlPassController)
    game->vorlPassController->ActivateVorlPass();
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
  std::weak_ptr<ValueOffersDialog> dialog =
      model ? std::dynamic_pointer_cast<ValueOffersDialog>(model->shared_from_this()) : std::weak_ptr<ValueOffersDialog>();
  for (size_t i = 0; i < offer->content.size() && i < _itemViews.size(); ++i) {
    _itemViews[i]->sceneObject()->SetActive(true);
    _itemViews[i]->SetPopups(_productHint, _productHint, _popupInfo);
    _itemViews[i]->Initialize(
        offer->content[i],
        [self, i](const std::string& sku, const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& contents,
                  bool fromClick) {
          if (auto* view = self.get()) view->PurchaseItem(i, sku, products, contents, fromClick);
        },
        // A store that never gets ready cannot sell the offer: the dialog goes.
        [dialog] {
          if (auto shown = dialog.lock()) shown->HideView();
        });
    _itemViews[i]->SetButtonInteractable(true);
  }
  if (offer->content.size() > _itemViews.size())
    Logg::LogWarning("[ValueOffersDialogView] More contents than tiles: " + std::to_string(offer->content.size()));
}

void ValueOffersDialogView::PrepareFlyAway() {
  auto offer = ActiveValueOffer();
  const ValueOffersDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  const bool minimize = offer && offer->closeAction == ValueOfferCloseActionType::kMinimizeToOffersBlock;
  InitializeCustomAnimation(minimize && game && game->offersController ? game->offersController->GetAnimationRT() : nullptr);
}

size_t ValueOffersDialogView::shownItems() const {
  size_t shown = 0;
  for (const ValueOfferContentItemViewTMP* item : _itemViews) shown += item->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

void ValueOffersDialogView::SetItemsInteractable(bool value) {
  for (ValueOfferContentItemViewTMP* item : _itemViews) item->SetButtonInteractable(value);
}

void ValueOffersDialogView::OnRefuseOrHidePressed() {
  ValueOffersDialog* model = _model();
  if (!model) return;
  const std::string key = model->GetContentKey();
  auto offer = ActiveValueOffer();
  if (!offer || offer->closeAction != ValueOfferCloseActionType::kConfirmationPopup) {
    HideClick();
    return;
  }
  UI::UIManager* manager = ValueOffersScreens(model->links());
  if (!manager) {
    HideClick();
    return;
  }
  UI::FrameworkStatistics::Send(LogKeys::popupShow, "ValueOfferWantToLeaveDialog", key, "");
  auto text = [](const char* k, const char* fallback) { return Shell::LocalizationData::instance().GetString(k, fallback); };
  UI::Dialogs::MessageConfirmationDialogData confirm;
  confirm.title = text("ostrel_value_offer_confirmed_dialog_title", "Are you ready to lose the best deal?");
  confirm.description = text("ostrel_value_offer_confirmed_dialog_description", "If you refuse now, then there will be no such advantageous offer!");
  confirm.buttonTextYes = text("buy", "buy");
  confirm.buttonTextNo = text("ostrel_super_vip_refuse", "Refuse");
  confirm.hideAnyway = true;
  confirm.blockHideFromBackClick = true;
  auto self = weak<ValueOffersDialogView>();
  confirm.onButtonYesPressed = [self, key] {
    auto* view = self.get();
    auto last = ActiveValueOffer();
    if (view && last && !last->content.empty()) {
      const size_t index = last->content.size() - 1;
      const Config::ValueOfferContent& content = last->content[index];
      std::vector<engine::RectTransform*> from;
      if (index < view->_itemViews.size()) from = view->_itemViews[index]->productTransforms();
      view->PurchaseItem(index, content.sku, std::vector<ProductBasic>(content.products.begin(), content.products.end()), from, false);
    }
    UI::FrameworkStatistics::Send(LogKeys::popupButtonClick, "ValueOfferWantToLeaveDialog", "buy", key);
  };
  confirm.onButtonNoPressed = [self, key] {
    UI::FrameworkStatistics::Send(LogKeys::popupButtonClick, "ValueOfferWantToLeaveDialog", "refuse", key);
    if (auto* view = self.get()) view->Hide();
  };
  manager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(confirm));
}

void ValueOffersDialogView::PurchaseItem(size_t index, const std::string& sku, const std::vector<ProductBasic>& products,
                                         const std::vector<engine::RectTransform*>& contents, bool fromClick) {
  ValueOffersDialog* model = _model();
  if (!model || index >= _itemViews.size()) return;
  engine::Button* pressed = _itemViews[index]->buyButton();
  if (fromClick) model->SendPopupButtonClick(model->GetContentKey(), sku);
  // One purchase at a time: the other tiles wait with the pressed one, which the request holds.
  SetItemsInteractable(false);
  if (pressed) pressed->SetInteractable(true);
  auto self = weak<ValueOffersDialogView>();
  std::weak_ptr<ValueOffersDialog> dialog = std::dynamic_pointer_cast<ValueOffersDialog>(model->shared_from_this());
  const DialogsCollaborators* game = model->app();
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  auto offer = ActiveValueOffer();
  const std::string purchaseAction = offer ? offer->purchaseAction : std::string();
  const std::string place = model->fromParam();
  const bool started = StartRequest(pressed, [self, dialog, game, life, sku, place, purchaseAction, products, contents](UI::ProgressStatePtr state) {
    return Buy(self, dialog, game, life, std::move(state), sku, place, purchaseAction, products, contents);
  });
  if (!started) SetItemsInteractable(true);
}

engine::Routine ValueOffersDialogView::Buy(engine::Weak<ValueOffersDialogView> self, std::weak_ptr<ValueOffersDialog> dialog,
                                           const DialogsCollaborators* game, std::weak_ptr<char> life, UI::ProgressStatePtr state,
                                           std::string sku, std::string place, std::string purchaseAction,
                                           std::vector<ProductBasic> products, std::vector<engine::RectTransform*> contents) {
  co_await Payments::PurchaseOfferPack(game && !life.expired() ? game->mobilePayments : nullptr, life, state, sku, place);
  if (life.expired()) co_return;
  if (!state->isSuccess()) {
    if (auto* view = self.get()) view->SetItemsInteractable(true);
    co_return;
  }
  // Verified by the server: its products are mirrored and the offer ends, whether or not the
  // dialog is still there to show them fly.
  ValueOffersDialog::AddProducts(game, products);
  auto alive = dialog.lock();
  ValueOffersDialogView* view = self.get();
  if (!alive || !view || !alive->isVisible()) {
    Payments::HoldCoinsForPurchase(false);
    ValueOffersDialog::EndOfferAfterPurchase(game, purchaseAction);
    co_return;
  }
  std::vector<ProductBasic> flown;
  std::vector<engine::RectTransform*> from;
  for (size_t i = 0; i < products.size(); ++i)
    if (products[i].id != ProductType::LeaguePoints) {
      flown.push_back(products[i]);
      from.push_back(i < contents.size() ? contents[i] : nullptr);
    }
  std::weak_ptr<ValueOffersDialog> shown = alive;
  Payments::FlyProducts(flown, from, [shown, game, life, purchaseAction] {
    Payments::HoldCoinsForPurchase(false);
    if (life.expired()) return;
    if (auto done = shown.lock()) done->RemoveOffer(purchaseAction);
    else ValueOffersDialog::EndOfferAfterPurchase(game, purchaseAction);
  });
}

}  // namespace Vorl::FeatureDialogs
