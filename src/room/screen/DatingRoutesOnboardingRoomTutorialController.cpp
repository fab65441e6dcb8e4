/*
 * Guides the player through onboarding partner tasks with a text bubble and a pointing hand.
 * Picking a task in the view stores one partner and task for a limited time, and the room events
 * then read that pair to decide which control to point at. Most bubbles wait in a single delayed
 * routine, so a newer event replaces an older pending hint. Initialize must run before any hint
 * can appear, and it registers its listeners only when the service is enabled and its model has
 * selected partners. Clear undoes those registrations through the stored view and service.
 */
#include "room/screen/DatingRoutesOnboardingRoomTutorialController.h"

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "net/records/Profile.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RectTransformHelper.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

namespace {
using PartnerTask = Config::OnboardingPartnerTaskType;

// Delays in seconds between an event and its bubble. Another room event arriving within the delay
// cancels the waiting hint.
constexpr float kOnboardingHintRoundDelay = 1.0f;
constexpr float kOnboardingHintShopDelay = 0.5f;
constexpr float kOnboardingHintEnterDelay = 3.0f;

// These texts go into the hint statistics event, so renaming one changes the reported data. No
// selected task is reported as "None".
const char* OnboardingTaskName(PartnerTask task) {
  switch (task) {
    case PartnerTask::ChanceIncrease: return "ChanceIncrease";
    case PartnerTask::Vorl: return "Vorl";
    case PartnerTask::Gift: return "Gift";
    case PartnerTask::Subscribe: return "Subscribe";
    case PartnerTask::Mention: return "Mention";
    case PartnerTask::None: break;
  }
  return "None";
}

// Falls back to the slot object's own transform when the slot has no dedicated rect, so a hint can
// still find a target. A null slot gives null, which ShowHint ignores.
engine::RectTransform* OnboardingSlotRect(Room::PlayerSlot* slot) {
  if (!slot) return nullptr;
  return slot->slotRect() ? slot->slotRect() : engine::RectTransform::Of(slot->sceneObject());
}
}  // namespace

DatingRoutesOnboardingRoomTutorialController::~DatingRoutesOnboardingRoomTutorialController() {
  // The view goes with its scene: the bubble and the hand may already be gone, and the service
  // may have gone before the view at the app's end (its listener checks this controller's life).
  _popupWithText = nullptr;
  // With these pointers null, Clear skips the hand, the bubble and the service's listener, but
  // still unsubscribes from the room events, removes the view's listeners and stops the routines.
  _tutorHand = nullptr;
  _service = nullptr;
  Clear();
}

void DatingRoutesOnboardingRoomTutorialController::Initialize(Room::RoomScreenView* view, DatingRoutesOnboardingService* service,
                                                              Widgets::PopupWithText* popupWithText,
                                                              Room::RectTransformHelper* rectTransformHelper,
                                                              engine::SceneObject* tutorHand) {
  // Must come before the new pointers are stored: Clear removes the old listeners through the old
  // view and service.
  Clear();
  _view = view;
  _service = service;
  _popupWithText = popupWithText;
  _rectTransformHelper = rectTransformHelper;
  _tutorHand = tutorHand;
  DatingRoutesOnboardingModel* model = _service && _service->isEnabled() ? _service->GetModel() : nullptr;
  if (!_view || !model || model->selectedPartners().empty()) return;
  // If the subscription fails, nothing else is registered. Clear relies on this order, since it
  // takes a live room subscription as the sign that the listeners below exist too.
  if (!_roomEvents.Subscribe({[this] { OnRoomEnter(); }, [this] { OnRoundStarted(); }, [this] { OnSpinEnd(); },
                              [this] { OnChanceTimeout(); }, [this] { OnGiftShopShown(); }, {}}))
    return;
  // The service can outlive this controller, so the callback checks a weak reference before it
  // touches any member.
  std::weak_ptr<char> life = _life;
  _taskCompletedToken = _service->onTaskCompleted.Add([this, life](uint64_t partnerId, PartnerTask task) {
    if (!life.expired()) OnTaskCompleted(partnerId, task);
  });
  _taskPressedToken = _view->onOnboardingPartnerTaskPressed.AddListener([this](uint64_t userId, PartnerTask task) { OnTaskPicked(userId, task); });
  _dialogOpenedToken = _view->onOnboardingPartnerTaskDialogOpened.AddListener([this] { OnTasksDialogOpened(); });
}

