/*
 * Shows what a player has to finish before a personal dialog opens, either as single quests or as
 * groups of goals, and turns a press on one of them into a request to join the other user. Fill
 * clears the old rows, picks the title, then instantiates one row per quest and hands each the
 * same press callback. A press travels from the row through the dialog view to the model, which
 * calls the opener's joinToUser, sends the statistic and hides the dialog. Whether the user can be
 * reached is decided once in Fill and passed down, so rows never work it out themselves.
 */
#include "dialogs/social/DialogLockQuestsDialog.h"

#include <string>

#include "core/mapping/RecordMapping.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

using Network::DialogLockTransitionType;
using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
namespace {

// The {userName} token must stay spelled exactly as in Fill, which substitutes the name by that
// key.
constexpr const char* kDefaultTitle = "To access personal dialog with {userName}, complete all tasks";

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The row views copy it as their icon list when they have none of their own.
const std::vector<DialogLockIconInfo>& LockButtonIcons() {
  static const std::vector<DialogLockIconInfo> icons = {{"emoji:🎁", DialogLockTransitionType::Gift},
                                                        {"emoji:💬", DialogLockTransitionType::Chat},
                                                        {"emoji:💋", DialogLockTransitionType::Vorl},
                                                        {"emoji:👍", DialogLockTransitionType::TodLike}};
  return icons;
}

// Names the lock type for the button statistic; a type outside the two known ones is sent as its
// number, so it still shows up.
std::string LockTypeName(int32_t type) {
  if (type == DialogLockQuestsDialog::kQuestList) return "QuestList";
  if (type == DialogLockQuestsDialog::kMultiQuest) return "MultiQuest";
  return std::to_string(type);
}

std::string TransitionName(DialogLockTransitionType type) {
  const char* name = Records::EnumName(type);
  // A value with no enum name falls back to its number, because building a std::string from a null
  // pointer is undefined.
  return name ? name : std::to_string(static_cast<int>(type));
}

std::string LockProgressText(int32_t current, int32_t total) { return std::to_string(current) + " / " + std::to_string(total); }

// A total of 0 has no fraction: such a quest counts as done and its bar is full.
float LockProgressFill(int32_t current, int32_t total) {
  if (total <= 0) return 1.0f;
  // The cast comes before the division, as 2 / 5 in integers would give 0 instead of 0.4. Progress
  // past the total is clamped: 7 of 5 gives 1.4 and fills the bar to 1, while the text beside it
  // still reads "7 / 5".
  const float fill = static_cast<float>(current) / static_cast<float>(total);
  return fill < 0 ? 0 : (fill > 1 ? 1 : fill);
}

// Adds the click listener at most once per view. Initialize may run again on the same view, and a
// second listener would make one click fire twice. The flag is taken by reference so that the view
// remembers it.
void HookButton(engine::Button* button, bool& hooked, engine::Component* owner, std::function<void()> press) {
  if (!button || hooked) return;
  hooked = true;
  button->onClick.AddListener(std::move(press));
  (void)owner;
}

// Gallery data covering the row states: a finished quest (1 of 1), one under way (2 of 5) and one
// not begun (0 of 1). The tags in the first name show that player text is escaped in the title,
// and the goal with an empty description shows the row without that line.
DialogLockQuestsDialogShowParameters LockSample(int32_t type, bool reachable) {
  DialogLockQuestsDialogShowParameters p;
  p.profile = std::make_shared<ShortProfile>();
  p.profile->userId = 4242;
  p.profile->firstName = "<b>Mira</b>";
  p.type = type;
  p.canJoinToUser = reachable;
  p.quests = {{{1, 1}, DialogLockTransitionType::Gift, "Send a gift"},
              {{2, 5}, DialogLockTransitionType::Chat, "Chat in the room"},
              {{0, 1}, DialogLockTransitionType::Vorl, "Vorl each other"}};
  Network::DialogLockMultiQuest group;
  group.currentProgress = 1;
  group.totalProgress = 3;
  group.goals = {{DialogLockTransitionType::TodLike, "Like an answer", "In truth or dare"},
                 {DialogLockTransitionType::Gift, "Send a gift", ""}};
  p.multiQuests = {group};
  return p;
}

}  // namespace

VORL_DIALOG_RESOURCE(DialogLockQuestsDialog, "DialogLockQuestsDlg", DialogLockQuestsDialogView)
VORL_GALLERY_SAMPLE(DialogLockQuestsDialog, "quests", [] { return std::any(LockSample(DialogLockQuestsDialog::kQuestList, true)); })
VORL_GALLERY_SAMPLE(DialogLockQuestsDialog, "multi_not_in_room",
                    [] { return std::any(LockSample(DialogLockQuestsDialog::kMultiQuest, false)); })

std::string DialogLockIconOf(const std::vector<DialogLockIconInfo>& icons, DialogLockTransitionType type) {
  // The first matching entry wins; a type with no entry yields an empty sprite name.
  for (const DialogLockIconInfo& icon : icons)
    if (icon.type == type) return icon.sprite;
  return {};
}

