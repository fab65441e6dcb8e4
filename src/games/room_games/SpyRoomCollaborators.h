#pragma once
// What the spy room screen uses of the app, handed by the composition root through the links
// (UI::AppLinks::collaborators) and asked for anew at each use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class IRoomEntrance;
class ModerationController;
class Player;
class PlayerStats;
class Profile;
class RoomState;
struct SendChatParameters;
class SpyController;
namespace Room {
struct RoomCollaborators;
}
namespace UI {
class ITableGiftFlights;
class ITableRichEffects;
}
}  // namespace Vorl

namespace Vorl::RoomGames {

struct SpyRoomCollaborators {
  static const SpyRoomCollaborators* Of(const UI::AppLinks* links) {
    const SpyRoomCollaborators* record = links ? links->collaborators<SpyRoomCollaborators>() : nullptr;
    return record && !record->lifetime.expired() ? record : nullptr;
  }

  // Expires with the composition root.
  std::weak_ptr<char> lifetime;
  SpyController* spyController = nullptr;
  // The game's room controller.
  IRoomEntrance* roomEntrance = nullptr;
  // Follows a player (the followers' request with the place pressed); answers through one of
  // the two callbacks. None where following is not available.
  std::function<void(uint64_t userId, const std::string& place, std::function<void()> onCompleted,
                     std::function<void(const std::string&)> onFailed)>
      follow;
  // The follow mark on a seated player's card (the room's record of that player): read for the
  // seat's friend look, set once a follow of that player succeeded. None outside a room.
  std::function<bool(uint64_t userId)> isInFriend;
  std::function<void(uint64_t userId)> markInFriend;
  // The paid actions on a seated player, charged through the room's payments: one product of the
  // kind when the player holds one, else coins taken at once and given back when the request
  // fails. None where the app has no room.
  std::function<void(uint64_t userId)> kick;
  std::function<void(uint64_t userId)> kickSave;
  // Asks first with the robber confirmation unless the player chose not to be asked again.
  std::function<void(uint64_t userId)> robber;
  std::function<void(int cost, uint64_t userId, std::function<void(bool success, bool isWeddingAdvice)> onCompleted)> admire;
  // What the player card reads at the table: the bottle room's record and the room the table's
  // players sit in.
  const Room::RoomCollaborators* roomCollaborators = nullptr;
  RoomState* roomState = nullptr;
  // The room's gifts flying between the table's seats.
  UI::ITableGiftFlights* giftFlights = nullptr;
  // The players' rich enter and exit effects over the table.
  UI::ITableRichEffects* richEffects = nullptr;
  // The profile of a player the room tells took or left a seat (what the room's record holds of
  // them, their effects among it).
  std::function<std::shared_ptr<const Profile>(const std::shared_ptr<Player>& player)> profileOf;
  // The room chat at the table: a line goes out through the room controller, a host's removal
  // through the entertainers; a writing ban and the black list are read here.
  std::function<void(const SendChatParameters&)> sendChat;
  std::function<void(const std::string& message, uint64_t userId)> deleteChatMessage;
  const ModerationController* moderationController = nullptr;
  PlayerStats* playerStats = nullptr;
  // The card's locked-messages button: the dialog that unlocks writing to the seated player.
  std::function<void(uint64_t userId)> tryShowLockedDialog;
  // The system's microphone prompt is up (it pauses the app itself): coming back from it is no
  // return from the background.
  std::function<bool()> permissionPromptPending;
  // Opens the system's share sheet with the invitation text and the player's own id.
  std::function<void(const std::string& text, uint64_t ownUserId)> shareInvite;
};

}  // namespace Vorl::RoomGames
