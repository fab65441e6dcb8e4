// The onboarding's extra prizes go only with a passed reward of the onboarding league, and only
// while the module overrides the reward dialog.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/config/ModulesConfig.h"
#include "net/records/RewardRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/LeagueOnboardingService.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using namespace Vorl;

// Only the league and the passing flag vary. The prizes stay at 100 of product 1, so a count of 50
// in a result can only come from the module's additionalPrizes.
Reward PendingReward(int prevLeagueId, bool passed) {
  Reward reward;
  reward.json.text = R"({"prevLeagueId": )" + std::to_string(prevLeagueId) + R"(, "isPassingScore": )" +
                     (passed ? "true" : "false") + R"(, "prizes": {"products": [{"productId": 1, "count": 100}]}})";
  return reward;
}

using LeagueOnboardingTest = EngineTest;

TEST_F(LeagueOnboardingTest, ExtraPrizesGoWithAPassedRewardOfTheOnboardingLeagueOnly) {
  struct Case {
    const char* name;
    const char* module;  // null: the module has not arrived
    Reward reward;
    bool extra;
  };
  // Held in a variable because the gift check below compares c.module with it by pointer, not by
  // text. A case that should see two free gifts has to pass this very pointer.
  const char* overriding = R"({"isOverrideRewardDialog": true, "leagueId": 3, "freeGifts": [7, 9],
                                "additionalPrizes": {"products": [{"productId": 1, "count": 50}]}})";
  const Case cases[] = {
      {"the onboarding league, passed", overriding, PendingReward(3, true), true},
      {"another league", overriding, PendingReward(2, true), false},
      {"not passed", overriding, PendingReward(3, false), false},
      {"the dialog not overridden", R"({"isOverrideRewardDialog": false, "leagueId": 3,
          "additionalPrizes": {"products": [{"productId": 1, "count": 50}]}})", PendingReward(3, true), false},
      {"without the module", nullptr, PendingReward(3, true), false},
  };
  LeagueOnboardingService service;
  auto& modules = Config::ModulesConfig::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The config is reached through instance() and outlives a case, so it is emptied before each
    // one. Otherwise "without the module" would still run with the module of the case before it.
    modules.Setup();
    modules.Reset();
    if (c.module) modules.UpdateModules({{"league_onboarding", true, {c.module}}});
    const std::any extra = service.GetAdditionalPrizes(std::any(c.reward));
    EXPECT_EQ(extra.has_value(), c.extra);
    // any_cast on a pointer gives null for an empty any, so the cases without extra prizes skip
    // this block.
    if (auto* prizes = std::any_cast<Basic::Prizes>(&extra)) {
      ASSERT_EQ(prizes->products.size(), 1u);
      EXPECT_EQ(prizes->products[0].count, 50u);
    }
    // Free gifts do not depend on the reward: "another league" and "not passed" get no extra
    // prizes but still list gifts 7 and 9.
    EXPECT_EQ(service.freeGifts().size(), c.module == overriding ? 2u : 0u);
  }
  // Leaves no module behind for the tests that run later in the same process.
  modules.Reset();
}

}  // namespace
}  // namespace vorltest::progress
