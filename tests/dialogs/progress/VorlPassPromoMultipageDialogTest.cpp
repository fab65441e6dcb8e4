// The season pass's promos: the four-page promo has no close button the first time ever, reports
// its showing to the server, counts the page the player reached, and says the coins the
// graphics experiment offers (7000 without it); the full-screen promo reports the pages the
// player scrolls to, never the one it opens on.
#include <gtest/gtest.h>

#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/progress/VorlPassEndIsNearDialogs.h"
#include "dialogs/progress/VorlPassPromoMultipageDialog.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::VorlPassFullScreenPromoDialog;
using Vorl::FeatureDialogs::VorlPassPromoMultipageDialog;
using Vorl::FeatureDialogs::VorlPassPromoMultipageDialogView;

// The season comes in as module JSON here, through the registry, rather than as a ready-made
// record. A test calls SetPass itself before it opens a promo, because the experiments differ from
// test to test.
class VorlPassPromoMultipageDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The mark of the first showing is kept in the preferences, which outlive a dialog. It is
    // deleted so that a test starts as a player who has never seen the promo, whatever ran before.
    engine::Preferences::DeleteKey(Vorl::PlayerPrefsKeys::vorlPassPromoMultipageDialogShownFirstTime);
  }
  void TearDown() override {
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  // The experiments text is spliced in right behind the finishInfo object, so it must be empty or
  // begin with a comma followed by a whole "experimentInfo" member; anything else breaks the JSON.
  static void SetPass(const std::string& experiments) {
    auto& registry = Vorl::Config::ModulesConfig::instance();
    registry.Setup();
    // Four best prizes are listed because the full-screen promo opens with exactly four. The
    // seasonId of 12 is the number that ends the vp_promo statistics of the multipage promo below.
    registry.UpdateModules({{"vorl_pass", true,
                             {R"({"seasonInfo":{"name":"Season 12","seasonId":12,"levelId":3,"bestPrizesInfo":{"prizeList":[
      {"levelId":20,"isPremium":true,"itemName":"Golden bottle","premiumReward":{"status":0,"prizes":{"bottles":[3]}}},
      {"levelId":5,"isPremium":false,"itemName":"Frame","freeReward":{"status":0,"prizes":{"goods":[{"id":"4","type":"Frames"}]}}},
      {"levelId":12,"isPremium":true,"itemName":"Frame","premiumReward":{"status":0,"prizes":{"goods":[{"id":"5","type":"Frames"}]}}},
      {"levelId":30,"isPremium":true,"itemName":"Hat","premiumReward":{"status":0,"prizes":{"goods":[{"id":"6","type":"Hats"}]}}}]}},
      "finishInfo":{"popupsPeriods":[]})" + experiments + "}"}}});
  }
  // Accepts a null dialog and gives null as well for a view of another type, so callers need a
  // single assertion.
  static Vorl::FeatureDialogs::VorlPassPromoMultipageDialogContent* Content(VorlPassPromoMultipageDialog* dialog) {
    auto* view = dialog ? dynamic_cast<VorlPassPromoMultipageDialogView*>(dialog->view()) : nullptr;
    return view ? view->GetContent() : nullptr;
  }
};

// The promo keeps the page it opens on to itself; its arrows still turn the pages, and the first
// page shows no way back.
TEST_F(VorlPassPromoMultipageDialogTest, TheArrowsTurnThePages) {
  StartBackend();
  SetPass("");
  auto* dialog = Show<VorlPassPromoMultipageDialog>();
  auto* content = Content(dialog);
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->pager(), nullptr);
  Step(10);
  // The buttons are fetched once and asked again after the turns, as the pager switches the same
  // two objects on and off.
  engine::Button* next = content->pager()->nextButton;
  engine::Button* prev = content->pager()->prevButton;
  ASSERT_NE(next, nullptr);
  ASSERT_NE(prev, nullptr);
  EXPECT_FALSE(prev->sceneObject()->isActive()) << "the first page has no page before it";
  EXPECT_TRUE(next->sceneObject()->isActive());
  Click(dialog, "nextButton");
  Step(120);
  // Pages count from one once the player has moved, so the first turn leads to 2, the number in
  // the statistic too.
  EXPECT_EQ(content->currentPage(), 2);
  EXPECT_TRUE(HasStatistic("vp_promo_popup_swiped|first|2|12"));
  EXPECT_TRUE(prev->sceneObject()->isActive());
  // A press gets its own 120 steps so that one turn is over before the next begins; two more lead
  // from page 2 to 4.
  Click(dialog, "nextButton");
  Step(120);
  Click(dialog, "nextButton");
  Step(120);
  EXPECT_EQ(content->currentPage(), 4);
  EXPECT_FALSE(next->sceneObject()->isActive()) << "the last page has no page after it";
  Click(dialog, "prevButton");
  Step(120);
  // The place follows the pager back from 4 to 3; it is not the furthest page reached.
  EXPECT_EQ(content->currentPage(), 3);
}

