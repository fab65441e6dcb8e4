// A finished tour's reward dialog: the benefit its prize names is previewed on the player when the
// benefits' options know it and hidden otherwise, and the effects' help points at its button.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "dialogs/progress/LeagueRewardDialog.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/NiceOfferRecords.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::LeagueRewardDialog;

class LeagueRewardDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    configtest::SetModule(std::make_shared<Vorl::Config::BenefitsConfig>(configtest::Read<Vorl::Config::BenefitsConfig>(
        R"({"benefits":[{"type":2,"isActive":true,"reward":{"nonPrizeReward":{}}}]})")));
  }
  void TearDown() override {
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  LeagueRewardDialog* Open(int benefitId) {
    Vorl::UI::LeagueRewardParameter parameter;
    Vorl::Reward reward;
    reward.json.text = R"({"prevLeagueId":3,"lastPlace":2,"isPassingScore":true,"prizes":{"benefitId":)" + std::to_string(benefitId) +
                       R"(,"products":[{"productId":1,"count":100}],"effects":{"room_enter_effect":[{"effectId":4}]}}})";
    parameter.reward = std::any(reward);
    return Show<LeagueRewardDialog>(std::any(parameter));
  }
};

TEST_F(LeagueRewardDialogTest, TheBenefitShowsOnlyWhenTheBenefitsKnowItAndTheEffectsHelpPointsAtItsButton) {
  struct Case {
    int benefitId;
    bool shown;
  };
  for (const Case& c : {Case{2, true}, Case{5, false}, Case{0, false}}) {
    SCOPED_TRACE("benefit " + std::to_string(c.benefitId));
    auto* dialog = Open(c.benefitId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog, "_benefitPreviewProvider"), c.shown);
    EXPECT_FALSE(Shown(dialog, "_effectsHelpPopup"));
    Click(dialog, "_effectsInfoButton");
    Step(2);
    EXPECT_TRUE(Shown(dialog, "_effectsHelpPopup"));
    manager->HideDialog(dialog, false);
    Step(30);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
