/*
 * Describes each push message as a plain struct derived from IEvent, with its wire method name in
 * kMethodName and its payload in default-initialised members. The VORL_RECORD_DERIVED line after a
 * struct names the base and lists the members to be mapped, so a member added to a struct must be
 * added there too. Profiles and rewards are held by shared_ptr and start out null. The structs do
 * no validation of their own, so a handler must check what it reads.
 */
#pragma once
// Push events of clans, dating routes and the dating routes' partner onboarding.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "net/records/DatingRecords.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/DatingRoutesRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/MessagesRecords.h"

namespace Vorl::Network::Events {

// ---- Clans

struct ClanLeagueRewardEvent : IEvent {
  // The method names follow no common pattern (compare clan_chat.new and clan_join), so none can
  // be derived from its type name.
  static constexpr const char* kMethodName = "clanLeague.reward";
  std::shared_ptr<ClanLeagueRewards> leagueReward;
};
// The one field here mapped under a key that differs from its member name.
VORL_RECORD_DERIVED(ClanLeagueRewardEvent, IEvent, VORL_FIELD_AS(leagueReward, "clan_league_rewards"))

// A line of the clan chat. Built from all four members; a line without a language has none.
struct ClanChatNewMessageReceived : IEvent {
  static constexpr const char* kMethodName = "clan_chat.new";
  // Every parameter has a default, so this is also the default constructor. Given only the text
  // "hi", it leaves time at 0, user null and lang empty. Strings and the pointer are taken by
  // value and moved in, which spares a second copy.
  ClanChatNewMessageReceived(std::string text = {}, uint64_t time = 0, std::shared_ptr<ShortProfile> user = {},
                             std::optional<std::string> lang = {})
      : text(std::move(text)), time(time), user(std::move(user)), lang(std::move(lang)) {}
  std::string text;
  uint64_t time = 0;
  // Null when the sender was not supplied, so test it before use.
  std::shared_ptr<ShortProfile> user;
  // The language of the text.
  std::optional<std::string> lang;
};
VORL_RECORD_DERIVED(ClanChatNewMessageReceived, IEvent, VORL_FIELD(text), VORL_FIELD(time), VORL_FIELD(user),
                    VORL_FIELD(lang))

struct ClanInviteStateUpdate : IEvent {
  static constexpr const char* kMethodName = "clan.invite_update";
  uint64_t senderId = 0;
  int32_t clanId = 0;
  // The braces value-initialise the state; without them a fresh event could hold an indeterminate
  // value.
  InviteState state{};
};
VORL_RECORD_DERIVED(ClanInviteStateUpdate, IEvent, VORL_FIELD(senderId), VORL_FIELD(clanId), VORL_FIELD(state))

struct ClanJoinReceived : IEvent {
  static constexpr const char* kMethodName = "clan_join";
  // Joining carries a ShortProfile, while the kick and leave events carry a Profile.
  std::shared_ptr<ShortProfile> user;
};
VORL_RECORD_DERIVED(ClanJoinReceived, IEvent, VORL_FIELD(user))

struct ClanKickReceived : IEvent {
  static constexpr const char* kMethodName = "clan_kick";
  std::shared_ptr<Profile> user;
};
VORL_RECORD_DERIVED(ClanKickReceived, IEvent, VORL_FIELD(user))

struct ClanLeaveReceived : IEvent {
  static constexpr const char* kMethodName = "clan_leave";
  std::shared_ptr<Profile> user;
};
VORL_RECORD_DERIVED(ClanLeaveReceived, IEvent, VORL_FIELD(user))

// ---- Dating routes and their partner onboarding

struct DatingRoutesAllCompleted : IEvent {
  // There is no payload: the method name is the whole message.
  static constexpr const char* kMethodName = "datingRoutes.allCompleted";
};
VORL_RECORD_DERIVED(DatingRoutesAllCompleted, IEvent)

// Dating routes are switched off for the player.
struct DatingRoutesDisabled : IEvent {
  // The wire name does not resemble the type name; changing it to match would stop it from naming
  // the same message.
  static constexpr const char* kMethodName = "datingRoutes.exitDS";
};
VORL_RECORD_DERIVED(DatingRoutesDisabled, IEvent)

struct DatingRoutesOnboardingPartnerTaskCompleted : IEvent {
  // This event and the progress reset use the gameOnboarding prefix, not datingRoutes, despite
  // their type names.
  static constexpr const char* kMethodName = "gameOnboarding.completeQuestSubtask";
  uint64_t selectedUserId = 0;
  Config::OnboardingPartnerTaskType type{};
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingPartnerTaskCompleted, IEvent, VORL_FIELD(selectedUserId), VORL_FIELD(type))

struct DatingRoutesOnboardingResetProgress : IEvent {
  static constexpr const char* kMethodName = "gameOnboarding.resetProgress";
  uint64_t selectedUserId = 0;
  DatingRoutesOnboardingProgressResetReason reason{};
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingResetProgress, IEvent, VORL_FIELD(selectedUserId), VORL_FIELD(reason))

struct DatingRoutesProgressBarReward : IEvent {
  static constexpr const char* kMethodName = "datingRoutes.rewards";
  // Only the number of rewards is carried, not the rewards themselves.
  int32_t rewardsCount = 0;
};
VORL_RECORD_DERIVED(DatingRoutesProgressBarReward, IEvent, VORL_FIELD(rewardsCount))

struct DatingRoutesQuestCompleted : IEvent {
  static constexpr const char* kMethodName = "datingRoutes.questCompleted";
  // The photo the quest unlocks.
  std::string photoId;
  // The tutorial quest.
  bool isClientQuest = false;
  // No completion dialog.
  bool isSilence = false;
};
VORL_RECORD_DERIVED(DatingRoutesQuestCompleted, IEvent, VORL_FIELD(photoId), VORL_FIELD(isClientQuest),
                    VORL_FIELD(isSilence))

struct DatingRoutesQuestProgressEvent : IEvent {
  static constexpr const char* kMethodName = "datingRoutes.questProgress";
  // No goal travels with the progress: to show "3 of 5", a handler gets the 3 here and must find
  // the 5 elsewhere.
  int32_t currentProgress = 0;
  // Kept as text, not as an enum, so the type itself does not limit the values.
  std::string questType;
};
VORL_RECORD_DERIVED(DatingRoutesQuestProgressEvent, IEvent, VORL_FIELD(currentProgress), VORL_FIELD(questType))

struct DatingRoutesRefreshModule : IEvent {
  static constexpr const char* kMethodName = "datingRoutes.refreshModule";
  // One event serves both directions; the flag stays false unless it is set.
  bool enable = false;
};
VORL_RECORD_DERIVED(DatingRoutesRefreshModule, IEvent, VORL_FIELD(enable))

}  // namespace Vorl::Network::Events
