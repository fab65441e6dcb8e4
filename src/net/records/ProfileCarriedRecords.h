#pragma once
// Records of other features that travel inside player cards and profiles: private-conversation
// settings, profile facts and privacy, pet boxes, relation progress and profile completion.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The background chosen for the private conversation with a player.
struct PersonalDialogSettings {
  int32_t bgId = 0;
};
VORL_RECORD(PersonalDialogSettings, VORL_FIELD(bgId))

// Whether voice messages may be sent to a player, and for how long (seconds).
struct VoiceMessageSettings {
  bool isAvailableVoiceMessaging = false;
  float maxDuration = 0;
};
VORL_RECORD(VoiceMessageSettings, VORL_FIELD(isAvailableVoiceMessaging), VORL_FIELD(maxDuration))

// Who may write to a player; travels as its number.
enum class PrivacyReceiveMsgType { all = 0, contactsPlayers = 1, contactsOnly = 2 };
VORL_ENUM_NAMES(PrivacyReceiveMsgType, all, contactsPlayers, contactsOnly)

// One profile fact; a non-empty moderation error marks a rejected answer.
struct UserFactModel {
  int32_t slotId = 0;
  int32_t factId = 0;
  std::string factText;
  std::string answerText;
  std::string moderationError;
};
VORL_RECORD(UserFactModel, VORL_FIELD(slotId), VORL_FIELD(factId), VORL_FIELD(factText), VORL_FIELD(answerText),
            VORL_FIELD(moderationError))

// A pet box in rewards and productions.
struct PetBox {
  int32_t type = 0;
  int32_t count = 0;
};
VORL_RECORD(PetBox, VORL_FIELD(type), VORL_FIELD(count))

// The kind of the last action between two related players; travels as its number.
enum class ActionTagType {
  ReceiveMessage = 10,
  SendMessage = 20,
  SendGift = 30,
  JoinUserRoom = 40,
  Decline = 50,
  SendInvite = 60,
  SendChatMessage = 70,
};
VORL_ENUM_NAMES(ActionTagType, ReceiveMessage, SendMessage, SendGift, JoinUserRoom, Decline, SendInvite,
                SendChatMessage)

}  // namespace Vorl

namespace Vorl::Network {

struct ActionTagData {
  std::string text;
  ActionTagType type = static_cast<ActionTagType>(0);
};
VORL_RECORD(ActionTagData, VORL_FIELD(text), VORL_FIELD(type))

struct ActionTagsData {
  // Time of the last action between the pair.
  uint64_t lastActionTagTs = 0;
  std::vector<ActionTagData> tags;
};
VORL_RECORD(ActionTagsData, VORL_FIELD(lastActionTagTs), VORL_FIELD(tags))

struct RewardDescription {
  std::string title;
  std::string description;
  std::string buttonText;
  bool isContainsPlaceholders = false;
};
VORL_RECORD(RewardDescription, VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(buttonText),
            VORL_FIELD(isContainsPlaceholders))

struct RewardData {
  ProductBasic reward;
  bool isTaken = false;
  RewardDescription rewardDescription;
  int32_t rewardSubId = 0;
};
VORL_RECORD(RewardData, VORL_FIELD(reward), VORL_FIELD(isTaken), VORL_FIELD(rewardDescription),
            VORL_FIELD(rewardSubId))

// One stage of a relation.
struct StageInfo {
  int32_t level = 0;
  int32_t min = 0;
  int32_t max = 0;
  RewardData rewardData;
};
VORL_RECORD(StageInfo, VORL_FIELD(level), VORL_FIELD(min), VORL_FIELD(max), VORL_FIELD(rewardData))

// The relation progress a player card carries.
struct UserAdvancedRelationProgress {
  ActionTagsData actionTagsData;
  std::vector<StageInfo> rewardInfo;
  bool isNew = false;
  bool isJoinAvailable = false;
  std::string lastActionTitle;
  bool isMessagingStarted = false;
};
VORL_RECORD(UserAdvancedRelationProgress, VORL_FIELD(actionTagsData), VORL_FIELD(rewardInfo), VORL_FIELD(isNew),
            VORL_FIELD(isJoinAvailable), VORL_FIELD(lastActionTitle), VORL_FIELD(isMessagingStarted))

}  // namespace Vorl::Network

namespace Vorl::Network::Events {

// The progress of a relation (dating goals). Its computations belong with the relation events.
struct RelationProgressState {
  int32_t level = 0;
  int32_t currentPoints = 0;
  int32_t maxPoints = 0;

  // currentPoints / maxPoints in single precision; a state without maximum points has made none.
  float GetRelativeProgress() const {
    if (maxPoints == 0) return 0.0f;
    return static_cast<float>(currentPoints) / static_cast<float>(maxPoints);
  }
  // The relative progress in whole per cent, truncated toward zero.
  int32_t GetIntPercentage() const {
    const float percent = GetRelativeProgress() * 100.0f;
    // Points beyond the maximum can push the figure past what an int holds.
    if (percent >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (percent < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(percent);
  }
  // The starting relation progress of a player: level 1, 0 of 10 points.
  static RelationProgressState GetInitialState() { return RelationProgressState{1, 0, 10}; }
};
VORL_RECORD(RelationProgressState, VORL_FIELD(level), VORL_FIELD(currentPoints), VORL_FIELD(maxPoints))

enum class ProfileCompletionButtonType { About = 10, Photo = 20, Facts = 30 };
VORL_ENUM_NAMES(ProfileCompletionButtonType, About, Photo, Facts)

// A button of the profile-completion prompt.
struct ButtonData {
  ProfileCompletionButtonType type = static_cast<ProfileCompletionButtonType>(0);
  std::string text;
};
VORL_RECORD(ButtonData, VORL_FIELD(type), VORL_FIELD(text))

// How complete a profile is, with its prompt.
struct ProfileCompletionState {
  int32_t percentage = 0;
  std::string color;
  std::string title;
  std::string description;
  std::vector<ButtonData> buttons;
};
VORL_RECORD(ProfileCompletionState, VORL_FIELD(percentage), VORL_FIELD(color), VORL_FIELD(title),
            VORL_FIELD(description), VORL_FIELD(buttons))

}  // namespace Vorl::Network::Events
