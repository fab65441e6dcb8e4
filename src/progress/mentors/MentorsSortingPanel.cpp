/*
 * Binds the two sort buttons and their marks, keeps the chosen order and passes a choice to the
 * owner's callback.
 */
#include "progress/mentors/MentorsSortingPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

VORL_PART_BINDING(MentorsSortingPanel);

void MentorsSortingPanel::OnCreated() { Bind(); }

void MentorsSortingPanel::Bind() {
  // The found button doubles as the sign that binding is done, so repeated calls stop here.
  if (_byDateButton) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ShowCurrent();
}

void MentorsSortingPanel::SetActive(bool active) {
  // Binds here too, in case the owner calls before OnCreated has run.
  Bind();
  sceneObject()->SetActive(active);
}

void MentorsSortingPanel::Select(WardSortType sortType) {
  _current = sortType;
  ShowCurrent();
  // Reported even when the order was already selected.
  if (_onSortClicked) _onSortClicked(sortType);
}

void MentorsSortingPanel::ShowCurrent() {
  if (_byDateMark) _byDateMark->SetActive(_current == WardSortType::byDate);
  if (_byProgressMark) _byProgressMark->SetActive(_current == WardSortType::byProgress);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kMentorsSortingPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MentorsSortingPanel>("MentorsSortingPanel");
  return true;
}();
}  // namespace
