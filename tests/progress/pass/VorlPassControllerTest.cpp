/*
 * Checks the season pass rules that can be computed without a screen: which rows the advert button
 * touches, which ending period fits the time left, and how full the top reward line is. The rules
 * are static functions, so each test passes plain data in and compares the result, mostly through
 * tables of edge cases. Only the time-left check depends on shared state, the server clock, which
 * is set to a fixed moment before it is read.
 */
#include <gtest/gtest.h>

#include "net/backend/ServerTime.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassLevelViews.h"

namespace Vorl {
namespace {

// Only the ids are set, since the lookup goes by id and the other fields keep their defaults.
std::vector<Config::VorlPassLevel> Levels(std::vector<int32_t> ids) {
  std::vector<Config::VorlPassLevel> out;
  for (int32_t id : ids) {
    Config::VorlPassLevel l;
    l.levelId = id;
    out.push_back(l);
  }
  return out;
}

// The rows to redraw for the advert button, looked up by id at the edges of the season.
TEST(VorlPassControllerTest, AdvertRowsAreLookedUpByIdAtTheEdges) {
  struct Row {
    const char* name;
    std::vector<int32_t> loaded;
    int32_t level, last;
    std::vector<int32_t> rows;
  };
  // The results fit one rule: the next level, capped at the last, then the one before it, leaving
  // out ids that are not loaded. Level 2 of 5 gives 3 and 2; level 3 of 3 is capped to 3 and also
  // gives 3 and 2.
  const std::vector<Row> rows = {
      {"in the middle", {0, 1, 2, 3, 4, 5}, 2, 5, {3, 2}},
      {"at the last level the next is the last", {0, 1, 2, 3}, 3, 3, {3, 2}},
      {"a season of one level", {0}, 0, 0, {0}},
      {"nothing loaded yet", {}, 2, 5, {}},
      {"ids that are not positions", {10, 11, 12}, 11, 12, {12, 11}},
      {"levels beyond the loaded ones", {0, 1}, 7, 30, {}},
      {"a level below zero from a broken season", {0, 1}, -3, 30, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Config::VorlPassSeasonInfo season;
    season.levelId = r.level;
    season.lastLevel = r.last;
    // The results are pointers to levels, so the list is kept in a local while they are read.
    const auto levels = Levels(r.loaded);
    std::vector<int32_t> got;
    for (const auto* l : VorlPassController::AdsLevels(levels, season)) got.push_back(l->levelId);
    EXPECT_EQ(got, r.rows);
  }
}

// Ending periods by the time left, with the season's end in the past as well.
TEST(VorlPassControllerTest, EndingPeriodsMatchStrictlyAndNeverAfterTheEnd) {
  Config::VorlPassFinishInfo finish;
  // Each period has an id, an upper bound and a lower bound in seconds. 7200 lies between 3600 and
  // 86400 and gives day.
  finish.popupsPeriods = {{"week", 604800, 86400}, {"day", 86400, 3600}, {"last", 3600, 0}};
  struct Row {
    int64_t left;
    const char* period;  // "" for none
  };
  // Both bounds strict: exactly at a bound matches neither neighbour.
  const std::vector<Row> rows = {{7200, "day"}, {3600, ""}, {3599, "last"}, {86400, ""}, {86401, "week"}, {604800, ""},
                                 {1, "last"},   {0, ""},        {-1, ""},        {-86400 * 40LL, ""}};
  for (const auto& r : rows) {
    const auto* p = VorlPassController::MatchingPeriod(finish, r.left);
    EXPECT_EQ(p ? p->id : std::string(), r.period) << r.left;
  }
  Network::ServerTime::Initialize(1'700'000'000);
  Config::VorlPassSeasonInfo season;
  season.endTime = 5;  // long past: signed, not a wrapped huge number
  EXPECT_LT(VorlPassController::TimeLeft(season), 0);
  EXPECT_EQ(VorlPassController::MatchingPeriod(finish, VorlPassController::TimeLeft(season)), nullptr);
  EXPECT_EQ(VorlPassController::PeriodKey(VorlPassController::kRoomWarningKey, "day"), "vorlPassRoomWarningCountButtonPeriod_day");
}

TEST(VorlPassControllerTest, TopRewardLineHasADefinedFillForAnyCount) {
  // The line spans the gaps between prizes: the second of three gives 1 / 2 = 0.5, and a count of
  // zero stays at 0 instead of going negative.
  EXPECT_EQ(VorlPassTopRewardPanel::LockLineFill(0, 0), 0.0f);
  EXPECT_EQ(VorlPassTopRewardPanel::LockLineFill(1, 1), 0.0f) << "one prize: no division by zero";
  EXPECT_EQ(VorlPassTopRewardPanel::LockLineFill(3, 3), 1.0f);
  EXPECT_EQ(VorlPassTopRewardPanel::LockLineFill(2, 3), 0.5f);
  EXPECT_EQ(VorlPassTopRewardPanel::LockLineFill(0, 3), 0.0f);
}

}  // namespace
}  // namespace Vorl
