#pragma once
// The state behind the mentors screen: a small state machine the screen and its panels follow,
// the wards page by page, the mentor's totals and the wards seen as new while the screen is open.
// One page request runs at a time; an answer for a list the screen left behind is dropped; a
// ward's reward leaves the list only once the server agreed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "data/config/ModuleConfigStandIns.h"
#include "progress/mentors/WardModel.h"

namespace Vorl {

class MentorsController;
namespace Network {
struct MentorGetStatsResponse;
struct WardStatData;
}  // namespace Network

enum class MentorsServiceState {
  Welcome = 10, ChoseLanguage = 20, Initial = 30, RequestingData = 40, DataUpdated = 50, RewardCollected = 60, NoNewData = 70,
};

struct UserWardsStatsModel {
  int32_t activeWardsAmount = 0;
  int32_t totalWardsAmount = 0;
  int32_t rewardsCollectedAmount = 0;
  bool IsEquals(const UserWardsStatsModel& other) const {
    return activeWardsAmount == other.activeWardsAmount && totalWardsAmount == other.totalWardsAmount &&
           rewardsCollectedAmount == other.rewardsCollectedAmount;
  }
  void Dispose() { *this = {}; }
};

// The mentor's wards by their user id, in the order they came.
class WardsListModel {
 public:
  // Adds a page's wards; a ward already held keeps its model.
  void AddWardsData(const std::vector<Network::WardStatData>& wardList, int32_t maxConditions);
  // Logs and gives none for an id it does not hold.
  std::shared_ptr<WardModel> GetWardModel(uint64_t userId) const;
  bool Contains(uint64_t userId) const { return Find(userId) != nullptr; }
  void RemoveWardModel(uint64_t userId);
  const std::vector<std::shared_ptr<WardModel>>& GetAllModels() const { return _models; }
  std::vector<uint64_t> GetAllIds() const;
  int GetNewWardsCount() const;
  void Clear() { _models.clear(); }

 private:
  std::shared_ptr<WardModel> Find(uint64_t userId) const;
  std::vector<std::shared_ptr<WardModel>> _models;
};

// The mentor's list with its totals.
struct WardsStatModel {
  WardsListModel wards;
  UserWardsStatsModel stats;
};

class MentorsService {
 public:
  MentorsService();
  ~MentorsService();
  // Set directly by the composition root.
  MentorsController* mentorsController = nullptr;
  void SetupDependencies(MentorsController* controller) { mentorsController = controller; }

  // At every options load: a mentor starts at the first page, anyone else at the welcome.
  void Initialize(std::shared_ptr<Config::MentorsConfig> config);
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The mentors configuration exists and has statistics data.
  bool IsStatisticEnabled() const { return _config && _config->statisticsData; }
  int initialNewWardsCount() const { return _initialNewWards; }
  int GetInitialNewWardsAmount() const { return _initialNewWards; }
  RX::ReactiveProperty<int> newWardsAmount{0};
  RX::ReactiveProperty<MentorsServiceState> serviceState{static_cast<MentorsServiceState>(0)};

  void AcceptMentorship();
  void SetInitialState();
  // The first page loads at once; `onTaskCompleted` tells whether the server took the languages.
  void SelectLanguages(std::vector<std::string> languages, std::function<void(bool)> onTaskCompleted);
  // The next page, unless one is on its way.
  void GetStats();
  // The ward stays, marked as pending, until the server answers: then it leaves with its reward
  // counted, or stays as it was and `onFailed` gets the error.
  void GetWardReward(uint64_t userId, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed = {});
  void MarkWardAsViewed(const std::vector<uint64_t>& ids);
  // The screen is left: one report of the wards seen, and the next opening starts again.
  void SendWardsShown();

  // Adds a page's wards in their order; a ward already held keeps its model.
  void AddWardsData(const std::vector<Network::WardStatData>& wardList, int32_t maxConditions);
  // In the order they came.
  const std::vector<std::shared_ptr<WardModel>>& GetModelData() const { return _model.wards.GetAllModels(); }
  const UserWardsStatsModel& GetUserStatsModel() const { return _model.stats; }
  std::shared_ptr<WardModel> GetWard(uint64_t userId) const;
  bool isRequestingPage() const { return _pageInFlight; }

 private:
  void OnPage(uint64_t generation, const std::shared_ptr<Network::MentorGetStatsResponse>& answer, const std::string& error);

  std::shared_ptr<Config::MentorsConfig> _config;
  int _initialNewWards = 0;
  WardsStatModel _model;
  std::vector<uint64_t> _newWardsShown;
  // The page guard is its own flag: a reward changes the shown state while a page is on its way.
  bool _pageInFlight = false;
  // Counts the lists: an answer for a list left behind is not added to the next one.
  uint64_t _generation = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
