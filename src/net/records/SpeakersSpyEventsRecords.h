#pragma once
// Push events of the speakers rooms and of the spy word game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/SpyGameRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/Profile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/TruthOrDareSpyRecords.h"

namespace Vorl::Network::Events {

// ---- Speakers rooms

struct SpeakersRoomChatNew : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.chatNew";
  std::shared_ptr<ChatMessageData> message;
};
VORL_RECORD_DERIVED(SpeakersRoomChatNew, IEvent, VORL_FIELD(message))

// Remove the chat line with this author and text.
struct SpeakersRoomDeleteMessage : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.deleteMessage";
  uint64_t authorId = 0;
  std::string text;
};
VORL_RECORD_DERIVED(SpeakersRoomDeleteMessage, IEvent, VORL_FIELD(authorId), VORL_FIELD(text))

// That player invites the player into the room.
struct SpeakersRoomInvite : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.invite";
  std::shared_ptr<Profile> profile;
  std::shared_ptr<Config::SpeakersRoomShort> room;
};
VORL_RECORD_DERIVED(SpeakersRoomInvite, IEvent, VORL_FIELD(profile), VORL_FIELD(room))

// The owner of that room entered it.
struct SpeakersRoomOwnerEnter : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.ownerEnter";
  std::shared_ptr<Config::SpeakersRoomShort> room;
};
VORL_RECORD_DERIVED(SpeakersRoomOwnerEnter, IEvent, VORL_FIELD(room))

// A player took a speaker slot.
struct SpeakersRoomSlotUse : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.slotUse";
  uint64_t userId = 0;
  int32_t slotId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomSlotUse, IEvent, VORL_FIELD(userId), VORL_FIELD(slotId))

struct SpeakersRoomUpdateAdminMessage : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.updateAdminMessage";
  std::string adminMessage;
};
VORL_RECORD_DERIVED(SpeakersRoomUpdateAdminMessage, IEvent, VORL_FIELD_AS(adminMessage, "admin_message"))

// A player's points in the room.
struct SpeakersRoomUpdateRoomPoint : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.updateRoomPoint";
  uint64_t userId = 0;
  int32_t points = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomUpdateRoomPoint, IEvent, VORL_FIELD(userId), VORL_FIELD(points))

// The new state of one slot.
struct SpeakersRoomUpdateSlot : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.updateSlot";
  std::shared_ptr<Config::VoiceSlot> slot;
};
VORL_RECORD_DERIVED(SpeakersRoomUpdateSlot, IEvent, VORL_FIELD(slot))

struct SpeakersRoomUserEnter : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.userEnter";
  std::shared_ptr<Config::SpeakerPlayer> user;
};
VORL_RECORD_DERIVED(SpeakersRoomUserEnter, IEvent, VORL_FIELD(user))

// A player left the room and the slot `slotId`.
struct SpeakersRoomUserExit : IEvent {
  static constexpr const char* kMethodName = "speakersRoom.userExit";
  uint64_t userId = 0;
  int32_t slotId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomUserExit, IEvent, VORL_FIELD(userId), VORL_FIELD(slotId))

// ---- The spy game

// The members every round event shares, on the same level of the data as the event's own.
struct SpyRoundBase : IEvent, ISpyRoundBase {
 protected:
  SpyRoundBase() = default;
};
VORL_RECORD_DERIVED(SpyRoundBase, IEvent, VORL_FIELD(stageId), VORL_FIELD(gameId), VORL_FIELD(roundNumber),
                    VORL_FIELD(roomId), VORL_FIELD(stageDuration), VORL_FIELD(spyAliveCount))

// The game waits for players.
struct SpyWaitingGame : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.waitingGame";
  std::vector<Config::SpySlotInfo> slotInfoList;
};
VORL_RECORD_DERIVED(SpyWaitingGame, SpyRoundBase, VORL_FIELD(slotInfoList))

// Enough players are ready.
struct SpyReadyGame : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.readyGame";
  std::vector<Config::SpySlotInfo> slotInfoList;
};
VORL_RECORD_DERIVED(SpyReadyGame, SpyRoundBase, VORL_FIELD(slotInfoList))

// A round begins; `word` is the word dealt to the player.
struct SpyStartRound : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.startRound";
  std::string word;
  bool isShortRound = false;
  std::vector<Config::SpySlotInfo> slotInfoList;
};
VORL_RECORD_DERIVED(SpyStartRound, SpyRoundBase, VORL_FIELD(word), VORL_FIELD(isShortRound), VORL_FIELD(slotInfoList))

// The players describe their words.
struct SpyAnswerRound : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.answerRound";
};
VORL_RECORD_DERIVED(SpyAnswerRound, SpyRoundBase)

