/*
 * Runs two sale dialogs that count down and lead to the bank. The coins sale reads its record from
 * the game config, packs the percent, the seconds left and a hide callback into parameters, and
 * hands them to a content object that fills the texts and the timer. A press on the shop button
 * calls the model first and hides the dialog after it. The double league points sale has no such
 * content: its model sets the view's timer before the base show and keeps the registration token
 * that hiding removes.
 */
#include "dialogs/shop/SaleDialog.h"

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "dialogs/shop/ContentVariations.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/SalesConfigRecords.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/SalesController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Widgets::Timer);

VORL_DIALOG_RESOURCE(SaleDialog, "SaleDlg", SaleDialogView)
VORL_DIALOG_RESOURCE(SalesX2Dialog, "SalesX2Dlg", SalesX2DialogView)
VORL_DIALOG_ANSWERS(UI::SalesX2DialogKey, SalesX2Dialog)

namespace {

[[maybe_unused]] const bool kSaleContentRegistered = [] {
  engine::ComponentRegistry::Register<SaleDialogContent>("SaleDialogContent");
  return true;
}();

// Null when there is no config, no sales record or no coins sale in it, so callers need a single
// check.
std::shared_ptr<Config::CoinsSale> SaleDialogCoinsSale() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->sales ? config->sales->coinsSale : nullptr;
}

}  // namespace

// ---- Model

void SaleDialog::GoToShop() {
  const DialogsCollaborators* game = app();
  if (game && game->offersController) game->offersController->ShowBankDialog("sale_promo");
}

// ---- View

void SaleDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::CustomVisualizationAnimatedAppearMultiDialogView<SaleDialog>::BindTemplateParts(parts);
  if (_dialogBackPart) _dialogBack = _dialogBackPart;
  if (_goToShopButton)
    _goToShopButton->onClick.AddListener([self = weak<SaleDialogView>()] {
      if (auto* view = self.get()) view->OnGoToShopPressed();
    });
  variations = ContentVariationsOf(sceneObject(), {"default", "blackfriday"});
}

void SaleDialogView::PrepareFlyAway() {
  const SaleDialog* shown = _model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  InitializeCustomAnimation(game && game->offersController ? game->offersController->GetAnimationRT() : nullptr);
}

// Without a running record the key is empty, as it is when the sale carries no type.
std::string SaleDialogView::GetContentKey() const {
  auto sale = SaleDialogCoinsSale();
  return sale ? sale->type : std::string();
}

std::shared_ptr<UI::ADialogContentParams> SaleDialogView::GetContentParams() const {
  auto params = std::make_shared<SaleDialogContentParams>();
  if (auto sale = SaleDialogCoinsSale()) {
    params->salePercent = sale->percent;
    // The cast drops the part of a second: a difference of two and a half times kTicksPerSecond
    // gives 2.
    const int64_t ticks = (sale->finishTime - Utils::DateTime::Now()).ticks;
    params->leftTime = static_cast<int>(ticks / Utils::DateTime::kTicksPerSecond);
  }
  // The content keeps this callback, so it holds the view weakly: called after the view is gone,
  // it does nothing. The const_cast is there because this getter is const and the callback has to
  // hide the view.
  params->hide = [self = const_cast<SaleDialogView*>(this)->weak<SaleDialogView>()] {
    if (auto* view = self.get()) view->Hide();
  };
  return params;
}

void SaleDialogView::OnGoToShopPressed() {
  Statistic::Send("coins_sale_promo_shop_clicked");
  if (SaleDialog* shown = _model()) shown->GoToShop();
  Hide();
}

// ---- Content

void SaleDialogContent::OnCreated() { Bind(); }

void SaleDialogContent::Bind() {
  // Both OnCreated and Initialize come through here, and whichever runs first does the binding.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void SaleDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  Bind();
  // Parameters of another type, or null, leave the texts, the timer and the hide callback as they
  // were.
  const auto* params = dynamic_cast<const SaleDialogContentParams*>(parameters);
  if (!params) return;
  // The time left is taken once, at the show: a later change of the sale does not move it.
  if (_timer) _timer->SetEndTime(Utils::DateTime::Now().AddSeconds(params->leftTime));
  if (params->hide) {
    // A callback set on the content earlier is kept and runs before the view's hide. It is moved
    // out first, because the new function takes its place in the same field.
    auto previous = std::move(onHide);
    onHide = [previous, hide = params->hide] {
      if (previous) previous();
      hide();
    };
  }
  InsertTextValues(params->salePercent);
}

