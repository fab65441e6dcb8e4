#include "auth/providers/SocialPhotoRecords.h"

#include <algorithm>
#include <cmath>

#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace Merovint::Socnet {

VORL_RECORD_IMPL(FacebookPhotoLink, FacebookPhoto, OdnoklassnikiPhoto, VkontaktePhotoSize, VkontaktePhoto)

using Vorl::Photo;

Photo ToPhoto(const FacebookPhoto& photo) {
  Photo result(photo.id);
  if (!photo.images) return result;
  struct Row {
    uint32_t size;
    bool (*fits)(const FacebookPhotoLink&, uint32_t);
  };
  auto below = [](const FacebookPhotoLink& l, uint32_t) { return l.height < 131 || l.width < 131; };
  auto equal = [](const FacebookPhotoLink& l, uint32_t s) { return l.height == s || l.width == s; };
  const Row rows[] = {{130, below}, {225, equal}, {320, equal}, {480, equal}, {540, equal}, {960, equal}};
  for (const Row& row : rows) {
    for (const auto& image : *photo.images) {
      if (row.fits(image, row.size)) {
        result.photoData.push_back({row.size, image.source});
        break;
      }
    }
  }
  return result;
}

Photo ToPhoto(const OdnoklassnikiPhoto& photo) {
  Photo result(photo.id);
  const std::pair<uint32_t, const std::optional<std::string>*> rows[] = {
      {128, &photo.pic128x128}, {190, &photo.pic190x190}, {320, &photo.pic320min},
      {480, &photo.pic640x480}, {768, &photo.pic1024x768}};
  for (const auto& [size, field] : rows)
    if (*field) result.photoData.push_back({size, **field});
  return result;
}

Photo ToPhoto(const VkontaktePhoto& photo) {
  Photo result(std::to_string(photo.id));
  if (!photo.sizes) return result;
  for (const auto& size : *photo.sizes) {
    uint32_t pixels = 0;
    if (size.type == "s") pixels = 75;
    else if (size.type == "m") pixels = 130;
    else if (size.type == "x") pixels = 604;
    else if (size.type == "y") pixels = 807;
    else if (size.type == "z") pixels = 1280;
    if (pixels) result.photoData.push_back({pixels, size.url});
  }
  return result;
}

bool ReadFacebookPhoto(const std::string& json, FacebookPhoto& out, std::string& error) {
  return Vorl::Records::ReadJson(json, out, error);
}
bool ReadFacebookPhotos(const std::string& json, std::vector<FacebookPhoto>& out, std::string& error) {
  return Vorl::Records::ReadJson(json, out, error);
}
bool ReadOdnoklassnikiPhoto(const std::string& json, OdnoklassnikiPhoto& out, std::string& error) {
  return Vorl::Records::ReadJson(json, out, error);
}
bool ReadOdnoklassnikiPhotos(const std::string& json, std::vector<OdnoklassnikiPhoto>& out, std::string& error) {
  return Vorl::Records::ReadJson(json, out, error);
}
bool ReadVkontaktePhotos(const std::string& json, std::vector<VkontaktePhoto>& out, std::string& error) {
  return Vorl::Records::ReadJson(json, out, error);
}

uint32_t GetSizeInPixels(const engine::RectTransform& rectTransform) {
  const auto corners = rectTransform.worldCorners();
  float left = corners[0].x, right = corners[0].x;
  for (const auto& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
  }
  // Canvas units to screen pixels.
  const float pixels = std::fabs(right - left) * engine::Ui::canvasScale();
  return static_cast<uint32_t>(pixels);
}

}  // namespace Merovint::Socnet
