#include "ui/facade/dialogs/ZoomImageDialog.h"

#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "core/utils/images/WebImage.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI {

engine::Routine ZoomImageDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  auto* view = _view();
  if (auto* p = std::any_cast<ShowParametersPhoto>(&parameter)) {
    _customStatPlc = "avatar";
    _customStatRef = p->userId;
    if (!engine::Preferences::HasKey("zoomAvatarHintShown")) engine::Preferences::SetInt("zoomAvatarHintShown", 1);
    if (view) view->Initialize(p->photo);
  } else if (auto* p = std::any_cast<ShowParametersImage>(&parameter)) {
    _customStatPlc = p->placeStat;
    _customStatRef = std::to_string(p->userId);
    if (view) view->Initialize(p->url);
  }
  co_await ADialogWithStatistics<ZoomImageDialogView>::OnShow(state, parameter);
}

void ZoomImageDialogView::Initialize(const UserPhoto& photo) {
  // The animated original when there is one, else the largest still picture.
  Load(photo.isGifContains() ? photo.originalGif : photo.GetPhoto(1000, false));
}

void ZoomImageDialogView::Initialize(const std::string& url) { Load(url); }

void ZoomImageDialogView::Load(const std::string& url) {
  _shownUrl = url;
  if (url.empty()) {
    // Nothing can be shown: the dialog closes.
    Hide();
    return;
  }
  auto* web = _image->sceneObject()->FindComponent<WebImage>();
  if (!web) {
    web = _image->sceneObject()->MakeComponent<WebImage>();
    // A picture that cannot be shown closes the dialog.
    web->OnLoadingError.Add([weak = weak<ZoomImageDialogView>()](const WebImageDownloaderError&) {
      if (auto* self = weak.get()) self->Hide();
    });
  }
  web->SetImageWithURL(url, nullptr, WebImageOptions::MemoryCache | WebImageOptions::DiskCache,
                       [image = engine::Weak<WebImage>(web->weak<WebImage>())](std::shared_ptr<engine::Texture> texture) {
                         if (auto* w = image.get()) w->SetTexture(std::move(texture));
                       });
}

VORL_DIALOG_RESOURCE(ZoomImageDialog, "ZoomImageDlg", ZoomImageDialogView)
VORL_GALLERY_SAMPLE(ZoomImageDialog, "default", [] { return std::any(ZoomImageDialog::ShowParametersImage{"https://example.invalid/avatar.png", 0, "gallery"}); })

}  // namespace Vorl::UI
