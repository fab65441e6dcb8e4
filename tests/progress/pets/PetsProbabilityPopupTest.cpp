// The pet box's odds popup on its own prefab: the rows the server's texts show, in the template's
// order whatever the list's, only the exact "0%" hidden, and no popup for a box the odds omit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsProbabilityPopup.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::PetsProbabilityPopup;

class PetsProbabilityPopupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    // Box 2 lists its rarities out of order; box 3 writes zero in other ways.
    modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"petOffers":{"probabilityCfg":[
        {"petBoxType":2,"rarityProb":[{"rarity":5,"prob":"0%"},{"rarity":3,"prob":"9.5%"},{"rarity":1,"prob":"90.5%"}]},
        {"petBoxType":3,"rarityProb":[{"rarity":2,"prob":"0.0%"},{"rarity":4,"prob":"0 %"}]}]}})"}}});
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetsProbabilityPopup", engine::Ui::canvas());
    popup = root ? root->FindComponent<PetsProbabilityPopup>() : nullptr;
    Step();
  }
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  // The shown rows as "rarity text", in the template's order.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (Vorl::RarityProbView* row : popup->rarityViews())
      if (row->sceneObject()->isActive()) rows.push_back(std::to_string(static_cast<int>(row->rarity())) + " " + row->probText()->text());
    return rows;
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  PetsProbabilityPopup* popup = nullptr;
};

TEST_F(PetsProbabilityPopupTest, ABoxShowsItsNonZeroRaritiesInTheTemplatesOrder) {
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->rarityViews().size(), 5u);
  struct Case {
    int32_t box;
    bool shown;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {2, true, {"1 90.5%", "3 9.5%"}},
      {3, true, {"2 0.0%", "4 0 %"}},  // only the exact "0%" hides a row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    popup->Show(engine::Rect{200, 200, 40, 40}, c.box);
    EXPECT_EQ(popup->isVisible(), c.shown);
    EXPECT_EQ(Rows(), c.rows);
    popup->Hide();
    Step(30);
  }
}

TEST_F(PetsProbabilityPopupTest, ABoxTheOddsOmitShowsNoPopup) {
  ASSERT_NE(popup, nullptr);
  popup->Show(engine::Rect{200, 200, 40, 40}, 7);
  Step();
  EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace vorltest
