#pragma once
// Push events of private conversations, emoticons, the story game, room labels, the event
// contest, the forcing offers and the fruit roulette.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ExperimentRecords.h"
#include "net/records/FruitRouletteRecords.h"
#include "net/records/ModuleRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/EnergyRecords.h"
#include "net/records/MessagesRecords.h"

namespace Vorl::Network::Events {

// ---- Private conversations

// Images may now be sent in the conversation with this player.
struct ActivateImageUpload : IEvent {
  static constexpr const char* kMethodName = "messenger.activateImageUpload";
  uint64_t interlocutorId = 0;
};
VORL_RECORD_DERIVED(ActivateImageUpload, IEvent, VORL_FIELD(interlocutorId))

struct ActivateVoiceMessaging : IEvent {
  static constexpr const char* kMethodName = "messenger.activateVoiceMessaging";
  uint64_t interlocutorId = 0;
  // The longest voice message allowed.
  float maxDuration = 0;
};
VORL_RECORD_DERIVED(ActivateVoiceMessaging, IEvent, VORL_FIELD(interlocutorId), VORL_FIELD(maxDuration))

struct DialogBgUpdated : IEvent {
  static constexpr const char* kMethodName = "messenger.bg_update";
  uint64_t userId = 0;
  int32_t bgId = 0;
};
VORL_RECORD_DERIVED(DialogBgUpdated, IEvent, VORL_FIELD(userId), VORL_FIELD(bgId))

// A received private message with its sender.
struct MessageData {
  MessageData() = default;
  // How the private-message feature shows a received gift as a message.
  MessageData(std::shared_ptr<Message> message, std::shared_ptr<ShortProfile> sender, int32_t unreadedCount, bool isWard,
              std::shared_ptr<Config::WardData> wardData)
      : message(std::move(message)),
        sender(std::move(sender)),
        unreadedCount(unreadedCount),
        isWard(isWard),
        wardData(std::move(wardData)) {}

  std::shared_ptr<Message> message;
  std::shared_ptr<ShortProfile> sender;
  // Unread messages of that conversation.
  int32_t unreadedCount = 0;
  // The sender is the player's ward.
  bool isWard = false;
  std::shared_ptr<Config::WardData> wardData;
  // The message may be hinted in rooms.
  bool isRoomHintEnabled = false;
};
VORL_RECORD(MessageData, VORL_FIELD(message), VORL_FIELD(sender), VORL_FIELD_AS(unreadedCount, "unreaded_count"),
            VORL_FIELD_AS(isWard, "is_ward"), VORL_FIELD(wardData), VORL_FIELD(isRoomHintEnabled))

struct DialogsReceiveMessage : IEvent {
  static constexpr const char* kMethodName = "messenger.receive_message";
  DialogsReceiveMessage() = default;
  explicit DialogsReceiveMessage(std::shared_ptr<MessageData> message) : message(std::move(message)) {}

  std::shared_ptr<MessageData> message;

