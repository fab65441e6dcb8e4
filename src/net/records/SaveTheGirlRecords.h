#pragma once
// The save-the-girl story module: content pack, scenes with animation steps and pay walls, energy,
// quests and the photo gallery. The story services keep their state in it between loads.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/TaskRecords.h"
#include "net/records/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {
struct EnergyState;
}

namespace Vorl::Config {

enum class SceneStgState { Available = 1, Complete = 2, Unavailable = 3 };
VORL_ENUM_NAMES(SceneStgState, Available, Complete, Unavailable)

enum class AnimationStepType { normal = 0, win = 1, lose = 2, stageComplete = 3 };
VORL_ENUM_NAMES(AnimationStepType, normal, win, lose, stageComplete)

enum class StgPhotoState { Default = 0, Locked = 1, Paid = 2 };
VORL_ENUM_NAMES(StgPhotoState, Default, Locked, Paid)

struct StgPhotoData {
  std::string photoId;
  StgPhotoState state = StgPhotoState::Default;
  std::shared_ptr<ProductBasic> cost;
  bool isNew = false;

  // Takes the other photo's data; an existing cost record keeps its identity and takes the id and
  // count. An incoming photo without a cost keeps the stored one.
  void SetData(const StgPhotoData& data);
  void SetViewed() { isNew = false; }
};
VORL_RECORD(StgPhotoData, VORL_FIELD(photoId), VORL_FIELD(state), VORL_FIELD(cost), VORL_FIELD(isNew))

// A visible save-the-girl quest.
struct SaveTheGirlDailyTaskData : ADailyTaskWithHintData {
  DailyTaskType type() const override { return DailyTaskType::SaveTheGirl; }
};
VORL_RECORD_DERIVED(SaveTheGirlDailyTaskData, ADailyTaskWithHintData)

struct QuestPaidInfo {
  std::shared_ptr<ProductBasic> price;
};
VORL_RECORD(QuestPaidInfo, VORL_FIELD(price))

// A hidden save-the-girl quest.
struct SaveTheGirlDailyTaskHiddenData : ADailyTaskWithHintData {
  DailyTaskType type() const override { return DailyTaskType::SaveTheGirlHidden; }
  std::shared_ptr<QuestPaidInfo> paidInfo;
};
VORL_RECORD_DERIVED(SaveTheGirlDailyTaskHiddenData, ADailyTaskWithHintData, VORL_FIELD(paidInfo))

struct PaywallData {
  bool isPhotoIncluded = false;
  std::shared_ptr<ProductBasic> cost;
};
VORL_RECORD(PaywallData, VORL_FIELD(isPhotoIncluded), VORL_FIELD(cost))

struct AnimationStep {
  std::string id;
  // The steps that may follow, one per choice.
  std::vector<std::string> nextIds;
  AnimationStepType type = AnimationStepType::normal;
  bool autoComplete = false;
  std::shared_ptr<PaywallData> paywall;

  // After the step was paid for.
  void ClearPaywall() { paywall.reset(); }
};
VORL_RECORD(AnimationStep, VORL_FIELD(id), VORL_FIELD(nextIds), VORL_FIELD(type), VORL_FIELD(autoComplete), VORL_FIELD(paywall))

struct StgScene {
  std::string id;
  std::string title;
  SceneStgState state = static_cast<SceneStgState>(0);
  std::vector<AnimationStep> animationSteps;
  std::string startAnimationStepId;
  std::string idleLobbyAnimationStepId;
  int32_t stagesCount = 0;
  int32_t energyCost = 0;
  uint32_t questId = 0;
  std::string photoId;

  // States only move forward: Unavailable to Available to Complete.
  void Unlock() {
    if (state == SceneStgState::Unavailable) state = SceneStgState::Available;
  }
  void Complete() {
    if (state == SceneStgState::Available) state = SceneStgState::Complete;
  }
};
VORL_RECORD(StgScene, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(state), VORL_FIELD(animationSteps),
            VORL_FIELD(startAnimationStepId), VORL_FIELD(idleLobbyAnimationStepId), VORL_FIELD(stagesCount),
            VORL_FIELD(energyCost), VORL_FIELD(questId), VORL_FIELD(photoId))

struct EnergyConfig {
  bool isEnabled = false;
  int32_t currentEnergy = 0;
  // Unix seconds of the next generated unit and of full energy.
  uint64_t nextTickTimestamp = 0;
  uint64_t maxEnergyTimestamp = 0;
  int32_t maxEnergy = 0;
  // Seconds between generated units.
  uint64_t autoGenerationPeriod = 0;
  // Energy added per generation step.
  int32_t autoGenerationTick = 0;