// ---- A single quest

void DialogLockQuestView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Fills in the shared icons only when the list is empty, so a list set earlier is kept.
  if (_btnSprites.empty()) _btnSprites = LockButtonIcons();
}

void DialogLockQuestView::OnCreated() { BindParts(); }

void DialogLockQuestView::Initialize(bool isActive, const Network::DialogLockQuest& quest, DialogLockPressed onPressed) {
  // Bound here as well as in OnCreated, so filling the row does not depend on OnCreated having run
  // first.
  BindParts();
  _type = quest.transitionType;
  SetText(_title, quest.title);
  SetText(_progressText, LockProgressText(quest.currentProgress, quest.totalProgress));
  if (_progressBar) _progressBar->SetFillAmount(LockProgressFill(quest.currentProgress, quest.totalProgress));
  if (_btnIcon) _btnIcon->SetSprite(DialogLockIconOf(_btnSprites, _type));
  // Both overlays are hidden first and at most one is shown again, so a refilled row keeps nothing
  // from its last state. Completion outranks reachability: a finished quest shows the completed
  // image even when the user cannot be reached.
  SetShown(_inactiveBtnImage, false);
  SetShown(_completedBtnImage, false);
  _completed = quest.currentProgress >= quest.totalProgress;
  // Drops the handler of an earlier fill; a new one is stored only for an unfinished quest with a
  // reachable user.
  _onPressed = nullptr;
  if (!_completed) {
    SetShown(_inactiveBtnImage, !isActive);
    if (isActive) _onPressed = std::move(onPressed);
  } else {
    SetShown(_completedBtnImage, true);
    if (_progressText) _progressText->SetColor(_completedTxtColor);
  }
  // The button's state follows the stored handler, so this must come after the handler is decided.
  if (_button) _button->SetInteractable(static_cast<bool>(_onPressed));
  // The listener looks up the view and its current handler at click time, which is why hooking it
  // once is enough. The weak handle makes a click do nothing once the view is gone.
  HookButton(_button, _hooked, this, [self = weak<DialogLockQuestView>()] {
    if (auto* v = self.get()) v->Press();
  });
}

void DialogLockQuestView::Press() {
  if (_onPressed) _onPressed(_type);
}

// ---- A goal of a group

void DialogLockQuestGoalView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_btnSprites.empty()) _btnSprites = LockButtonIcons();
  if (_questSprites.empty()) _questSprites = LockButtonIcons();
}

void DialogLockQuestGoalView::OnCreated() { BindParts(); }

void DialogLockQuestGoalView::Initialize(bool isActive, const Network::DialogLockMultiQuestGoal& goal, DialogLockPressed onPressed) {
  BindParts();
  _type = goal.transitionType;
  if (_btnIcon) _btnIcon->SetSprite(DialogLockIconOf(_btnSprites, _type));
  if (_questIcon) _questIcon->SetSprite(DialogLockIconOf(_questSprites, _type));
  SetText(_title, goal.title);
  // An empty description hides its line, and the text is then left untouched.
  SetShown(_description, !goal.description.empty());
  if (!goal.description.empty()) SetText(_description, goal.description);
  SetShown(_inactiveBtnImage, !isActive);
  // A goal has no completion of its own: an active one stays pressable.
  _onPressed = isActive ? std::move(onPressed) : nullptr;
  if (_button) _button->SetInteractable(static_cast<bool>(_onPressed));
  HookButton(_button, _hooked, this, [self = weak<DialogLockQuestGoalView>()] {
    if (auto* v = self.get()) v->Press();
  });
}

void DialogLockQuestGoalView::Press() {
  if (_onPressed) _onPressed(_type);
}

// ---- A group

void DialogLockMultiQuestView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_questGoalPrefab) _questGoalPrefab = engine::Prefabs::FindTemplate(root, "_questGoalPrefab");
}

void DialogLockMultiQuestView::OnCreated() { BindParts(); }

void DialogLockMultiQuestView::Initialize(bool isActive, const Network::DialogLockMultiQuest& multiQuest, DialogLockPressed onPressed) {
  BindParts();
  SetText(_progressText, LockProgressText(multiQuest.currentProgress, multiQuest.totalProgress));
  if (_progressBar) _progressBar->SetFillAmount(LockProgressFill(multiQuest.currentProgress, multiQuest.totalProgress));
  // Goals of an earlier fill are destroyed before the list is cleared, since the list is how this
  // view finds them again.
  for (DialogLockQuestGoalView* goal : _goals) engine::SceneObject::Destroy(goal->sceneObject());
  _goals.clear();
  // Without a prefab or container the group still shows its progress, just with no goals under it.
  if (!_questGoalPrefab || !_container) return;
  for (const Network::DialogLockMultiQuestGoal& goal : multiQuest.goals) {
    engine::SceneObject* made = engine::Instantiate(_questGoalPrefab, _container);
    if (!made) continue;
    made->SetActive(true);
    auto* view = made->FindComponent<DialogLockQuestGoalView>();
    if (!view) continue;
    // The callback is copied rather than moved, because each further goal in the loop needs it
    // too.
    view->Initialize(isActive, goal, onPressed);
    _goals.push_back(view);
  }
}

