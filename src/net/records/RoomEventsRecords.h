#pragma once
// Push events of kicks, bans and the queue, the room's game, room music, the double-points sales
// and shakes. Most room events carry the room's id, by which the room ignores another room's
// events.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/records/MessengerConfigRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/RoomStateRecords.h"

namespace Vorl::Network::Events {

// ---- Kicks, bans and queue

struct KickKicked : IEvent {
  static constexpr const char* kMethodName = "kick.kicked";
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  int32_t roomId = 0;
  bool isGoldenKick = false;
};
VORL_RECORD_DERIVED(KickKicked, IEvent, VORL_FIELD(senderId), VORL_FIELD(receiverId), VORL_FIELD(roomId),
                    VORL_FIELD(isGoldenKick))

// A kicked player was saved.
struct KickSaved : IEvent {
  static constexpr const char* kMethodName = "kick.saved";
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(KickSaved, IEvent, VORL_FIELD(senderId), VORL_FIELD(receiverId), VORL_FIELD(roomId))

// Bans last `banTimeLeft` seconds.
struct ModerationImageBan : IEvent {
  static constexpr const char* kMethodName = "moderation.imageBan";
  int32_t banTimeLeft = 0;
};
VORL_RECORD_DERIVED(ModerationImageBan, IEvent, VORL_FIELD(banTimeLeft))

struct ModerationMessageBan : IEvent {
  static constexpr const char* kMethodName = "moderation.messageBan";
  int32_t banTimeLeft = 0;
};
VORL_RECORD_DERIVED(ModerationMessageBan, IEvent, VORL_FIELD(banTimeLeft))

struct ModerationNameBan : IEvent {
  static constexpr const char* kMethodName = "moderation.nameBan";
  int32_t banTimeLeft = 0;
};
VORL_RECORD_DERIVED(ModerationNameBan, IEvent, VORL_FIELD(banTimeLeft))

// After a censored image.
struct SendImageCensorBan : IEvent {
  static constexpr const char* kMethodName = "imageSend.ban";
  int32_t banTimeLeft = 0;
};
VORL_RECORD_DERIVED(SendImageCensorBan, IEvent, VORL_FIELD(banTimeLeft))

// The player left the queue to join a friend's room.
struct QueueExit : IEvent {
  static constexpr const char* kMethodName = "queue.exit";
};
VORL_RECORD_DERIVED(QueueExit, IEvent)

// ---- The room

// The server moved the player to another room; the client then fetches it.
struct RoomChanged : IEvent {
  static constexpr const char* kMethodName = "room.changed";
  RoomChanged(int32_t roomId = 0, int32_t roomPlayType = 0, bool fromQueue = false, bool isVoice = false)
      : roomId(roomId), fromQueue(fromQueue), isVoice(isVoice), roomPlayType(roomPlayType) {}
  int32_t roomId = 0;
  bool fromQueue = false;
  bool isVoice = false;
  int32_t roomPlayType = 0;
};
VORL_RECORD_DERIVED(RoomChanged, IEvent, VORL_FIELD(roomId), VORL_FIELD(fromQueue), VORL_FIELD(isVoice),
                    VORL_FIELD(roomPlayType))

// A player sat down at seat `position`.
struct RoomUserEnter : IEvent {
  static constexpr const char* kMethodName = "room.userEnter";
  int32_t position = 0;
  int32_t roomId = 0;
  std::shared_ptr<RoomDecorInfo> decorInfo;
  std::shared_ptr<Profile> user;

