#pragma once
// The carrom ratings top.
#include "net/records/MiniGameRequestsRecords.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::Widgets {

class CarromRatingsOsaListAdapter : public SimpleBaseOsaListAdapter<RatingProfile> {};

}  // namespace Vorl::Widgets
