#pragma once
// A relation as the relation lists show it.
#include <cstdint>
#include <memory>
#include <vector>

namespace Vorl {
class ShortProfile;
namespace Network::Events {
struct RelationProgressChanged;
}
}  // namespace Vorl

namespace Vorl::Relations {

class IRelationViewModel {
 public:
  virtual ~IRelationViewModel() = default;
  // The partner's card.
  virtual std::shared_ptr<ShortProfile> GetProfile() const = 0;
  // Whether the relation is new to the player.
  virtual bool IsNew() const = 0;
  // Some stage reached (the initial one and privileges included) whose reward is not taken.
  virtual bool HasUncollectedReward() const { return false; }
  virtual int32_t GetCurrentProgressLevel() const { return 0; }
  virtual uint64_t GetLastActionTime() const { return 0; }
  virtual void UpdateProgress(const Network::Events::RelationProgressChanged& push) { (void)push; }
  // Marks the rewards ready to collect as taken; answers the levels it marked, so that a refused
  // collection can give them back.
  virtual std::vector<int32_t> CollectReward() { return {}; }
  virtual void RevertCollected(const std::vector<int32_t>& levels) { (void)levels; }
  virtual void SetAsViewed() {}
};

}  // namespace Vorl::Relations
