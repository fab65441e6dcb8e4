/*
 * Keeps the show dates that space out the shop's promos, and runs the notice for a purchase that
 * failed. Each promo writes the current local clock under its own preference key when it shows,
 * and its canShowByDelay later compares that date with a fixed delay. The purchase notice passes
 * the pack's name and order id from model to view, where the id is held until the player asks for
 * support.
 */
#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <optional>
#include <stdexcept>

#include "analytics/Statistic.h"
#include "core/utils/text/DateTime.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/store/StoreReceiptRecords.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "dialogs/shop/MagicalVorlDialog.h"

namespace Vorl::FeatureDialogs {

// The switch has no default, so compilers that check enum switches can warn about a key added
// without a name. A value outside the enum gives an empty text.
const char* ToString(VipTrialDialogContentKeys key) {
  switch (key) {
    case VipTrialDialogContentKeys::superVip: return "superVip";
    case VipTrialDialogContentKeys::vipSubscription: return "vipSubscription";
    case VipTrialDialogContentKeys::vipSubscriptionType2: return "vipSubscriptionType2";
    case VipTrialDialogContentKeys::vipSubscriptionType3: return "vipSubscriptionType3";
  }
  return "";
}

namespace {
// Seconds since the local date-time under `key` (written as local clock seconds when the promo
// shows); none when it was never shown or the text cannot be read, which lets the promo show.
std::optional<int64_t> SecondsSinceShown(const char* key) {
  // A missing key means never shown, which callers treat as permission to show.
  if (!engine::Preferences::HasKey(key)) return std::nullopt;
  try {
    // Both sides must come from ClockSeconds: a stored "1000" read at 8200 gives 7200. Text
    // without a leading number, or a number too large, makes stoll throw, and the catch turns that
    // into never shown.
    return Utils::DateTime::Now().ClockSeconds() - std::stoll(engine::Preferences::GetString(key));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Separate keys keep the delays independent. Renaming one makes its promo count as never shown on
// devices that hold the old date.
constexpr const char* kMagicalVorlShownDate = "magicalVorlShownDate";
constexpr const char* kCoinsSalePromoShownDate = "coinsSalePromoShownDate";
constexpr const char* kCoinsBonusSalePromoShownDate = "coinsBonusSalePromoShownDate";

// Written in the form SecondsSinceShown reads.
void StoreShownNow(const char* key) {
  engine::Preferences::SetString(key, std::to_string(Utils::DateTime::Now().ClockSeconds()));
  engine::Preferences::Save();
}
}  // namespace

bool MagicalVorlDialog::canShowByDelay() {
  const auto since = SecondsSinceShown(kMagicalVorlShownDate);
  // The limit is inclusive: at 14400 seconds the promo may show again.
  return !since || *since >= 4 * 3600;
}

bool SaleDialog::canShowByDelay() {
  const auto since = SecondsSinceShown(kCoinsSalePromoShownDate);
  // The limit here is exclusive: at exactly 7200 seconds the promo still waits, and at 7201 it may
  // show.
  return !since || *since > 2 * 3600;
}

bool CoinsBonusSalePromoDialog::canShowByDelay() {
#ifndef NDEBUG
  // Builds without NDEBUG ignore the stored date, so the 12-hour delay has to be checked in a
  // build that defines it.
  return true;
#else
  const auto since = SecondsSinceShown(kCoinsBonusSalePromoShownDate);
  return !since || *since >= 12 * 3600;
#endif
}

void MagicalVorlDialog::StoreShownDate() { StoreShownNow(kMagicalVorlShownDate); }

// The date is stored before the base show is awaited, so the delay counts from the start of the
// show. The view is prepared before that await as well, and state is moved into it, so it must not
// be used afterwards.
engine::Routine SaleDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  Statistic::Send("coins_sale_promo_shown");
  StoreShownNow(kCoinsSalePromoShownDate);
  if (SaleDialogView* view = _view()) view->PrepareFlyAway();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void CoinsBonusSalePromoDialog::StoreShownDate() { StoreShownNow(kCoinsBonusSalePromoShownDate); }

engine::Routine CantPurchaseDialog::OnShowWith(UI::ProgressStatePtr state, const Payments::FailedPurchaseInfo* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  const auto* info = given;
  // The view is filled only after the base show has finished; a show without purchase info gives
  // it two empty texts.
  if (CantPurchaseDialogView* view = _view()) view->Initialize(info ? info->packName : "", info ? info->transactionId : "");
}

void CantPurchaseDialogView::Initialize(const std::string& packName, const std::string& transactionId) {
  if (_itemName) _itemName->SetText(packName);
  // Kept even when the template has no name label, since the support button needs it later.
  _orderId = transactionId;
}

void CantPurchaseDialogView::OnSupportPressed() {
  // An order id of "A1" opens the screen with "Order id: A1". Without openers no screen opens, but
  // the dialog still closes.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("FeedbackScreen", std::string("Order id: ") + _orderId);
  HideClick();
}

VORL_DIALOG_RESOURCE(CantPurchaseDialog, "CantPurchaseDlg", CantPurchaseDialogView)
VORL_GALLERY_SAMPLE(CantPurchaseDialog, "default", [] { return std::any(Payments::FailedPurchaseInfo{"1,000 coins", "GPA.3312-0457-8810-21764"}); })
VORL_DIALOG_ANSWERS(UI::CantPurchaseDialogKey, CantPurchaseDialog)
VORL_DIALOG_RESOURCE(IapsNotInitializedDialog, "IapsNotInitializedDlg", IapsNotInitializedDialogView)
VORL_DIALOG_ANSWERS(UI::IapsNotInitializedDialogKey, IapsNotInitializedDialog)
VORL_GALLERY_SAMPLE(IapsNotInitializedDialog, "default", [] { return std::any(); })
VORL_DIALOG_ANSWERS(UI::SaleDialogKey, SaleDialog)




}  // namespace Vorl::FeatureDialogs
