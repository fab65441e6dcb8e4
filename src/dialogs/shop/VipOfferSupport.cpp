/*
 * Gives the VIP offer dialogs what they share: a test of whether the store can sell, a bounded
 * wait for it, and the texts of two rewards. None of it keeps state between calls.
 */
#include "dialogs/shop/VipOfferSupport.h"

#include <string>

#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "net/records/VipRecords.h"
#include "shop/payments/MobilePayments.h"
#include "dialogs/DialogsCollaborators.h"

namespace Vorl::FeatureDialogs::StoreOffers {

bool StoreReady(const DialogsCollaborators* game) { return game && game->mobilePayments && game->mobilePayments->isInitialized(); }

engine::Routine WaitForStore(std::function<bool()> pending, float boundSeconds) {
  float waited = 0;
  // The test comes before the sleep, so a store that is ready at once costs no wait. With a bound
  // of 15 the loop sleeps at most 30 times; an empty `pending` ends it directly.
  while (pending && pending() && waited < boundSeconds) {
    co_await engine::WaitSeconds(0.5f);
    waited += 0.5f;
  }
}

void ShowRewardTexts(engine::Text* leagueMaxReward, engine::Text* dailyRewardAmount) {
  if (leagueMaxReward)
    leagueMaxReward->SetMarkup(engine::Markup::Format(
        Shell::LocalizationData::instance().GetString("ostrel_vip_trial_league_reward",
                                                      "Each win in the League can bring you up to <b>{amount}</b>:coins:"),
        {{"{amount}", "5000"}}));
  if (!dailyRewardAmount) return;
  // Shown as it stands unless the "svip" experiment's first variant has a product, whose count
  // then replaces it.
  int64_t amount = 1700;
  auto super = GameConfig::hasInstance() ? GameConfig::instance()->superVipConfig : nullptr;
  if (super && super->experimentType == "svip" && !super->rewardsVariants.empty() && super->rewardsVariants.front().rewards &&
      !super->rewardsVariants.front().rewards->products.empty())
    amount = static_cast<int64_t>(super->rewardsVariants.front().rewards->products.front().count);
  dailyRewardAmount->SetText(std::to_string(amount));
}

}  // namespace Vorl::FeatureDialogs::StoreOffers
