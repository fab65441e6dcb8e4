/*
 * Runs two dialogs that sell a way past a limit, one for held messages and one for a room, on
 * shared helpers that wait for the store, find a pack of the wanted kind and buy it. Each view's
 * Initialize starts the model's LoadPack under a spinner, and the model hands the pack back
 * through InitializePack; without a pack a buy press does nothing. The purchase leaves its result
 * in the progress state, from which the model either hides the dialog or lets the view take
 * presses again. The room's dialog also counts down and hides at the end.
 */
#include "dialogs/shop/PayWallDialogs.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/offers/PayWallRewardView.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "shop/payments/store/PaymentStore.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::FeatureDialogs {


using Merovint::Utils::FunctionalTask;

namespace {
std::string Localized(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }
using Vorl::Utils::TextUtils;
// Accepts null, so callers can pass _view() straight in even when no view exists.
void HideDialog(UI::IDialogView* view) {
  if (view) view->Hide();
}
std::shared_ptr<Config::PopupsConfig> Popups() { return GameConfig::ModuleConfig<Config::PopupsConfig>(); }
void ShowReward(PayWallRewardView* view, const Config::MessageRestrictionPopupConfig* popup) {
  if (!view) return;
  // Only the first product counts as the reward. A missing popup record or an empty product list
  // shows 0 coins, and a missing record also 0 percent.
  view->SetCoins(popup && !popup->products.empty() ? popup->products.front().count : 0);
  view->SetPercents(popup ? popup->leaguePercent : 0);
}
// Waits up to 15 s for the store, then takes the first pack of the kind; false hides the dialog.
engine::Routine WaitForPack(const DialogsCollaborators* game, Config::RestrictionSkuType type, std::optional<Config::RestrictionPackData>* found) {
  float waited = 0;
  // The store is checked before the first wait, so a ready one costs no delay; after that it is
  // asked every half second. On a timeout FindPack checks the store again and gives nothing, which
  // the callers take as the sign to hide.
  while (waited < PayWallMesageRestrictionDialog::kStoreWaitSeconds &&
         !(game && game->mobilePayments && game->mobilePayments->isInitialized())) {
    co_await engine::WaitSeconds(0.5);
    waited += 0.5f;
  }
  *found = PayWallDialogs::FindPack(game, type);
}

// Buys the pack through the purchase facade; without one the purchase fails at once.
engine::Routine PurchasePack(const DialogsCollaborators* game, UI::ProgressStatePtr state, const std::string& sku) {
  MobilePayments* payments = game ? game->mobilePayments : nullptr;
  // The outcome travels only in `state`, so the caller must keep its own pointer and read it after
  // the wait.
  if (payments) co_await payments->PurchasePack(state, sku, "");
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
}
}  // namespace

std::optional<Config::RestrictionPackData> PayWallDialogs::FindPack(const DialogsCollaborators* game, Config::RestrictionSkuType type) {
  // Asking before the store has started gives none, the same answer as a kind that isn't sold;
  // callers can't tell the two apart.
  if (!game || !game->mobilePayments || !game->mobilePayments->isInitialized()) return std::nullopt;
  // When several packs have the same kind, the first in the list wins.
  for (auto& pack : game->mobilePayments->GetRestrictionPackData())
    if (pack.pack.type == type) return pack;
  return std::nullopt;
}

std::string PayWallDialogs::BuyText(const Config::RestrictionPackData& pack, const std::string& key) {
  // The price is the store's own localized text. With "$1.99" and no translation for the key, the
  // button reads "Unlock for $1.99".
  return TextUtils::ReplaceAll(Localized(key.c_str(), "Unlock for {cost}"), "{cost}", pack.storeMetaData.localizedPriceString);
}

std::string PayWallDialogs::WaitText(float seconds) {
  // Whole minutes, rounded down: 185 seconds gives 3, 59 gives 0. Zero and negative times also
  // give 0, which the countdown relies on when its last step goes below zero.
  const int64_t minutes = seconds > 0 ? static_cast<int64_t>(seconds) / 60 : 0;
  const std::string minutesText = TextUtils::ReplaceAll(
      Shell::LocalizationData::instance().GetString("ostrel_paywall_wait_minutes", "{timeout} min", minutes), "{timeout}",
      std::to_string(minutes));
  // Two templates are nested: the minutes text is built first and then put into the button's text,
  // so 185 seconds ends as "Wait 3 min" with the fallbacks.
  return TextUtils::ReplaceAll(Localized("ostrel_paywall_wait_button", "Wait {time}"), "{time}", minutesText);
}

// ---- Held messages

