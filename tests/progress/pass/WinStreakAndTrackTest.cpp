/*
 * Feeds hand-built server answers to the win-streak and reward-track models and compares what they
 * derive with expected values. A model is built from a status or an event config, takes an answer
 * through UpdateData and is then read through its fields and getters. The level table reuses one
 * model for its rows, so a later row also checks that an answer replaces the levels of the one
 * before. Checks of the time left need ServerTime initialised first, because the result is the
 * finish timestamp less that clock.
 */
#include <gtest/gtest.h>

#include "net/backend/ServerTime.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "net/records/WheelWinStreakRecords.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/WinStreakService.h"

namespace Vorl {
namespace {

using S = WinStreakStageStatus;

// The tour's stages from the player's stage and the tour's length.
TEST(WinStreakModelTest, StagesByTable) {
  struct Row {
    int32_t stage, maxStage;
    std::vector<S> stages;
  };
  // Stages count from 1. With stage 2 of 3, the first lies below it and is passed, the second
  // equals it and is active, the third is still locked. Stage 0 locks all of them and stage 4 of 3
  // passes all of them. A length of 0 or -2 must give an empty list.
  const std::vector<Row> rows = {
      {2, 3, {S::Passed, S::Active, S::Locked}},
      {0, 3, {S::Locked, S::Locked, S::Locked}},
      {4, 3, {S::Passed, S::Passed, S::Passed}},
      {1, 1, {S::Active}},
      {2, 0, {}},
      {1, -2, {}},
  };
  for (const auto& r : rows) {
    WinStreakModel model(WinStreakStatus::active);
    Network::WinStreakGetResponse answer;
    answer.stage = r.stage;
    answer.maxStage = r.maxStage;
    model.UpdateData(answer);
    EXPECT_EQ(model.stageStatusList, r.stages) << r.stage << "/" << r.maxStage;
    EXPECT_FALSE(model.mainReward) << "no main prize without one in the answer";
  }
  WinStreakModel model(WinStreakStatus::waitingStart);
  Network::WinStreakGetResponse answer;
  // Two prizes, of which the model keeps the first. The model starts as waitingStart, so the
  // active status checked at the end can come only from the answer.
  answer.mainRewards = {ProductBasic{5000, ProductType::Coins}, ProductBasic{3, ProductType::Chance}};
  answer.status = WinStreakStatus::active;
  model.UpdateData(answer);
  ASSERT_TRUE(model.mainReward);
  EXPECT_EQ(model.mainReward->count, 5000u) << "the first of the server's list";
  EXPECT_EQ(model.status, WinStreakStatus::active);
}

Config::RewardTrackLevelData Level(int32_t id, int32_t points) {
  Config::RewardTrackLevelData l;
  l.level = id;
  l.points = points;
  return l;
}

TEST(RewardTrackModelTest, LevelsByTable) {
  Network::ServerTime::Initialize(1'700'000'000);
  Config::RewardTrackEventConfig event;
  event.isEnabled = true;
  event.finishTimestamp = 1'700'086'400;
  RewardTrackModel model(event, RewardTrackEventType::Ocean);
  struct Row {
    const char* name;
    std::vector<Config::RewardTrackLevelData> levels;
    int32_t currentLevel, currentPoints;
    std::vector<int32_t> points;
    std::vector<float> progress;
    int32_t maxPoints;
  };
  // The answer's points are a total that is used up level by level. 250 points over 100, 200 and
  // 300 fill the first level at 100, leave 150 of 200 (0.75) in the second and 150 - 200 = -50 in
  // the third, whose progress stops at 0. A level of 0 points must give progress 0, not a division
  // by zero.
  const std::vector<Row> rows = {
      {"the second of three", {Level(1, 100), Level(2, 200), Level(3, 300)}, 2, 250, {100, 150, -50}, {1, 0.75f, 0}, 600},
      {"beyond the last", {Level(1, 100), Level(2, 200)}, 9, 400, {100, 200}, {1, 1}, 300},
      {"a level that needs no points", {Level(1, 0), Level(2, 50)}, 1, 0, {0, 0}, {0, 0}, 50},
      {"no levels", {}, 0, 10, {}, {}, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Network::RewardTrackGetResponse answer;
    answer.levelsConfig = r.levels;
    answer.currentLevel = r.currentLevel;
    answer.currentPoints = r.currentPoints;
    model.UpdateData(answer);
    ASSERT_EQ(model.levels.size(), r.points.size());
    for (size_t i = 0; i < r.points.size(); ++i) {
      EXPECT_EQ(model.levels[i].currentPoints, r.points[i]) << i;
      EXPECT_FLOAT_EQ(model.levels[i].progress, r.progress[i]) << i;
    }
    EXPECT_EQ(model.maxPoints, r.maxPoints);
    // front() and back() are undefined on an empty vector, which the "no levels" row produces.
    if (!model.levels.empty()) {
      EXPECT_TRUE(model.levels.front().isFirstLevel);
      EXPECT_TRUE(model.levels.back().isLastLevel);
    }
  }
  EXPECT_EQ(model.GetPlayerPrefsLevelKey(), "rewardTrackLevel_Ocean");
  // 1,700,086,400 - 1,700,000,000 is 86,400 seconds, one day.
  EXPECT_EQ(model.GetLeftTimer(), 86400);
  EXPECT_EQ(RewardTrackExtensions::ToDailyTaskTabPanel(RewardTrackEventType::Space), 4);
  EXPECT_EQ(RewardTrackExtensions::ToDailyTaskTabPanel(RewardTrackEventType::StickerRush), 3);
}

TEST(RewardTrackModelTest, APastEventEndsAtOnceAndHasNoTimeLeft) {
  Network::ServerTime::Initialize(1'700'000'000);
  Config::RewardTrackEventConfig event;
  event.isEnabled = true;
  event.finishTimestamp = 5;
  RewardTrackModel model(event, RewardTrackEventType::Space);
  EXPECT_EQ(model.GetLeftTimer(), 0) << "signed: a past end leaves no time, not a wrapped count";
}

TEST(RewardTrackModelTest, TheRewardFlagFollowsTheLevels) {
  Config::RewardTrackEventConfig event;
  event.hasReward = true;
  RewardTrackModel model(event, RewardTrackEventType::Ocean);
  model.TryUpdateHasReward();
  EXPECT_TRUE(model.hasReward) << "no levels: unchanged";
  Network::RewardTrackGetResponse answer;
  // The ids are 0 and 1, so index 1 here and FindLevel(1) below reach the same level.
  answer.levelsConfig = {Level(0, 10), Level(1, 10)};
  answer.levelsConfig[1].status = Config::RewardTrackRewardStatus::available;
  model.UpdateData(answer);
  model.TryUpdateHasReward();
  EXPECT_TRUE(model.hasReward);
  model.FindLevel(1)->SetStatus(Config::RewardTrackRewardStatus::received);
  model.TryUpdateHasReward();
  EXPECT_FALSE(model.hasReward) << "the last available prize collected";
  EXPECT_EQ(model.GetContext<Config::RewardTrackContextStickerRush>(), nullptr);
}

TEST(RewardTrackModelTest, AStickerRushKeepsItsContextWhenAnAnswerHasNone) {
  Config::RewardTrackEventConfig event;
  RewardTrackModel model(event, RewardTrackEventType::StickerRush);
  Network::RewardTrackGetResponse answer;
  // The context arrives as JSON text inside the answer and is read back as a typed record.
  answer.context.text = R"({"collectionId":42})";
  model.UpdateData(answer);
  auto context = model.GetContext<Config::RewardTrackContextStickerRush>();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->collectionId, 42);
  answer.context.text.clear();
  model.UpdateData(answer);
  ASSERT_TRUE(model.GetContext<Config::RewardTrackContextStickerRush>());
  EXPECT_EQ(model.GetContext<Config::RewardTrackContextStickerRush>()->collectionId, 42);
}

}  // namespace
}  // namespace Vorl
