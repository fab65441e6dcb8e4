#include "social/relations/UserRelationProgressViewModel.h"

#include "net/records/ShortProfile.h"

namespace Vorl::Relations {

std::shared_ptr<UserRelationProgressViewModel> UserRelationProgressViewModel::FromProfile(const ShortProfile& card) {
  auto progress = card.GetAdvancedRelationProgress();
  auto state = card.GetDatingGoalsProgress();
  if (!progress || !state || progress->rewardInfo.empty()) return nullptr;
  auto model = std::make_shared<UserRelationProgressViewModel>();
  model->profile = std::make_shared<ShortProfile>(card);
  model->actionTagsInfo = progress->actionTagsData;
  const int32_t initialLevel = progress->rewardInfo.front().level;
  for (const Network::StageInfo& stage : progress->rewardInfo) {
    StageProgress& shown = model->stages[stage.level];
    shown.level = stage.level;
    shown.min = stage.min;
    shown.max = stage.max;
    shown.isInitial = stage.level == initialLevel;
    shown.isCompleted = state->level >= stage.level;
    shown.reward = stage.rewardData;
  }
  model->isNew = progress->isNew;
  model->isJoinAvailable = progress->isJoinAvailable;
  return model;
}

int32_t UserRelationProgressViewModel::GetCurrentProgressLevel() const {
  auto state = profile ? profile->GetDatingGoalsProgress() : nullptr;
  return state ? state->level : 0;
}

}  // namespace Vorl::Relations
