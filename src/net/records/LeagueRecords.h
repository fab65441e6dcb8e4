#pragma once
// The player's place in the weekly league tour and the player's clan's place in the clan league.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/ReadOnlyProvider.h"
#include "core/utils/common/RevertAction.h"
#include "net/records/RecordEvents.h"
#include "engine/loop/Routine.h"
#include "net/records/LeaguesClansRecords.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl::Basic {
struct Prizes;
}

namespace Vorl {

class PlayerStats;
class LeagueReadOnly;
class ClanLeagueReadOnly;

enum class LeagueStatus {
  waitingStart = 0,
  active = 1,
  waitingResults = 2,
  unavailableNewbie = 3,
  unavailableBan = 4,
  unavailableInternal = 5,
};
VORL_ENUM_NAMES(LeagueStatus, waitingStart, active, waitingResults, unavailableNewbie, unavailableBan,
                unavailableInternal)

// The league tour state: the options' league data, "api/league/getInfo" and the league events.
class League : public Utils::ReadOnlyProvider<LeagueReadOnly> {
 public:
  // 0: none.
  uint32_t leagueId = 0;
  // Seconds until the tour ends, counted from the moment the record arrives.
  double expire = 0;
  int32_t lastPlace = 0;
  // Unclaimed tour rewards.
  std::vector<Reward> rewards;
  // A LeagueStatus number.
  int32_t _intStatus = 0;
  RecordEvent<> onStatusChanged;
  RecordEvent<> onRewardsChanged;

  League() = default;
  League(const League&) = default;
  League& operator=(const League&) = default;
  ~League() override;

  LeagueStatus status() const { return static_cast<LeagueStatus>(_intStatus); }
  void SetStatus(LeagueStatus value) {
    _intStatus = static_cast<int32_t>(value);
    onStatusChanged.Invoke();
  }
  bool isLeagueActive() const { return _intStatus >= 0 && _intStatus <= 2; }

  void SetupDependencies(Network::BackendConnection* backend, PlayerStats* stats);
  // Takes the other's values, raises both events and schedules the tour's end.
  void Populate(const League& other);
  engine::Routine UpdateLeagueStatus(Merovint::Utils::ProgressStatePtr progress);
  // Claims the rewards of a league; the reward is removed locally whatever the answer.
  engine::Routine GetAndAcceptRewards(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::string>> progress, uint32_t leagueId);
  // Books a loot-box prizes group (its JSON): products, free gifts and goods.
  void GiveLootboxPrizesGroup(const std::string& groupJson);
  void Finish() { SetStatus(LeagueStatus::waitingResults); }
  void CheckRewardsChanged() { onRewardsChanged.Invoke(); }

