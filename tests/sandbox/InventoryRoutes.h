#pragma once
// The sandbox's inventory, sticker albums and timed packs: the generic inventory action
// ("api/inventory_action/activateItem", "deactivateItem"), the album's configuration and the
// player's stickers ("api/sticker/config", "api/sticker/get"), the exchange of a complete set
// ("api/sticker/exchange", refused for an incomplete set, an unknown collection, or while
// `refuseExchange` is set), and the packs' reload ("api/SmartOptions/getMagicboxPacks"), with the
// pushes "stickers.received", "sticker_collection_completed" and "magicbox.purchased". The sticker
// booster ("api/sticker/buy_booster") costs its coins and reveals a sticker a face-down slot.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct InventoryWorld {
  uint64_t ownUserId = 4242;
  // The album: two sets of five stickers (one per action), the first also paying goods; its
  // period ends `remain_time` seconds after it is sent.
  nlohmann::json albums;
  // The player's progress: action counts, stickers per collection; the first set is complete.
  nlohmann::json progress;
  // Refuses every exchange, as a server does when the album has closed.
  bool refuseExchange = false;
  // The packs the reload answers.
  nlohmann::json magicBoxPacks = nlohmann::json::array();
  // What the client sent, oldest first.
  std::vector<nlohmann::json> activated, deactivated, exchanges;
  // The sticker boosters bought.
  int boostersBought = 0;
  std::vector<std::string> refusals;

  static InventoryWorld Default();
  // A player's bags with something in every kind: frames with levels, hats (one running out in
  // an hour), icons, bottles, backgrounds, VIP badges, name and message colours by VIP level,
  // message frames, room backgrounds and vorl animations. `now` is the server's time.
  static nlohmann::json WardrobeBags(int64_t now);
  // Owned room effects: one by uses, one by time, one with neither.
  static nlohmann::json WardrobeEffects(int64_t now);
  // The sticker booster on sale (as the options and the purchase's answer send it): three slots,
  // a common, a rare and a legendary one, for 50 coins, its offer ending at `timeout`.
  static nlohmann::json StickerBooster(int64_t timeout);
};

void InstallInventoryRoutes(Sandbox& server, SessionSocket& socket, InventoryWorld& world);
// The sticker booster's purchase alone (InstallInventoryRoutes installs it too).
void InstallStickerBoosterRoute(Sandbox& server, InventoryWorld& world);

namespace InventoryPushes {
// Stickers the server hands out, and a set the player completed.
void StickersReceived(SessionSocket& socket, const std::vector<int>& ids);
void CollectionCompleted(SessionSocket& socket, uint64_t userId, int collectionId);
void MagicboxPurchased(SessionSocket& socket, int packId);
}  // namespace InventoryPushes

}  // namespace sandbox
