/*
 * Tests the task, translation, top list and truth-or-dare records by sending sample requests and
 * reading sample answers. Requests are filled directly, through constructors or through
 * ToDAnswerRequestHelper, then passed to Send and compared with table rows. Answers are decoded by
 * Read from literal JSON, and predicates look at members that depend on a particular key or
 * number. The answer request gets an additional loop that compares the context built by further
 * makers.
 */
#include <gtest/gtest.h>

#include "RecordTableSupport.h"
#include "net/records/TaskRequestsRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"

using namespace Vorl::Network;
using namespace recordtest;

namespace {

TEST(TaskToDRecords, RequestsTravelWithTheirPathsMethodsAndKeys) {
  CarromGetSuperPrizeRequest superPrize;
  superPrize.gametype = "carrom";
  DailyTaskRewardRequest daily;
  daily.id = 12;
  // The enum travels as its number, here 11, so renumbering DailyTaskType would change what the
  // request asks for.
  daily.type = Vorl::Config::DailyTaskType::MultiBottleRoom;
  DailyTaskTriggerRequest trigger;
  trigger.trigger = "leagues.main";
  TaskFinishRequest finish;
  // Finishing and skipping take the same task id but send it differently: finish is a GET, whose
  // query holds "36" as text, and skip is a POST, whose body holds the number 36.
  finish.taskId = 36;
  TaskSkipRequest skip;
  skip.taskId = 36;
  GetTranslateRequest translate;
  translate.text = "Hallo";
  translate.from = "de";
  translate.to = "en";
  translate.place = "chat";
  // Left at its default, so the row shows how the unset kind is sent: as the name Empty, not as a
  // number.
  ToDActivityEffectEndRequest activityEnd;
  ToDSendVoteRequest vote;
  vote.voteId = 4;
  vote.roomId = 8;
  vote.roundId = "r9";
  ToDUserOnlineCheckRequest online;
  online.isOnline = true;
  online.roomId = 8;
  ToDAnswerRequest imageAnswer = ToDAnswerRequestHelper::CreateAnswerImageRequest("img-3");
  // Set by hand, because the maker receives only the image id.
  imageAnswer.roomId = 8;

  // Expected members need not be complete: the truth and dare rows both use ToDChoiceRequest, but
  // only the truth row lists roomId and requestName. Truth is sent as 1 and dare as 2; None also
  // becomes 2, so the body does not reveal that no choice was made. In an answer context the
  // unused texts are null and the unused numbers 0, so all four keys are present whichever kind of
  // answer is given.
  const std::vector<RequestCase> cases = {
      {"carrom super prize hides the method", Send(superPrize), "api/games_carrom/GetSuperQuestReward",
       HTTPMethod::Post, {{"gametype", "carrom"}, {"requestName", "api/games_carrom/GetSuperQuestReward"}},
       {"httpMethod"}},
      {"carrom task reward", Send(CarromGetTaskRewardRequest{}), "api/games_carrom/GetQuestReward", HTTPMethod::Post,
       {{"id", 0}}, {"httpMethod"}},
      {"daily reward with its list kind as a number", Send(daily), "api/dailytasks/accept_reward", HTTPMethod::Post,
       {{"id", 12}, {"type", 11}}, {"httpMethod"}},
      {"daily super prize", Send(DailyTaskSuperPrizeRequest{}), "api/dailytasks/accept_super_reward", HTTPMethod::Post,
       {{"type", 1}}, {"httpMethod"}},
      {"screen trigger", Send(trigger), "api/dailytasks/trigger", HTTPMethod::Post, {{"trigger", "leagues.main"}},
       {"httpMethod"}},
      {"multi-quest reward", Send(MultiQuestGetTaskRewardRequest{}), "api/MultiQuests/GetQuestReward",
       HTTPMethod::Post, {}, {"httpMethod"}},
      {"save-the-girl reward", Send(SaveTheGirlGetTaskRewardRequest{}), "api/saveTheGirl/GetQuestReward",
       HTTPMethod::Post, {}, {"httpMethod"}},
      {"finishing a task is a GET", Send(finish), "api/tasks/finish", HTTPMethod::Get, {{"taskId", "36"}}, {}},
      {"skipping a task is a POST", Send(skip), "api/tasks/skip_task", HTTPMethod::Post, {{"taskId", 36}},
       {"requestName", "httpMethod"}},
      {"truth-or-dare task reward", Send(ToDGetTaskRewardRequest{}), "api/TruthOrDare/GetQuestReward",
       HTTPMethod::Post, {}, {"httpMethod"}},
      {"tops", Send(TopListRequest{}), "api/top/list", HTTPMethod::Get, {}, {}},
      {"translation hides neither", Send(translate), "api/translator/translate", HTTPMethod::Post,
       {{"text", "Hallo"}, {"from", "de"}, {"to", "en"}, {"place", "chat"}, {"httpMethod", 1}}, {}},
      {"activity end: the kind by name in the query", Send(activityEnd), "api/TruthOrDare/ActivityEnd",
       HTTPMethod::Get, {{"type", "Empty"}}, {}},
      {"choice of truth", Send(ToDChoiceRequest(Vorl::ToDTypeEnum::Truth, 8)), "api/TruthOrDare/Choice",
       HTTPMethod::Post, {{"choice", 1}, {"roomId", 8}, {"requestName", "api/TruthOrDare/Choice"}}, {}},
      {"choice of dare", Send(ToDChoiceRequest(Vorl::ToDTypeEnum::Dare, 8)), "api/TruthOrDare/Choice",
       HTTPMethod::Post, {{"choice", 2}}, {}},
      {"no choice counts as dare", Send(ToDChoiceRequest(Vorl::ToDTypeEnum::None, 8)), "api/TruthOrDare/Choice",
       HTTPMethod::Post, {{"choice", 2}}, {}},
      {"matching hint", Send(ToDCompleteMatchingHintRequest{}), "api/TruthOrDare/completeMatchingHint",
       HTTPMethod::Get, {{"hintType", "0"}}, {}},
      {"image answer: only the image carries it", Send(imageAnswer), "api/TruthOrDare/answer", HTTPMethod::Post,
       {{"roomId", 8}, {"context", {{"userId", 0}, {"message", nullptr}, {"prescriptId", 0}, {"imageId", "img-3"}}}},
       {}},
      {"leaderboard", Send(ToDGetCompetitionLeaderboardRequest{}), "api/TruthOrDare/getCompetitionLeaderboard",
       HTTPMethod::Get, {{"id", ""}}, {}},
      {"matching list", Send(GetMatchingListRequest{}), "api/TruthOrDare/GetMatchingList", HTTPMethod::Get, {}, {}},
      {"vote", Send(vote), "api/TruthOrDare/VoteForResult", HTTPMethod::Get,
       {{"voteId", "4"}, {"roomId", "8"}, {"roundId", "r9"}}, {}},
      {"tutorial answer holds only the message", Send(ToDTutorialRoundAnswerRequest("I like cats")),
       "api/TruthOrDare/tutorialRoundAnswer", HTTPMethod::Post,
       {{"context", {{"userId", 0}, {"message", "I like cats"}, {"prescriptId", 0}, {"imageId", nullptr}}}}, {}},
      {"tutorial choice", Send(ToDTutorialRoundChoiceRequest(Vorl::ToDTypeEnum::Truth)),
       "api/TruthOrDare/tutorialRoundChoice", HTTPMethod::Post, {{"choice", 1}, {"httpMethod", 1}}, {}},
      {"presence", Send(online), "api/TruthOrDare/OnlineCheck", HTTPMethod::Get,
       {{"isOnline", "true"}, {"roomId", "8"}}, {}},
  };
  CheckRequests(cases);

  // Each maker sets exactly one member of the answer; the room id waits for the caller.
  struct Maker {
    const char* name;
    ToDAnswerRequest request;
    // The full context object, compared for equality, so a maker that filled a second member would
    // fail.
    Json context;
  };
  // The player row uses the largest unsigned 64-bit value; the ull suffix keeps both the argument
  // and the expected number unsigned, so an id squeezed into a signed or narrower type would not
  // match. The temporary vector lives until the loop ends.
  for (const auto& m : std::vector<Maker>{
           {"player", ToDAnswerRequestHelper::CreateAnswerUserRequest(18446744073709551615ull),
            {{"userId", 18446744073709551615ull}, {"message", nullptr}, {"prescriptId", 0}, {"imageId", nullptr}}},
           {"message", ToDAnswerRequestHelper::CreateAnswerMessageRequest("yes"),
            {{"userId", 0}, {"message", "yes"}, {"prescriptId", 0}, {"imageId", nullptr}}},
           {"prepared answer", ToDAnswerRequestHelper::CreateAnswerPrescriptIdRequest(17),
            {{"userId", 0}, {"message", nullptr}, {"prescriptId", 17}, {"imageId", nullptr}}}}) {
    EXPECT_EQ(m.request.roomId, 0) << m.name;
    EXPECT_EQ(Send(m.request).body.at("context"), m.context) << m.name;
  }
}

TEST(TaskToDRecords, AnswersReadTheirKeys) {
  const auto daily = Read<DailyTaskRewardResponse>(R"({"success":true,"nextQuestId":13,"title":"Next","description":"d"})");
  // Holds newTasks with one task and tasks with two empty ones. The predicate expects a size of 1,
  // which proves that the tasks member is filled from newTasks.
  const auto finished = Read<TaskFinishResponse>(R"({"newTasks":[{"taskId":37,"title":"Gifts","isCanCancel":true,
      "subtasks":[{"paramId":"g","count":1,"total":3,"giftIds":[42]}],"prizes":[{"type":1,"count":20}]}],
      "has_tasks":1,"available_daily_tasks":2,"tasks":[{},{}]})");
  // has_tasks is a number rather than a JSON flag, so the predicates compare it with 0 and 1.
  const auto skipped = Read<TaskSkipResponse>(R"({"newTasks":[],"has_tasks":0})");
  // The second top has an empty all list: its object must still exist, with no users in it,
  // because the predicate dereferences it.
  const auto tops = Read<TopListResponse>(R"({"gift":{"all":[{"rank":1,"count":500,"user":{"userId":4}}]},"vorl":{"all":[]}})");
  const auto translation = Read<GetTranslateResponse>(R"({"translation":"Hello","error":""})");
  const auto leaders = Read<ToDGetCompetitionLeaderboardResponse>(R"({"success":true,
      "listMen":[{"user":{"userId":1},"points":30,"place":1,"rankId":5}],"listWomen":[]})");
  const auto matching = Read<GetMatchingListResponse>(R"({"success":true,"list":[{"shortProfile":{"userId":2},"date":1700000000}],
      "counters":{"countOfMatching":3,"countOfUnwatchedMatching":1}})");
  // Product id 16 has to decode to ProductType::LeaguePoints.
  const auto vote = Read<ToDSendVoteResponse>(R"({"success":true,"accruedProducts":[{"id":16,"count":2}]})");
  // type 2 and group 3 become the enum values Text and QuestionGroupFun, whereas the content of
  // activityData is kept as JSON text.
  const auto choice = Read<ToDTutorialRoundChoiceResponse>(R"({"success":true,"activity":{"id":3,"text":"Sing",
      "shortText":"Sing","group":3,"type":2,"activityData":{"prescripts":[{"prescriptId":1,"text":"a"}]},"isAutomatic":true}})");

  const std::vector<ResponseCase> cases = {
      {"daily reward", [&] { return daily.nextQuestId == 13u && daily.title == "Next"; }},
      {"finished tasks under newTasks",
       [&] {
         // at(0) throws when the list is empty, so reading from a wrong key fails the test before
         // the size is compared.
         const auto& t = finished.tasks.at(0);
         // isNeedHelp() is computed, as the text has no such key; it must be true for this task,
         // whose subtask stands at 1 of 3 with gift id 42.
         return finished.tasks.size() == 1 && finished.hasTasks == 1 && finished.availableDailyTasks == 2 &&
                t.isCanCancel && t.isNeedHelp() && t.prizes.at(0).count == 20u;
       }},
      {"skipped tasks under newTasks", [&] { return skipped.tasks.empty() && skipped.hasTasks == 0; }},
      {"tops under gift and vorl, users under all",
       [&] { return tops.giftsTop->users.at(0).user->userId == 4u && tops.vorlesTop->users.empty(); }},
      {"translation", [&] { return translation.translation == "Hello"; }},
      {"leaders", [&] { return leaders.listMen.at(0).rankId == 5 && leaders.listWomen.empty(); }},
      {"matching", [&] { return matching.list.at(0).date == 1700000000u && matching.counters->countOfMatching == 3; }},
      {"vote products", [&] { return vote.accruedProducts.at(0).id == Vorl::ProductType::LeaguePoints; }},
      {"tutorial activity with its data kept whole",
       [&] {
         // activityData is compared as a string, so spacing and key order count: the literal has
         // to match the compact form in the input character for character.
         return choice.activity->type == Vorl::ActivityTypeEnum::Text &&
                choice.activity->group == Vorl::Config::ChoiceGroupEnum::QuestionGroupFun && choice.activity->isAutomatic &&
                choice.activity->activityData.text == R"({"prescripts":[{"prescriptId":1,"text":"a"}]})";
       }},
  };
  CheckResponses(cases);
}

}  // namespace
