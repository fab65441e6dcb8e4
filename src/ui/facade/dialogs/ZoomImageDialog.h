#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "net/records/ProfileSubRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"

namespace engine {
class RawPicture;
}

namespace Vorl::UI {

class ZoomImageDialogView;

// A player's photo: the animated original when there is one, else the largest still picture.
struct ZoomPhotoParameters {
  UserPhoto photo;
  std::string userId;
};
// A picture by its address.
struct ZoomImageParameters {
  std::string url;
  uint64_t userId = 0;
  std::string placeStat;
};
using ZoomImageParameter = std::variant<ZoomPhotoParameters, ZoomImageParameters>;

// A photo or a picture at its own size.
class ZoomImageDialog : public ADialogWith<ZoomImageParameter, ZoomImageDialogView> {
 public:
  VORL_UI_MODEL(ZoomImageDialog)
  using ShowParametersPhoto = ZoomPhotoParameters;
  using ShowParametersImage = ZoomImageParameters;

 protected:
  void OnParameter(const ZoomImageParameter& parameter) override;
};

class ZoomImageDialogView : public AnimatedAppearDialogView<ZoomImageDialog> {
 public:
  void Fill(const ZoomImageParameter& parameter);
  const std::string& shownUrl() const { return _shownUrl; }

 private:
  void Load(const std::string& url);
  VORL_PART(engine::RawPicture, _image);
  std::string _shownUrl;
};

}  // namespace Vorl::UI
