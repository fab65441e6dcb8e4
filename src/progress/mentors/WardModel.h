#pragma once
// A ward of the mentor's list as the ward rows show it.
#include <memory>

namespace Vorl {

class ShortProfile;

// The buttons of a ward row, passed with a press to the owner.
enum class WardItemButtonType { Reward = 0, Chat = 1 };

struct WardModel {
  bool isNew = false;
  std::shared_ptr<ShortProfile> profile;
};

}  // namespace Vorl
