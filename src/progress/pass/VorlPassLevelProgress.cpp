/*
 * Fills a small level bar from the season info: the text shows the level after the current one,
 * and the image shows how much of the current level's score is reached.
 */
#include "progress/pass/VorlPassLevelProgress.h"

#include <algorithm>

#include "net/records/SeasonPassRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

void VorlPassLevelProgress::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// With levelId 4, currentScore 30 and maxScore 120 the text reads 5 and the fill is 0.25. The fill
// is stored even when no image is bound.
void VorlPassLevelProgress::UpdateProgress(const Config::VorlPassSeasonInfo& seasonInfo) {
  if (_levelText) _levelText->SetText(std::to_string(seasonInfo.levelId + 1));
  // A level without points to reach shows an empty bar rather than a division by zero.
  _fill = seasonInfo.maxScore > 0 ? std::clamp(static_cast<float>(seasonInfo.currentScore) / static_cast<float>(seasonInfo.maxScore), 0.0f, 1.0f) : 0.0f;
  if (_progressImage) _progressImage->SetFillAmount(_fill);
}

void VorlPassLevelProgress::SetActive(bool value) { sceneObject()->SetActive(value); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kVorlPassLevelProgressRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VorlPassLevelProgress>("VorlPassLevelProgress");
  return true;
}();
}  // namespace
