#pragma once
// One block of the relations summary: a list of relation lines.
#include <vector>

#include "engine/loop/Scene.h"
#include "data/player/UserRelationProgress.h"
#include "social/relations/RelationListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Relations {

class RelationsProgressPanelView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The block's list: its "adapter" part, else the first list below it.
  Widgets::RelationsListAdapter* adapter = nullptr;

  void Initialize(const std::vector<UserRelationProgress>& relations);

 protected:
  void OnCreated() override;

 private:
  VORL_NAMED_OPTIONAL_PART(Widgets::RelationsListAdapter, _adapterPart, "adapter");
};

}  // namespace Vorl::Relations
