/*
 * Checks how a task list derives its statuses and counts from its records, and in which order it
 * announces changes. Short specs become records, the records go into a DailyTaskContext with a
 * Recorder's callbacks, and the test then acts on the list and compares statuses, counts or the
 * recorded event strings. Collect completions are held back by the recorder until a test runs
 * them, so a test can change the record or rebuild the list in between. The last two tests drive a
 * MultiQuestContextService over the same kind of list, adding the active quest, its hints and a
 * group's optional super prize.
 */
#include <gtest/gtest.h>

#include "net/records/PassTasksRecords.h"
#include "data/player/DailyTaskContext.h"
#include "progress/pass/MultiQuestContextService.h"

namespace Vorl {
namespace {

using Config::DailyTaskData;
using Config::MultiDailyTaskData;

// Rows fill this by position, so the field order is part of the tables: {2, 2, 0, false, false} is
// task 2 with 0 of 2 stages, not collected and disabled. A new field belongs at the end, with a
// default.
struct Spec {
  uint32_t id;
  int total;
  int done;
  bool collected = false;
  bool enabled = true;
  DailyTaskType type = DailyTaskType::Regular;
};

// Builds new record objects on each call, so two calls with the same id give separate records. A
// test that needs to reach a record after handing it over does so through the list's own taskData.
TaskDataList Records(const std::vector<Spec>& specs) {
  // The optional starts out holding an empty vector, so no specs means a present but empty list,
  // not an absent one; the push_back below relies on that too.
  std::optional<std::vector<std::shared_ptr<DailyTaskData>>> list{std::vector<std::shared_ptr<DailyTaskData>>{}};
  for (const auto& s : specs) {
    auto d = std::make_shared<DailyTaskData>();
    d->taskId = s.id;
    d->totalStages = s.total;
    d->completedStages = s.done;
    d->rewardCollected = s.collected;
    d->enabled = s.enabled;
    d->type = s.type;
    // The prize is present but has no products, since these tests look at states and events only.
    d->prize = std::make_shared<PrizesBasic>();
    list->push_back(d);
  }
  return Config::TasksDataOf(list);
}

// Everything a list and its tasks announce, in order.
struct Recorder {
  // Plain strings, so a failed comparison prints the whole sequence and an order mistake is
  // readable.
  std::vector<std::string> events;
  CollectTaskReward collect;
  // Completions in the order the collects were asked for. Nothing runs them but the test itself.
  std::vector<std::function<void()>> pendingCompletions;
  ShowTaskDialog show = [this](DailyTaskType t) { events.push_back("dialog " + std::to_string(static_cast<int>(t))); };
  // The callbacks capture this, so a copied Recorder would still write into the one it was copied
  // from. Use it in place, and declare it before the list so that it is destroyed after it.
  Recorder() {
    collect = [this](const TaskDataPtr& d, std::function<void()> done, std::function<void(const std::string&)>) {
      events.push_back("collect " + std::to_string(TaskIdOf(d.get())));
      pendingCompletions.push_back(std::move(done));
    };
  }
  // Attached after the list is built, so what the constructor might raise through these five
  // events is not recorded; dialogs and collects are recorded from the start.
  void Listen(DailyTaskContext& c) {
    c.onStatusUpdate.Add([this] { events.push_back("status"); });
    c.onProgressUpdate.Add([this](uint32_t id) { events.push_back("progress " + std::to_string(id)); });
    c.onTaskCompleted.Add([this](uint32_t id) { events.push_back("completed " + std::to_string(id)); });
    c.onRemovedTask.Add([this](uint32_t id) { events.push_back("removed " + std::to_string(id)); });
    c.onSingleFullTaskDataUpdate.Add([this](uint32_t id) { events.push_back("full " + std::to_string(id)); });
  }
};

// Sets only the id and the stage count. The total comes from the record in the list: pushing 2 for
// {7, 2, 1} completes the task, pushing 1 for {7, 3, 0} does not.
IDailyTaskProgress Progress(uint32_t id, int stages) {
  IDailyTaskProgress p;
  p.taskId = id;
  p.completedStages = stages;
  return p;
}

// The task status rule and the list status rule, case by case.
TEST(DailyTaskContextTest, StatusRulesByTable) {
  struct Row {
    const char* name;
    std::vector<Spec> tasks;
    bool superCollected;
    std::vector<DailyTaskStatus> taskStatuses;  // of the shown tasks
    // In progress while medals are below totalMedals; once they are equal, the super prize flag
    // decides between tasksCompleted and rewardCollected. One collected task beside a disabled,
    // uncollected one is 1 of 2, so still in progress, while an empty list is 0 of 0 and counts as
    // completed.
    DailyTaskStatus listStatus;
    // Medals follow the collected flag even when the stages fall short, whereas completed counts
    // tasks that are done but not collected: {1, 3, 3} gives 0, 1, 1 and {1, 2, 2, true} gives 1,
    // 1, 0.
    int medals, totalMedals, completed;
  };
  using S = DailyTaskStatus;
  const std::vector<Row> rows = {
      {"in progress", {{1, 3, 1}}, false, {S::inProgress}, S::inProgress, 0, 1, 0},
      {"done, not collected", {{1, 3, 3}}, false, {S::tasksCompleted}, S::inProgress, 0, 1, 1},
      {"beyond the stages counts as done", {{1, 3, 5}}, false, {S::tasksCompleted}, S::inProgress, 0, 1, 1},
      {"collected, super prize waiting", {{1, 2, 2, true}}, false, {S::rewardCollected}, S::tasksCompleted, 1, 1, 0},
      {"collected with the super prize", {{1, 2, 2, true}}, true, {S::rewardCollected}, S::rewardCollected, 1, 1, 0},
      {"collected flag without the stages is in progress", {{1, 2, 1, true}}, false, {S::inProgress}, S::tasksCompleted, 1, 1, 0},
      {"disabled records count but are not shown", {{1, 2, 2, true}, {2, 2, 0, false, false}}, false, {S::rewardCollected},
       S::inProgress, 1, 2, 0},
      {"other kinds are left out", {{1, 1, 0}, {2, 1, 1, false, true, DailyTaskType::EventContest}}, false, {S::inProgress},
       S::inProgress, 0, 1, 0},
      {"an empty list is never in progress", {}, false, {}, S::tasksCompleted, 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder r;
    DailyTaskContext list(Records(row.tasks), DailyTaskType::Regular, r.collect, r.show);
    EXPECT_EQ(list.status(), S::rewardCollected) << "not computed before the owner asks";
    // This also computes the list status, as the row's value is expected below without a call to
    // UpdateStatus.
    list.SetRewardCollected(row.superCollected);
    // Has to be an ASSERT: the loop below indexes both lists by the same number.
    ASSERT_EQ(list.dailyTasks().size(), row.taskStatuses.size());
    for (size_t i = 0; i < row.taskStatuses.size(); ++i) EXPECT_EQ(list.dailyTasks()[i]->status(), row.taskStatuses[i]);
    EXPECT_EQ(list.status(), row.listStatus);
    EXPECT_EQ(list.medals(), row.medals);
    EXPECT_EQ(list.totalMedals(), row.totalMedals);
    EXPECT_EQ(list.completedCount(), row.completed);
    EXPECT_TRUE(r.events.empty()) << "creating a list announces nothing: " << r.events.size();
  }
}

// The order of events of a push, a collect and a removal.
TEST(DailyTaskContextTest, EventOrderByTable) {
  struct Row {
    const char* name;
    std::vector<Spec> tasks;
    // Receives the recorder as well, so that a row can run a held completion itself.
    std::function<void(DailyTaskContext&, Recorder&)> act;
    std::vector<std::string> events;
  };
  // An id that is not shown is silent for a push and for a removal, but a full update reports it
  // anyway. For a completing push the dialog comes before the progress and completion events.
  const std::vector<Row> rows = {
      {"a push that completes a task", {{7, 2, 1}},
       [](DailyTaskContext& c, Recorder&) { c.UpdateSingleTaskData(Progress(7, 2)); },
       {"dialog 1", "progress 7", "completed 7"}},
      {"a push that does not complete", {{7, 3, 0}},
       [](DailyTaskContext& c, Recorder&) { c.UpdateSingleTaskData(Progress(7, 1)); }, {"progress 7"}},
      {"a repeated push for a done task opens the list again", {{7, 2, 2}},
       [](DailyTaskContext& c, Recorder&) { c.UpdateSingleTaskData(Progress(7, 2)); },
       {"dialog 1", "progress 7", "completed 7"}},
      {"a push for a task not shown", {{7, 2, 0}},
       [](DailyTaskContext& c, Recorder&) { c.UpdateSingleTaskData(Progress(8, 2)); }, {}},
      {"a collect asks the owner and its completion announces nothing", {{7, 2, 2}},
       [](DailyTaskContext& c, Recorder& r) {
         c.dailyTasks()[0]->CollectReward();
         // The flag goes in before the completion runs, because the completion takes no result and
         // recomputes the status from the record. In the other order the task would still read as
         // done but not collected.
         ShortDataOf(c.dailyTasks()[0]->taskData().get())->SetRewardCollected(true);
         r.pendingCompletions.at(0)();
         EXPECT_EQ(c.dailyTasks()[0]->status(), DailyTaskStatus::rewardCollected);
       },
       {"collect 7"}},
      {"removing a task", {{7, 2, 2}, {8, 2, 0}},
       [](DailyTaskContext& c, Recorder&) {
         // Removal counts as a collect: the record was never marked collected, yet medals go from
         // 0 to 1.
         c.RemoveTask(7);
         EXPECT_EQ(c.dailyTasks().size(), 1u);
         EXPECT_EQ(c.medals(), 1);
       },
       {"status", "removed 7"}},
      {"removing an id not shown changes nothing", {{7, 2, 2}},
       [](DailyTaskContext& c, Recorder&) { c.RemoveTask(9); }, {}},
      {"a full update of an unknown id still reports it", {{7, 2, 0}},
       [](DailyTaskContext& c, Recorder&) {
         auto other = Records({{9, 1, 1}});
         c.UpdateSingleFullTaskData(*other->at(0));
       },
       {"full 9"}},
      {"a full update may move a task back", {{7, 2, 2}},
       [](DailyTaskContext& c, Recorder&) {
         auto lower = Records({{7, 3, 1}});
         c.UpdateSingleFullTaskData(*lower->at(0));
         EXPECT_EQ(c.dailyTasks()[0]->status(), DailyTaskStatus::inProgress);
       },
       {"full 7"}},
      {"removing records shrinks the medals, not the shown tasks", {{7, 2, 0}, {8, 2, 0}},
       [](DailyTaskContext& c, Recorder&) {
         // These are new record objects, so the list cannot be matching them by pointer. The total
         // drops from 2 to 1 while both tasks stay shown.
         c.RemoveTasks(Records({{8, 2, 0}}));
         EXPECT_EQ(c.totalMedals(), 1);
         EXPECT_EQ(c.dailyTasks().size(), 2u);
       },
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder r;
    DailyTaskContext list(Records(row.tasks), DailyTaskType::Regular, r.collect, r.show);
    r.Listen(list);
    row.act(list, r);
    EXPECT_EQ(r.events, row.events);
  }
}

// A collect's answer can arrive after the list has replaced its tasks, so the completion must cope
// with a task that no longer exists.
TEST(DailyTaskContextTest, CompletionAfterTheListWasRebuiltChangesNothing) {
  Recorder r;
  auto records = Records({{7, 1, 1}});
  DailyTaskContext list(records, DailyTaskType::Regular, r.collect, r.show);
  list.dailyTasks()[0]->CollectReward();
  list.UpdateDailyTasksData(Records({}));
  ASSERT_EQ(r.pendingCompletions.size(), 1u);
  r.pendingCompletions[0]();  // the task it would recompute is gone
  EXPECT_TRUE(list.dailyTasks().empty());
}

// Without types taskType stays unset, which lets a test see the default that type() falls back to.
// The hint text carries the quest id, so a hint shows which quest it came from.
std::shared_ptr<Config::MultiQuestsConfig> QuestConfig(const std::vector<Spec>& specs, bool withTypes = true) {
  auto cfg = std::make_shared<Config::MultiQuestsConfig>();
  cfg->quests.emplace();
  for (const auto& s : specs) {
    auto q = std::make_shared<MultiDailyTaskData>();
    q->taskId = s.id;
    q->totalStages = s.total;
    q->completedStages = s.done;
    q->rewardCollected = s.collected;
    q->enabled = s.enabled;
    if (withTypes) q->taskType = s.type;
    q->hints = {"hint " + std::to_string(s.id)};
    cfg->quests->push_back(q);
  }
  return cfg;
}

TEST(MultiQuestContextServiceTest, ActiveQuestAndGroupStatus) {
  const auto T = DailyTaskType::MultiBottleRoom;
  // Quest 1 is already done, quest 2 is open, and quest 3 is open but of another type, so it must
  // never become the active one here.
  auto cfg = QuestConfig({{1, 1, 1, false, true, T}, {2, 2, 0, false, true, T}, {3, 1, 0, false, true, DailyTaskType::MultiToDRoom}});
  Config::MultiQuestsGroupInfo group;
  group.type = T;
  group.superPrize = std::make_shared<PrizesBasic>();
  Recorder r;
  MultiQuestContextService service(cfg->tasksData(), group, r.collect, nullptr, [cfg] { return cfg; });
  std::vector<std::string> events;
  service.onChangeActiveTask.Add([&] { events.push_back("active"); });
  service.onQuestCompleted.Add([&](const std::string& id) { events.push_back("quest " + id); });
  service.onChangedQuestCount.Add([&] { events.push_back("count"); });
  service.onChangeActiveTaskProgress.Add([&] { events.push_back("activeProgress"); });
  // Creating the service picks no active quest; until TrySetActiveTask runs there is neither a
  // statistic name nor a hint.
  EXPECT_EQ(service.GetStatisticPlc(), "");
  EXPECT_EQ(service.hintInfo(), nullptr);
  EXPECT_EQ(service.context()->status(), DailyTaskStatus::inProgress) << "computed at creation";
  EXPECT_TRUE(service.isActive());
  service.TrySetActiveTask();
  EXPECT_EQ(service.GetStatisticPlc(), "2") << "the first quest not yet done";
  ASSERT_NE(service.hintInfo(), nullptr);
  EXPECT_EQ(service.hintInfo()->GetHints(), std::vector<std::string>{"hint 2"});
  service.context()->UpdateSingleTaskData(Progress(2, 1));
  service.context()->UpdateSingleTaskData(Progress(2, 2));
  // The first push only moves quest 2 to 1 of 2. The second completes it, and progress is reported
  // before the completion and the changed count.
  EXPECT_EQ(events, (std::vector<std::string>{"active", "activeProgress", "activeProgress", "quest 2", "count"}));
  EXPECT_EQ(service.GetStatisticPlc(), "") << "the completed quest is forgotten and no other is left";
  // Both removals count as collects, giving 2 medals of 2, so only the super prize is left.
  service.context()->RemoveTask(1);
  service.context()->RemoveTask(2);
  EXPECT_EQ(service.context()->status(), DailyTaskStatus::tasksCompleted) << "the super prize is waiting";
  EXPECT_FALSE(service.isActive());
}

// With no super prize in the group nothing is left to wait for, so 1 medal of 1 ends as
// rewardCollected and not as tasksCompleted.
TEST(MultiQuestContextServiceTest, GroupWithoutSuperPrizeEndsCollected) {
  auto cfg = QuestConfig({{1, 1, 1, true}}, false);
  EXPECT_EQ((*cfg->quests)[0]->type(), DailyTaskType::MultiBottleRoom) << "a quest without a type is a bottle-room quest";
  Config::MultiQuestsGroupInfo group;
  group.type = DailyTaskType::MultiBottleRoom;
  MultiQuestContextService service(cfg->tasksData(), group, nullptr, nullptr, [cfg] { return cfg; });
  EXPECT_EQ(service.context()->status(), DailyTaskStatus::rewardCollected);
  EXPECT_TRUE(service.isActive());
}

}  // namespace
}  // namespace Vorl
