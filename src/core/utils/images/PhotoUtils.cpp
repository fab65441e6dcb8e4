/*
 * Takes a gallery pick from file path to upload bytes. GetPhoto stores both callbacks in one
 * static slot and opens the picker; OnPicked checks the file's size, reads it and hands the bytes
 * to PreparePhoto, and the outcome goes to Deliver or Refuse, which look the callbacks up in that
 * slot. GIF bytes pass through PrepareGif and stay GIF, other bytes are decoded by DecodePicture
 * and become JPEG. ResizePhoto stands apart and starts from a texture that is already decoded.
 */
#include "core/utils/images/PhotoUtils.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/mapping/FileVorl.h"
#include "core/utils/images/GPUTextureScaler.h"
#include "core/utils/images/GifDecoder.h"
#include "core/utils/log/Logg.h"
#include "platform/GalleryPicker.h"

namespace Vorl::Utils {
namespace fs = std::filesystem;

namespace {

// Neither Deliver nor Refuse clears the callbacks; they stay until the next GetPhoto overwrites
// both.
struct PendingPick {
  PhotoUtils::PhotoCallback onPhoto;
  PhotoUtils::RefusedCallback onRefused;
};

PendingPick& Pending() {
  static PendingPick pick;
  return pick;
}

std::function<void()>& PetitionDialog() {
  static std::function<void()> show;
  return show;
}

// Reads exactly `size` bytes, the size checked beforehand against the cap.
bool ReadExactly(const std::string& path, uintmax_t size, std::string& bytes) {
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open " + path);
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // gcount is what was really read: a file that shrank after its size was taken gives a shorter
    // string, not one padded with zero bytes.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return !bytes.empty();
  } catch (...) {
    Logg::LogCritical(std::current_exception());
    return false;
  }
}

void Refuse(const std::string& why) {
  Logg::LogError(why);
  if (!Pending().onRefused) return;
  // Copied, so a callback that starts a new pick cannot pull itself from under its own call.
  auto refused = Pending().onRefused;
  refused();
}

void Deliver(const PhotoUtils::Prepared& photo) {
  if (!Pending().onPhoto) return;
  auto callback = Pending().onPhoto;
  const char* name = photo.isGif ? PhotoUtils::kGifUploadName : PhotoUtils::kJpegUploadName;
  callback(Network::FileVorl(name, std::vector<uint8_t>(photo.bytes.begin(), photo.bytes.end())), photo.isGif);
}

}  // namespace

void PhotoUtils::SetGalleryPetitionDialog(std::function<void()> show) { PetitionDialog() = std::move(show); }

void PhotoUtils::GetPhoto(PhotoCallback callback, RefusedCallback onRefused) {
  Pending() = PendingPick{std::move(callback), std::move(onRefused)};
  if (!platform::GalleryPicker::CheckPermission()) {
    Logg::LogError("You must get permission to photo album!");
    // Calling an empty std::function throws, so the dialog is tested first.
    if (PetitionDialog()) PetitionDialog()();
    platform::GalleryPicker::RequestPermission();
  }
  platform::GalleryPicker::PickImage("", "image/*", [](const std::string& path) { OnPicked(path); });
}

std::optional<std::string> PhotoUtils::PrepareGif(std::string_view bytes) {
  if (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a") return std::nullopt;
  // The signature proves nothing: the file goes to the server, and on to every player who sees
  // the photo, only when each of its images decodes.
  GifDecoder decoder;
  if (decoder.Read(std::make_shared<const std::string>(bytes)) != GifDecoder::Status::Ok) return std::nullopt;
  // Both sides are widened before multiplying, so the product is not computed in int.
  const size_t canvas = static_cast<size_t>(decoder.GetImageWidth()) * static_cast<size_t>(decoder.GetImageHeight());
  if (canvas == 0) return std::nullopt;
  size_t decoded = 0;
  while (!decoder.AllFramesDecoded) {
    decoder.ReadContents(false);
    if (decoder.status() != GifDecoder::Status::Ok) return std::nullopt;
    // Counted per call, the one that meets the trailer included. A 2048 x 2048 canvas is 2^22
    // pixels, so the 64th call reaches the limit of 2^28 exactly and passes, and the 65th is
    // refused.
    decoded += canvas;
    if (decoded > kMaxGifDecodedPixels) return std::nullopt;
  }
  // A header followed directly by the trailer raises no error but holds no picture.
  if (decoder.GetFrameCount() == 0) return std::nullopt;
  std::string clean = GifDecoder::WithoutMetadata(bytes);
  if (clean.empty()) return std::nullopt;
  return clean;
}

std::optional<PhotoUtils::Prepared> PhotoUtils::PreparePhoto(std::string_view bytes) {
  // Three bytes choose the branch and PrepareGif then checks all six: "GIF88a" is refused there
  // and never tried as a PNG or JPEG.
  if (bytes.substr(0, 3) == "GIF") {
    auto gif = PrepareGif(bytes);
    if (!gif) return std::nullopt;
    return Prepared{std::move(*gif), true};
  }
  auto texture = DecodePicture(bytes);
  if (!texture) return std::nullopt;
  std::string jpeg = texture->EncodeToJPG(75);
  if (jpeg.empty()) return std::nullopt;
  return Prepared{std::move(jpeg), false};
}

std::shared_ptr<engine::Texture> PhotoUtils::DecodePicture(std::string_view bytes) {
  // Repeated here because downloaded bodies arrive without passing OnPicked.
  if (bytes.size() > kMaxPickedBytes) return nullptr;
  return engine::Texture::DecodeWithin(bytes, kPhotoBounds);
}

void PhotoUtils::OnPicked(const std::string& path) {
  if (path.empty()) return;
  std::error_code ec;
  // The error_code overloads report failure without throwing; a folder or a missing file ends here
  // too.
  if (!fs::is_regular_file(path, ec)) {
    Refuse("File not found at " + path);
    return;
  }
  // The size first: a gallery may hold files far larger than any photo, and none is read whole
  // only to be refused.
  const uintmax_t size = fs::file_size(path, ec);
  // `ec` must be tested, as `size` means nothing after a failure. Exactly 10 MiB is still
  // accepted.
  if (ec || size > kMaxPickedBytes) {
    Refuse("Picked file is too large to send: " + path);
    return;
  }
  std::string bytes;
  if (!ReadExactly(path, size, bytes)) {
    Refuse("Picked file cannot be read: " + path);
    return;
  }
  auto photo = PreparePhoto(bytes);
  if (!photo) {
    Refuse("Picked file is not a GIF, PNG or JPEG picture: " + path);
    return;
  }
  Deliver(*photo);
}

std::string PhotoUtils::ResizePhoto(const engine::Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return {};
  int64_t width = texture.width(), height = texture.height();
  engine::Texture::FitWithin(width, height, kPhotoBounds);
  // FitWithin changes the two numbers in place; if they come back unchanged, the texture is
  // encoded directly and spared a resampling.
  if (width == texture.width() && height == texture.height()) return texture.EncodeToJPG(75);
  auto scaled = Merovint::Utils::GPUTextureScaler::Scaled(texture, static_cast<int>(width), static_cast<int>(height),
                                                          engine::FilterMode::Trilinear);
  return scaled->EncodeToJPG(75);
}

}  // namespace Vorl::Utils
