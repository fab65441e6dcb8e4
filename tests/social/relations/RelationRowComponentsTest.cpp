// A relation row's parts in the row's own template: where the stage slider stands (with the
// degenerate stage lists), the tags and colours a decline changes, the stage markers taken back
// and reused, a married pair's row, the stage descriptions and their one-second bubble, the last
// reward's hint, and the take line of each kind of reward; and the leagues' attention-point limits.

#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/ShortProfile.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/widgets/RemoteRawImage.h"
#include "social/relations/AttentionPointsInfoDialog.h"
#include "social/relations/RelationRowComponents.h"
#include "social/relations/UserRelationScrollItemView.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using Vorl::Relations::ButtonType;
using Vorl::Relations::ProgressPanel;
using Vorl::Relations::RelationColorType;
using Vorl::Relations::RelationTagType;
using Vorl::Relations::StageProgress;
using Vorl::Relations::UserRelationProgressViewModel;
using Vorl::Relations::UserRelationScrollItemView;
using RowState = Vorl::Network::Events::RelationProgressState;

// Builds adjoining stages of ten points each, keyed by level: level 3 runs from 20 to 30 and
// rewards 30 of the product. Level 1 is the initial stage, and the stages up to the completed
// number count as done. A count of 0 gives an empty map.
std::map<int32_t, StageProgress> RowStages(int count, int completed, Vorl::ProductType product = Vorl::ProductType::Coins) {
  std::map<int32_t, StageProgress> stages;
  for (int level = 1; level <= count; ++level) {
    StageProgress& s = stages[level];
    s.level = level;
    s.min = 10 * (level - 1);
    s.max = 10 * level;
    s.isInitial = level == 1;
    s.isCompleted = level <= completed;
    s.reward.productType = product;
    s.reward.amount = 10u * static_cast<uint64_t>(level);
    s.reward.description.title = "Level " + std::to_string(level);
    s.reward.description.text = "A prize";
  }
  return stages;
}

// Holds one row from the test panel's template. Show fills it and can be called again on the same
// row to test a refill, and the presses the row reports gather in pressed in the order they came.
class RelationRowComponentsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    panel = engine::Prefabs::Instantiate("RelationRowTestPanel", engine::Ui::canvas());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the row
    // without checking it again.
    ASSERT_NE(panel, nullptr);
    Step();
    row = engine::TemplateParts(panel).Find<UserRelationScrollItemView>("_row");
    ASSERT_NE(row, nullptr);
  }
  // The level serves twice, as the partner's current level and as the number of completed stages.
  // The points count from the start of that level, so 5 means half of a ten-point stage. The name
  // carries markup so that a test can see whether it reaches the label unchanged.
  std::shared_ptr<UserRelationProgressViewModel> Relation(int level, int points, int stages) {
    auto relation = std::make_shared<UserRelationProgressViewModel>();
    relation->profile = std::make_shared<Vorl::ShortProfile>();
    relation->profile->userId = 7101;
    relation->profile->firstName = "<b>Ada</b>";
    relation->profile->datingGoalsProgress = std::make_shared<RowState>();
    relation->profile->datingGoalsProgress->level = level;
    relation->profile->datingGoalsProgress->currentPoints = points;
    relation->profile->datingGoalsProgress->maxPoints = 10;
    relation->stages = RowStages(stages, level);
    return relation;
  }
  // The frame stepped after Initialize lets the row settle before anything is checked. The list of
  // presses is not emptied here, so it spans every Show of one test.
  void Show(const std::shared_ptr<UserRelationProgressViewModel>& relation) {
    row->Initialize(relation, [this](const UserRelationScrollItemView::Item&, ButtonType type) { pressed.push_back(type); });
    Step();
  }
  engine::SceneObject* panel = nullptr;
  UserRelationScrollItemView* row = nullptr;
  std::vector<ButtonType> pressed;
};

