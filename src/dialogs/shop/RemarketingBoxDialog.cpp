/*
 * Sells one timed box and closes when its offer ends. OnShowWith copies the box from the
 * remarketing controller, and the view fills the page from that copy through the model. A press
 * travels from the pack view to the view and on to the model, which runs Purchase as a request
 * held by the buy button. After a success the controller's routine and the flight of the products
 * run side by side, joined by the controller's animationCallback. Hiding the dialog also releases
 * that callback, the held coins and the subscription.
 */
#include "dialogs/shop/RemarketingBoxDialog.h"

#include <algorithm>
#include <utility>

#include "analytics/Statistic.h"
#include "dialogs/shop/MagicBoxPageSupport.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "net/records/GoodsRecords.h"
#include "net/records/StoreProductRecords.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/OffersController.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
// The bindings stand here, where the widgets' headers are included: the dialog's header only
// forward-declares Text and TimerEx.
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::TimerEx);
VORL_PART_BINDING(MagicBoxPackView);

VORL_DIALOG_RESOURCE(RemarketingBoxDialog, "RemarketingBoxDlg", RemarketingBoxDialogView)
VORL_DIALOG_ANSWERS(UI::RemarketingBoxDialogKey, RemarketingBoxDialog)

namespace {

std::string RemarketingText(const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); }

}  // namespace

// ---- Model

AdsRemarketingController* RemarketingBoxDialog::controller() const {
  // Looked up afresh on each call instead of being stored, so an expired lifetime gives null and
  // callers must test the result.
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() ? game->adsRemarketingController : nullptr;
}

