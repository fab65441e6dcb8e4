/*
 * Shows the timed pets offer and sells its packs. When the dialog gets its place it subscribes to
 * the offer's end, and the view fills the template's fixed places from the offer's contents. A
 * press goes from the view to the model and on to the offers controller, and the answer returns
 * through callbacks that hide the view or switch its buttons back on. The subscription is dropped
 * on every hide and before each new one, so at most one is held.
 */
#include "dialogs/games/PetRealOffersDialog.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferDialogContentItemView.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PetRealOffersDialog, "PetRealOffersDlg", PetRealOffersDialogView)

PetOffersController* PetRealOffersDialog::petOffersController() const {
  // Null without collaborators; the callers treat that as having no offer.
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  return game ? game->petOffersController : nullptr;
}

void PetRealOffersDialog::OnParameter(const std::string& place) {
  _customStatRef = place;
  // The offer's end (its time, or a purchase anywhere) closes the dialog while it is shown.
  Clear();
  // The controller is remembered along with the registration, so Clear removes it from the very
  // object it was added to without looking it up again.
  if (PetOffersController* offers = petOffersController()) {
    _followed = offers;
    _completedSubscription = offers->onCompleted.Add([self = weak_from_this()] {
      // The weak pointer keeps the subscription from prolonging the dialog's life. It is one to a
      // base type, hence the cast back.
      if (auto dialog = std::dynamic_pointer_cast<PetRealOffersDialog>(self.lock())) dialog->OnCompleted();
    });
  }
}

void PetRealOffersDialog::OnCompleted() {
  // Without a view there is nothing to close, and the event is ignored.
  if (auto* view = _view()) view->Hide();
}

// Can be called repeatedly: the first call forgets the controller, and later ones do nothing. That
// matters because a click on close and the hide itself may both lead here.
void PetRealOffersDialog::Clear() {
  if (_followed) _followed->onCompleted.RemoveRegistration(_completedSubscription);
  _followed = nullptr;
  _completedSubscription = 0;
}

void PetRealOffersDialog::OnHide() {
  ADialogWith::OnHide();
  Clear();
}

// The subscription goes at the click already, so an offer ending after it no longer calls Hide on
// a dialog that is closing.
void PetRealOffersDialog::OnHideClick() {
  ADialogWith::OnHideClick();
  Clear();
}

// Passes the purchase to the controller and, once it succeeds, closes the offer. The callbacks
// capture no pointer to the dialog, so they can finish after it has gone.
void PetRealOffersDialog::PurchasePack(const std::string& sku, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed) {
  PetOffersController* offers = petOffersController();
  if (!offers) {
    onFailed("no pets offer");
    return;
  }
  SendPopupButtonClick(sku);
  // Dereferenced without a check because a controller was found above, which is possible only with
  // collaborators present.
  std::weak_ptr<char> lifetime = DialogsCollaborators::Of(_links)->lifetime;
  offers->PurchasePack(
      sku,
      [offers, lifetime, onSuccess, sku] {
        // The caller hears first, and the view uses that to hide before the reward is shown. The
        // lifetime is tested next, because the controller is held as a raw pointer and must not be
        // touched once the collaborators have gone.
        onSuccess();
        if (lifetime.expired()) return;
        // What came is shown before the offer's record goes with its end.
        offers->ShowRewardedDialog(sku);
        offers->RemoveOffer();
      },
      [onFailed](const std::string& error) { onFailed(error); }, _fromParam);
}

// The content places and the timer are found in the template by type, not bound by name. Their
// number is therefore fixed by the template; filling only shows or hides them.
void PetRealOffersDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _contentItemViews.clear();
  sceneObject()->FindComponentsInChildren(_contentItemViews, true);
  _timer = sceneObject()->FindComponentInChildren<Widgets::Timer>(true);
}

void PetRealOffersDialogView::Fill(const std::string& place) {
  (void)place;
  InitializeContentItems();
  const auto record = PetOffersController::config();
  // Without an offer record the title is emptied, so no earlier text remains.
  _title->SetText(record ? record->title : std::string());
  PetRealOffersDialog* model = _model();
  PetOffersController* offers = model ? model->petOffersController() : nullptr;
  // Without a controller the time left counts as 0, which is shown like an offer without end.
  const int left = offers ? offers->GetLeftTimer() : 0;
  if (!_timer) return;
  // An offer without end shows no countdown.
  _timer->Show(left > 0);
  // The timer takes a moment, not a duration: with 7200 seconds left it is set to end two hours
  // from now.
  if (left > 0) _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
}

