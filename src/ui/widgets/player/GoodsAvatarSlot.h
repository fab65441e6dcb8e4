#pragma once
// An avatar wearing the frame, hat and name icon given, over its rarity's background: the
// collections' preview slot is one, and the season pass's prize line fills one for a good.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"

namespace Vorl {
struct ExpiredGood;
struct UserPhoto;
enum class Gender;
}  // namespace Vorl

namespace Vorl::Widgets {

class GoodsAvatarSlot : public engine::Component {
 public:
  // A good left out (null) is not worn.
  virtual void Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name, const ExpiredGood* frame,
                          const ExpiredGood* hat, const ExpiredGood* icon, uint32_t rarity) = 0;
};

}  // namespace Vorl::Widgets
