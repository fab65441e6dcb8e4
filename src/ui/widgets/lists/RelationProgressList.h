#pragma once
// The relations summary's list as the summary dialog fills it. The relations' progress list
// adapter is one; the dialog finds it among its parts.

#include "data/player/RelationsProgressListItemModel.h"

namespace Vorl::Widgets {

class IRelationProgressList {
 public:
  // As tall as the summary's non-empty blocks, holding the summary as its one item.
  virtual void ShowSummary(const Relations::RelationsProgressListItemModel& progressData) = 0;

 protected:
  ~IRelationProgressList() = default;
};

}  // namespace Vorl::Widgets
