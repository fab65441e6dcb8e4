#pragma once
// Records of the room game logic that the wire catalogue carries.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/MessengerConfigRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/Profile.h"
#include "net/backend/ServerRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The decor of an entering player's seat.
struct RoomDecorInfo {
  int32_t backgroundId = 0;
  bool isBackgroundChanged = false;
};
VORL_RECORD(RoomDecorInfo, VORL_FIELD(backgroundId), VORL_FIELD(isBackgroundChanged))

// The kind of room game; travels as its number.
enum class RoomPlayTypeEnum { bottleRoom = 0, todRoom = 1, spyRoom = 2 };
VORL_ENUM_NAMES(RoomPlayTypeEnum, bottleRoom, todRoom, spyRoom)

// A player's answer in a round.
enum class PlayerAnswer { Yes = 0, No = 1, Nothing = 2 };
VORL_ENUM_NAMES(PlayerAnswer, Yes, No, Nothing)

// The snapshot of the current room (answer of "api/room/get").
struct RoomStartState : Network::IOnDeserialized {
  struct KickedUser {
    uint64_t userId = 0;
    bool isKicked = false;
    bool isKickedGold = false;
  };
  // The kick marks that stand in the room.
  struct AdditionalData {
    std::vector<KickedUser> kickedUsers;
  };
  struct Round {
    bool isStarted = false;
    std::string roundId;
  };
  struct ChatMessage {
    std::string text;
    uint64_t created = 0;
    std::vector<uint64_t> receivers;
    std::shared_ptr<ShortProfile> user;
  };
  // The four timeouts are whole seconds and drive the round loop.
  struct GameSettings {
    int32_t timeoutChance = 0;
    int32_t timeoutSpinning = 0;
    int32_t timeoutAnswer = 0;
    int32_t timeoutAfterAnswer = 0;
    int32_t minPlayersCountToStartGame = 0;
    int32_t minPlayersCountOfOneSexToStartGame = 0;
    int32_t maxDuration = 0;
  };

  std::shared_ptr<AdditionalData> additionalData;
  int32_t roomId = 0;
  int32_t bottleId = 0;
  std::shared_ptr<Round> round;
  std::shared_ptr<ChatMessage> chatMessage;
  std::shared_ptr<GameSettings> gameSettings;
  // The seated players.
  std::vector<std::shared_ptr<Profile>> players;
  // User id to seat position.
  std::map<uint64_t, int32_t> playersPositions;
  std::string roomLabel;
  // The owner's user id, read whole: an owner check on cut ids would name another player.
  std::optional<uint64_t> ownerId;
  // Present in voice rooms.
  std::shared_ptr<Config::VoiceCommunicationInfo> voiceCommunication;
  std::shared_ptr<Config::ChatAdminMessagesConfig> adminMessages;
  bool isGiftSpeedDecrease = false;
  // A RoomPlayTypeEnum value.
  int32_t roomPlayType = 0;
  int32_t maxSlotAmount = 12;
  // The party game's channel, sent back with room change and exit.
  std::string channelName;
  bool isMusicRoom = false;
  std::shared_ptr<RoomDecorInfo> decorInfo;

  // Runs the post-read step of every seated profile.
  void OnDeserialized() override {
    for (auto& player : players)
      if (player) player->OnDeserialized();
  }
};
VORL_RECORD(RoomStartState::KickedUser, VORL_FIELD(userId), VORL_FIELD(isKicked), VORL_FIELD(isKickedGold))
VORL_RECORD(RoomStartState::AdditionalData, VORL_FIELD(kickedUsers))
VORL_RECORD(RoomStartState::Round, VORL_FIELD(isStarted), VORL_FIELD(roundId))
VORL_RECORD(RoomStartState::ChatMessage, VORL_FIELD(text), VORL_FIELD(created), VORL_FIELD(receivers), VORL_FIELD(user))
VORL_RECORD(RoomStartState::GameSettings, VORL_FIELD(timeoutChance), VORL_FIELD(timeoutSpinning),
            VORL_FIELD(timeoutAnswer), VORL_FIELD(timeoutAfterAnswer), VORL_FIELD(minPlayersCountToStartGame),
            VORL_FIELD(minPlayersCountOfOneSexToStartGame), VORL_FIELD(maxDuration))