void DatingRoutesOnboardingRoomTutorialController::Clear() {
  // Without a subscription there are no listeners to remove, so a repeated call, or one before
  // Initialize, only resets the tokens.
  if (_roomEvents.subscribed()) {
    _roomEvents.Unsubscribe();
    if (_service) _service->onTaskCompleted.RemoveRegistration(_taskCompletedToken);
    if (_view) {
      _view->onOnboardingPartnerTaskPressed.RemoveListener(_taskPressedToken);
      _view->onOnboardingPartnerTaskDialogOpened.RemoveListener(_dialogOpenedToken);
    }
    DisposeSelection();
    if (_popupWithText) _popupWithText->Hide();
  }
  _taskCompletedToken = 0;
  _taskPressedToken = _dialogOpenedToken = 0;
}

// A selected id of 0 means no partner and gives false, as does a missing room, spinning player or
// profile.
bool DatingRoutesOnboardingRoomTutorialController::isOurPartnerSpinning() const {
  if (!_roomEvents.room() || !_selectedPartnerId) return false;
  const PlayerReadOnly spinning = _roomEvents.room()->spinningPlayer();
  return spinning.isValid() && spinning.profile() && spinning.profile()->userId() == _selectedPartnerId;
}

// Drops the pair together with everything scheduled for it: the pending hint, the timed clearing
// and the hand. A bubble already on screen stays.
void DatingRoutesOnboardingRoomTutorialController::DisposeSelection() {
  _selectedPartnerId = 0;
  _selectedTask = PartnerTask::None;
  StopHint();
  engine::Routines::Stop(_clearRoutine);
  _clearRoutine = {};
  HideHand();
}

void DatingRoutesOnboardingRoomTutorialController::StopHint() {
  engine::Routines::Stop(_hintRoutine);
  _hintRoutine = {};
}

// Keeps at most one hint pending by stopping the previous one first. The routine runs on the view,
// so without a view nothing starts.
void DatingRoutesOnboardingRoomTutorialController::StartHint(float delay, Hint hint) {
  StopHint();
  if (_view) _hintRoutine = engine::Routines::Start(_view, DelayedHint(delay, std::move(hint)));
}

// Takes the hint by value so that the coroutine keeps its own copy through the wait; a reference
// to the caller's temporary would dangle.
engine::Routine DatingRoutesOnboardingRoomTutorialController::DelayedHint(float delay, Hint hint) {
  co_await engine::WaitSeconds(delay);
  ShowHint(hint);
}

// The target's screen rectangle is measured here, after any delay, so the bubble uses the layout
// of that moment. The statistics likewise carry the task and partner selected now, not those at
// scheduling time.
void DatingRoutesOnboardingRoomTutorialController::ShowHint(const Hint& hint) {
  if (!hint.target || !_popupWithText) return;
  Statistic::Send("dating_routes_onboarding_hint_show", OnboardingTaskName(_selectedTask), hint.place, std::to_string(_selectedPartnerId));
  _popupWithText->sceneObject()->SetActive(true);
  _popupWithText->Show(Utils::Extensions::GetScreenRect(hint.target),
                       engine::Markup::Plain(Vorl::LocalizationData::instance().GetString(hint.key, hint.defaultText)), hint.showTop, true,
                       nullptr);
  _shownHints.push_back(hint.place);
}

Room::PlayerSlot* DatingRoutesOnboardingRoomTutorialController::PartnerSlot(uint64_t userId) const {
  return _view && userId ? _view->FindPlayerSlot(userId) : nullptr;
}

// Moves the hand before activating it, so it does not appear first at its old place.
void DatingRoutesOnboardingRoomTutorialController::ShowHand(engine::RectTransform* at) {
  if (!_tutorHand || !at) return;
  if (engine::RectTransform* hand = engine::RectTransform::Of(_tutorHand)) hand->SetPosition(at->position());
  _tutorHand->SetActive(true);
}

