#pragma once
// The coin panel's one line about an offer: its text, its background and what a tap does. The
// offers feature publishes it; the procedural coins panel shows it under the coins.

#include <functional>
#include <memory>
#include <string>

namespace Vorl::Offers {

// Made whole by each update and never changed afterwards. The colour is r, g, b, a in 0..1.
struct OneLineOfferInfo {
  std::string localizedText;
  float bgColor[4] = {0, 0, 0, 1};
  std::function<void()> onClickAction;
};
using OneLineOfferInfoPtr = std::shared_ptr<const OneLineOfferInfo>;

}  // namespace Vorl::Offers
