// Push events of the speakers rooms, the spy game and the task lists.
#include <gtest/gtest.h>

#include "net/records/PushEventTestSupport.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"

using namespace Vorl;
using namespace Vorl::Network::Events;
using eventtest::ReadEvent;
using eventtest::Row;

namespace {

// Each row gives an input text and the text expected when the decoded event is written again. The
// two differ where a default appears: a slot sent without isBlocked comes back with isBlocked
// false, and a vote result or game end without slotInfoList comes back with an empty array.
// Changing such a default changes what is written, not just what is read.
TEST(SpeakersSpyTasksEventsRecords, ReadAndWriteBackUnderTheirWireKeys) {
  eventtest::RunRows({
      Row<SpeakersRoomUpdateAdminMessage>("renamed admin message", R"({"admin_message":"Welcome"})",
                                          R"({"admin_message":"Welcome"})"),
      Row<SpeakersRoomInvite>("invitation", R"({"profile":{"userId":3},"room":{"id":12,"title":"Jazz"}})",
                              R"({"profile":{"userId":3},"room":{"id":12,"title":"Jazz"}})"),
      Row<SpeakersRoomUpdateSlot>("slot", R"({"slot":{"slotId":2,"isMuted":true}})",
                                  R"({"slot":{"slotId":2,"isMuted":true,"isBlocked":false}})"),
      Row<SpeakersRoomChatNew>("chat line kept whole", R"({"message":{"id":"x","stickerId":4}})",
                               R"({"message":{"id":"x","stickerId":4}})"),
      Row<SpyStartRound>(
          "round members on the same level as the event's own",
          R"({"stageId":2,"gameId":"g1","roundNumber":1,"roomId":4,"stageDuration":30,"spyAliveCount":1,
              "word":"cat","isShortRound":true,"slotInfoList":[{"slotId":1,"userId":5,"role":2}]})",
          R"({"stageId":2,"gameId":"g1","roundNumber":1,"roomId":4,"stageDuration":30,"spyAliveCount":1,
              "word":"cat","isShortRound":true,"slotInfoList":[{"slotId":1,"userId":5,"role":2}]})"),
      Row<SpyShortVotingRound>("answers through two bases",
                               R"({"stageId":6,"answers":[{"slotInfo":{"slotId":3},"answer":"furry"}]})",
                               R"({"stageId":6,"answers":[{"slotInfo":{"slotId":3},"answer":"furry"}]})"),
      Row<SpyVoteResultRound>("vote result",
                              R"({"userKilled":{"slotId":2},"usersToDeparture":[{"slotId":2}],"endState":2})",
                              R"({"userKilled":{"slotId":2},"usersToDeparture":[{"slotId":2}],"slotInfoList":[],
                                  "endState":2})"),
      Row<SpyEndGame>("end of game",
                      R"({"gameEndState":3,"spyInfoList":[{"slotId":1}],"rewardAmount":50,"spyWord":"dog",
                          "freemanWord":"cat"})",
                      R"({"gameEndState":3,"spyInfoList":[{"slotId":1}],"slotInfoList":[],"rewardAmount":50,
                          "spyWord":"dog","freemanWord":"cat"})"),
      Row<SpyUpdateSlotInfo>("seat change at the end", R"({"slotInfo":{"slotId":1},"roomId":2,"isEndGame":true,
                                                           "gameEndState":1})",
                             R"({"slotInfo":{"slotId":1},"roomId":2,"isEndGame":true,"gameEndState":1})"),
      Row<SpyStatusBanned>("ban", R"({"unbanTime":1700000000})", R"({"unbanTime":1700000000})"),
      Row<DailyTaskSwitch>("renamed short configuration", R"({"config_short":{}})", R"({"config_short":{}})"),
      Row<TaskProgress>("own task with subtasks", R"({"taskId":3,"isFinished":true,"subtasks":[]})",
                        R"({"taskId":3,"isFinished":true,"subtasks":[]})"),
  });
}

