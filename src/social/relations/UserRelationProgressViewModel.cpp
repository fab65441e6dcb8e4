/*
 * Turns relation records from the network into the model a relation row shows, and keeps that
 * model current. Both factories reject input they can't use, then pass the stage list and the
 * partner's level to FillStages, which builds a map ordered by level. Later pushes go through
 * UpdateProgress, which writes to the progress state held by the partner's profile, and the
 * current level is read back from there. Taking rewards is optimistic: CollectReward marks stages
 * as taken at once and returns their levels, and RevertCollected takes that same list to undo the
 * marks.
 */
#include "social/relations/UserRelationProgressViewModel.h"

#include "net/records/RelationsRequestsRecords.h"
#include "net/records/ShortProfile.h"

namespace Vorl::Relations {

StageReward StageReward::From(const Network::RewardData& data) {
  StageReward reward;
  reward.productType = data.reward.id;
  reward.amount = data.reward.count;
  reward.isTaken = data.isTaken;
  // Filled by position: title, text, button text, placeholder flag. Reordering the fields of
  // StageRewardDescription would put the strings in the wrong places without a compile error.
  reward.description = {data.rewardDescription.title, data.rewardDescription.description,
                        data.rewardDescription.buttonText, data.rewardDescription.isContainsPlaceholders};
  reward.rewardSubId = data.rewardSubId;
  return reward;
}

ActionTagsInfo ActionTagsInfo::From(const Network::ActionTagsData& data) {
  ActionTagsInfo info;
  info.lastActionTagTs = data.lastActionTagTs;
  info.tags.reserve(data.tags.size());
  for (const Network::ActionTagData& tag : data.tags) info.tags.push_back({tag.text, tag.type});
  return info;
}

// True when at least one tag matches one of the types; an empty tag list or an empty type list
// gives false.
bool ActionTagsInfo::Has(std::initializer_list<ActionTagType> types) const {
  for (const ActionTag& tag : tags)
    for (ActionTagType type : types)
      if (tag.type == type) return true;
  return false;
}

bool StageProgress::IsReadyToCollect() const {
  if (!isCompleted || reward.isTaken || isInitial) return false;
  switch (reward.productType) {
    case ProductType::PrivateMessagePhoto:
    case ProductType::PersonalDialogBg:
    case ProductType::PersonalVorlAnimation:
      return false;
    // Whatever product is not listed above can be collected, ProductType::Unknown included.
    default:
      return true;
  }
}

// Needs a non-empty list, because front() is read at once; both factories check this first. With
// levels 1, 2, 3 and playerLevel 2, stages 1 and 2 are completed, 3 is not, and 1 is the initial
// one.
void UserRelationProgressViewModel::FillStages(const std::vector<Network::StageInfo>& rewardInfo, int32_t playerLevel) {
  // The initial stage is the first one sent, not the one with the lowest number, so the order of
  // the incoming list matters here even though the map sorts by level.
  const int32_t initialLevel = rewardInfo.front().level;
  for (const Network::StageInfo& stage : rewardInfo) {
    // Levels are keys: a level sent twice keeps its first stage.
    if (stages.count(stage.level)) continue;
    StageProgress& shown = stages[stage.level];
    shown.level = stage.level;
    shown.min = stage.min;
    shown.max = stage.max;
    shown.isInitial = stage.level == initialLevel;
    shown.isCompleted = playerLevel >= stage.level;
    shown.reward = StageReward::From(stage.rewardData);
  }
}

// The marriage, ring, settings and hint fields keep their defaults on this path, since nothing
// here sets them.
std::shared_ptr<UserRelationProgressViewModel> UserRelationProgressViewModel::FromProfile(const ShortProfile& card) {
  auto progress = card.GetAdvancedRelationProgress();
  auto state = card.GetDatingGoalsProgress();
  if (!progress || !state || progress->rewardInfo.empty()) return nullptr;
  auto model = std::make_shared<UserRelationProgressViewModel>();
  model->profile = std::make_shared<ShortProfile>(card);
  model->actionTagsInfo = ActionTagsInfo::From(progress->actionTagsData);
  model->FillStages(progress->rewardInfo, state->level);
  model->isNew = progress->isNew;
  model->isJoinAvailable = progress->isJoinAvailable;
  return model;
}

std::shared_ptr<UserRelationProgressViewModel> UserRelationProgressViewModel::FromEntry(
    const Network::AdvancedRelationProgress& entry, bool isSettingsAvailable, bool isLastRewardHintAvailable) {
  if (!entry.profile || entry.rewardInfo.empty()) return nullptr;
  // A partner without a progress state gets the initial one instead of being refused. It is stored
  // in the entry's own profile: the entry is const, but the profile it points to is not.
  if (!entry.profile->datingGoalsProgress) {
    entry.profile->datingGoalsProgress =
        std::make_shared<Network::Events::RelationProgressState>(Network::Events::RelationProgressState::GetInitialState());
  }
  auto model = std::make_shared<UserRelationProgressViewModel>();
  // The model points to the entry's profile rather than a copy, so a later UpdateProgress is seen
  // by whoever else holds that profile.
  model->profile = entry.profile;
  if (entry.actionTagsData) model->actionTagsInfo = ActionTagsInfo::From(*entry.actionTagsData);
  model->FillStages(entry.rewardInfo, entry.profile->datingGoalsProgress->level);
  model->isNew = entry.isNew;
  model->isJoinAvailable = entry.isJoinAvailable;
  model->isMarried = entry.isMarried;
  model->ringId = entry.ringId;
  model->isSettingsAvailable = isSettingsAvailable;
  model->isLastRewardHintAvailable = isLastRewardHintAvailable;
  return model;
}

// Gives 0 when there is no profile or no progress state.
int32_t UserRelationProgressViewModel::GetCurrentProgressLevel() const {
  auto state = profile ? profile->GetDatingGoalsProgress() : nullptr;
  return state ? state->level : 0;
}

bool UserRelationProgressViewModel::HasUncollectedReward() const {
  const int32_t level = GetCurrentProgressLevel();
  for (const auto& [stageLevel, stage] : stages) {
    if (stageLevel <= level && !stage.reward.isTaken) return true;
  }
  return false;
}

// A push without a target state is dropped whole: neither the profile nor lastProgressChanged is
// touched.
void UserRelationProgressViewModel::UpdateProgress(const Network::Events::RelationProgressChanged& push) {
  if (!profile || !push.toState) return;
  if (!profile->datingGoalsProgress) profile->datingGoalsProgress = std::make_shared<Network::Events::RelationProgressState>();
  profile->datingGoalsProgress->level = push.toState->level;
  profile->datingGoalsProgress->currentPoints = push.toState->currentPoints;
  profile->datingGoalsProgress->maxPoints = push.toState->maxPoints;
  lastProgressChanged = push;
}

// Returns the levels marked by this call, in ascending order. With stage 1 initial, 2 already
// taken and 3 completed, it marks 3 and returns {3}; a second call returns an empty list until the
// mark is reverted.
std::vector<int32_t> UserRelationProgressViewModel::CollectReward() {
  std::vector<int32_t> marked;
  for (auto& [level, stage] : stages) {
    if (!stage.IsReadyToCollect()) continue;
    stage.reward.isTaken = true;
    marked.push_back(level);
  }
  return marked;
}

// Pass just the levels CollectReward returned: the flag is cleared without checking who set it.
// Levels with no stage are skipped.
void UserRelationProgressViewModel::RevertCollected(const std::vector<int32_t>& levels) {
  for (int32_t level : levels) {
    auto it = stages.find(level);
    if (it != stages.end()) it->second.reward.isTaken = false;
  }
}

}  // namespace Vorl::Relations
