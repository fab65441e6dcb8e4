#include "social/profile/FactsService.h"

namespace Vorl {

void FactsService::ShowFactsInitialDialog(int32_t slot, bool isNew, const std::string& place) {
  (void)slot;
  (void)isNew;
  (void)place;
}

}  // namespace Vorl
