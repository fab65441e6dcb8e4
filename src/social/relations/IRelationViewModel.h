#pragma once
// A relation as the relation lists show it.
#include <memory>

namespace Vorl {
class ShortProfile;
}

namespace Vorl::Relations {

class IRelationViewModel {
 public:
  virtual ~IRelationViewModel() = default;
  // The partner's card.
  virtual std::shared_ptr<ShortProfile> GetProfile() const = 0;
  // Whether the relation is new to the player.
  virtual bool IsNew() const = 0;
};

}  // namespace Vorl::Relations
