#pragma once
// One block of the relations summary: a list of relation lines.
#include <vector>

#include "engine/loop/Scene.h"
#include "data/player/UserRelationProgress.h"
#include "social/relations/RelationListAdapters.h"

namespace Vorl::Relations {

class RelationsProgressPanelView : public engine::Component {
 public:
  Widgets::RelationsListAdapter* adapter = nullptr;

  void Initialize(const std::vector<UserRelationProgress>& relations);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Relations
