// The other notices: the server's push-permission prompt, the settings footer, the rewards module
// and the relation reward cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/config/RatingRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "notifications/FooterInfoMessage.h"
#include "notifications/RewardNotificationsController.h"
#include "notifications/RewardNotificationsManager.h"
#include "notifications/RewardsController.h"
#include "notifications/SocketDialogsController.h"
#include "support/TestSupport.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

class NoticesTest : public EngineTest {
 protected:
  static void Advance(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(NoticesTest, ThePushPromptListensOnlyWhileTheMessengerAsksForIt) {
  SocketDialogsController prompts;
  prompts.SetupDependencies(nullptr, nullptr);
  struct Row {
    bool hasRecord;
    bool check;
    bool listens;
  };
  for (const Row& row : {Row{false, false, false}, Row{true, false, false}, Row{true, true, true}, Row{true, false, false}}) {
    std::shared_ptr<Config::MessengerConfig> messenger;
    if (row.hasRecord) {
      messenger = std::make_shared<Config::MessengerConfig>();
      messenger->isCheckPushNotifications = row.check;
    }
    prompts.Initialize(messenger);
    EXPECT_EQ(prompts.isListening(), row.listens) << row.hasRecord << row.check;
  }
}

TEST_F(NoticesTest, TheFooterShowsForItsTimeAndTheLaterTimedShowWins) {
  FooterInfoMessage footer;
  int hidden = 0;
  footer.onFooterHide.Add([&] { ++hidden; });
  footer.ShowTemporally(FooterInfoType::negative, "first", 3);
  Advance(2);
  footer.ShowTemporally(FooterInfoType::positive, "second", 3);
  Advance(1.5);
  EXPECT_EQ(footer.text(), "second") << "the first timed hide was stopped";
  EXPECT_TRUE(footer.background() == footer._positiveColorBg);
  Advance(1.6);
  EXPECT_EQ(footer.text(), "");
  EXPECT_FALSE(footer.isTappable());
  EXPECT_EQ(hidden, 1);
  // A plain show does not stop a timed hide that runs.
  footer.ShowTemporally(FooterInfoType::negative, "timed", 3);
  Advance(1);
  footer.Show(FooterInfoType::negative, "kept?");
  Advance(2.1);
  EXPECT_EQ(footer.text(), "");
  footer.ShowAccordingMessage(8);
  EXPECT_EQ(footer.text(), "Photo successfully updated");
  footer.OnFieldPress();
  EXPECT_EQ(footer.text(), "");
  EXPECT_EQ(hidden, 3);
}

class RewardsModuleTest : public NoticesTest {
 protected:
  void SetUp() override {
    NoticesTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
  }
  void TearDown() override {
    Config::ModulesConfig::instance().Reset();
    NoticesTest::TearDown();
  }
};

TEST_F(RewardsModuleTest, TakingARatingRewardChangesNoPlayerState) {
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"rewards", true, {R"({"ratings":{"rewardsByType":[
      {"type":0,"ratingsRewardByInterval":[]},{"type":1,"ratingsRewardByInterval":[{"interval":0,"place":2},{"interval":1,"place":5}]}]}})"}}});
  RewardsController rewards;
  rewards.Initialize();  // without a facade nothing opens and nothing fails
  rewards.CollectReward(RewardsType::ratings);
  EXPECT_TRUE(rewards.initialized);
}

class RewardCardsTest : public NoticesTest {
 protected:
  NewRewardNotification Notice(ProductType type, int amount = 3) {
    NewRewardNotification n;
    n.profile = std::make_shared<ShortProfile>();
    n.profile->userId = 7001;
    n.profile->firstName = "Mia";
    n.productType = type;
    n.text = "Your relation brought you a reward";
    n.amount = amount;
    return n;
  }
};

TEST_F(RewardCardsTest, CardsShowOneAtATimeAndANoticeWithoutATemplateStallsNothing) {
  RewardNotificationsController controller;
  RewardNotificationsManager manager;
  manager.Init(&controller, nullptr);
  manager.Init(&controller, nullptr);  // a second options load keeps one subscription
  vorltest::LogCapture log;
  controller.OnNewRewardNotification(Notice(ProductType::Coins));
  EXPECT_TRUE(log.Contains("Unable to find notification view for product type: 1"));
  EXPECT_FALSE(manager.isShowing());
  controller.OnNewRewardNotification(Notice(ProductType::Flirtation));
  controller.OnNewRewardNotification(Notice(ProductType::Wedding));
  controller.OnNewRewardNotification(Notice(ProductType::Wedding));
  EXPECT_TRUE(manager.isShowing());
  EXPECT_EQ(manager.queued(), 2u) << "one card at a time";
  ARewardNotificationView* first = manager.shownCard();
  ASSERT_NE(first, nullptr);
  // Left alone a card hides after 30 s; then the next moves in.
  Advance(0.6);
  Advance(30);
  EXPECT_TRUE(first->IsHiding);
  Advance(0.6);
  EXPECT_EQ(manager.queued(), 1u);
  ARewardNotificationView* second = manager.shownCard();
  ASSERT_NE(second, nullptr);
  Advance(0.6);
  // A swipe that ends lower does not hide it; one that ends higher does.
  engine::PointerEventData e;
  e.position = {0, 100};
  second->OnBeginDrag(e);
  e.position = {0, 90};
  second->OnEndDrag(e);
  EXPECT_FALSE(second->IsHiding);
  second->OnBeginDrag(e);
  e.position = {0, 140};
  second->OnEndDrag(e);
  EXPECT_TRUE(second->IsHiding);
  Advance(0.6);
  EXPECT_EQ(manager.queued(), 0u);
  EXPECT_TRUE(manager.isShowing());
}

}  // namespace
}  // namespace vorltest::notifications
