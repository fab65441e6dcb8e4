/*
 * Prepares the visible coin panel for flying coins and asks for the reward advert; a missing panel
 * or advertising service makes the call do nothing.
 */
#include "dialogs/progress/RewardFlights.h"

#include <algorithm>

#include "dialogs/DialogsCollaborators.h"
#include "net/records/ProductBasic.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "shop/payments/CoinsPanel.h"

namespace Vorl::FeatureDialogs {

void HoldShownCoinsForFlight(const std::vector<RewardProduct>& products) {
  CoinsPanel* coins = CoinsPanel::currentVisible();
  if (!coins) return;
  if (std::any_of(products.begin(), products.end(), [](const RewardProduct& p) { return p.productId == ProductType::Coins; }))
    coins->WillManuallyChangeValue();
}

void ShowCoinsBeforePaidFlight(int64_t paidCoins) {
  CoinsPanel* coins = CoinsPanel::currentVisible();
  if (!coins || paidCoins <= 0) return;
  // The paid sum is taken off before the panel is told to wait: 5000 shown with 1500 paid drops to
  // 3500, while 1000 shown stops at 0.
  coins->SetValue(std::max<int64_t>(0, coins->value() - paidCoins));
  coins->WillManuallyChangeValue();
}

void ShowRewardInterstitial(const UI::AppLinks* links) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(links);
  if (app && app->advertising) app->advertising->ShowInterstitial(AdPointType::interstitialReward);
}

}  // namespace Vorl::FeatureDialogs