  // Builds the entering profile's product list.
  void OnDeserialized(simdjson::dom::element data) override;
};
VORL_RECORD_DERIVED(RoomUserEnter, IEvent, VORL_FIELD(position), VORL_FIELD(roomId), VORL_FIELD(decorInfo),
                    VORL_FIELD(user))

struct RoomUserExit : IEvent {
  static constexpr const char* kMethodName = "room.userExit";
  int32_t roomId = 0;
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RoomUserExit, IEvent, VORL_FIELD(roomId), VORL_FIELD(userId))

// A round began with `fromUserId` spinning. Ids may arrive as numbers or as decimal text.
struct RoomStarted : IEvent {
  static constexpr const char* kMethodName = "room.started";
  uint64_t fromUserId = 0;
  int32_t roomId = 0;
  std::string roundId;
  // Each player's vorl count under the player's id written as decimal text.
  std::map<std::string, uint64_t> vorles;
  // Each player's chance factor by id.
  std::map<uint64_t, int32_t> increaseChanceFactor;
};
VORL_RECORD_DERIVED(RoomStarted, IEvent, VORL_FIELD(fromUserId), VORL_FIELD(roomId), VORL_FIELD(roundId),
                    VORL_FIELD(vorles), VORL_FIELD(increaseChanceFactor))

// The bottle stopped at `toUserId`; the two ids choose the mutual-vorl and move-to-centre animations.
struct RoomSpinned : IEvent {
  static constexpr const char* kMethodName = "room.spinned";
  int32_t roomId = 0;
  std::string roundId;
  uint64_t fromUserId = 0;
  uint64_t toUserId = 0;
  int32_t mutualVorlAnimationId = 0;
  int32_t moveCenterAnimationId = 0;
};
VORL_RECORD_DERIVED(RoomSpinned, IEvent, VORL_FIELD(roomId), VORL_FIELD(roundId), VORL_FIELD(fromUserId),
                    VORL_FIELD(toUserId), VORL_FIELD(mutualVorlAnimationId), VORL_FIELD(moveCenterAnimationId))

// `senderId` answered `receiverId`; `answer` 1 is no, every other value yes.
struct RoomAnswered : IEvent {
  static constexpr const char* kMethodName = "room.answered";
  int32_t answer = 0;
  int32_t answerBefore = 0;
  uint64_t fromUserId = 0;
  uint64_t receiverId = 0;
  uint64_t senderId = 0;
  uint64_t toUserId = 0;
  int32_t roomId = 0;
  std::string roundId;
  float timeoutAnswered = 0;
};
VORL_RECORD_DERIVED(RoomAnswered, IEvent, VORL_FIELD(answer), VORL_FIELD(answerBefore), VORL_FIELD(fromUserId),
                    VORL_FIELD(receiverId), VORL_FIELD(senderId), VORL_FIELD(toUserId), VORL_FIELD(roomId),
                    VORL_FIELD(roundId), VORL_FIELD(timeoutAnswered))

// A player raised their chance of being chosen by `percent` per cent.
struct RoomIncrementChance : IEvent {
  static constexpr const char* kMethodName = "room.incrementedChance";
  std::string roundId;
  uint64_t senderId = 0;
  uint64_t fromUserId = 0;
  int32_t percent = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(RoomIncrementChance, IEvent, VORL_FIELD(roundId), VORL_FIELD(senderId), VORL_FIELD(fromUserId),
                    VORL_FIELD(percent), VORL_FIELD(roomId))

struct RoomUpdateLeaguePoints : IEvent {
  static constexpr const char* kMethodName = "room.league_points";
  int32_t roomId = 0;
  uint64_t points = 0;
  uint64_t tourPoints = 0;
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RoomUpdateLeaguePoints, IEvent, VORL_FIELD(roomId), VORL_FIELD(points),
                    VORL_FIELD_AS(tourPoints, "tour_points"), VORL_FIELD(userId))

struct RoomSetBackground : IEvent {
  static constexpr const char* kMethodName = "room.setBackground";
  int32_t roomId = 0;
  int32_t backgroundId = 0;
  std::shared_ptr<ShortProfile> user;
};
VORL_RECORD_DERIVED(RoomSetBackground, IEvent, VORL_FIELD(roomId), VORL_FIELD(backgroundId), VORL_FIELD(user))

struct RobberStealing : IEvent {
  static constexpr const char* kMethodName = "robber.stealing";
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(RobberStealing, IEvent, VORL_FIELD(senderId), VORL_FIELD(receiverId), VORL_FIELD(roomId))

// A room chat line.
struct ChatNew : IEvent {
  static constexpr const char* kMethodName = "chat.new";
  std::shared_ptr<ChatMessageData> message;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(ChatNew, IEvent, VORL_FIELD_AS(message, "chatMessage"), VORL_FIELD(roomId))

// Remove the chat line with this author and text.
struct RemoveChatMessage : IEvent {
  static constexpr const char* kMethodName = "room.removeChatMessage";
  uint64_t authorId = 0;
  std::string text;
};
VORL_RECORD_DERIVED(RemoveChatMessage, IEvent, VORL_FIELD(authorId), VORL_FIELD(text))

// A step of the room's chat quiz.
struct RoomChatQuiz : IEvent {
  static constexpr const char* kMethodName = "room.quiz";
  Config::QuizType type{};
  std::string titleText;
  std::string emojiText;
  std::string descriptionText;
  std::shared_ptr<ProductBasic> reward;
  std::shared_ptr<ShortProfile> winner;
};
VORL_RECORD_DERIVED(RoomChatQuiz, IEvent, VORL_FIELD(type), VORL_FIELD(titleText), VORL_FIELD(emojiText),
                    VORL_FIELD(descriptionText), VORL_FIELD(reward), VORL_FIELD(winner))

// A conversation topic offered in the room chat, with the character picture to show.
struct RoomChatTopic : IEvent {
  static constexpr const char* kMethodName = "topic.new";
  std::string message;
  std::string characterImageId;
};
VORL_RECORD_DERIVED(RoomChatTopic, IEvent, VORL_FIELD(message), VORL_FIELD(characterImageId))

struct RoomCollection : IEvent {
  static constexpr const char* kMethodName = "room.collection";
};
VORL_RECORD_DERIVED(RoomCollection, IEvent)

// The player was taken out of that room for inactivity.
struct RoomExitToMeta : IEvent {
  static constexpr const char* kMethodName = "room.exitToMeta";
  int32_t roomId = 0;
  bool isForceChangeScreen = false;
  bool isShowExitBanner = false;
};
VORL_RECORD_DERIVED(RoomExitToMeta, IEvent, VORL_FIELD(roomId), VORL_FIELD(isForceChangeScreen),
                    VORL_FIELD(isShowExitBanner))

// Asks whether the player in that room is still active.
struct UserOnlineCheck : IEvent {
  static constexpr const char* kMethodName = "room.userOnlineCheck";
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(UserOnlineCheck, IEvent, VORL_FIELD(roomId))

struct UserNewMutualVorl : IEvent {
  static constexpr const char* kMethodName = "user.newMutualVorl";
  int32_t amount = 0;
};
VORL_RECORD_DERIVED(UserNewMutualVorl, IEvent, VORL_FIELD(amount))

struct VipVorlLimit : IEvent {
  static constexpr const char* kMethodName = "user.premiumVorlLimit";
};
VORL_RECORD_DERIVED(VipVorlLimit, IEvent)

// ---- Room music

struct RoomMusicDisabled : IEvent {
  static constexpr const char* kMethodName = "roomMusic.musicDisabled";
};
VORL_RECORD_DERIVED(RoomMusicDisabled, IEvent)

struct RoomMusicPlaybackFinished : IEvent {
  static constexpr const char* kMethodName = "roomMusic.queuePlaybackFinished";
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(RoomMusicPlaybackFinished, IEvent, VORL_FIELD(roomId))

struct RoomMusicVideoAddedInQueue : IEvent {
  static constexpr const char* kMethodName = "roomMusic.addInQueue";
  int32_t roomId = 0;
  std::shared_ptr<Config::RoomMusicVideoQueueInfo> videoData;
};
VORL_RECORD_DERIVED(RoomMusicVideoAddedInQueue, IEvent, VORL_FIELD(roomId), VORL_FIELD(videoData))

struct RoomMusicVideoPlay : IEvent {
  static constexpr const char* kMethodName = "roomMusic.playVideo";
  int32_t roomId = 0;
  std::shared_ptr<Config::RoomMusicVideoQueueInfo> videoData;
};
VORL_RECORD_DERIVED(RoomMusicVideoPlay, IEvent, VORL_FIELD(roomId), VORL_FIELD(videoData))

struct RoomMusicVideoRemoveFromQueue : IEvent {
  static constexpr const char* kMethodName = "roomMusic.removeFromQueue";
  int32_t roomId = 0;
  std::shared_ptr<Config::RoomMusicVideoQueueInfo> videoData;
};
VORL_RECORD_DERIVED(RoomMusicVideoRemoveFromQueue, IEvent, VORL_FIELD(roomId), VORL_FIELD(videoData))

// ---- Double-points sales and shakes

// A double-points sale starts and ends at `finishTime`; `type` says for which points.
struct SaleX2Activate : IEvent {
  static constexpr const char* kMethodName = "league.regular_promo";
  // Travels by name: "league", "clan", "event".
  enum class Type { League = 0, ClanLeague = 1, Contest = 2 };
  Type type{};
  uint64_t finishTime = 0;
};
// The wire texts differ from the value names, so the table is written out.
[[maybe_unused]] inline const auto& VorlEnumNames(SaleX2Activate::Type*) {
  using T = SaleX2Activate::Type;
  static const std::pair<T, const char*> names[] = {{T::League, "league"}, {T::ClanLeague, "clan"}, {T::Contest, "event"}};
  return names;
}
[[maybe_unused]] inline constexpr bool VorlEnumByName(SaleX2Activate::Type*) { return true; }
VORL_RECORD_DERIVED(SaleX2Activate, IEvent, VORL_FIELD_AS(type, "points_type"), VORL_FIELD_AS(finishTime, "finish_time"))

// The player's shake reached that player.
struct ShakeDelivered : IEvent {
  static constexpr const char* kMethodName = "shake.delivered";
  uint64_t cooldown = 0;
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(ShakeDelivered, IEvent, VORL_FIELD(cooldown), VORL_FIELD(userId))

// Another player shook the player; `isWard` marks a ward.
struct ShakeReceived : IEvent {
  static constexpr const char* kMethodName = "shake.received";
  std::shared_ptr<ShortProfile> sender;
  bool isWard = false;
};
VORL_RECORD_DERIVED(ShakeReceived, IEvent, VORL_FIELD(sender), VORL_FIELD(isWard))

}  // namespace Vorl::Network::Events