VORL_RECORD(RoomStartState, VORL_FIELD(additionalData), VORL_FIELD(roomId), VORL_FIELD(bottleId), VORL_FIELD(round),
            VORL_FIELD(chatMessage), VORL_FIELD(gameSettings), VORL_FIELD(players), VORL_FIELD(playersPositions),
            VORL_FIELD(roomLabel), VORL_FIELD(ownerId), VORL_FIELD(voiceCommunication), VORL_FIELD(adminMessages),
            VORL_FIELD(isGiftSpeedDecrease), VORL_FIELD(roomPlayType), VORL_FIELD(maxSlotAmount),
            VORL_FIELD(channelName), VORL_FIELD(isMusicRoom), VORL_FIELD(decorInfo))

// A step of the tutorial room; travels as its number.
enum class TutorialStep {
  StepError = -1,
  StepInit = 0,
  Step_1 = 100,
  Step_2 = 200,
  Step_3 = 300,
  Step_4 = 400,
  Step_4_2_Local = 420,
  Step_5 = 500,
  Step_5_3_Local = 530,
  Step_5_4_Local = 540,
  Step_5_5_Change_age_1 = 541,
  Step_5_5_Change_age_2 = 542,
  Step_5_5_Change_age_3 = 543,
  Step_5_5_Change_age = 550,
  Step_6 = 600,
  Step_6_1 = 601,
  Step_6_2 = 602,
  Step_6_3 = 603,
  Step_6_2_Local = 610,
  Step_6_NGift = 620,
  Step_6_NGift_1 = 621,
  Step_6_NGift_2 = 622,
  Step_6_NGift_3 = 623,
  Step_6_NGift_4 = 624,
  Step_6_NGift_5 = 625,
  Step_6_MultiGift = 630,
  Step_6_MultiGift_1 = 631,
  Step_6_MultiGift_2 = 632,
  Step_6_MultiGift_3 = 633,
  Step_7 = 700,
  StepLast = 900,
};
VORL_ENUM_NAMES(TutorialStep, StepError, StepInit, Step_1, Step_2, Step_3, Step_4, Step_4_2_Local, Step_5,
                Step_5_3_Local, Step_5_4_Local, Step_5_5_Change_age_1, Step_5_5_Change_age_2, Step_5_5_Change_age_3,
                Step_5_5_Change_age, Step_6, Step_6_1, Step_6_2, Step_6_3, Step_6_2_Local, Step_6_NGift,
                Step_6_NGift_1, Step_6_NGift_2, Step_6_NGift_3, Step_6_NGift_4, Step_6_NGift_5, Step_6_MultiGift,
                Step_6_MultiGift_1, Step_6_MultiGift_2, Step_6_MultiGift_3, Step_7, StepLast)

// The data of the tutorial room (answer of "api/tutorial/get").
struct TutorialData {
  // The players of the tutorial table; list index = seat position.
  std::vector<std::shared_ptr<Profile>> players;
  // The saved progress.
  TutorialStep state = TutorialStep::StepInit;
  uint32_t giftIdFemale = 0;
  uint32_t giftIdMale = 0;
  // The reward shown at the end of the tutorial.
  int32_t coinsCount = 0;
  std::string coinsIconUrl;
  // Experiment group tags of the player; may be absent.
  std::optional<std::vector<std::string>> experiments;
  bool isNeedAge = false;
  bool isNeedPhoto = false;
  bool isNeedName = false;
};
VORL_RECORD(TutorialData, VORL_FIELD(players), VORL_FIELD(state), VORL_FIELD_AS(giftIdFemale, "gift_id_female"),
            VORL_FIELD_AS(giftIdMale, "gift_id_male"), VORL_FIELD_AS(coinsCount, "coins_count"),
            VORL_FIELD_AS(coinsIconUrl, "coins_icon_url"), VORL_FIELD(experiments), VORL_FIELD(isNeedAge),
            VORL_FIELD(isNeedPhoto), VORL_FIELD(isNeedName))

}  // namespace Vorl
