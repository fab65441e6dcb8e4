#pragma once
// Records of the mini games' requests. Only the rating line so far.
#include <cstdint>
#include <memory>

namespace Vorl {

class ShortProfile;

// One line of a mini game's ratings top.
struct RatingProfile {
  std::shared_ptr<ShortProfile> profile;
  int64_t points = 0;
  int32_t place = 0;
};

}  // namespace Vorl
