// The league's benefits on the league screen: one item per benefit the VIP list knows, grey while
// not active, at most as many as the panel holds, and the preview each one opens.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/PlayerAvatarWithBadge.h"
#include "progress/leagues/LeagueBenefits.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

class LeagueBenefitsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = engine::SceneObject::Create("Boot");
    holder->MakeComponent<PlayerStats>()->profile().userId = 42;
    config = holder->MakeComponent<GameConfig>();
    LeagueConfig league;
    league.leagueId = 5;
    league.nameGenitiveCase = "the Golden league";
    config->leaguesConfig.push_back(league);
  }
  void TearDown() override {
    Config::ModulesConfig::instance().DisableModules({"user_benefits"});
    EngineTest::TearDown();
  }
  // The VIP benefit list of the options: a background (active), a badge without its reward, a
  // text benefit and a hat (inactive).
  void Benefits() {
    auto& modules = Config::ModulesConfig::instance();
    modules.Setup();
    modules.UpdateModules({{"user_benefits", true,
                            {R"({"benefits":[{"type":1,"isActive":true,"reward":{"prizeReward":{"goods":[{"id":"4","type":"backgrounds"}]}}},
                                              {"type":7,"isActive":true},
                                              {"type":13,"isActive":true,"reward":{"nonPrizeReward":{"description":"Answers first"}}},
                                              {"type":2,"isActive":false}]})"}}});
  }
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
  engine::SceneObject* holder = nullptr;
  GameConfig* config = nullptr;
};

TEST_F(LeagueBenefitsTest, ItemsFollowTheVipListGreyWhileInactiveAndNoMoreThanThePanelHolds) {
  Benefits();
  auto* panel = Make<LeagueBenefitsPanel>("Widgets/hdpi/Leagues/LeagueBenefitsPanel");
  ASSERT_NE(panel, nullptr);
  std::vector<LeagueBenefitPreviewParameters> pressed;
  // Five benefits, the third of a kind the VIP list lacks, for a panel of four items.
  panel->Initialize({{5, 1}, {5, 2}, {5, 9}, {6, 13}, {7, 7}},
                    [&](const LeagueBenefitPreviewParameters& p) { pressed.push_back(p); });
  const auto& items = panel->items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[0]->sceneObject()->isActive());
  EXPECT_TRUE(items[0]->activeShown());
  EXPECT_FALSE(items[0]->greyed());
  EXPECT_TRUE(items[1]->sceneObject()->isActive());
  EXPECT_TRUE(items[1]->greyed()) << "an inactive benefit is grey";
  EXPECT_FALSE(items[1]->activeShown());
  EXPECT_FALSE(items[2]->sceneObject()->isActive()) << "a kind the VIP list lacks stays hidden";
  EXPECT_TRUE(items[3]->sceneObject()->isActive());
  items[1]->OnItemPressed();
  ASSERT_EQ(pressed.size(), 1u) << "an inactive benefit still opens its preview";
  EXPECT_EQ(pressed[0].type, BenefitType::hat);
  EXPECT_EQ(pressed[0].leagueId, 5u);
  // Initialised once: a later tour keeps the items; no benefits hide the panel.
  panel->Initialize({{5, 13}}, nullptr);
  EXPECT_TRUE(items[0]->sceneObject()->isActive());
  panel->Initialize({}, nullptr);
  EXPECT_FALSE(panel->sceneObject()->isActive());
}

TEST_F(LeagueBenefitsTest, ThePreviewShowsEachKindOnTheOwnAvatarAndNamesTheLeague) {
  Benefits();
  auto* provider = Make<LeagueBenefitPreviewProvider>("Widgets/hdpi/Leagues/LeagueBenefitPreview");
  ASSERT_NE(provider, nullptr);
  const auto* vip = config->benefitsConfig().get();
  ASSERT_NE(vip, nullptr);
  struct Case {
    const char* name;
    size_t benefit;
    const char* element;
    // Without its translation, the benefit's own name.
    const char* title;
  };
  const Case cases[] = {{"a background shows its goods", 0, "goods", "Profile background"},
                        {"a badge without its reward shows badge vip0", 1, "badge", "Badge"},
                        {"a text benefit shows its description", 2, "text", "Premium support"}};
  for (const Case& c : cases) {
    const auto& benefit = vip->benefits[c.benefit];
    provider->ShowPreview(LeagueBenefitPreviewParameters(benefit.reward, 5, engine::Rect{}, benefit.type));
    EXPECT_TRUE(provider->popupShown()) << c.name;
    EXPECT_EQ(provider->preview()->shownElement(), c.element) << c.name;
    EXPECT_EQ(provider->leagueAvailableText()->text(), "Available from the Golden league") << c.name;
    EXPECT_EQ(provider->title()->text(), c.title) << c.name;
  }
  EXPECT_EQ(provider->preview()->previewText()->text(), "Answers first");
  provider->ShowPreview(LeagueBenefitPreviewParameters(nullptr, 5, engine::Rect{}, BenefitType::badge));
  EXPECT_EQ(provider->preview()->avatarWithBadge()->badgeType(), BadgeType::vip0);
  // A benefit told by a picture shows the settings' picture.
  provider->ShowPreview(LeagueBenefitPreviewParameters(nullptr, 5, engine::Rect{}, BenefitType::photoInMessage));
  EXPECT_EQ(provider->preview()->shownElement(), "image");
}

}  // namespace
