/*
 * Supplies the mapping code of the truth-or-dare records and the logic of a competition's leader
 * pair. A pair takes a male and a female entry, either of which may be missing, and notes on
 * construction whether one is the signed-in player.
 */
#include "data/config/TruthOrDareRecords.h"

#include "core/mapping/RecordImpl.h"
#include "data/config/SignedInPlayer.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ChoiceInfoBase, ToDActivity, ToDMatchingCounters, ToDCompetitionLeader, ToDMatchingProfile,
                 ToDDailyTaskData, ToDVoteData, VoteInfo, ToDMatching, ToDCompetitionRarityInfo, ToDCompetitionRankInfo,
                 ToDCompetitionConfig, ToDConfig)

namespace {

// A missing entry or one without a user is never the player, so callers pass their pointers
// unchecked.
bool IsPlayer(const std::shared_ptr<ToDCompetitionLeader>& leader) {
  return leader && leader->user && SignedInPlayer::Is(leader->user->userId);
}

}  // namespace

ToDCompetitionLeaderPair::ToDCompetitionLeaderPair(std::shared_ptr<ToDCompetitionLeader> maleLeader,
                                                   std::shared_ptr<ToDCompetitionLeader> femaleLeader)
    : male(std::move(maleLeader)), female(std::move(femaleLeader)) {
  // Checks the members, since the parameters are empty once moved from.
  CheckIsMe(male);
  CheckIsMe(female);
}

// Only ever sets the flag, so the second leader's check cannot undo the first's.
void ToDCompetitionLeaderPair::CheckIsMe(const std::shared_ptr<ToDCompetitionLeader>& leader) {
  if (IsPlayer(leader)) _isMe = true;
}

// The male entry's place stands for the pair; 0 means that neither entry exists.
int32_t ToDCompetitionLeaderPair::place() const {
  if (male) return male->place;
  if (female) return female->place;
  return 0;
}

// Compares with the signed-in player at the time of the call, not through the flag set on
// construction.
std::shared_ptr<ToDCompetitionLeader> ToDCompetitionLeaderPair::GetMe() const {
  if (IsPlayer(male)) return male;
  if (IsPlayer(female)) return female;
  return nullptr;
}

}  // namespace Vorl::Config
