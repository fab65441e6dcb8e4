#include "social/relations/RelationsProgressPanelView.h"

#include "engine/ui/Prefab.h"

namespace Vorl::Relations {

void RelationsProgressPanelView::OnCreated() {
  if (adapter) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  adapter = _adapterPart ? _adapterPart.get() : sceneObject()->FindComponentInChildren<Widgets::RelationsListAdapter>(true);
}

void RelationsProgressPanelView::Initialize(const std::vector<UserRelationProgress>& relations) {
  // A block inside a list row may get its list after the row woke.
  if (!adapter) OnCreated();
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
