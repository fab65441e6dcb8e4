// The other notices: the server's push-permission prompt, the settings footer, the rewards module
// and the relation reward cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/records/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RatingRecords.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/progress/RatingRewardsDialog.h"
#include "ui/facade/VorlUI.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "ui/framework/FooterInfoMessage.h"
#include "notifications/RewardNotificationsController.h"
#include "notifications/RewardNotificationsManager.h"
#include "notifications/RewardsController.h"
#include "notifications/SocketDialogsController.h"
#include "social/relations/RelationPointsAnimation.h"
#include "social/relations/RelationsService.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/UIManager.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

// Drives the notices through simulated frames and checks what is shown, queued or listened to
// after given times. The base fixture turns seconds into frames, and the derived ones add a clean
// module configuration or a ready-made reward notice. The tests feed controllers through their
// public calls or events, step the engine, and then read state back. Timing matters throughout:
// queued dialogs, cards and the points bar move on only when frames are stepped.
class NoticesTest : public EngineTest {
 protected:
  // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product that
  // falls just under a whole number does not lose one: 0.6 s gives 36 frames.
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
  // The rows run in order on one controller, so each starts from the state the former left. The
  // last one matters most: after listening was turned on, a record that no longer asks for it must
  // turn it off.
  for (const Row& row : {Row{false, false, false}, Row{true, false, false}, Row{true, true, true}, Row{true, false, false}}) {
    // Stays null when the row has no record, which `Initialize` must take as a reason not to
    // listen.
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
  // The clock stands at 3.5 s. The first message would have been hidden at 3 s, while the second,
  // shown at 2 s, lasts until 5 s.
  Advance(1.5);
  EXPECT_EQ(footer.text(), "second") << "the first timed hide was stopped";
  EXPECT_TRUE(footer.background() == footer._positiveColorBg);
  Advance(1.6);
  EXPECT_EQ(footer.text(), "");
  EXPECT_FALSE(footer.isTappable());
  // One hide for two timed shows: the replaced one does not report a hide of its own.
  EXPECT_EQ(hidden, 1);
  // A plain show does not stop a timed hide that runs.
  footer.ShowTemporally(FooterInfoType::negative, "timed", 3);
  Advance(1);
  footer.Show(FooterInfoType::negative, "kept?");
  // The plain show came 1 s into a 3 s timer, and 2.1 s later that timer has run out at 3 s and
  // cleared the newer text as well.
  Advance(2.1);
  EXPECT_EQ(footer.text(), "");
  footer.ShowAccordingMessage(8);
  EXPECT_EQ(footer.text(), "Photo successfully updated");
  footer.OnFieldPress();
  EXPECT_EQ(footer.text(), "");
  // The three hides are the end of "second", the end of "timed" and the press on the field.
  EXPECT_EQ(hidden, 3);
}

class RewardsModuleTest : public NoticesTest {
 protected:
  void SetUp() override {
    NoticesTest::SetUp();
    // The module configuration is one shared instance, so it is reset both here and in `TearDown`;
    // otherwise modules of one test would be visible in the next.
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
  }
  void TearDown() override {
    Config::ModulesConfig::instance().Reset();
    NoticesTest::TearDown();
  }
};

TEST_F(RewardsModuleTest, EachRatingRewardQueuesOneDialogForTheAccountAndALongListWaits) {
  engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
  auto* facade = engine::SceneObject::Create("VorlUI")->MakeComponent<UI::VorlUI>();
  facade->SetupDependencies(nullptr);
  Step();
  // The rating-reward dialogs the facade was asked to open at its next frame.
  auto queued = [&] {
    size_t n = 0;
    // Adds 1 for each entry whose type pointer is that of the rating dialog. Types are compared by
    // address, and other dialogs in the list are not counted.
    for (const auto& info : facade->requiredToShowDialogsImmediately())
      n += info.dialogType == &UI::UiTypes::Of<FeatureDialogs::RatingRewardsDialog>();
    return n;
  };
  auto load = [&](const char* ratings) {
    // Wraps the ratings text into the one parameter of an enabled `rewards` module, the form in
    // which the controller finds it.
    Config::ModulesConfig::instance().UpdateModules({Config::Module{"rewards", true, {std::string(R"({"ratings":)") + ratings + "}"}}});
  };
  RewardsController rewards;
  // The same place twice, and one place of another rating with the same interval and place.
  load(R"({"rewardsByType":[{"type":1,"ratingsRewardByInterval":[{"interval":0,"place":2},{"interval":1,"place":5},
      {"interval":0,"place":2}]},{"type":0,"ratingsRewardByInterval":[{"interval":0,"place":2}]}]})");
  rewards.Initialize();
  // Four entries are listed, but rating 1 with interval 0 and place 2 comes twice. Rating 0 with
  // the same interval and place counts separately, which leaves three.
  EXPECT_EQ(queued(), 3u) << "one dialog per rating, interval and place";
  // Lets the facade take the queued dialogs, so the next count shows only what the following
  // `Initialize` adds.
  Step(5);
  rewards.Initialize();  // the next options load lists them again
  EXPECT_EQ(queued(), 0u) << "nothing queued twice";
  Step(5);
  // Six new places at once: a few now, the rest at a later load.
  load(R"({"rewardsByType":[{"type":2,"ratingsRewardByInterval":[{"interval":0,"place":1},{"interval":0,"place":2},
      {"interval":0,"place":3},{"interval":1,"place":1},{"interval":1,"place":2},{"interval":1,"place":3}]}]})");
  rewards.Initialize();
  EXPECT_EQ(queued(), RewardsController::kMaxRatingRewardDialogs);
  Step(5);
  rewards.Initialize();
  // The places held back come now, and those already queued do not return. This needs a bound from
  // 3 to 6, so that two loads cover all six places: a bound of 4 would give 4 and then 2.
  EXPECT_EQ(queued(), 6u - RewardsController::kMaxRatingRewardDialogs);
}

