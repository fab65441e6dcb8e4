/*
 * Looks photos up in place inside the story's configuration, so a pointer from here edits the
 * shared record itself and there is no second copy to keep in step. Opening a photo marks that
 * record and queues its id; a report reads the queue, and ForgetReported trims it afterwards. Both
 * ways of changing a photo end in onPhotoUpdated, raised after the record has changed.
 */
#include "games/story/PhotoGalleryStgService.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"

namespace Vorl {

const char* StgPhotoShowPlaceName(StgPhotoShowPlaces place) {
  return place == StgPhotoShowPlaces::FromSceneEnd ? "FromSceneEnd" : "FromGallery";
}

const char* StgPhotoSizeName(StgPhotoSize size) {
  switch (size) {
    case StgPhotoSize::Small: return "Small";
    case StgPhotoSize::Big: return "Big";
    default: return "Middle";
  }
}

bool PhotoGalleryStgService::isActive() const {
  return GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>() && photos() != nullptr;
}

std::vector<Config::StgPhotoData>* PhotoGalleryStgService::photos() const {
  // The pointer returned does not keep the configuration alive, since the shared pointer ends with
  // this call: use it at once and do not store it.
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  return config && config->galleryPhotos ? &*config->galleryPhotos : nullptr;
}

size_t PhotoGalleryStgService::newPhotosCount() const {
  size_t count = 0;
  if (const auto* list = photos())
    for (const auto& photo : *list) count += photo.isNew ? 1 : 0;
  return count;
}

Config::StgPhotoData* PhotoGalleryStgService::GetPhotoById(const std::string& photoId) const {
  auto* list = photoId.empty() ? nullptr : photos();
  if (!list) return nullptr;
  for (auto& photo : *list)
    if (photo.photoId == photoId) return &photo;
  return nullptr;
}

void PhotoGalleryStgService::SetPhotoAsViewedLocal(const std::string& photoId) {
  Config::StgPhotoData* photo = GetPhotoById(photoId);
  if (!photo) return;
  _viewedPhotoIds.push_back(photoId);
  photo->SetViewed();
  onPhotoUpdated.Invoke(*photo);
}

void PhotoGalleryStgService::ForgetReported(const std::vector<std::string>& ids) {
  // Erases one entry per reported id: with a, b, a queued and a, b reported, the later a stays.
  for (const auto& id : ids)
    if (auto at = std::find(_viewedPhotoIds.begin(), _viewedPhotoIds.end(), id); at != _viewedPhotoIds.end()) _viewedPhotoIds.erase(at);
}

void PhotoGalleryStgService::UpdatePhotoData(const Config::StgPhotoData& data) {
  Config::StgPhotoData* photo = GetPhotoById(data.photoId);
  if (!photo) {
    Logg::LogError("[PhotoGalleryStgService] Failed to update photo data with id: " + data.photoId + ". Data not Found");
    return;
  }
  photo->SetData(data);
  onPhotoUpdated.Invoke(*photo);
}

}  // namespace Vorl
