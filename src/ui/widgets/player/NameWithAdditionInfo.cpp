/*
 * Fills a name line and a medals row in one call, finding both among its children by type. Each
 * fill begins with a reset, which repeats the search for parts still null and then clears both
 * widgets.
 */
#include "ui/widgets/player/NameWithAdditionInfo.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/player/PlayerNames.h"

namespace Vorl::Widgets {

void NameWithAdditionInfo::OnCreated() { Parts(); }

void NameWithAdditionInfo::Parts() {
  // Only a null pointer is searched for, so a part found earlier or assigned from outside is kept.
  if (!_nameWithIcons) _nameWithIcons = sceneObject()->FindComponentInChildren<NameWithIcons>(true);
  if (!_achievementMedalsPanel) _achievementMedalsPanel = sceneObject()->FindComponentInChildren<IMedalsRow>(true);
}

engine::Text* NameWithAdditionInfo::nameText() const { return _nameWithIcons ? _nameWithIcons->nameText() : nullptr; }

void NameWithAdditionInfo::Reset() {
  Parts();
  if (_nameWithIcons) _nameWithIcons->Reset();
  if (_achievementMedalsPanel) _achievementMedalsPanel->Clear();
}

void NameWithAdditionInfo::SetNameWithAdditionInfo(const Vorl::NameWithIconsData& nameData,
                                                   const std::vector<Vorl::AchievementMedalShort>* medals) {
  // The reset must come first: a null `medals` skips Initialize, and the last player's medals
  // would otherwise stay.
  Reset();
  if (medals && _achievementMedalsPanel) _achievementMedalsPanel->Initialize(*medals);
  if (_nameWithIcons) _nameWithIcons->SetNameWithIcons(&nameData, true);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kNameWithAdditionInfoRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::NameWithAdditionInfo>("NameWithAdditionInfo");
  return true;
}();
}  // namespace
