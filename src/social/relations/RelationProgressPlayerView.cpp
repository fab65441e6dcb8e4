#include "social/relations/RelationProgressPlayerView.h"

#include <string>

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Relations {

VORL_PART_BINDING(engine::Text);

void RelationProgressPlayerView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RelationProgressPlayerView::Initialize(const UserRelationProgress& entry, std::function<void(const UserRelationProgress&)>) {
  // A list row's inner parts may arrive after the row woke.
  OnCreated();
  // A name is player text: it shows as typed, never as markup.
  if (name) name->SetText(entry.profile ? entry.profile->firstName : std::string());
  if (level) level->SetText(std::to_string(entry.level));
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kRelationProgressPlayerViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationProgressPlayerView>("RelationProgressPlayerView");
  return true;
}();
}  // namespace
