#include "progress/mentors/AchievementsWidget.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Medals::AchievementMedalsPanelWithHint);

namespace Vorl::Medals {

namespace {
void ShowMedalsPart(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void AchievementsWidget::Bind() {
  // Each part is looked for until found: a widget may wake before its layout's parts are made.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The bubble is laid out over the whole screen, so that no list clips it.
  if (_achievementMedalsPanel && !_achievementMedalsPanel->_hint) {
    engine::SceneObject* top = sceneObject();
    while (top->parent()) top = top->parent();
    _achievementMedalsPanel->_hint = engine::TemplateParts(top).Find<Widgets::PopupColorWithText>("_medalsHint");
  }
}

void AchievementsWidget::Initialize(const std::vector<AchievementMedalShort>& medalsData, bool isMe) {
  Bind();
  Clear();
  if (medalsData.empty() && !isMe) return;
  sceneObject()->SetActive(true);
  ShowMedalsPart(_achievementsButton ? _achievementsButton->sceneObject() : nullptr, isMe);
  ShowMedalsPart(_noElementsPlaceholder, medalsData.empty());
  if (_achievementMedalsPanel && !medalsData.empty()) _achievementMedalsPanel->Initialize(medalsData);
}

void AchievementsWidget::Clear() {
  Bind();
  _clearing = true;
  if (_achievementMedalsPanel) {
    _achievementMedalsPanel->Clear();
    // A stage's bubble belongs to the medals it named.
    if (auto* hint = _achievementMedalsPanel->_hint; hint && hint->sceneObject()->isActive()) hint->Hide();
  }
  ShowMedalsPart(_achievementsButton ? _achievementsButton->sceneObject() : nullptr, false);
  ShowMedalsPart(_noElementsPlaceholder, false);
  sceneObject()->SetActive(false);
  _clearing = false;
}

}  // namespace Vorl::Medals

namespace {
[[maybe_unused]] const bool kAchievementsWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementsWidget>("AchievementsWidget");
  return true;
}();
}  // namespace