TEST(RelationStageProgressTest, TheSliderStandsBetweenTheFirstAndLastStageAndDegenerateListsStayInRange) {
  struct Case {
    const char* what;
    int stages, completed, level, points;
    float expected;
  };
  // The value is the stages before the current one plus the made share of the current one, over
  // one fewer than the number of stages. Half through the third of five is (2 + 0.5) / 4 = 0.625.
  // The share is held to 0..1, so -50 points at level 2 of 3 leave (1 + 0) / 2, and a million
  // points at level 1 of 3 give (0 + 1) / 2. A single stage would divide by 0 and an unlisted
  // level has no place on the bar; both give 0.
  const Case cases[] = {
      {"two stages, at the first with no points", 2, 1, 1, 0, 0.0f},
      {"five stages, half through the third", 5, 3, 3, 5, (0.5f + 2.0f) / 4.0f},
      {"at the last stage, its points all made", 3, 3, 3, 10, 1.0f},
      {"a level that is no stage", 4, 2, 9, 5, 0.0f},
      {"a single stage", 1, 1, 1, 5, 0.0f},
      {"no stage at all", 0, 0, 1, 5, 0.0f},
      {"negative points", 3, 2, 2, -50, 0.5f},
      {"more points than the stage holds", 3, 1, 1, 1'000'000, 0.5f},
  };
  for (const Case& c : cases) {
    RowState state;
    state.level = c.level;
    state.currentPoints = c.points;
    EXPECT_NEAR(ProgressPanel::RelativeProgress(state, RowStages(c.stages, c.completed)), c.expected, 1e-5f) << c.what;
  }
  // A stage with no points between its ends (max == min) counts as begun, never as a NaN.
  auto flat = RowStages(3, 2);
  // With no width the share is taken as 0 whatever the points, so level 2 of 3 stands at (1 + 0) /
  // 2 = 0.5. The width comes from the stage's own ends, not from the state's maxPoints.
  flat[2].max = flat[2].min;
  RowState state;
  state.level = 2;
  state.currentPoints = 4;
  EXPECT_NEAR(ProgressPanel::RelativeProgress(state, flat), 0.5f, 1e-5f);
  // A million stages: inside 0..1.
  std::map<int32_t, StageProgress> many = RowStages(1'000'000, 999'999);
  // The slider is at (999998 + 0.5) / 999999, so close to 1 that only the range is checked and not
  // an exact float.
  state.level = 999'999;
  state.currentPoints = 5;
  const float value = ProgressPanel::RelativeProgress(state, many);
  EXPECT_GE(value, 0.0f);
  EXPECT_LE(value, 1.0f);
}

// Three outcomes are told apart: a picture with the amount, no line at all for a dialog
// background, and the plain words with a log line for a product that has no picture.
TEST(RelationStageProgressTest, ARewardsTakeLineShowsItsPictureAndAmountOrThePlainTextWithoutOne) {
  LogCapture log;
  Vorl::Relations::StageReward coins;
  coins.productType = Vorl::ProductType::Coins;
  coins.amount = 20;
  EXPECT_EQ(Vorl::Relations::ProgressStageComponent::RewardHintText(coins).str(), "Take reward :coins: 20");
  Vorl::Relations::StageReward background;
  background.productType = Vorl::ProductType::PersonalDialogBg;
  EXPECT_TRUE(Vorl::Relations::ProgressStageComponent::RewardHintText(background).empty());
  // This must be checked before the music reward is asked for, because the capture keeps every
  // line since the test began and that reward does log this message.
  EXPECT_FALSE(log.Contains("spriteName is empty"));
  Vorl::Relations::StageReward pictureless;
  pictureless.productType = Vorl::ProductType::Music;
  EXPECT_EQ(Vorl::Relations::ProgressStageComponent::RewardHintText(pictureless).str(), "Take reward");
  EXPECT_TRUE(log.Contains("[ProgressStageComponent] GetRewardHintText: spriteName is empty for productType 2"));
}

TEST(RelationStageProgressTest, AMissingSettingFallsBackToTheDefaultWithAnErrorLine) {
  LogCapture log;
  // Only the default entry is given, so a search for the wedding colours has to fall back to it.
  Vorl::Relations::RelationColorSettings colors{{{RelationColorType::Default, {}, engine::Color::white(), ""}}};
  const auto* found = colors.Find(RelationColorType::Wedding);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->colorType, RelationColorType::Default);
  EXPECT_TRUE(log.Contains("[RelationColorSettings] Unable to find color settings for type:2, default returned!"));
  Vorl::Relations::RelationTagSettings none;
  // An empty list has no default entry to fall back to, so the result is null after the log line
  // and a caller has to check it.
  EXPECT_EQ(none.Find(RelationTagType::Bad), nullptr);
  EXPECT_TRUE(log.Contains("[RelationTagSettings] Unable to find state tag for type:3, default returned!"));
}

