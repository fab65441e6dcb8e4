/*
 * Fits a background strip to the height of the screen cutoff and colours it by screen. Awake
 * leaves the element inactive and must run before SetColor, which does nothing until the image is
 * found.
 */
#include "core/utils/CutoffPatch.h"

#include "core/utils/SystemInfoEx.h"
#include "engine/RectTransform.h"
#include "engine/UiElements.h"

namespace Vorl::Utils {

void CutoffPatch::Awake() {
  gameObject()->SetActive(false);
  _bg = gameObject()->GetComponent<engine::Image>();
  if (!_bg) return;
  if (auto* rect = _bg->rectTransform()) rect->SetSizeDelta({rect->sizeDelta().x, SystemInfoEx::deltaCutoff});
}

void CutoffPatch::SetColor(std::string_view screenType) {
  if (!_bg) return;
  const bool dark = screenType.empty() || screenType == "RoomScreen" || screenType == "LobbyScreen" ||
                    screenType == "WheelOfFortuneScreen";
  _bg->SetColor(dark ? engine::Color::black() : engine::Color::white());
}

}  // namespace Vorl::Utils
