#pragma once
// What the player state reads of the configuration and of the feature controllers that the
// options load builds. The store and the profiles ask through this interface, so they work (with
// the documented fall-backs) before the configuration and those features exist; the composition
// root installs the implementation that reads GameConfig and the controllers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/common/RevertAction.h"
#include "net/backend/RoomStatus.h"
#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/records/InventoryCatalogueRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/ProductType.h"

namespace Vorl {

// Factors of the points a received gift gives.
struct GiftPointsCoefficients {
  float giftsLeaguePointsCoefficient = 1;
  float selfGiftsLeaguePointsCoefficient = 1;
  float giftsContestPointsCoefficient = 1;
  float selfGiftsContestPointsCoefficient = 1;
};

class PlayerConfigSource {
 public:
  virtual ~PlayerConfigSource() = default;

  // ---- Catalogues (none: not configured)
  virtual const Config::Gift* FindGift(uint32_t giftId) const { return nullptr; }
  // The sales configuration's gift factors; none without a sales configuration.
  virtual std::optional<GiftPointsCoefficients> giftPointsCoefficients() const { return std::nullopt; }
  // Whether the collections catalogue exists, and the collection a gift belongs to for a sex.
  virtual bool hasCollections() const { return false; }
  virtual const Config::Collection* FindCollectionByGiftId(uint32_t giftId, Gender gender) const { return nullptr; }
  virtual const Config::InventoryGroup* hatsGroup() const { return nullptr; }
  virtual const Config::InventoryGroup* iconsGroup() const { return nullptr; }
  // The clans configuration's emblem address; none without a clans configuration.
  virtual std::optional<std::string> GetClanEmblemUrl(int32_t clanIconId) const { return std::nullopt; }

  // ---- Switches of the configuration
  virtual bool effectsEnabled() const { return true; }
  virtual bool dailyTaskEnabled() const { return false; }
  virtual bool voiceGameEnabled() const { return false; }
  virtual uint64_t minVorlesForLeagues() const { return 0; }
  // The interactions top's cooldown between requests, in seconds.
  virtual int32_t interactionsCooldownRequest() const { return 0; }
  // The longest name, in characters, that the options let a screen show; 0: no limit.
  virtual int32_t maxNameLength() const { return 0; }

  // ---- Feature counters fed by product changes; a feature that is off ignores the call.
  virtual void AddPetFood(uint64_t amount) {}
  virtual void AddEventCurrency(uint64_t amount) {}
  virtual void AddHelixTries(uint64_t amount) {}
  virtual void AddStoryEnergy(uint64_t amount) {}
  // The carrom token amount after the addition, or none while mini-games are off.
  virtual std::optional<uint64_t> AddCarromTokens(uint64_t amount) { return std::nullopt; }
  // Takes back an amount that one of the counters above was given (the counter never goes below
  // zero): the undo of a change the server refused. The counter's amount after it where the
  // feature tells it (carrom tokens), else none.
  virtual std::optional<uint64_t> TakeBackCounter(ProductType type, uint64_t amount) { return std::nullopt; }
  // Message stickers of a reward (applied only while message stickers are on) and the first
  // event piece of a reward. Each gives the undo of exactly what it added: what the player
  // already had stays when a refused change is undone.
  virtual Utils::RevertAction AddMessageStickers(const std::vector<int32_t>& stickers) { return {}; }
  virtual Utils::RevertAction AddEventPiece(const PieceItem& piece) { return {}; }
  // The daily and voice-game task counts the task buttons add.
  virtual int32_t dailyTasksCount() const { return 0; }
  virtual void SetDailyTasksCount(int32_t count) {}
  virtual int32_t voiceGameDailyTasksCount() const { return 0; }

  // Opens the gift and collection shop of the daily tasks at a UI target.
  virtual void OpenGiftCollectionShop(const std::string& uiTarget) {}
  // Shows the pending league rewards (the league update event asks for it).
  virtual void CheckLeaguesReward() {}
  // Asked of the entertainers controller.
  virtual bool isMeRoomOwner() const { return false; }
  virtual bool isRoomEntertainer() const { return false; }

  // ---- Presence: whether the room screen is the current screen, and the current room's id.
  virtual bool isRoomScreenCurrent() const { return false; }
  virtual int32_t currentRoomId() const { return 0; }

  // The installed source; a default one (nothing configured) until the composition root sets one.
  static PlayerConfigSource& Current();
  static void Install(std::shared_ptr<PlayerConfigSource> source);
};

}  // namespace Vorl
