#include "net/records/ClansContactsRecords.h"

namespace Vorl::Network {

std::string SearchClanRequest::SortText(Sorting sorting) {
  if (sorting == Sorting::regular) return "default";
  return Records::EnumText(sorting);
}

}  // namespace Vorl::Network
