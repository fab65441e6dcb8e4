#include "social/profile/AboutService.h"

namespace Vorl {

void AboutService::TryRunDialogSequence(const std::string& place, bool isNew, std::function<void(bool)> onCompleted) {
  (void)place;
  (void)isNew;
  if (!IsEnabled()) {
    if (onCompleted) onCompleted(false);
    return;
  }
  if (onCompleted) onCompleted(false);
}

}  // namespace Vorl
