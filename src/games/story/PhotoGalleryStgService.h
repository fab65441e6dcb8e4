#pragma once
// The story's photo gallery: the photos of the story's configuration (their states live there),
// the ones opened here and not yet reported, and the changes the server sends.
#include <cstddef>
#include <string>
#include <vector>

#include "core/reactive/Event.h"

namespace Vorl {

namespace Config {
struct StgPhotoData;
}

// Where a photo was pressed or bought: its number goes with the purchase, its name to statistics.
enum class StgPhotoShowPlaces { FromSceneEnd = 0, FromGallery = 1 };
const char* StgPhotoShowPlaceName(StgPhotoShowPlaces place);
// The picture sizes the content host keeps of a photo; the name fills its address's "{size}".
enum class StgPhotoSize { Small = 0, Middle = 1, Big = 2 };
const char* StgPhotoSizeName(StgPhotoSize size);

class PhotoGalleryStgService {
 public:
  Utils::Event<const Config::StgPhotoData&> onPhotoUpdated;

  // The story is on and its configuration lists photos (an empty list counts).
  bool isActive() const;
  // The configuration's photos; null without a configuration.
  std::vector<Config::StgPhotoData>* photos() const;
  size_t newPhotosCount() const;
  const std::vector<std::string>& viewedPhotoIds() const { return _viewedPhotoIds; }
  Config::StgPhotoData* GetPhotoById(const std::string& photoId) const;
  // Opened here: no longer new, and its id goes with the next report.
  void SetPhotoAsViewedLocal(const std::string& photoId);
  // The server's state of a photo the gallery holds; one it does not hold is refused.
  void UpdatePhotoData(const Config::StgPhotoData& data);
  void ClearViewedPhotoCache() { _viewedPhotoIds.clear(); }
  // The ids a report took, once each; ids opened while it was on its way stay for the next one.
  void ForgetReported(const std::vector<std::string>& ids);

 private:
  std::vector<std::string> _viewedPhotoIds;
};

}  // namespace Vorl
