#include "social/relations/RelationsProgressPanelView.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Relations {

void RelationsProgressPanelView::Awake() {
  Widgets::BindPart(adapter, gameObject(), "adapter");
  if (!adapter) adapter = gameObject()->GetComponentInChildren<Widgets::RelationsListAdapter>(true);
}

void RelationsProgressPanelView::Initialize(const std::vector<UserRelationProgress>& relations) {
  // A block inside a list row may get its list after the row woke.
  if (!adapter) Awake();
  if (!adapter) return;
  adapter->Initialization(nullptr);
  adapter->SetData(relations);
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kRelationsProgressPanelViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationsProgressPanelView>("RelationsProgressPanelView");
  return true;
}();
}  // namespace
