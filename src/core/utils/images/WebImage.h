#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/images/WebImageDownloaderError.h"
#include "core/utils/images/WebImageManager.h"
#include "core/utils/images/WebImageOptions.h"
#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

// Shows a picture from a URL on the image of its own scene object, from its own settings when it
// starts. The web image chain delivers only GIF bodies, so the picture is the GIF's first frame
// (PNG and JPEG bodies from the caches show as well).
class WebImage : public engine::Component {
 public:
  enum class LoadingIndicatorType { None = 0, RoundedRect = 1, Circle = 2, Circles = 3 };
  using ProgressCallback = std::function<void(float)>;
  using TextureCompletion = std::function<void(std::shared_ptr<engine::Texture>)>;

  std::string imageURL;
  std::shared_ptr<engine::Texture> placeholderImage;
  bool preserveAspect = false;
  bool autoDownload = true;
  bool memoryCache = false;
  bool diskCache = true;
  bool showLoadingIndicator = true;
  engine::GameObject* loadingIndicator = nullptr;
  // Carried for the indicator's look; the loading logic does not read them.
  LoadingIndicatorType loadingIndicatorType = LoadingIndicatorType::None;
  float loadingIndicatorScale = 1.0f;
  engine::Color loadingIndicatorColor = engine::Color::black();

  // The picture's width and height; the error of a failed load.
  Vorl::Utils::Event<engine::Vector2> OnImageSizeReady;
  Vorl::Utils::Event<WebImageDownloaderError> OnLoadingError;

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

  WebImageOptions GetWebImageOptions() const;
  // PNG or JPEG bytes, or a GIF's first frame; none when the bytes are none of them.
  static std::shared_ptr<engine::Texture> TextureFromData(const std::string& bytes);
  void SetTexture(std::shared_ptr<engine::Texture> texture);

  int requesterId() const { return _requesterId; }

 protected:
  void Start() override;

 private:
  void FindTarget();
  void InternalSetImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options, ProgressCallback progress, TextureCompletion completion);
  void ShowIndicator(bool show, WebImageOptions options);

  engine::Image* _targetComponent = nullptr;
  int _targetMaterial = 0;
  int _requesterId = WebImageManager::NewRequesterId();
};
