#pragma once
// Push events of server modules, free and received gifts, inventory, the season pass, leagues,
// magic boxes and the magic-vorl sale.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/SalesConfigRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/LeagueRecords.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ChatLineRecords.h"

namespace Vorl::Network::Events {

// ---- Modules and gifts

// The keys of server modules to disable on the client.
struct DisableModule : IEvent {
  static constexpr const char* kMethodName = "module.disable";
  std::vector<std::string> types;
};
VORL_RECORD_DERIVED(DisableModule, IEvent, VORL_FIELD(types))

// The keys of server modules to fetch again after `delay`.
struct UpdateModule : IEvent {
  static constexpr const char* kMethodName = "module.update";
  std::vector<std::string> types;
  int32_t delay = 0;
};
VORL_RECORD_DERIVED(UpdateModule, IEvent, VORL_FIELD(types), VORL_FIELD(delay))

struct FreeGiftDeactivated : IEvent {
  static constexpr const char* kMethodName = "gift.newbieFreeGift";
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(FreeGiftDeactivated, IEvent, VORL_FIELD_AS(senderId, "sender_id"),
                    VORL_FIELD_AS(receiverId, "receiver_id"), VORL_FIELD(roomId))

// Unlike the newbie gift, these keys are the member names.
struct FreeLeagueGiftDeactivated : IEvent {
  static constexpr const char* kMethodName = "gift.leagueFreeDeactivate";
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(FreeLeagueGiftDeactivated, IEvent, VORL_FIELD(senderId), VORL_FIELD(receiverId), VORL_FIELD(roomId))

// One player sent gifts to one or more receivers.
struct GiftsReceived : IEvent {
  static constexpr const char* kMethodName = "room.newMultipleGifts";
  // The chat lines the gifts add to a room and to a speakers room; never missing, at most empty.
  struct AdditionalData {
    std::vector<ChatGiftMessageData> adminMessages;
    std::vector<GiftAnswerMessageData> speakersRoomAdminMessages;
  };
  uint64_t senderId = 0;
  std::shared_ptr<ShortProfile> sender;
  std::vector<GiftReceiver> receivers;
  std::shared_ptr<AdditionalData> additional;
};
VORL_RECORD(GiftsReceived::AdditionalData, VORL_FIELD(adminMessages), VORL_FIELD(speakersRoomAdminMessages))
VORL_RECORD_DERIVED(GiftsReceived, IEvent, VORL_FIELD(senderId), VORL_FIELD(sender), VORL_FIELD(receivers),
                    VORL_FIELD(additional))

// ---- Inventory, season pass and leagues

// A player put on a cosmetic good.
struct InventoryActivated : IEvent {
  static constexpr const char* kMethodName = "inventory.activated";
  uint64_t userId = 0;
  std::shared_ptr<ExpiredGood> goods;
};
VORL_RECORD_DERIVED(InventoryActivated, IEvent, VORL_FIELD_AS(userId, "user_id"), VORL_FIELD(goods))

// A player took off the good of that kind; the kind travels by name.
struct InventoryDeactivated : IEvent {
  static constexpr const char* kMethodName = "inventory.deactivated";
  uint64_t userId = 0;
  Artifact::Type type{};
};
VORL_RECORD_DERIVED(InventoryDeactivated, IEvent, VORL_FIELD_AS(userId, "user_id"), VORL_FIELD(type))

struct InventoryReceived : IEvent {
  static constexpr const char* kMethodName = "inventory.received";
  struct Item {
    std::string id;
    std::string type;
  };
  std::shared_ptr<Item> item;
};
VORL_RECORD(InventoryReceived::Item, VORL_FIELD(id), VORL_FIELD(type))
VORL_RECORD_DERIVED(InventoryReceived, IEvent, VORL_FIELD(item))

// The player with this id asks the player to give them the season pass.
struct VorlPassVpRequested : IEvent {
  static constexpr const char* kMethodName = "vorl_pass.request";
  uint64_t id = 0;
};
VORL_RECORD_DERIVED(VorlPassVpRequested, IEvent, VORL_FIELD(id))

struct VorlPassPointsUpdated : IEvent {
  static constexpr const char* kMethodName = "vorl_pass.points";
  int32_t seasonId = 0;
  int32_t levelId = 0;
  int32_t score = 0;
};
VORL_RECORD_DERIVED(VorlPassPointsUpdated, IEvent, VORL_FIELD(seasonId), VORL_FIELD(levelId), VORL_FIELD(score))

// The limit of vorls counted for the league is reached.
struct VorlPointsLimit : IEvent {
  static constexpr const char* kMethodName = "user.vorlPointsLimit";
};
VORL_RECORD_DERIVED(VorlPointsLimit, IEvent)

struct LeagueOnboardingStart : IEvent {
  static constexpr const char* kMethodName = "league.onboardingStart";
};
VORL_RECORD_DERIVED(LeagueOnboardingStart, IEvent)

// The player's league data with a league reward.
struct LeagueReward : IEvent {
  static constexpr const char* kMethodName = "league.reward";
  std::shared_ptr<League> leagueData;
};
VORL_RECORD_DERIVED(LeagueReward, IEvent, VORL_FIELD_AS(leagueData, "league_data"))

struct LeagueUpdate : IEvent {
  static constexpr const char* kMethodName = "league.updateData";
  std::shared_ptr<League> leagueData;
};
VORL_RECORD_DERIVED(LeagueUpdate, IEvent, VORL_FIELD_AS(leagueData, "league_data"))

// ---- Magic boxes and the magic-vorl sale

struct MagicboxPurchased : IEvent {
  static constexpr const char* kMethodName = "magicbox.purchased";
  int32_t id = 0;
};
VORL_RECORD_DERIVED(MagicboxPurchased, IEvent, VORL_FIELD(id))

// The magic-vorl sale begins and ends at `timeDisable`.
struct MagicVorlSaleStart : IEvent {
  static constexpr const char* kMethodName = "magic_vorl_sale.start";
  int64_t timeDisable = 0;
  std::string title;
  std::string description;
  std::string imageTemplate;
  std::vector<Config::MagicVorl::MagicVorlPackData> packs;
};
VORL_RECORD_DERIVED(MagicVorlSaleStart, IEvent, VORL_FIELD_AS(timeDisable, "time_disable"), VORL_FIELD(title),
                    VORL_FIELD_AS(description, "body_text"), VORL_FIELD_AS(imageTemplate, "image"), VORL_FIELD(packs))

}  // namespace Vorl::Network::Events