// Its own record: listeners of the full answer stage do not receive it.
struct SpyShortAnswerRound : SpyAnswerRound {
  static constexpr const char* kMethodName = "spy.shortAnswerRound";
};
VORL_RECORD_DERIVED(SpyShortAnswerRound, SpyAnswerRound)

// One player's answer.
struct SpyUserAnswer : Config::SpyUserSlotInfo {
  std::string answer;
};
VORL_RECORD_DERIVED(SpyUserAnswer, Config::SpyUserSlotInfo, VORL_FIELD(answer))

// The voting stage, with every player's answer.
struct SpyVotingRound : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.votingRound";
  std::vector<SpyUserAnswer> answers;
};
VORL_RECORD_DERIVED(SpyVotingRound, SpyRoundBase, VORL_FIELD(answers))

struct SpyShortVotingRound : SpyVotingRound {
  static constexpr const char* kMethodName = "spy.shortVotingRound";
};
VORL_RECORD_DERIVED(SpyShortVotingRound, SpyVotingRound)

struct SpyVoteResultRound : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.voteResultRound";
  // The player voted out.
  std::shared_ptr<Config::SpySlotInfo> userKilled;
  std::vector<Config::SpySlotInfo> usersToDeparture;
  std::vector<Config::SpySlotInfo> slotInfoList;
  Config::SpyRoundEndState endState{};
};
VORL_RECORD_DERIVED(SpyVoteResultRound, SpyRoundBase, VORL_FIELD(userKilled), VORL_FIELD(usersToDeparture),
                    VORL_FIELD(slotInfoList), VORL_FIELD(endState))

// The game ended; both words are revealed.
struct SpyEndGame : SpyRoundBase {
  static constexpr const char* kMethodName = "spy.endGame";
  Config::SpyGameEndState gameEndState{};
  // The spies; missing when the data has none.
  std::optional<std::vector<Config::SpySlotInfo>> spyInfoList;
  std::vector<Config::SpySlotInfo> slotInfoList;
  int32_t rewardAmount = 0;
  std::string spyWord;
  std::string freemanWord;
};
VORL_RECORD_DERIVED(SpyEndGame, SpyRoundBase, VORL_FIELD(gameEndState), VORL_FIELD(spyInfoList),
                    VORL_FIELD(slotInfoList), VORL_FIELD(rewardAmount), VORL_FIELD(spyWord), VORL_FIELD(freemanWord))

// ---- Other spy events, each with the room's id

// The player is barred from the spy game until this moment.
struct SpyStatusBanned : IEvent {
  static constexpr const char* kMethodName = "spy.banStatus";
  uint64_t unbanTime = 0;
};
VORL_RECORD_DERIVED(SpyStatusBanned, IEvent, VORL_FIELD(unbanTime))

// One seat changed; at the end of a game with its end state.
struct SpyUpdateSlotInfo : IEvent {
  static constexpr const char* kMethodName = "spy.updateSlotInfo";
  std::shared_ptr<Config::SpySlotInfo> slotInfo;
  int32_t roomId = 0;
  bool isEndGame = false;
  Config::SpyGameEndState gameEndState{};
};
VORL_RECORD_DERIVED(SpyUpdateSlotInfo, IEvent, VORL_FIELD(slotInfo), VORL_FIELD(roomId), VORL_FIELD(isEndGame),
                    VORL_FIELD(gameEndState))

struct SpyUserAnswered : IEvent {
  static constexpr const char* kMethodName = "spy.userAnswered";
  std::shared_ptr<SpyUserAnswer> userAnswer;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(SpyUserAnswered, IEvent, VORL_FIELD(userAnswer), VORL_FIELD(roomId))

// A player's answer got a like.
struct SpyUserLiked : IEvent {
  static constexpr const char* kMethodName = "spy.userLiked";
  std::shared_ptr<Config::SpySlotInfo> userLiked;
  int32_t likedCount = 0;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(SpyUserLiked, IEvent, VORL_FIELD(userLiked), VORL_FIELD(likedCount), VORL_FIELD(roomId))

// A player's ready state.
struct SpyUserReady : IEvent {
  static constexpr const char* kMethodName = "spy.userReadyStatus";
  std::shared_ptr<Config::SpySlotInfo> slotInfo;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(SpyUserReady, IEvent, VORL_FIELD(slotInfo), VORL_FIELD(roomId))

// `userKiller` voted to drop `userChosen`.
struct SpyUserVoted : IEvent {
  static constexpr const char* kMethodName = "spy.userVoted";
  std::shared_ptr<Config::SpySlotInfo> userChosen;
  std::shared_ptr<Config::SpySlotInfo> userKiller;
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(SpyUserVoted, IEvent, VORL_FIELD(userChosen), VORL_FIELD(userKiller), VORL_FIELD(roomId))

}  // namespace Vorl::Network::Events
