// The season's end-is-near warnings on their own: the premium player's offers the last and the
// next-to-last pack of levels (no levels block below two packs), its prizes only when the pass
// configures one for every widget; the earlier buyer's promises the season's level plus four
// prizes; the one who never bought sees the premium packs on sale.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "dialogs/progress/VorlPassEndIsNearDialogs.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassPacks.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::FeatureDialogs;

// The season is installed as a config module before the test body runs, and record stays the
// tests' handle on it. They edit the record in place between dialogs, so a dialog opened later
// reads the season as the current round has shaped it.
class VorlPassEndIsNearDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    auto pass = std::make_shared<Vorl::Config::VorlPassConfig>();
    pass->seasonInfo = std::make_shared<Vorl::Config::VorlPassSeasonInfo>();
    // The tags in the name are deliberate: the level-pack test expects them back unchanged in the
    // season title.
    pass->seasonInfo->name = "Summer <b>Sun</b>";
    // Level 10 is the base of the promo check below: 10 plus four gives the 14 that the earlier
    // buyer's text must hold.
    pass->seasonInfo->levelId = 10;
    pass->seasonInfo->endTime = 1'900'000'000;
    pass->finishInfo = std::make_shared<Vorl::Config::VorlPassFinishInfo>();
    record = configtest::SetModule(pass);
  }
  void TearDown() override {
    // The modules are reset so that this season is not left behind for the next test.
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  // Builds the data a warning opens with: one premium pack and as many level packs as asked, with
  // counts 5, 10, 15 and so on. Zero leaves the level list empty, which is a valid input here.
  static VorlPassEndIsNearPreview Packs(size_t levels) {
    VorlPassEndIsNearPreview preview;
    Vorl::Payments::VorlPassPackData premium;
    premium.pack.sku = "vorl_pass_premium";
    preview.premium = {premium};
    for (size_t i = 0; i < levels; ++i) {
      Vorl::Payments::VorlPassLevelsPackData pack;
      pack.pack.count = static_cast<int>(5 * (i + 1));
      preview.levels.push_back(pack);
    }
    return preview;
  }
  std::shared_ptr<Vorl::Config::VorlPassConfig> record;
};

TEST_F(VorlPassEndIsNearDialogsTest, ThePremiumPlayersWarningOffersTheLastTwoLevelPacksAndNoBlockBelowTwo) {
  // Pack counts 0 to 3 lie on both sides of the two-pack limit, and prize counts 2 and 3 on both
  // sides of the dialog's three prize widgets, so all eight rounds state which log lines must
  // appear and which must not.
  for (size_t levels : {size_t{0}, size_t{1}, size_t{2}, size_t{3}})
    for (size_t prizes : {size_t{2}, size_t{3}}) {
      SCOPED_TRACE(std::to_string(levels) + " packs, " + std::to_string(prizes) + " prizes");
      // The record outlives a round. Without the clearing, the second round would hold 2 + 3 = 5
      // prizes and the later two-prize rounds would no longer run short.
      record->finishInfo->vorlPassEndIsNearLevelsDialogData.clear();
      for (size_t i = 0; i < prizes; ++i) {
        Vorl::Config::EndingDialogPrizeData entry;
        entry.levelId = static_cast<int32_t>(20 + i);
        // The first entry is premium and the rest are free, and the reward goes into the field
        // that matches the flag while the other stays unset. Three prizes thus become level 20
        // premium, then 21 and 22 free.
        entry.isPremium = i == 0;
        auto reward = std::make_shared<Vorl::Config::VorlPassLevelReward>();
        reward->prizes = std::make_shared<Vorl::PrizesBasic>();
        reward->prizes->products = {Vorl::ProductBasic{100 + i, Vorl::ProductType::Coins}};
        (entry.isPremium ? entry.premiumReward : entry.freeReward) = reward;
        record->finishInfo->vorlPassEndIsNearLevelsDialogData.push_back(entry);
      }
      // Capture starts before the dialog is shown, because the messages checked below belong to
      // its opening, and a new capture a round keeps earlier messages out.
      LogCapture log;
      auto* dialog = Show<VorlPassEndIsNearLevelsDialog>(std::any(Packs(levels)));
      ASSERT_NE(dialog, nullptr);
      auto* view = dynamic_cast<VorlPassEndIsNearDialogView*>(dialog->view());
      ASSERT_NE(view, nullptr);
      // Two widgets are the least that can hold the last pack and the one before it.
      ASSERT_GE(view->levelPacks().size(), 2u);
      EXPECT_EQ(view->levelsBlockShown(), levels >= 2);
      EXPECT_EQ(log.Contains("no levels block"), levels < 2);
      const size_t widgets = view->prizeWidgets().size();
      // The count is pinned to three because the prize numbers of the loop are chosen around it;
      // with another count, 2 and 3 would no longer straddle the limit.
      ASSERT_EQ(widgets, 3u);
      // Two prizes for three widgets must log; three for three is enough and must stay silent.
      EXPECT_EQ(log.Contains("Insufficient count prizes for Ending Dialog in module!!"), prizes < widgets);
      if (prizes >= widgets) { EXPECT_FALSE(view->prizeWidgets()[1]->isEmpty()); }
      EXPECT_EQ(TextOf(dialog, "_seasonTitle"), "Summer <b>Sun</b>") << "the season's name as typed";
      manager->HideDialog(dialog, false);
      // The closed dialog gets time to go before the next round shows another of the same type.
      Step(30);
    }
}