  void UpdateEnergyData(const Network::EnergyState& data);
  // No upper limit here.
  void IncreaseCurrentEnergy(int32_t increment) { currentEnergy += increment; }
  void SetNextTickTimestamp(uint64_t value) { nextTickTimestamp = value; }
};
VORL_RECORD(EnergyConfig, VORL_FIELD(isEnabled), VORL_FIELD(currentEnergy), VORL_FIELD(nextTickTimestamp),
            VORL_FIELD(maxEnergyTimestamp), VORL_FIELD(maxEnergy), VORL_FIELD(autoGenerationPeriod),
            VORL_FIELD(autoGenerationTick))

// An energy pack the store sells: its product id and the energy the server adds once it has
// verified the purchase.
struct StgEnergyPack {
  std::string sku;
  int32_t count = 0;
};
VORL_RECORD(StgEnergyPack, VORL_FIELD(sku), VORL_FIELD(count))

// Module "save_the_girl".
struct SaveTheGirlConfig {
  bool isLoadFullPack = false;
  std::string startBundleGroupName;
  // The story scene asset loaded for the full pack; a built-in address when empty.
  std::string padSceneName;
  std::vector<StgScene> scenes;
  std::shared_ptr<EnergyConfig> energy;
  bool showSaveTheGirlLobby = false;
  std::string currentScene;
  std::optional<std::vector<std::shared_ptr<SaveTheGirlDailyTaskData>>> tasks;
  std::optional<std::vector<std::shared_ptr<SaveTheGirlDailyTaskHiddenData>>> tasksHidden;
  // The photo gallery; none: the story has no gallery.
  std::optional<std::vector<StgPhotoData>> galleryPhotos;
  bool isLockCompleteTaskDialog = false;
  bool roomHardExit = false;
  bool disableAllNotification = false;
  std::string sceneBgPathTemplate;
  std::string photoPathTemplate;
  bool autoPlayFirstLevel = false;
  bool stageRespawnEnabled = false;
  bool improvedRoomButtonEnabled = false;
  bool paidHotIconEnabled = false;
  // The energy packs sold from the story (none: energy is not sold).
  std::vector<StgEnergyPack> energyPacks;

  void SetCurrentScene(const std::string& sceneId) { currentScene = sceneId; }
  void AddTasks(const std::vector<std::shared_ptr<SaveTheGirlDailyTaskData>>& newTasks) { AppendTasks(tasks, newTasks); }
  void SetLoadFullPack() { isLoadFullPack = true; }
  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(tasks); }
  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksHiddenData() const { return TasksDataOf(tasksHidden); }
};
VORL_RECORD(SaveTheGirlConfig, VORL_FIELD(isLoadFullPack), VORL_FIELD(startBundleGroupName), VORL_FIELD(padSceneName),
            VORL_FIELD(scenes), VORL_FIELD(energy), VORL_FIELD(showSaveTheGirlLobby), VORL_FIELD(currentScene),
            VORL_FIELD_AS(tasks, "tasks_data"), VORL_FIELD_AS(tasksHidden, "tasks_data_hidden"), VORL_FIELD(galleryPhotos),
            VORL_FIELD(isLockCompleteTaskDialog), VORL_FIELD(roomHardExit), VORL_FIELD(disableAllNotification),
            VORL_FIELD(sceneBgPathTemplate), VORL_FIELD(photoPathTemplate), VORL_FIELD(autoPlayFirstLevel),
            VORL_FIELD(stageRespawnEnabled), VORL_FIELD(improvedRoomButtonEnabled), VORL_FIELD(paidHotIconEnabled),
            VORL_FIELD(energyPacks))

// The story's scene of that id; null when the story has none (a module sent without its scenes).
inline StgScene* FindStgScene(SaveTheGirlConfig& config, const std::string& sceneId) {
  for (StgScene& scene : config.scenes)
    if (scene.id == sceneId) return &scene;
  return nullptr;
}

}  // namespace Vorl::Config