engine::Routine RemarketingBoxDialog::OnShowWith(UI::ProgressStatePtr state, const MagicBoxData* given) {
  // Cleared first, so a showing without a parameter does not keep the box of the previous one.
  _boxData.reset();
  if (const auto* box = given) {
    _boxData = *box;
    _statisticPlace = box->place;
  }
  AdsRemarketingController* remarketing = controller();
  // Must precede the view's Initialize, which reads this copy through showingBoxData. The given
  // box decides whether the page is filled and supplies the bonus and the countdown; the goods,
  // the price and the sku bought come from the controller's box. Without a controller the copy is
  // empty and the page stays unfilled.
  _showingBoxData = remarketing ? remarketing->GetRemarketingBoxData() : Payments::MagicBoxPackData{};
  RemarketingBoxDialogView* view = _view();
  if (view) {
    view->Initialize(_boxData);
    const DialogsCollaborators* game = app();
    view->InitializeCustomAnimation(game && game->offersController ? game->offersController->customAnimationTransform : nullptr);
  }
  // Drops the earlier registration before adding a new one; otherwise a second showing would
  // overwrite its token and it could no longer be removed.
  Unsubscribe();
  // The end of the offer (bought, or its time is over) closes the dialog.
  if (remarketing)
    _completedToken = remarketing->onCompleted.Add([self = std::weak_ptr<RemarketingBoxDialog>(
                                                        std::dynamic_pointer_cast<RemarketingBoxDialog>(shared_from_this()))] {
      if (auto dialog = self.lock())
        if (auto* shown = dialog->_view()) shown->Hide();
    });
  // The base's own show statistic is not sent for this dialog.
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void RemarketingBoxDialog::Unsubscribe() {
  if (AdsRemarketingController* remarketing = controller(); remarketing && _completedToken)
    remarketing->onCompleted.RemoveRegistration(_completedToken);
  // 0 means no subscription. It is set even when the controller is gone, so a repeated call does
  // nothing.
  _completedToken = 0;
}

void RemarketingBoxDialog::OnHide() {
  ADialogWithStatistics::OnHide();
  // Also released here because the dialog can be hidden before the flight's end would do it.
  Payments::HoldCoinsForPurchase(false);
  Unsubscribe();
  // The controller's routine never waits for a dialog that is gone.
  if (AdsRemarketingController* remarketing = controller()) remarketing->animationCallback->Continue();
}

void RemarketingBoxDialog::OnBuyButtonPressed(const std::string& sku) {
  RemarketingBoxDialogView* view = _view();
  // An empty sku stops here, before the click is counted or a request starts.
  if (!view || sku.empty()) return;
  SendPopupButtonClick("buy", "");
  std::weak_ptr<RemarketingBoxDialog> self = std::dynamic_pointer_cast<RemarketingBoxDialog>(shared_from_this());
  view->StartRequest(view->buyButton(), [self, sku](UI::ProgressStatePtr state) {
    auto dialog = self.lock();
    // The request holds the dialog weakly; if it is gone by then, an empty routine is returned and
    // nothing is bought.
    return dialog ? dialog->Purchase(std::move(state), sku) : engine::Routine{};
  });
}

// The sku is taken by value so that it lives in the routine itself, beyond the caller's string.
engine::Routine RemarketingBoxDialog::Purchase(UI::ProgressStatePtr state, std::string sku) {
  const DialogsCollaborators* game = app();
  MobilePayments* payments = game ? game->mobilePayments : nullptr;
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  // Members are copied to locals before the wait: after co_await `this` may be gone, so from there
  // on only the locked pointer is used.
  std::string place = _statisticPlace;
  // The purchase outlives the dialog: what the server verified is credited by the controller.
  std::weak_ptr<RemarketingBoxDialog> self = std::dynamic_pointer_cast<RemarketingBoxDialog>(shared_from_this());
  co_await Payments::PurchaseOfferPack(payments, life, state, std::move(sku), std::move(place));
  auto dialog = self.lock();
  if (state->isSuccess()) {
    if (dialog) dialog->OnPurchaseSuccess();
  } else if (dialog) {
    dialog->OnPurchaseFailed(state->error());
  }
}

void RemarketingBoxDialog::OnPurchaseSuccess() {
  Statistic::Send("remarketing_offer_bought");
  AdsRemarketingController* remarketing = controller();
  if (!remarketing) return;
  // Reset has to come before the controller's routine starts, so that a Continue left from an
  // earlier hide does not stand for this purchase's flight.
  remarketing->animationCallback->Reset();
  engine::Routines::Start(nullptr, remarketing->PurchaseSucceed());
  const std::vector<ProductBasic> products = MagicBoxProductsOf(_showingBoxData.pack);
  RemarketingBoxDialogView* view = _view();
  // With nothing to fly or no view to fly it from, the end step runs directly; otherwise the
  // controller's routine would be left waiting for a flight that never starts.
  if (products.empty() || !view) {
    OnPurchaseAnimationFinished();
    return;
  }
  std::weak_ptr<RemarketingBoxDialog> self = std::dynamic_pointer_cast<RemarketingBoxDialog>(shared_from_this());
  view->AnimatePurchasedProducts(products, [self] {
    if (auto dialog = self.lock()) dialog->OnPurchaseAnimationFinished();
  });
}

void RemarketingBoxDialog::OnPurchaseFailed(const std::string& error) {
  Logg::LogError("OnPurchaseFailed error" + error);
  if (RemarketingBoxDialogView* view = _view()) view->SetInteractableBuyButton();
}

// Both success paths end here, with or without a flight: the controller's routine goes on and the
// coins are released.
void RemarketingBoxDialog::OnPurchaseAnimationFinished() {
  if (AdsRemarketingController* remarketing = controller()) remarketing->animationCallback->Continue();
  Payments::HoldCoinsForPurchase(false);
}

// ---- View

void RemarketingBoxDialogView::OnCreated() {
  UI::CustomVisualizationDialogView<RemarketingBoxDialog>::OnCreated();
  engine::SceneObject* root = sceneObject();
  // Must run before the lines below, which read a bound part, and before the first Initialize
  // fills the page.
  BindDeclaredParts(engine::TemplateParts(root));
  // The panel that flies is the dialog's container.
  if (!_dialogBack) _dialogBack = engine::RectTransform::Of(_dialogContainer);
}

engine::Button* RemarketingBoxDialogView::buyButton() const { return _packView ? _packView->buyButton() : nullptr; }

void RemarketingBoxDialogView::RefreshPrice() {
  const RemarketingBoxDialog* model = _model();
  engine::Text* price = _packView ? _packView->priceText() : nullptr;
  if (!model || !price) return;
  // The store's price after the localised "Buy for"; none while the store does not know it.
  const std::string store = model->showingBoxData().storeMetadata.localizedPriceString;
  price->SetText(store.empty() ? std::string() : RemarketingText("buy_for", "Buy for") + " " + store);
}

// Two separate gates. The page needs exactly one pack with a sku; the bonus and the countdown need
// the magicbox filter and a sku on the first pack. Two such packs under that filter therefore set
// the bonus and the countdown from the first but leave the page alone.
void RemarketingBoxDialogView::Initialize(const std::optional<MagicBoxData>& boxData) {
  if (!boxData || boxData->packs.empty()) return;
  if (boxData->packs.size() == 1 && !boxData->packs.front().pack.sku.empty()) InitializePage();
  if (boxData->packFilter != PackFilter::magicbox || boxData->packs.front().pack.sku.empty()) return;
  const Config::MagicBox& first = boxData->packs.front().pack;
  if (_bonusText) _bonusText->SetText(RemarketingText("bonus", "Bonus") + " " + std::to_string(first.discountPercent) + "%");
  if (_timer) {
    const uint64_t now = Network::ServerTime::time();
    // Compared before subtracting because `now` is unsigned and a past end would wrap to a huge
    // number. An end of 1000 at time 940 leaves 60 seconds; at time 1010 it leaves 0.
    const double left = first.endDate > now ? static_cast<double>(first.endDate - now) : 0.0;
    _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
  }
}

void RemarketingBoxDialogView::InitializePage() {
  // The count and the plus are reset before the early return, so a failed fill does not show those
  // of an earlier box.
  _setsShown = 0;
  if (_plusIcon) _plusIcon->SetActive(false);
  const RemarketingBoxDialog* model = _model();
  const Payments::MagicBoxPackData* shown = model ? &model->showingBoxData() : nullptr;
  if (!shown || shown->pack.sku.empty()) {
    Logg::LogError("[MagicBoxesDialogView] Can't initialize magic boxes page 2 becouse showBoxData == null");
    return;
  }
  const Config::MagicBox& box = shown->pack;
  // Under another filter the title and the statistic are skipped, while the goods and the pack
  // below are still shown.
  if (!model->boxData() || model->boxData()->packFilter == PackFilter::magicbox) {
    Statistic::Send("opened_description_magic_pack", std::to_string(box.id), "");
    if (_titleText) _titleText->SetText(box.name);
  }
  _setsShown = MagicBoxSetsOf(box);
  // Three sets read "+ 3" with the slot and the plus visible; none gives an empty text and hides
  // both.
  if (_setsText) _setsText->SetText(_setsShown ? "+ " + std::to_string(_setsShown) : std::string());
  if (_bigRewardSlotParent) _bigRewardSlotParent->SetActive(_setsShown > 0);
  if (_plusIcon) _plusIcon->SetActive(_setsShown > 0);
  if (_packView) {
    auto self = weak<RemarketingBoxDialogView>();
    // The callback ignores the sku and products it is handed: the press reads the sku from the
    // model again. The weak handle makes a press after the view is gone do nothing.
    _packView->Show(box.sku, MagicBoxProductsOf(box), [self](const std::string&, const std::vector<ProductBasic>&,
                                                              const std::vector<engine::RectTransform*>&) {
      if (auto* view = self.get()) view->OnBuyButtonPressed();
    });
    RefreshPrice();
  }
}

void RemarketingBoxDialogView::OnBuyButtonPressed() {
  RemarketingBoxDialog* model = _model();
  // While a request runs on the button, further presses are dropped, so one box is not bought
  // twice in parallel.
  if (!model || IsRequestRunning(buyButton())) return;
  // The pack's press switched its button off; the request helper holds it from here, and gives it
  // back when the purchase fails.
  if (_packView) _packView->SetButtonInteractable(true);
  model->OnBuyButtonPressed(model->showingBoxData().pack.sku);
}

void RemarketingBoxDialogView::SetInteractableBuyButton() {
  if (_packView) _packView->SetButtonInteractable(true);
}

void RemarketingBoxDialogView::AnimatePurchasedProducts(const std::vector<ProductBasic>& products, std::function<void()> onFinished) {
  FlyMagicBoxProducts(_packView, products, std::move(onFinished));
}

// ---- Gallery: a box the options do not carry shows its empty page

VORL_GALLERY_SAMPLE(RemarketingBoxDialog, "default", [] {
  Payments::MagicBoxPackData pack;
  pack.pack.id = 7;
  pack.pack.name = "Welcome back box";
  pack.pack.sku = "remarketing_box";
  // With a single pack, a sku and the magicbox filter, this sample passes both gates of
  // Initialize, and the bonus reads "Bonus 60%" where no translation replaces the word.
  pack.pack.discountPercent = 60;
  pack.pack.products = {{1500, ProductType::Coins}};
  return std::any(MagicBoxData(PackFilter::magicbox, {pack}, "gallery", false));
})

}  // namespace Vorl::FeatureDialogs
