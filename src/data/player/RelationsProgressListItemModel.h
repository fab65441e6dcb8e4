#pragma once
// What the relations summary shows: the relations that are new, grew and fell since last time.
#include <vector>

#include "data/player/UserRelationProgress.h"

namespace Vorl::Relations {

struct RelationsProgressListItemModel {
  std::vector<UserRelationProgress> newRelations;
  std::vector<UserRelationProgress> increasedRelations;
  std::vector<UserRelationProgress> decreasedRelations;
};

}  // namespace Vorl::Relations
