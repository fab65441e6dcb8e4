#pragma once
#include <string>
#include <vector>

#include "core/utils/common/SingletonComponent.h"

namespace engine {
class Graphic;
}

class RemoteRawImage;

namespace Vorl::Widgets {

// A scene-wide stack of remote pictures, filled at start and trimmed when a room view resets.
class ImagesPool : public Merovint::Utils::SingletonComponent<ImagesPool> {
 public:
  int _startSize = 50;
  int _targetSize = 300;
  // A returned picture is destroyed when the pool already holds more than this.
  int _maxSize = 1000;

  // An active picture that starts loading url (no fade, full opacity, no callbacks).
  RemoteRawImage* GetAndLoad(const std::string& url);
  void Free(engine::Graphic* graphic);
  void Free(RemoteRawImage* image);
  void Shrink();
  void Reset();
  size_t count() const { return _imagesPool.size(); }

 protected:
  void Start() override;

 private:
  RemoteRawImage* CreateImage();
  void Return(RemoteRawImage* image);

  std::vector<engine::Weak<RemoteRawImage>> _imagesPool;  // last returned on top
};

}  // namespace Vorl::Widgets
