/*
 * Covers the truth-or-dare records and the code that turns raw JSON into typed ones. After the
 * round trips come the config's intro flags and tasks, the pairing of competition leaders, and two
 * parsers that pick a concrete record by the kind of activity. The last test copies an activity
 * from its read-only view.
 */
#include <gtest/gtest.h>

#include "data/config/TruthOrDareActivityRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;
using Vorl::ActivityTypeEnum;

namespace {

TEST(TruthOrDareRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<ToDConfig>(R"({"imagesTemplate":"i","activityIconsTemplate":"a","zoomAssociationImagesTemplate":"z",
      "voteInfo":{"votes":[{"id":4,"count":2}],"competitionVotes":[{"id":101,"count":1}],"templateUrl":"t",
        "chatLockTime":5,"isNeutralVoteEnabled":true},"onlineCheck":10,
      "matching":{"isEnabled":true,"directMatchMessage":true,"firstMatchesDelay":1.5,"isFastMatch":true,
        "isListEnabled":true,"dialogType":2,"stickers":[3],"hints":[1,2],
        "counters":{"countOfMatching":4,"countOfUnwatchedMatching":1},"isOpenMatchTabEnabled":true},
      "faqUrl":"f","competition":{"anchor":"an","rankTemplate":"r","rarityList":[{"color":"#f00","type":1}],
        "rankList":[{"id":"r1","title":"t","description":"d","rarityType":1,"sortedId":2}]},
      "isNeedShowIntro":true,"overridePlayButton":true,"tutorialRoundEnabled":true,"tasks_data":null})", "truth or dare");
  ExpectRoundTrip<ToDActivity>(R"({"id":1,"text":"t","shortText":"s","group":2,"type":5,"activityData":{"imageId":"i"},
      "isAutomatic":true})", "activity");
}

