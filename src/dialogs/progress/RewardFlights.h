#pragma once
// What the reward dialogs do around their prizes' flight: the coins shown are told to wait for the
// flying ones before the prizes are booked, and the reward's interstitial is asked for as the
// prizes start to fly; coins booked before their flight are counted up to the balance.

#include <cstdint>
#include <vector>

namespace Vorl {
struct RewardProduct;
namespace UI {
class AppLinks;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// Tells the coin panel on screen, when there is one and coins are among `products`.
void HoldShownCoinsForFlight(const std::vector<RewardProduct>& products);
// Coins the server booked before their flight (the balance shown holds them already): the coin
// panel on screen goes back to the figure before them and waits for the flight, so the landing
// coins count it up to the server's balance, never past it.
void ShowCoinsBeforePaidFlight(int64_t paidCoins);
// The "interstitial_reward" advert, through the app's adverts (none without them).
void ShowRewardInterstitial(const UI::AppLinks* links);

}  // namespace Vorl::FeatureDialogs
