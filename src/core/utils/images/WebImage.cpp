/*
 * Fetches a picture by URL, decodes it and hands the texture to a completion, which by default
 * shows it on the view's target. The SetImageWithURL overloads only fill in defaults; the work is
 * done in InternalSetImageWithURL, which shows the placeholder, requests the bytes and then
 * reports either an error or the picture's size followed by its texture.
 */
#include "core/utils/images/WebImage.h"

#include "core/utils/log/Logg.h"
#include "core/utils/images/GifDecoder.h"
#include "core/utils/images/WebImageManager.h"
#include "engine/media/Texture.h"


// The indicator is hidden before the automatic download starts, so this cannot undo anything the
// request does to it.
void WebImage::Start() {
  FindTarget();
  if (loadingIndicator) loadingIndicator->SetActive(false);
  if (autoDownload) SetImage();
}

void WebImage::SetImage() {
  // With an empty URL nothing happens at all: the placeholder is not shown either.
  if (!imageURL.empty()) SetImageWithURL(imageURL, placeholderImage);
}

// Overloads without options take them from GetWebImageOptions(), and an empty completion stands
// for showing the texture on the target.
void WebImage::SetImageWithURL(const std::string& url) { InternalSetImageWithURL(url, nullptr, GetWebImageOptions(), {}, {}); }
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder) {
  InternalSetImageWithURL(url, std::move(placeholder), GetWebImageOptions(), {}, {});
}
void WebImage::SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options) {
  InternalSetImageWithURL(url, std::move(placeholder), options, {}, {});
}
// The caller's completion replaces the default one, so the texture reaches the target only if that
// completion puts it there.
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

void WebImage::InternalSetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                       WebImageOptions options, ProgressCallback progress,
                                       TextureCompletion completion) {
  // Looked up here as well as in Start, because an image can be set before Start has run.
  FindTarget();
  if (!completion) {
    auto self = weak<WebImage>();
    completion = [self](std::shared_ptr<engine::Texture> texture) {
      if (auto* view = self.get()) view->SetTexture(std::move(texture));
    };
  }
  // The placeholder goes through the same completion as the result, so a caller's completion can
  // run twice: at once with the placeholder, later with the download.
  if (placeholder) completion(placeholder);
  RequestBytes(url, options, std::move(progress),
               [this, completion](const std::optional<WebImageDownloaderError>& error, const WebImageManager::Bytes& bytes) {
                 // On an error the completion is not called again, so a placeholder stays in view.
                 if (error) {
                   Vorl::Logg::LogWarning(error->description);
                   OnLoadingError.Invoke(*error);
                   return;
                 }
                 // Missing or undecodable bytes end the request here, with neither event nor
                 // completion.
                 auto texture = bytes ? TextureFromData(*bytes) : nullptr;
                 if (!texture) return;
                 // The size is announced before the texture is handed over, so listeners can adapt
                 // their layout first.
                 OnImageSizeReady.Invoke(
                     engine::Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())));
                 completion(texture);
               });
}

// The ordinary picture decoder is tried first; only bytes it refuses go to the GIF decoder, of
// which one frame is used as a still picture.
std::shared_ptr<engine::Texture> WebImage::TextureFromData(const std::string& bytes) {
  if (auto texture = engine::Texture::FromImageBytes(bytes)) return texture;
  GifDecoder decoder;
  if (decoder.Read(std::make_shared<const std::string>(bytes)) != GifDecoder::Status::Ok) return nullptr;
  // The contents may be read only after Read returned Ok, and must be read before the current
  // frame is asked for.
  decoder.ReadContents(false);
  const auto& frame = decoder.GetCurrentFrame();
  if (!frame.data) return nullptr;
  auto texture = engine::Texture::Create(decoder.GetImageWidth(), decoder.GetImageHeight());
  // The frame's pixels are taken as they are, without conversion, so they must fit the new
  // texture's format and size; if they are refused the result is null.
  if (!texture->LoadRawTextureData(std::string_view(reinterpret_cast<const char*>(frame.bytes()), frame.byteSize())))
    return nullptr;
  return texture;
}

void WebImage::SetTexture(std::shared_ptr<engine::Texture> texture) { ShowOnTarget(std::move(texture)); }
