// Effect rewards: the icon's rarity frame (never for rarity 0), the preview its press opens, and
// the league benefit of an effect, which plays the effect in its own preview instead of the popup.
#include <gtest/gtest.h>

#include "data/config/ModulesConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "dialogs/shop/RichEffectDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeagueBenefits.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "support/PrefabTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/widgets/player/FrameRarityData.h"

namespace vorltest::leagues {

using namespace vorltest::facade;
using Vorl::FeatureDialogs::PreviewEffectDialog;
using Vorl::FeatureDialogs::PreviewRichEffectDialog;

namespace {

// The fixture swaps the shared rarity table for a small one with rows for rarities 0 and 3 and
// signs the player in as user 42. Each test builds a real prefab, drives it and then reads back
// which dialog was released and with which parameters.
class LeagueRewardEffectTest : public VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    Vorl::Widgets::FrameRarityData table;
    // A row for rarity 0 is present on purpose of the first test: when rarity 0 shows no frame, a
    // failed lookup cannot be the cause.
    table.rarityData = {{0, "emoji:⬜", "emoji:⬜", "", "", engine::Color::white()},
                        {3, "emoji:🟣", "emoji:🟪", "", "", engine::Color::white()}};
    Vorl::Widgets::FrameRarityData::SetInstanceForTests(&table);
    UseConfig();
    UsePlayer()->profile().userId = 42;
  }
  void TearDown() override {
    Vorl::Widgets::FrameRarityData::SetInstanceForTests(nullptr);
    // Only one test switches this module on, but an ASSERT can leave that test early. Switching it
    // off here keeps its benefits away from the next test in either case.
    Vorl::Config::ModulesConfig::instance().DisableModules({"user_benefits"});
    VorlUITest::TearDown();
  }
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
};

TEST_F(LeagueRewardEffectTest, TheRarityFrameShowsOnlyForAKnownRarityAboveZero) {
  struct Case {
    const char* name;
    uint32_t rarity;
    bool frame;
  };
  // Rarity 3 passes both conditions, 0 is in the table but not above zero, and 7 is above zero but
  // has no row. Dropping either condition fails one of the last two.
  const Case cases[] = {{"a known rarity", 3, true}, {"rarity 0 though the table has it", 0, false}, {"a rarity the table lacks", 7, false}};
  for (const Case& c : cases) {
    auto* effect = Make<Vorl::LeagueRewardEffect>("Widgets/hdpi/Leagues/LeagueRewardEffect");
    ASSERT_NE(effect, nullptr);
    Vorl::EffectItem item;
    item.effectId = 11;
    item.rarity = c.rarity;
    effect->Initialize(item);
    EXPECT_EQ(effect->rarityBorderShown(), c.frame) << c.name;
    EXPECT_EQ(effect->effect().effectId, 11) << c.name;
    EXPECT_NE(effect->imageRect(), nullptr) << c.name;
  }
}

TEST_F(LeagueRewardEffectTest, APressPreviewsTheEffectOnTheOwnSeat) {
  auto* effect = Make<Vorl::LeagueRewardEffect>("Widgets/hdpi/Leagues/LeagueRewardEffect");
  ASSERT_NE(effect, nullptr);
  Vorl::EffectItem item;
  item.effectId = 11;
  item.type = Vorl::EffectType::RoomExit;
  effect->Initialize(item);
  // The click goes through the prefab's Button component, so the wiring of the press is tested
  // along with what the press does.
  effect->sceneObject()->FindComponent<engine::Button>()->Click();
  Step(2);
  ASSERT_EQ(Released(0), "PreviewEffectDialog");
  const auto* shown = ParameterAt<PreviewEffectDialog::ShowParameters>(0);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->effectItem, nullptr);
  EXPECT_EQ(shown->effectItem->effectId, 11);
  EXPECT_EQ(shown->effectItem->type, Vorl::EffectType::RoomExit);
  // The dialog gets nothing but the reward's own item; both records that would describe an owned
  // or worn effect stay null.
  EXPECT_EQ(shown->equippedEffect, nullptr);
  EXPECT_EQ(shown->inventoryEffectItem, nullptr);
}

TEST_F(LeagueRewardEffectTest, AnEffectBenefitPlaysItsPreviewAndLeavesTheLeaguePopupClosed) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  // Both benefits are active and both are read, hence the size of 2 below. Only the first names an
  // effect: id 9 under room_exit_effect with version 2, which the last checks expect as RoomExit
  // and Rich.
  modules.UpdateModules({{"user_benefits", true,
                          {R"({"benefits":[{"type":9,"isActive":true,"reward":{"prizeReward":{"effects":{"room_exit_effect":[{"effectId":9,"version":2}]}}}},
                                            {"type":11,"isActive":true,"reward":{"prizeReward":{}}}]})"}}});
  const auto* list = UseConfig()->benefitsConfig().get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->benefits.size(), 2u);
  auto* provider = Make<Vorl::LeagueBenefitPreviewProvider>("Widgets/hdpi/Leagues/LeagueBenefitPreview");
  ASSERT_NE(provider, nullptr);
  // One provider shows both benefits with no step between them, so the single dialog found later
  // must come from the first.
  for (const auto& benefit : list->benefits)
    provider->ShowPreview(Vorl::LeagueBenefitPreviewParameters(benefit.reward, 5, engine::Rect{}, benefit.type));
  Step(2);
  EXPECT_FALSE(provider->popupShown());
  // The effect without a list logs and opens nothing.
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(Released(0), "PreviewRichEffectDialog");
  const auto* shown = ParameterAt<PreviewRichEffectDialog::ShowParameters>(0);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->id, 9);
  EXPECT_EQ(shown->type, Vorl::EffectType::RoomExit);
  EXPECT_EQ(shown->version, Vorl::EffectVersion::Rich);
}

}  // namespace
}  // namespace vorltest::leagues
