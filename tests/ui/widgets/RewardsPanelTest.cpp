// The rewards panel recycles its items: one shown per reward, in reward order, the rest idle.
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RewardsPanel.h"
#include "support/TestSupport.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

class RewardsPanelTest : public EngineTest {};

TEST_F(RewardsPanelTest, ItemsAreReusedAndFollowTheRewardOrder) {
  engine::SceneObject* made = engine::Prefabs::Instantiate("Widgets/hdpi/RewardsPanel", engine::Ui::canvas());
  auto* panel = made->FindComponent<RewardsPanel>();
  ASSERT_NE(panel, nullptr);
  // Entries are written as count, then type. Item 1 must therefore carry the Chance reward with a
  // count of 2.
  panel->Initialize({{5, ProductType::Coins}, {2, ProductType::Chance}, {1, ProductType::Kick}});
  ASSERT_EQ(panel->rewardItems().size(), 3u);
  EXPECT_EQ(panel->rewardItems()[1]->rewardProduct().id, ProductType::Chance);
  EXPECT_EQ(panel->rewardItems()[1]->rewardProduct().count, 2u);
  EXPECT_NE(panel->rewardItems()[0]->animatedRect(), nullptr);
  // Kept to compare identity after the next call, which returns three items and takes one, leaving
  // two idle.
  ARewardItem* first = panel->rewardItems()[0];
  panel->Initialize({{9, ProductType::Kick}});
  ASSERT_EQ(panel->rewardItems().size(), 1u);
  EXPECT_EQ(panel->rewardItems()[0], first) << "no new item while idle ones wait";
  EXPECT_EQ(panel->_itemsPool.size(), 2u);
  for (ARewardItem* idle : panel->_itemsPool) EXPECT_FALSE(idle->sceneObject()->isActive());
  // The reused item showed a count of 5 before; reading 9 proves that its content was refilled and
  // not just switched on again.
  auto* text = engine::TemplateParts(first->sceneObject()).Find<engine::Text>("_text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "9");
  // An empty list is valid input: the one item in use joins the two idle ones, which makes three.
  panel->Initialize({});
  EXPECT_TRUE(panel->rewardItems().empty());
  EXPECT_EQ(panel->_itemsPool.size(), 3u);
}

}  // namespace
}  // namespace vorltest::notifications
