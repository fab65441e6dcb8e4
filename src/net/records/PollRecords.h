#pragma once
// Polls shown to the player, the rules for asking another player for the season pass and the
// redesign switch.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Which poll; travels as its number.
enum class VoteTypeEnum { None = 0, FirstPurchase = 1 };
VORL_ENUM_NAMES(VoteTypeEnum, None, FirstPurchase)

struct VoteAnswerInfo {
  std::string id;
  std::string type;
  std::string text;
  // The hint of a free-text answer.
  std::string placeholder;
};
VORL_RECORD(VoteAnswerInfo, VORL_FIELD(id), VORL_FIELD(type), VORL_FIELD(text), VORL_FIELD(placeholder))

struct VoteItemInfo {
  VoteTypeEnum id = VoteTypeEnum::None;
  std::string title;
  std::string description;
  std::vector<VoteAnswerInfo> answers;
  std::vector<ProductBasic> rewards;
  bool canClose = false;
  std::string sendButtonText;
  std::string declineButtonText;
  std::string hintText;
};
VORL_RECORD(VoteItemInfo, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(answers),
            VORL_FIELD(rewards), VORL_FIELD(canClose), VORL_FIELD(sendButtonText), VORL_FIELD(declineButtonText),
            VORL_FIELD(hintText))

// Module "vote".
struct VoteConfig {
  std::vector<VoteItemInfo> votingList;
};
VORL_RECORD(VoteConfig, VORL_FIELD(votingList))

// Module "request_vorl_pass": the pass-request limit of a conversation counts as reached once the
// player's own messages newer than the start time number at least the minimum.
struct RequestVorlPassConfig {
  bool canGiftVorlPass = false;
  int32_t minLastOutboxMessagesCount = 0;
  uint64_t startTimeForMessageCounting = 0;
};
VORL_RECORD(RequestVorlPassConfig, VORL_FIELD(canGiftVorlPass), VORL_FIELD(minLastOutboxMessagesCount),
            VORL_FIELD(startTimeForMessageCounting))

// Module "redesign".
struct RedesignConfig {
  // The carrom game is the main scene.
  bool isCarromMainScene = false;
};
VORL_RECORD(RedesignConfig, VORL_FIELD(isCarromMainScene))

}  // namespace Vorl::Config