void SaleDialogContent::InsertTextValues(int salePercent) {
  // A sale of 25 gives "-25%", and the fallback ribbon text then reads "-25% off sale".
  const std::string percent = "-" + std::to_string(salePercent) + "%";
  auto& texts = Shell::LocalizationData::instance();
  if (_ribbonText)
    _ribbonText->SetText(Vorl::Utils::TextUtils::ReplaceAll(texts.GetString("coins_sale_ribbon_caption", "{percent} off sale"), "{percent}", percent));
  // The percent goes in as markup, not as plain text, so that its colour tag is applied. For 25
  // and the default colour the inserted piece is <color=#f03d6eff>-25%</color>.
  if (_descriptionText)
    _descriptionText->SetMarkup(engine::Markup::Format(
        texts.GetString("coins_sale_description", "Hurry to the store! There is a {percent} off sale there on all money packs."),
        {{"{percent}", engine::Markup("<color=" + color + ">" + percent + "</color>")}}));
}

void SaleDialogContent::OnGoToShopPressed() {
  Statistic::Send("coins_sale_promo_shop_clicked");
  // The content is not tied to one dialog type, so the model is cast. With another model the shop
  // stays closed, but the dialog still hides.
  if (auto* shown = dynamic_cast<SaleDialog*>(_model())) shown->GoToShop();
  Hide();
}

void SaleDialogContent::Hide() {
  if (onHide) onHide();
}

// ---- The double league points sale

engine::Routine SalesX2Dialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  const DialogsCollaborators* game = app();
  // The sales controller is a plain pointer, read only while the collaborators' lifetime lasts.
  const SalesController* sales = game && !game->lifetime.expired() ? game->salesController : nullptr;
  if (auto* view = _view())
    if (Widgets::Timer* timer = view->timer()) {
      // The sale's end is on the device clock; an ended or unknown sale counts down from nothing.
      const int64_t left = sales ? Offers::OfferClocks::SecondsTo(Offers::OfferClock::Device, sales->x2League.finishTime) : 0;
      // With 90 seconds left the end is now plus 90; with -5 it is now itself.
      timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left > 0 ? left : 0));
      // The dialog may be shown again with a registration still in place; removing it keeps one
      // handler per dialog on the timer.
      if (_timerEndToken) timer->onTimerEnded.RemoveRegistration(_timerEndToken);
      // The timer's handler must not keep the model alive, so it holds a weak pointer and looks
      // the dialog up when the time ends.
      std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
      _timerEndToken = timer->onTimerEnded.Add([self] {
        if (auto alive = std::dynamic_pointer_cast<SalesX2Dialog>(self.lock())) alive->OnTimerEnd();
      });
    }
  // Set before the base show runs. Without a given text the former value stays.
  if (const auto* place = given) _customStatPlc = *place;
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void SalesX2Dialog::OnHide() {
  ADialogWithStatistics::OnHide();
  // A zero token means nothing is registered. It is cleared below, so hiding twice removes the
  // handler once.
  if (auto* view = _view(); view && _timerEndToken)
    if (Widgets::Timer* timer = view->timer()) timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
}

void SalesX2Dialog::OnTimerEnd() {
  if (auto* shown = view()) shown->Hide();
}

void SalesX2Dialog::GoToCoinsShop() {
  const DialogsCollaborators* game = app();
  if (game && !game->lifetime.expired() && game->offersController) game->offersController->ShowBankDialog("");
  if (auto* shown = view()) shown->Hide();
}

void SalesX2DialogView::BuyCoins() {
  if (SalesX2Dialog* model = _model()) model->GoToCoinsShop();
}

Widgets::Timer* SalesX2DialogView::timer() { return _timer; }

// ---- Gallery: a coins sale of 25 % with a day left, in the design of no particular type

VORL_GALLERY_SAMPLE(SaleDialog, "default", [] {
  auto* config = engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  config->sales = std::make_shared<Config::SalesConfig>();
  config->sales->coinsSale = std::make_shared<Config::CoinsSale>();
  config->sales->coinsSale->percent = 25;
  // One day ahead. The seconds left are worked out a moment later and cut to whole seconds, so the
  // countdown usually starts from 86399.
  config->sales->coinsSale->finishTime = Utils::DateTime::Now().AddSeconds(86400);
  return std::any();
})

}  // namespace Vorl::FeatureDialogs
