// A coin pack of the double-action sale on its own prefab: a sku the store does not know leaves
// the tile without a price and its button off; a press hands the sku to the dialog once and the
// button comes back with the answer, whichever it is.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/MagicalVorlPack.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Offers::MagicalVorlPack;

class MagicalVorlPackTest : public EngineTest {
 protected:
  MagicalVorlPack* Make() {
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/MagicalVorlPack", engine::Ui::canvas());
    Step();
    return root ? root->FindComponent<MagicalVorlPack>() : nullptr;
  }
};

TEST_F(MagicalVorlPackTest, AnUnknownSkuLeavesNoPriceAndTheButtonOff) {
  auto* pack = Make();
  ASSERT_NE(pack, nullptr);
  LogCapture log;
  pack->Initialize({"magic_vorl_500", 500, 1, 250});
  EXPECT_TRUE(log.Contains("Failed to get pack magic_vorl_500"));
  EXPECT_EQ(pack->costText()->text(), "");
  EXPECT_FALSE(pack->buyButton()->interactable());
}

TEST_F(MagicalVorlPackTest, APressHandsTheSkuOverOnceAndEitherAnswerGivesTheButtonBack) {
  auto* pack = Make();
  ASSERT_NE(pack, nullptr);
  pack->Initialize({"magic_vorl_500", 500, 1, 250});
  for (const bool succeeds : {false, true}) {
    SCOPED_TRACE(succeeds);
    std::vector<std::string> asked;
    MagicalVorlPack::Done done;
    MagicalVorlPack::Failed failed;
    pack->buyPack = [&](const std::string& sku, MagicalVorlPack::Done onDone, MagicalVorlPack::Failed onFailed) {
      asked.push_back(sku);
      done = std::move(onDone);
      failed = std::move(onFailed);
    };
    pack->buyButton()->SetInteractable(true);
    pack->buyButton()->Click();
    pack->buyButton()->Click();
    EXPECT_EQ(asked, std::vector<std::string>{"magic_vorl_500"}) << "the button is off while the purchase runs";
    EXPECT_FALSE(pack->buyButton()->interactable());
    if (succeeds) done();
    else failed("store refused");
    EXPECT_TRUE(pack->buyButton()->interactable());
    EXPECT_FALSE(pack->isCoinsAnimationPlaying()) << "no animator here: nothing flies";
  }
}

}  // namespace
}  // namespace vorltest
