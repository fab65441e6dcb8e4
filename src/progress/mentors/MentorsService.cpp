/*
 * Turns the mentor requests into changes of a list of wards, its totals and two observable values,
 * serviceState and newWardsAmount. Initialize picks the starting state, GetStats asks for a page
 * and OnPage merges the answer, GetWardReward takes one ward out, and SendWardsShown reports the
 * seen wards and empties the list. Wards and totals are changed before the state that announces
 * them is set. Answers come late, so _life guards against a destroyed service and _generation
 * against a list that was since cleared.
 */
#include "progress/mentors/MentorsService.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "net/records/MastersRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MentorsController.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using StatsState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::MentorGetStatsResponse>>;

// maxConditions comes from the configuration, not from the record, so the wards of one page share
// it. The profile is shared with the record rather than copied.
std::shared_ptr<WardModel> MakeWardModel(const Network::WardStatData& data, int32_t maxConditions) {
  auto ward = std::make_shared<WardModel>();
  ward->isNew = data.isNew;
  ward->profile = data.profile;
  ward->description = data.description;
  ward->completedConditions = data.completedConditions;
  ward->maxConditions = maxConditions;
  ward->leagueLevel = data.leagueLevel;
  ward->rewardAmount = data.rewardAmount;
  for (const auto& tag : data.wardTags) ward->playerTags.push_back({tag.type, tag.text});
  return ward;
}

// Zero stands for a missing profile; AddWardsData refuses such records, so it does not serve as a
// real id in the list.
uint64_t WardModel::userId() const { return profile ? profile->userId : 0; }

MentorsService::MentorsService() = default;
MentorsService::~MentorsService() = default;

void MentorsService::Initialize(std::shared_ptr<Config::MentorsConfig> config) {
  Clear();
  _config = std::move(config);
  // Without a configuration or its statistics data the count is 0.
  _initialNewWards = _config && _config->statisticsData ? _config->statisticsData->newWardsAmount : 0;
  ++initializeCount;
  initialized = true;
  if (!FreeMentorsController::isFreeMentor()) {
    serviceState.SetValue(MentorsServiceState::Welcome);
    newWardsAmount.SetValue(_initialNewWards);
    return;
  }
  serviceState.SetValue(MentorsServiceState::Initial);
  newWardsAmount.SetValue(_initialNewWards);
}

// Sends nothing to the server; the mentorship itself is requested in SelectLanguages, once the
// languages are known.
void MentorsService::AcceptMentorship() { serviceState.SetValue(MentorsServiceState::ChoseLanguage); }
void MentorsService::SetInitialState() { serviceState.SetValue(MentorsServiceState::Welcome); }

namespace {
// Runs one request and then reports through `done`, where an empty string means success. A failure
// without a text becomes "request failed", since passing its empty error on would read as success.
// Both functions are taken by value so that the coroutine's frame owns them while it is suspended.
engine::Routine RunMentorRequest(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> start,
                                 std::function<void(const std::string&)> done) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await state->SafeContinue(start(state));
  done(state->isFailed() ? (state->error().empty() ? std::string("request failed") : state->error()) : std::string());
}
}  // namespace

void MentorsService::SelectLanguages(std::vector<std::string> languages, std::function<void(bool)> onTaskCompleted) {
  // Set before the server has answered; a refusal is told through the callback alone and does not
  // turn the state back.
  serviceState.SetValue(MentorsServiceState::Initial);
  MentorsController* controller = mentorsController;
  if (!controller) {
    if (onTaskCompleted) onTaskCompleted(false);
    return;
  }
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine(RunMentorRequest(
      [controller, languages](Merovint::Utils::ProgressStatePtr state) { return controller->AcceptMentorship(state, true, languages); },
      [life, onTaskCompleted](const std::string& error) {
        if (life.expired()) return;
        // The accepted mentor is a mentor for the rest of the run.
        if (error.empty()) FreeMentorsController::ActivateMentorship();
        if (onTaskCompleted) onTaskCompleted(error.empty());
      }));
}

