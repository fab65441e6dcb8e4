// The Ocean and Space track dialogs on their own: a locked track ignores its close button for its
// delay, the track's end closes the dialog and lets go of the track, a take without the track
// service reports failure and changes nothing, and the strip's button leads to the room when the
// tracks have no tasks.
#include <gtest/gtest.h>

#include "net/records/RewardRecords.h"
#include "dialogs/progress/RewardTrackDialogs.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/RewardTrackViews.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::RewardTrackEventType;
using Vorl::FeatureDialogs::RewardTrackDialogShowParameters;
using Vorl::FeatureDialogs::RewardTrackDialogView;
using Vorl::FeatureDialogs::RewardTrackOceanDialog;
using Vorl::FeatureDialogs::RewardTrackSpaceDialog;

// Drives the two track dialogs with a model built by hand, three levels of coins of which only the
// first can be taken, and with no track service behind them. The model's finish time and the
// dialog's close delay are the two clocks that matter: the first closes the dialog by itself, the
// second holds back the close button. The tests move time on by steps and read the outcome from
// the dialog's visibility, the model and the statistics.
class RewardTrackDialogsTest : public DialogTest {
 protected:
  static std::shared_ptr<Vorl::RewardTrackModel> Track(RewardTrackEventType type, int64_t left) {
    Vorl::Config::RewardTrackEventConfig event;
    event.isEnabled = true;
    // The end is set against the server's clock, so left counts from the moment the track is
    // built: 2 gives a track that ends while the test is stepping.
    event.finishTimestamp = Vorl::Network::ServerTime::time() + left;
    auto model = std::make_shared<Vorl::RewardTrackModel>(event, type);
    for (int i = 0; i < 3; ++i) {
      Vorl::RewardTrackLevel level;
      level.level = i;
      level.points = 10;
      level.progress = i == 0 ? 1 : 0;
      // Level 0 alone is available, with its progress full. A failed take must leave this status
      // as it is.
      level.status = i == 0 ? Vorl::Config::RewardTrackRewardStatus::available : Vorl::Config::RewardTrackRewardStatus::locked;
      level.prizes = std::make_shared<Vorl::PrizesBasic>();
      level.prizes->products.push_back({30, Vorl::ProductType::Coins});
      model->levels.push_back(level);
    }
    return model;
  }
};

TEST_F(RewardTrackDialogsTest, ALockedTrackClosesOnlyAfterItsDelay) {
  for (RewardTrackEventType type : {RewardTrackEventType::Ocean, RewardTrackEventType::Space}) {
    SCOPED_TRACE(Vorl::RewardTrackEventTypeName(type));
    // The two dialogs are different types, so one branch is cast to the shared base to give the
    // conditional a common type.
    Vorl::UI::IDialogViewModel* dialog = type == RewardTrackEventType::Ocean
                                             ? static_cast<Vorl::UI::IDialogViewModel*>(Show<RewardTrackOceanDialog>(RewardTrackDialogShowParameters{Track(type, 3600), 5}))
                                             : Show<RewardTrackSpaceDialog>(RewardTrackDialogShowParameters{Track(type, 3600), 5});
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<RewardTrackDialogView*>(dialog->view());
    ASSERT_TRUE(view && view->isLocked());
    EXPECT_EQ(view->rewardTrackView()->rows().front()->levelId(), 0) << "the first level at the bottom";
    Click(dialog, "_closeButton");
    // These 60 steps must stay inside the five-second delay, and the 300 that follow must carry
    // the total past it. A change to the delay or the step length has to keep both true.
    Step(60);
    EXPECT_TRUE(dialog->isVisible()) << "locked for five seconds";
    Step(300);
    Click(dialog, "_closeButton");
    Step(60);
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(RewardTrackDialogsTest, TheTracksEndClosesItAndATakeWithoutTheServiceChangesNothing) {
  auto model = Track(RewardTrackEventType::Ocean, 2);
  auto* dialog = Show<RewardTrackOceanDialog>(RewardTrackDialogShowParameters{model, 0});
  ASSERT_NE(dialog, nullptr);
  // Collecting the answers checks their number as well as their value: exactly one false, given
  // before any step is run.
  std::vector<bool> answers;
  dialog->OnGetReward(model->levels[0], [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(model->levels[0].status, Vorl::Config::RewardTrackRewardStatus::available);
  EXPECT_TRUE(HasStatistic("popup_button_click|RewardTrackOceanDialog|get_reward|0"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<RewardTrackOceanDialog>() == nullptr; }, 400)) << "the track ended";
  // The test still holds the model, which therefore outlives the dialog's use of it; a handler
  // left in onCompleted could still be called for a closed dialog.
  EXPECT_TRUE(model->onCompleted.empty()) << "the dialog let go of the track";
}

TEST_F(RewardTrackDialogsTest, WithoutTasksTheStripLeadsToTheRoom) {
  auto* dialog = Show<RewardTrackSpaceDialog>(RewardTrackDialogShowParameters{Track(RewardTrackEventType::Space, 3600), 0});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isQuestsAvailable());
  // Called directly, with no press on the strip. It must both record the way taken and close the
  // dialog.
  dialog->OpenTargetUi();
  Step(60);
  EXPECT_TRUE(HasStatistic("popup_button_click|RewardTrackSpaceDialog|go_to_room|"));
  EXPECT_EQ(Visible<RewardTrackSpaceDialog>(), nullptr);
}

}  // namespace
}  // namespace vorltest::dialogs
