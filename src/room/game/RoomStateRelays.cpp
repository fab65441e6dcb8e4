// The pushes that change what the table shows about its seated players, or add a chat line.

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/game/RoomState.h"

namespace Vorl {

namespace {
// Being a template matters here: the `requires` test and the discarded branch depend on T, so a
// config type without `stolenPoints` still compiles and gives 0. In a plain function the same
// member access would be a compile error.
template <class T>
int StolenOf(const T& config) {
  if constexpr (requires { config.stolenPoints; }) return config.stolenPoints;
  else return 0;
}
// Answers 0 when the game config isn't created yet or has no robber section. OnRobberStealing then
// takes nothing from the player instead of failing.
int StolenPoints() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto robber = config ? config->robberConfig() : nullptr;
  return robber ? StolenOf(*robber) : 0;
}
}  // namespace

// Both values are new totals that replace the old ones, not amounts to add: a profile at 100 that
// receives 130 ends at 130. Nothing is stored before the room is ready, and a user without a seat
// is only logged.
void RoomState::OnPlayerUpdateLeaguePoints(int, uint64_t points, uint64_t tourPoints, uint64_t userId) {
  if (!isRoomReady) {
    LogVerbose("Room: skipping user update leagure - room isn't ready");
    return;
  }
  std::shared_ptr<Player> player = FindUserPlayer(userId);
  if (!player) {
    Logg::LogError("Room: can't increment league points for user " + std::to_string(userId) + ": user not found in room");
    return;
  }
  player->profile->points = points;
  // The signed-in player's tour points aren't overwritten from this push, though their league
  // points on the line above are. For everyone else the pushed value is stored as the remote one.
  if (userId != OwnUserId()) player->profile->tourPoints.SetRemote(tourPoints);
  LogVerbose("Room: player " + std::to_string(userId) + " incremented league points to " + std::to_string(points));
}

// The push names the victim but carries no amount that is used here, so the loss is worked out
// from the robber config and written as a local value. A receiver who isn't at the table is
// ignored without a log line.
void RoomState::OnRobberStealing(uint64_t, uint64_t receiverId) {
  std::shared_ptr<Player> player = FindUserPlayer(receiverId);
  if (!player) return;
  // The clamp has to come before the cast. A negative config value such as -5 would turn into a
  // huge unsigned number and empty the victim's points.
  const uint64_t stolen = static_cast<uint64_t>(std::max(0, StolenPoints()));
  const uint64_t held = player->profile->tourPoints.value();
  // The subtraction stops at zero because the type is unsigned and would wrap. With 50 stolen, 120
  // held becomes 70 and 30 held becomes 0.
  player->profile->tourPoints.SetLocal(held > stolen ? held - stolen : 0);
}

// Adds other people's gifts to the profiles of the seated receivers first and tells the listeners
// last, so a listener that reads a profile finds the new gifts already there.
void RoomState::OnGiftsReceived(uint64_t senderId, const std::shared_ptr<ShortProfile>& sender,
                                const std::vector<GiftReceiver>& receivers,
                                const std::vector<ChatGiftMessageData>& adminMessages) {
  const uint64_t own = OwnUserId();
  // Gifts sent by the signed-in player aren't added here, and none are while the own id is still
  // 0. The listeners below are told in both cases.
  if (own != 0 && senderId != own) {
    for (const GiftReceiver& receiver : receivers) {
      std::shared_ptr<Player> player = FindUserPlayer(receiver.receiverId);
      if (!player) continue;
      for (const GiftGoodsPack& pack : receiver.gifts) {
        // A gift id that the config doesn't know is logged and skipped, and the remaining packs
        // and receivers are still handled.
        if (const Config::Gift* gift = PlayerConfigSource::Current().FindGift(pack.giftId))
          player->profile->AddGifts(*gift, static_cast<int32_t>(pack.count), senderId, nullptr);
        else
          Logg::LogError("Cant add received gift: " + std::to_string(pack.giftId) + " - not found in config");
      }
    }
  }
  _roomGiftsEvents.ForEach([&](IRoomGiftsEvents& l) { l.OnGiftsReceived(senderId, sender, receivers, adminMessages); });
}

