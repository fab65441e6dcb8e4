/*
 * Fills an offer dialog and takes the payment for it, either through the store or from the
 * player's own balance. Fill picks the way: a non-empty sku starts a wait for the store and its
 * price, otherwise the product's count and picture go straight on the button. OnBuyPressed takes
 * the same branch from the model's parameters, so the label and the payment come from one source.
 * The delayed steps run on a shared host, not as the view's own routines, so they hold the view
 * weakly and look it up again after each wait.
 */
#include "dialogs/social/DatingRoutesPaidPhotoDialog.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/ProductTexts.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Openers.h"
#include "ui/framework/StorePurchases.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DatingRoutesPaidPhotoDialog, "DatingRoutesPaidPhotoDlg", DatingRoutesPaidPhotoDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesPaidPhotoDialog, "coins", [] {
  return std::any(DatingRoutesPaidPhotoDialogParameters{"", std::make_shared<ProductBasic>(ProductBasic{150, ProductType::Coins}),
                                                        nullptr, "photo_mira_hot", nullptr});
})

using Merovint::Utils::CoroutinesHost;

namespace {

std::string DatingPaidPhotoBuyFor() { return LocalizationData::instance().GetString("buy_for", "buy for"); }

}  // namespace

uint64_t DatingRoutesPaidPhotoDialog::coins() const { return balance(ProductType::Coins); }

// Coins come from the counter in the stats, any other type from a search of the profile's
// products, where the first entry of that type decides. Without links, stats or an entry the
// answer is 0, so callers see an empty balance rather than an error.
uint64_t DatingRoutesPaidPhotoDialog::balance(ProductType type) const {
  const PlayerStats* stats = _links ? _links->playerStats : nullptr;
  if (!stats) return 0;
  if (type == ProductType::Coins) return stats->money().value();
  for (const Products& product : stats->profile().products)
    if (product.type == type) return product.count;
  return 0;
}

// A fill puts everything back first: the waits of an earlier offer end, the bubble and spinner
// hide and the label loses its price. A wait left running could put the old price on the new
// offer.
void DatingRoutesPaidPhotoDialogView::Fill(const DatingRoutesPaidPhotoDialogParameters& parameters) {
  // On the shared host: the view's own routines end when its show begins, after this fill.
  CoroutinesHost::StopCoroutine(_storeWait);
  CoroutinesHost::StopCoroutine(_bubbleWait);
  _sku = parameters.sku;
  if (_bubble) _bubble->SetActive(false);
  if (_spinner) _spinner->SetActive(false);
  _buttonText->SetText(DatingPaidPhotoBuyFor());
  if (!_sku.empty()) {
    if (_spinner) _spinner->SetActive(true);
    _storeWait = CoroutinesHost::StartCoroutine(WaitForStoreRoutine(_sku));
  } else if (parameters.product) {
    ShowPrice({});
    // The price in its own product's picture.
    _buttonText->SetMarkup(engine::Markup::Format("{buy} {count} {product}",
                                                  {{"{buy}", DatingPaidPhotoBuyFor()},
                                                   {"{count}", std::to_string(parameters.product->count)},
                                                   {"{product}", engine::Markup(Utils::Extensions::ProductToTextWithImages(parameters.product->id))}}));
  }
  // The server's bubble text, shown as typed, half a second after the offer.
  std::shared_ptr<Config::DatingRoutesConfig> record = GameConfig::hasInstance() ? GameConfig::instance()->datingRoutesConfig() : nullptr;
  if (_bubbleText) _bubbleText->SetText(record ? record->bubblePaidPhotoDialogText : std::string());
  if (record && !record->bubblePaidPhotoDialogText.empty()) _bubbleWait = CoroutinesHost::StartCoroutine(ShowBubbleLater());
}

void DatingRoutesPaidPhotoDialogView::ShowPrice(const std::string& priceText) {
  // An empty price keeps the label as it is; otherwise "buy for" and "$5" give "buy for $5".
  if (!priceText.empty()) _buttonText->SetText(DatingPaidPhotoBuyFor() + " " + priceText);
}