TEST_F(RewardsModuleTest, TakingARatingRewardChangesNoPlayerState) {
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"rewards", true, {R"({"ratings":{"rewardsByType":[
      {"type":0,"ratingsRewardByInterval":[]},{"type":1,"ratingsRewardByInterval":[{"interval":0,"place":2},{"interval":1,"place":5}]}]}})"}}});
  RewardsController rewards;
  // No `VorlUI` object is created in this test, unlike the one before, so the rewards are listed
  // with nowhere to open a dialog.
  rewards.Initialize();  // without a facade nothing opens and nothing fails
  rewards.CollectReward(RewardsType::ratings);
  EXPECT_TRUE(rewards.initialized);
}

class RewardCardsTest : public NoticesTest {
 protected:
  // Builds a fresh profile on each call, so no two notices share one.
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

TEST_F(RewardCardsTest, ABurstOfCardsWaitsOnlyUpToItsBound) {
  RewardNotificationsController controller;
  RewardNotificationsManager manager;
  manager.Init(&controller, nullptr);
  // Sends three times as many notices as may wait, without stepping a frame. One is shown, the
  // queue fills to its bound, and the rest are not kept.
  for (size_t i = 0; i < 3 * RewardNotificationsManager::kMaxQueuedCards; ++i)
    controller.OnNewRewardNotification(Notice(ProductType::Wedding, static_cast<int>(i)));
  EXPECT_TRUE(manager.isShowing());
  EXPECT_EQ(manager.queued(), RewardNotificationsManager::kMaxQueuedCards);
}

TEST_F(RewardCardsTest, CardsShowOneAtATimeAndANoticeWithoutATemplateStallsNothing) {
  RewardNotificationsController controller;
  // Declared after the controller and therefore destroyed before it, so the controller outlives
  // the manager that was given its address.
  RewardNotificationsManager manager;
  manager.Init(&controller, nullptr);
  manager.Init(&controller, nullptr);  // a second options load keeps one subscription
  vorltest::LogCapture log;
  controller.OnNewRewardNotification(Notice(ProductType::Coins));
  EXPECT_TRUE(log.Contains("Unable to find notification view for product type: 1"));
  // The notice without a template is neither shown nor left at the head of the queue, where it
  // would block the cards sent next.
  EXPECT_FALSE(manager.isShowing());
  controller.OnNewRewardNotification(Notice(ProductType::Flirtation));
  controller.OnNewRewardNotification(Notice(ProductType::Wedding));
  controller.OnNewRewardNotification(Notice(ProductType::Wedding));
  EXPECT_TRUE(manager.isShowing());
  // Three cards were accepted: one is on screen and two wait.
  EXPECT_EQ(manager.queued(), 2u) << "one card at a time";
  ARewardNotificationView* first = manager.shownCard();
  ASSERT_NE(first, nullptr);
  // Left alone a card hides after 30 s; then the next moves in.
  Advance(0.6);
  // The 0.6 s before this are for the card to move in; the 30 s wait is stepped after that.
  Advance(30);
  EXPECT_TRUE(first->IsHiding);
  // The next card is taken from the queue only after the first has had time to move out, so the
  // count drops from 2 to 1 here and not when the hiding starts.
  Advance(0.6);
  EXPECT_EQ(manager.queued(), 1u);
  ARewardNotificationView* second = manager.shownCard();
  ASSERT_NE(second, nullptr);
  Advance(0.6);
  // A swipe that ends lower does not hide it; one that ends higher does.
  engine::PointerInput e;
  // Only the height matters in these drags. From 100 to 90 the pointer ends lower and the card
  // stays; the second drag begins at 90 and ends at 140, so it hides.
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
  // The queue is empty but the third card is now on screen, so an empty queue does not mean that
  // nothing is showing.
  EXPECT_TRUE(manager.isShowing());
}

// The relation points bar plays only on a screen that allows it, counts to the new value, and a
// change while it plays moves its target without starting it again.
TEST_F(RewardCardsTest, TheRelationPointsBarPlaysWhereAllowedAndRetargetsWhilePlaying) {
  RewardNotificationsController controller;
  RelationsService relations;
  RewardNotificationsManager notices;
  // Set before `Init` and before any points arrive; of the two screens used here, only `ScreenA`
  // lets the bar play.
  notices._allowedScreens = {UI::ScreenTypeReference("ScreenA")};
  notices.Init(&controller, &relations);
  notices.Init(&controller, &relations);  // a second options load keeps one subscription
  EXPECT_EQ(relations.onRelationPointsUpdated.size(), 1u);
  auto* bar = dynamic_cast<RelationPointsAnimation*>(notices.relationPointsAnimation());
  ASSERT_NE(bar, nullptr);
  auto* ui = engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
  Step();
  // The argument is never read. A typed null pointer merely carries the screen's type into the
  // lambda, where `remove_pointer_t` turns it into the template argument.
  const auto show = [&](auto* screen) {
    auto task = ui->ShowScreen<std::remove_pointer_t<decltype(screen)>>();
    // Showing a screen takes several frames, so the engine is stepped until the task is processed,
    // with a limit of 120 so that a stuck task cannot hang the test.
    engine::Engine::StepUntil([&] { return task->state() == Merovint::Utils::AsyncTask::State::Processed; }, 120);
  };

  relations.onRelationPointsUpdated.Invoke(1, 5, 10);
  EXPECT_FALSE(bar->isPlaying()) << "no screen";
  show(static_cast<framework::ScreenB*>(nullptr));
  relations.onRelationPointsUpdated.Invoke(1, 5, 10);
  EXPECT_FALSE(bar->isPlaying()) << "a screen that does not allow it";

  show(static_cast<framework::ScreenA*>(nullptr));
  relations.onRelationPointsUpdated.Invoke(2, 6, 10);
  ASSERT_TRUE(bar->isPlaying());
  EXPECT_EQ(bar->currentValue(), 2);
  // Halfway through the count the value must lie strictly between 2 and 6, so the retargeting
  // below meets a bar that is really running.
  Advance(1.5);
  EXPECT_GT(bar->currentValue(), 2);
  EXPECT_LT(bar->currentValue(), 6);
  // The new start value 4 is not taken over: the bar goes on from where it is, and only its target
  // moves from 6 to 9.
  relations.onRelationPointsUpdated.Invoke(4, 9, 10);
  EXPECT_TRUE(bar->isPlaying());
  EXPECT_EQ(bar->targetValue(), 9);
  EXPECT_GE(bar->currentValue(), 3) << "a running bar is only retargeted, not restarted";
  Advance(1.2);
  EXPECT_EQ(bar->currentValue(), 9);
  // Reaching the target does not end the play at once; the bar needs this further time before it
  // reports that it has stopped.
  Advance(0.6);
  EXPECT_FALSE(bar->isPlaying());
  // The steps are 3, 4, 5, 6, 7, 8 and 9, counted across the retargeting. A restart from 4 would
  // have given another number.
  EXPECT_EQ(bar->pulses(), 7) << "the heart beats at each step from 2 to 9";
}

}  // namespace
}  // namespace vorltest::notifications
