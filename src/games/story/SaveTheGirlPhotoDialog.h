#pragma once
// One story photo, large, opened from the gallery or from the end of a scene; its shows report
// the place it was opened from and the photo.
#include <string>

#include "ui/framework/Framework.h"

class RemoteRawImage;

namespace Vorl {

struct SaveTheGirlPhotoDialogShowParameters {
  std::string photoId;
  // "FromSceneEnd" or "FromGallery".
  std::string fromPlace;
};

class SaveTheGirlPhotoDialogView;
class SaveTheGirlPhotoDialog : public UI::ADialogWith<SaveTheGirlPhotoDialogShowParameters, SaveTheGirlPhotoDialogView> {
 public:
  using ShowParameters = SaveTheGirlPhotoDialogShowParameters;
  VORL_UI_MODEL(SaveTheGirlPhotoDialog)

 protected:
  void OnParameter(const SaveTheGirlPhotoDialogShowParameters& parameters) override {
    _customStatPlc = parameters.fromPlace;
    _customStatRef = parameters.photoId;
  }
};

class SaveTheGirlPhotoDialogView : public UI::AnimatedAppearDialogView<SaveTheGirlPhotoDialog> {
 public:
  void Fill(const SaveTheGirlPhotoDialogShowParameters& parameters);
  const std::string& photoUrl() const { return _photoUrl; }
  const std::string& photoId() const { return _photoId; }

 private:
  VORL_DECLARED_PART(RemoteRawImage, _photo);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::string _photoId;
  std::string _photoUrl;
};

}  // namespace Vorl