TEST(TruthOrDareRecords, ConfigOperations) {
  auto config = Read<ToDConfig>(R"({"isNeedShowIntro":true,"tutorialRoundEnabled":true})");
  // Each call clears one of the two flags that were read as true, and the check fails if either is
  // left set.
  config.SetupCompleteIntro();
  config.SetupCompleteTutorial();
  EXPECT_FALSE(config.isNeedShowIntro || config.tutorialRoundEnabled);
  EXPECT_FALSE(config.tasksData().has_value());
  auto first = std::make_shared<ToDDailyTaskData>();
  first->taskId = 1;
  auto second = std::make_shared<ToDDailyTaskData>();
  second->taskId = 2;
  // Added in two calls so that the order shows: the second call appends, and the entry at index 1
  // has task id 2.
  config.AddTasks({first});
  config.AddTasks({second});
  const auto tasks = config.tasksData();
  ASSERT_EQ(tasks->size(), 2u);
  // The task id and kind are read through the short-data interface, so the stored tasks have to
  // implement it; otherwise the cast gives null.
  EXPECT_EQ(std::dynamic_pointer_cast<IDailyTaskShortData>(tasks->at(1))->GetTaskId(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<IDailyTaskShortData>(tasks->at(1))->GetType(), DailyTaskType::ToD);
}

TEST(TruthOrDareRecords, LeaderPairs) {
  // Builds a leader with nothing but a user id and a place, the two values that the checks below
  // rely on.
  auto leader = [](uint64_t userId, int place) {
    auto l = std::make_shared<ToDCompetitionLeader>();
    l->user = std::make_shared<Vorl::ShortProfile>();
    l->user->userId = userId;
    l->place = place;
    return l;
  };
  // Either leader may be null, and the last argument is the signed-in player's id. With only the
  // second leader present the place is that leader's 4, and id 7 matches, so GetMe returns the
  // same leader.
  const ToDCompetitionLeaderPair femaleOnly(nullptr, leader(7, 4), 7);
  EXPECT_EQ(femaleOnly.place(), 4);
  EXPECT_TRUE(femaleOnly.isMe());
  EXPECT_EQ(femaleOnly.GetMe()->place, 4);
  // With both present the place is 2, which is the first leader's and also the lower of the two.
  // Id 7 matches neither 1 nor 2, so GetMe gives null and callers have to test its result.
  const ToDCompetitionLeaderPair neither(leader(1, 2), leader(2, 3), 7);
  EXPECT_EQ(neither.place(), 2);
  EXPECT_FALSE(neither.isMe());
  EXPECT_EQ(neither.GetMe(), nullptr);
  // A pair without leaders has place 0 and must not reach through the null pointers.
  EXPECT_EQ(ToDCompetitionLeaderPair(nullptr, nullptr, 7).place(), 0);
  // Both ids are 0 here, so a plain comparison would call this leader the player. Id 0 has to be
  // ruled out before comparing.
  EXPECT_FALSE(ToDCompetitionLeaderPair(leader(0, 1), nullptr, 0).isMe()) << "nobody signed in is no leader";
}

TEST(TruthOrDareRecords, ParsersByActivityKind) {
  vorltest::LogCapture log;
  // The parser returns a pointer to the base context, so a caller has to cast it to the record
  // that belongs to the kind.
  const auto points = ParseChatContext(ActivityTypeEnum::GetPoints, R"({"text":"t","amount":5,"imageUrl":"i"})");
  auto* count = dynamic_cast<ToDCountResourceContext*>(points.get());
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->amount, 5);
  EXPECT_NE(dynamic_cast<AnotherUserContext*>(ParseChatContext(ActivityTypeEnum::Vorl, R"({"anotherUser":{"userId":3}})").get()),
            nullptr);
  // Lambdas without captures convert to plain function pointers, which lets the table hold one
  // cast check per kind. Several kinds share a record: Text, TextAssignments and PrescriptText all
  // give ToDAnswerContext, and UglyItem and AvatarMask both give ToDImageContext. A new kind needs
  // a row here.
  const struct {
    ActivityTypeEnum type;
    bool (*is)(ShortToDContext*);
  } rows[] = {
      {ActivityTypeEnum::Empty, [](ShortToDContext* c) { return dynamic_cast<EmptyToDContext*>(c) != nullptr; }},
      {ActivityTypeEnum::UglyItem, [](ShortToDContext* c) { return dynamic_cast<ToDImageContext*>(c) != nullptr; }},
      {ActivityTypeEnum::Text, [](ShortToDContext* c) { return dynamic_cast<ToDAnswerContext*>(c) != nullptr; }},
      {ActivityTypeEnum::AvatarMask, [](ShortToDContext* c) { return dynamic_cast<ToDImageContext*>(c) != nullptr; }},
      {ActivityTypeEnum::WhoLooksLike, [](ShortToDContext* c) { return dynamic_cast<AssociationDareContext*>(c) != nullptr; }},
      {ActivityTypeEnum::TextAssignments, [](ShortToDContext* c) { return dynamic_cast<ToDAnswerContext*>(c) != nullptr; }},
      {ActivityTypeEnum::WhatPictureYouLike,
       [](ShortToDContext* c) { return dynamic_cast<AssociationMeDareContext*>(c) != nullptr; }},
      {ActivityTypeEnum::PrescriptText, [](ShortToDContext* c) { return dynamic_cast<ToDAnswerContext*>(c) != nullptr; }},
  };
  // The text has no keys, so the kind alone must decide the record, and missing keys must not make
  // the parse fail. The number printed on failure is the kind, as the rows have no names.
  for (const auto& row : rows) EXPECT_TRUE(row.is(ParseChatContext(row.type, "{}").get())) << static_cast<int>(row.type);
  // A text where a number belongs makes the whole parse return null and leaves a log line, instead
  // of giving a half-filled context. Callers must expect null.
  EXPECT_EQ(ParseChatContext(ActivityTypeEnum::GetPoints, R"({"amount":"many"})"), nullptr);
  EXPECT_TRUE(log.Contains("[ToD] Could not read chat context"));

  auto activity = Read<ToDActivity>(R"({"type":9,"activityData":{"prescripts":[{"prescriptId":2,"text":"p"}]}})");
  // The typed data is made in this second step, from the activity's type and its activityData:
  // type 9 gives prescripts, and type 8 below gives the images to select from.
  const auto data = ParseActivityData(activity);
  auto* prescript = dynamic_cast<ToDActivityDataPrescript*>(data.get());
  ASSERT_NE(prescript, nullptr);
  EXPECT_EQ(prescript->prescripts.at(0).prescriptId, 2);
  activity = Read<ToDActivity>(R"({"type":8,"activityData":{"images":["a","b"]}})");
  EXPECT_EQ(dynamic_cast<ToDActivityDataSelectImage*>(ParseActivityData(activity).get())->images.size(), 2u);
  activity = Read<ToDActivity>(R"({"type":2,"activityData":{"x":1}})");
  EXPECT_NE(ParseActivityData(activity), nullptr) << "kinds without data give the base record";
}

TEST(TruthOrDareRecords, ActivityInfoCopiedFromItsView) {
  Vorl::ToDActivityInfo info;
  info.type = ActivityTypeEnum::AvatarMask;
  info.imageId = "mask";
  info.finishTime = 99;
  // The source is the view and not info itself: the view offers imageId as a method, the record as
  // a field. This therefore tests construction from a view and not the ordinary copy.
  Vorl::ToDActivityInfo copy(*info.readOnly());
  EXPECT_EQ(copy.type, info.type);
  EXPECT_EQ(copy.imageId, "mask");
  EXPECT_EQ(copy.finishTime, 99);
  copy.imageId = "other";
  EXPECT_EQ(info.readOnly()->imageId(), "mask") << "an independent record";
}

}  // namespace
