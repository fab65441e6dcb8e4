#pragma once
// Private messages and the room chat: message stickers and emoji, the messenger module with nudges
// and locked conversations, image messages, the per-room chat settings, and where a private
// message is written.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "engine/loop/Routine.h"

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

struct MessageStickerPack {
  std::string name;
  std::string description;
  int32_t id = 0;
  // The league level that opens the pack.
  int32_t minLeagueLevel = 0;
  // Run-time state; never read from JSON.
  std::vector<std::string> emojis;

  MessageStickerPack() = default;
  explicit MessageStickerPack(int32_t packId) : id(packId) {}
  // A present, non-empty list replaces the emoji; anything else keeps them.
  void TrySetEmoji(const std::vector<std::string>* list) {
    if (list && !list->empty()) emojis = *list;
  }
};
VORL_RECORD(MessageStickerPack, VORL_FIELD(name), VORL_FIELD(description), VORL_FIELD(id), VORL_FIELD(minLeagueLevel))

struct MessageSticker {
  int32_t id = 0;
  int32_t packId = 0;
  // The player owns it.
  bool isAvailable = false;
};
VORL_RECORD(MessageSticker, VORL_FIELD(id), VORL_FIELD(packId), VORL_FIELD(isAvailable))

struct EmojiConfig {
  bool enabled = false;
  std::vector<std::string> recentEmoji;
  std::vector<std::string> emojis;
  // Bounds of the recent-emoji row.
  int32_t recentMin = 0;
  int32_t recentMax = 0;
};
VORL_RECORD(EmojiConfig, VORL_FIELD(enabled), VORL_FIELD(recentEmoji), VORL_FIELD(emojis), VORL_FIELD(recentMin),
            VORL_FIELD(recentMax))

// Module "sticker".
struct MessageStickersConfig {
  std::vector<int32_t> recentStickers;
  std::string packUrl;
  std::string baseUrl;
  std::string previewUrl;
  bool isShowPromo = false;
  std::vector<MessageStickerPack> packs;
  std::vector<MessageSticker> stickers;
  std::shared_ptr<EmojiConfig> emoji;
  // Sticker ids given as rewards.
  std::vector<int32_t> rewards;

  void SetRewards(std::vector<int32_t> list) { rewards = std::move(list); }
  // Available stickers first, then the others, each part by ascending id; ties keep their order.
  void SortStickers();
};
VORL_RECORD(MessageStickersConfig, VORL_FIELD(recentStickers), VORL_FIELD(packUrl), VORL_FIELD(baseUrl), VORL_FIELD(previewUrl),
            VORL_FIELD(isShowPromo), VORL_FIELD(packs), VORL_FIELD(stickers), VORL_FIELD(emoji), VORL_FIELD(rewards))

struct UserCooldownData {
  uint64_t userId = 0;
  // The remaining nudge cooldown of that player.
  int32_t timeLeft = 0;
};
VORL_RECORD(UserCooldownData, VORL_FIELD(userId), VORL_FIELD(timeLeft))

// Nudges.
struct ShakeConfig {
  bool isEnabled = false;
  // Seconds after a nudge during which no further nudge can be sent.
  int32_t defaultCooldown = 0;
  std::vector<UserCooldownData> activeCooldownList;
};
VORL_RECORD(ShakeConfig, VORL_FIELD(isEnabled), VORL_FIELD(defaultCooldown), VORL_FIELD(activeCooldownList))

// Locked conversations.
struct DialogLockedConfig {
  bool isEnabled = false;
  // The kind of unlocking offered, handed to the unlock dialog.
  int32_t unlockedType = 0;
};
VORL_RECORD(DialogLockedConfig, VORL_FIELD(isEnabled), VORL_FIELD(unlockedType))

// Module "messenger".
struct MessengerConfig {
  bool isCheckPushNotifications = false;
  // Conversations can be opened inside a room.
  bool roomPersonalDialogsEnabled = false;
  bool isShowComfortableMessage = false;
  std::shared_ptr<ShakeConfig> shake;
  std::shared_ptr<DialogLockedConfig> dialogLocked;
};
VORL_RECORD(MessengerConfig, VORL_FIELD(isCheckPushNotifications), VORL_FIELD(roomPersonalDialogsEnabled),
            VORL_FIELD(isShowComfortableMessage), VORL_FIELD(shake), VORL_FIELD(dialogLocked))

// Module "chat_image".
struct ChatImageConfig {
  bool isEnabled = false;
  // Pause between two images.
  int32_t cooldown = 0;
  int32_t banTimeLeft = 0;
  // League level needed to send images.
  int32_t leagueLevel = 0;
  bool isLeagueHintEnabled = false;
  bool isRoomButtonEnabled = false;
};
VORL_RECORD(ChatImageConfig, VORL_FIELD(isEnabled), VORL_FIELD(cooldown), VORL_FIELD(banTimeLeft), VORL_FIELD(leagueLevel),
            VORL_FIELD(isLeagueHintEnabled), VORL_FIELD(isRoomButtonEnabled))

// An open gift stack of the room chat and the running wait that closes it; run-time only.
struct StackLifetimeData {
  std::string id;
  engine::Routine lifetime;
};

}  // namespace Vorl::Config
