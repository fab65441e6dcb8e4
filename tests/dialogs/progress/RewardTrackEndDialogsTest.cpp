// The ended event's prizes are titled by the event, referenced by its name in the statistics and
// close after their flight without asking the server anything; the not-in-clan notice leads to
// the clan search.
#include <gtest/gtest.h>

#include "dialogs/progress/RewardTrackEndDialogs.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/RewardTrackModel.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::RewardTrackEventType;
using Vorl::FeatureDialogs::RewardTrackNotInClanDialog;
using Vorl::FeatureDialogs::RewardTrackRewardsDialog;

// Shows the prizes dialog once for each of four event types and the not-in-clan notice once, and
// reads titles, statistics and the server's request count. The prizes are passed in with the event
// type, and pressing the button must only play them out and close the dialog.
class RewardTrackEndDialogsTest : public DialogTest {};

TEST_F(RewardTrackEndDialogsTest, TheEndedEventsPrizesAreTitledByTheEventAndOnlyFly) {
  StartBackend();
  struct Row {
    RewardTrackEventType type;
    const char* title;
    const char* reference;
  };
  const Row rows[] = {
      {RewardTrackEventType::Ocean, "Event “Ocean“ has ended.", "Ocean"},
      {RewardTrackEventType::Space, "Event “Space“ has ended.", "Space"},
      {RewardTrackEventType::StickerRush, "Event “Sticker hunt“ has ended.", "StickerRush"},
      {RewardTrackEventType::StickerRushRetroStore, "Event “Sticker hunt“ has ended.", "StickerRushRetroStore"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.reference);
    auto prizes = std::make_shared<Vorl::PrizesBasic>();
    prizes->products = {Vorl::ProductBasic{300, Vorl::ProductType::Coins}};
    // Taken afresh in each row, since the sandbox's count is compared for equality after the
    // presses.
    const int before = server->RequestCount("api/rewardTrack/receiveReward");
    // The event type travels as a plain integer, and both the title and the statistic's reference
    // are derived from it.
    auto* dialog = Show<RewardTrackRewardsDialog>(std::any(Vorl::UI::RewardTrackRewardsParameters{prizes, static_cast<int32_t>(r.type)}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_titleText"), r.title);
    EXPECT_FALSE(Shown(dialog, "_petBoxProductView")) << "no pet box among the prizes";
    Click(dialog, "_getRewardButton");
    Click(dialog, "_getRewardButton");
    Step(240);
    EXPECT_EQ(Visible<RewardTrackRewardsDialog>(), nullptr);
    // An exact count of one shows that the second press was ignored. The two sticker events share
    // a title but not a reference, so their counts stay apart: StickerRush and
    // StickerRushRetroStore each give one.
    EXPECT_EQ(CountStatistic(std::string("popup_button_click|RewardTrackRewardsDialog|get_reward|") + r.reference), 1);
    EXPECT_EQ(server->RequestCount("api/rewardTrack/receiveReward"), before) << "the server paid the prizes when the event ended";
  }
}

TEST_F(RewardTrackEndDialogsTest, TheNotInClanNoticeLeadsToTheClanSearch) {
  auto* dialog = Show<RewardTrackNotInClanDialog>();
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_goToClanButton");
  // Long enough for the notice to be gone as well, which the last check needs.
  Step(90);
  EXPECT_TRUE(HasStatistic("popup_button_click|RewardTrackNotInClanDialog|go_to_clan|"));
  EXPECT_EQ(Visible<RewardTrackNotInClanDialog>(), nullptr);
}

}  // namespace
}  // namespace vorltest::dialogs