void PayWallMesageRestrictionDialog::OnParameter(const Network::RestrictionStartResponse& response) {
  // The statistics' reference is the number of photos in the answer, "0" when the list is absent.
  _customStatRef = std::to_string(response.photos ? response.photos->size() : 0);
}

// Without the server's answer there is nothing to show, so the dialog closes at once.
void PayWallMesageRestrictionDialog::OnShownWithoutParameter() { HideDialog(_view()); }

engine::Routine PayWallMesageRestrictionDialog::LoadPack(UI::ProgressStatePtr state) {
  std::optional<Config::RestrictionPackData> pack;
  co_await WaitForPack(DialogsCollaborators::Of(_links), Config::RestrictionSkuType::Messages, &pack);
  // The view is asked for again after the wait, as it may have gone in the meantime.
  if (!pack) HideDialog(_view());
  else if (auto* view = _view()) view->InitializePack(*pack);
  // Completed on both paths, with or without a pack, so the task behind the spinner always comes
  // to an end.
  state->Complete();
}

engine::Routine PayWallMesageRestrictionDialog::BuyRestrictions(UI::ProgressStatePtr state, Config::RestrictionPackData pack) {
  SendPopupButtonClick("buy");
  // `state` is copied into the call, not moved, because its result and error text are read below.
  co_await PurchasePack(DialogsCollaborators::Of(_links), state, pack.pack.sku);
  if (state->isSuccess()) {
    HideDialog(_view());
    co_return;
  }
  // Its own words: the held messages' failure is not the room's.
  Logg::LogError("Message restriction buying failed " + pack.pack.sku + " - " + state->error());
  // The dialog stays open after a failed purchase, and the view makes both buttons usable again.
  if (auto* view = _view()) view->OnBuyingFailed();
}

void PayWallMesageRestrictionDialog::DeleteMessages(std::function<void()> done, std::function<void(const std::string&)> failed) {
  SendPopupButtonClick("delete_msgs");
  Network::BackendConnection* backend = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->backendConnection : nullptr;
  // Reports the failure through the same callback as a failed request, so the button's request
  // ends here too.
  if (!backend) return failed("no backend connection");
  // The answer may come after the dialog has gone. The weak pointer then skips the hiding, while
  // done() is still called to finish the request.
  std::weak_ptr<IDialogViewModel> self = weak_from_this();
  // The answer is not read: its arrival closes the dialog; a failure leaves it open, to try again.
  backend->SendServerRequestAsync<Network::DeleteMessageRequest, Records::RawJson>(
      Network::DeleteMessageRequest{},
      [self, done](std::shared_ptr<Records::RawJson>) {
        done();
        if (auto model = std::dynamic_pointer_cast<PayWallMesageRestrictionDialog>(self.lock())) model->HideAfterClick(true);
      },
      std::move(failed));
}

void PayWallMesageRestrictionDialog::HideAfterClick(bool answer) {
  if (answer) HideDialog(_view());
}

void PayWallMessageRestrictionDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // Avatars are numbered from 1 and the search stops at the first gap: with _avatar1, _avatar2 and
  // _avatar4 on the template, two are used.
  _avatars.clear();
  for (int i = 1;; ++i) {
    auto* avatar = parts.Find<::RemoteRawImage>("_avatar" + std::to_string(i));
    if (!avatar) break;
    _avatars.push_back(avatar);
  }
  // The text with its "{messages}" mark is kept, because Initialize overwrites the title and a
  // later show needs the mark again.
  _titleTemplate = _title->text();
}

