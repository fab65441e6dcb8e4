/*
 * Shows and hides one tutorial step by driving two optional widgets, the text hint and the shade's
 * hole, from one target rectangle. Bind has to supply them first, since an unbound part is
 * skipped.
 */
#include "games/dating/DatingRoutesScreenTutorialPanel.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

void DatingRoutesScreenTutorialPanel::SetTutorialPanel(const std::string& hintText, engine::RectTransform* hintRect) {
  // Without a target the previous step stays as it was, the shown flag included.
  if (!hintRect) return;
  _shown = true;
  if (_parts.hint) _parts.hint->Show(Utils::Extensions::GetScreenRect(hintRect), engine::Markup::Plain(hintText), false, false, nullptr);
  if (_parts.hole) {
    _parts.hole->sceneObject()->SetActive(true);
    _parts.hole->SetRelativeRect(hintRect, _parts.screen ? engine::RectTransform::Of(_parts.screen) : nullptr);
  }
}

void DatingRoutesScreenTutorialPanel::Hide() {
  _shown = false;
  if (_parts.hint) _parts.hint->Hide();
  if (_parts.hole) _parts.hole->sceneObject()->SetActive(false);
}

}  // namespace Vorl
