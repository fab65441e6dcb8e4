#include "room/screen/RoomScreen.h"

#include "analytics/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/UiElements.h"
#include "room/game/IRoomController.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/VorlUI.h"

namespace Vorl::Room {

VORL_SCREEN_RESOURCE(RoomScreen, "RoomScreen", RoomScreenView)
VORL_GALLERY_SAMPLE(RoomScreen, "empty", [] { return std::any(RoomShowParameter{}); })

namespace {
RoomState* RoomScreenState() { return engine::Scene::FindFirstOfType<RoomState>(true); }
}  // namespace

engine::Routine RoomScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (auto* p = std::any_cast<RoomShowParameter>(&parameter)) _parameter = *p;
  _entered = false;
  _leaving = false;
  if (roomController) {
    // The room is entered under the loading screen; a failure shows the lobby again.
    auto child = state->SeparateSubProgressWithResult<bool>(0.9f);
    co_await roomController->InitializeRoom(child, _parameter.isVoiceRoom, _parameter.roomPlayType);
    if (child->isFailed()) {
      Logg::LogError("[RoomScreen] The room could not be entered: " + child->error());
      if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->OpenLobbyScreen();
    } else {
      _entered = true;
      Logg::Log("[RoomScreen] Entered " + Summary());
    }
  }
  if (auto* view = _view()) view->Fill();
  state->Complete();
}

std::string RoomScreen::Summary() const {
  RoomState* room = RoomScreenState();
  if (!room || !room->roomId) return "";
  std::string names;
  for (const auto& player : room->players) {
    if (!player || !player->profile) continue;
    names += (names.empty() ? "" : ", ") + player->profile->firstName;
  }
  return "room " + std::to_string(room->roomId) + ": " + names;
}

bool RoomScreen::OnGoBackHandle() {
  LeaveRoom();
  return true;
}

void RoomScreen::LeaveRoom() {
  if (_leaving) return;
  _leaving = true;
  Logg::Log("[RoomScreen] Leaving " + Summary());
  if (roomController) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    Merovint::Utils::CoroutinesHost::StartCoroutine(roomController->ExitRoom(state, true, Network::RoomExitReasonType::Default));
  }
  _entered = false;
  if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->OpenLobbyScreen();
}

void RoomScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  parts.BindOptional(_roomTitleText, "_roomTitleText");
  parts.BindOptional(_playersText, "_playersText");
  UI::Dialogs::BindButton(parts, "_leaveButton", [this] {
    if (auto* model = _viewModel()) model->LeaveRoom();
  });
}

void RoomScreenView::OnShow() {
  Fill();
  UI::AScreenView<RoomScreen>::OnShow();
}

void RoomScreenView::Fill() {
  RoomState* room = RoomScreenState();
  const bool entered = room && room->roomId;
  if (_roomTitleText) _roomTitleText->SetText(entered ? "Room " + std::to_string(room->roomId) : "Finding a table…");
  if (!_playersText) return;
  std::string names;
  if (entered)
    for (const auto& player : room->players)
      if (player && player->profile) names += (names.empty() ? "" : "\n") + player->profile->firstName;
  _playersText->SetText(names);
}

}  // namespace Vorl::Room
