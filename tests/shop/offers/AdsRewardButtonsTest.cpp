// The rewarded-video buttons: the reward text with its product picture, dimmed and off until a
// video has loaded, and a press that asks for nothing while no video can be shown.
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "shop/offers/AdsRewardButtons.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

class AdsRewardButtonsTest : public vorltest::EngineTest {};

TEST_F(AdsRewardButtonsTest, ButtonsShowTheirRewardAndStayOffWithoutALoadedVideo) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/AdsRewardButtons", engine::Ui::canvas());
  auto* reward = root->FindChild("_rewardButton")->FindComponent<AdsRewardButton>();
  auto* icon = root->FindChild("_iconButton")->FindComponent<AdsRewardIconButton>();
  auto* pack = root->FindChild("_adsPack")->FindComponent<AdsPack>();
  ASSERT_TRUE(reward && icon && pack);
  const AdPoint point{"room_chat", ProductType::Coins, 25};
  reward->Initialize(point, "no_such_key");
  EXPECT_NE(reward->labelText().find("You get 25"), std::string::npos) << reward->labelText();
  EXPECT_FALSE(reward->interactable()) << "no video has loaded";
  EXPECT_FLOAT_EQ(reward->alpha(), AdsRewardButton::alphaDisabled);
  reward->SetInteractable(true);
  EXPECT_FLOAT_EQ(reward->alpha(), AdsRewardButton::alphaEnabled);
  icon->Initialize(point);
  EXPECT_FALSE(icon->interactable());
  pack->Setup(40);
  EXPECT_EQ(pack->coinsText(), "40");
  EXPECT_FALSE(pack->interactable());
  // Without the facade a press asks for nothing and breaks nothing.
  reward->OnAdsButtonPressed();
  pack->OnAdsButtonPressed();
  EXPECT_EQ(HintPopupAds::AdPointOf(HintPopupAds::AdsReward::kick), "meta_hint_kick");
  EXPECT_EQ(HintPopupAds::AdPointOf(HintPopupAds::AdsReward::none), "");
}

}  // namespace
