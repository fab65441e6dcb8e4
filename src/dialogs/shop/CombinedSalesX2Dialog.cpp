/*
 * Runs a sale dialog around one end time, which the model takes from the pets' storage route. On
 * each show the model passes that time to the view, which starts the countdown and fills in the
 * texts, and then listens for the timer's end to hide the view. Button presses go the other way,
 * from the view to the model, which opens the bank or the storage and hides the dialog. The model
 * keeps the timer registration as a token, removed on hide and before a new one is made.
 */
#include "dialogs/shop/CombinedSalesX2Dialog.h"

#include <cstdio>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/device/Culture.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/PetsStorageRoute.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::TimerEx);

VORL_DIALOG_RESOURCE(CombinedSalesX2Dialog, "SalesCombinedX2Dlg", CombinedSalesX2DialogView)
VORL_DIALOG_ANSWERS(UI::CombinedSalesX2DialogKey, CombinedSalesX2Dialog)
// Opened from the league's status widget; the figures are the ones the sample's app has.
VORL_GALLERY_SAMPLE(CombinedSalesX2Dialog, "default", [] { return std::any(std::string("fromLeagueStatusWidget")); })

namespace {

std::string CombinedSaleText(const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); }

}  // namespace

// Null covers both a game that has ended and one without a storage. Callers then go on with
// neutral figures: an end time of 0, no active sale and a multiplier of 0.
UI::IPetsStorageRoute* CombinedSalesX2Dialog::petsController() const {
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() ? game->petsStorage : nullptr;
}

engine::Routine CombinedSalesX2Dialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  // A show without a parameter keeps the place that was stored before.
  if (const auto* place = given) _customStatPlc = *place;
  UI::IPetsStorageRoute* pets = petsController();
  if (auto* view = _view()) {
    view->Initialize(pets ? pets->leaguePointsXnFinishTime() : 0);
    if (Widgets::TimerEx* timer = view->timer()) {
      // A registration from an earlier show is removed first, so the timer's end reaches
      // OnTimerEnd once and not once per show.
      if (_timerEndToken) timer->onTimerEnded.RemoveRegistration(_timerEndToken);
      // The handler holds the dialog weakly, so the timer does not keep it alive. The pointer is
      // of the interface type, hence the cast when it is locked.
      std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
      _timerEndToken = timer->onTimerEnded.Add([self] {
        if (auto alive = std::dynamic_pointer_cast<CombinedSalesX2Dialog>(self.lock())) alive->OnTimerEnd();
      });
    }
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void CombinedSalesX2Dialog::OnHide() {
  // The registration is removed before the base hide. A token of 0 means that nothing is
  // registered, and it is reset even when the view or the timer is gone.
  if (auto* view = _view(); view && _timerEndToken)
    if (Widgets::TimerEx* timer = view->timer()) timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
  ADialogWithStatistics::OnHide();
}

void CombinedSalesX2Dialog::OnTimerEnd() {
  if (auto* shown = view()) shown->Hide();
}

// The bank is told this dialog's own name as the origin, not the place this dialog was opened
// from. The dialog hides even when there is no controller to open the bank.
void CombinedSalesX2Dialog::GoToCoinsShop() {
  const DialogsCollaborators* game = app();
  if (game && !game->lifetime.expired() && game->offersController) game->offersController->ShowBankDialog(_fromPlace);
  if (auto* shown = view()) shown->Hide();
}

void CombinedSalesX2Dialog::GoToPetStorage() {
  Statistic::Send(LogKeys::petsButtonClick, _goToPetStorageButtonClicked, _fromPlace);
  if (UI::IPetsStorageRoute* pets = petsController()) pets->GoToPetStorage();
  if (auto* shown = view()) shown->Hide();
}

// ---- View

void CombinedSalesX2DialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<CombinedSalesX2DialogView>();
  // The listeners are added on creation, not on show, so repeated shows do not stack them. They
  // hold the view weakly and do nothing once it is gone.
  if (_buyCoinsButton)
    _buyCoinsButton->onClick.AddListener([self] {
      if (auto* view = self.get()) view->OnBuyCoinsPressed();
    });
  if (_storageButton)
    _storageButton->onClick.AddListener([self] {
      if (auto* view = self.get()) view->OnStorageButtonPressed();
    });
}

Widgets::TimerEx* CombinedSalesX2DialogView::timer() {
  return _timer;
}

std::string CombinedSalesX2DialogView::PointsText(float points) {
  char buffer[32];
  // Seven significant digits hide the noise of a float widened to double: 1.1f is about 1.10000002
  // and prints as "1.1". The format also drops trailing zeros, so 2.0 prints as "2".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(points));
  std::string text = buffer;
  // The dot gives way to the culture's separator, so "2.5" reads "2,5" where that is a comma.
  // Whole figures have no dot and stay as they are.
  if (const size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, engine::Culture::decimalSeparator());
  return text;
}

void CombinedSalesX2DialogView::Initialize(int64_t timeEnd) {
  if (Widgets::TimerEx* countdown = timer()) {
    // The time left is measured against the server's clock and then added to the timer's own
    // present. An end at 1000 with the server at 940 gives 60 seconds; a past end, or the 0 of a
    // missing storage, gives 0 and never a negative time.
    const int64_t left = timeEnd - static_cast<int64_t>(Network::ServerTime::time());
    countdown->SetEndTime(Widgets::TimerBase::Now().AddSeconds(static_cast<double>(left > 0 ? left : 0)));
  }
  if (_receiveText) {
    // Read once: a second show must not add a second "!".
    if (!_receiveRead) _receiveTemplate = _receiveText->text();
    _receiveRead = true;
    _receiveText->SetText(_receiveTemplate + "!");
  }
  const CombinedSalesX2Dialog* model = _model();
  UI::IPetsStorageRoute* pets = model ? model->petsController() : nullptr;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The coefficient depends on whether the storage's sale is active. Without a sales record it is
  // 1, and the title then reads "x1".
  const float points = config && config->sales ? config->sales->giftsLeaguePointsCoefficient(pets && pets->isSalesNxActive()) : 1.0f;
  // Our own texts with their inline heart; the figures are numbers.
  if (_saleTitle)
    _saleTitle->SetMarkup(
        engine::Markup::Format(CombinedSaleText("combined_sales_x2_title", "Sale x{points} to points!"), {{"{points}", PointsText(points)}}));
  if (_saleDescription)
    _saleDescription->SetMarkup(
        engine::Markup::Format(CombinedSaleText("combined_sales_x2_description", "Get x2 more :heart2: for vorles and gifts!"), {}));
  // This figure is the storage's multiplier, separate from the title's coefficient, and it is 0
  // without a storage.
  if (_storageDescription)
    _storageDescription->SetMarkup(engine::Markup::Format(
        CombinedSaleText("combined_sales_x2_storage_description", "The safe accumulates x{points} more :heart2: points!"),
        {{"{points}", std::to_string(pets ? pets->storageMultiplier() : 0)}}));
}

void CombinedSalesX2DialogView::OnBuyCoinsPressed() {
  if (CombinedSalesX2Dialog* model = _model()) model->GoToCoinsShop();
}

void CombinedSalesX2DialogView::OnStorageButtonPressed() {
  if (CombinedSalesX2Dialog* model = _model()) model->GoToPetStorage();
}

}  // namespace Vorl::FeatureDialogs
