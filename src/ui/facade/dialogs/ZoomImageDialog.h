#pragma once
#include <cstdint>
#include <string>

#include "data/player/ProfileSubRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"

namespace engine {
class RawImage;
}

namespace Vorl::UI {

class ZoomImageDialogView;

// A photo or a picture at its own size.
class ZoomImageDialog : public ADialogWithStatistics<ZoomImageDialogView> {
 public:
  VORL_UI_MODEL(ZoomImageDialog)
  struct ShowParametersPhoto {
    UserPhoto photo;
    std::string userId;
  };
  struct ShowParametersImage {
    std::string url;
    uint64_t userId = 0;
    std::string placeStat;
  };
  // Either kind of parameter: the typed base reads one kind only.
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
};

class ZoomImageDialogView : public AnimatedAppearDialogView<ZoomImageDialog> {
 public:
  void Initialize(const UserPhoto& photo);
  void Initialize(const std::string& url);
  const std::string& shownUrl() const { return _shownUrl; }

 private:
  void Load(const std::string& url);
  VORL_PART(engine::RawImage, _image);
  std::string _shownUrl;
};

}  // namespace Vorl::UI