void MentorsService::GetStats() {
  if (_pageInFlight || !mentorsController) return;
  // Raised before the state changes, so a subscriber that answers RequestingData with another
  // GetStats is turned away.
  _pageInFlight = true;
  serviceState.SetValue(MentorsServiceState::RequestingData);
  // There is no page number: the request carries the ids already held, and an empty list asks for
  // the first page.
  std::vector<uint64_t> ids = _model.wards.GetAllIds();
  MentorsController* controller = mentorsController;
  const uint64_t generation = _generation;
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<StatsState>();
  // The lambda captures nothing and takes all it needs as parameters, because a coroutine copies
  // its parameters into its frame, while captures would die with the temporary lambda at the end
  // of this statement.
  CoroutinesHost::StartCoroutine([](MentorsController* controller, std::shared_ptr<StatsState> state, std::vector<uint64_t> ids,
                                    std::weak_ptr<char> life, MentorsService* self, uint64_t generation) -> engine::Routine {
    co_await state->SafeContinue(controller->GetUserStats(state, std::move(ids)));
    // Has to come before the first use of self, which may be gone after the wait.
    if (life.expired()) co_return;
    self->OnPage(generation, state->isFailed() ? nullptr : state->result(), state->isFailed() ? state->error() : std::string());
  }(controller, state, std::move(ids), life, this, generation));
}

void MentorsService::OnPage(uint64_t generation, const std::shared_ptr<Network::MentorGetStatsResponse>& answer, const std::string& error) {
  // The screen left the list this page was asked for: it reaches nothing.
  if (generation != _generation) return;
  // Lowered only after the generation check. If a page was asked for in generation 3 and the list
  // was left, a new request in generation 4 may own the flag, and the old answer must not clear
  // it.
  _pageInFlight = false;
  if (!error.empty()) {
    Logg::LogError("[MentorsService] MentorGetStatsResponse failed: " + error);
    serviceState.SetValue(MentorsServiceState::NoNewData);
    return;
  }
  if (!answer) {
    // A failed request with an empty error text also ends here, as GetStats passes no answer for
    // it.
    Logg::LogError("[MentorsService] MentorGetStatsResponse is null");
    serviceState.SetValue(MentorsServiceState::NoNewData);
    return;
  }
  UserWardsStatsModel totals{answer->activeWardsCount, answer->totalWardsCount, answer->countOfCoinsReceived};
  // Changed totals count as news even without wards: an empty page that moves the active wards
  // from 2 to 3 gives DataUpdated, while one with equal totals gives NoNewData.
  const bool fresh = !answer->wardList.empty() || !totals.IsEquals(_model.stats);
  if (!fresh) {
    serviceState.SetValue(MentorsServiceState::NoNewData);
    return;
  }
  AddWardsData(answer->wardList, _config && _config->statisticsData ? _config->statisticsData->maxConditions : 0);
  // The server's totals replace the local ones, including rewards added here since the last page.
  _model.stats = totals;
  serviceState.SetValue(MentorsServiceState::DataUpdated);
}

void WardsListModel::AddWardsData(const std::vector<Network::WardStatData>& wardList, int32_t maxConditions) {
  for (const auto& data : wardList) {
    if (!data.profile || data.profile->userId == 0) continue;
    // Also catches a repeat within the same page, since earlier records are already in the list:
    // ids 7, 7, 9 add two wards, and the first 7 wins.
    if (Contains(data.profile->userId)) continue;
    _models.push_back(MakeWardModel(data, maxConditions));
  }
}

std::shared_ptr<WardModel> WardsListModel::Find(uint64_t userId) const {
  for (const auto& ward : _models)
    if (ward->userId() == userId) return ward;
  return nullptr;
}

// For callers that expect the ward to exist. Where absence is normal, ask Contains first, which
// does not log.
std::shared_ptr<WardModel> WardsListModel::GetWardModel(uint64_t userId) const {
  auto ward = Find(userId);
  if (!ward)
    Logg::LogError(std::string("[") + "WardsListModel" + "] Unable to find ward model by userId: " + std::to_string(userId) + ". Null returned!");
  return ward;
}

void WardsListModel::RemoveWardModel(uint64_t userId) {
  // Keeps the order of the rest and does nothing for an unknown id. Other holders of the shared
  // model can go on using it.
  _models.erase(std::remove_if(_models.begin(), _models.end(), [&](const auto& w) { return w->userId() == userId; }), _models.end());
}

std::vector<uint64_t> WardsListModel::GetAllIds() const {
  std::vector<uint64_t> ids;
  ids.reserve(_models.size());
  for (const auto& ward : _models) ids.push_back(ward->userId());
  return ids;
}

int WardsListModel::GetNewWardsCount() const {
  int count = 0;
  for (const auto& ward : _models) count += ward->isNew ? 1 : 0;
  return count;
}

