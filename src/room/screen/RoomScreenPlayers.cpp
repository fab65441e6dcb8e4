// What the player does to another player at the table: each action names a seated player by user
// id and does nothing when no seat holds that user.
#include "analytics/Statistic.h"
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

}  // namespace Vorl::Room
