// The story's tasks from the table, in the app against the sandbox's story: the energy and a row
// per task; a task's start makes it the pursued one and closes the list; with every task
// collected only the placeholder shows.
#include "app/room/RoomScreenTestSupport.h"
#include "games/story/DailyTaskStgService.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlTasksDialog.h"
#include "net/records/SaveTheGirlRecords.h"
#include "progress/pass/SaveTheGirlTasksPanel.h"
#include "ui/widgets/TaskListPanelView.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/StoryRoutes.h"

namespace startup_test {
namespace {

// Each test gets its own story, which fills both the routes and the options snapshot. A test
// changes it before Start, then opens the list through the room's model and reads the outcome from
// the view or the controller.
class StoryTasksDialogEndToEndTest : public RoomScreenTableTest {
 protected:
  // The story goes into the snapshot before EnterTable starts the app. A failed assertion in
  // EnterTable only ends that call, so tests wrap Start in ASSERT_NO_FATAL_FAILURE.
  void Start() {
    story.now = static_cast<uint64_t>(world.options.serverTime);
    sandbox::InstallStoryRoutes(server, socket, story);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutStoryIntoOptions(snapshot, story);
    sandbox::SetOptionsSnapshot(server, snapshot);
    EnterTable();
  }
  // Null if no dialog comes within 300 frames (5 s at 60 a second) or its view has another type,
  // so callers check the result first.
  Vorl::SaveTheGirlTasksDialogView* Open() {
    Model()->SaveTheGirlTasksDialogOpen();
    if (!StepUntil([&] { return Dialog<Vorl::SaveTheGirlTasksDialog>() != nullptr; }, 300)) return nullptr;
    return dynamic_cast<Vorl::SaveTheGirlTasksDialogView*>(Dialog<Vorl::SaveTheGirlTasksDialog>()->view());
  }
  Vorl::SaveTheGirlController& Story() { return *initializer->game().saveTheGirlController; }

  sandbox::StoryWorld story;
};

TEST_F(StoryTasksDialogEndToEndTest, AStartedTaskBecomesThePursuedOneAndTheListCloses) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto* view = Open();
  auto* panel = view ? dynamic_cast<Vorl::SaveTheGirlTasksPanel*>(view->tasksPanel()) : nullptr;
  ASSERT_TRUE(panel);
  const auto& rows = panel->items();
  ASSERT_EQ(rows.size(), story.tasks.size());
  EXPECT_FALSE(panel->placeHolderShown());
  Vorl::DailyTaskItem* first = rows.front();
  ASSERT_TRUE(first && first->goButton());
  first->goButton()->Click();
  // The second press comes before another frame runs; the start and the closing must bear it.
  first->goButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::SaveTheGirlTasksDialog>() == nullptr; }, 300)) << "the list closes";
  const auto active = Story().dailyTaskStgService().GetActiveTask();
  ASSERT_TRUE(active) << "the started task is the pursued one";
  // The id has to be a key of the story's tasks; which row it came from is left open.
  EXPECT_TRUE(story.tasks.count(static_cast<uint32_t>(active->taskId)) == 1) << active->taskId;
}

TEST_F(StoryTasksDialogEndToEndTest, WithEveryTaskCollectedOnlyThePlaceholderShows) {
  // Done before Start, which builds the snapshot from these values: a task with a total of 3
  // counts as 3 done and collected.
  for (auto& [id, task] : story.tasks) {
    task.done = task.total;
    task.collected = true;
  }
  ASSERT_NO_FATAL_FAILURE(Start());
  auto* view = Open();
  ASSERT_TRUE(view && view->tasksPanel());
  EXPECT_TRUE(view->tasksPanel()->placeHolderShown());
  // The list must also close from its placeholder state, with no task to start.
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::SaveTheGirlTasksDialog>() == nullptr; }, 300));
}

}  // namespace
}  // namespace startup_test
