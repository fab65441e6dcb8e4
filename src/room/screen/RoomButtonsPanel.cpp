/*
 * Decides which activity buttons stand beside the table and what each press does. The room view
 * hands over the services and actions first; each UpdateButtons then stores the room type, asks
 * the services what is running, and shows or hides every element by a fixed precedence. The
 * feature tiles found on or inside those elements are fed last, because some of them are filled
 * only while their element is shown. Buttons are looked up again on each update and may be null,
 * so each use checks for that.
 */
#include "room/screen/RoomButtonsPanel.h"

#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/TaskRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/dating/DatingRoutesRoomButton.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/MiniGameDailyTaskService.h"
#include "games/room_games/ToDCompetitionRoomButton.h"
#include "games/room_games/ToDCompetitionService.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "games/room_games/ToDRoomButton.h"
#include "games/story/StgRoomButton.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/TaskButtons.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pass/WinStreakViews.h"
#include "progress/pets/PetsController.h"
#include "ui/widgets/effects/PetsLobbyTile.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Room::RoomActivityButton);

namespace Vorl::Room {

// ---- One button

void RoomActivityButton::OnCreated() {
  // The parts have to be bound before the fallback below, since `_innerButton` is empty until
  // then.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::Button* button = sceneObject()->FindComponent<engine::Button>();
  if (!button) button = _innerButton;
  if (button) button->onClick.AddListener([this] { Press(); });
}

// Both actions are replaced on every call. Leaving out `onTasksPressed` therefore clears a task
// action from an earlier Show, and PressTasks then does nothing.
void RoomActivityButton::Show(std::function<void()> onPressed, std::function<void()> onTasksPressed) {
  _onPressed = std::move(onPressed);
  _onTasksPressed = std::move(onTasksPressed);
  sceneObject()->SetActive(true);
}

void RoomActivityButton::Hide() { sceneObject()->SetActive(false); }

bool RoomActivityButton::isShown() const { return sceneObject()->isActive(); }

// A hidden button ignores its press, and so does one that was given no action. Hide leaves the
// stored actions in place, so this check is what keeps them from running.
void RoomActivityButton::Press() {
  if (isShown() && _onPressed) _onPressed();
}

void RoomActivityButton::PressTasks() {
  if (isShown() && _onTasksPressed) _onTasksPressed();
}

// ---- The column

void RoomButtonsPanel::OnCreated() { BindParts(); }

// Runs at creation, on every UpdateButtons and on every elements() call, so a button made late is
// picked up at the next of these.
void RoomButtonsPanel::BindParts() {
  // The column's buttons may be made after the column itself: what is missing is looked for again.
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// The order is part of the contract: petsLobbyButton() reads index 1 and toDRoomButton() index 4,
// so a new element must not shift those two. Entries are null for buttons that were not found. The
// const_cast lets this const getter bind late buttons before it answers.
std::vector<RoomActivityButton*> RoomButtonsPanel::elements() const {
  const_cast<RoomButtonsPanel*>(this)->BindParts();
  return {_datingRoutesRoomButton, _petsLobbyButton, _saveTheGirlButton, _carromRoomButton,
          _toDRoomButton,          _toDCompetitionButton, _multiQuestButton, _winStreakRoomButton};
}

// Only stores and switches the whole panel. The buttons keep the actions they were last shown with
// until the next UpdateButtons hands out the new ones.
void RoomButtonsPanel::Setup(bool isEnabled, Actions actions) {
  _isEnabled = isEnabled;
  _onPetsButtonPressed = std::move(actions.onPetsButtonPressed);
  _onStgPressed = std::move(actions.onStgPressed);
  _onDatingRoutesPressed = std::move(actions.onDatingRoutesPressed);
  _onStgTasksPressed = std::move(actions.onStgTasksPressed);
  _onCarromPressed = std::move(actions.onCarromPressed);
  _onCarromTasksPressed = std::move(actions.onCarromTasksPressed);
  _onToDTaskPressed = std::move(actions.onToDTaskPressed);
  _onToDCompetitionPressed = std::move(actions.onToDCompetitionPressed);
  _onMultiQuestPressed = std::move(actions.onMultiQuestPressed);
  _onMultiQuestTaskPressed = std::move(actions.onMultiQuestTaskPressed);
  _onWinStreakPressed = std::move(actions.onWinStreakPressed);
  sceneObject()->SetActive(isEnabled);
}

bool RoomButtonsPanel::isWinStreakButtonActive() const { return _services.winStreakService && _services.winStreakService->isActive(); }

// A multi-quest counts only in the kind of room its task type belongs to: an active MultiToDRoom
// quest gives false here while the stored room type is bottleRoom.
bool RoomButtonsPanel::isMultiQuestToDActive() const {
  return _services.multiQuestService && _services.multiQuestService->IsActive(Config::DailyTaskType::MultiToDRoom) &&
         _roomPlayTypeEnum == RoomPlayTypeEnum::todRoom;
}

bool RoomButtonsPanel::isMultiQuestBottleActive() const {
  return _services.multiQuestService && _services.multiQuestService->IsActive(Config::DailyTaskType::MultiBottleRoom) &&
         _roomPlayTypeEnum == RoomPlayTypeEnum::bottleRoom;
}

bool RoomButtonsPanel::isTodTasksButtonActive() const {
  return _services.toDDailyTaskService && _services.toDDailyTaskService->isActive() && _roomPlayTypeEnum == RoomPlayTypeEnum::todRoom;
}

bool RoomButtonsPanel::isTodCompetitionButtonActive() const {
  return _services.toDCompetitionService && _services.toDCompetitionService->isActive &&
         _roomPlayTypeEnum == RoomPlayTypeEnum::todRoom;
}

// Needs the feature switched on, a routes record, a current location and available progress; the
// first one lacking gives false.
bool RoomButtonsPanel::DatingRoutesProgressAvailable() const {
  const GameConfig* config = _services.gameConfig;
  if (!config || !config->datingRoutesEnabled()) return false;
  const auto routes = config->datingRoutesConfig();
  return routes && !routes->currentLocationId.empty() && routes->isProgressAvailable;
}

bool RoomButtonsPanel::MiniGameTasksActive() const {
  return _services.miniGameDailyTaskService && _services.miniGameDailyTaskService->isActive();
}

// Either story service is enough for the story button. Compare `visibleStg` in UpdateButtons,
// which asks the first service alone.
bool RoomButtonsPanel::StgActive() const {
  return (_services.dailyTaskStgService && _services.dailyTaskStgService->isActive()) ||
         (_services.dailyTaskHiddenStgService && _services.dailyTaskHiddenStgService->isActive());
}

// Precedence: a win streak hides every other element. Next comes a multi-quest, beside which only
// carrom may stay. Example: in a todRoom with tasks and competition both active, and no streak or
// multi-quest, the competition button shows while the task, dating, story and pets buttons hide;
// carrom still follows its own service.
void RoomButtonsPanel::UpdateButtons(RoomPlayTypeEnum roomPlayType) {
  BindParts();
  // Stored before the enabled check, so the public is...Active() queries answer for the current
  // room even while the panel is disabled. It must also precede the queries below, which read it.
  _roomPlayTypeEnum = roomPlayType;
  if (!_isEnabled) return;
  const bool winStreak = isWinStreakButtonActive();
  const bool multiQuest = isMultiQuestButtonActive();
  const bool todTasks = isTodTasksButtonActive();
  const bool todCompetition = isTodCompetitionButtonActive();
  const bool datingProgress = DatingRoutesProgressAvailable();
  const bool miniGameTasks = MiniGameTasksActive();
  // The competition hides the task button whatever the room, not only in its own rooms.
  const bool competitionAnywhere = _services.toDCompetitionService && _services.toDCompetitionService->isActive;
  // Pets give way only to this service. With just the hidden story service active, the story
  // button and the pets tile can show together.
  const bool visibleStg = _services.dailyTaskStgService && _services.dailyTaskStgService->isActive();
  // Takes a missing button as nothing to do. Elements shown without a fourth argument get an empty
  // task action.
  auto show = [](RoomActivityButton* element, bool shown, std::function<void()> onPressed, std::function<void()> onTasks = {}) {
    if (!element) return;
    if (shown) element->Show(std::move(onPressed), std::move(onTasks));
    else element->Hide();
  };

  show(_datingRoutesRoomButton, !winStreak && !multiQuest && !todCompetition && datingProgress, _onDatingRoutesPressed);
  if (_datingRoutesRoomButton && _datingRoutesRoomButton->isShown())
    if (auto* routes = _datingRoutesRoomButton->sceneObject()->FindComponent<DatingRoutesRoomButton>())
      routes->Initialize(_services.datingRoutesController);
  // The pets element is set up in every case and told whether to show.
  const bool pets = _services.petsController && _services.petsController->isEnabled && !datingProgress && !visibleStg &&
                    !miniGameTasks && !todTasks && !todCompetition && !winStreak && !multiQuest;
  // Show comes first even when the tile must stay hidden, because it is the call that stores the
  // press action; Hide then switches the object off. The tile is refreshed in both cases and
  // learns from `pets` which one applies.
  if (_petsLobbyButton) {
    _petsLobbyButton->Show(_onPetsButtonPressed);
    if (!pets) _petsLobbyButton->Hide();
    // With no visiting pet in a slot the tile runs the controller's leave check at once; the
    // controller answers a missing pet with nothing.
    if (auto* tile = _petsLobbyButton->sceneObject()->FindComponentInChildren<Widgets::IPetsLobbyTile>(true))
      tile->Refresh(pets, _onPetsButtonPressed, _services.petsController);
  }
  show(_saveTheGirlButton, !winStreak && !multiQuest && !todTasks && StgActive(), _onStgPressed, _onStgTasksPressed);
  show(_carromRoomButton, !winStreak && miniGameTasks, _onCarromPressed, _onCarromTasksPressed);
  show(_toDRoomButton, !winStreak && !multiQuest && todTasks && !competitionAnywhere, _onToDTaskPressed);
  // The second press opens the truth-or-dare tasks, whose own button is hidden while a competition
  // is active, so the tasks stay within reach.
  show(_toDCompetitionButton, !winStreak && !multiQuest && todCompetition, _onToDCompetitionPressed, _onToDTaskPressed);
  show(_multiQuestButton, !winStreak && multiQuest, _onMultiQuestPressed, _onMultiQuestTaskPressed);
  show(_winStreakRoomButton, winStreak, _onWinStreakPressed);
  // Must follow the show calls: the truth-or-dare tiles are filled only if their element has just
  // been shown.
  UpdateFeatureButtons(roomPlayType);
}

void RoomButtonsPanel::UpdateFeatureButtons(RoomPlayTypeEnum roomPlayType) {
  // The story, quest-chain and tour tiles show their feature's own state; their presses stay the tile's.
  if (_saveTheGirlButton)
    if (auto* story = _saveTheGirlButton->sceneObject()->FindComponentInChildren<StgRoomButton>(true))
      story->Initialize(_services.dailyTaskHiddenStgService, _services.dailyTaskStgService, _onStgPressed, _onStgTasksPressed);
  if (_carromRoomButton)
    if (auto* carrom = _carromRoomButton->sceneObject()->FindComponentInChildren<MiniGames::CarromRoomButton>(true))
      carrom->Initialize(_services.miniGameDailyTaskService, _onCarromPressed, _onCarromTasksPressed);
  // This tile and the competition's are initialized only while shown. The story, carrom,
  // multi-quest and win-streak tiles are initialized whether or not their element shows.
  if (_toDRoomButton && _toDRoomButton->isShown())
    if (auto* tod = _toDRoomButton->sceneObject()->FindComponentInChildren<ToD::ToDRoomButton>(true))
      tod->Initialize(_services.toDDailyTaskService, _onToDTaskPressed);
  if (_toDCompetitionButton && _toDCompetitionButton->isShown())
    if (auto* contest = _toDCompetitionButton->sceneObject()->FindComponentInChildren<ToD::ToDCompetitionRoomButton>(true))
      contest->Initialize(_services.toDCompetitionService, _onToDCompetitionPressed, _services.toDDailyTaskService, _onToDTaskPressed);
  if (_multiQuestButton)
    if (auto* quests = _multiQuestButton->sceneObject()->FindComponentInChildren<MultiQuestRoomButton>(true))
      quests->Initialize(_services.multiQuestService, roomPlayType, _onMultiQuestPressed, _onMultiQuestTaskPressed);
  if (_winStreakRoomButton)
    if (auto* tour = _winStreakRoomButton->sceneObject()->FindComponentInChildren<WinStreakRoomButton>(true))
      tour->Initialize(_services.winStreakService, _onWinStreakPressed);
}

// Hides the elements but leaves the enabled flag alone, so the next UpdateButtons on an enabled
// panel may show them again.
void RoomButtonsPanel::HideButtons() {
  for (RoomActivityButton* element : elements())
    if (element) element->Hide();
}

}  // namespace Vorl::Room

namespace {
// The constant exists for its initializer: running it registers both components under the names
// given, before anything can create them by name.
[[maybe_unused]] const bool kRoomButtonsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RoomActivityButton>("RoomActivityButton");
  engine::ComponentRegistry::Register<Vorl::Room::RoomButtonsPanel>("RoomButtonsPanel");
  return true;
}();
}  // namespace