void PetRealOffersDialogView::InitializeContentItems() {
  const auto record = PetOffersController::config();
  // With nothing to sell, every place is hidden, so a template's sample content never shows as an
  // offer.
  if (!record || record->content.empty()) {
    Logg::LogError("[PetRealOffersDialogView] The pets offer has no content");
    for (PetRealOfferDialogContentItemView* item : _contentItemViews) item->sceneObject()->SetActive(false);
    return;
  }
  // Contents and places are paired by index. Three contents on two places show the first two and
  // log an error; one content on three places fills the first and hides the others.
  if (record->content.size() > _contentItemViews.size())
    Logg::LogError("[PetRealOffersDialogView] The pets offer has more contents than places; the rest are not shown");
  for (size_t i = 0; i < _contentItemViews.size(); ++i) {
    PetRealOfferDialogContentItemView* item = _contentItemViews[i];
    // A place without its own content stays hidden: filling it with another's would sell one pack twice.
    if (i >= record->content.size()) {
      item->sceneObject()->SetActive(false);
      continue;
    }
    item->sceneObject()->SetActive(true);
    const Config::PetOfferContent& content = record->content[i];
    item->Initialize(content, [self = weak<PetRealOffersDialogView>(), item](const std::string& sku) {
      if (auto* view = self.get()) view->PurchaseItem(item, sku);
    });
    // A successful purchase hides the dialog with its buttons still off, so each fill has to
    // switch them on again.
    item->SetButtonInteractable(true);
  }
}

void PetRealOffersDialogView::SetItemsInteractable(bool value) {
  // Hidden places are passed over, as they have no content to sell.
  for (PetRealOfferDialogContentItemView* item : _contentItemViews)
    if (item->sceneObject()->isActive()) item->SetButtonInteractable(value);
}

// Runs the purchase as a request on the pressed item's button. Success ends the request and then
// hides the view; failure leaves it open.
void PetRealOffersDialogView::PurchaseItem(PetRealOfferDialogContentItemView* item, const std::string& sku) {
  PetRealOffersDialog* model = _model();
  if (!model || !item) return;
  auto self = weak<PetRealOffersDialogView>();
  const bool started = StartCallbackRequest(item->buyButton(), [model, sku, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    model->PurchasePack(
        sku,
        [self, done] {
          done();
          if (auto* view = self.get()) view->Hide();
        },
        [self, failed](const std::string& error) {
          failed(error);
          if (auto* view = self.get()) view->OnFailed(error);
          else Logg::LogError("[PetRealOffersDialog] PurchasePack on OnFailed:" + error);
        });
  });
  // Only a started request has callbacks to bring the buttons back, so they stay on when none
  // began.
  if (started) SetItemsInteractable(false);
}

void PetRealOffersDialogView::OnFailed(const std::string& error) {
  Logg::LogError("[PetRealOffersDialog] PurchasePack on OnFailed:" + error);
  // All shown items become available again, so the player can retry this pack or pick another.
  SetItemsInteractable(true);
}

namespace {

// A fox with food at half price for another two hours, priced by the gallery's store.
std::any PetRealOffersSample() {
  engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  // The end is counted from the current time, so the sample offer is still running whenever the
  // gallery shows it.
  const int64_t end = static_cast<int64_t>(std::time(nullptr)) + 7200;
  const std::string fox = R"({"id":"fox","type":5,"subtype":1,"rarity":4,"level":2,"name":"Fennec",
      "production":{"maxTickAmount":8,"products":[{"id":1,"count":3}],"petBox":{"type":2,"count":1}}})";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"pets", true, {R"({"tickDuration":3600,"type":1})"}},
       {"pets_offer", true,
        {R"({"finishTime":)" + std::to_string(end) + R"(,"title":"Pets offer","content":[{"discount":50,
        "description":"A fox and food for its first days","widgetDescription":"A fox with 30 food","sku":"pets_offer_fox",
        "products":[{"id":57,"count":30}],"pets":[)" + fox + "]}]}"}}});
  // The string is the place the dialog takes as its parameter.
  return std::any(std::string("auto"));
}

}  // namespace

VORL_GALLERY_SAMPLE(PetRealOffersDialog, "fox at half price", PetRealOffersSample)

}  // namespace Vorl::FeatureDialogs