size_t PayWallMessageRestrictionDialogView::shownAvatars() const {
  size_t shown = 0;
  for (auto* avatar : _avatars) shown += avatar->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

void PayWallMessageRestrictionDialogView::Initialize(const Network::RestrictionStartResponse& response) {
  // An earlier purchase or deletion may have left a button locked, so each fill starts with both
  // usable.
  _deleteButton->SetInteractable(true);
  _buyButton->SetInteractable(true);
  auto popups = Popups();
  ShowReward(_rewardView, popups ? popups->messageRestrictionPopupConfig.get() : nullptr);
  // No price yet: the price text's hourglass shows until the store's pack has come.
  _buyButtonText->SetText("");
  // The task holds a shared pointer, so the model lives as long as the loading that runs on it.
  auto model = std::dynamic_pointer_cast<PayWallMesageRestrictionDialog>(_model()->shared_from_this());
  auto task = std::make_shared<FunctionalTask>([model](UI::ProgressStatePtr state) { return model->LoadPack(std::move(state)); });
  _spinner->Show(task);
  // Without photos the avatars and the title are left as they are; the pack is already loading by
  // then.
  if (!response.photos || response.photos->empty()) return;
  const auto& photos = *response.photos;
  for (size_t i = 0; i < _avatars.size(); ++i) {
    // With five avatars and three photos, the first three show and the last two are switched off.
    // An empty photo address still shows its avatar but loads nothing.
    const bool shown = i < photos.size();
    _avatars[i]->sceneObject()->SetActive(shown);
    if (shown && !photos[i].empty()) _avatars[i]->Load(photos[i], 0.3f);
  }
  // Counts all the photos, even those beyond the number of avatars.
  _title->SetText(TextUtils::ReplaceAll(_titleTemplate, "{messages}", std::to_string(photos.size())));
}

void PayWallMessageRestrictionDialogView::InitializePack(const Config::RestrictionPackData& pack) {
  // Storing the pack is what makes the buy button work: BuyRestriction ignores presses while this
  // is empty.
  _pack = pack;
  _buyButtonText->SetText(PayWallDialogs::BuyText(pack, paywallKey));
}

void PayWallMessageRestrictionDialogView::BuyRestriction() {
  // Buying and deleting both end the held messages: while one runs, the other takes no press.
  if (!_pack || IsRequestRunning(_deleteButton)) return;
  // The pack is copied into the request, so a pack set later can't change what is being bought.
  // The delete button is locked only if the request really started; otherwise nothing would unlock
  // it.
  if (StartRequest(_buyButton, [model = _model(), pack = *_pack](UI::ProgressStatePtr state) {
        return model->BuyRestrictions(std::move(state), pack);
      }))
    _deleteButton->SetInteractable(false);
}

// Undoes the lock that BuyRestriction put on the delete button; without this a failed purchase
// would leave the player no way to delete.
void PayWallMessageRestrictionDialogView::OnBuyingFailed() {
  _buyButton->SetInteractable(true);
  _deleteButton->SetInteractable(true);
}

void PayWallMessageRestrictionDialogView::DeleteMessage() {
  auto* model = _model();
  // Deleting needs no pack, so it works while the store is still loading, but not during a
  // purchase.
  if (!model || IsRequestRunning(_buyButton)) return;
  StartCallbackRequest(_deleteButton, [model](auto done, auto failed) { model->DeleteMessages(std::move(done), std::move(failed)); });
}

// ---- Room restriction

void PayWallRoomRestrictionDialog::OnShownWithoutParameter() { HideDialog(_view()); }

engine::Routine PayWallRoomRestrictionDialog::LoadPack(UI::ProgressStatePtr state) {
  std::optional<Config::RestrictionPackData> pack;
  // Same course as the held messages' loading, but for the room's kind of pack.
  co_await WaitForPack(DialogsCollaborators::Of(_links), Config::RestrictionSkuType::Room, &pack);
  if (!pack) HideDialog(_view());
  else if (auto* view = _view()) view->InitializePack(*pack);
  state->Complete();
}

engine::Routine PayWallRoomRestrictionDialog::BuyRestriction(UI::ProgressStatePtr state, Config::RestrictionPackData packData) {
  SendPopupButtonClick("buy");
  co_await PurchasePack(DialogsCollaborators::Of(_links), state, packData.pack.sku);
  if (state->isSuccess()) {
    // The controller is told of the purchase before the dialog hides; it is told nothing when the
    // purchase fails.
    if (DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->payWallRestrictionController) DialogsCollaborators::Of(_links)->payWallRestrictionController->BuyRestriction();
    HideDialog(_view());
    co_return;
  }
  Logg::LogError("Room restriction buying failed " + packData.pack.sku + " - " + state->error());
  if (auto* view = _view()) view->OnBuyingFailed();
}

void PayWallRoomRestrictionDialog::OnWaitClick() {
  SendPopupButtonClick("wait");
  HideDialog(_view());
}

void PayWallRoomRestrictionDialogView::Initialize(float seconds) {
  _buyButton->SetInteractable(true);
  // A countdown left from an earlier fill would otherwise run on and hide the dialog before the
  // new time is over.
  engine::Routines::Stop(_timerRoutine);
  // No price yet: the price text's hourglass shows until the store's pack has come.
  _buyButtonText->SetText("");
  auto model = std::dynamic_pointer_cast<PayWallRoomRestrictionDialog>(_model()->shared_from_this());
  auto task = std::make_shared<FunctionalTask>([model](UI::ProgressStatePtr state) { return model->LoadPack(std::move(state)); });
  _spinner->Show(task);
  auto popups = Popups();
  ShowReward(_rewardView, popups ? popups->roomRestrictionPopupConfig.get() : nullptr);
  auto self = weak<PayWallRoomRestrictionDialogView>();
  // The view is held weakly, so a countdown that outlives it has nothing to hide.
  std::function<void()> onTimerFinish = [self] {
    if (auto* view = self.get()) view->Hide();
  };
  _timerRoutine = engine::Routines::Start(this, Timer(seconds, std::move(onTimerFinish)));
  // This timer only displays the time left; the routine above is what closes the dialog. Fractions
  // of a second are cut off here.
  if (_timer) _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(static_cast<int64_t>(seconds)));
}

