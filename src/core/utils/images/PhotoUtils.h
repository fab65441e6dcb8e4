#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/media/Texture.h"

namespace Vorl::Network {
struct FileVorl;
}

namespace Vorl::Utils {

// Picking a photo from the device gallery and preparing it for upload. Main thread only; one
// pick at a time (a new pick replaces the callbacks of the pending one).
//
// Picked files are outside input: the type is told by the bytes' signature (GIF, PNG or JPEG),
// never by the name; a file over kMaxPickedBytes is refused unread; a picture is decoded within
// kPhotoBounds, scaled down only, and never kept at its full size.
class PhotoUtils {
 public:
  using PhotoCallback = std::function<void(const Network::FileVorl& file, bool isGif)>;
  // A picked file that cannot be sent: too large, not a GIF, PNG or JPEG, damaged or unreadable.
  using RefusedCallback = std::function<void()>;

  // The pixel length of a photo's shorter side after resizing, at most.
  static constexpr float _allowPhotoSize = 1440;
  // The longer side's length after resizing, at most.
  static constexpr int kMaxLongSide = 2560;
  static constexpr engine::DecodeBounds kPhotoBounds{static_cast<int>(_allowPhotoSize), kMaxLongSide, 50'000'000, 256};

  // The names the prepared bytes are sent under: the picked file's own name (a person's name, a
  // place, a date) never leaves the device, and the name says what the bytes are.
  static constexpr const char* kJpegUploadName = "photo.jpg";
  static constexpr const char* kGifUploadName = "photo.gif";

  // A picked file larger than this is refused unread.
  static constexpr uintmax_t kMaxPickedBytes = uintmax_t{10} << 20;
  // The text key of the message a refused photo shows.
  static constexpr const char* kRefusedTextKey = "ostrel_photo_incorrect";
  static constexpr const char* kRefusedDefaultText = "Invalid photo, try again";

  // Lets the user pick one image. GIF bytes that decode whole are passed without their metadata
  // (isGif true, see PrepareGif); a PNG or JPEG picture is decoded within kPhotoBounds and
  // re-encoded as JPEG. Each goes under the fixed name of its type. A cancel calls nothing back;
  // a refused file calls `onRefused` when given.
  static void GetPhoto(PhotoCallback callback, RefusedCallback onRefused = {});

  struct Prepared {
    std::string bytes;
    bool isGif = false;
  };
  // The upload bytes of a picture's file contents; none when they are refused (see GetPhoto).
  static std::optional<Prepared> PreparePhoto(std::string_view bytes);
  // A PNG or JPEG picture from outside (a picked file, a downloaded body) decoded within
  // kPhotoBounds; null for more than kMaxPickedBytes, other bytes, or a picture too large.
  static std::shared_ptr<engine::Texture> DecodePicture(std::string_view bytes);
  // GIF bytes as they may be sent: every image decoded within the decoder's canvas and within
  // kMaxGifDecodedPixels, then written again without comment and application blocks (the loop
  // count kept). None for bytes that are no GIF, or one that fails to decode whole.
  static std::optional<std::string> PrepareGif(std::string_view bytes);
  // The pixels a picked GIF may take to decode, its canvas counted once per image.
  static constexpr size_t kMaxGifDecodedPixels = size_t{1} << 28;

  // JPEG bytes (quality 75) of the texture scaled down, never up, within kPhotoBounds.
  static std::string ResizePhoto(const engine::Texture& texture);

  // The dialog that explains why the app needs the gallery, shown when permission is missing.
  // The screen framework installs it; until then nothing is shown.
  static void SetGalleryPetitionDialog(std::function<void()> show);

 private:
  static void OnPicked(const std::string& path);
};

}  // namespace Vorl::Utils