// ---- Model

void DialogLockQuestsDialog::OnParameter(const DialogLockQuestsDialogShowParameters& p) {
  _profile = p.profile;
  _lockType = p.type;
  // Allows one join again for the new showing.
  _joined = false;
  _customStatRef = p.profile ? std::to_string(p.profile->userId) : std::string();
}

void DialogLockQuestsDialog::JoinToUserByQuestButton(DialogLockTransitionType transitionType) {
  // Further presses are ignored after the first, so a double click cannot send two joins or two
  // statistics. The flag is set before the callback runs, which also covers a press arriving from
  // inside it.
  if (_joined) return;
  _joined = true;
  if (_parameter.joinToUser && _profile) _parameter.joinToUser(_profile->userId, statsName(), transitionType);
  // The statistic goes out and the dialog hides even when there is no callback or profile to join
  // with. For a quest list the name is "QuestList_" followed by the transition's name.
  SendPopupButtonClick(LockTypeName(_lockType) + "_" + TransitionName(transitionType));
  if (auto* view = _view()) view->Hide();
}

// ---- View

void DialogLockQuestsDialogView::Clear() {
  for (DialogLockQuestView* v : _questViews) engine::SceneObject::Destroy(v->sceneObject());
  for (DialogLockMultiQuestView* v : _multiQuestViews) engine::SceneObject::Destroy(v->sceneObject());
  _questViews.clear();
  _multiQuestViews.clear();
}

void DialogLockQuestsDialogView::Fill(const DialogLockQuestsDialogShowParameters& p) {
  Clear();
  // Being in the same room or being able to join is enough for the rows to be pressable.
  const bool isActive = p.inSameRoom || p.canJoinToUser;
  // An unreachable user takes precedence over the lock type, so both kinds share the same title in
  // that case.
  const char* key = !isActive                                        ? "ostrel_dialogs_lock_quests_not_in_room"
                    : p.type == DialogLockQuestsDialog::kQuestList ? "ostrel_dialogs_lock_quests_title"
                                                                     : "ostrel_dialog_lock_quests_title_alt";
  // The name is the player's own text: the formatter escapes it into our markup.
  const std::string name = p.profile ? p.profile->firstName : std::string();
  _title->SetMarkup(engine::Markup::Format(Loc(key, kDefaultTitle), {{"{userName}", name}}));
  SetShown(_notActiveBubble, !isActive);

  auto self = weak<DialogLockQuestsDialogView>();
  // Rows keep copies of this callback, so it holds the view weakly instead of a raw pointer.
  DialogLockPressed pressed = [self](DialogLockTransitionType type) {
    if (auto* view = self.get()) view->OnJoinToUserPressed(type);
  };
  engine::TemplateParts parts(sceneObject());
  if (p.type == DialogLockQuestsDialog::kQuestList) {
    engine::SceneObject* prefab = parts.GetTemplate("_questPrefab");
    for (const Network::DialogLockQuest& quest : p.quests) {
      engine::SceneObject* made = prefab ? engine::Instantiate(prefab, _container) : nullptr;
      auto* view = made ? made->FindComponent<DialogLockQuestView>() : nullptr;
      // Every row comes from the same prefab, so if one cannot be made the rest are not tried.
      if (!view) break;
      made->SetActive(true);
      view->Initialize(isActive, quest, pressed);
      _questViews.push_back(view);
    }
  } else if (p.type == DialogLockQuestsDialog::kMultiQuest) {
    engine::SceneObject* prefab = parts.GetTemplate("_multiQuestPrefab");
    for (const Network::DialogLockMultiQuest& quest : p.multiQuests) {
      engine::SceneObject* made = prefab ? engine::Instantiate(prefab, _container) : nullptr;
      auto* view = made ? made->FindComponent<DialogLockMultiQuestView>() : nullptr;
      if (!view) break;
      made->SetActive(true);
      view->Initialize(isActive, quest, pressed);
      _multiQuestViews.push_back(view);
    }
  }
}

void DialogLockQuestsDialogView::OnJoinToUserPressed(DialogLockTransitionType transitionType) {
  if (auto* model = _model()) model->JoinToUserByQuestButton(transitionType);
}

}  // namespace Vorl::FeatureDialogs

namespace {
// The bool exists for its initializer, which registers the row views during static initialization
// under the names given here.
[[maybe_unused]] const bool kDialogLockViewsRegistered = [] {
  using namespace Vorl::FeatureDialogs;
  engine::ComponentRegistry::Register<DialogLockQuestView>("DialogLockQuestView");
  engine::ComponentRegistry::Register<DialogLockQuestGoalView>("DialogLockQuestGoalView");
  engine::ComponentRegistry::Register<DialogLockMultiQuestView>("DialogLockMultiQuestView");
  return true;
}();
}  // namespace
