/*
 * Turns the photo id from the show parameters into the address of its "Big" image and loads that
 * into the dialog's picture.
 */
#include "games/story/SaveTheGirlPhotoDialog.h"

#include "data/config/GameConfig.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);

VORL_DIALOG_RESOURCE(SaveTheGirlPhotoDialog, "SaveTheGirlPhotoDlg", SaveTheGirlPhotoDialogView)
VORL_GALLERY_SAMPLE(SaveTheGirlPhotoDialog, "from gallery", [] {
  return std::any(SaveTheGirlPhotoDialogShowParameters{"photo_1", "FromGallery"});
})

void SaveTheGirlPhotoDialogView::Fill(const SaveTheGirlPhotoDialogShowParameters& parameters) {
  _photoId = parameters.photoId;
  // Without a configuration instance the address stays empty, and Load is still called with it.
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  _photoUrl = config ? config->GetStgPhotoImageUrl(parameters.photoId, "Big") : std::string();
  _photo->Load(_photoUrl, 0.3f);
}

}  // namespace Vorl