void DatingRoutesOnboardingRoomTutorialController::HideHand() {
  if (_tutorHand) _tutorHand->SetActive(false);
}

bool DatingRoutesOnboardingRoomTutorialController::handShown() const { return _tutorHand && _tutorHand->isActive(); }

// Resets the two fields directly instead of calling DisposeSelection, which would also cancel a
// pending hint, hide the hand and stop this very routine.
engine::Routine DatingRoutesOnboardingRoomTutorialController::ClearSelectionRoutine() {
  co_await engine::WaitSeconds(CLEAR_DELAY);
  _selectedPartnerId = 0;
  _selectedTask = PartnerTask::None;
}

void DatingRoutesOnboardingRoomTutorialController::OnTaskPicked(uint64_t partnerId, PartnerTask task) {
  if (!_view) return;
  // Stops the previous pick's timer, which would otherwise wipe the new selection too early.
  engine::Routines::Stop(_clearRoutine);
  _selectedPartnerId = partnerId;
  _selectedTask = task;
  _clearRoutine = engine::Routines::Start(_view, ClearSelectionRoutine());
  // The selection is already stored by now, so it stays in force even if the partner has no slot
  // in the room.
  Room::PlayerSlot* slot = PartnerSlot(partnerId);
  if (!slot) return;
  Hint hint{OnboardingSlotRect(slot), "", "", false, "player_slot"};
  switch (task) {
    case PartnerTask::Gift: hint.key = "ostrel_ds_onboarding_task_hint_gift", hint.defaultText = "Give gift to user"; break;
    case PartnerTask::Subscribe: hint.key = "ostrel_ds_onboarding_task_hint_subscribe", hint.defaultText = "Subscribe to user"; break;
    case PartnerTask::Mention: hint.key = "ostrel_ds_onboarding_task_hint_metion", hint.defaultText = "Mention the user"; break;
    // ChanceIncrease and Vorl have nothing to point at on the slot. Their hints come later from
    // the round events, which read the stored task.
    default: return;
  }
  ShowHint(hint);
}

void DatingRoutesOnboardingRoomTutorialController::OnTasksDialogOpened() {
  // Only the key's presence counts: once it exists, RoomEnterRoutine no longer shows the hand.
  if (!engine::Preferences::HasKey(PlayerPrefsKeys::onboardingPartnerTasksIconClicked))
    engine::Preferences::SetInt(PlayerPrefsKeys::onboardingPartnerTasksIconClicked, 1);
  HideHand();
}

void DatingRoutesOnboardingRoomTutorialController::OnTaskCompleted(uint64_t partnerId, PartnerTask task) {
  // Both must match. With partner 7 and Gift selected, a Gift completed for partner 9, or a
  // Mention for partner 7, leaves the selection alone.
  if (partnerId == _selectedPartnerId && task == _selectedTask) DisposeSelection();
}

// Hints only when the player shown in the user HUD is the selected partner. Mention and Subscribe
// point at their HUD buttons; other tasks get no hint here.
void DatingRoutesOnboardingRoomTutorialController::OnGiftShopShown() {
  StopHint();
  Room::SelectedUserHUD* hud = _view ? _view->selectedUserHud() : nullptr;
  Room::IPlayerSlot* shown = hud ? hud->selectedPlayerSlot() : nullptr;
  const ProfileReadOnly* profile = shown ? shown->player().profile() : nullptr;
  if (!profile || !_selectedPartnerId || profile->userId() != _selectedPartnerId || !_rectTransformHelper) return;
  if (_selectedTask == PartnerTask::Mention)
    StartHint(kOnboardingHintShopDelay, {_rectTransformHelper->messageButtonUserHudRect(), "ostrel_ds_onboarding_task_hint_mention_hud",
                                         "Mention the user", true, "user_hud"});
  else if (_selectedTask == PartnerTask::Subscribe)
    StartHint(kOnboardingHintShopDelay, {_rectTransformHelper->subscribeButtonUserHudRect(), "ostrel_ds_onboarding_task_hint_subscribe_hud",
                                         "Subscribe to user", true, "user_hud"});
}

