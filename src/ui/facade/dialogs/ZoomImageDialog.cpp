#include "ui/facade/dialogs/ZoomImageDialog.h"

#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "core/utils/images/WebImage.h"
#include "core/utils/images/WebImageCache.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI {

void ZoomImageDialog::OnParameter(const ZoomImageParameter& parameter) {
  if (auto* photo = std::get_if<ZoomPhotoParameters>(&parameter)) {
    _customStatPlc = "avatar";
    _customStatRef = photo->userId;
    if (!engine::Preferences::HasKey("zoomAvatarHintShown")) engine::Preferences::SetInt("zoomAvatarHintShown", 1);
  } else if (auto* image = std::get_if<ZoomImageParameters>(&parameter)) {
    _customStatPlc = image->placeStat;
    _customStatRef = std::to_string(image->userId);
  }
}

void ZoomImageDialogView::Fill(const ZoomImageParameter& parameter) {
  if (auto* photo = std::get_if<ZoomPhotoParameters>(&parameter))
    Load(photo->photo.isGifContains() ? photo->photo.originalGif : photo->photo.GetPhoto(1000, false));
  else if (auto* image = std::get_if<ZoomImageParameters>(&parameter))
    Load(image->url);
}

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
// The sample's picture is one of our own, put in the memory cache under its address, so the
// dialog shows it at once instead of waiting on a download that may fail and close it.
VORL_GALLERY_SAMPLE(ZoomImageDialog, "default", [] {
  const std::string url = "https://gallery.example.invalid/zoomed-photo.png";
  std::string bytes;
  if (auto* cache = WebImageCache::instance();
      cache && engine::Folders::ReadFile(engine::Ui::assetsRoot() + "/SpriteAtlases/ProceduralXXHDPI/no_friends.png", bytes))
    cache->StoreImageDataInMemory(url, std::make_shared<const std::string>(std::move(bytes)));
  return std::any(ZoomImageParameters{url, 0, "gallery"});
})

}  // namespace Vorl::UI
