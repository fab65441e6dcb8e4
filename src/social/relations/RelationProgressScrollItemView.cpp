#include "social/relations/RelationProgressScrollItemView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "social/relations/RelationsProgressPanelView.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Relations {

namespace {
engine::Vector2 SizeOf(const RelationsProgressPanelView* block) {
  const engine::RectTransform* rt = block ? engine::RectTransform::Of(block->sceneObject()) : nullptr;
  if (!rt) return {};
  const engine::Rect r = rt->rect();
  return {r.width, r.height};
}
void Fill(RelationsProgressPanelView* block, const std::vector<UserRelationProgress>& relations) {
  if (!block) return;
  block->sceneObject()->SetActive(!relations.empty());
  if (!relations.empty()) block->Initialize(relations);
}
}  // namespace

void RelationProgressScrollItemView::OnCreated() { BindParts(); }

void RelationProgressScrollItemView::BindParts() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(newRelations, root, "newRelations");
  Widgets::BindPart(increasedRelations, root, "increasedRelations");
  Widgets::BindPart(decreasedRelations, root, "decreasedRelations");
}

engine::Vector2 RelationProgressScrollItemView::newRtSize() {
  BindParts();
  return SizeOf(newRelations);
}
engine::Vector2 RelationProgressScrollItemView::incRtSize() {
  BindParts();
  return SizeOf(increasedRelations);
}
engine::Vector2 RelationProgressScrollItemView::decRtSize() {
  BindParts();
  return SizeOf(decreasedRelations);
}

void RelationProgressScrollItemView::Initialize(const RelationsProgressListItemModel& data,
                                                std::function<void(const RelationsProgressListItemModel&)>) {
  // A list row's inner parts may arrive after the row woke.
  BindParts();
  Fill(newRelations, data.newRelations);
  Fill(increasedRelations, data.increasedRelations);
  Fill(decreasedRelations, data.decreasedRelations);
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kRelationProgressScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationProgressScrollItemView>("RelationProgressScrollItemView");
  return true;
}();
}  // namespace
