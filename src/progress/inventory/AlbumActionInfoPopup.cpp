/*
 * Fills a bubble with an action's description, its count put in place of the number mark, and
 * leaves placing and opening to the arrow popup beneath it.
 */
#include "progress/inventory/AlbumActionInfoPopup.h"

#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/PathTemplateRecords.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

void AlbumActionInfoPopup::OnCreated() {
  PopupWithArrow::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// A count of 2 turns "Send {{number}} gifts" into "Send 2 gifts"; a description without the mark
// is shown as it came.
void AlbumActionInfoPopup::Show(engine::Rect at, const Albums::StickerAction& action) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The server's words, with the number filled in, shown as text.
  if (_description) _description->SetText(Config::ReplaceAll(action.description, "{{number}}", std::to_string(action.count)));
  PopupWithArrow::Show(at, false);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAlbumActionInfoPopupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumActionInfoPopup>("AlbumActionInfoPopup");
  return true;
}();
}  // namespace
