#pragma once
// Push events of automatic chat translation, the truth-or-dare room game with its competitions
// and matching, follower subscription info, the VIP system, the voice game's gift notices and
// lobby widgets.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/TaskRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VipRecords.h"
#include "net/backend/RoomStatus.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/TruthOrDareSpyRecords.h"

namespace Vorl::Network::Events {

// ---- Chat translation

// The automatic translation of the chat line with this id.
struct MessageAutoTranslate : IEvent {
  static constexpr const char* kMethodName = "chat.translated";
  std::string messageId;
  std::string text;
};
VORL_RECORD_DERIVED(MessageAutoTranslate, IEvent, VORL_FIELD(messageId), VORL_FIELD(text))

// ---- Truth-or-dare rounds

// The members a round event and the room's snapshot share, so the room game treats both alike.
// Records derive from it next to their own base and map these members themselves.
struct IToDRoundBase {
  // The gender the round is for.
  Gender targetGender{};
  // The player the round chose; travels as "player".
  uint64_t toUserId = 0;
  std::string roundId;
  int32_t roomId = 0;
  ToDRoundStateEnum stageId = ToDRoundStateEnum::Waiting;
  // Truth 1 or dare 2, 0 before the choice.
  int32_t choice = 0;
  // The length of the next stage.
  int32_t nextStageDuration = 0;
  // The round belongs to a competition.
  bool isCompetition = false;
};

struct ToDRoundBase : IEvent, IToDRoundBase {
 protected:
  ToDRoundBase() = default;
};
VORL_RECORD_DERIVED(ToDRoundBase, IEvent, VORL_FIELD(targetGender), VORL_FIELD_AS(toUserId, "player"),
                    VORL_FIELD(roundId), VORL_FIELD(roomId), VORL_FIELD(stageId), VORL_FIELD(choice),
                    VORL_FIELD(nextStageDuration), VORL_FIELD(isCompetition))

// A round event that carries an activity's context, kept as it arrived until the room game
// reads it by its type.
struct ToDContextBase : ToDRoundBase {
  ActivityTypeEnum todContextType{};
  Records::RawJson todContext;