engine::Routine DatingRoutesPaidPhotoDialogView::WaitForStoreRoutine(std::string sku) {
  auto self = weak<DatingRoutesPaidPhotoDialogView>();
  // The store is asked every half second, for 15 s at most.
  for (float waited = 0; waited < kStoreWaitSeconds && !UI::StorePurchases::IsInitialized(); waited += 0.5f) {
    // The store is checked before each wait, so one that is already up costs no delay; otherwise
    // 15 / 0.5 allows 30 waits.
    co_await engine::WaitSeconds(0.5);
    if (!self.get()) co_return;
  }
  auto* view = self.get();
  if (!view) co_return;
  // The loop ends both when the store is up and when the time is over, so the store is asked once
  // more to tell which.
  if (!UI::StorePurchases::IsInitialized()) {
    // The store never came: nothing can be sold here.
    Logg::Log("[DatingRoutesPaidPhotoDialog] the store did not start; the offer closes");
    if (auto* model = view->_model(); model && model->isVisible()) view->Hide();
    co_return;
  }
  if (const auto product = UI::StorePurchases::StoreProductOf(sku)) view->ShowPrice(product->localizedPriceString);
  else Logg::LogError("Can't GetStoreProductInfoById id=" + sku);
  if (view->_spinner) view->_spinner->SetActive(false);
}

engine::Routine DatingRoutesPaidPhotoDialogView::ShowBubbleLater() {
  auto self = weak<DatingRoutesPaidPhotoDialogView>();
  co_await engine::WaitSeconds(kBubbleDelaySeconds);
  if (auto* view = self.get(); view && view->_bubble) view->_bubble->SetActive(true);
}

void DatingRoutesPaidPhotoDialogView::OnBuyPressed() {
  auto* model = _model();
  if (!model) return;
  // A copy, since the handlers below may run after this call has returned and the dialog has taken
  // other parameters.
  const DatingRoutesPaidPhotoDialogParameters parameters = model->parameters();
  auto self = weak<DatingRoutesPaidPhotoDialogView>();
  if (parameters.sku.empty()) {
    if (!parameters.product) return;
    RunOnce(_button, [self, model, parameters] {
      Statistic::Send("popup_button_click", "", "");
      // The balance of the product the price names, not coins whatever it names.
      const uint64_t have = model->balance(parameters.product->id);
      // Inside this branch the price is larger than the balance, so the unsigned difference cannot
      // wrap: a price of 150 with 120 coins reports 30 short.
      if (have < parameters.product->count) {
        // Short of it: the offer stays, the press may come again. Only coins have a shop to send the player to.
        if (parameters.product->id == ProductType::Coins && UI::Openers::hasInstance())
          UI::Openers::instance()->ShowNotEnoughMoneyDialog(DatingRoutesPaidPhotoDialog::kBuyAnswerReason,
                                                            static_cast<int64_t>(parameters.product->count - have));
        else
          Logg::LogWarning("[DatingRoutesPaidPhotoDialog] not enough of product " +
                           std::to_string(static_cast<int>(parameters.product->id)) + " for the photo");
        return;
      }
      if (!parameters.photoId.empty() && parameters.buyPhoto) parameters.buyPhoto(parameters.photoId);
      // buyPhoto is the caller's code and may have closed the dialog, so the view is looked up
      // afresh.
      if (auto* view = self.get()) view->Hide();
    });
    return;
  }
  Statistic::Send("popup_button_click", parameters.sku, "");
  // onBuyComplete is copied out of the model here, so it can still run when the dialog closes
  // before the store answers.
  StartCallbackRequest(_button, [self, parameters, onBuyComplete = model->onBuyComplete()](auto done, auto failed) {
    UI::StorePurchases::PurchasePack(
        parameters.sku, "",
        [self, done, onBuyComplete] {
          // The button's request ends first, then the view hides, and the caller goes on last,
          // when the dialog has already been told to close.
          done();
          if (auto* view = self.get()) view->Hide();
          // Only the verified purchase lets the caller go on.
          if (onBuyComplete) onBuyComplete();
        },
        [failed, parameters](const std::string& error) {
          Logg::LogError("Can't buy offer sku:" + parameters.sku + " with error:" + error);
          failed(error);
        });
  });
}

// A part that is missing reads as empty text here, and as hidden in the two below.
std::string DatingRoutesPaidPhotoDialogView::buttonText() const { return _buttonText ? _buttonText->text() : std::string(); }
bool DatingRoutesPaidPhotoDialogView::spinnerShown() const { return _spinner && _spinner->isActive(); }
bool DatingRoutesPaidPhotoDialogView::bubbleShown() const { return _bubble && _bubble->isActive(); }

}  // namespace Vorl::FeatureDialogs
