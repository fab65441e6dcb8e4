/*
 * Runs the sale dialog from its opening to each purchase. A show first records its statistic and
 * date in the model, while the view fills in the sale's texts, countdown and picture and starts a
 * routine that waits for the store before handing packs to the tiles. A tile's press comes back to
 * the view, which starts one request; that request awaits the model's purchase and passes the
 * outcome to the pressed tile's callbacks. Anything that resumes after a wait first checks through
 * a weak handle that its dialog still exists.
 */
#include "dialogs/shop/MagicalVorlDialog.h"
#include "core/reactive/CoroutinesHost.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <memory>
#include <utility>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/DateTime.h"
#include "engine/loop/Routine.h"
#include "engine/ui/UiControls.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/MagicalVorlPack.h"
#include "shop/offers/OfferStore.h"
#include "shop/offers/SalesController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"


namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(MagicalVorlDialog, "MagicalVorlDlg", MagicalVorlDialogView)
VORL_DIALOG_ANSWERS(UI::MagicalVorlDialogKey, MagicalVorlDialog)

namespace {

// Null when the collaborators or their sales controller are absent, so callers test one pointer
// for both cases.
MagicVorlSaleController* MagicVorlSale(const DialogsCollaborators* game) {
  return game && game->salesController ? &game->salesController->magicVorl : nullptr;
}

// The sale's text carries its line breaks as a backslash and an n.
std::string WithLineBreaks(std::string text) {
  // Two characters become one, and the search resumes just past the new line break: in a\nb the
  // match is at 1, and the next search starts at 2, on the b.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

// A bare show arrives here too, with the last place as its parameter, so the statistic still names
// an origin. The stored date is the one canShowByDelay measures from.
void MagicalVorlDialog::OnParameter(const std::string& place) {
  _statisticPlace = place;
  Statistic::Send("magic_vorl_promo_shown", "", _statisticPlace);
  StoreShownDate();
}

engine::Routine MagicalVorlDialog::PurchasePack(UI::ProgressStatePtr state, std::string sku) {
  Statistic::Send("purchase_popup_buy_click", sku, "");
  // Without a payment service the state is failed here, so Buy takes its failure branch and the
  // tile still gets an answer.
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  if (payments) co_await payments->PurchasePack(state, sku, "magic_vorl", MagicVorlSaleController::saleId, std::string(), 0);
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
}

// ---- View

void MagicalVorlDialogView::Fill(const std::string&) { Initialize(); }

void MagicalVorlDialogView::Initialize() {
  // The tiles are looked up only while the list is empty; later fills reuse the same list, whose
  // order decides which pack each tile gets.
  if (_packs.empty()) sceneObject()->FindComponentsInChildren<Offers::MagicalVorlPack>(_packs, true);
  auto* model = _model();
  const MagicVorlSaleController* sale = MagicVorlSale(model ? model->app() : nullptr);
  // Without a sale the texts stay as they were and no loading starts.
  if (!sale) return;
  _titleText->SetText(sale->titleText);
  _descriptionText->SetText(WithLineBreaks(sale->descriptionText));
  if (_timer) _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(sale->finishTime).ToLocalTime());
  if (_mainPicture && !sale->urlMainPicture.empty())
    if (auto* picture = _mainPicture->FindComponent<RemoteRawImage>())
      picture->Load(MainPictureUrl(sale->urlMainPicture, GameConfig::CurrentResolutionName()), 0.3f);
  if (_spinner) _spinner->SetActive(true);
  // On the shared host: the view is filled before it shows; the routine checks the view at each step.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_loading);
  // The handle is kept so that the next fill can stop a wait still in progress; otherwise two
  // routines could fill the same tiles.
  _loading = Merovint::Utils::CoroutinesHost::StartCoroutine(LoadPacks());
}

std::string MagicalVorlDialogView::MainPictureUrl(std::string urlTemplate, const std::string& densityBucket) {
  const std::pair<const char*, std::string> parts[] = {{"{sale-id}", std::to_string(MagicVorlSaleController::saleId)},
                                                       {"{ext}", densityBucket}};
  // The search continues after the inserted value, so a value that contained its own placeholder
  // could not loop forever. With the bucket "hd", "a/{ext}/b" matches at 2, becomes "a/hd/b", and
  // the search goes on from 4.
  for (const auto& [placeholder, value] : parts)
    for (size_t at = urlTemplate.find(placeholder); at != std::string::npos; at = urlTemplate.find(placeholder, at + value.size()))
      urlTemplate.replace(at, std::string(placeholder).size(), value);
  return urlTemplate;
}

engine::Routine MagicalVorlDialogView::LoadPacks() {
  auto self = weak<MagicalVorlDialogView>();
  // The store may still be starting: it is asked again every half second, for a while only.
  float waited = 0;
  // The limit is tested before each sleep: 15 seconds in steps of 0.5 gives at most 30 waits.
  // Readiness is tested before the limit, so a store that starts during the last wait is still
  // accepted.
  while (!Offers::OfferStore::IsInitialized()) {
    if (waited >= MagicalVorlDialog::kStoreWaitSeconds) {
      Logg::LogWarning("[MagicalVorlDialog] The store did not start: the player is told so");
      if (_spinner) _spinner->SetActive(false);
      Hide();
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::IapsNotInitializedDialogKey>();
      co_return;
    }
    co_await engine::WaitSeconds(0.5);
    waited += 0.5f;
    // The view may be destroyed during the sleep, so no member may be touched before this check.
    if (!self.get()) co_return;
  }
  if (!self.get()) co_return;
  auto* model = _model();
  // Looked up again after the wait instead of carrying over the pointer that Initialize used.
  const MagicVorlSaleController* sale = MagicVorlSale(model ? model->app() : nullptr);
  _packsAmount = 0;
  if (sale && sale->record)
    for (const auto& pack : sale->record->packs) {
      // Packs beyond the number of tiles are dropped: with 5 packs and 3 tiles the first 3 are
      // shown and _packsAmount ends at 3.
      if (_packsAmount >= _packs.size()) break;
      Offers::MagicalVorlPack* tile = _packs[_packsAmount];
      tile->Initialize(pack);
      // The tile keeps this callback, so it holds the view weakly and a press after the view is
      // gone does nothing.
      tile->buyPack = [self](const std::string& sku, Offers::MagicalVorlPack::Done onSucceed,
                             Offers::MagicalVorlPack::Failed onFailed) {
        auto* view = self.get();
        if (!view) return;
        view->OnPurchasePackPressed(sku, std::move(onSucceed), std::move(onFailed));
      };
      ++_packsAmount;
    }
  if (_spinner) _spinner->SetActive(false);
}

void MagicalVorlDialogView::OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                                                  std::function<void(const std::string&)> onFailed) {
  auto self = weak<MagicalVorlDialogView>();
  // The callbacks are copied into the starter, not moved, because onFailed is needed again below
  // when the request is refused.
  auto start = [self, sku, onSucceed, onFailed](UI::ProgressStatePtr state) {
    auto* view = self.get();
    return view ? view->Buy(state, sku, onSucceed, onFailed) : engine::Routine{};
  };
  // The pressed tile holds its own button off until the answer; the request holds the dialog.
  if (!StartRequest(nullptr, start) && onFailed) onFailed("busy");
}

