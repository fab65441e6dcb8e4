/*
 * Keeps the round as the server last described it, and separately the loop's step with the time it
 * was entered. SetupState replaces the base data, the voters and the activity from one snapshot,
 * while ResetRound and LeaveRound clear part or all of the round.
 */
#include <algorithm>
#include <chrono>

#include "core/utils/log/Logg.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"

namespace Vorl {

namespace {
uint64_t ToDRoundSystemSeconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}
}  // namespace

// ---- The server's round

bool ToDState::isMyTurn() const {
  const uint64_t own = ownUserId ? ownUserId() : 0;
  // Zero means no player: without this test a signed-out user would match the zero toUserId left
  // by LeaveRound.
  return own != 0 && toUserId == own;
}

bool ToDState::canOwnUserVote() const {
  const uint64_t own = ownUserId ? ownUserId() : 0;
  // Empty entries in the list are skipped.
  return own != 0 && std::any_of(usersCanVote.begin(), usersCanVote.end(), [own](const auto& u) { return u && *u == own; });
}

void ToDState::SetupChoice(int value) {
  // 1 is Truth, 2 is Dare, and any other number becomes None.
  choice = value == 1 ? ToDTypeEnum::Truth : value == 2 ? ToDTypeEnum::Dare : ToDTypeEnum::None;
}

void ToDState::SetupBaseInfo(const Network::Events::IToDRoundBase& data) {
  state = data.stageId;
  SetupChoice(data.choice);
  roomId = data.roomId;
  roundId = data.roundId;
  toUserId = data.toUserId;
  targetGender = data.targetGender;
  // A negative duration is stored as 0.
  _currentStageDuration = std::max(0, data.nextStageDuration);
}

void ToDState::SetupState(const Network::Events::ToDStateData& snapshot) {
  SetupBaseInfo(snapshot);
  SetupUsersAtStartAndCanVote(snapshot.usersAtStart, snapshot.usersCanVote, snapshot.isCompetition);
  SetupActivity(snapshot.activity);
}

void ToDState::SetupActivity(std::shared_ptr<Config::ToDActivity> activity) {
  // A null activity is logged but still stored, so the previous task does not linger.
  if (!activity) Logg::Log("[ToDState] SetupActivity:activity is null");
  currentActivity = std::move(activity);
}

// Stage, choice, ids and voters stay; LeaveRound clears those too.
void ToDState::ResetRound() {
  currentActivity.reset();
  activityData.reset();
  activeVotingContextList.clear();
}

void ToDState::LeaveRound() {
  ResetRound();
  state = ToDRoundStateEnum::Waiting;
  choice = ToDTypeEnum::None;
  roomId = 0;
  roundId.clear();
  toUserId = 0;
  targetGender = Gender::Unknown;
  usersAtStart.clear();
  usersCanVote.clear();
  isCompetition = false;
  activityContextData.reset();
  _currentStageDuration = 0;
}

void ToDState::SetupUsersAtStartAndCanVote(std::vector<std::optional<uint64_t>> usersStart,
                                           std::vector<std::optional<uint64_t>> usersVote, bool competition) {
  usersAtStart = std::move(usersStart);
  usersCanVote = std::move(usersVote);
  isCompetition = competition;
}

// ---- The loop's step

uint64_t (*TodRoundState::deviceSeconds)() = &ToDRoundSystemSeconds;

void TodRoundState::SetRoundState(ToDRoundLoopStateEnum value) {
  // Setting the same step again also unlocks it and restarts its clock.
  _roundState = value;
  isLocked = false;
  _changedTime = deviceSeconds();
  if (verboseLogging) Logg::Log(std::string("__Set Rounds State: ") + Records::EnumText(value));
}

int32_t TodRoundState::timeOffset(bool isTutorialRoom) const {
  if (isTutorialRoom) return 0;
  const uint64_t now = deviceSeconds();
  // Entered at 100 and read at 107, the offset is 7. If the device clock was set back to 95 it is
  // 0, as the unsigned subtraction would otherwise wrap; the cap keeps the cast within range.
  return now >= _changedTime ? static_cast<int32_t>(std::min<uint64_t>(now - _changedTime, INT32_MAX)) : 0;
}

}  // namespace Vorl