void DatingRoutesOnboardingRoomTutorialController::OnRoundStarted() {
  StopHint();
  // The hint on the chance button makes sense only while the selected partner is the one spinning.
  if (_selectedTask != PartnerTask::ChanceIncrease || !isOurPartnerSpinning() || !_rectTransformHelper) return;
  StartHint(kOnboardingHintRoundDelay, {_rectTransformHelper->increaseChanceButton(), "ostrel_ds_onboarding_task_hint_increase_chance",
                                        "Increase chances!", false, "round_start"});
}

void DatingRoutesOnboardingRoomTutorialController::OnSpinEnd() {
  StopHint();
  const std::shared_ptr<RoomStateReadOnly>& room = _roomEvents.room();
  if (_selectedTask != PartnerTask::Vorl || !room || !_rectTransformHelper) return;
  const Profile* own = PlayerStats::OwnProfile();
  // A missing own profile makes this false for both players, so no hint starts.
  auto isOwn = [own](const PlayerReadOnly& p) { return own && p.isValid() && p.profile() && p.profile()->userId() == own->userId; };
  // The bubble on the yes button needs the own player in the pair, as the spinner or as the one
  // the spin landed on.
  if (!isOwn(room->spinningPlayer()) && !isOwn(room->spinnedToPlayer())) return;
  StartHint(kOnboardingHintRoundDelay,
            {_rectTransformHelper->yesButton(), "ostrel_ds_onboarding_task_hint_get_vorl", "Get the mutual vorl", false, "spin_end"});
}

// For the two tasks that depend on a turn, points at the bottle and tells the player to wait.
void DatingRoutesOnboardingRoomTutorialController::OnChanceTimeout() {
  StopHint();
  if (!_rectTransformHelper) return;
  if (_selectedTask == PartnerTask::ChanceIncrease)
    StartHint(kOnboardingHintRoundDelay, {_rectTransformHelper->bottle(), "ostrel_ds_onboarding_task_hint_wait_her_turn",
                                          "Wait partner's turn", false, "bottle_spinning"});
  else if (_selectedTask == PartnerTask::Vorl)
    StartHint(kOnboardingHintRoundDelay, {_rectTransformHelper->bottle(), "ostrel_ds_onboarding_task_hint_wait_vorl",
                                          "Wait your turn to vorl", false, "bottle_spinning"});
}

void DatingRoutesOnboardingRoomTutorialController::OnRoomEnter() {
  DisposeSelection();
  // Shares the handle with the other hints, so a round or shop event within the first three
  // seconds cancels the entry hint. DisposeSelection has already stopped any older routine held
  // there.
  if (_view) _hintRoutine = engine::Routines::Start(_view, RoomEnterRoutine());
}

engine::Routine DatingRoutesOnboardingRoomTutorialController::RoomEnterRoutine() {
  co_await engine::WaitSeconds(kOnboardingHintEnterDelay);
  DatingRoutesOnboardingModel* model = _service ? _service->GetModel() : nullptr;
  _selectedPartnerId = 0;
  Room::PlayerSlot* slot = nullptr;
  if (model)
    for (const auto& partner : model->selectedPartners())
      if (partner && partner->profile && (slot = PartnerSlot(partner->profile->userId))) {
        _selectedPartnerId = partner->profile->userId;
        break;
      }
  engine::RectTransform* icon = slot ? slot->onboardingSelectedUserIconRt() : nullptr;
  // A hidden icon, or one under a hidden parent, gets neither bubble nor hand.
  if (!icon || !icon->sceneObject()->isActiveInTree()) co_return;
  ShowHint({icon, "ostrel_ds_onboarding_partner_tasks_quest_hint", "Tap to see tasks", false, "room_enter"});
  if (!engine::Preferences::HasKey(PlayerPrefsKeys::onboardingPartnerTasksIconClicked)) ShowHand(icon);
}

}  // namespace Vorl
