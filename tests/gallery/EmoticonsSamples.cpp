// The emoticons dialog with the editor open over more emoticons than one page holds: the grid's
// first page and the page marks under it.
#include "dialogs/games/EmoticonsDialog.h"
#include "engine/ui/UiControls.h"
#include "gallery/GalleryRecords.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI::GallerySamples {
namespace {

using FeatureDialogs::EmoticonsDialog;
using FeatureDialogs::EmoticonsDialogView;

void OpenEditor() {
  if (!UIManager::hasInstance()) return;
  for (IDialogViewModel* model : UIManager::instance()->visibleDialogs())
    if (auto* dialog = dynamic_cast<EmoticonsDialog*>(model))
      if (auto* view = dynamic_cast<EmoticonsDialogView*>(dialog->view())) view->OnEditorOpenPressed();
}

}  // namespace

VORL_GALLERY_THEN(EmoticonsDialog, "editor_pages", OpenEditor)

}  // namespace Vorl::UI::GallerySamples
