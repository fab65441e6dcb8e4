#include "progress/mentors/AchievementMedalsPanel.h"

#include "data/config/GameConfig.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Medals {

bool MedalsEnabled() { return Vorl::GameConfig::hasInstance() && Vorl::GameConfig::instance()->achievementMedalsEnabled(); }

void AAchievementMedalView::OnCreated() {
  if (!_medalImage) engine::TemplateParts(sceneObject()).BindOptional(_medalImage, "_medalImage");
  if (!_medalImage) _medalImage = sceneObject()->FindComponentInChildren<RemoteRawImage>(true);
}

void AAchievementMedalView::UpdateMedalImage(Vorl::MedalTypes type, uint32_t medalStage, Vorl::MedalSize size) {
  OnCreated();  // the picture's component is made after the view's
  if (!_medalImage || !Vorl::GameConfig::hasInstance()) return;
  const std::string url =
      Vorl::GameConfig::instance()->GetAchievementMedalsImageUrl(static_cast<int>(medalStage), static_cast<int>(type), size);
  _medalImage->Load(url, 0.3f);
}

void AchievementMedalView::Initialize(const Vorl::AchievementMedalShort& medalData) {
  sceneObject()->SetActive(true);
  UpdateMedalImage(medalData.medalType, medalData.currentStage, _medalSize);
}

void AchievementMedalView::MoveToPool() {
  sceneObject()->SetActive(false);
  OnCreated();
  if (_medalImage) _medalImage->Reset();
}

}  // namespace Vorl::Medals

namespace {
[[maybe_unused]] const bool kAchievementMedalsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalView>("AchievementMedalView");
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalsPanel>("AchievementMedalsPanel");
  return true;
}();
}  // namespace
