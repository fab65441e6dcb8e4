#pragma once
// The task list's cards as plain data: which task each card shows, where it stands and how tall
// the list is, and the timed moves a change of the task list plays, stepped frame by frame. A
// taken or skipped task's card slides out to the right, the cards below move up into its place
// and the list's height follows 2 s later; when the server's answer brings new tasks, their cards
// are appended at the bottom, the height changes at once and, once the cards have moved up, the
// new cards slide in from the right. Cards are matched to tasks by task id only; the shown order
// is kept. The dialog's view mirrors the positions onto its card objects.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vorl::FeatureDialogs {

class TaskListCards {
 public:
  // One task as the list needs it: its id and the height its card takes.
  struct Entry {
    uint32_t taskId = 0;
    float height = 0;
  };
  struct Card {
    uint32_t taskId = 0;
    float height = 0;
    // Horizontal position: 0 in the list, the list's width just right of it.
    float x = 0;
    // Vertical position: downwards as negative values.
    float y = 0;
    bool active = true;
  };
  struct Layout {
    float topOffset = 10;
    float bottomOffset = 10;
    float tasksOffset = 10;
    float listWidth = 560;
    float placeholderHeight = 220;
    float animationHorTime = 0.4f;
    float animationVertTime = 0.4f;
    // How long after the cards start moving up the list's height follows a removal.
    float heightDelayAfterRemoval = 2.0f;
  };
  // Maps the share of a move's time (0..1) to the share of its way; the default eases in and out.
  using Curve = std::function<float(float)>;

  TaskListCards();
  TaskListCards(Layout layout, Curve horCurve, Curve verCurve);

  // The cards of `tasks`, in order, at their slots; the list's height at once.
  void Setup(const std::vector<Entry>& tasks);
  // The tasks, in list order, whose id no shown card has.
  std::vector<Entry> FindNewTasks(const std::vector<Entry>& tasks) const;
  // The player took or skipped the task: its card slides out and the rest move up.
  void RemoveTaskAndUpdateDialogWithAnimation(uint32_t taskId);
  // The task list changed (a merged answer): new tasks get cards that slide in once the running
  // removal allows it.
  void OnTasksUpdated(const std::vector<Entry>& tasks);
  // One frame of every running move.
  void Step(float dt);

  float GetWidgetPositionY(size_t index) const;
  // The list's height for the shown cards, or the placeholder's when there is no task.
  float CalculateDialogSize() const;
  const std::vector<Card>& cards() const { return _tasksWidgets; }
  // Cards that left the list, kept for the next new task; the last slides out while it moves.
  const std::vector<Card>& pool() const { return _tasksWidgetsPool; }
  float height() const { return _height; }
  bool placeholderShown() const { return _placeholderShown; }
  // The placeholder's opacity: it fades in when the last task leaves the list.
  float placeholderAlpha() const { return _placeholderAlpha; }
  // The taken card while it slides out, or null.
  const Card* slidingOut() const { return removeWidgetRoutine ? &removeWidgetRoutine->card : nullptr; }
  // Some move is still running or waiting for its turn.
  bool animating() const;
  const Card* Find(uint32_t taskId) const;

 private:
  // One timed move: p runs over the curve from the move's start to its end.
  struct Move {
    float t = 0;
    float duration = 0;
    bool Running() const { return t < duration; }
  };
  struct SlideOut : Move {
    Card card;
    float begin = 0;
  };
  struct MoveUp : Move {
    std::vector<std::pair<uint32_t, float>> begins;
  };
  struct HeightChange : Move {
    float begin = 0;
    float target = 0;
    bool waitedFrame = false;
  };
  struct SlideIn : Move {
    std::vector<uint32_t> taskIds;
    float begin = 0;
  };

  std::vector<Card> CreateWidgetsWithNewTasks(const std::vector<Entry>& tasks);
  void CalculateWidgetsYPosition();
  void StartHeightChange();
  // One frame of each move, in the order the moves follow one another.
  void RemoveTaskWidgetWithAnimation(float dt);
  void UpdateTasks();
  void ReplaceCurrentTasksWithAnimation(float dt);
  void ShowNewTasksWithAnimation(float dt);
  void UpdateDialogHeightWithAnimation(float dt);
  void ShowPlaceholderWithAnimation(float dt);
  float Eased(const Curve& curve, float share) const;
  Card* FindCard(uint32_t taskId);

  Layout _layout;
  Curve _horCurve, _verCurve;
  std::vector<Card> _tasksWidgets;
  std::vector<Card> _tasksWidgetsPool;
  // The slot each shown card moves to, top to bottom.
  std::vector<float> widgetsYPosition;
  std::vector<Entry> _tasks;
  float _height = 0;
  bool _placeholderShown = false;
  float _placeholderAlpha = 1;

  // The moves under way; each is cleared as it ends.
  std::optional<SlideOut> removeWidgetRoutine;
  std::optional<MoveUp> replaceCurrentTasksRoutine;
  std::optional<HeightChange> updateDialogHeightRoutine;
  std::optional<SlideIn> _showNewTasks;
  std::optional<Move> _placeholderFade;
  // Seconds until a removal's height change starts; none when no removal waits for one.
  std::optional<float> _removalHeightDelay;
  // A list update waiting for the slide-out (then its cards are made) or the move-up (then they
  // slide in).
  std::optional<std::vector<Entry>> _waitingUpdate;
  std::vector<uint32_t> _newCardsWaiting;
};

}  // namespace Vorl::FeatureDialogs
