#include "progress/mentors/AchievementsWidget.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Medals {

void AchievementsWidget::Bind() {
  Widgets::BindPart(_medalsPanel, sceneObject(), "_medalsPanel");
}

void AchievementsWidget::Initialize(const std::vector<AchievementMedalShort>& medalsData, bool isMe) {
  Bind();
  if (_medalsPanel) {
    _medalsPanel->Clear();
    _medalsPanel->Initialize(medalsData);
  }
  (void)isMe;
}

}  // namespace Vorl::Medals

namespace {
[[maybe_unused]] const bool kAchievementsWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementsWidget>("AchievementsWidget");
  return true;
}();
}  // namespace
