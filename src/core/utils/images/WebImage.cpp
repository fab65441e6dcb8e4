#include "core/utils/images/WebImage.h"

#include "analytics/Logg.h"
#include "core/utils/images/GifDecoder.h"
#include "core/utils/images/WebImageManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiElements.h"


void WebImage::Start() {
  FindTarget();
  if (loadingIndicator) loadingIndicator->SetActive(false);
  if (autoDownload) SetImage();
}

void WebImage::FindTarget() {
  // A raw image is an image too: whichever the object carries shows the picture.
  if (!_targetComponent && gameObject()) _targetComponent = gameObject()->GetComponent<engine::Image>();
}

WebImageOptions WebImage::GetWebImageOptions() const {
  WebImageOptions options = WebImageOptions::None;
  if (memoryCache) options = options | WebImageOptions::MemoryCache;
  if (diskCache) options = options | WebImageOptions::DiskCache;
  if (showLoadingIndicator) options = options | WebImageOptions::ShowLoadingIndicator;
  return options;
}

void WebImage::SetImage() {
  if (!imageURL.empty()) SetImageWithURL(imageURL, placeholderImage);
}

void WebImage::SetImageWithURL(const std::string& url) { InternalSetImageWithURL(url, nullptr, GetWebImageOptions(), {}, {}); }
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder) {
  InternalSetImageWithURL(url, std::move(placeholder), GetWebImageOptions(), {}, {});
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options) {
  InternalSetImageWithURL(url, std::move(placeholder), options, {}, {});
}
void WebImage::SetImageWithURL(const std::string& url, TextureCompletion completion) {
  InternalSetImageWithURL(url, nullptr, GetWebImageOptions(), {}, std::move(completion));
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               ProgressCallback progress) {
  InternalSetImageWithURL(url, std::move(placeholder), GetWebImageOptions(), std::move(progress), {});
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               TextureCompletion completion) {
  InternalSetImageWithURL(url, std::move(placeholder), GetWebImageOptions(), {}, std::move(completion));
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options, ProgressCallback progress) {
  InternalSetImageWithURL(url, std::move(placeholder), options, std::move(progress), {});
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options, TextureCompletion completion) {
  InternalSetImageWithURL(url, std::move(placeholder), options, {}, std::move(completion));
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               ProgressCallback progress, TextureCompletion completion) {
  InternalSetImageWithURL(url, std::move(placeholder), GetWebImageOptions(), std::move(progress), std::move(completion));
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options, ProgressCallback progress, TextureCompletion completion) {
  InternalSetImageWithURL(url, std::move(placeholder), options, std::move(progress), std::move(completion));
}

void WebImage::ShowIndicator(bool show, WebImageOptions options) {
  if (!HasOption(options, WebImageOptions::ShowLoadingIndicator) || !loadingIndicator) return;
  if (show)
    if (auto* rt = engine::RectTransform::Of(loadingIndicator)) rt->SetLocalPosition({0, 0, 0});
  loadingIndicator->SetActive(show);
}

void WebImage::InternalSetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                       WebImageOptions options, ProgressCallback progress,
                                       TextureCompletion completion) {
  FindTarget();
  if (!completion) {
    auto self = weak<WebImage>();
    completion = [self](std::shared_ptr<engine::Texture> texture) {
      if (auto* view = self.get()) view->SetTexture(std::move(texture));
    };
  }
  if (placeholder) completion(placeholder);
  if (url.empty()) {
    Vorl::Logg::LogWarning("Image url is't set");
    return;
  }
  ShowIndicator(true, options);
  auto self = weak<WebImage>();
  WebImageManager::instance()->LoadImageWithURL(
      url, _requesterId, options, std::move(progress),
      [self, options, completion](const std::optional<WebImageDownloaderError>& error, WebImageManager::Bytes bytes) {
        auto* view = self.get();
        if (!view) return;
        view->ShowIndicator(false, options);
        if (error) {
          Vorl::Logg::LogWarning(error->description);
          view->OnLoadingError.Invoke(*error);
          return;
        }
        auto texture = bytes ? TextureFromData(*bytes) : nullptr;
        if (!texture) return;
        view->OnImageSizeReady.Invoke(
            engine::Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        completion(texture);
      });
}

std::shared_ptr<engine::Texture> WebImage::TextureFromData(const std::string& bytes) {
  if (auto texture = engine::Texture::FromImageBytes(bytes)) return texture;
  GifDecoder decoder;
  if (decoder.Read(std::make_shared<const std::string>(bytes)) != GifDecoder::Status::Ok) return nullptr;
  decoder.ReadContents(false);
  const auto& frame = decoder.GetCurrentFrame();
  if (!frame.data) return nullptr;
  auto texture = engine::Texture::Create(decoder.GetImageWidth(), decoder.GetImageHeight());
  if (!texture->LoadRawTextureData(std::string_view(reinterpret_cast<const char*>(frame.bytes()), frame.byteSize())))
    return nullptr;
  return texture;
}

void WebImage::SetTexture(std::shared_ptr<engine::Texture> texture) {
  FindTarget();
  if (!_targetComponent) return;
  if (!dynamic_cast<engine::RawImage*>(_targetComponent)) _targetComponent->SetPreserveAspect(preserveAspect);
  _targetComponent->SetTexture(std::move(texture));
}
