// The seats' own controls: the emoticon picker and the emoticons players show, asking a new player
// for a photo, a padawan's quest icon and a chosen partner's tasks icon.
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "dialogs/games/EmoticonsDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "net/records/Profile.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "progress/mentors/MastersController.h"
#include "data/player/DailyTaskContext.h"
#include "room/extras/EmoticonAnimationAssetsService.h"
#include "room/extras/EmoticonsService.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/loop/Routine.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "ui/widgets/effects/EmoticonEditorCellView.h"

namespace Vorl::Room {

namespace {
// Picking an emoticon is a chain of callbacks: a press locks the seat's control and asks for the
// list, the list starts the animation load under a spinner, the load or a time limit opens the
// picker, and the choice is sent and played on the seat. Steps that come back to RoomScreen later
// test _life first. They carry a seat's position, not its pointer, and look the seat up again
// through SeatOf, so a view or seat that has gone is passed over. Clicks enter through
// SeatCallbacks, which finds the model at the moment of the press.
UI::Openers* SeatFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// How long the picker waits for its animations before it opens with those that came.
constexpr float kEmoticonAnimationsWait = 5;

// Turns a position into a seat, or null. The range is checked before the cast, since a negative
// position would become a huge index: with six seats 0 to 5 pass, while -1 and 6 give null. A slot
// in the list can itself be null, so callers test the result either way.
PlayerSlot* SeatOf(RoomScreenView* view, int position) {
  if (!view || position < 0 || position >= static_cast<int>(view->playerSlots().size())) return nullptr;
  return view->playerSlots()[static_cast<size_t>(position)];
}
}  // namespace

// The seat's controls reach the model while the view lives; the view outlives no seat.
PlayerSlot::Callbacks RoomScreenView::SeatCallbacks() {
  PlayerSlot::Callbacks callbacks;
  callbacks.onEmoticonPressed = [this](int position) {
    if (RoomScreen* model = _viewModel()) model->OnEmoticonPressed(position);
  };
  callbacks.onAskForPhotoClick = [this](uint64_t userId) {
    if (RoomScreen* model = _viewModel()) model->AskForPhoto(userId);
  };
  callbacks.onRelationsClick = [this](uint64_t userId) {
    if (RoomScreen* model = _viewModel()) model->OnRelationsPressed(userId);
  };
  callbacks.onPadawanIconClick = [this](uint64_t padawanId) {
    if (RoomScreen* model = _viewModel()) model->OnPadawanIconClick(padawanId);
  };
  // Unlike the other controls, this one is handled by the view itself and needs no model.
  callbacks.onOnboardingSelectedIconClick = [this](uint64_t userId) {
    OnOnboardingPartnerTasksPressed(userId);
  };
  return callbacks;
}

// ---- Photo

void RoomScreen::AskForPhoto(uint64_t userId) {
  Network::AskForPhoto request;
  request.noviceId = userId;
  // No reply is handled here, so the click is counted in the statistics whether or not the request
  // succeeds.
  UI::Dialogs::SendWithoutCallbacks(std::move(request));
  Statistic::Send("ask_photo_button_click", std::to_string(userId), "");
}

// ---- Padawans

PadawanQuestIconType RoomScreen::GetPadawanQuestState(const PlayerReadOnly& player) const {
  const ProfileReadOnly* profile = player.profile();
  const RoomCollaborators* g = app();
  if (!player.isValid() || !profile || !g || !g->mastersController) return PadawanQuestIconType::None;
  // The cast holds only while the values of PadawanQuestIconType match what
  // GetPadawanQuestRoomState returns; a change on one side has to be made on the other.
  return static_cast<PadawanQuestIconType>(g->mastersController->dailyTaskMastersService.GetPadawanQuestRoomState(profile->userId()));
}

void RoomScreen::OnPadawanIconClick(uint64_t padawanId) {
  const RoomCollaborators* g = app();
  UI::Openers* ui = SeatFacade();
  if (!g || !g->mastersController || !ui) return;
  DailyTaskMastersService& masters = g->mastersController->dailyTaskMastersService;
  // The quest is looked up at the click, not when the icon was drawn, so an icon whose quest is no
  // longer there does nothing.
  std::shared_ptr<IDailyTask> quest = masters.GetActualQuestByPadawanId(padawanId);
  if (!quest) return;
  // The text and the accept handler are both built from this one id, so the dialog describes the
  // same task that it starts.
  const uint32_t taskId = TaskIdOf(quest->taskData().get());
  FeatureDialogs::MastersQuestDialog::ShowParameters parameters;
  parameters.dailyTask = quest;
  parameters.textForPadawan = masters.GetMasterQuestText(taskId);
  // The masters send the start and put the quest back if the server refuses it.
  parameters.onAcceptQuest = g->mastersController->QuestDialogAccept(taskId);
  ui->ShowDialogImmediately<FeatureDialogs::MastersQuestDialog>(std::move(parameters));
}

// ---- Emoticons

void RoomScreen::OnEmoticonPressed(int slotPosition) {
  RoomScreenView* view = _view();
  const RoomCollaborators* g = app();
  PlayerSlot* slot = SeatOf(view, slotPosition);
  if (!slot || !g || !g->emoticonsService) return;
  // One picker at a time: the control waits for the list.
  slot->SetEmoticonsInteractable(false);
  std::weak_ptr<char> life = _life;
  // The success flag is ignored: OnEmoticonsReady reads the list itself and treats a failure like
  // an empty list. The control is locked before this call because a callback that came at once
  // would otherwise unlock it first and leave it locked afterwards.
  g->emoticonsService->GetEmoticons([this, life, slotPosition](bool) {
    if (!life.expired()) OnEmoticonsReady(slotPosition);
  });
}

void RoomScreen::OnEmoticonsReady(int slotIndex) {
  const RoomCollaborators* g = app();
  const std::vector<EmoticonModel> emoticons = g && g->emoticonsService ? g->emoticonsService->GetEmoticons()
                                                                         : std::vector<EmoticonModel>{};
  // Nothing to pick (a failed or an empty list): no picker, and the control is the player's
  // again for a later try.
  if (emoticons.empty()) {
    if (PlayerSlot* slot = SeatOf(_view(), slotIndex)) slot->SetEmoticonsInteractable(true);
    return;
  }
  // From here on the collaborators are known to exist: without them the list would have been
  // empty. The use of g at the end of the method relies on that.
  std::vector<int> ids;
  for (const EmoticonModel& e : emoticons) ids.push_back(e.id);
  // Shared by the spinner's task and by both ways of opening the picker, all of which can outlive
  // this call, hence a shared pointer and not a local.
  auto done = std::make_shared<bool>(false);
  auto wait = std::make_shared<Merovint::Utils::FunctionalTask>([done](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
    // The predicate holds its own copy of the flag, so the wait does not depend on the captures of
    // the enclosing lambda.
    auto loaded = [done] { return *done; };
    co_await engine::WaitUntil(loaded);
    state->Complete();
  });
  if (UI::Openers* ui = SeatFacade()) ui->ShowLoadingSpinner(wait);
  else wait->Start();
  std::weak_ptr<char> life = _life;
  auto open = [this, life, done, slotIndex, emoticons](const std::map<int, EmoticonAnimationAssetsService::Asset>& animations) {
    // The load and the time limit both call this, and the first one wins. If the animations come
    // after 2 seconds the picker opens then, and the call at 5 seconds returns here; animations
    // that come after 7 seconds are too late for this picker. The flag is set before the life
    // test, so the spinner's wait ends even when the screen is gone.
    if (*done) return;
    *done = true;
    if (!life.expired()) OnEmoticonAnimationsLoaded(slotIndex, emoticons, animations);
  };
  LoadEmoticonDataAnimations(ids, open);
  // An animation that never arrives does not hold the picker: it opens with those that came.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::function<void(const std::map<int, EmoticonAnimationAssetsService::Asset>&)> open,
                                                     std::weak_ptr<char> gameLife, EmoticonAnimationAssetsService* service) -> engine::Routine {
    co_await engine::WaitSeconds(kEmoticonAnimationsWait);
    // The cache is read only after the wait, so it includes what arrived meanwhile. The service is
    // a raw pointer, so the lifetime of the collaborators is tested before it is used; if that has
    // ended, an empty map is passed on.
    open(!gameLife.expired() && service ? service->cache() : std::map<int, EmoticonAnimationAssetsService::Asset>{});
  }(open, g->lifetime, g->emoticonAnimationsService));
}

