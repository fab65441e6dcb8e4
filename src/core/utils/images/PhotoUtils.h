#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Texture;
}
namespace Vorl::Network {
struct FileVorl;
}

namespace Vorl::Utils {

// Picking a photo from the device gallery and preparing it for upload. Main thread only; one
// pick at a time (a new pick replaces the callback of the pending one).
class PhotoUtils {
 public:
  using PhotoCallback = std::function<void(const Network::FileVorl& file, bool isGif)>;

  // The pixel length of a photo's shorter side after resizing.
  static constexpr float _allowPhotoSize = 1440;

  // A picked file larger than this is refused unread.
  static constexpr uintmax_t kMaxPickedBytes = uintmax_t{20} << 20;

  // Lets the user pick one image. A GIF (a ".gif" name in any case and GIF bytes) is passed as it
  // is (isGif true); any other PNG or JPEG picture is decoded, resized and re-encoded as JPEG under
  // the picked name. A cancel, a missing, too large, unreadable or undecodable file calls nothing back.
  static void GetPhoto(PhotoCallback callback);

  // JPEG bytes (quality 75) of the texture scaled so that its shorter side is 1440 pixels.
  static std::string ResizePhoto(const engine::Texture& texture);

  // The dialog that explains why the app needs the gallery, shown when permission is missing.
  // The screen framework installs it; until then nothing is shown.
  static void SetGalleryPetitionDialog(std::function<void()> show);

 private:
  static void OnPicked(const std::string& path);
};

}  // namespace Vorl::Utils
