/*
 * Holds the client's copy of one spy game: the stage and its timing, the players with their
 * answers, the vote tally and the tied players. A full snapshot enters through SetupStateData,
 * which puts the players in place before the votes are read, because a vote of the own player has
 * to find that player's entry. Smaller updates merge in one player, one answer or one vote at a
 * time. The player, vote and tied lists are capped, and a player's status or role outside its
 * range falls back to a default, with a log line in each case.
 */
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/SpeakersSpyEventsRecords.h"

namespace Vorl {

using Config::SpySlotInfo;
using Network::Events::SpyUserAnswer;
using Network::Events::SpyUserVotedList;

namespace {
// A value the enumeration does not name reads as `fallback`, logged.
template <class E>
E SpyKnownOr(E value, int lastValue, E fallback, const char* what) {
  // The check is on a range, so it relies on the enumeration's values running without gaps from 0
  // to lastValue. With lastValue 4, a raw 4 passes, while 5 and -1 both become the fallback.
  const int raw = static_cast<int>(value);
  if (raw >= 0 && raw <= lastValue) return value;
  Logg::LogWarning(std::string("[SpyGameState] unknown ") + what + " " + std::to_string(raw) + " read as " +
                   std::to_string(static_cast<int>(fallback)));
  return fallback;
}
}  // namespace

// ---- One player

void SpyGameUser::SetupUser(const SpySlotInfo& slotInfo) {
  // The stored answer is left alone, so a status update for a player who has already written does
  // not lose the text.
  slotId = slotInfo.slotId;
  userId = slotInfo.userId;
  user = slotInfo.user;
  onlineStatus = SpyKnownOr(slotInfo.onlineStatus, 4, Config::SpyUserOnlineStatus::None, "online status");
  gameStatus = SpyKnownOr(slotInfo.gameStatus, 2, Config::SpyUserGameStatus::Standard, "game status");
  role = SpyKnownOr(slotInfo.role, 2, Config::SpyPlayerRole::None, "role");
}

// Moves a player to Voting when their game status is Standard and they are not Afk. Everyone else
// keeps the online status they had.
void SpyGameUser::SetupVotingStatus() {
  if (gameStatus == Config::SpyUserGameStatus::Standard && onlineStatus != Config::SpyUserOnlineStatus::Afk)
    onlineStatus = Config::SpyUserOnlineStatus::Voting;
}

// ---- The players

void SpyGameUserCollection::SetUsers(const std::vector<SpySlotInfo>& slotInfoList) {
  // The snapshot replaces the list, so a player it does not name is gone, together with their old
  // answer.
  spyGameUsers.clear();
  // A list longer than a room seats is cut with one line, however long it is.
  size_t skipped = 0;
  for (const auto& slot : slotInfoList) {
    // A repeated player is updated in place even when the list is full, so a seat past the limit
    // is counted as skipped for new user ids alone.
    const bool known = std::any_of(spyGameUsers.begin(), spyGameUsers.end(), [&](const SpyGameUser& u) { return u.userId == slot.userId; });
    if (!known && spyGameUsers.size() >= kMaxUsers) {
      ++skipped;
      continue;
    }
    SetupOrCreateUser(slot);
  }
  if (skipped) Logg::LogWarning("[SpyGameState] more players than a room seats: " + std::to_string(skipped) + " skipped");
}

// Updates the player with this user id or appends a new one. Returns null when a new player does
// not fit. The pointer leads into the list itself, so use it before the list changes again.
SpyGameUser* SpyGameUserCollection::SetupOrCreateUser(const SpySlotInfo& slotInfo) {
  auto found = std::find_if(spyGameUsers.begin(), spyGameUsers.end(), [&](const SpyGameUser& u) { return u.userId == slotInfo.userId; });
  if (found != spyGameUsers.end()) {
    found->SetupUser(slotInfo);
    return &*found;
  }
  if (spyGameUsers.size() >= kMaxUsers) {
    Logg::LogWarning("[SpyGameState] more players than a room seats: " + std::to_string(slotInfo.userId) + " skipped");
    return nullptr;
  }
  SpyGameUser& entry = spyGameUsers.emplace_back();
  entry.SetupUser(slotInfo);
  return &entry;
}

// An answer also carries its player's slot info, which refreshes the player or adds a missing one
// first. If the list is full and the player is new, the answer is dropped with them.
void SpyGameUserCollection::SetAnswer(const SpyUserAnswer& userAnswer) {
  if (!userAnswer.slotInfo) {
    Logg::LogWarning("[SpyGameState] an answer without its player: skipped");
    return;
  }
  if (SpyGameUser* entry = SetupOrCreateUser(*userAnswer.slotInfo)) entry->SetAnswer(userAnswer.answer);
}

void SpyGameUserCollection::SetAnswers(const std::vector<SpyUserAnswer>& list) {
  for (const auto& answer : list) SetAnswer(answer);
}

void SpyGameUserCollection::ClearAnswers() {
  for (auto& entry : spyGameUsers) entry.answer.clear();
}

// Tied players are passed over and keep their status; with an empty list every player is offered
// the change.
void SpyGameUserCollection::SetVotingStatus(const std::vector<SpySlotInfo>& usersToDeparture) {
  for (auto& entry : spyGameUsers) {
    const bool tied = std::any_of(usersToDeparture.begin(), usersToDeparture.end(),
                                  [&](const SpySlotInfo& s) { return s.userId == entry.userId; });
    if (!tied) entry.SetupVotingStatus();
  }
}

SpyGameUser* SpyGameUserCollection::GetMe(uint64_t ownUserId) {
  // Reuses the const lookup. Casting the const away is valid here because this overload runs on a
  // non-const collection.
  return const_cast<SpyGameUser*>(std::as_const(*this).GetMe(ownUserId));
}

// An own id of 0 means the player is not known yet, and is not searched for.
const SpyGameUser* SpyGameUserCollection::GetMe(uint64_t ownUserId) const { return ownUserId ? Find(ownUserId) : nullptr; }

const SpyGameUser* SpyGameUserCollection::Find(uint64_t userId) const {
  auto found = std::find_if(spyGameUsers.begin(), spyGameUsers.end(), [&](const SpyGameUser& u) { return u.userId == userId; });
  return found == spyGameUsers.end() ? nullptr : &*found;
}

// ---- The game

SpyGameState::SpyGameState() = default;
SpyGameState::~SpyGameState() = default;
// The copy is memberwise: the chosen-player records in votedList are held by shared pointer, so
// both states point at the same ones.
SpyGameState::SpyGameState(const SpyGameState&) = default;
SpyGameState& SpyGameState::operator=(const SpyGameState&) = default;

bool SpyGameState::isReady() const {
  const SpyGameUser* me = GetMe();
  return me && me->onlineStatus == Config::SpyUserOnlineStatus::Ready;
}

// Compares the enumeration's numeric order, both ends included. A stage inserted between
// StartRound and VoteResultRound would count as in play too.
bool SpyGameState::isLockExit() const {
  const int stage = static_cast<int>(state);
  return stage >= static_cast<int>(SpyRoundStateEnum::StartRound) && stage <= static_cast<int>(SpyRoundStateEnum::VoteResultRound);
}

bool SpyGameState::IsToDeparture(uint64_t userId) const {
  return userId != 0 && std::any_of(usersToDeparture.begin(), usersToDeparture.end(), [&](const SpySlotInfo& s) { return s.userId == userId; });
}

bool SpyGameState::isMeToDeparture() const { return IsToDeparture(OwnId()); }

void SpyGameState::AssignStage(SpyRoundStateEnum value) {
  state = value;
  Logg::Log(std::string("__Set SPY Rounds State: ") + Records::EnumText(value) + " duration: " + std::to_string(currentStageDuration));
}

// Stamps the local time of arrival beside the duration. StageSecondsLeft counts from that stamp,
// and the table uses it to tell a newly sent duration from a redraw.
void SpyGameState::SetupBaseInfo(const ISpyRoundBase& base) {
  AssignStage(base.stageId);
  gameId = base.gameId;
  roomId = base.roomId;
  roundNumber = base.roundNumber;
  currentStageDuration = base.stageDuration;
  stageDurationReceivedAt = engine::Time::realtimeSinceStartup();
  spyAliveCount = std::max(0, base.spyAliveCount);
}

int SpyGameState::StageSecondsLeft() const {
  const double passed = std::max(0.0, engine::Time::realtimeSinceStartup() - stageDurationReceivedAt);
  // Passed time is cut to whole seconds: with a duration of 30 and 12.7 seconds passed, 18 are
  // left. An overrun stage gives 0.
  return std::max(0, currentStageDuration - static_cast<int>(passed));
}

void SpyGameState::SetupStateData(const Network::Events::SpyStateData& snapshot) {
  SetupBaseInfo(snapshot);
  // Must come before SetupVotedLists, which marks the own player as voted and needs that entry in
  // the new list.
  spyGameUserCollection.SetUsers(snapshot.slotInfoList);
  word = snapshot.word;
  SetupVotedLists(&snapshot.votedLists);
  SetAnswers(snapshot.answers);
  spyWord = snapshot.spyWord;
  freemanWord = snapshot.freemanWord;
  gameEndState = snapshot.gameEndState;
  isShortRound = snapshot.isShortRound;
  // The tied players are the snapshot's: after a reconnect in a short round they are the only
  // ones who answer and are voted on.
  SetupUserToDeparture(snapshot.usersToDeparture);
}

// Merges into the current players: those not in the list stay, unlike with SetUsers.
void SpyGameState::SetupSlotsInfo(const std::vector<SpySlotInfo>& list) {
  for (const auto& slot : list) spyGameUserCollection.SetupOrCreateUser(slot);
}

void SpyGameState::SetupUserToDeparture(std::vector<SpySlotInfo> list) {
  if (list.size() > SpyGameUserCollection::kMaxUsers) {
    Logg::LogWarning("[SpyGameState] " + std::to_string(list.size()) + " tied players: the rest past a room's seats skipped");
    list.resize(SpyGameUserCollection::kMaxUsers);
  }
  usersToDeparture = std::move(list);
}

void SpyGameState::ClearUserToDeparture() {
  // During a short round the tied list still decides who answers and who can be voted for, so the
  // call leaves it untouched.
  if (!isShortRound) usersToDeparture.clear();
}

void SpyGameState::SetAnswers(const std::vector<SpyUserAnswer>& list) {
  spyGameUserCollection.ClearAnswers();
  spyGameUserCollection.SetAnswers(list);
}

// Rebuilds the tally from scratch; a null or empty list leaves it empty. Entries without a chosen
// player are skipped before the cap is checked, so they take no room.
void SpyGameState::SetupVotedLists(const std::vector<SpyUserVotedList>* list) {
  votedList.clear();
  if (!list || list->empty()) return;
  const uint64_t own = OwnId();
  for (const auto& entry : *list) {
    if (!entry.userChosen) continue;
    if (votedList.size() >= kMaxVotes) {
      Logg::LogWarning("[SpyGameState] more chosen players than a room seats: the rest skipped");
      break;
    }
    SpyUserVotedList& kept = votedList.emplace_back();
    kept.userChosen = entry.userChosen;
    const size_t voters = std::min(entry.userKillers.size(), kMaxVotes);
    if (voters < entry.userKillers.size()) Logg::LogWarning("[SpyGameState] more voters than a room seats: the rest skipped");
    kept.userKillers.assign(entry.userKillers.begin(), entry.userKillers.begin() + static_cast<std::ptrdiff_t>(voters));
    const bool ownVote = own != 0 && std::any_of(kept.userKillers.begin(), kept.userKillers.end(),
                                                 [own](const SpySlotInfo& s) { return s.userId == own; });
    // The mark keeps the table from offering a second vote after the state was loaded again.
    if (ownVote)
      if (SpyGameUser* me = GetMe()) me->SetupVote(true);
  }
}

// Returns the chosen player's tally entry, or null when the vote is a repeat or no further chosen
// player fits. The repeat check spans all entries: once player 7 is counted against 3, a vote of 7
// against 5 is skipped as well.
const SpyUserVotedList* SpyGameState::AddVote(const SpySlotInfo& userChosen, const SpySlotInfo& userKiller) {
  // A player votes once a round: a vote told again (a push delivered twice) is not counted again.
  for (const SpyUserVotedList& entry : votedList)
    if (std::any_of(entry.userKillers.begin(), entry.userKillers.end(), [&](const SpySlotInfo& s) { return s.userId == userKiller.userId; })) {
      Logg::LogWarning("[SpyGameState] a second vote of player " + std::to_string(userKiller.userId) + ": skipped");
      return nullptr;
    }
  auto found = std::find_if(votedList.begin(), votedList.end(),
                            [&](const SpyUserVotedList& e) { return e.userChosen && e.userChosen->userId == userChosen.userId; });
  if (found == votedList.end()) {
    if (votedList.size() >= kMaxVotes) {
      Logg::LogWarning("[SpyGameState] a vote for one chosen player too many: skipped");
      return nullptr;
    }
    SpyUserVotedList& added = votedList.emplace_back();
    added.userChosen = std::make_shared<SpySlotInfo>(userChosen);
    // The append may have moved the list's storage, so the iterator is taken anew.
    found = votedList.end() - 1;
  }
  if (found->userKillers.size() >= kMaxVotes) {
    Logg::LogWarning("[SpyGameState] a voter too many for one chosen player: skipped");
    return &*found;
  }
  found->userKillers.push_back(userKiller);
  return &*found;
}

void SpyGameState::SetEndGameInfo(std::string freeman, std::string spy, Config::SpyGameEndState endState) {
  freemanWord = std::move(freeman);
  spyWord = std::move(spy);
  gameEndState = endState;
}

void SpyGameState::ResetGame() {
  // Zeroed before AssignStage so that its log line shows 0 and not the last stage's duration.
  currentStageDuration = 0;
  AssignStage(SpyRoundStateEnum::WaitingGame);
  spyGameUserCollection.Clear();
  roundNumber = 0;
  // A roomId of 0 is what SpyLoopContainer::ResetConnect reads as no game to reset.
  roomId = 0;
  gameId.clear();
  word.clear();
  spyWord.clear();
  freemanWord.clear();
  isShortRound = false;
  spyAliveCount = 0;
  lastRoundEndState.reset();
  votedList.clear();
  usersToDeparture.clear();
  gameEndState = Config::SpyGameEndState::None;
}

}  // namespace Vorl