void MentorsService::AddWardsData(const std::vector<Network::WardStatData>& wardList, int32_t maxConditions) {
  _model.wards.AddWardsData(wardList, maxConditions);
}

std::shared_ptr<WardModel> MentorsService::GetWard(uint64_t userId) const { return _model.wards.GetWardModel(userId); }

void MentorsService::GetWardReward(uint64_t userId, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed) {
  auto ward = _model.wards.Contains(userId) ? _model.wards.GetWardModel(userId) : nullptr;
  if (!ward) {
    Logg::LogError("[WardsStatModel] Unable to collect reward by userId: " + std::to_string(userId) + ". Ward model is null!");
    serviceState.SetValue(MentorsServiceState::NoNewData);
    return;
  }
  // A second press while the first request runs is dropped, and neither callback is called for it.
  if (ward->rewardPending || !mentorsController) return;
  ward->rewardPending = true;
  MentorsController* controller = mentorsController;
  std::weak_ptr<char> life = _life;
  const uint64_t generation = _generation;
  CoroutinesHost::StartCoroutine(RunMentorRequest(
      [controller, userId](Merovint::Utils::ProgressStatePtr state) { return controller->GetReward(state, userId); },
      [this, life, ward, userId, generation, onSuccess, onFailed](const std::string& error) {
        if (life.expired()) return;
        // The callback holds the ward itself, so this is valid even when the list has been cleared
        // meanwhile.
        ward->rewardPending = false;
        if (!error.empty()) {
          Logg::LogError("[MentorsService] Unable to get reward for ward: " + std::to_string(userId) + ", error: " + error);
          if (onFailed) onFailed(error);
          return;
        }
        // The list the reward was asked from may be gone; the totals then start again anyway.
        if (generation == _generation && _model.wards.Contains(userId) && _model.wards.GetWardModel(userId) == ward) {
          // Must come before CollectReward, which sets rewardAmount to 0: with 100 collected and a
          // reward of 25 this gives 125, in the other order it would stay 100.
          _model.stats.rewardsCollectedAmount += ward->rewardAmount;
          ward->CollectReward();
          _model.wards.RemoveWardModel(userId);
          serviceState.SetValue(MentorsServiceState::RewardCollected);
        }
        // Called even when the list has changed, because the server did grant the reward.
        if (onSuccess) onSuccess();
      }));
}

void MentorsService::MarkWardAsViewed(const std::vector<uint64_t>& ids) {
  for (uint64_t id : ids) {
    if (auto ward = _model.wards.Contains(id) ? _model.wards.GetWardModel(id) : nullptr) ward->MarkAsViewed();
    // Ids are kept once each, and also when the ward is no longer held, for the report in
    // SendWardsShown.
    if (std::find(_newWardsShown.begin(), _newWardsShown.end(), id) == _newWardsShown.end()) _newWardsShown.push_back(id);
  }
  // Counts the held wards still new, replacing the configuration's number: with 3 new wards held,
  // marking one gives 2.
  newWardsAmount.SetValue(_model.wards.GetNewWardsCount());
}

void MentorsService::SendWardsShown() {
  if (!_newWardsShown.empty() && mentorsController) {
    MentorsController* controller = mentorsController;
    std::vector<uint64_t> seen = std::move(_newWardsShown);
    // The result is ignored, so a failed report is not sent again. The callbacks don't touch the
    // service and need no life check.
    CoroutinesHost::StartCoroutine(RunMentorRequest(
        [controller, seen](Merovint::Utils::ProgressStatePtr state) { return controller->SendWardsViewed(state, seen); },
        [](const std::string&) {}));
  }
  _newWardsShown.clear();
  _model.wards.Clear();
  _model.stats.Dispose();
  // Makes page answers still on their way stale. They return before lowering _pageInFlight, so it
  // is lowered here; otherwise the next opening could not ask for a page.
  ++_generation;
  _pageInFlight = false;
  const MentorsServiceState now = serviceState.value();
  // An unfinished language choice goes back to the welcome, which itself stays; the other states,
  // such as RequestingData, become Initial.
  if (now == MentorsServiceState::ChoseLanguage) serviceState.SetValue(MentorsServiceState::Welcome);
  else if (now != MentorsServiceState::Welcome) serviceState.SetValue(MentorsServiceState::Initial);
}

}  // namespace Vorl
