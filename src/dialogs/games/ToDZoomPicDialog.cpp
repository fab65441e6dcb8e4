/*
 * Fills the enlarged picture view from its parameter: the text as given, the picture through a url
 * the game config builds from the image id, and the avatar when there is a photo.
 */
#include "dialogs/games/ToDZoomPicDialog.h"

#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::UI::Dialogs {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerAvatar);

VORL_DIALOG_RESOURCE(ToDZoomPicDialog, "ToDZoomPicDlg", ToDZoomPicDialogView)
VORL_GALLERY_SAMPLE(ToDZoomPicDialog, "default", [] {
  return std::any(ToDZoomPicDialogParameters{"Ivy looks like this picture, says Max", "who_1", nullptr});
})

void ToDZoomPicDialogView::Fill(const ToDZoomPicDialogParameters& parameters) {
  if (_text) _text->SetText(parameters.text);
  // Without a config or an image id the url stays empty, and the load below is skipped.
  _pictureUrl = GameConfig::hasInstance() && !parameters.imageId.empty() ? GameConfig::instance()->GetToDZoomAssociationImagesUrl(parameters.imageId) : "";
  if (_picture) {
    // Runs before the url check, so a fill with nothing to load resets the picture too.
    _picture->Reset();
    if (!_pictureUrl.empty()) _picture->Load(_pictureUrl, 0.3f);
  }
  if (_avatar) {
    _avatar->sceneObject()->SetActive(parameters.photo != nullptr);
    if (parameters.photo) _avatar->LoadAvatar(parameters.photo, false);
  }
}

std::string ToDZoomPicDialogView::shownText() const { return _text ? _text->text() : std::string(); }

}  // namespace Vorl::UI::Dialogs
