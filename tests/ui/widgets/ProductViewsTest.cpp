// The product views in a layout: the reward panel's pool of views, its show and automatic hide,
// the product view's local picture with the regional one first and the tooltip types.
#include <gtest/gtest.h>

#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ProductViews.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using namespace Vorl;
using UI::ProductViewAdditionalImage;
using UI::ProductsRewardAppearPanel;

// Builds the configuration object before the prefab with the two views. The configuration has no
// build settings yet; the test that needs a regional suffix adds them itself.
class ProductViewsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    root = engine::Prefabs::Instantiate("ProductViewsTestPanel", engine::Ui::canvas());
    panel = root->FindChild("_rewardPanel")->FindComponent<ProductsRewardAppearPanel>();
    view = root->FindChild("_productView")->FindComponent<ProductViewAdditionalImage>();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both pointers
    // unchecked.
    ASSERT_TRUE(panel && view);
  }
  GameConfig* config = nullptr;
  engine::SceneObject* root = nullptr;
  ProductsRewardAppearPanel* panel = nullptr;
  ProductViewAdditionalImage* view = nullptr;
};

TEST_F(ProductViewsTest, ARewardPanelReusesItsViewsAndHidesItselfWhenAsked) {
  // Entries are written as count, then type; the last argument asks for the automatic hide.
  panel->Initialize({{100, ProductType::Coins}, {3, ProductType::Kick}, {2, ProductType::Chance}}, true);
  ASSERT_EQ(panel->activeViews().size(), 3u);
  EXPECT_EQ(panel->activeViews()[1]->count(), 3u);
  EXPECT_EQ(panel->activeViews()[1]->countText()->text(), "3");
  const UI::ProductView* first = panel->activeViews()[0];
  EXPECT_TRUE(panel->visible());

  // Three views return to the pool and two come out, so one is left. No frame has run since the
  // first call, which did ask for the automatic hide: staying visible for 120 frames shows that
  // this call also dropped that earlier request.
  panel->Initialize({{5, ProductType::GoldKey}, {7, ProductType::SilverKey}}, false);
  ASSERT_EQ(panel->activeViews().size(), 2u);
  EXPECT_EQ(panel->activeViews()[0], first) << "pooled views come back first";
  EXPECT_EQ(panel->pooled(), 1u) << "the third waits hidden in the pool";
  EXPECT_EQ(panel->activeViews()[0]->productType(), ProductType::GoldKey);
  Step(120);
  EXPECT_TRUE(panel->visible()) << "the second set-up did not ask for the automatic hide";

  // The hide has to fall between frame 30 and frame 70 after this call; the first check guards
  // against hiding too early.
  panel->Initialize({{1, ProductType::Coins}}, true);
  Step(30);
  EXPECT_TRUE(panel->visible());
  Step(40);
  EXPECT_FALSE(panel->visible()) << "hidden a second after";
}

TEST_F(ProductViewsTest, TheLocalPictureFallsBackToTheUnregionalOneAndWithoutEitherTheViewHides) {
  // The suffix has to be in place before Initialize, which already looks for the picture.
  config->buildConfig = std::make_shared<BuildConfig>();
  config->buildConfig->regionalSuffix = "_tr";
  view->Initialize(ProductType::Robber, 2);
  const std::string regional = view->GetSpritePath(true);
  EXPECT_NE(regional.find("Common/Products/Images/"), std::string::npos);
  // The expected ending is 11 characters long. The folder found just above is longer than that, so
  // the subtraction cannot wrap below zero when that check holds.
  EXPECT_EQ(regional.substr(regional.size() - 11), "small/26_tr") << regional;
  // Passing false leaves the suffix out and gives the fallback path, whose ending is 8 characters
  // long.
  EXPECT_EQ(view->GetSpritePath(false).substr(view->GetSpritePath(false).size() - 8), "small/26");
  EXPECT_TRUE(view->additionalSprite().empty()) << "no picture of either kind ships for this type";
  EXPECT_FALSE(view->sceneObject()->isActive()) << "so the whole view hides";
  EXPECT_EQ(ProductViewAdditionalImage::GetSuffixByProduct(ProductType::Food), "57") << "no pets module: the plain number";
  // There is no result to compare; the call just has to return normally on a view that is hidden
  // by now.
  view->OnShowTooltip();  // a coins-like type without a tooltip key does nothing
}

}  // namespace
}  // namespace vorltest
