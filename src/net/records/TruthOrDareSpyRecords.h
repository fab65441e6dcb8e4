#pragma once
// Records of the truth-or-dare and spy room games that the wire catalogue carries: the stages,
// the choice, the spy round's members and the competition's members shared by events and
// snapshots.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The stage of a truth-or-dare round (there is no stage 2).
enum class ToDRoundStateEnum { Waiting = 0, Started = 1, Spinned = 3, Choiced = 4, Doing = 5, Voted = 6, Result = 7 };
VORL_ENUM_NAMES(ToDRoundStateEnum, Waiting, Started, Spinned, Choiced, Doing, Voted, Result)

// A truth-or-dare choice; rounds carry it as a plain int.
enum class ToDTypeEnum { None = 0, Truth = 1, Dare = 2 };
VORL_ENUM_NAMES(ToDTypeEnum, None, Truth, Dare)

// The stage of the spy game.
enum class SpyRoundStateEnum {
  WaitingGame = 0,
  ReadyGame = 1,
  StartRound = 2,
  AnswerRound = 3,
  VotingRound = 4,
  ShortAnswerRound = 5,
  ShortVotingRound = 6,
  VoteResultRound = 7,
  EndGame = 8,
};
VORL_ENUM_NAMES(SpyRoundStateEnum, WaitingGame, ReadyGame, StartRound, AnswerRound, VotingRound, ShortAnswerRound,
                ShortVotingRound, VoteResultRound, EndGame)

// The members every spy round event shares. Records derive from it next to their event base and
// declare these members in their own mapping, so the room game reads any round through it.
struct ISpyRoundBase {
  SpyRoundStateEnum stageId = SpyRoundStateEnum::WaitingGame;
  std::string gameId;
  int32_t roundNumber = 0;
  int32_t roomId = 0;
  // The stage's length.
  int32_t stageDuration = 0;
  // Spies still in the game.
  int32_t spyAliveCount = 0;
};

// The members of a truth-or-dare competition that the status event and the room's snapshot
// share; each record maps them itself.
struct ICompetitionData {
  std::string id;
  std::shared_ptr<ShortProfile> leaderMale;
  std::shared_ptr<ShortProfile> leaderFemale;
  int32_t currentRound = 0;
  int32_t totalRounds = 0;
  // The players who have answered in the competition.
  std::vector<std::optional<uint64_t>> usersAnswered;
  std::string type;
};

// The running competition in the truth-or-dare snapshot.
struct ToDCompetitionData : ICompetitionData {};
VORL_RECORD(ToDCompetitionData, VORL_FIELD(id), VORL_FIELD(leaderMale), VORL_FIELD(leaderFemale),
            VORL_FIELD(currentRound), VORL_FIELD(totalRounds), VORL_FIELD(usersAnswered), VORL_FIELD(type))

}  // namespace Vorl
