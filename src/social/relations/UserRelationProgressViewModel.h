#pragma once
// A relation as its row shows it: the partner, the progress record the partner's card carries and
// the relation's stages by level. The conversation screen makes one from the partner's card.
#include <cstdint>
#include <map>
#include <memory>

#include "net/records/ProfileCarriedRecords.h"
#include "social/relations/IRelationViewModel.h"

namespace Vorl {
class ShortProfile;
}

namespace Vorl::Relations {

struct StageProgress {
  int32_t level = 0;
  int32_t min = 0;
  int32_t max = 0;
  bool isInitial = false;
  bool isCompleted = false;
  Network::RewardData reward;
};

class UserRelationProgressViewModel : public IRelationViewModel {
 public:
  // From a partner's card; none when the card carries no advanced progress, no progress state or
  // no stage (the first stage is the relation's initial one).
  static std::shared_ptr<UserRelationProgressViewModel> FromProfile(const ShortProfile& profile);

  std::shared_ptr<ShortProfile> GetProfile() const override { return profile; }
  bool IsNew() const override { return isNew; }
  int32_t GetCurrentProgressLevel() const;

  std::shared_ptr<ShortProfile> profile;
  Network::ActionTagsData actionTagsInfo;
  std::map<int32_t, StageProgress> stages;
  bool isNew = false;
  bool isJoinAvailable = false;
};

}  // namespace Vorl::Relations
