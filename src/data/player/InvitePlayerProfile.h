#pragma once
// A player offered in the clan invite list.
#include <memory>

namespace Vorl {

class ShortProfile;

struct InvitePlayerProfile {
  std::shared_ptr<ShortProfile> profile;
  bool isInvited = false;
};

}  // namespace Vorl
