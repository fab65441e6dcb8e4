/*
 * Shows the relations rows, or a stub in their place while there are none, and a loading spinner.
 * The screen's callbacks pass straight through to the list component, which does the row work;
 * this panel decides whether the stub covers it. Initialization and ResetData bind the parts again
 * before using them, so both can run before the children exist.
 */
#include "social/relations/AdvancedRelationsScrollPanel.h"

#include "engine/ui/Prefab.h"
#include "ui/framework/Spinners.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Relations {

VORL_PART_BINDING(UI::LoadingSpinner);

// Runs again on later calls: the search happens only while osaList is null, so a list already
// found or assigned is kept.
void AdvancedRelationsScrollPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!osaList) osaList = sceneObject()->FindComponentInChildren<Widgets::AdvancedRelationsAdapter>(true);
}

void AdvancedRelationsScrollPanel::SetStubActive(bool isActive) {
  if (emptyStubPanel) emptyStubPanel->SetActive(isActive);
}

void AdvancedRelationsScrollPanel::Initialization(Widgets::AdvancedRelationsAdapter::Pressed onElementPressed,
                                                  std::function<void()> onBottomReached,
                                                  Widgets::AdvancedRelationsAdapter::Shown onNewRelationsShown) {
  // The list and the stub may be made after the panel woke.
  OnCreated();
  if (osaList) osaList->Initialization(std::move(onElementPressed), std::move(onBottomReached), std::move(onNewRelationsShown));
  SetStubActive(true);
}

void AdvancedRelationsScrollPanel::ResetData(const std::vector<Widgets::RelationItem>& items) {
  OnCreated();
  if (osaList) osaList->ClearData();
  SetStubActive(true);
  // With no items, or no list to hold them, the stub switched on above stays visible.
  if (items.empty() || !osaList) return;
  osaList->SetItems(items);
  SetStubActive(false);
}

void AdvancedRelationsScrollPanel::ShowSpinner() {
  if (loadingSpinner) loadingSpinner->Show();
}

void AdvancedRelationsScrollPanel::HideSpinner() {
  if (loadingSpinner) loadingSpinner->Hide();
}

void AdvancedRelationsScrollPanel::OnHidden() {
  if (osaList) osaList->Clear();
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kAdvancedRelationsScrollPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::AdvancedRelationsScrollPanel>("AdvancedRelationsScrollPanel");
  return true;
}();
}  // namespace
