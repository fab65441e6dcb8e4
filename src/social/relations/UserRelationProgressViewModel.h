#pragma once
// A relation as its row shows it: the partner, the progress record the partner's card carries and
// the relation's stages by level. The relations list makes one from each entry of a page; the
// conversation screen makes one from the partner's card.
#include <cstdint>
#include <map>
#include <memory>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileCarriedRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/relations/IRelationViewModel.h"

namespace Vorl {
class ShortProfile;
namespace Network {
struct AdvancedRelationProgress;
}
}  // namespace Vorl

namespace Vorl::Relations {

// What a stage's reward says of itself, copied from the wire's description.
struct StageRewardDescription {
  std::string title;
  std::string text;
  std::string buttonText;
  // The text takes the product's picture and amount after it.
  bool isWithPlaceHolders = false;
};

// A stage's reward as the row shows it: the product and its count, whether it was taken.
struct StageReward {
  ProductType productType = ProductType::Unknown;
  uint64_t amount = 0;
  bool isTaken = false;
  StageRewardDescription description;
  int32_t rewardSubId = 0;
  static StageReward From(const Network::RewardData& data);
};

// One recent action between the pair, as its tag says it.
struct ActionTag {
  std::string text;
  ActionTagType type = static_cast<ActionTagType>(0);
};

struct ActionTagsInfo {
  uint64_t lastActionTagTs = 0;
  std::vector<ActionTag> tags;
  static ActionTagsInfo From(const Network::ActionTagsData& data);
  bool Has(std::initializer_list<ActionTagType> types) const;
};

struct StageProgress {
  int32_t level = 0;
  int32_t min = 0;
  int32_t max = 0;
  bool isInitial = false;
  bool isCompleted = false;
  StageReward reward;
  // Completed, not taken, not the initial stage and not a privilege shown as a preview.
  bool IsReadyToCollect() const;
};

class UserRelationProgressViewModel : public IRelationViewModel {
 public:
  // From a partner's card; none when the card carries no advanced progress, no progress state or
  // no stage (the first stage is the relation's initial one).
  static std::shared_ptr<UserRelationProgressViewModel> FromProfile(const ShortProfile& profile);
  // From an entry of the relations list; none without a partner, a progress state or a stage.
  static std::shared_ptr<UserRelationProgressViewModel> FromEntry(const Network::AdvancedRelationProgress& entry,
                                                                  bool isSettingsAvailable, bool isLastRewardHintAvailable);

  std::shared_ptr<ShortProfile> GetProfile() const override { return profile; }
  bool IsNew() const override { return isNew; }
  bool HasUncollectedReward() const override;
  int32_t GetCurrentProgressLevel() const override;
  uint64_t GetLastActionTime() const override { return actionTagsInfo.lastActionTagTs; }
  void UpdateProgress(const Network::Events::RelationProgressChanged& push) override;
  std::vector<int32_t> CollectReward() override;
  void RevertCollected(const std::vector<int32_t>& levels) override;
  void SetAsViewed() override { isNew = false; }

  std::shared_ptr<ShortProfile> profile;
  ActionTagsInfo actionTagsInfo;
  std::map<int32_t, StageProgress> stages;
  std::optional<Network::Events::RelationProgressChanged> lastProgressChanged;
  bool isNew = false;
  bool isJoinAvailable = false;
  bool isSettingsAvailable = false;
  bool isLastRewardHintAvailable = false;
  bool isMarried = false;
  int32_t ringId = 0;

 private:
  void FillStages(const std::vector<Network::StageInfo>& rewardInfo, int32_t playerLevel);
};

}  // namespace Vorl::Relations
