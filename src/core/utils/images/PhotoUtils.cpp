#include "core/utils/images/PhotoUtils.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/utils/images/GPUTextureScaler.h"
#include "engine/media/Texture.h"
#include "core/mapping/FileVorl.h"
#include "platform/GalleryPicker.h"

namespace Vorl::Utils {
namespace fs = std::filesystem;

namespace {

PhotoUtils::PhotoCallback& OnGetPhoto() {
  static PhotoUtils::PhotoCallback callback;
  return callback;
}

std::function<void()>& PetitionDialog() {
  static std::function<void()> show;
  return show;
}

bool ReadAll(const std::string& path, std::string& bytes) {
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open " + path);
    in.exceptions(std::ios::badbit);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  } catch (...) {
    Logg::LogCritical(std::current_exception());
    return false;
  }
}

bool HasGifName(const fs::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".gif";
}

bool HasGifSignature(const std::string& bytes) { return bytes.rfind("GIF87a", 0) == 0 || bytes.rfind("GIF89a", 0) == 0; }

void Deliver(const std::string& name, const std::string& bytes, bool isGif) {
  if (name.empty() || bytes.empty() || !OnGetPhoto()) return;
  // Copied, so a callback that starts a new pick cannot pull itself from under its own call.
  auto callback = OnGetPhoto();
  callback(Network::FileVorl(name, std::vector<uint8_t>(bytes.begin(), bytes.end())), isGif);
}

}  // namespace

void PhotoUtils::SetGalleryPetitionDialog(std::function<void()> show) { PetitionDialog() = std::move(show); }

void PhotoUtils::GetPhoto(PhotoCallback callback) {
  OnGetPhoto() = std::move(callback);
  if (!platform::GalleryPicker::CheckPermission()) {
    Logg::LogError("You must get permission to photo album!");
    if (PetitionDialog()) PetitionDialog()();
    platform::GalleryPicker::RequestPermission();
  }
  platform::GalleryPicker::PickImage("", "image/*", [](const std::string& path) { OnPicked(path); });
}

void PhotoUtils::OnPicked(const std::string& path) {
  if (path.empty()) return;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Logg::LogError("File not found at " + path);
    return;
  }
  // The size first: a gallery may hold files far larger than any photo, and none is read whole
  // only to be refused.
  const uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxPickedBytes) {
    Logg::LogError("Picked file is too large to send: " + path);
    return;
  }
  const std::string name = fs::path(path).filename().string();
  std::string bytes;
  if (!ReadAll(path, bytes)) return;
  // A GIF goes as it is, so its bytes must be one; anything else is decoded, which checks them.
  if (HasGifName(path) && HasGifSignature(bytes)) {
    Deliver(name, bytes, true);
    return;
  }
  auto texture = engine::Texture::FromImageBytes(bytes);
  if (!texture) return;
  Deliver(name, ResizePhoto(*texture), false);
}

std::string PhotoUtils::ResizePhoto(const engine::Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return {};
  // The exact ratio in integers: through a float aspect 1000 x 3000 would come out 4319 high.
  const int64_t w = texture.width(), h = texture.height();
  const auto side = static_cast<int64_t>(_allowPhotoSize);
  const int width = static_cast<int>(w <= h ? side : side * w / h);
  const int height = static_cast<int>(w <= h ? side * h / w : side);
  auto scaled = Merovint::Utils::GPUTextureScaler::Scaled(texture, width, height, engine::FilterMode::Trilinear);
  return scaled->EncodeToJPG(75);
}

}  // namespace Vorl::Utils
