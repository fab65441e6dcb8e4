#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/reactive/Event.h"

namespace engine {
struct Sprite;
}

// A reference to a sprite of the app's atlases by path ("Images/Lobby/{resolution}/button.png"),
// loaded lazily from the downloaded content groups. Until the content group is ready every load
// gives none and the next read tries again. Main thread only.
class SpriteRef {
 public:
  static inline bool isBundleReady = false;
  static constexpr const char* IMAGES_PER_APP_FOLDER = "ImagesPerApp";
  static constexpr const char* ATLASES_PATH = "Assets/SpriteAtlases";

  SpriteRef() = default;
  explicit SpriteRef(std::string path) : _path(std::move(path)) {}

  // The sprite, loaded first when none is loaded yet.
  std::shared_ptr<const engine::Sprite> sprite();
  void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
  const std::string& path() const { return _path; }
  // Stores the path and loads its sprite at once.
  void SetPath(std::string path);
  void LoadSprite();
  operator std::shared_ptr<const engine::Sprite>() { return sprite(); }

  // The atlas lookup; none when the content group is not ready or the path names no sprite.
  static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);
  // ("Lobby", "button") for "Images/Lobby/hdpi/button.png"; two empty texts for fewer than
  // three parts.
  static std::pair<std::string, std::string> GetGroupAndNameFromPath(const std::string& processedPath);

  Vorl::Utils::Event<> onSpriteChanged;

 private:
  std::string _path;
  std::shared_ptr<const engine::Sprite> _sprite;
};
