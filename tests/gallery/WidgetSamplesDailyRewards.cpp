// Gallery sample of the free bonus's day cards: today's single reward, a later day on the
// universal card with two rewards (one lasting a day), and the VIP card with its two buttons.
#include <string>
#include <vector>

#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "shop/payments/DailyRewardViews.h"
#include "shop/payments/VipSystemController.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Fills three free bonus day cards with rewards. Reward builds one item, with a duration of -1
// when no time is given, and DailyRewardCards passes lists of them to the view on each made
// object, in the order of the three paths. The VIP card also depends on module settings, so these
// are put into the shared ModulesConfig before that card is set up, and Setup is run again
// afterwards.
Config::FreeNoviceBonusItemData Reward(ProductType type, int quantity, int duration = -1) {
  Config::FreeNoviceBonusItemData item;
  item.productType = type;
  item.quantity = quantity;
  item.duration = duration;
  return item;
}

WidgetSample DailyRewardCards() {
  return {"Free bonus days",
          {"Dialogs/Resources/FreeNoviceBonus/DayCard", "Dialogs/Resources/FreeNoviceBonus/UniversalStatsItem",
           "Dialogs/Resources/FreeNoviceBonus/DayCardVipSystem"},
          [](const std::vector<engine::SceneObject*>& made) {
            if (auto* card = made[0]->FindComponent<ADailyRewardView>())
              card->Init({"DayCard", 0, {Reward(ProductType::Coins, 300)}}, 0, nullptr, nullptr, nullptr);
            // The second reward lasts 86400 seconds, which is 24 * 60 * 60 or one day; the coins
            // keep the default of -1.
            if (auto* card = made[1]->FindComponent<ADailyRewardView>())
              card->Init({"UniversalStatsItem", 4, {Reward(ProductType::Coins, 900), Reward(ProductType::Kick, 3, 86400)}}, 0,
                         nullptr, nullptr, nullptr);
            auto& modules = Config::ModulesConfig::instance();
            modules.Setup();
            // Level 2 of three is the current one. Its benefit has a multiplier of 2 and the next
            // level's has 5, while level 1 has no benefits, so the current and the next level
            // differ.
            modules.UpdateModules({{"vip_system", true,
                                    {R"({"currentLevel":2,"levels":[{"levelId":1,"benefits":[]},)"
                                     R"({"levelId":2,"benefits":[{"type":5,"isActive":true,"reward":{"nonPrizeReward":{"multiplier":2}}}]},)"
                                     R"({"levelId":3,"benefits":[{"type":5,"isActive":true,"reward":{"nonPrizeReward":{"multiplier":5}}}]}]})"}}});
            // Static because the card is given its address: a local would be gone when the
            // callback returns, while the card lives on.
            static VipSystemController vip;
            // The only card here that gets a controller and callbacks; the two empty lambdas stand
            // in for its button actions.
            if (auto* card = made[2]->FindComponent<ADailyRewardView>())
              card->Init({"DayCard", 1, {Reward(ProductType::Coins, 400)}}, 0, &vip, [] {}, [] {});
            // Comes after Init, so the card is set up while the levels above are still in place.
            modules.Setup();
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("DailyRewardCards", DailyRewardCards())

}  // namespace Vorl::UI::GallerySamples
