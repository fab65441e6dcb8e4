// The truth-or-dare panel on the table and the partner onboarding's marks: the panel's choices go
// to the model, the chat's lines answer the round's task while the game takes them.
#include "room/screen/RoomCollaborators.h"
#include "net/records/DatingRecords.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "games/room_games/ToDController.h"
#include "games/room_games/ToDLoopPanel.h"
#include "data/player/ModerationController.h"
#include "room/game/IRoomController.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/chat/RoomChatView.h"
#include "engine/ui/Prefab.h"
#include "room/game/RoomState.h"
#include "room/screen/IncreaseChanceButton.h"
#include "room/screen/PlayerSlot.h"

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
  if (RoomState* r = room()) _toDLoopPanel->Attach(&r->toDLoopContainer(), g ? g->toDController : nullptr, r->lifeToken());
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
  WireToDChanceButton();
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

// The truth-or-dare table's own increase-chance button, priced and paid by the model as the bottle
// room's is; the own seat shows the chance bought.
void RoomScreenView::WireToDChanceButton() {
  ToDCentralInfoPanel* central = _toDLoopPanel ? _toDLoopPanel->toDCentralInfoPanel() : nullptr;
  if (!central) return;
  auto* button = engine::TemplateParts(central->sceneObject()).Find<IncreaseChanceButton>("_toDIncreaseChanceButton");
  central->getCurrentIncrementChancePrice = [this](int step) {
    RoomScreen* model = _viewModel();
    return model ? model->GetCurrentIncrementChancePrice(step) : ToDCentralInfoPanel::ChancePrice{};
  };
  central->tryIncreaseChances = [this](int step, std::function<void(bool)> ended) {
    if (RoomScreen* model = _viewModel()) return model->TryIncreaseChances(step, std::move(ended));
    if (ended) ended(false);
    return ToDCentralInfoPanel::ChancePrice{};
  };
  central->showChanceButton = [button](uint64_t count, bool coins, int factor) {
    if (button) button->Show(count, coins, factor);
  };
  central->hideChanceButton = [button] {
    if (button) button->Hide();
  };
  central->showOwnChance = [this](int percent) {
    if (PlayerSlot* mine = mySlot()) mine->IncrementChance(percent);
  };
  if (button)
    button->onIncreasePressed.AddListener([central](const std::function<void(bool)>& ended) { central->OnIncrementChancePressed(ended); });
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
