#pragma once
// One relation line of a progress summary: the partner and the relation's level.
#include <memory>

namespace Vorl {
class ShortProfile;
}

namespace Vorl::Relations {

struct UserRelationProgress {
  std::shared_ptr<ShortProfile> profile;
  int level = 0;
};

}  // namespace Vorl::Relations
