#include "social/relations/RelationProgressScrollItemView.h"

#include <string>

#include "data/player/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Relations {

using Widgets::BindPart;

namespace {
engine::Vector2 SizeOf(const engine::RectTransform* rt) {
  if (!rt) return {};
  const engine::Rect r = rt->rect();
  return {r.width, r.height};
}
// Names are player text: each shows as typed.
std::string Lines(const std::vector<UserRelationProgress>& relations) {
  std::string text;
  for (const UserRelationProgress& r : relations) {
    if (!text.empty()) text += "\n";
    text += engine::Text::Escape(r.profile ? r.profile->firstName : std::string()) + " · " + std::to_string(r.level);
  }
  return text;
}
void Fill(engine::RectTransform* block, engine::Text* text, const std::vector<UserRelationProgress>& relations) {
  if (block) block->gameObject()->SetActive(!relations.empty());
  if (text) text->SetText(Lines(relations));
}
}  // namespace

void RelationProgressScrollItemView::Awake() { BindParts(); }

void RelationProgressScrollItemView::BindParts() {
  engine::GameObject* root = gameObject();
  BindPart(_newRt, root, "_newRt");
  BindPart(_incRt, root, "_incRt");
  BindPart(_decRt, root, "_decRt");
  BindPart(_newText, root, "_newText");
  BindPart(_incText, root, "_incText");
  BindPart(_decText, root, "_decText");
}

engine::Vector2 RelationProgressScrollItemView::newRtSize() {
  BindParts();
  return SizeOf(_newRt);
}
engine::Vector2 RelationProgressScrollItemView::incRtSize() {
  BindParts();
  return SizeOf(_incRt);
}
engine::Vector2 RelationProgressScrollItemView::decRtSize() {
  BindParts();
  return SizeOf(_decRt);
}

void RelationProgressScrollItemView::Initialize(const RelationsProgressListItemModel& data,
                                                std::function<void(const RelationsProgressListItemModel&)>) {
  // A list row's inner parts may arrive after the row woke.
  BindParts();
  Fill(_newRt, _newText, data.newRelations);
  Fill(_incRt, _incText, data.increasedRelations);
  Fill(_decRt, _decText, data.decreasedRelations);
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationProgressScrollItemView>("RelationProgressScrollItemView");
  return true;
}();
}  // namespace
