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

// What the static and the animated web image share: their settings, the image of their own
// object that shows the picture, the loading indicator, and the request through the web image
// chain under a requester id of their own.
class WebImageBase : public engine::Component {
 public:
  enum class LoadingIndicatorType { None = 0, RoundedRect = 1, Circle = 2, Circles = 3 };
  using ProgressCallback = std::function<void(float)>;

  std::string imageURL;
  std::shared_ptr<engine::Texture> placeholderImage;
  bool preserveAspect = false;
  bool autoDownload = true;
  bool memoryCache = false;
  bool diskCache = true;
  bool showLoadingIndicator = true;
  engine::SceneObject* loadingIndicator = nullptr;
  // Carried for the indicator's look; the loading logic does not read them.
  LoadingIndicatorType loadingIndicatorType = LoadingIndicatorType::None;
  float loadingIndicatorScale = 1.0f;
  engine::Color loadingIndicatorColor = engine::Color::black();

  // The picture's width and height; the error of a failed load.
  Vorl::Utils::Event<engine::Vector2> OnImageSizeReady;
  Vorl::Utils::Event<WebImageDownloaderError> OnLoadingError;

  WebImageOptions GetWebImageOptions() const;
  int requesterId() const { return _requesterId; }

 protected:
  using ResultHandler = std::function<void(const std::optional<WebImageDownloaderError>&, const WebImageManager::Bytes&)>;

  // A raw image is an image too: whichever the object carries shows the picture.
  void FindTarget();
  void ShowIndicator(bool show, WebImageOptions options);
  // Shows `texture` on the target; an image that is not raw also takes `preserveAspect`.
  void ShowOnTarget(std::shared_ptr<engine::Texture> texture);
  // Asks the chain for the bytes at `url` with the indicator up; `onResult` runs with the
  // indicator down, and only while this component lives. An empty URL is warned about and asks
  // for nothing.
  void RequestBytes(const std::string& url, WebImageOptions options, ProgressCallback progress, ResultHandler onResult);

  engine::Image* _targetComponent = nullptr;
  int _targetMaterial = 0;

 private:
  int _requesterId = WebImageManager::NewRequesterId();
};
