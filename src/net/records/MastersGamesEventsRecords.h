#pragma once
// Push events of masters, padawans and mentors, message stickers, the carrom mini game, nice
// offers, the payment web page and pets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MastersRecords.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/PetStorageRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/GameSessionRecords.h"
#include "net/records/PassTasksRecords.h"

namespace Vorl::Network::Events {

// ---- Masters, padawans and mentors

// Progress of one masters task.
struct MastersDailyTaskProgressEvent : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "masters.questProgress";
};
VORL_RECORD_DERIVED(MastersDailyTaskProgressEvent, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages))

// That padawan has finished all quests.
struct MastersIsAllQuestEnded : IEvent {
  static constexpr const char* kMethodName = "masters.isAllQuestEnded";
  uint64_t padawanId = 0;
};
VORL_RECORD_DERIVED(MastersIsAllQuestEnded, IEvent, VORL_FIELD(padawanId))

// A new quest of the player's padawan.
struct PadawanQuestAppeared : IEvent {
  static constexpr const char* kMethodName = "masters.padawanQuestAppeared";
  std::shared_ptr<Config::MastersDailyTaskData> quest;
  std::string textForPadawan;
};
VORL_RECORD_DERIVED(PadawanQuestAppeared, IEvent, VORL_FIELD(quest), VORL_FIELD(textForPadawan))

struct PadawanQuestDisappeared : IEvent {
  static constexpr const char* kMethodName = "masters.padawanQuestDisappeared";
  uint32_t taskId = 0;
};
VORL_RECORD_DERIVED(PadawanQuestDisappeared, IEvent, VORL_FIELD(taskId))

// The player's mentor came online.
struct MentorOnline : IEvent {
  static constexpr const char* kMethodName = "mentors.online_mentor";
  std::shared_ptr<Profile> mentor;
};
VORL_RECORD_DERIVED(MentorOnline, IEvent, VORL_FIELD(mentor))

// ---- Message stickers and mini games

// Ids of message stickers the player received.
struct MessageStickersGot : IEvent {
  static constexpr const char* kMethodName = "sticker.got";
  std::vector<int32_t> rewards;
};
VORL_RECORD_DERIVED(MessageStickersGot, IEvent, VORL_FIELD(rewards))

// Show the carrom mode-selection popup.
struct CarromShowPopup : IEvent {
  static constexpr const char* kMethodName = "minigames.carrom.showPopup";
};
VORL_RECORD_DERIVED(CarromShowPopup, IEvent)

// Show the popup that leads from carrom to the bottle game with that player.
struct CarromToBottleShowPopup : IEvent {
  static constexpr const char* kMethodName = "minigames.carrom.showToBottlePopup";
  std::shared_ptr<ShortProfile> profile;
  std::string text;
  std::string title;
  std::string buttonText;
};
VORL_RECORD_DERIVED(CarromToBottleShowPopup, IEvent, VORL_FIELD(profile), VORL_FIELD(text), VORL_FIELD(title),
                    VORL_FIELD(buttonText))

// The players' results of a finished mini-game session.
struct GetMiniGameResults : IEvent {
  static constexpr const char* kMethodName = "games.send_finish_data";
  std::vector<MiniGamePlayerResult> playerResults;
};
VORL_RECORD_DERIVED(GetMiniGameResults, IEvent, VORL_FIELD(playerResults))

// The matchmaking status of a mini-game session.
struct UpdateMiniGameSessionStatus : IEvent {
  static constexpr const char* kMethodName = "games.game_status";
  std::string status;
  std::vector<ShortProfile> users;
  std::shared_ptr<MiniGameSessionData> sessionData;
};
VORL_RECORD_DERIVED(UpdateMiniGameSessionStatus, IEvent, VORL_FIELD(status), VORL_FIELD(users), VORL_FIELD(sessionData))

// ---- Offers, payments and pets

struct NiceOffersAdded : IEvent {
  static constexpr const char* kMethodName = "nice_offers.added";
  std::vector<Config::NiceOffersActive> offers;
};
VORL_RECORD_DERIVED(NiceOffersAdded, IEvent, VORL_FIELD(offers))

// The result of a purchase made on the payment web page.
struct PaymentPrivacyComplete : IEvent {
  static constexpr const char* kMethodName = "payment.complete";
  std::string sku;
  bool success = false;
};
VORL_RECORD_DERIVED(PaymentPrivacyComplete, IEvent, VORL_FIELD(sku), VORL_FIELD(success))

// The pets' league-points multiplier sale starts with this storage state.
struct PetActivateLeaguePointsXn : IEvent {
  static constexpr const char* kMethodName = "petCollection.activateLeaguePointsXn";
  std::shared_ptr<Config::PetStorage> petStorage;
};
VORL_RECORD_DERIVED(PetActivateLeaguePointsXn, IEvent, VORL_FIELD(petStorage))

struct PetAddResource : IEvent {
  static constexpr const char* kMethodName = "petCollection.addResource";
  std::shared_ptr<ProductBasic> product;
};
VORL_RECORD_DERIVED(PetAddResource, IEvent, VORL_FIELD(product))

// The pets' current season-pass bonus points.
struct PetUpdateCheckpointVorlPassPoints : IEvent {
  static constexpr const char* kMethodName = "petCollection.updateCheckpointVorlPassPoints";
  uint64_t currentPoints = 0;
};
VORL_RECORD_DERIVED(PetUpdateCheckpointVorlPassPoints, IEvent, VORL_FIELD(currentPoints))

}  // namespace Vorl::Network::Events