void RoomState::OnFreeGiftDeactivated(uint64_t receiverId, uint64_t senderId, FreeGiftType giftType) {
  const uint64_t own = OwnUserId();
  // Another player's deactivation is dropped only when both ids are known. With own id 7, sender 9
  // stops here, while sender 7 and sender 0 go on.
  if (senderId != 0 && own != 0 && senderId != own) return;
  std::shared_ptr<Player> player = FindUserPlayer(receiverId);
  if (!player) {
    std::string text = "Room: can't deactivate giftType={0} for ";
    text.replace(text.find("{0}"), 3, giftType == FreeGiftType::League ? "League" : "Newbie");
    Logg::LogError(text + std::to_string(receiverId) + ": user not found in room");
    return;
  }
  if (giftType == FreeGiftType::League) player->DeactivateLeagueFreeGift();
  else player->DeactivateFreeGift();
  // Listeners get the seat position, not the user id, which is why the player must have been found
  // before this point.
  _roomGiftsEvents.ForEach([&](IRoomGiftsEvents& l) { l.OnFreeGiftDeactivated(player->position); });
}

// The signed-in player's own activation isn't applied from this push. While the own id is 0 the
// filter is off and the push is applied to whoever it names.
void RoomState::OnInventoryActivated(uint64_t userId, const ExpiredGood& good) {
  const uint64_t own = OwnUserId();
  if (own != 0 && userId == own) return;
  std::shared_ptr<Player> player = FindUserPlayer(userId);
  if (!player) {
    Logg::LogError("Can not activate item in inventory for " + std::to_string(userId) + " - user not found on the table");
    return;
  }
  player->profile->SwitchActiveGood(good);
}

// Filters the own id the same way as OnInventoryActivated, but a user who isn't seated is passed
// over silently instead of being logged as an error.
void RoomState::OnInventoryDeactivated(uint64_t userId, Artifact::Type artifact) {
  const uint64_t own = OwnUserId();
  if (own != 0 && userId == own) return;
  if (std::shared_ptr<Player> player = FindUserPlayer(userId)) player->profile->DeactivateGood(artifact);
}

// Own contest points are left alone here; for other seated players the pushed total replaces the
// remote value.
void RoomState::OnPlayerUpdateContestPoints(uint64_t userId, uint64_t contestPoints) {
  const uint64_t own = OwnUserId();
  if (own != 0 && userId == own) return;
  if (std::shared_ptr<Player> player = FindUserPlayer(userId)) player->profile->contestPoints.SetRemote(contestPoints);
}

// Has no filter for the own id, so the signed-in player's seat is refreshed as well. A profile of
// someone who isn't seated is dropped.
void RoomState::OnProfileUpdated(const ShortProfile& profile) {
  if (std::shared_ptr<Player> player = FindUserPlayer(profile.userId)) player->profile->SetProfileData(profile);
}

void RoomState::OnJoinFriendQueueExit() {
  // The friend is cleared before the listeners run, so one that checks `friendToJoin` already sees
  // it empty. Without player stats the listeners are still told.
  if (_playerStats) _playerStats->friendToJoin.reset();
  _roomQueueEvents.ForEach([](IRoomQueueEvents& l) { l.OnPlayerExitQueueToJoinAFriend(); });
}

void RoomState::OnPlayerEnterQueueToJoinAFriend() {
  _roomQueueEvents.ForEach([](IRoomQueueEvents& l) { l.OnPlayerEnterQueueToJoinAFriend(); });
}

// None of the chat handlers from here down checks isRoomReady or looks up a seat, so a line
// reaches the listeners even when its author isn't at the table.
void RoomState::OnChatInitialized(const std::vector<ChatMessageData>& messages) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnChatInitialized(messages); });
}
void RoomState::OnChatMessage(const ChatMessageData& message) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnNewChatMessage(message); });
}
void RoomState::OnChatMessageSent(const ChatMessageData& echo) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnChatMessageSent(echo); });
}

void RoomState::OnIncorrectChatMessage(const ChatMessageData& message, bool isImage) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnIncorrectChatMessage(message, isImage); });
}
void RoomState::OnQuizChatMessage(const QuizMessageData& message) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnNewQuizChatMessage(message); });
}
void RoomState::OnTopicChatMessage(const TopicMessageData& message) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnNewTopicChatMessage(message); });
}
void RoomState::OnRoomBackgroundChangeMessage(const ShortProfile& profile) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnRoomBackgroundChangeChatMessage(profile); });
}
void RoomState::OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo& videoData) {
  _chatEvents.ForEach([&](IChatEvents& l) { l.OnRoomMusicPlayChatMessage(videoData); });
}

}  // namespace Vorl