TEST_F(VorlPassEndIsNearDialogsTest, TheEarlierBuyersWarningPromisesTheSeasonsLevelPlusFourPrizes) {
  auto* dialog = Show<VorlPassEndIsNearBuyInPastDialog>(std::any(Packs(2)));
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<VorlPassEndIsNearDialogView*>(dialog->view());
  ASSERT_TRUE(view && view->promoText());
  EXPECT_NE(view->promoText()->renderedText().find("14 of prizes"), std::string::npos) << view->promoText()->renderedText();
  // An active widget adds 1 and a hidden one 0. The preview carries a single premium pack, so the
  // widgets beyond the first must be hidden.
  size_t shown = 0;
  for (auto* pack : view->premiumPacks()) shown += pack->sceneObject()->isActive();
  EXPECT_EQ(shown, 1u);
}

// The full-screen promo needs exactly four best prizes: with three it logs and closes; with four
// it titles its pages with the season's name in capitals and quotes.
TEST_F(VorlPassEndIsNearDialogsTest, TheFullScreenPromoNeedsFourBestPrizes) {
  for (size_t count : {size_t{3}, size_t{4}}) {
    SCOPED_TRACE(count);
    record->seasonInfo->name = "Summer";
    // A new list is made for each count; appending to the old one would give the second round 3 +
    // 4 = 7 prizes instead of four.
    record->seasonInfo->bestPrizesInfo = std::make_shared<Vorl::Config::BestPrizesInfo>();
    for (size_t i = 0; i < count; ++i) {
      Vorl::Config::BestPrizesPrizeData entry;
      entry.levelId = static_cast<int32_t>(i + 1);
      entry.itemName = "Prize";
      entry.freeReward = std::make_shared<Vorl::Config::VorlPassLevelReward>();
      entry.freeReward->prizes = std::make_shared<Vorl::PrizesBasic>();
      record->seasonInfo->bestPrizesInfo->prizeList.push_back(entry);
    }
    LogCapture log;
    // The dialog is opened through the manager and looked up afterwards, since with three prizes
    // it closes by itself and there is none to be found once the steps have run.
    manager->ShowDialog<VorlPassFullScreenPromoDialog>(std::any(Vorl::UI::VpFullScreenOpenParams{false}));
    Step(60);
    EXPECT_EQ(log.Contains(VorlPassFullScreenPromoDialog::kConfigError), count != 4);
    auto* shown = Visible<VorlPassFullScreenPromoDialog>();
    EXPECT_EQ(shown != nullptr, count == 4);
    // Reached in the four-prize round; with three the absence of the dialog is itself the expected
    // result.
    if (shown) {
      EXPECT_EQ(TextOf(shown, "_p1Title"), "MEET\n\"SUMMER\"");
      EXPECT_FALSE(Shown(shown, "_closeCrossBtn"));
      manager->HideDialog(shown, false);
      Step(30);
    }
  }
}

}  // namespace
}  // namespace vorltest::dialogs