 private:
  Network::BackendConnection* _backend = nullptr;
  PlayerStats* _stats = nullptr;
};
VORL_RECORD(League, VORL_FIELD(leagueId), VORL_FIELD(expire), VORL_FIELD(lastPlace), VORL_FIELD(rewards),
            VORL_FIELD_AS(_intStatus, "status"))

class LeagueReadOnly : public Utils::ReadOnlyBase<League> {
 public:
  uint32_t leagueId() const { return _object->leagueId; }
  double expire() const { return _object->expire; }
  int32_t lastPlace() const { return _object->lastPlace; }
  LeagueStatus status() const { return _object->status(); }
  const std::vector<Reward>& rewards() const { return _object->rewards; }
  // Add and remove only: a reader cannot wipe the handlers others attached.
  EventSlot<> onStatusChanged() const { return EventSlot<>(const_cast<League*>(_object)->onStatusChanged); }
  EventSlot<> onRewardsChanged() const { return EventSlot<>(const_cast<League*>(_object)->onRewardsChanged); }
};

enum class ClanLeagueStatus { active = 1, waitingResults = 2, haventLeague = 3, haventClan = 4 };
VORL_ENUM_NAMES(ClanLeagueStatus, active, waitingResults, haventLeague, haventClan)

// A clan of the clan league's table: the clan card, read as every clan card is.
using ClanInfo = ShortClanData;

struct Clan {
  int32_t place = 0;
  ClanInfo clanInfo;
  // Place change.
  int32_t changing = 0;
};
VORL_RECORD(Clan, VORL_FIELD(place), VORL_FIELD_AS(clanInfo, "clan"), VORL_FIELD(changing))

struct ClanLeagueGroup {
  std::vector<Clan> clans;
  int32_t subgroupId = 0;
};
VORL_RECORD(ClanLeagueGroup, VORL_FIELD(clans), VORL_FIELD(subgroupId))

// The clan league state: the options' state and "api/clan/get_league".
class ClanLeagueData : public Utils::ReadOnlyProvider<ClanLeagueReadOnly> {
 public:
  uint32_t leagueId = 0;
  // Seconds to the end of the clan league tour; set through SetTimeLeft to restart the end timer.
  uint64_t timeLeft = 0;
  ClanLeagueStatus status = static_cast<ClanLeagueStatus>(0);
  // The clan's score. Replacing the state keeps the handlers attached to it.
  SyncCounter<float> score;
  std::vector<ClanLeagueGroup> group;
  // Unclaimed clan league rewards; never on the wire.
  std::vector<ClanLeagueRewards> clanLeagueRewards;
  RecordEvent<> statusChanged;

  ClanLeagueData() = default;
  ClanLeagueData(const ClanLeagueData& other);
  ClanLeagueData& operator=(const ClanLeagueData& other);
  ~ClanLeagueData() override;

  void SetupDependencies(Network::BackendConnection* backend, PlayerStats* stats);
  // The options' clan league state (its JSON); none changes nothing.
  void PopulateState(const ClanLeagueState* state);
  void InitRewards(const std::vector<ClanLeagueRewards>* rewards);
  void UpdateData(const ClanLeagueData* other);
  engine::Routine LoadClubLeague(Merovint::Utils::ProgressStatePtr progress);
  // Books the reward of a league at once and tells the server; the booking is taken back when
  // the server refuses it.
  void GetAndAcceptRewards(uint32_t rewardLeagueId);
  void SetNewStatus(ClanLeagueStatus value);
  void SetTimeLeft(uint64_t seconds);
  void Reset();
  // The clan league reward event's reward (its JSON); none logs and changes nothing.
  void OnLeagueRewardReceived(const ClanLeagueRewards* reward);

 private:
  engine::Routine EndTimer();
  engine::Routine SendGetPrizes(uint32_t rewardLeagueId, std::shared_ptr<Utils::RevertAction> undo);

  Network::BackendConnection* _backend = nullptr;
  PlayerStats* _stats = nullptr;
  engine::RoutineHandle _endTimer;
  engine::RoutineHandle _prizesRequest;
};
VORL_RECORD(ClanLeagueData, VORL_FIELD_AS(leagueId, "league_id"), VORL_FIELD_AS(timeLeft, "time_left"),
            VORL_FIELD(status), VORL_FIELD(score), VORL_FIELD(group))

class ClanLeagueReadOnly : public Utils::ReadOnlyBase<ClanLeagueData> {
 public:
  uint32_t leagueId() const { return _object->leagueId; }
  uint64_t timeLeft() const { return _object->timeLeft; }
  ClanLeagueStatus status() const { return _object->status; }
  float score() const { return _object->score.value(); }
  // The views of the unclaimed rewards, in order; a change of the list makes new ones.
  std::vector<ClanLeagueRewardsReadOnly*> clanLeagueRewards() const;
  EventSlot<> statusChanged() const { return EventSlot<>(const_cast<ClanLeagueData*>(_object)->statusChanged); }
  EventSlot<float> scoreUpdated() const { return EventSlot<float>(const_cast<ClanLeagueData*>(_object)->score.onChanged); }
};

// The prev-league id of a league reward, read from its JSON; 0 when it has none.
uint32_t LeagueRewardPrevLeagueId(const Reward& reward);

}  // namespace Vorl
