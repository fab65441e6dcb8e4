// The retro store box's prize on the stepped clock: the chest opens before the prize shows, the
// receive button comes with the shine, and receiving adds the prize once and closes the dialog.
#include <gtest/gtest.h>

#include "data/player/PlayerStats.h"
#include "dialogs/shop/RetroStoreReceiveRewardDialog.h"
#include "engine/ui/UiControls.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::RetroStoreReceiveRewardDialog;
using Vorl::FeatureDialogs::RetroStoreReceiveRewardDialogView;

class RetroStoreReceiveRewardDialogTest : public DialogTest {};

TEST_F(RetroStoreReceiveRewardDialogTest, ThePrizeShowsAfterTheChestOpensAndIsReceivedOnce) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  RetroStoreReceiveRewardDialog::Parameters parameters;
  parameters.lootBox.id = "retro_1";
  parameters.lootBox.name = "Retro chest";
  parameters.prizes.products = {{4, Vorl::ProductType::Chance}};
  parameters.playerStats = player;
  const uint64_t chances = player->profile().GetProductsAmount(Vorl::ProductType::Chance);
  auto* dialog = Show<RetroStoreReceiveRewardDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<RetroStoreReceiveRewardDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(TextOf(dialog, "_titleText"), "Retro chest");
  ASSERT_NE(view->item(), nullptr);
  // 0.55 s to the chest's opening, 0.1 s more to the prize; the shine and the button at 1.55 s.
  Step(30);
  EXPECT_FALSE(view->itemPlaceholder()->isActive()) << "nothing before the chest opens";
  EXPECT_FALSE(view->receiveButton()->sceneObject()->isActive());
  Step(12);
  EXPECT_TRUE(view->itemPlaceholder()->isActive()) << "the prize after the chest has opened";
  EXPECT_FALSE(view->receiveButton()->sceneObject()->isActive()) << "no button before the shine";
  Step(56);
  ASSERT_TRUE(view->receiveButton()->sceneObject()->isActive()) << "the button with the shine";
  EXPECT_EQ(player->profile().GetProductsAmount(Vorl::ProductType::Chance), chances) << "nothing before it is received";

  view->receiveButton()->Click();
  view->receiveButton()->Click();
  Step(10);
  EXPECT_TRUE(dialog->taken());
  EXPECT_EQ(player->profile().GetProductsAmount(Vorl::ProductType::Chance), chances + 4) << "received once";
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<RetroStoreReceiveRewardDialog>() == nullptr; }, 300)) << "and it closes";
}

}  // namespace
}  // namespace vorltest::dialogs
