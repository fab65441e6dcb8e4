// The league tour and the clan league: their timers, requests and rewards.
#include "net/records/LeagueRecords.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"

namespace Vorl {

namespace {

// The parts of the raw reward and state records the player state reads.
struct RewardLevelFields {
  uint32_t place = 0;
  uint32_t leagueId = 0;
  uint32_t subgroupId = 0;
};
// The level's subgroupId arrives under the key leagueLevel.
VORL_RECORD(RewardLevelFields, VORL_FIELD(place), VORL_FIELD(leagueId), VORL_FIELD_AS(subgroupId, "leagueLevel"))

struct ClanRewardFields {
  RewardLevelFields level;
  std::shared_ptr<Basic::Prizes> prizes;
};
VORL_RECORD(ClanRewardFields, VORL_FIELD(level), VORL_FIELD(prizes))

struct LeagueRewardFields {
  uint32_t prevLeagueId = 0;
};
VORL_RECORD(LeagueRewardFields, VORL_FIELD(prevLeagueId))

struct ClanLeagueStateFields {
  uint32_t leagueId = 0;
  uint64_t timeLeft = 0;
  int32_t status = 0;
  float score = 0;
};
VORL_RECORD(ClanLeagueStateFields, VORL_FIELD_AS(leagueId, "league_id"), VORL_FIELD_AS(timeLeft, "time_left"),
            VORL_FIELD(status), VORL_FIELD(score))

struct LootboxProduct {
  uint64_t count = 0;
  ProductType productId = ProductType::Unknown;
};
VORL_RECORD(LootboxProduct, VORL_FIELD(count), VORL_FIELD(productId))
struct FreeGifts {
  uint32_t id = 0;
  int32_t count = 0;
};
VORL_RECORD(FreeGifts, VORL_FIELD(id), VORL_FIELD(count))
struct LootboxGood : Artifact {
  int64_t finishTime = -1;
};
VORL_RECORD_DERIVED(LootboxGood, Artifact, VORL_FIELD_AS(finishTime, "finish_time"))
struct LootboxGroup {
  std::vector<LootboxProduct> products;
  std::vector<FreeGifts> freeGifts;
  std::vector<LootboxGood> goods;
};
VORL_RECORD(LootboxGroup, VORL_FIELD(products), VORL_FIELD(freeGifts), VORL_FIELD(goods))
struct LootboxPrizesFields {
  // Each group stays raw text and is parsed on its own later, so an unreadable group does not cost
  // the other one its prizes.
  std::optional<Records::RawJson> defaultGroup;
  std::optional<Records::RawJson> rareGroup;
};
VORL_RECORD(LootboxPrizesFields, VORL_FIELD(defaultGroup), VORL_FIELD(rareGroup))

VORL_RECORD_IMPL(RewardLevelFields, ClanRewardFields, LeagueRewardFields, ClanLeagueStateFields,
                 LootboxProduct, FreeGifts, LootboxGood, LootboxGroup, LootboxPrizesFields)

template <class T>
bool ReadRaw(const std::string& json, T& out) {
  // False for empty or unreadable text. Callers that ignore the result go on with the record as it
  // stands, which for an empty text means its defaults.
  if (json.empty()) return false;
  std::string error;
  return Records::ReadJson(json, out, error);
}

ClanRewardFields ReadClanReward(const ClanLeagueRewards& reward) {
  ClanRewardFields fields;
  ReadRaw(reward.json.text, fields);
  return fields;
}

}  // namespace

ClanLeagueRewards::ClanLeagueRewards(const ClanLeagueRewardsReadOnly& view) {
  if (view._object) json = view._object->json;
}

ClanLeagueRewardsLevelReadOnly* ClanLeagueRewardsReadOnly::LeagueRewardsLevel() const {
  const RewardLevelFields level = _object ? ReadClanReward(*_object).level : RewardLevelFields{};
  // The JSON is parsed at each call and the numbers go into one member, so a view returned earlier
  // shows the values of the latest call. Without an object all three are 0.
  _level.place = level.place;
  _level.leagueId = level.leagueId;
  _level.subgroupId = level.subgroupId;
  return _level.readOnly();
}

std::shared_ptr<Basic::Prizes> ClanLeagueRewardsReadOnly::prizes() const {
  // Parsed anew at each call, so changing the returned prizes does not change the reward. Null
  // when there is no object behind the view.
  return _object ? ReadClanReward(*_object).prizes : nullptr;
}

std::vector<ClanLeagueRewardsReadOnly*> ClanLeagueReadOnly::clanLeagueRewards() const {
  std::vector<ClanLeagueRewardsReadOnly*> views;
  if (!_object) return views;
  // Taken by reference, so that each view belongs to the stored reward and not to a copy. Rewards
  // added or claimed later show only in a new list.
  for (ClanLeagueRewards& reward : const_cast<ClanLeagueData*>(_object)->clanLeagueRewards) views.push_back(reward.readOnly());
  return views;
}

uint32_t LeagueRewardPrevLeagueId(const Reward& reward) {
  LeagueRewardFields fields;
  ReadRaw(reward.json.text, fields);
  return fields.prevLeagueId;
}

// ---- League

void League::SetupDependencies(Network::BackendConnection* backend, PlayerStats* stats) {
  // Without a backend, status updates do nothing and claims send no request; without stats,
  // lootbox prizes are not booked.
  _backend = backend;
  _stats = stats;
}

void League::Populate(const League& other) {
  leagueId = other.leagueId;
  expire = other.expire;
  lastPlace = other.lastPlace;
  rewards = other.rewards;
  SetStatus(other.status());
  onRewardsChanged.Invoke();
  const Utils::Action finish(this, &League::Finish);
  // A Finish still pending from an earlier Populate is dropped before the new one is set, so only
  // the latest expiry counts. The delay is in whole seconds and not negative: an expire of 12.7
  // gives 12, -5 gives 0.
  Merovint::Utils::CoroutinesHost::PreventDelayedInvoke(finish);
  const double delay = expire > 0 ? std::trunc(expire) : 0;
  Merovint::Utils::CoroutinesHost::DelayedInvoke(static_cast<float>(delay), finish);
}

engine::Routine League::UpdateLeagueStatus(Merovint::Utils::ProgressStatePtr progress) {
  if (!_backend) co_return;
  auto state = progress->SeparateSubProgressWithResult<std::shared_ptr<Network::LeagueGetInfoResponse>>(1);
  co_await _backend->SendServerRequestAsync<Network::LeagueGetInfoRequest, Network::LeagueGetInfoResponse>(
      state, Network::LeagueGetInfoRequest());
  if (state->isSuccess() && state->result() && state->result()->leagueData) Populate(*state->result()->leagueData);
}

engine::Routine League::GetAndAcceptRewards(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::string>> progress,
                                            uint32_t rewardLeagueId) {
  if (_backend) {
    auto state = progress->SubProgressWithResult<std::shared_ptr<Network::LeagueGetRewardsResponse>>(1);
    Network::LeagueGetRewardsRequest request;
    request.leagueId = static_cast<int32_t>(rewardLeagueId);
    co_await _backend->SendServerRequestAsync<Network::LeagueGetRewardsRequest, Network::LeagueGetRewardsResponse>(
        state, request);
    const auto& answer = state->result();
    if (state->isSuccess() && answer && answer->result && answer->result->rewards) {
      const std::string& json = answer->result->rewards->json.text;
      // The caller gets the raw prizes text even if the groups in it turn out to be unreadable.
      progress->SetResult(json);
      LootboxPrizesFields groups;
      if (ReadRaw(json, groups)) {
        if (groups.defaultGroup && !groups.defaultGroup->empty()) GiveLootboxPrizesGroup(groups.defaultGroup->text);
        if (groups.rareGroup && !groups.rareGroup->empty()) GiveLootboxPrizesGroup(groups.rareGroup->text);
      }
    }
  }
  // The reward leaves the list whatever the answer: the server holds the truth either way.
  auto it = std::find_if(rewards.begin(), rewards.end(),
                         [&](const Reward& r) { return LeagueRewardPrevLeagueId(r) == rewardLeagueId; });
  // Only the first match goes; another reward with the same previous league waits for its own
  // claim.
  if (it != rewards.end()) rewards.erase(it);
  onRewardsChanged.Invoke();
}

void League::GiveLootboxPrizesGroup(const std::string& groupJson) {
  LootboxGroup group;
  if (!ReadRaw(groupJson, group) || !_stats) return;
  for (const auto& p : group.products) _stats->AddProduct(p.productId, p.count);
  for (const auto& g : group.freeGifts) {
    // A gift the config does not know is logged and skipped; the rest of the group is still
    // booked.
    if (const Config::Gift* gift = PlayerConfigSource::Current().FindGift(g.id))
      _stats->profile().AddGifts(*gift, g.count, 0, nullptr);
    else Logg::LogError("Cant add received prizes gift: " + std::to_string(g.id) + " - not found in config");
  }
  for (const auto& good : group.goods) {
    // Only the Artifact part is copied, so the finish time is carried over separately. The undo
    // data that AddEstimatedGood returns is not kept: these prizes are booked after the server has
    // granted them.
    EstimatedGood estimated(static_cast<const Artifact&>(good));
    estimated.estimate = good.finishTime;
    _stats->inventory().AddEstimatedGood(estimated);
  }
}

// ---- Clan league


void ClanLeagueData::SetupDependencies(Network::BackendConnection* backend, PlayerStats* stats) {
  _backend = backend;
  _stats = stats;
  clanLeagueRewards.clear();
}

void ClanLeagueData::SetNewStatus(ClanLeagueStatus value) {
  status = value;
  statusChanged.Invoke();
}

void ClanLeagueData::SetTimeLeft(uint64_t seconds) {
  timeLeft = seconds;
  // The old countdown ends first; two of them would lower the same timeLeft and run it down twice
  // as fast.
  if (_endTimer.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_endTimer);
  _endTimer = Merovint::Utils::CoroutinesHost::StartCoroutine(EndTimer());
}

engine::Routine ClanLeagueData::EndTimer() {
  while (timeLeft > 0) {
    co_await engine::WaitSeconds(1.0);
    // Checked again in case timeLeft changed during the wait: it is unsigned, so lowering 0 would
    // wrap to a huge value. From 3, three waits reach 0.
    if (timeLeft > 0) --timeLeft;
  }
  // Only a league still active moves on to waitingResults; any other status stays.
  if (status == ClanLeagueStatus::active) SetNewStatus(ClanLeagueStatus::waitingResults);
}

void ClanLeagueData::PopulateState(const ClanLeagueState* state) {
  if (!state) return;
  ClanLeagueStateFields fields;
  ReadRaw(state->json.text, fields);
  leagueId = fields.leagueId;
  SetTimeLeft(fields.timeLeft);
  SetNewStatus(static_cast<ClanLeagueStatus>(fields.status));
  // A new score value; readers attached to the score keep hearing it.
  score.Replace(fields.score);
}

void ClanLeagueData::InitRewards(const std::vector<ClanLeagueRewards>* rewards) {
  // Null empties the list. No event is raised here, unlike in OnLeagueRewardReceived.
  clanLeagueRewards = rewards ? *rewards : std::vector<ClanLeagueRewards>{};
}

void ClanLeagueData::UpdateData(const ClanLeagueData* other) {
  // Null changes nothing. The rewards list is not taken over either; it is filled by InitRewards
  // and OnLeagueRewardReceived.
  if (!other) return;
  leagueId = other->leagueId;
  SetTimeLeft(other->timeLeft);
  SetNewStatus(other->status);
  score.Replace(other->score.value());
  group = other->group;
}

engine::Routine ClanLeagueData::LoadClubLeague(Merovint::Utils::ProgressStatePtr progress) {
  if (!_backend) co_return;
  auto state = progress->SeparateSubProgressWithResult<std::shared_ptr<Network::ClanGetLeagueResponse>>(0.9f);
  co_await _backend->SendServerRequestAsync<Network::ClanGetLeagueRequest, Network::ClanGetLeagueResponse>(
      state, Network::ClanGetLeagueRequest());
  if (state->isSuccess() && state->result() && state->result()->data) UpdateData(state->result()->data.get());
  state->Complete();
}

void ClanLeagueData::GetAndAcceptRewards(uint32_t rewardLeagueId) {
  // Shared with the request routine, which goes on after this call returns. If no reward has the
  // id, it holds no revert, and the request is sent all the same.
  auto undo = std::make_shared<Utils::RevertAction>();
  auto it = std::find_if(clanLeagueRewards.begin(), clanLeagueRewards.end(),
                         [&](const ClanLeagueRewards& r) { return ReadClanReward(r).level.leagueId == rewardLeagueId; });
  if (it != clanLeagueRewards.end()) {
    // Copied before the erase, which invalidates the iterator; a refused claim puts this copy back
    // at the noted index.
    const ClanLeagueRewards taken = *it;
    const size_t index = static_cast<size_t>(it - clanLeagueRewards.begin());
    clanLeagueRewards.erase(it);
    Utils::RevertAction booking;
    if (_stats) {
      // The prizes are booked at once, before the server has answered.
      if (auto prizes = ReadClanReward(taken).prizes) booking = _stats->AddPrizes(*prizes);
    }
    // A refused claim puts the reward back and takes back what it booked.
    *undo = Utils::RevertAction([this, taken, index, booking] {
      booking.ApplyRevert();
      // The list may have shrunk meanwhile, so the index is capped: a reward taken from index 2
      // goes back at index 1 when only one other is left.
      clanLeagueRewards.insert(clanLeagueRewards.begin() + static_cast<std::ptrdiff_t>(std::min(index, clanLeagueRewards.size())),
                               taken);
      statusChanged.Invoke();
    });
  }
  statusChanged.Invoke();
  // Without a backend the claim ends here, with its prizes kept and nothing left to revert it.
  if (!_backend) return;
  _prizesRequest = Merovint::Utils::CoroutinesHost::StartCoroutine(SendGetPrizes(rewardLeagueId, undo));
}

// The undo pointer is taken by value, so the routine keeps the action alive while it waits for the
// answer.
engine::Routine ClanLeagueData::SendGetPrizes(uint32_t rewardLeagueId, std::shared_ptr<Utils::RevertAction> undo) {
  auto state = std::make_shared<Network::ResponseState<IgnoredAnswer>>();
  Network::ClanGetPrizeRequest request;
  request.leagueId = rewardLeagueId;
  co_await _backend->SendServerRequestAsync<Network::ClanGetPrizeRequest, IgnoredAnswer>(state, request);
  if (state->isFailed()) {
    Logg::LogError("Failed GetAndAcceptRewards in clan league");
    undo->ApplyRevert();
  }
}

void ClanLeagueData::Reset() {
  // The handlers are dropped, so readers have to attach again after a reset.
  statusChanged.Clear();
  if (_endTimer.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_endTimer);
  // Logout: the claim still on its way belongs to the last account (its revert would put the
  // reward back and take the booked prizes from the next account's bag).
  if (_prizesRequest.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_prizesRequest);
}

void ClanLeagueData::OnLeagueRewardReceived(const ClanLeagueRewards* reward) {
  if (!reward || reward->json.empty()) {
    Logg::LogError("ClanLeague:OnLeagueRewardReceived: data or data.leagueReward is null");
    return;
  }
  // Joins at the end, so the index a pending claim has noted keeps its meaning.
  clanLeagueRewards.push_back(*reward);
  // The same event also tells readers that the rewards list has changed.
  statusChanged.Invoke();
}

}  // namespace Vorl
