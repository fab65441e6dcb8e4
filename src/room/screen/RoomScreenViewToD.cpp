// The truth-or-dare panel on the table and the partner onboarding's marks: the panel's choices go
// to the model, the chat's lines answer the round's task while the game takes them.
#include "room/screen/RoomCollaborators.h"
#include "net/records/DatingRecords.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/room_games/ToDController.h"
#include "games/room_games/ToDLoopPanel.h"
#include "data/player/ModerationController.h"
#include "room/game/IRoomController.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/chat/RoomChatView.h"
#include "room/game/RoomState.h"

namespace Vorl::Room {

void RoomScreenView::WireToDLoopPanel() {
  if (!_toDLoopPanel) return;
  // The panel follows the room's round loop; the table turns the bottle and seats the target in
  // the panel, and sets itself again when the round ends.
  const RoomCollaborators* g = app();
  _toDLoopPanel->isToDRoomShown = [this] {
    RoomState* r = room();
    return r && r->roomId != 0 && r->isTodRoom();
  };
  if (RoomState* r = room()) _toDLoopPanel->Attach(&r->toDLoopContainer(), g ? g->toDController : nullptr);
  _toDLoopPanel->onSpinBottle.AddListener([this](int seconds) { SpinBottleToD(static_cast<float>(seconds)); });
  _toDLoopPanel->onRoundEnded.AddListener([this] {
    MoveSpinnedToPlayerBackFromAnswerPlace();
    ResetRoundTod();
  });
  _toDLoopPanel->onTargetToAnswerPlace.AddListener([this] { MoveSpinnedToPlayerToToDPanel(); });
  _toDLoopPanel->onTargetBackToSeat.AddListener([this] { MoveSpinnedToPlayerBackFromAnswerPlace(); });
  // A task in words is answered in the room chat: its keyboard opens with the task.
  _toDLoopPanel->onMessageButtonPressed = [this] {
    if (Chat::RoomChatView* chat = chatView()) chat->OnToDMessageButtonPressed();
  };
  _toDLoopPanel->showKeyboard = [this] {
    if (Chat::RoomChatView* chat = chatView()) chat->ShowKeyboard();
  };
  _toDLoopPanel->onChoicePressed.AddListener([this](ToDTypeEnum choice, const std::string& place) {
    if (RoomScreen* model = _viewModel()) model->OnToDUserChoose(choice, place);
  });
  _toDLoopPanel->onImageSelected.AddListener([this](const std::string& imageId) {
    if (RoomScreen* model = _viewModel()) model->OnToDImageSelected(imageId);
  });
  _toDLoopPanel->onPrescriptSelected.AddListener([this](int prescriptId) {
    if (RoomScreen* model = _viewModel()) model->OnToDPrescriptSelected(prescriptId);
  });
  _toDLoopPanel->onProfileSelected.AddListener([this](uint64_t profileId) {
    if (RoomScreen* model = _viewModel()) model->OnToDProfileSelected(profileId);
  });
}

void RoomScreenView::ShowToDSpinner(bool shown) {
  if (!_toDLoopPanel) return;
  if (shown) _toDLoopPanel->ShowSpinner();
  else _toDLoopPanel->HideSpinner();
}

void RoomScreenView::ShowModerationError() {
  if (_toDLoopPanel) _toDLoopPanel->ShowModerationError();
}

void RoomScreenView::OnSendMessage(const SendChatParameters& parameters) {
  RoomScreen* model = _viewModel();
  if (!model) return;
  const RoomCollaborators* g = app();
  const bool banned = g && g->moderationController && g->moderationController->isMessageBanActive();
  // A barred player's line goes to the model, which says how long the ban still runs.
  if (!banned && g && g->toDController && g->toDController->isChatOverrideActivitySend()) {
    model->SendToDChatAnswer(&parameters);
    return;
  }
  model->SendChatMessage(parameters);
}

void RoomScreenView::OnOnboardingPartnerTaskPressed(uint64_t userId, Config::OnboardingPartnerTaskType task) {
  RoomScreen* model = _viewModel();
  const RoomCollaborators* g = app();
  DatingRoutesOnboardingModel* onboarding =
      g && g->datingRoutesOnboardingService ? g->datingRoutesOnboardingService->GetModel() : nullptr;
  const auto partner = onboarding ? onboarding->GetSelectedPartnerById(userId) : nullptr;
  // A task done already, or of nobody chosen, starts nothing and guides to nothing.
  if (!model || !partner || partner->IsTaskCompleted(task)) return;
  model->RequestDatingRoutesOnboardingPartnerTaskSelected(userId, task);
  onOnboardingPartnerTaskPressed.Invoke(userId, task);
}

}  // namespace Vorl::Room
