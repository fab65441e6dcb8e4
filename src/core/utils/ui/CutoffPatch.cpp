/*
 * Sizes and tints the strip over a screen's cutoff. Creation switches the object off, keeps the
 * image's width and takes its height from the device's cutoff.
 */
#include "core/utils/ui/CutoffPatch.h"

#include "core/utils/common/SystemInfoEx.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Utils {

void CutoffPatch::OnCreated() {
  sceneObject()->SetActive(false);
  _bg = sceneObject()->FindComponent<engine::Image>();
  if (!_bg) return;
  if (auto* rect = _bg->rectTransform()) rect->SetSizeDelta({rect->sizeDelta().x, SystemInfoEx::deltaCutoff});
}

void CutoffPatch::SetColor(std::string_view screenType) {
  if (!_bg) return;
  // Names are matched exactly, so a renamed screen type falls through to white.
  const bool dark = screenType.empty() || screenType == "RoomScreen" || screenType == "LobbyScreen" ||
                    screenType == "WheelOfFortuneScreen";
  _bg->SetColor(dark ? engine::Color::black() : engine::Color::white());
}

}  // namespace Vorl::Utils
