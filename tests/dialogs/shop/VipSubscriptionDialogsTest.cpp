/*
 * Checks two VIP subscription dialogs: the wall that names a locked benefit and lists the others,
 * and the paid dialog with its countdown. The benefits come from the shared modules registry,
 * which the fixture fills before a dialog is shown and sets up again afterwards. The wall's text
 * and its list of other benefits are also checked through static functions, without a dialog. The
 * paid dialog follows the player's status, which is updated before each show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/utils/text/DateUtils.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/VipSubscriptionDialogs.h"
#include "net/backend/ServerRecords.h"
#include "net/records/VipRecords.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::FeatureDialogs::VipSubscriptionFeatureWallDialog;
using Vorl::FeatureDialogs::VipSubscriptionFeatureWallDialogView;
using Vorl::FeatureDialogs::VipSubscriptionPaidDialog;
using vorltest::dialogs::DialogTest;

class VipSubscriptionDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseBenefits({27, 26, 8});
  }
  void TearDown() override {
    Vorl::Config::ModulesConfig::instance().Setup();
    DialogTest::TearDown();
  }
  // The registry is set up first and the record put in after it. A second call replaces the list,
  // as the test without benefits does with the three from SetUp.
  static void UseBenefits(std::vector<int32_t> benefits) {
    auto record = std::make_shared<Vorl::Config::VipSubscriptionConfig>();
    record->subscriptionBenefits = std::move(benefits);
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    modules.GetModule<Vorl::Config::VipSubscriptionConfig>()->Setup(record, true);
  }
};

TEST_F(VipSubscriptionDialogsTest, TheWallTellsTheLockedFeatureAndListsTheOtherBenefitsOnce) {
  auto* dialog = Show<VipSubscriptionFeatureWallDialog>(int32_t{27});
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<VipSubscriptionFeatureWallDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
  // benefit's name open.
  EXPECT_EQ(TextOf(dialog, "_bigIconText").rfind("Only VIP players can use ", 0), 0u) << TextOf(dialog, "_bigIconText");
  std::vector<int32_t> listed = view->listedBenefits();
  // The wall's order is not part of the check, so the list is sorted: {27, 26, 8} without 27 gives
  // {8, 26}.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int32_t>{8, 26})) << "every benefit but the locked one";
  EXPECT_EQ(view->benefitViewsCount(), 2u);
  EXPECT_TRUE(HasStatistic("popup_show|VipSubscriptionFeatureWallDialog|accessGuestsShow|"));
  Click(dialog, "_closeButton");
  Step(200);
  EXPECT_EQ(Visible<VipSubscriptionFeatureWallDialog>(), nullptr);
}

TEST_F(VipSubscriptionDialogsTest, AWallWithoutBenefitsHidesAtOnce) {
  UseBenefits({});
  // The result is left unchecked, since the wall may already be gone; what counts is that none is
  // visible after the steps.
  Show<VipSubscriptionFeatureWallDialog>(int32_t{26});
  Step(200);
  EXPECT_EQ(Visible<VipSubscriptionFeatureWallDialog>(), nullptr);
}

TEST(VipSubscriptionWallText, TheBenefitsNameOnOneLineWithItsCapitalLoweredButTheVOfVip) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"Guests list", "Only VIP players can use guests list"},
      {"VIP gifts", "Only VIP players can use VIP gifts"},
      {"Photo\ngallery", "Only VIP players can use photo gallery"},
      {"peek at guests", "Only VIP players can use peek at guests"},
      {"", "Only VIP players can use "},
  };
  for (const Case& c : cases) EXPECT_EQ(VipSubscriptionFeatureWallDialogView::WallText(c.name), c.text) << c.name;
}

// {27, 5, 27, 8} loses its first 27 and keeps the second; a list without the locked kind keeps its
// length.
TEST(VipSubscriptionWallBenefits, OnlyTheFirstOccurrenceOfTheLockedKindLeaves) {
  std::vector<int32_t> others = VipSubscriptionFeatureWallDialogView::OtherBenefits({27, 5, 27, 8}, 27);
  std::sort(others.begin(), others.end());
  EXPECT_EQ(others, (std::vector<int32_t>{5, 8, 27}));
  EXPECT_EQ(VipSubscriptionFeatureWallDialogView::OtherBenefits({5, 8}, 27).size(), 2u);
}

TEST_F(VipSubscriptionDialogsTest, ThePaidDialogCountsDownOnlyWhileTheSubscriptionRuns) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  // Taken once for all the cases: three days ahead and a minute behind leave room for the time the
  // test itself takes.
  const uint64_t now = Vorl::Utils::DateUtils::TimeNowUnixTimestamp();
  struct Case {
    const char* name;
    bool superVip;
    uint64_t finish;
    bool timer;
  } cases[] = {
      {"running", true, now + 3 * 86400, true},
      {"ended", true, now - 60, false},
      {"not super VIP", false, now + 3 * 86400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vorl::Network::ServerResponseUserStatus status;
    status.superVip = c.superVip;
    status.superVipFinishTime = c.finish;
    player->UpdateState(status);
    auto* dialog = Show<VipSubscriptionPaidDialog>(std::string("fromLobby"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog, "_timerPanel"), c.timer);
    EXPECT_NE(TextOf(dialog, "_platformText"), "");
    EXPECT_TRUE(Shown(dialog, "_loopBenefitsPanel")) << "the subscription's benefits";
    Click(dialog, "_closeButton");
    Step(200);
    ASSERT_EQ(Visible<VipSubscriptionPaidDialog>(), nullptr);
  }
  // One show per case: the place is reported for an ended subscription as well as for a running
  // one.
  EXPECT_EQ(CountStatistic("popup_show|VipSubscriptionPaidDialog|fromLobby|"), 3);
}

}  // namespace