// The same row is filled twice, first with two tags and four stages, then with one tag and three
// stages, so the second fill must return the surplus tag and marker and clear the bad colours.
TEST_F(RelationRowComponentsTest, ADeclineMakesItsTagAndTheRowBadAndARefillReusesTheTagsAndStages) {
  auto relation = Relation(2, 5, 4);
  relation->actionTagsInfo.tags = {{"Sent a gift", Vorl::ActionTagType::SendGift}, {"Declined", Vorl::ActionTagType::Decline}};
  Show(relation);
  ASSERT_EQ(row->shownTags().size(), 2u);
  EXPECT_EQ(row->shownTags()[0]->type(), RelationTagType::Uncompleted);
  EXPECT_EQ(row->shownTags()[1]->type(), RelationTagType::Bad);
  EXPECT_EQ(row->shownTags()[0]->label()->text(), "Sent a gift");
  EXPECT_EQ(row->colorType(), RelationColorType::Bad);
  // The expected colour is read from the shipped settings, so a change of palette there does not
  // break this check.
  EXPECT_EQ(row->background->color(), Vorl::Relations::RelationColorSettings::Shipped().Find(RelationColorType::Bad)->bgColor);
  EXPECT_TRUE(row->giftButton->sceneObject()->isActive());
  EXPECT_FALSE(row->roomButton->sceneObject()->isActive());
  EXPECT_EQ(row->name->text(), "<b>Ada</b>");

  // Four stages: three markers (the first the initial one), the slider half through the second.
  ProgressPanel* progress = row->progressPanel;
  // The panel pointer is kept across the refill below, since a refill exchanges the panel's
  // markers but not the panel itself.
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->sceneObject()->isActive());
  // The markers are keyed by level and the last stage has none, so four stages show levels 1 to 3.
  ASSERT_EQ(progress->shownStages().size(), 3u);
  // Level 2 has one step behind it and 5 of its 10 points, so the bar stands at 1.5 / 3 = 0.5.
  EXPECT_NEAR(progress->bar()->value(), (0.5f + 1.0f) / 3.0f, 1e-5f);
  EXPECT_EQ(progress->madeStages(), 3);

  // Refilled without the decline: the tags are the pool's again, the row's colours the default.
  relation->actionTagsInfo.tags = {{"Wrote to you", Vorl::ActionTagType::ReceiveMessage}};
  // Three stages need two markers, so one of the three already made has to go to the pool.
  relation->stages = RowStages(3, 2);
  Show(relation);
  ASSERT_EQ(row->shownTags().size(), 1u);
  EXPECT_EQ(row->shownTags()[0]->type(), RelationTagType::Uncompleted);
  EXPECT_EQ(row->pooledTags(), 1u);
  EXPECT_EQ(row->colorType(), RelationColorType::Default);
  EXPECT_TRUE(row->messageButton->sceneObject()->isActive());
  EXPECT_EQ(progress->shownStages().size(), 2u);
  EXPECT_EQ(progress->pooledStages(), 1u);
  EXPECT_EQ(progress->madeStages(), 3) << "a refill makes no marker it has in its pool";
  // The markers taken back from the pool stand in the order of their levels.
  EXPECT_LT(progress->shownStages().at(1)->sceneObject()->GetSiblingIndex(), progress->shownStages().at(2)->sceneObject()->GetSiblingIndex());
}

