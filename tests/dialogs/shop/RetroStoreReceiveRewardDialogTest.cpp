// The retro store box's prize on the stepped clock: the chest opens before the prize shows, the
// receive button comes with the shine, and receiving adds the prize once and closes the dialog.
// The dialog closed otherwise (the back key, its cross) hands the prize over as well: the box is
// bought.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/RetroStoreReceiveRewardDialog.h"
#include "engine/ui/UiControls.h"
#include "net/records/Profile.h"
#include "sandbox/Content.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/PrizeItemView.h"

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
  // The coins are the purchase answer's status's: the dialog leaves them to it.
  parameters.prizes.products = {{4, Vorl::ProductType::Chance}, {50, Vorl::ProductType::Coins}};
  parameters.playerStats = player;
  const uint64_t chances = player->profile().GetProductsAmount(Vorl::ProductType::Chance);
  const uint64_t coins = player->money().value();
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
  EXPECT_EQ(player->money().value(), coins) << "the coins are left to the server's status";
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<RetroStoreReceiveRewardDialog>() == nullptr; }, 300)) << "and it closes";
}

// Closed before its button showed, by the cross or the back key: the prize is the player's all
// the same, once.
TEST_F(RetroStoreReceiveRewardDialogTest, ClosedWithoutItsButtonThePrizeIsStillHandedOverOnce) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  RetroStoreReceiveRewardDialog::Parameters parameters;
  parameters.lootBox.id = "retro_1";
  parameters.prizes.products = {{3, Vorl::ProductType::Chance}};
  parameters.playerStats = player;
  const uint64_t chances = player->profile().GetProductsAmount(Vorl::ProductType::Chance);
  auto* dialog = Show<RetroStoreReceiveRewardDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  dialog->view()->HideClick();
  dialog->view()->HideClick();
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<RetroStoreReceiveRewardDialog>() == nullptr; }, 300));
  EXPECT_EQ(player->profile().GetProductsAmount(Vorl::ProductType::Chance), chances + 3);
}

// The box's picture is the options' retro store template filled with the box's id; without the
// template it asks for nothing. The prize's item is made under its place, one per show.
TEST_F(RetroStoreReceiveRewardDialogTest, TheBoxsPictureFollowsTheOptionsTemplateAndThePrizeItemIsMadeOncePerShow) {
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  modules.Reset();
  engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  RetroStoreReceiveRewardDialog::Parameters parameters;
  parameters.lootBox.id = "retro_7";
  parameters.lootBox.name = "Retro chest";
  parameters.prizes.bottles = {3};
  struct Case {
    const char* name;
    const char* templates;
    bool asksForAPicture;
  };
  // The content host: the sandbox, which draws the box.
  StartBackend();
  server->SetHandler("retro/retro_7.png", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Text(sandbox::MakePng(16, 16, 7), 200, "image/png");
  });
  const std::string withTemplate = R"({"retroStoreLootBox":{"urlTemplate":")" + server->baseUrl() + R"(retro/{id}.png"}})";
  const Case cases[] = {
      {"with the template", withTemplate.c_str(), true},
      {"without it", R"({})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modules.UpdateModules({Vorl::Config::Module{"path_templates", true, {c.templates}}});
    auto* dialog = Show<RetroStoreReceiveRewardDialog>(parameters);
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<RetroStoreReceiveRewardDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->lootBoxImage(), nullptr);
    const std::string url = view->lootBoxImage()->url();
    if (c.asksForAPicture) {
      EXPECT_EQ(url, server->baseUrl() + "retro/retro_7.png");
      EXPECT_TRUE(WaitForRequests("retro/retro_7.png", 1)) << "the picture is fetched";
    } else {
      EXPECT_TRUE(url.empty()) << url;
    }
    ASSERT_NE(view->item(), nullptr);
    size_t items = 0;
    for (auto* child : view->itemPlaceholder()->children()) items += child->FindComponent<Vorl::Widgets::PrizeItemView>() ? 1 : 0;
    EXPECT_EQ(items, 1u) << "one prize item under its place";
    dialog->view()->Hide();
    Step(120);
  }
  modules.Reset();
}

}  // namespace
}  // namespace vorltest::dialogs