// Without the service the callback runs before this method returns, with an empty map, so the
// picker still opens, only without animations.
void RoomScreen::LoadEmoticonDataAnimations(const std::vector<int>& emoticonIds,
                                            std::function<void(const std::map<int, EmoticonAnimationAssetsService::Asset>&)> onLoaded) {
  const RoomCollaborators* g = app();
  if (!g || !g->emoticonAnimationsService) {
    if (onLoaded) onLoaded({});
    return;
  }
  g->emoticonAnimationsService->LoadSkeletonDataListByIds(emoticonIds, std::move(onLoaded));
}

void RoomScreen::OnEmoticonAnimationsLoaded(int slotIndex, const std::vector<EmoticonModel>& emoticons,
                                            const std::map<int, EmoticonAnimationAssetsService::Asset>& animations) {
  RoomScreenView* view = _view();
  // Unlocked as the picker opens, and before the test for the facade, so the control comes back
  // even if no dialog can be shown or the player closes it without choosing.
  if (PlayerSlot* slot = SeatOf(view, slotIndex)) slot->SetEmoticonsInteractable(true);
  UI::Openers* ui = SeatFacade();
  if (!ui) return;
  FeatureDialogs::EmoticonsDialogParameters parameters;
  parameters.emoticons = emoticons;
  // An emoticon whose animation did not arrive has no entry here, though it is still in the
  // emoticons list.
  for (const auto& [id, asset] : animations) parameters.emoticonAnimations[id] = asset;
  std::weak_ptr<char> life = _life;
  parameters.onEmoticonSelected = [this, life, slotIndex](int emoticonId) {
    if (!life.expired()) OnEmoticonSelected(emoticonId, slotIndex);
  };
  ui->ShowDialogImmediately<FeatureDialogs::EmoticonsDialog>(std::move(parameters));
}

