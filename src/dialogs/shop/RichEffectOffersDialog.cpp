/*
 * Sells the packs of a rich-effects offer, one behind each price button. Showing the dialog fills
 * the view from the offers controller and registers for its completion event, which hides the
 * dialog. A press goes from the view to the dialog, which reports the click and passes the
 * purchase to the controller; callbacks then complete the purchase or make the prices usable
 * again. The callbacks may outlive the dialog, so they hold weak handles and their own copy of the
 * pack.
 */
#include "dialogs/shop/RichEffectOffersDialog.h"

#include <utility>

#include "core/utils/log/Logg.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "shop/offers/RichEffectOffersController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(Widgets::TimerEx);
VORL_PART_BINDING(Widgets::NameWithIcons);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RichEffectPriceButtonView);

VORL_DIALOG_RESOURCE(RichEffectOffersDialog, "RichEffectOffersDlg", RichEffectOffersDialogView)
VORL_DIALOG_ANSWERS(UI::RichEffectOffersDialogKey, RichEffectOffersDialog)

// ---- Model

const DialogsCollaborators* RichEffectOffersDialog::app() const { return DialogsCollaborators::Of(_links); }

RichEffectOffersController* RichEffectOffersDialog::controller() const {
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() ? game->richEffectOffersController : nullptr;
}

engine::Routine RichEffectOffersDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  if (const auto* place = given) _customStatRef = *place;
  _customStatPlc = kStatisticPlace;
  RichEffectOffersDialogView* view = _view();
  const bool filled = view && view->Initialize();
  // Drops a registration left from an earlier show, so one completion does not call OnCompleted
  // twice.
  Clear();
  if (RichEffectOffersController* offers = controller())
    _completedToken = offers->onCompleted.Add([self = std::weak_ptr<RichEffectOffersDialog>(
                                                   std::dynamic_pointer_cast<RichEffectOffersDialog>(shared_from_this()))] {
      if (auto dialog = self.lock()) dialog->OnCompleted();
    });
  // The registration is made before this wait, so a completion that arrives during the show is
  // already heard.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Opened with no offer left (it ended while the dialog waited in the queue): nothing to sell.
  if (!filled)
    if (RichEffectOffersDialogView* shown = _view()) shown->Hide();
}

void RichEffectOffersDialog::OnCompleted() {
  if (RichEffectOffersDialogView* view = _view()) view->Hide();
}

// Token 0 stands for no registration, so a second call does nothing when OnHide and OnHideClick
// both run for one closing.
void RichEffectOffersDialog::Clear() {
  if (RichEffectOffersController* offers = controller(); offers && _completedToken) offers->onCompleted.RemoveRegistration(_completedToken);
  _completedToken = 0;
}

void RichEffectOffersDialog::OnHide() {
  ADialogWithStatistics::OnHide();
  Clear();
}

void RichEffectOffersDialog::OnHideClick() {
  ADialogWithStatistics::OnHideClick();
  Clear();
}

void RichEffectOffersDialog::PurchasePack(const std::string& skuId, std::function<void()> onSuccess,
                                          std::function<void(const std::string&)> onFailed) {
  // Reported before the controller is looked up, so the click counts even when the purchase cannot
  // start.
  SendPopupButtonClick(skuId, _customStatRef);
  RichEffectOffersController* offers = controller();
  if (!offers) {
    onFailed("no offers controller");
    return;
  }
  offers->PurchasePack(skuId, std::move(onSuccess), std::move(onFailed), fromParam);
}

// ---- View

RichEffectPriceButtonView* RichEffectOffersDialogView::PriceButton(PriceButtonType type) const {
  if (type == PriceButtonType::buyForWhile) return _buyForWhilePriceButton;
  if (type == PriceButtonType::buyForever) return _buyForeverPriceButton;
  return nullptr;
}

// Returns false without a controller, an offer or packs, and leaves the widgets as they were;
// OnShowWith then hides the dialog. The purchased index is cleared before that check, so a
// refilled view does not still count an earlier purchase as running.
bool RichEffectOffersDialogView::Initialize() {
  RichEffectOffersDialog* model = _model();
  RichEffectOffersController* offers = model ? model->controller() : nullptr;
  _offer = offers ? offers->offer() : nullptr;
  _purchasedItemIndex = PriceButtonType::none;
  if (!_offer || _offer->offersData.empty()) {
    Logg::LogError("[RichEffectOffersDialogView] no rich effects offer to show");
    return false;
  }
  if (_title) _title->SetText(_offer->title);
  if (_description) _description->SetText(_offer->description);
  // The controller gives the time left while the timer takes an end time: 90 s left becomes now
  // plus 90 s.
  if (_timer) _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(static_cast<double>(offers->GetLeftTimer())));
  if (_profileName) {
    const DialogsCollaborators* game = model->app();
    if (game && game->playerStats) {
      NameWithIconsData name = game->playerStats->profile().GetNameWithIconsData(IconSize::Small, 0);
      name.nameColorGradient.reset();
      _profileName->SetNameWithIcons(&name, false);
    }
  }
  auto self = weak<RichEffectOffersDialogView>();
  for (const PriceButtonType type : {PriceButtonType::buyForWhile, PriceButtonType::buyForever}) {
    RichEffectPriceButtonView* button = PriceButton(type);
    if (!button) continue;
    // The enum value doubles as the pack's position in offersData. With one pack the size is 1, so
    // only index 0 passes, and a button with a higher index is hidden and not initialized.
    const auto index = static_cast<size_t>(type);
    // An offer of one pack sells only that one: the other price has nothing to sell.
    button->sceneObject()->SetActive(index < _offer->offersData.size());
    if (index >= _offer->offersData.size()) continue;
    button->Initialize(
        [self](PriceButtonType pressed) {
          if (auto* view = self.get()) view->PurchaseEffect(pressed);
        },
        _offer->offersData[index], type);
    // A purchase disables both prices and success does not enable them again, so each fill has to.
    button->SetInteractable(true);
  }
  return true;
}

