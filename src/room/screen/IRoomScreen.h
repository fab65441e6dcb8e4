#pragma once
// What the player card and the nudges reach of the room screen that shows: its room's kind, the
// app's record, the gift-shop openers for a player of the table, and a nudge received there.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorl {
namespace Room {
struct RoomCollaborators;
}
class PlayerReadOnly;
class ShortProfile;
}  // namespace Vorl
namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Room {

class IRoomScreen {
 public:
  virtual ~IRoomScreen() = default;
  virtual bool isVoiceRoom() const = 0;
  virtual bool isToDRoom() const = 0;
  virtual const RoomCollaborators* app() const = 0;
  virtual void ShowGiftsAndCollectionsShopForUser(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                  const std::string& category) = 0;
  virtual void ShowGiftsAndCollectionsShopForUserNoRoom(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                        const PlayerReadOnly& player) = 0;
  virtual void ShowGiftsAndCollectionsShopFreeGifts(Widgets::PlayerIcon* icon, const std::vector<uint32_t>& freeGifts,
                                                    const std::string& placeFrom) = 0;
  virtual void ShowGiftsAndCollectionsShopDsShortShopGifts(Widgets::PlayerIcon* icon, const std::string& placeFrom) = 0;
  virtual void ShowGiftsAndCollectionsShopLeague(Widgets::PlayerIcon* icon, const std::string& placeFrom) = 0;
  // A nudge from `sender` reached the player at this table.
  virtual void ShakeReceived(const std::shared_ptr<ShortProfile>& sender, bool isWard) = 0;
};

}  // namespace Vorl::Room