// The relation has stages and a tag that an unmarried row would show, so their absence comes from
// the marriage alone.
TEST_F(RelationRowComponentsTest, AMarriedPairWithoutARingShowsTheHeartAndNoProgressOrTags) {
  auto relation = Relation(5, 0, 5);
  relation->isMarried = true;
  relation->ringId = 0;
  relation->actionTagsInfo.tags = {{"Sent a gift", Vorl::ActionTagType::SendGift}};
  Show(relation);
  EXPECT_TRUE(row->heartBg->isActive());
  EXPECT_TRUE(row->weddingInfo->sceneObject()->isActive());
  // Ring id 0 means no ring, so there is no title to show although the wedding info itself is
  // active.
  EXPECT_FALSE(row->weddingInfo->title()->sceneObject()->isActive());
  EXPECT_FALSE(row->progressPanel->sceneObject()->isActive());
  EXPECT_TRUE(row->shownTags().empty());
  // An unknown ring (no relationship record here) leaves the info empty and the colours as they were.
  relation->ringId = 77;
  Show(relation);
  EXPECT_FALSE(row->weddingInfo->title()->sceneObject()->isActive());
  EXPECT_EQ(row->colorType(), RelationColorType::Default);
}

// A married pair whose ring the relationship record knows shows it with its title in the wedding
// colours; the ring view asked for another ring right after an animated one holds only the second.
TEST_F(RelationRowComponentsTest, AMarriedPairsKnownRingShowsWithItsTitleInTheWeddingColours) {
  // The ring record has to be loaded before the row is filled, because the fill looks up the
  // ring's title and picks the wedding colours from it.
  Vorl::Config::ModulesConfig::instance().Setup();
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {{"relationship", true,
        {R"({"weddingRings":{"templateUrl":"https://content.vorlroom.example/rings/{id}.png","rings":[{"id":1,"title":"Dawn"},{"id":2,"title":"<i>Dusk</i>"}]}})"}}});
  auto relation = Relation(5, 0, 5);
  relation->isMarried = true;
  relation->ringId = 2;
  Show(relation);
  EXPECT_EQ(row->colorType(), RelationColorType::Wedding);
  EXPECT_TRUE(row->weddingInfo->title()->sceneObject()->isActive());
  // The title's markup stays as it was sent and is neither stripped nor escaped in the label's
  // text.
  EXPECT_EQ(row->weddingInfo->title()->text(), "<i>Dusk</i>");
  EXPECT_FALSE(row->progressPanel->sceneObject()->isActive());

  auto* ring = engine::TemplateParts(row->weddingInfo->sceneObject()).Find<Vorl::WeddingRingView>("ringView");
  ASSERT_NE(ring, nullptr);
  // No frame runs between the two calls, so the second request arrives before the first has had a
  // frame to finish.
  ring->Init(1, Vorl::WeddingRingTier::SimpleAnimation);
  ring->Init(2, Vorl::WeddingRingTier::Static);
  // Two seconds of frames give the animated ring time to turn up late; if the view did not drop
  // the earlier request, an instance would be left over the static picture.
  Step(120);
  EXPECT_EQ(ring->ringId(), 2);
  EXPECT_EQ(ring->currentInstance(), nullptr);
  EXPECT_TRUE(ring->staticImage()->sceneObject()->isActive());
  // The config is a single shared instance that outlives the test, so the rings must be removed or
  // later tests would find a record they do not expect.
  Vorl::Config::ModulesConfig::instance().Reset();
}

// Level 3 of 4 leaves completed stages whose rewards are not yet taken, and the marker of level 2
// is the one followed here.
TEST_F(RelationRowComponentsTest, AStageToCollectOpensNoDescriptionUntilTakenAndAPressAgainRestartsItsSecond) {
  auto relation = Relation(3, 5, 4);
  Show(relation);
  ProgressPanel* progress = row->progressPanel;
  Vorl::Relations::ProgressStageComponent* second = progress->shownStages().at(2);
  ASSERT_TRUE(second->stage().IsReadyToCollect());
  EXPECT_TRUE(second->reward()->hint()->sceneObject()->isActive());
  // Presses the marker itself rather than its collect button, then runs a frame so that the
  // description can open or close.
  auto pressStage = [&](Vorl::Relations::ProgressStageComponent* stage) {
    engine::TemplateParts(stage->sceneObject()).Find<engine::Button>("stageButton")->Click();
    Step();
  };
  pressStage(second);
  EXPECT_FALSE(second->description()->isShown()) << "a reward to collect has its own control";
  // Collected: its hint goes, the press goes out once as the row's reward press.
  engine::TemplateParts(second->sceneObject()).Find<engine::Button>("collectButton")->Click();
  // The row only hides the hint and reports the press. It does not mark the reward as taken in the
  // relation, so the test does that itself with CollectReward and fills the row again.
  EXPECT_EQ(pressed, std::vector<ButtonType>{ButtonType::Reward});
  EXPECT_FALSE(second->reward()->hint()->sceneObject()->isActive());
  relation->CollectReward();
  Show(relation);
  // The marker is fetched again because a refill takes markers from the pool and may give level 2
  // a different one.
  second = progress->shownStages().at(2);
  pressStage(second);
  EXPECT_TRUE(second->description()->isShown());
  EXPECT_EQ(second->description()->titleText()->text(), "Level 2");
  // Pressed again after 0.6 s, it shows for a full second from then.
  Step(36);
  // By the next check about 1.2 s have passed since the first press but only 0.6 s since this one,
  // so a timer that was not restarted would already have hidden the description. The 30 frames
  // after that bring it to about 1.1 s, past its end.
  pressStage(second);
  Step(36);
  EXPECT_TRUE(second->description()->isShown());
  Step(30);
  EXPECT_FALSE(second->description()->isShown());
  // Another stage's description replaces the one shown.
  pressStage(second);
  // Level 3 was completed too, and its description opens now only because CollectReward took its
  // reward along with that of level 2.
  Vorl::Relations::ProgressStageComponent* third = progress->shownStages().at(3);
  pressStage(third);
  EXPECT_TRUE(third->description()->isShown());
  EXPECT_FALSE(second->description()->isShown());
}

// The "Take reward" chip over a reward to collect takes it as the reward's picture does: a tap on
// the chip goes out once as the row's reward press.
TEST_F(RelationRowComponentsTest, ATapOnTheTakeRewardChipTakesTheReward) {
  Show(Relation(3, 5, 4));
  Vorl::Relations::ProgressStageComponent* second = row->progressPanel->shownStages().at(2);
  ASSERT_TRUE(second->reward()->hint()->sceneObject()->isActive());
  // Corners 0 and 2 lie opposite each other, so their average is the middle of the chip: (10, 20)
  // and (50, 40) give (30, 30).
  const auto chip = engine::RectTransform::Of(second->reward()->hint()->sceneObject())->worldCorners();
  // The tap goes by position and not to a chosen button, so it also proves that nothing lying over
  // the chip swallows it.
  engine::Ui::TapAt({(chip[0].x + chip[2].x) / 2, (chip[0].y + chip[2].y) / 2});
  Step();
  EXPECT_EQ(pressed, std::vector<ButtonType>{ButtonType::Reward});
  EXPECT_FALSE(second->reward()->hint()->sceneObject()->isActive());
}

TEST_F(RelationRowComponentsTest, TheLastRewardsHintShowsOnlyWithTheHintFlagForAChanceIncrease) {
  // Both passes use the same row. The first ends with the hint hidden again, so the second cannot
  // mistake a leftover hint for a new one.
  for (bool flag : {true, false}) {
    auto relation = Relation(2, 0, 3);
    // The map is ordered by level, so its last entry is the final stage, whose reward the hint
    // describes.
    relation->stages.rbegin()->second.reward.productType = Vorl::ProductType::ChanceIncrease;
    relation->isLastRewardHintAvailable = flag;
    Show(relation);
    row->progressPanel->OnLastRewardPressed();
    Step();
    EXPECT_EQ(row->progressPanel->lastHint()->isShown(), flag) << flag;
    // 70 frames are about 1.2 s, just over the second the hint stays.
    Step(70);
    EXPECT_FALSE(row->progressPanel->lastHint()->isShown()) << "it hides after its second";
  }
}


TEST(AttentionPointsLeagueInfoTest, EveryLeagueAtThePlayersLimitIsMarkedAndTheHighestStandsAloneWithItsNote) {
  // This test has no fixture, so it clears the engine itself before it builds the dialog.
  engine::Engine::ResetForTests();
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/AttentionPointsInfoDlg", engine::Ui::canvas());
  ASSERT_NE(dialog, nullptr);
  dialog->SetActive(true);
  engine::Engine::Step();
  auto* panel = engine::TemplateParts(dialog).Find<Vorl::Relations::AttentionPointsLeagueInfoPanel>("_leagueInfoPanel");
  ASSERT_NE(panel, nullptr);
  using Info = Vorl::Config::AttentionPointsLeagueInfo;
  // Leagues 2 and 3 share the limit of 20. The mark compares limits and not league ids, so a
  // player at 20 sees both marked.
  const std::vector<Info> leagues = {{1, 12}, {2, 20}, {3, 20}, {4, 30}};
  panel->Initialize(leagues, 20);
  ASSERT_EQ(panel->items().size(), 4u);
  const bool marked[] = {false, true, true, false};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(panel->items()[i]->isCurrent(), marked[i]) << i;
  EXPECT_EQ(panel->items()[3]->points()->text(), "30");
  EXPECT_EQ(panel->title()->text(), "Participate in leagues to increase the limit!");
  EXPECT_FALSE(panel->lastLevelBlock()->isActive());

  // At the highest limit only that league shows, with the note and the last-level block after it.
  const Info* highest = Vorl::Relations::AttentionPointsInfoDialog::HighestLeague(leagues);
  ASSERT_NE(highest, nullptr);
  EXPECT_EQ(highest->leagueId, 4u);
  // The same panel is filled again without a reset, so it must drop three of its four items,
  // change the title and switch the last-level block on.
  panel->InitializeSingle(*highest, 30);
  ASSERT_EQ(panel->items().size(), 1u);
  EXPECT_TRUE(panel->items()[0]->isCurrent());
  EXPECT_EQ(panel->pooledItems(), 3u) << "the other items went back to the pool";
  EXPECT_EQ(panel->title()->text(), "Leagues have reached their maximum level");
  EXPECT_TRUE(panel->lastLevelBlock()->isActive());
  engine::SceneObject* content = panel->lastLevelBlock()->parent();
  // Siblings are laid out by index, so the block must hold the last one to stand after the league:
  // with six children that is index 5.
  EXPECT_EQ(panel->lastLevelBlock()->GetSiblingIndex(), static_cast<int>(content->children().size()) - 1);
  // No leagues: no item and no highest.
  panel->Initialize({}, 12);
  EXPECT_TRUE(panel->items().empty());
  // An empty list has no highest league and gives null, which must be checked before
  // InitializeSingle, as that takes a reference.
  EXPECT_EQ(Vorl::Relations::AttentionPointsInfoDialog::HighestLeague({}), nullptr);
}

}  // namespace
}  // namespace vorltest::social