// Both showings are in one test because the first is what turns the second into a later one: it
// leaves the preference behind that brings the close button and "not_first".
TEST_F(VorlPassPromoMultipageDialogTest, TheFirstPromoCannotBeClosedAndEachShowingCountsItsPagesAndPresses) {
  StartBackend();
  SetPass("");
  auto* dialog = Show<VorlPassPromoMultipageDialog>();
  auto* content = Content(dialog);
  ASSERT_NE(content, nullptr);
  EXPECT_FALSE(content->closeButtonShown()) << "the first promo is seen to its end";
  EXPECT_TRUE(HasStatistic("vp_promo_popup_shown|first|1|12"));
  EXPECT_EQ(TextOf(dialog, "_descriptionP2Text"), "Get the opportunity to collect 7000 coins");
  // The report travels to the test server, so the test waits for it to arrive before reading its
  // body.
  ASSERT_TRUE(WaitForRequests("api/popup/save_shown", 1));
  EXPECT_EQ(server->LastRequest("api/popup/save_shown")->Json()["popup"], "vorl_pass_promo");
  Step(10);
  // Until a scroll the place is 0, although the shown statistic already names page 1.
  EXPECT_EQ(content->currentPage(), 0) << "the page it opens on is no scroll";
  ASSERT_NE(content->pager(), nullptr);
  // ScrollTo counts from zero and the statistics from one, so an argument of 1 is reported as page
  // 2.
  content->pager()->ScrollTo(1);
  EXPECT_TRUE(HasStatistic("vp_promo_popup_swiped|first|2|12"));
  Click(dialog, "_getRewardButton");
  Click(dialog, "_getRewardButton");
  Step(60);
  // One line for two presses. It carries 4, although the last scroll reported was to page 2.
  EXPECT_EQ(CountStatistic("vp_promo_popup_clicked|get_prize|4|12"), 1);
  EXPECT_EQ(Visible<VorlPassPromoMultipageDialog>(), nullptr);

  // Later showings close; closed before any scroll the place is 0.
  dialog = Show<VorlPassPromoMultipageDialog>();
  content = Content(dialog);
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->closeButtonShown());
  EXPECT_TRUE(HasStatistic("vp_promo_popup_shown|not_first|1|12"));
  Click(dialog, "_closeButton");
  Step(60);
  EXPECT_TRUE(HasStatistic("vp_promo_popup_clicked|closed|0|12"));
  // Closing leaves two traces: the promo's own line with the place, and the general one for a
  // dialog hidden by its button.
  EXPECT_EQ(CountStatistic("popup_hide_click|VorlPassPromoMultipageDialog|default|"), 1);
  EXPECT_EQ(Visible<VorlPassPromoMultipageDialog>(), nullptr);
}

TEST_F(VorlPassPromoMultipageDialogTest, TheExperimentsChooseTheCoinsAndTheAdvantagesPage) {
  struct Case {
    const char* experiments;
    const char* coins;
    bool improved;
  };
  // The two experiments are independent: the coins change without the panel in the first case, and
  // the panel without the coins in the second. The first and last together show that a missing
  // promoImprove acts like false.
  const Case cases[] = {
      {R"(,"experimentInfo":{"variousGraphics":{"coins":9000}})", "9000", false},
      {R"(,"experimentInfo":{"iteration51":{"promoImprove":true}})", "7000", true},
      {R"(,"experimentInfo":{"iteration51":{"promoImprove":false}})", "7000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experiments);
    // The pass is set anew before the dialog opens, which replaces the experiments of the round
    // before.
    SetPass(c.experiments);
    auto* dialog = Show<VorlPassPromoMultipageDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_descriptionP2Text"), std::string("Get the opportunity to collect ") + c.coins + " coins");
    // The two advantage panels exclude each other, and the description belongs to the plain one:
    // it goes when the improved panel comes.
    EXPECT_EQ(Shown(dialog, "_advantagePanelP4"), c.improved);
    EXPECT_EQ(Shown(dialog, "_advantagePanelP4Control"), !c.improved);
    EXPECT_EQ(Shown(dialog, "_descriptionP4Text"), !c.improved);
    manager->HideDialog(dialog, false);
    Step(30);
  }
}

TEST_F(VorlPassPromoMultipageDialogTest, TheFullScreenPromoReportsThePagesScrolledTo) {
  SetPass("");
  auto* dialog = Show<VorlPassFullScreenPromoDialog>(std::any(Vorl::UI::VpFullScreenOpenParams{false}));
  ASSERT_NE(dialog, nullptr);
  Step(10);
  // Must be asked before any scrolling, because the return to the first page further down produces
  // this very line.
  EXPECT_FALSE(HasStatistic("vp_promo_popup_swiped|VorlPassFullScreenPromoDialog|1|")) << "the page it opens on is no scroll";
  auto* pagerObject = Part(dialog, "_pager");
  auto* pager = pagerObject ? pagerObject->FindComponent<Vorl::Widgets::HorizontalPager>() : nullptr;
  ASSERT_NE(pager, nullptr);
  // Zero-based again: 2 is the third page, and the jump past the second is expected to be reported
  // as 3.
  pager->ScrollTo(2);
  EXPECT_EQ(CountStatistic("vp_promo_popup_swiped|VorlPassFullScreenPromoDialog|3|"), 1);
  pager->ScrollTo(0);
  // Coming back to the opening page is a scroll like another and is reported once; being silent on
  // opening does not silence the page for good.
  EXPECT_EQ(CountStatistic("vp_promo_popup_swiped|VorlPassFullScreenPromoDialog|1|"), 1);
}

}  // namespace
}  // namespace vorltest::dialogs
