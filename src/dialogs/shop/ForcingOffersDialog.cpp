/*
 * Shows one tile per configured offer and carries a purchase from the tile to the payments and
 * back. A press goes from the tile to the view and through StartRequest to the model's
 * PurchasePack, which answers the view by callbacks. Success animates the tile and the prizes,
 * hides the dialog and clears the offer; failure only frees the buttons again. The timer's end
 * changes the texts but leaves the dialog open. Once the hiding animation is over, the server is
 * sent a trigger, provided no offer is active by then.
 */
#include "dialogs/shop/ForcingOffersDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "analytics/LogKeys.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "dialogs/DialogsCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/NoviceBonusRecords.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"
#include "shop/offers/ForcingOfferItem.h"
#include "shop/offers/ForcingOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ForcingOffersDialog, "ForcingOffersDlg", ForcingOffersDialogView)
VORL_DIALOG_ANSWERS(UI::ForcingOffersDialogKey, ForcingOffersDialog)

namespace {

std::shared_ptr<Config::ForcingOffersConfig> ForcingOffersRecord() {
  return GameConfig::hasInstance() ? GameConfig::instance()->forcingOffersConfig() : nullptr;
}

std::string ForcingOffersText(const std::string& key, const std::string& fallback) {
  return Shell::LocalizationData::instance().GetString(key, fallback);
}

}  // namespace

// Asks the controller anew each time and stores nothing, so the answer can change while the dialog
// is open. Without collaborators or a controller the offer counts as inactive.
bool ForcingOffersDialog::isActive() const {
  return DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->offersController && DialogsCollaborators::Of(_links)->offersController->GetForcingOfferActive();
}

engine::Routine ForcingOffersDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  // The base show is completed first; only then is the view fetched and its tiles filled.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  auto* view = _view();
  if (view) {
    view->Initialize();
    view->InitializeCustomAnimation(DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->offersController ? DialogsCollaborators::Of(_links)->offersController->GetAnimationRT() : nullptr);
  }
  // "promo" and each pack's coins: promo_1000_5000_12000.
  std::string opening = "promo";
  // A pack without a product still adds "_0", so the positions stay readable: 1000, none and 12000
  // give promo_1000_0_12000. Without a config the text is just "promo".
  if (auto config = ForcingOffersRecord()) {
    for (const Config::ForcingOffer& offer : config->offers)
      opening += "_" + std::to_string(offer.product ? offer.product->count : 0);
    // The flag is static, so it outlives this dialog. It is only ever raised here, and only when
    // the config marks this show as the last.
    if (config->lastShow) Offers::ForcingOffersController::dialogLastShown = true;
  }
  Statistic::Send(LogKeys::openedForcingOffersDialog, opening, this->parameter());
}

engine::Routine ForcingOffersDialog::PurchasePack(UI::ProgressStatePtr state, std::string skuId, std::function<void()> onSuccess,
                                                  std::function<void(const std::string&)> onFailed) {
  // Without payments the state is failed by hand, so the check below handles that case like a
  // refused purchase. One of the two callbacks is called at most, depending on how the state
  // ended.
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  if (payments) co_await payments->PurchasePack(state, skuId, parameter());
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  if (state->isSuccess()) {
    // The view is told first and the offer cleared after it, so the tile's animation is started
    // before the offer is removed.
    if (onSuccess) onSuccess();
    onCompletedRemoveOffer();
  } else if (onFailed) {
    onFailed(state->error());
  }
}

void ForcingOffersDialog::onCompletedRemoveOffer() {
  if (DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->offersController) DialogsCollaborators::Of(_links)->offersController->ClearForcingOffer();
}

void ForcingOffersDialog::SendServerTrigger() {
  // While the offer is still active nothing is sent; the trigger is meant for a dialog that closes
  // with its offer bought or run out.
  if (isActive()) return;
  Network::BackendConnection* backend = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->backendConnection : nullptr;
  if (backend)
    backend->SendServerRequestAsync<Network::ForcingOfferTriggerRequest, Records::RawJson>(Network::ForcingOfferTriggerRequest{}, {}, {});
}

// ---- View

void ForcingOffersDialogView::BindTemplateParts(const engine::TemplateParts&) {
  // The earlier back is kept when the declared part was not found.
  if (_dialogBackPart) _dialogBack = _dialogBackPart;
}

void ForcingOffersDialogView::OnShow() {
  UI::CustomVisualizationDialogView<ForcingOffersDialog>::OnShow();
  // Held once, however often the dialog shows.
  onHidingAnimationComplete = [self = weak<ForcingOffersDialogView>()] {
    if (auto* view = self.get()) view->OnHidingAnimationComplete();
  };
}

