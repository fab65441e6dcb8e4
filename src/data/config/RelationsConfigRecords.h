/*
 * Holds the relations module as plain data with no logic of its own. RelationsConfig is the root:
 * it carries switches, counters and the courtship progress list, and points to an optional
 * attention-points record, which in turn holds its state descriptions and league limits. Numbers
 * and flags start at zero or false, so a field that was not filled in reads as such.
 */
#pragma once
// Module "dating_goals": relation counters and switches, courtship progress and attention points.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/RelationsEventsRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct AttentionPointsProgressStateInfo {
  int32_t id = 0;
  std::string description;
};
VORL_RECORD(AttentionPointsProgressStateInfo, VORL_FIELD(id), VORL_FIELD(description))

struct AttentionPointsLeagueInfo {
  uint32_t leagueId = 0;
  int32_t maxPoints = 0;
};
VORL_RECORD(AttentionPointsLeagueInfo, VORL_FIELD(leagueId), VORL_FIELD(maxPoints))

struct AttentionPointsInfo {
  std::vector<AttentionPointsProgressStateInfo> progressStates;
  std::vector<AttentionPointsLeagueInfo> leaguesInfo;
  int32_t currentPoints = 0;
  int32_t currentState = 0;
  // Separate from the maxPoints of the entries in leaguesInfo; nothing in this record keeps the
  // two in step.
  int32_t maxPoints = 0;
  uint64_t endTs = 0;
};
VORL_RECORD(AttentionPointsInfo, VORL_FIELD(progressStates), VORL_FIELD(leaguesInfo), VORL_FIELD(currentPoints),
            VORL_FIELD(currentState), VORL_FIELD(maxPoints), VORL_FIELD(endTs))

struct RelationsConfig {
  int32_t newCourtshipsAmount = 0;
  bool isRewardAvailable = false;
  bool isShowLobbyButton = false;
  // Reads the other way round from the switches beside it: the default false leaves relations on.
  bool isRelationsDisabled = false;
  int32_t vorlesToUnlockAmount = 0;
  bool isOnboardingEnabled = false;
  bool isAdvancedProgressEnabled = false;
  int32_t mutualVorlAnimationHintMaxShownAmount = 0;
  // The element type belongs to the relation events, so changing its fields affects this module
  // too.
  std::vector<Network::Events::RelationProgress> courtshipsProgress;
  bool isPairSettingEnabled = false;
  bool isExtendedRewardsEnabled = false;
  int32_t flirtRewardLevel = 0;
  int32_t weddingRewardLevel = 0;
  // Null when there are no attention points; check it before use.
  std::shared_ptr<AttentionPointsInfo> attentionPointsInfo;
};
VORL_RECORD(RelationsConfig, VORL_FIELD(newCourtshipsAmount), VORL_FIELD(isRewardAvailable), VORL_FIELD(isShowLobbyButton),
            VORL_FIELD(isRelationsDisabled), VORL_FIELD(vorlesToUnlockAmount), VORL_FIELD(isOnboardingEnabled),
            VORL_FIELD(isAdvancedProgressEnabled), VORL_FIELD(mutualVorlAnimationHintMaxShownAmount),
            VORL_FIELD(courtshipsProgress), VORL_FIELD(isPairSettingEnabled), VORL_FIELD(isExtendedRewardsEnabled),
            VORL_FIELD(flirtRewardLevel), VORL_FIELD(weddingRewardLevel), VORL_FIELD(attentionPointsInfo))

}  // namespace Vorl::Config
