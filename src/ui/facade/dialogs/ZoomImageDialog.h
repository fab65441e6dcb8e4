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
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
};

class ZoomImageDialogView : public AnimatedAppearDialogView<ZoomImageDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const UserPhoto& photo);
  void Initialize(const std::string& url);
  const std::string& shownUrl() const { return _shownUrl; }

 private:
  void Load(const std::string& url);
  engine::RawImage* _image = nullptr;
  std::string _shownUrl;
};

}  // namespace Vorl::UI
