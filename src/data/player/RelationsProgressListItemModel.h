#pragma once
// What the relations summary shows: the relations that are new, grew and fell since last time,
// and the attention points where the player has them.
#include <optional>
#include <string>
#include <vector>

#include "data/player/UserRelationProgress.h"

namespace Vorl::Relations {

// The attention points as the summary shows them in place of its banner.
struct RelationsAttentionPoints {
  int currentPoints = 0;
  int maxPoints = 0;
  std::string stateDescription;
};

struct RelationsProgressListItemModel {
  std::vector<UserRelationProgress> newRelations;
  std::vector<UserRelationProgress> increasedRelations;
  std::vector<UserRelationProgress> decreasedRelations;
  // None: the banner shows.
  std::optional<RelationsAttentionPoints> attentionPoints;
};

}  // namespace Vorl::Relations
