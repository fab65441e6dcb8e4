#pragma once
// What the reward notices ask of the relations: the relation points' changes, which play the
// points bar, a partner's relation reward collected, and the pair settings of a partner, which
// the settings screen opens with. The
// relations service answers it; the composition root hands it over when the notices start. The
// settings screen's parameter is here too, for the features that open it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/RelationSettingRecords.h"

namespace Vorl {

class ShortProfile;

// One setting of a relation, as the server sends it.
using RelationSetting = Network::RelationSetting;
// The relation settings screen's parameter: the settings and the one to open first (Default: none).
struct RelationSettingsScreenParameters {
  std::vector<RelationSetting> settings;
  Network::RelationSettingType settingOpenedOnStart = Network::RelationSettingType::Default;
  // The signed-in player and the partner (the settings are the pair's).
  std::shared_ptr<ShortProfile> profile;
  std::shared_ptr<ShortProfile> otherProfile;
};

}  // namespace Vorl

namespace Vorl::UI {

class IRelationPoints {
 public:
  // (from, to, max) relation points.
  virtual Utils::Event<int, int, int>& relationPointsUpdated() = 0;
  // `onSuccess` only once the reward is collected.
  virtual void CollectRewardByUserId(uint64_t userId, std::function<void()> onSuccess) = 0;
  // The pair settings with that partner; `onFail` when they cannot be had.
  virtual void GetUserRelationSettings(uint64_t userId, std::function<void(const std::vector<RelationSetting>&)> onSuccess,
                                       std::function<void()> onFail) = 0;

 protected:
  ~IRelationPoints() = default;
};

}  // namespace Vorl::UI
