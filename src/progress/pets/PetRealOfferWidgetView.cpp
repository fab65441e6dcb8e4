/*
 * Shows a running offer and sees its purchase through. Initialize fills the title and content,
 * picks between the buy button and the go-to button, then decides by the offer's time whether to
 * run a timer, stand without one or destroy the widget. A purchase goes from the content's buy
 * action through the request helper to the controller, whose answer may come after the widget is
 * gone; the callbacks therefore hold the widget weakly and keep their own copies of what they
 * need.
 */
#include "progress/pets/PetRealOfferWidgetView.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetContentItemView.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

void PetRealOfferWidgetView::OnCreated() { Bind(); }

void PetRealOfferWidgetView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_contentItem) _contentItem = root->FindComponentInChildren<PetRealOfferWidgetContentItemView>(true);
  if (!_timer) _timer = root->FindComponentInChildren<Widgets::Timer>(true);
}

void PetRealOfferWidgetView::Initialize(PetOffersController* petOffersController, const Config::PetOfferContent& content,
                                        const std::string& fromPlace, bool isPopupTransitionActive) {
  Bind();
  _petOffersController = petOffersController;
  _fromPlace = fromPlace;
  _isPopupTransitionActive = isPopupTransitionActive;
  // An offer without pets leaves a default pet, so the title and the statistics still have a
  // record to read.
  _petData = content.pets.empty() ? Config::Pet{} : content.pets.front();
  SetActive(true);
  if (_titleText)
    _titleText->SetText(Utils::TextUtils::ReplaceAll(UI::Dialogs::Loc("ostrel_pet_offer_get_text", "Get {name} now"), "{name}", _petData.name));
  if (_contentItem) {
    _contentItem->Initialize(content, [self = weak<PetRealOfferWidgetView>()](const std::string& sku) {
      if (auto* widget = self.get()) widget->PurchaseItem(sku);
    });
  }
  // The two modes exclude each other: a widget that leads to the dialog shows the go-to button and
  // keeps the buy button disabled, the other kind the reverse.
  SetOfferItemButtonInteractable(!_isPopupTransitionActive);
  if (_goToPopupButton) _goToPopupButton->sceneObject()->SetActive(_isPopupTransitionActive);

  const auto record = PetOffersController::config();
  // An offer without end shows no countdown and stays until it is bought or taken away.
  if (record && record->finishTime == 0) {
    if (_timer) _timer->Show(false);
    return;
  }
  // Without a controller no time counts as left, so the widget goes unless the record above says
  // the offer has no end.
  const int left = _petOffersController ? _petOffersController->GetLeftTimer() : 0;
  if (left <= 0) {
    DestroyWidget();
    return;
  }
  if (_timer) {
    // Initialize can run again on the same widget; clearing keeps one handler, and with it one
    // DestroyWidget call.
    _timer->onTimerEnded.Clear();
    _timer->onTimerEnded.Add([self = weak<PetRealOfferWidgetView>()] {
      if (auto* widget = self.get()) widget->DestroyWidget();
    });
    _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
  }
}

void PetRealOfferWidgetView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void PetRealOfferWidgetView::SetOfferItemButtonInteractable(bool value) {
  if (_contentItem) _contentItem->SetButtonInteractable(value);
}

void PetRealOfferWidgetView::DestroyWidget() { engine::SceneObject::Destroy(sceneObject()); }

void PetRealOfferWidgetView::OnGoToOfferPopupButtonPressed() {
  onGoToPopupOfferPressed.Invoke();
  if (_petOffersController) _petOffersController->CheckAndShowOfferDialog(_fromPlace);
}

void PetRealOfferWidgetView::PurchaseItem(const std::string& sku) {
  // The gallery's widget only leads to the offer's dialog.
  if (_isPopupTransitionActive || !_petOffersController || !_contentItem) return;
  onPurchaseItem.Invoke();
  Statistic::Send("pets_button_click", kStatisticValue, _petData.ToStat(), _petData.id);
  // Copied out of the widget, since the answer can come after the widget and its members are gone.
  PetOffersController* controller = _petOffersController;
  const std::string place = _fromPlace;
  auto self = weak<PetRealOfferWidgetView>();
  _presses.StartCallback(
      _contentItem->buyButton(),
      [controller, place, sku, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
        controller->PurchasePack(
            sku,
            [controller, self, done, sku] {
              done();
              // What came is shown before the offer's record goes with its end, and the offer is
              // bought whether or not its widget still stands.
              controller->ShowRewardedDialog(sku);
              // RemoveOffer runs once on either path: PurchaseSuccess calls it for a living
              // widget, the other branch in its place.
              if (auto* widget = self.get()) widget->PurchaseSuccess();
              else controller->RemoveOffer();
            },
            [self, failed](const std::string& error) {
              failed(error);
              if (auto* widget = self.get()) widget->PurchaseFailed(error);
              else Logg::LogError("[PetRealOfferWidgetView] PurchasePackFailed:" + error);
            },
            place);
      },
      UI::RequestControls::Holder{nullptr, [token = lifeToken()] { return !token.expired(); }});
}

void PetRealOfferWidgetView::PurchaseSuccess() {
  // Listeners receive this widget, so they are told before DestroyWidget.
  onPurchaseSuccess.Invoke(this);
  if (_petOffersController) _petOffersController->RemoveOffer();
  DestroyWidget();
}

void PetRealOfferWidgetView::PurchaseFailed(const std::string& error) {
  onPurchaseFailed.Invoke();
  Logg::LogError("[PetRealOfferWidgetView] PurchasePackFailed:" + error);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetRealOfferWidgetViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetRealOfferWidgetView>("PetRealOfferWidgetView");
  return true;
}();
}  // namespace
