#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/utils/images/WebImageBase.h"

// Shows a picture from a URL on the image of its own scene object, from its own settings when it
// starts. The web image chain delivers only GIF bodies, so the picture is the GIF's first frame
// (PNG and JPEG bodies from the caches show as well).
class WebImage : public WebImageBase {
 public:
  using TextureCompletion = std::function<void(std::shared_ptr<engine::Texture>)>;

  void SetImageWithURL(const std::string& url);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, WebImageOptions options);
  void SetImageWithURL(const std::string& url, TextureCompletion completion);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, ProgressCallback progress);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, TextureCompletion completion);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, WebImageOptions options,
                       ProgressCallback progress);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, WebImageOptions options,
                       TextureCompletion completion);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, ProgressCallback progress,
                       TextureCompletion completion);
  void SetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder, WebImageOptions options,
                       ProgressCallback progress, TextureCompletion completion);
  void SetImage();

  // PNG or JPEG bytes, or a GIF's first frame; none when the bytes are none of them.
  static std::shared_ptr<engine::Texture> TextureFromData(const std::string& bytes);
  void SetTexture(std::shared_ptr<engine::Texture> texture);

 protected:
  void Start() override;

 private:
  void InternalSetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options, ProgressCallback progress, TextureCompletion completion);
};
