/*
 * Drives three small task views: a room's quest-chain button, a plain button with a counter, and
 * the preview of a super prize. In each of them Initialize binds the parts, stores callbacks where
 * the view has them, and shows the current state. Presses go to the stored callbacks, and an empty
 * callback makes a press do nothing. The query methods read back what the parts show, not the data
 * that was passed in, so their answers depend on an earlier Initialize or SetCount.
 */
#include "progress/pass/TaskButtons.h"

#include "net/records/TaskRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RewardsPanel.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::ARewardItem);

namespace Vorl {

using PassViews::BindComponent;
using Widgets::BindPart;

// ---- The room's quest-chain button

void MultiQuestRoomButton::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindComponent(_counter, root, "_counter");
  BindDeclaredParts(engine::TemplateParts(root));
}

// Shows the state at the time of the call; nothing here subscribes to later changes of the
// service, so a new quest state needs another Initialize. A null service counts as no active quest
// and a finished count of 0.
void MultiQuestRoomButton::Initialize(const MultiQuestService* service, RoomPlayTypeEnum roomPlayType,
                                      std::function<void()> onPressed, std::function<void()> onTasksPressed) {
  BindParts();
  _onPressed = std::move(onPressed);
  _onTasksPressed = std::move(onTasksPressed);
  // Every play type other than todRoom falls to the bottle room's quest group.
  const DailyTaskType type = roomPlayType == RoomPlayTypeEnum::todRoom ? DailyTaskType::MultiToDRoom : DailyTaskType::MultiBottleRoom;
  const MultiQuestContextService* group = service ? service->GetDailyTaskContextService(type) : nullptr;
  const int count = group ? group->questCompleteCount() : 0;
  if (_counter) _counter->SetCount(count);
  // Shown first for the case of an active quest, which returns early below. Without an active
  // quest the decision is made again from the finished count.
  UI::Dialogs::SetShown(_questListBtnContainer, true);
  if (const auto& active = group ? group->GetActiveTaskData() : nullptr) {
    // Server text, shown as it stands.
    if (_mainText) _mainText->SetText(active->title);
    // Stages finished out of all stages: 2 of 5 reads "2/5".
    if (_questListText) _questListText->SetText(std::to_string(active->completedStages) + "/" + std::to_string(active->totalStages));
    return;
  }
  // With no active quest the list button stays only while finished quests are counted: a count of
  // 0 hides it, a count of 1 keeps it with the general task label.
  UI::Dialogs::SetShown(_questListBtnContainer, count > 0);
  if (_mainText) _mainText->SetText(UI::Dialogs::Loc("ostrel_back_to_adventure", "Back to adventure"));
  if (_questListText) _questListText->SetText(UI::Dialogs::Loc("tasks", "Task"));
}

void MultiQuestRoomButton::OnPressed() {
  if (_onPressed) _onPressed();
}

void MultiQuestRoomButton::OnTasksPressed() {
  if (_onTasksPressed) _onTasksPressed();
}

std::string MultiQuestRoomButton::mainText() const { return _mainText ? _mainText->text() : std::string(); }
std::string MultiQuestRoomButton::questListText() const { return _questListText ? _questListText->text() : std::string(); }
bool MultiQuestRoomButton::questListShown() const { return PassViews::IsShown(_questListBtnContainer); }
// A hidden counter gives an empty string, so a number left in its text from earlier is not
// reported as shown.
std::string MultiQuestRoomButton::counterText() const {
  return _counter && _counter->_counterText && PassViews::IsShown(_counter) ? _counter->_counterText->text() : std::string();
}

// ---- A task button with a counter

void DailyTaskButton::BindParts() {
  BindComponent(_counter, sceneObject(), "_counter");
  // BindParts runs on creation, in Initialize and in SetCount. This return keeps the click
  // listener from being added again, which would call the handler several times for one click.
  if (_button) return;
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button) _button->onClick.AddListener([self = weak<DailyTaskButton>()] {
    if (auto* b = self.get()) b->OnButtonPressed();
  });
}

void DailyTaskButton::Initialize(std::function<void()> onButtonPressed) {
  BindParts();
  // The listener reads this member at the time of the click, so calling Initialize again replaces
  // the handler without touching the listener.
  _onButtonPressed = std::move(onButtonPressed);
}

void DailyTaskButton::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
}

// Binds first, so a count may be set before Initialize has been called.
void DailyTaskButton::SetCount(int count) {
  BindParts();
  if (_counter) _counter->SetCount(count);
}

// ---- The super prize's preview

void DailyTaskSuperPrizePanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_playerAvatar, root, "_playerAvatar");
}

// The two halves of the prize are handled apart: the first product goes to the item view, the
// first of the goods to the avatar in the frame. The plus icon is hidden when either half is
// missing. A null prize hides both halves.
void DailyTaskSuperPrizePanel::Initialize(const std::shared_ptr<PrizesBasic>& superPrize) {
  BindParts();
  const bool products = superPrize && !superPrize->products.empty();
  if (products && _productViewAdditionalImage) {
    _productViewAdditionalImage->SetActive(true);
    _productViewAdditionalImage->Initialize(superPrize->products.front());
  } else {
    if (_productViewAdditionalImage) _productViewAdditionalImage->SetActive(false);
    UI::Dialogs::SetShown(_plusIcon, false);
  }
  if (!superPrize || superPrize->goods.empty()) {
    UI::Dialogs::SetShown(_frame, false);
    UI::Dialogs::SetShown(_plusIcon, false);
    return;
  }
  UI::Dialogs::SetShown(_frame, true);
  // The cosmetic on the player's own photo.
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // The read-only profile is asked for only once the player's stats exist and carry a user id.
  // Until then the frame is shown but the avatar is not initialised here.
  ProfileReadOnly* own = stats && stats->profile().userId ? PlayerStats::readOnly()->profile() : nullptr;
  if (_playerAvatar && own) _playerAvatar->Initialize(own, &superPrize->goods.front(), nullptr, false);
}

bool DailyTaskSuperPrizePanel::productShown() const { return PassViews::IsShown(_productViewAdditionalImage); }
bool DailyTaskSuperPrizePanel::plusShown() const { return PassViews::IsShown(_plusIcon); }
bool DailyTaskSuperPrizePanel::frameShown() const { return PassViews::IsShown(_frame); }

}  // namespace Vorl

namespace {
// Registers the three components under their names as the constant is initialised.
[[maybe_unused]] const bool kTaskButtonsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MultiQuestRoomButton>("MultiQuestRoomButton");
  engine::ComponentRegistry::Register<Vorl::DailyTaskButton>("DailyTaskButton");
  engine::ComponentRegistry::Register<Vorl::DailyTaskSuperPrizePanel>("DailyTaskSuperPrizePanel");
  return true;
}();
}  // namespace
