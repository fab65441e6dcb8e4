#include "progress/mentors/MentorsSortingPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

VORL_PART_BINDING(MentorsSortingPanel);

void MentorsSortingPanel::OnCreated() { Bind(); }

void MentorsSortingPanel::Bind() {
  if (_byDateButton) return;
  auto* root = sceneObject();
  Widgets::BindPart(_byDateButton, root, "_byDateButton");
  Widgets::BindPart(_byProgressButton, root, "_byProgressButton");
  Widgets::BindPart(_byDateMark, root, "_byDateMark");
  Widgets::BindPart(_byProgressMark, root, "_byProgressMark");
  auto self = weak<MentorsSortingPanel>();
  if (_byDateButton)
    _byDateButton->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Select(WardSortType::byDate);
    });
  if (_byProgressButton)
    _byProgressButton->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Select(WardSortType::byProgress);
    });
  ShowCurrent();
}

void MentorsSortingPanel::SetActive(bool active) {
  Bind();
  sceneObject()->SetActive(active);
}

void MentorsSortingPanel::Select(WardSortType sortType) {
  _current = sortType;
  ShowCurrent();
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
