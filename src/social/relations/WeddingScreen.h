#pragma once
// The wedding screen in its least form: navigation opens it by name and its back button returns.

#include <memory>
#include <string>

#include "ui/framework/PendingScreen.h"

namespace Vorl {

VORL_PENDING_SCREEN(WeddingScreen)

class ShortProfile;

// What the wedding screen opens with: the partner it is about and where it was opened from.
struct WeddingScreenShowParameters {
  std::shared_ptr<ShortProfile> expectedPartner;
  std::string fromPlace;
};

}  // namespace Vorl
