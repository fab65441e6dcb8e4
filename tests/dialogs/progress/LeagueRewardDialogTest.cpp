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

// The benefits' design only while their module is on and its record is there; the plain design
// has no benefit preview at all, whatever the prize names.
TEST_F(LeagueRewardDialogTest, TheBenefitsDesignStandsOnlyWhileTheBenefitsAreOnAndConfigured) {
  struct Case {
    const char* name;
    bool record, enabled;
    const char* key;
  };
  for (const Case& c : {Case{"on", true, true, "leagueBenefit"}, Case{"off", true, false, "default"},
                        Case{"no record", false, true, "default"}}) {
    SCOPED_TRACE(c.name);
    configtest::ResetModules();
    configtest::SetModule(c.record ? std::make_shared<Vorl::Config::BenefitsConfig>(configtest::Read<Vorl::Config::BenefitsConfig>(
                                         R"({"benefits":[{"type":2,"isActive":true,"reward":{"nonPrizeReward":{}}}]})"))
                                   : std::shared_ptr<Vorl::Config::BenefitsConfig>(),
                          c.enabled);
    EXPECT_EQ(LeagueRewardDialog::GetContentKey(), c.key);
    auto* dialog = Open(2);
    ASSERT_NE(dialog, nullptr);
    // The prize names a benefit the record knows: only the design's lack of a preview hides it.
    EXPECT_EQ(Shown(dialog, "_benefitPreviewProvider"), std::string(c.key) == "leagueBenefit");
    EXPECT_TRUE(Shown(dialog, "_productsPanel")) << "both designs show the prizes";
    manager->HideDialog(dialog, false);
    Step(30);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
