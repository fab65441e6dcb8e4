#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace Vorl::Utils {

// How the remote pictures, the remote bundles and the layout helpers download from the content
// hosts. The backend's request helper answers it (net/backend/UrlContentRequests.h); the app's
// start-up installs it before the first frame. Until then every download fails, logged.
// Main thread only.
class IContentRequests {
 public:
  using BytesHandler = std::function<void(const std::vector<uint8_t>& body)>;
  using FailedHandler = std::function<void(const std::string& error)>;
  using TextureHandler = std::function<void(const std::shared_ptr<engine::Texture>& texture)>;

  virtual ~IContentRequests() = default;
  // The body of `url`; one of the two handlers runs, once.
  virtual void GetBytes(const std::string& url, BytesHandler done, FailedHandler failed) = 0;
  // The picture at `url`; `done` runs when it has arrived, nothing when the download fails.
  virtual void GetTexture(const std::string& url, TextureHandler done) = 0;

  static void Set(std::shared_ptr<IContentRequests> requests);
  // The installed one, or one whose downloads all fail.
  static IContentRequests& Current();
};

}  // namespace Vorl::Utils
