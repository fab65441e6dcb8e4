#pragma once
// Chat and messenger settings that travel with rooms, and where a private message is written.

#include <cstdint>
#include <memory>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Where a private message is written; travels as its number.
enum class MessengerSource { PersonalMessageScreen = 0, RoomPanelCollapsed = 1, RoomPanelExpanded = 2 };
VORL_ENUM_NAMES(MessengerSource, PersonalMessageScreen, RoomPanelCollapsed, RoomPanelExpanded)

// The chat quiz's stages.
enum class QuizType { QuizStart = 1, QuizHint = 2, QuizWin = 3, QuizLose = 4 };
VORL_ENUM_NAMES(QuizType, QuizStart, QuizHint, QuizWin, QuizLose)

// Stacking of gift lines.
struct ChatStackConfig {
  bool enabled = false;
  // Seconds a gift stack stays open.
  float lifetime = 0;
  // Seconds a stack stays open for additions.
  float additionOpen = 0;
  int32_t resetThreshold = 0;
};
VORL_RECORD(ChatStackConfig, VORL_FIELD(enabled), VORL_FIELD(lifetime), VORL_FIELD(additionOpen),
            VORL_FIELD(resetThreshold))

struct ChatCustomAutoScrollConfig {
  // Seconds.
  float cooldown = 0;
};
VORL_RECORD(ChatCustomAutoScrollConfig, VORL_FIELD(cooldown))

struct ChatQuizConfig {
  bool enabled = false;
};
VORL_RECORD(ChatQuizConfig, VORL_FIELD(enabled))

// Which system lines a room's chat shows.
struct ChatAdminMessagesConfig {
  bool isAllNotificationEnabled = false;
  bool isOnlyDoubleSideGiftEnable = false;
  bool isGiftEnabled = false;
  bool isChanceIncreaseEnabled = false;
  std::shared_ptr<ChatStackConfig> stack;
  std::shared_ptr<ChatCustomAutoScrollConfig> customAutoScroll;
  std::shared_ptr<ChatQuizConfig> quiz;
};
VORL_RECORD(ChatAdminMessagesConfig, VORL_FIELD(isAllNotificationEnabled), VORL_FIELD(isOnlyDoubleSideGiftEnable),
            VORL_FIELD(isGiftEnabled), VORL_FIELD(isChanceIncreaseEnabled), VORL_FIELD(stack),
            VORL_FIELD(customAutoScroll), VORL_FIELD(quiz))

}  // namespace Vorl::Config
