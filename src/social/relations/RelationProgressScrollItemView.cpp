/*
 * Fills one row of the relations summary from a list model. Initialize binds the template parts,
 * picks either the banner or the attention points panel, and hands each of the three relation
 * lists to its own block. The attention points panel stores its model and asks a virtual GetTitle
 * for the heading, so a subclass can change the title alone. Every part is optional, so each step
 * tests for a missing part or passes it to a helper. The size getters bind the parts themselves
 * and can be called before Initialize.
 */
#include "social/relations/RelationProgressScrollItemView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "social/relations/AdvancedRelationsScreen.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "social/relations/RelationsProgressPanelView.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Relations {

VORL_PART_BINDING(AttentionPointsProgress);
VORL_PART_BINDING(AttentionPointsProgressCustomTitlePanel);
VORL_PART_BINDING(RelationsProgressPanelView);
VORL_PART_BINDING(engine::Text);

namespace {
// Gives a zero size when the block is missing or has no RectTransform, so callers need no check of
// their own.
engine::Vector2 SizeOf(const RelationsProgressPanelView* block) {
  const engine::RectTransform* rt = block ? engine::RectTransform::Of(block->sceneObject()) : nullptr;
  if (!rt) return {};
  const engine::Rect r = rt->rect();
  return {r.width, r.height};
}
// An empty list only hides the block and leaves its old content in place; a filled list shows the
// block first and then initializes it.
void Fill(RelationsProgressPanelView* block, const std::vector<UserRelationProgress>& relations) {
  if (!block) return;
  block->sceneObject()->SetActive(!relations.empty());
  if (!relations.empty()) block->Initialize(relations);
}
}  // namespace

void RelationProgressScrollItemView::OnCreated() { BindParts(); }

void RelationProgressScrollItemView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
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
  // Banner and panel exclude each other: exactly one is asked to show, depending on whether the
  // optional attention points hold a value.
  UI::Dialogs::SetShown(banner, !data.attentionPoints);
  if (attentionPointsProgressPanel) {
    attentionPointsProgressPanel->sceneObject()->SetActive(data.attentionPoints.has_value());
    if (data.attentionPoints) attentionPointsProgressPanel->Initialize(*data.attentionPoints);
  }
  Fill(newRelations, data.newRelations);
  Fill(increasedRelations, data.increasedRelations);
  Fill(decreasedRelations, data.decreasedRelations);
}

// ---- The attention points' panel

void AttentionPointsProgressPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void AttentionPointsProgressPanel::Initialize(const RelationsAttentionPoints& model) {
  BindParts();
  // The model must be stored before GetTitle runs, because the custom title panel's override reads
  // _model.currentPoints to choose its text.
  _model = model;
  UI::Dialogs::SetText(titleText, GetTitle());
  UI::Dialogs::SetText(descriptionText, model.stateDescription);
  if (progressBarView) progressBarView->SetValues(model.currentPoints, model.maxPoints);
}

std::string AttentionPointsProgressPanel::GetTitle() const {
  return UI::Dialogs::Loc("ostrel_dg_attention_points_title", "Attention Points");
}

// Only a count of exactly 0 takes the custom title: 3 points give the base class's title, 0 points
// give the text under customTitleKey.
std::string AttentionPointsProgressCustomTitlePanel::GetTitle() const {
  if (_model.currentPoints != 0) return AttentionPointsProgressPanel::GetTitle();
  return UI::Dialogs::Loc(customTitleKey, "Attention Points Restored");
}

}  // namespace Vorl::Relations

namespace {
// The constant exists only for its initializer, which registers the three components by name while
// the program's statics are set up.
[[maybe_unused]] const bool kRelationProgressScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationProgressScrollItemView>("RelationProgressScrollItemView");
  engine::ComponentRegistry::Register<Vorl::Relations::AttentionPointsProgressPanel>("AttentionPointsProgressPanel");
  engine::ComponentRegistry::Register<Vorl::Relations::AttentionPointsProgressCustomTitlePanel>("AttentionPointsProgressCustomTitlePanel");
  return true;
}();
}  // namespace
