#pragma once
// The snapshots a "channel.subscribe" answer carries, read from its context text into the record
// of the channel's kind: the fruit roulette's state ("fruitRoulette"), the truth-or-dare room's
// state ("tod") and the spy game's state ("spyGame").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/FruitRouletteRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/backend/SocketRecords.h"
#include "net/records/OffersRecords.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareSpyRecords.h"

namespace Vorl::Network::Events {

struct FruitRouletteStateData : IChannelData {
  FruitRouletteRoundStateEnum state = FruitRouletteRoundStateEnum::Unknown;
  // Time left in the current phase.
  int32_t timeLeft = 0;
  // The latest winning items.
  std::vector<int32_t> lastWins;
  // The player's winnings today.
  uint64_t todayWining = 0;
  uint64_t roundNumber = 0;
  // The winning item of the round.
  int32_t winner = 0;
  std::vector<Config::FruitRouletteJackpot> jackpots;
};
VORL_RECORD_DERIVED(FruitRouletteStateData, IChannelData, VORL_FIELD(state), VORL_FIELD(timeLeft), VORL_FIELD(lastWins),
                    VORL_FIELD(todayWining), VORL_FIELD(roundNumber), VORL_FIELD(winner), VORL_FIELD(jackpots))

// One activity context open for voting, kept as it arrived.
struct ToDContextData {
  ActivityTypeEnum todContextType{};
  Records::RawJson todContext;
};
VORL_RECORD(ToDContextData, VORL_FIELD(todContextType), VORL_FIELD(todContext))

// The truth-or-dare room's current round, its activity, the contexts open for voting and the
// running competition.
struct ToDStateData : IChannelData, IToDRoundBase {
  std::vector<std::optional<uint64_t>> usersAtStart;
  std::vector<std::optional<uint64_t>> usersCanVote;
  std::shared_ptr<Config::ToDActivity> activity;
  std::vector<ToDContextData> activeVotingList;
  std::shared_ptr<ToDCompetitionData> competitionData;
};
VORL_RECORD_DERIVED(ToDStateData, IChannelData, VORL_FIELD(stageId), VORL_FIELD(usersAtStart), VORL_FIELD(usersCanVote),
                    VORL_FIELD(targetGender), VORL_FIELD_AS(toUserId, "player"), VORL_FIELD(choice),
                    VORL_FIELD(activity), VORL_FIELD(roundId), VORL_FIELD(roomId), VORL_FIELD(nextStageDuration),
                    VORL_FIELD(activeVotingList), VORL_FIELD(competitionData), VORL_FIELD(isCompetition))

// The votes against one player in the current voting stage; the wire calls a voter a killer.
struct SpyUserVotedList {
  std::shared_ptr<Config::SpySlotInfo> userChosen;
  // The voters, in the order their votes arrived.
  std::vector<Config::SpySlotInfo> userKillers;
};
VORL_RECORD(SpyUserVotedList, VORL_FIELD(userChosen), VORL_FIELD(userKillers))

// The spy game of a room as it stands: the stage, the seats, the answers and votes so far, the
// player's word and, at the end, both words. The lists are empty when the answer leaves them out.
struct SpyStateData : IChannelData, ISpyRoundBase {
  std::vector<Config::SpySlotInfo> slotInfoList;
  std::vector<SpyUserAnswer> answers;
  std::string word;
  std::vector<SpyUserVotedList> votedLists;
  std::vector<Config::SpySlotInfo> usersToDeparture;
  std::string spyWord;
  std::string freemanWord;
  Config::SpyGameEndState gameEndState{};
  bool isShortRound = false;
};
VORL_RECORD_DERIVED(SpyStateData, IChannelData, VORL_FIELD(stageId), VORL_FIELD(gameId), VORL_FIELD(roundNumber),
                    VORL_FIELD(roomId), VORL_FIELD(spyAliveCount), VORL_FIELD(stageDuration), VORL_FIELD(slotInfoList),
                    VORL_FIELD(answers), VORL_FIELD(word), VORL_FIELD(votedLists), VORL_FIELD(usersToDeparture),
                    VORL_FIELD(spyWord), VORL_FIELD(freemanWord), VORL_FIELD(gameEndState), VORL_FIELD(isShortRound))

}  // namespace Vorl::Network::Events