 protected:
  ToDContextBase() = default;
};
VORL_RECORD_DERIVED(ToDContextBase, ToDRoundBase, VORL_FIELD(todContextType), VORL_FIELD(todContext))

// A round began, with the players present and the players who may vote.
struct ToDRoundStarted : ToDRoundBase {
  static constexpr const char* kMethodName = "tod.roundStarted";
  std::vector<std::optional<uint64_t>> usersAtStart;
  std::vector<std::optional<uint64_t>> usersCanVote;
};
VORL_RECORD_DERIVED(ToDRoundStarted, ToDRoundBase, VORL_FIELD(usersAtStart), VORL_FIELD(usersCanVote))

// The bottle chose `toUserId`.
struct ToDRoundSpinned : ToDRoundBase {
  static constexpr const char* kMethodName = "tod.roundSpinned";
};
VORL_RECORD_DERIVED(ToDRoundSpinned, ToDRoundBase)

// The chosen player picked an activity.
struct ToDRoundChoiced : ToDContextBase {
  static constexpr const char* kMethodName = "tod.roundChoiced";
  std::shared_ptr<Config::ToDActivity> activity;
};
VORL_RECORD_DERIVED(ToDRoundChoiced, ToDContextBase, VORL_FIELD(activity))

// The chosen player performs the activity.
struct ToDRoundDoing : ToDContextBase {
  static constexpr const char* kMethodName = "tod.roundDoing";
};
VORL_RECORD_DERIVED(ToDRoundDoing, ToDContextBase)

struct ToDTutorialRoundDoing : ToDContextBase {
  static constexpr const char* kMethodName = "tod.tutorialRoundDoing";
  std::vector<std::optional<uint64_t>> usersCanVote;
  std::string tutorialRoundId;
};
VORL_RECORD_DERIVED(ToDTutorialRoundDoing, ToDContextBase, VORL_FIELD(usersCanVote), VORL_FIELD(tutorialRoundId))

struct ToDActivityVoted : ToDRoundBase {
  static constexpr const char* kMethodName = "tod.activityVoted";
};
VORL_RECORD_DERIVED(ToDActivityVoted, ToDRoundBase)

struct ToDRoundResult : ToDRoundBase {
  static constexpr const char* kMethodName = "tod.roundResult";
};
VORL_RECORD_DERIVED(ToDRoundResult, ToDRoundBase)

// ---- Other truth-or-dare events

// A vote in the round changed.
struct ToDVoteUpdated : IEvent {
  static constexpr const char* kMethodName = "tod.voteUpdated";
  std::string roundId;
  Config::ToDVoteTypeEnum voteId{};
  Config::ToDVoteTypeEnum incVoteId{};
};
VORL_RECORD_DERIVED(ToDVoteUpdated, IEvent, VORL_FIELD(roundId), VORL_FIELD(voteId), VORL_FIELD(incVoteId))

// Show the popup of vote options.
struct ToDVoteInfoShow : IEvent {
  static constexpr const char* kMethodName = "tod.voteInfoModal";
};
VORL_RECORD_DERIVED(ToDVoteInfoShow, IEvent)

enum class ToDVoteInfoViewTypeEnum { None = 0, Dialog = 1, Notify = 2 };
VORL_ENUM_NAMES(ToDVoteInfoViewTypeEnum, None, Dialog, Notify)

// How the player's performance was rated, and how to show it.
struct ToDShowInfo : IEvent {
  static constexpr const char* kMethodName = "tod.showInfo";
  ToDVoteInfoViewTypeEnum viewType{};
  Config::ToDInfoTypeEnum infoId{};
};
VORL_RECORD_DERIVED(ToDShowInfo, IEvent, VORL_FIELD(viewType), VORL_FIELD(infoId))

// Warn the player about a strike.
struct ToDShowStrikeWarning : IEvent {
  static constexpr const char* kMethodName = "tod.showStrikeModal";
};
VORL_RECORD_DERIVED(ToDShowStrikeWarning, IEvent)

// Asks the player with this id whether they are still active.
struct ToDUserOnlineCheck : IEvent {
  static constexpr const char* kMethodName = "tod.userOnlineCheck";
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(ToDUserOnlineCheck, IEvent, VORL_FIELD(userId))

struct ToDAddQuests : IEvent {
  static constexpr const char* kMethodName = "tod.addQuests";
  std::vector<Config::ToDDailyTaskData> tasks;
};
VORL_RECORD_DERIVED(ToDAddQuests, IEvent, VORL_FIELD(tasks))

// A truth-or-dare match with that player began.
struct ToDMatchStarted : IEvent {
  static constexpr const char* kMethodName = "tod.matchStarted";
  uint64_t userId = 0;
  std::shared_ptr<ToDProfileData> matching;
  std::shared_ptr<Config::ToDMatchingCounters> counters;
};
VORL_RECORD_DERIVED(ToDMatchStarted, IEvent, VORL_FIELD(userId), VORL_FIELD(matching), VORL_FIELD(counters))

struct ToDMatchEnded : IEvent {
  static constexpr const char* kMethodName = "tod.matchEnded";
  uint64_t userId = 0;
  std::shared_ptr<Config::ToDMatchingCounters> counters;
};
VORL_RECORD_DERIVED(ToDMatchEnded, IEvent, VORL_FIELD(userId), VORL_FIELD(counters))

// The running competition's state.
struct ToDCompetitionStatus : IEvent, ICompetitionData {
  static constexpr const char* kMethodName = "tod.competitionStatus";
};
VORL_RECORD_DERIVED(ToDCompetitionStatus, IEvent, VORL_FIELD(id), VORL_FIELD(leaderMale), VORL_FIELD(leaderFemale),
                    VORL_FIELD(currentRound), VORL_FIELD(totalRounds), VORL_FIELD(usersAnswered), VORL_FIELD(type))

// The competition ended: its leading male and female players and the player's own result.
struct ToDCompetitionFinish : IEvent {
  static constexpr const char* kMethodName = "tod.competitionFinish";
  std::string id;
  std::shared_ptr<Config::ToDCompetitionLeader> male;
  std::shared_ptr<Config::ToDCompetitionLeader> female;
  std::shared_ptr<Config::ToDCompetitionLeader> myResult;
};
VORL_RECORD_DERIVED(ToDCompetitionFinish, IEvent, VORL_FIELD(id), VORL_FIELD(male), VORL_FIELD(female),
                    VORL_FIELD(myResult))

struct ToDCompetitionCancel : IEvent {
  static constexpr const char* kMethodName = "tod.competitionCancel";
  std::string id;
};
VORL_RECORD_DERIVED(ToDCompetitionCancel, IEvent, VORL_FIELD(id))

// ---- Followers, VIP, voice game and widgets

struct UserSubscriptionInfoUpdated : IEvent {
  static constexpr const char* kMethodName = "followers.subscriptionInfo";
  std::shared_ptr<UserSubscriptionInfo> userSubscriptionInfo;
};
VORL_RECORD_DERIVED(UserSubscriptionInfoUpdated, IEvent, VORL_FIELD(userSubscriptionInfo))

// The VIP system's short configuration for the player.
struct UpdateVipSystemData : IEvent {
  static constexpr const char* kMethodName = "vipSystem.updateConfigShort";
  std::shared_ptr<Config::VipSystemConfigShort> vipSystemShort;
};
VORL_RECORD_DERIVED(UpdateVipSystemData, IEvent, VORL_FIELD(vipSystemShort))

// A gift sent in a voice room, announced to everyone.
struct VoiceGameGlobalGiftNotify {
  uint32_t giftId = 0;
  std::string userName;
  uint32_t giftCount = 0;
  int32_t roomId = 0;
  // The showing delay of the notice.
  float delay = 0;
};
VORL_RECORD(VoiceGameGlobalGiftNotify, VORL_FIELD(giftId), VORL_FIELD(userName), VORL_FIELD(giftCount),
            VORL_FIELD(roomId), VORL_FIELD(delay))

struct VoiceGameGlobalGiftNotificationEvent : IEvent {
  static constexpr const char* kMethodName = "voiceGame.globalGiftNotify";
  std::vector<VoiceGameGlobalGiftNotify> notifies;
};
VORL_RECORD_DERIVED(VoiceGameGlobalGiftNotificationEvent, IEvent, VORL_FIELD(notifies))

// Asks the lobby to change a widget; "supervip" shows the super-VIP panel.
struct ChangeWidget : IEvent {
  static constexpr const char* kMethodName = "widget.change";
  std::string widgetType;
};
VORL_RECORD_DERIVED(ChangeWidget, IEvent, VORL_FIELD(widgetType))

}  // namespace Vorl::Network::Events