void RoomScreen::OnEmoticonSelected(int emoticonId, int slotIndex) {
  RoomScreenView* view = _view();
  if (PlayerSlot* slot = SeatOf(view, slotIndex)) slot->SetEmoticonsInteractable(true);
  const RoomCollaborators* g = app();
  // Zero and negative ids count as no choice: nothing is sent or shown.
  if (emoticonId <= 0 || !g || !g->emoticonsService) return;
  g->emoticonsService->SendEmoticon(emoticonId);
  // The player's own emoticon is started here directly, through the same path as those of others,
  // without waiting for it to come back as an event.
  ShowEmoticonOnSeat(slotIndex, emoticonId);
}

void RoomScreen::ShowEmoticonOnSeat(int slotIndex, int emoticonId) {
  const RoomCollaborators* g = app();
  if (!g || !g->emoticonAnimationsService) return;
  std::weak_ptr<char> life = _life;
  g->emoticonAnimationsService->LoadSkeletonDataById(emoticonId, [this, life, slotIndex](EmoticonAnimationAssetsService::Asset asset) {
    if (life.expired() || !asset) return;
    // The view is fetched after the load, not captured before it, because it may have changed in
    // the meantime.
    RoomScreenView* view = _view();
    if (PlayerSlot* slot = SeatOf(view, slotIndex)) slot->ShowEmoticon(*asset);
  });
}

// Turns a user id from an event into a seat. An event for room 12 that arrives while the player is
// in room 15 finds no player and is dropped, as is one for a user not found in this room.
void RoomScreen::OnEmoticonShow(uint64_t userId, int emoticonId, int roomId) {
  RoomState* room = roomState();
  // Only this room's seated players show emoticons here.
  const std::shared_ptr<Player> player = room && room->roomId == roomId ? room->FindUserPlayer(userId) : nullptr;
  if (!player) return;
  ShowEmoticonOnSeat(player->position, emoticonId);
}

}  // namespace Vorl::Room

namespace Vorl::Room {

bool RoomScreenView::EmoticonsEnabled() const {
  const RoomCollaborators* g = app();
  return g && g->emoticonsService && g->emoticonsService->IsEnabled();
}

// False for a player without a profile as well as when the onboarding service is absent, so
// callers need no checks of their own.
bool RoomScreenView::IsOnboardingSelectedPartner(const PlayerReadOnly& player) const {
  const ProfileReadOnly* profile = player.profile();
  const RoomCollaborators* g = app();
  return profile && g && g->datingRoutesOnboardingService && g->datingRoutesOnboardingService->IsSelectedPartner(profile->userId());
}

}  // namespace Vorl::Room