// The text and callbacks are taken by value so that they live in the coroutine's frame; references
// could dangle once it suspends.
engine::Routine MagicalVorlDialogView::Buy(UI::ProgressStatePtr state, std::string sku, std::function<void()> onSucceed,
                                           std::function<void(const std::string&)> onFailed) {
  auto* model = _model();
  if (!model) co_return;
  std::weak_ptr<UI::IDialogViewModel> dialog = model->weak_from_this();
  co_await model->PurchasePack(state, sku);
  // The purchase can outlast the dialog. In that case neither callback runs and no result
  // statistic is sent.
  if (dialog.expired()) co_return;
  if (state->isSuccess()) {
    if (onSucceed) onSucceed();
    Statistic::Send("purchase_magic_vorl_success", sku, "");
  } else {
    if (onFailed) onFailed(state->error());
    Statistic::Send("purchase_magic_vorl_failed", sku, state->error());
  }
}

// One playing tile is enough; with no tiles collected the answer is false.
bool MagicalVorlDialogView::isCoinsAnimating() const {
  for (const Offers::MagicalVorlPack* tile : _packs)
    if (tile->isCoinsAnimationPlaying()) return true;
  return false;
}

void MagicalVorlDialogView::OnHidden() {
  // Coin animations are cancelled before the base class does its own work for the hidden dialog.
  for (Offers::MagicalVorlPack* tile : _packs) tile->CancelCoinsAnimation();
  UI::AnimatedAppearDialogView<MagicalVorlDialog>::OnHidden();
}

}  // namespace Vorl::FeatureDialogs