  // Completes the sender's card once the raw data carries a message with a sender.
  void OnDeserialized(simdjson::dom::element data) override;
};
VORL_RECORD_DERIVED(DialogsReceiveMessage, IEvent, VORL_FIELD(message))

// The locked conversation with this player is unlocked.
struct UnlockDialog : IEvent {
  static constexpr const char* kMethodName = "messenger.unlockDialog";
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(UnlockDialog, IEvent, VORL_FIELD(userId))

// ---- Emoticons, the story game, room labels and the event contest

struct EmoticonShow : IEvent {
  static constexpr const char* kMethodName = "emoticon.show";
  int32_t id = 0;
  uint64_t userId = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(EmoticonShow, IEvent, VORL_FIELD(id), VORL_FIELD(userId), VORL_FIELD(roomId))

struct EmoticonUpdated : IEvent {
  static constexpr const char* kMethodName = "emoticon.update";
  int32_t id = 0;
  bool isAvailable = false;
};
VORL_RECORD_DERIVED(EmoticonUpdated, IEvent, VORL_FIELD(id), VORL_FIELD(isAvailable))

// The story game's energy.
struct EnergyUpdate : IEvent {
  static constexpr const char* kMethodName = "saveTheGirl.energyUpdate";
  std::shared_ptr<EnergyState> state;
};
VORL_RECORD_DERIVED(EnergyUpdate, IEvent, VORL_FIELD(state))

struct StgAddQuests : IEvent {
  static constexpr const char* kMethodName = "saveTheGirl.addQuests";
  std::vector<Config::SaveTheGirlDailyTaskData> tasks;
};
VORL_RECORD_DERIVED(StgAddQuests, IEvent, VORL_FIELD(tasks))

// The room's entertainer label.
struct RoomUpdateLabel : IEvent {
  static constexpr const char* kMethodName = "room.updateLabel";
  std::string text;
};
VORL_RECORD_DERIVED(RoomUpdateLabel, IEvent, VORL_FIELD(text))

struct EventContestAddEventItem : IEvent {
  static constexpr const char* kMethodName = "eventContest.addEventItem";
  EventBoxType type{};
};
VORL_RECORD_DERIVED(EventContestAddEventItem, IEvent, VORL_FIELD(type))

struct EventContestAddResource : IEvent {
  static constexpr const char* kMethodName = "eventContest.addResource";
  std::shared_ptr<ProductBasic> product;
};
VORL_RECORD_DERIVED(EventContestAddResource, IEvent, VORL_FIELD(product))

// Replaces the configured module of the same type; the forcing offers start again.
struct ForcingOffersUpdate : IEvent {
  static constexpr const char* kMethodName = "forcing_offers.update";
  std::shared_ptr<Config::Module> module;
};
VORL_RECORD_DERIVED(ForcingOffersUpdate, IEvent, VORL_FIELD(module))

// ---- Fruit roulette

struct FruitRouletteJackpotWin : IEvent {
  static constexpr const char* kMethodName = "fruitRoulette.jackpotWin";
  std::shared_ptr<ShortProfile> user;
  Config::FruitRouletteJackpotType type{};
  uint64_t winAmount = 0;
};
VORL_RECORD_DERIVED(FruitRouletteJackpotWin, IEvent, VORL_FIELD(user), VORL_FIELD(type), VORL_FIELD(winAmount))

// The betting phase of a round begins.
struct FruitRouletteRoundBet : IEvent {
  static constexpr const char* kMethodName = "fruitRoulette.roundBet";
  uint64_t roundNumber = 0;
  std::vector<Config::FruitRouletteJackpot> jackpots;
};
VORL_RECORD_DERIVED(FruitRouletteRoundBet, IEvent, VORL_FIELD(roundNumber), VORL_FIELD(jackpots))

struct FruitRouletteRoundResult : IEvent {
  static constexpr const char* kMethodName = "fruitRoulette.roundResult";
  std::vector<Config::FruitRouletteTopWinner> winners;
};
VORL_RECORD_DERIVED(FruitRouletteRoundResult, IEvent, VORL_FIELD(winners))

// The spin begins; `winner` is the winning item.
struct FruitRouletteRoundStart : IEvent {
  static constexpr const char* kMethodName = "fruitRoulette.roundStart";
  int32_t winner = 0;
};
VORL_RECORD_DERIVED(FruitRouletteRoundStart, IEvent, VORL_FIELD(winner))

struct FruitRouletteRoundWin : IEvent {
  static constexpr const char* kMethodName = "fruitRoulette.roundWin";
  uint64_t winAmount = 0;
};
VORL_RECORD_DERIVED(FruitRouletteRoundWin, IEvent, VORL_FIELD(winAmount))

// Another player's win, announced to everyone.
struct FruitRouletteWinNotify : IEvent {
  static constexpr const char* kMethodName = "fruitRoulette.winNotify";
  std::shared_ptr<ShortProfile> user;
  uint64_t winAmount = 0;
};
VORL_RECORD_DERIVED(FruitRouletteWinNotify, IEvent, VORL_FIELD(user), VORL_FIELD(winAmount))

}  // namespace Vorl::Network::Events
