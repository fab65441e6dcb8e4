#pragma once
// The player card as any table opens it. The card belongs to the bottle room; a table of another
// feature finds it on its own layout by `ITablePlayerCard`, opens it for a player of its room and
// hears its buttons here, and gives the card what it reads of the table through `IPlayerCardHost`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"
#include "net/records/ProfileConfigRecords.h"

namespace Vorl {
class PlayerReadOnly;
class Profile;
class ProfileReadOnly;
class RoomState;
class ShortProfile;
struct UserPhoto;
namespace Room {
struct RoomCollaborators;
}
}  // namespace Vorl
namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Room {

// A courtship asked from the card: its price, the courted player, and what to do with the answer
// (whether it started, whether a proposal would keep the player).
struct AdmireTryStart {
  int cost = 0;
  const ProfileReadOnly* profile = nullptr;
  std::function<void(bool, bool)> onCompleted;
};

}  // namespace Vorl::Room

namespace Vorl::UI {

// What the card reads of the table it opens on: the app's record, the table's room, and the gift
// shop beside the card for the player shown.
class IPlayerCardHost {
 public:
  virtual ~IPlayerCardHost() = default;
  virtual const Room::RoomCollaborators* app() const = 0;
  virtual RoomState* roomState() const = 0;
  virtual void ShowGiftsAndCollectionsShopForUser(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                  const std::string& category) = 0;
  virtual void ShowGiftsAndCollectionsShopForUserNoRoom(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                        const PlayerReadOnly& player) = 0;
  virtual void ShowGiftsAndCollectionsShopFreeGifts(Widgets::PlayerIcon* icon, const std::vector<uint32_t>& freeGifts,
                                                    const std::string& placeFrom) = 0;
  virtual void ShowGiftsAndCollectionsShopDsShortShopGifts(Widgets::PlayerIcon* icon, const std::string& placeFrom) = 0;
  virtual void ShowGiftsAndCollectionsShopLeague(Widgets::PlayerIcon* icon, const std::string& placeFrom) = 0;
};

// The card's buttons and how a table opens it. Each button raises its event with the player shown
// and closes the card (following keeps it open, its button waiting for the answer).
class ITablePlayerCard {
 public:
  virtual ~ITablePlayerCard() = default;

  engine::Signal<const ProfileReadOnly*> onKickPressed;
  engine::Signal<const ProfileReadOnly*> onKickSavePressed;
  engine::Signal<const ProfileReadOnly*> onProfilePressed;
  engine::Signal<const ProfileReadOnly*> onSendMsgPressed;
  engine::Signal<const ProfileReadOnly*> onRobberPressed;
  engine::Signal<const ProfileReadOnly*> onComplainPressed;
  engine::Signal<const ProfileReadOnly*> onUnlockMessagesPressed;
  engine::Signal<const ProfileReadOnly*, const std::string&> onPrivatePressed;
  engine::Signal<> onInventoryPressed;
  engine::Signal<const ProfileReadOnly*> onZoomPhotoPressed;
  // Following the player: their user id, what to do once it worked or failed, and the place.
  engine::Signal<uint64_t, std::function<void()>, std::function<void(const std::string&)>, const std::string&> onSubscribePressed;
  engine::Signal<BadgeType> onVipSystemBadgePressed;
  // Asking the player for the season pass (false) or giving it to them (true).
  engine::Signal<const ProfileReadOnly*, bool> onRequestVpPressed;
  engine::Signal<const Room::AdmireTryStart&> onFlirtationPressed;

  // Opens the card on `host` for the player of its room `userId`, placed as the seat
  // `slotPosition`, with the gift shop beside it; false (and nothing shown) when the room holds no
  // such player.
  virtual bool ShowTablePlayer(IPlayerCardHost* host, uint64_t userId, int slotPosition) = 0;
  virtual void Hide() = 0;
  virtual bool visible() const = 0;
  // The player on show; 0 while the card is closed.
  virtual uint64_t shownUserId() const = 0;
};

// What the card's buttons open, the same at every table.
namespace PlayerCardActions {
// The player's profile screen, from the room's card.
void OpenProfile(std::shared_ptr<Profile> profile);
// The conversation with the player on its own screen.
void OpenPrivateChat(const ShortProfile& partner);
void OpenComplaint(std::shared_ptr<ShortProfile> player);
// The VIP system's screen at the badge's page (the plain badge opens nothing).
void OpenVipSystem(BadgeType badge, const std::string& place);
void ZoomPhoto(uint64_t userId, const UserPhoto& photo);
}  // namespace PlayerCardActions

}  // namespace Vorl::UI