// Pairs tiles and offers by index, so tile 0 shows the first offer of the config. It may run on
// each show: the tiles are collected once, while their offers, the timer and the texts are set
// anew.
void ForcingOffersDialogView::Initialize() {
  // The tiles in screen order; the prefab makes their components after the view's.
  if (_offerItems.empty()) sceneObject()->FindComponentsInChildren<Offers::ForcingOfferItem>(_offerItems, true);
  auto config = ForcingOffersRecord();
  if (!config) {
    Logg::LogError("forcingOffersConfig == null");
    return;
  }
  // The counts must agree, since the loop below reads the config by the tile's index. With three
  // tiles and two offers the third would read past the end, so the dialog stops here and leaves
  // tiles and timer as they are.
  if (config->offers.size() != _offerItems.size()) {
    Logg::LogError("something wrong: forcingOffers count != _offerItems.Length");
    return;
  }
  auto* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  if (_timer) {
    if (game && game->offersController) _timer->SetEndTime(game->offersController->GetOfferTimer(Offers::OffersSales::forceOffers));
    // The last show's registration is taken off before the new one, so the timer's end is handled
    // once.
    if (_timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
    _timerEndToken = _timer->onTimerEnded.Add([self = weak<ForcingOffersDialogView>()] {
      if (auto* view = self.get()) view->TimerOnOnTimerEnded();
    });
  }
  const MobilePayments* payments = game ? game->mobilePayments : nullptr;
  for (size_t i = 0; i < _offerItems.size(); ++i)
    _offerItems[i]->Initialize(config->offers[i], [self = weak<ForcingOffersDialogView>()](const std::string& sku) {
      if (auto* view = self.get()) view->PurchaseItem(sku);
    }, payments);
  CheckActive();
}

// Sets the two faces of the dialog, which exclude each other: an active offer shows the countdown
// and the limited time text, an inactive one shows the alert and the last chance text. It runs
// after the tiles are filled and again when the timer ends.
void ForcingOffersDialogView::CheckActive() {
  auto* model = _model();
  const bool active = model && model->isActive();
  if (_timer) _timer->sceneObject()->SetActive(active);
  _alertTimer->SetActive(!active);
  _descriptionText->SetText(active ? ForcingOffersText("forcing_offers_alert", "OFFER IS LIMITED IN TIME!")
                                   : ForcingOffersText("forcing_offers_last_chance", "Last chance to buy gold for shares"));
}

void ForcingOffersDialogView::TimerOnOnTimerEnded() { CheckActive(); }

void ForcingOffersDialogView::SetItemsInteractable(bool value) {
  for (Offers::ForcingOfferItem* item : _offerItems) item->SetInteractiveButton(value);
}

void ForcingOffersDialogView::PurchaseItem(const std::string& sku) {
  auto* model = _model();
  if (!model) return;
  engine::Button* pressed = nullptr;
  // The button is found by sku; if two tiles shared one, the later tile's button would be taken.
  for (Offers::ForcingOfferItem* item : _offerItems)
    if (item->sku() == sku) pressed = item->buyButton();
  // A payment can end after the view is gone, so the callbacks hold it weakly and then do nothing.
  auto self = weak<ForcingOffersDialogView>();
  // The pressed tile's button is the request's and goes off with it; the others wait with it.
  for (Offers::ForcingOfferItem* item : _offerItems)
    if (item->buyButton() != pressed) item->SetInteractiveButton(false);
  const bool started = StartRequest(pressed, [model, sku, self](UI::ProgressStatePtr state) {
    return model->PurchasePack(
        state, sku,
        [self, sku] {
          if (auto* view = self.get()) view->ShowAnim(sku);
        },
        [self](const std::string& error) {
          if (auto* view = self.get()) view->OnFailed(error);
        });
  });
  // When the request did not start, neither callback will come, so the buttons switched off above
  // are freed here.
  if (!started) SetItemsInteractable(true);
}

// Plays the bought tile's animation and hands the hide to the prizes' animator, which gets it as
// its callback. Without an animator the dialog hides at once, so a purchase never leaves it open
// for want of one.
void ForcingOffersDialogView::ShowAnim(const std::string& sku) {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  for (Offers::ForcingOfferItem* item : _offerItems)
    if (item->sku() == sku) item->Animate();
  auto self = weak<ForcingOffersDialogView>();
  auto hide = [self] {
    if (auto* view = self.get()) view->Hide();
  };
  if (animator) animator->Flush(nullptr, hide);
  else hide();
}

void ForcingOffersDialogView::OnFailed(const std::string& error) {
  Logg::LogError("PurchasePack on OnFailed:" + error);
  // Undoes the lock from PurchaseItem on all tiles, so the player can try again or choose another
  // pack.
  SetItemsInteractable(true);
}

void ForcingOffersDialogView::OnHidingAnimationComplete() {
  // The handler is emptied before the trigger goes out, so one show sends it once at most; the
  // next OnShow sets it again.
  onHidingAnimationComplete = [] {};
  if (auto* model = _model()) model->SendServerTrigger();
}

void ForcingOffersDialogView::OnHidden() {
  // Once hidden, the view no longer listens to the timer. The token returns to 0, which means
  // nothing is registered, and the next Initialize registers afresh.
  if (_timer && _timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
  UI::CustomVisualizationDialogView<ForcingOffersDialog>::OnHidden();
}

bool ForcingOffersDialogView::alertShown() const { return _alertTimer->isActive(); }
// A prefab without a timer counts as one whose timer is not shown.
bool ForcingOffersDialogView::timerShown() const { return _timer && _timer->sceneObject()->isActive(); }

}  // namespace Vorl::FeatureDialogs
