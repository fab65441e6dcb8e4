// The rewards a page of relations brought: one picture with its count each, a personal dialog
// background by its preview, and nothing for a reward that names no product.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/social/RelationPopupDialogs.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProductBasic.h"
#include "sandbox/Content.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/ImageWithText.h"

namespace {

using Vorl::FeatureDialogs::RelationsRewardsDialog;
using Vorl::FeatureDialogs::RelationsRewardsDialogParameters;
using Vorl::FeatureDialogs::RelationsRewardsDialogView;

// Builds a reward that does name a product; a default ReceivedReward stands for one that does not.
// `subId` picks the item within its type, such as background 7.
Vorl::Network::ReceivedReward Reward(Vorl::ProductType type, int count, int subId = 0) {
  Vorl::Network::ReceivedReward received;
  received.reward = std::make_shared<Vorl::ProductBasic>();
  received.reward->id = type;
  received.reward->count = count;
  received.rewardSubId = subId;
  return received;
}

// The modules config is a single shared instance and the resolution is set statically, so both are
// reset around the test and do not leak into the next one.
class RelationsRewardsDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    modules.Setup();
    modules.Reset();
    config = engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
    // Fixed, because the resolution is part of the picture addresses compared below.
    Vorl::GameConfig::SetResolutionForTests("xhdpi");
  }
  void TearDown() override {
    modules.Reset();
    Vorl::GameConfig::SetResolutionForTests("");
    DialogTest::TearDown();
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  Vorl::GameConfig* config = nullptr;
};

// Four rewards go in and two come out: the one without a product and the one of unknown type are
// dropped, and the other two keep their order.
TEST_F(RelationsRewardsDialogTest, EachRewardShowsItsPictureAndCount) {
  // The content host: the sandbox, which draws every picture asked.
  StartBackend();
  const std::string host = server->baseUrl();
  const std::string coins = std::to_string(static_cast<int>(Vorl::ProductType::Coins));
  // What the two templates below must turn into. For the background, {resolution} is filled with
  // small/xhdpi, {type} with preview and {id} with the reward's sub id 7.
  const std::string coinsPath = "n/big/xhdpi/" + coins + ".png", backgroundPath = "d/small/xhdpi/preview_7";
  for (const std::string& path : {coinsPath, backgroundPath})
    server->SetHandler(path, [](const sandbox::ReceivedRequest&) {
      return sandbox::Answer::Text(sandbox::MakePng(16, 16, 7), 200, "image/png");
    });
  // The host is joined to the path with nothing in between, so it has to end with a slash.
  config->ostrelProductNewSizedImageTemplate = host + "n/{size}/{resolution}/{productId}.png";
  // The raw string is closed and reopened around the host, which is known only once the server
  // runs.
  modules.UpdateModules(
      {{"path_templates", true, {R"({"dialogBackgrounds":{"urlTemplate":")" + host + R"(d/{resolution}/{type}_{id}"}})"}}});
  RelationsRewardsDialogParameters parameters;
  Vorl::Network::ReceivedReward nothing;
  parameters.rewards = {Reward(Vorl::ProductType::Coins, 50), nothing, Reward(Vorl::ProductType::Unknown, 3),
                        Reward(Vorl::ProductType::PersonalDialogBg, 1, 7)};
  auto* dialog = Show<RelationsRewardsDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<RelationsRewardsDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  const std::pair<std::string, std::string> expected[] = {{coinsPath, "50"}, {backgroundPath, "1"}};
  // Fatal on a mismatch, because the loop indexes the rewards by the expected count.
  ASSERT_EQ(view->rewards().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    auto* reward = view->rewards()[i];
    EXPECT_TRUE(reward->sceneObject()->isActiveInTree());
    ASSERT_TRUE(reward->_image && reward->_countText);
    EXPECT_EQ(reward->_image->url(), host + expected[i].first);
    EXPECT_EQ(reward->_countText->text(), expected[i].second);
    // The address only shows what the image was given; the request shows that it was really
    // loaded.
    EXPECT_TRUE(WaitForRequests(expected[i].first, 1)) << "the picture is fetched";
  }
  // Shown again, the dialog lists the new rewards only.
  manager->HideDialog(dialog, false);
  Step(30);
  parameters.rewards = {Reward(Vorl::ProductType::Coins, 5)};
  dialog = Show<RelationsRewardsDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  view = dynamic_cast<RelationsRewardsDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  // Rewards kept from the first showing would make this three.
  ASSERT_EQ(view->rewards().size(), 1u);
  EXPECT_EQ(view->rewards()[0]->_countText->text(), "5");
}

}  // namespace
