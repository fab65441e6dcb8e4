// What the player does to another player at the table: each action names a seated player by user
// id and does nothing when no seat holds that user.
#include "analytics/Statistic.h"
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Routine.h"
#include "net/records/RoomEventsRecords.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "room/game/RoomController.h"
#include "social/messages/DialogLockedService.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::Room {

void RoomScreen::OpenUserProfile(uint64_t userId) {
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
  if (!player || !player->profile) return;
  const std::string id = std::to_string(userId);
  Statistic::Send("profile_open", "", STAT_FROM_ROOM_CONTEXT_MENU, id);
  if (const int32_t border = player->profile->avatarBorderId)
    Statistic::Send("hall_of_fame_screen_player_click", "month_room", std::to_string(border), id);
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->OpenProfileScreen(std::any(player->profile), userId);
}

void RoomScreen::TryShowLockedDialog(uint64_t userId) {
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
  Vorl::Game* g = game();
  if (player && player->profile && g && g->dialogLockedService) g->dialogLockedService->TryShowLockedDialog(player->profile);
}

void RoomScreen::OpenInventory() {
  Statistic::Send("inventory_screen_click", "", STAT_FROM_ROOM_CONTEXT_MENU);
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowScreenNamed("InventoryScreen", {});
}

void RoomScreen::GoToCoinsShop(const std::string& fromPlace) {
  UI::VorlUI* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  if (!ui) return;
  if (FeatureDialogs::BankDialog::CanShow()) ui->ShowDialogImmediately<FeatureDialogs::BankDialog>(fromPlace);
  else ui->ShowDialogImmediately<FeatureDialogs::IapsNotInitializedDialog>();
}

engine::Routine RoomScreen::TestEffect() {
  std::weak_ptr<char> life = _life;
  Vorl::Game* g = game();
  RoomState* room = roomState();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!g || !g->roomController || !room || !config) co_return;
  const int seat = config->roomAvatareEffectTestPlace;
  if (seat < 0 || static_cast<size_t>(seat) >= room->players.size() || !room->players[static_cast<size_t>(seat)]) co_return;
  const std::shared_ptr<Player> player = room->players[static_cast<size_t>(seat)];
  if (!player->profile) co_return;
  const std::shared_ptr<Profile> profile = player->profile;
  Network::Events::RoomUserExit exit;
  exit.roomId = room->roomId;
  exit.userId = profile->userId;
  g->roomController->OnUserExit(exit);
  co_await engine::WaitSeconds(config->roomAvatareEffectTestDuration);
  if (life.expired() || !game() || !game()->roomController) co_return;
  Network::Events::RoomUserEnter enter;
  enter.roomId = room->roomId;
  enter.position = seat;
  enter.user = profile;
  game()->roomController->OnUserEnter(enter);
}

}  // namespace Vorl::Room