// Runs six spy events over the same two texts, so an absent key and an explicit null must lead to
// the same result. The plain lists end up empty and can be iterated without a check; spyInfoList
// is optional, so its reader has to test for a value first.
TEST(SpeakersSpyTasksEventsRecords, SpyListsAreNeverMissingExceptTheSpies) {
  struct Case {
    const char* name;
    const char* data;
  };
  const Case cases[] = {{"absent", R"({})"},
                        {"null", R"({"slotInfoList":null,"answers":null,"usersToDeparture":null,"spyInfoList":null})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto waiting = ReadEvent<SpyWaitingGame>(c.data);
    auto ready = ReadEvent<SpyReadyGame>(c.data);
    auto start = ReadEvent<SpyStartRound>(c.data);
    auto voting = ReadEvent<SpyVotingRound>(c.data);
    auto result = ReadEvent<SpyVoteResultRound>(c.data);
    auto end = ReadEvent<SpyEndGame>(c.data);
    // Has to be fatal, because the lines below dereference all six events.
    ASSERT_TRUE(waiting && ready && start && voting && result && end);
    EXPECT_TRUE(waiting->slotInfoList.empty());
    EXPECT_TRUE(ready->slotInfoList.empty());
    EXPECT_TRUE(start->slotInfoList.empty());
    EXPECT_TRUE(voting->answers.empty());
    EXPECT_TRUE(result->usersToDeparture.empty());
    EXPECT_TRUE(result->slotInfoList.empty());
    EXPECT_FALSE(result->userKilled);
    EXPECT_TRUE(end->slotInfoList.empty());
    EXPECT_FALSE(end->spyInfoList.has_value());
  }
  // An empty array is the third state: absent and null give no value, while [] gives a list that
  // is present but has no entries.
  auto end = ReadEvent<SpyEndGame>(R"({"spyInfoList":[]})");
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->spyInfoList.has_value());
}

// Only the daily list reads "id" and "completed_stages"; the other six read "taskId" and
// "completedStages", and each ignores the other form.
TEST(SpeakersSpyTasksEventsRecords, TaskProgressKeysDependOnTheList) {
  // Both texts carry the same numbers, 7 and 3, and differ only in how two keys are spelled, so a
  // zero in the result comes from a key that was not read.
  const std::string dailyKeys = R"({"id":7,"completed_stages":3,"type":9})";
  const std::string otherKeys = R"({"taskId":7,"completedStages":3,"type":9})";
  struct Case {
    const char* name;
    // Hides the concrete event type behind the IDailyTaskProgress view, so one table can hold
    // readers for different events.
    std::function<const IDailyTaskProgress*(const std::string&)> read;
    bool dailyForm;
  };
  // Shares ownership of the decoded events. The readers return bare pointers into them, so this
  // vector must outlive every use of those pointers; growing it moves only the shared_ptrs, not
  // the events.
  std::vector<std::shared_ptr<Network::IEvent>> keep;
  // The type parameter appears in no argument and cannot be deduced, which is why the table calls
  // this lambda through the explicit template operator() form. Each call returns a reader bound to
  // one event type.
  auto reader = [&keep]<class T>() {
    return [&keep](const std::string& data) -> const IDailyTaskProgress* {
      auto event = ReadEvent<T>(data);
      if (!event) return nullptr;
      keep.push_back(event);
      return event.get();
    };
  };
  const Case cases[] = {
      {"dailytasks.progress", reader.template operator()<DailyTaskProgress>(), true},
      {"eventContest.questProgress", reader.template operator()<EventDailyTaskProgress>(), false},
      {"minigames.carrom.questProgress", reader.template operator()<MiniGameCarromDailyTaskProgress>(), false},
      {"multiQuests.questProgress", reader.template operator()<MultiQuestProgress>(), false},
      {"saveTheGirl.questProgress", reader.template operator()<SaveTheGirlDailyTaskProgressEvent>(), false},
      {"tod.questProgress", reader.template operator()<ToDTaskProgress>(), false},
      {"voiceGame.questProgress", reader.template operator()<VoiceGameDailyTaskProgressEvent>(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For the daily list dailyForm is true, so own reads dailyKeys and gives 7 and 3, while other
    // reads otherKeys and gives 0 and 0. For the remaining lists the two texts swap places.
    const IDailyTaskProgress* own = c.read(c.dailyForm ? dailyKeys : otherKeys);
    const IDailyTaskProgress* other = c.read(c.dailyForm ? otherKeys : dailyKeys);
    // Foreign keys must still produce an event, not a failed read; only the two members stay at
    // zero.
    ASSERT_TRUE(own && other);
    EXPECT_EQ(own->taskId, 7u);
    EXPECT_EQ(own->completedStages, 3);
    EXPECT_EQ(other->taskId, 0u);
    EXPECT_EQ(other->completedStages, 0);
  }
  auto daily = ReadEvent<DailyTaskProgress>(dailyKeys);
  ASSERT_TRUE(daily);
  // The 9 in type decodes to DailyTaskType::ToD, so this fixes the number of that enum value on
  // the wire.
  EXPECT_EQ(daily->type, Config::DailyTaskType::ToD);
}

}  // namespace
