/*
 * Settings become option flags, the image that shows the picture is looked up on first need, and a
 * request goes to WebImageManager with the loading indicator raised until the answer comes. The
 * answer passes through a weak handle, so one that arrives after this component is gone is
 * dropped.
 */
#include "core/utils/images/WebImageBase.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiElements.h"

WebImageOptions WebImageBase::GetWebImageOptions() const {
  WebImageOptions options = WebImageOptions::None;
  if (memoryCache) options = options | WebImageOptions::MemoryCache;
  if (diskCache) options = options | WebImageOptions::DiskCache;
  if (showLoadingIndicator) options = options | WebImageOptions::ShowLoadingIndicator;
  return options;
}

void WebImageBase::FindTarget() {
  // Looked up once and kept: later calls search again only while no image has been found.
  if (!_targetComponent && sceneObject()) _targetComponent = sceneObject()->FindComponent<engine::Image>();
}

void WebImageBase::ShowIndicator(bool show, WebImageOptions options) {
  if (!HasOption(options, WebImageOptions::ShowLoadingIndicator) || !loadingIndicator) return;
  if (show)
    if (auto* rt = engine::RectTransform::Of(loadingIndicator)) rt->SetLocalPosition({0, 0, 0});
  loadingIndicator->SetActive(show);
}

void WebImageBase::ShowOnTarget(std::shared_ptr<engine::Texture> texture) {
  FindTarget();
  if (!_targetComponent) return;
  if (!dynamic_cast<engine::RawPicture*>(_targetComponent)) _targetComponent->SetPreserveAspect(preserveAspect);
  _targetComponent->SetTexture(std::move(texture));
}

void WebImageBase::RequestBytes(const std::string& url, WebImageOptions options, ProgressCallback progress,
                                ResultHandler onResult) {
  if (url.empty()) {
    // Returns before the indicator goes up, and onResult is not called.
    Vorl::Logg::LogWarning("Image url is't set");
    return;
  }
  auto* manager = WebImageManager::instance();
  if (!manager) return;  // the app is exiting
  ShowIndicator(true, options);
  // The lambda keeps the options of this request, so the indicator raised under them is also
  // lowered under them, even if showLoadingIndicator changes while the load runs.
  auto self = weak<WebImageBase>();
  manager->LoadImageWithURL(
      url, _requesterId, options, std::move(progress),
      [self, options, onResult = std::move(onResult)](const std::optional<WebImageDownloaderError>& error,
                                                      WebImageManager::Bytes bytes) {
        WebImageBase* image = self.get();
        if (!image || image->isDestroyed()) return;
        image->ShowIndicator(false, options);
        if (onResult) onResult(error, bytes);
      });
}