void RichEffectOffersDialogView::SetPricesInteractable(bool value) {
  if (_buyForWhilePriceButton) _buyForWhilePriceButton->SetInteractable(value);
  if (_buyForeverPriceButton) _buyForeverPriceButton->SetInteractable(value);
}

void RichEffectOffersDialogView::PurchaseEffect(PriceButtonType buttonType) {
  RichEffectOffersDialog* model = _model();
  RichEffectPriceButtonView* pressed = PriceButton(buttonType);
  const auto index = static_cast<size_t>(buttonType);
  if (!model || !pressed || !_offer || index >= _offer->offersData.size()) return;
  // One purchase at a time, whichever price was pressed.
  if (_purchasedItemIndex != PriceButtonType::none || IsRequestRunning(pressed->button())) return;
  // Copied, not referenced: the success callback may run after the view and its offer are gone and
  // still needs the effects.
  const Config::RichEffectsOfferData pack = _offer->offersData[index];
  std::weak_ptr<RichEffectOffersDialog> owner = std::dynamic_pointer_cast<RichEffectOffersDialog>(model->shared_from_this());
  auto self = weak<RichEffectOffersDialogView>();
  const bool started = StartCallbackRequest(pressed->button(), [owner, self, pack](std::function<void()> done,
                                                                                   std::function<void(const std::string&)> failed) {
    auto dialog = owner.lock();
    if (!dialog) {
      failed("the dialog is gone");
      return;
    }
    RichEffectOffersController* offers = dialog->controller();
    const DialogsCollaborators* game = dialog->app();
    // A live view finds the bought pack by its purchased index; without it the copied pack is
    // used. There `life` guards the raw `offers` pointer, and with no collaborators it is an empty
    // weak pointer, which counts as expired, so nothing is completed.
    dialog->PurchasePack(
        pack.sku,
        [done, self, offers, pack, life = game ? game->lifetime : std::weak_ptr<char>()] {
          // Verified: the effects are granted and the offer ends even when the dialog went meanwhile.
          if (auto* view = self.get()) {
            view->OnPurchaseComplete();
          } else if (offers && !life.expired()) {
            offers->CompletePurchasing(pack.effects ? *pack.effects : EffectsList{});
          }
          done();
        },
        [failed, self](const std::string& error) {
          if (auto* view = self.get()) view->OnPurchaseFailed(error);
          failed(error);
        });
  });
  if (!started) return;
  _purchasedItemIndex = buttonType;
  SetPricesInteractable(false);
}

void RichEffectOffersDialogView::OnPurchaseComplete() {
  // Read before the reset below, which would otherwise lose which pack was bought.
  const auto index = static_cast<size_t>(_purchasedItemIndex);
  // The local shared pointer keeps the offer alive while `effects` refers into it, even if _offer
  // is replaced during the completion.
  std::shared_ptr<Config::RichEffectsRealOffersConfig> offer = _offer;
  _purchasedItemIndex = PriceButtonType::none;
  RichEffectOffersDialog* model = _model();
  RichEffectOffersController* offers = model ? model->controller() : nullptr;
  if (!offers || !offer || index >= offer->offersData.size()) return;
  // A pack without effects still completes, with an empty list, so the controller is told either
  // way.
  if (const auto& effects = offer->offersData[index].effects) {
    offers->CompletePurchasing(*effects);
  } else {
    offers->CompletePurchasing(EffectsList{});
  }
}

void RichEffectOffersDialogView::OnPurchaseFailed(const std::string& error) {
  Logg::LogError("PurchasePack on OnFailed:" + error);
  // A retry needs both steps: PurchaseEffect refuses while the index is not none, and the buttons
  // were disabled for the purchase.
  _purchasedItemIndex = PriceButtonType::none;
  SetPricesInteractable(true);
}

}  // namespace Vorl::FeatureDialogs
