/*
 * Passes the truth-or-dare config records to VORL_RECORD_IMPL and implements the leader pair. The
 * pair's constructor stores both leaders and the player id, then tests each leader to settle the
 * flag behind isMe, while GetMe repeats the test on each call.
 */
#include "net/records/TruthOrDareRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ChoiceInfoBase, ToDActivity, ToDMatchingCounters, ToDCompetitionLeader, ToDMatchingProfile,
                 ToDDailyTaskData, ToDVoteData, VoteInfo, ToDMatching, ToDCompetitionRarityInfo, ToDCompetitionRankInfo,
                 ToDCompetitionConfig, ToDConfig)

namespace {

// An ownUserId of 0 matches nobody, so a leader whose userId is 0 is not taken for the player.
bool IsPlayer(const std::shared_ptr<ToDCompetitionLeader>& leader, uint64_t ownUserId) {
  return leader && leader->user && ownUserId != 0 && leader->user->userId == ownUserId;
}

}  // namespace

ToDCompetitionLeaderPair::ToDCompetitionLeaderPair(std::shared_ptr<ToDCompetitionLeader> maleLeader,
                                                   std::shared_ptr<ToDCompetitionLeader> femaleLeader, uint64_t ownUserId)
    : male(std::move(maleLeader)), female(std::move(femaleLeader)), _ownUserId(ownUserId) {
  // The parameters were moved from above and are null now, so the members are read.
  CheckIsMe(male);
  CheckIsMe(female);
}

void ToDCompetitionLeaderPair::CheckIsMe(const std::shared_ptr<ToDCompetitionLeader>& leader) {
  if (IsPlayer(leader, _ownUserId)) _isMe = true;
}

int32_t ToDCompetitionLeaderPair::place() const {
  // Presence decides, not the value: a male leader with place 0 gives 0 even beside a female
  // leader with place 3.
  if (male) return male->place;
  if (female) return female->place;
  return 0;
}

std::shared_ptr<ToDCompetitionLeader> ToDCompetitionLeaderPair::GetMe() const {
  if (IsPlayer(male, _ownUserId)) return male;
  if (IsPlayer(female, _ownUserId)) return female;
  return nullptr;
}

}  // namespace Vorl::Config