// Both parameters are taken by value because the routine goes on after its caller has returned.
engine::Routine PayWallRoomRestrictionDialogView::Timer(float seconds, std::function<void()> onTimerFinish) {
  SetTime(seconds);
  // From 185 the label says 3 min until the sixth step reaches 179, then 2 min. A start of 2.5
  // takes three steps and ends at -0.5, while zero or less skips the loop.
  while (seconds > 0) {
    co_await engine::WaitSeconds(1.0);
    seconds -= 1.0f;
    SetTime(seconds);
  }
  // The last label gets one more frame before hiding, and hiding never happens inside the call
  // that started the routine.
  co_await engine::NextFrame();
  if (onTimerFinish) onTimerFinish();
}

void PayWallRoomRestrictionDialogView::OnBuyingFailed() { _buyButton->SetInteractable(true); }

void PayWallRoomRestrictionDialogView::SetTime(float seconds) { _waitButtonText->SetText(PayWallDialogs::WaitText(seconds)); }

void PayWallRoomRestrictionDialogView::OnHidden() {
  // Stopped when the dialog hides for any reason, or the old countdown could close a later show.
  engine::Routines::Stop(_timerRoutine);
  AnimatedAppearDialogView::OnHidden();
}

void PayWallRoomRestrictionDialogView::InitializePack(const Config::RestrictionPackData& pack) {
  _pack = pack;
  _buyButtonText->SetText(PayWallDialogs::BuyText(pack, paywallKey));
}

void PayWallRoomRestrictionDialogView::BuyPack() {
  // Until the store's pack has come there is no price and nothing to buy, so the press is ignored.
  if (!_pack) return;
  StartRequest(_buyButton, [model = _model(), pack = *_pack](UI::ProgressStatePtr state) {
    return model->BuyRestriction(std::move(state), pack);
  });
}

void PayWallRoomRestrictionDialogView::OnWaitClick() {
  if (auto* model = _model()) model->OnWaitClick();
}

VORL_DIALOG_RESOURCE(PayWallMesageRestrictionDialog, "PayWallMessageRestrictionDlg", PayWallMessageRestrictionDialogView)
VORL_DIALOG_ANSWERS(UI::PayWallMessageRestrictionDialogKey, PayWallMesageRestrictionDialog)
VORL_DIALOG_RESOURCE(PayWallRoomRestrictionDialog, "PayWallRoomRestrictionDlg", PayWallRoomRestrictionDialogView)
VORL_DIALOG_ANSWERS(UI::PayWallRoomRestrictionDialogKey, PayWallRoomRestrictionDialog)

namespace {
Network::RestrictionStartResponse SampleHeldMessages() {
  Network::RestrictionStartResponse response;
  response.result = true;
  // Three empty addresses make the title count three messages without loading a picture.
  response.photos = std::vector<std::string>{"", "", ""};
  return response;
}

// What the server says buying off each wall is worth: 50 coins and 20 % more league points.
void SamplePayWallWorth() {
  // Setup runs only if nobody has done it yet, since both samples, and perhaps the program itself,
  // come through here.
  if (!Config::ModulesConfig::instance().isSetUp()) Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"popups", true,
        {R"({"restriction_room":{"worth":150,"leaguePercent":20,"restrictionPeriod":600,"products":[{"productId":1,"count":50}]},)"
         R"("restriction_message":{"worth":150,"leaguePercent":20,"products":[{"productId":1,"count":50}]}})"}}});
}
}  // namespace

// The worth must be in the configuration before the dialog is filled, because the view reads the
// popups' records in Initialize.
VORL_GALLERY_SAMPLE(PayWallMesageRestrictionDialog, "default", [] {
  SamplePayWallWorth();
  return std::any(SampleHeldMessages());
})
VORL_GALLERY_SAMPLE(PayWallRoomRestrictionDialog, "default", [] {
  SamplePayWallWorth();
  return std::any(185.0f);
})

}  // namespace Vorl::FeatureDialogs
