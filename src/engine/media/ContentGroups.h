#pragma once
#include <memory>
#include <string>

namespace engine {


// A picture cut from one of the app's sprite atlases.
struct Sprite {
  std::string name;
  // What an Image shows it by: a picture file of the assets ("SpriteAtlases/LobbyHDPI/button.png").
  std::string source;
  // The picture's fixed edges in pixels for a nine-slice draw (all 0: none). An atlas folder
  // lists them in its "borders.json": {"name": [left, top, right, bottom], ...}.
  float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
  bool hasBorder() const { return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0; }
};

// The downloadable content groups: sprites are found by key, "<atlas path>[<sprite name>]",
// e.g. "Assets/SpriteAtlases/LobbyHDPI.spriteatlas[button]". A downloaded group registers its
// sprites; without a registration the key is looked up as a file of the assets folder
// (VORL_ASSETS): SpriteAtlases/LobbyHDPI/button.png. Main thread only.
class ContentGroups {
 public:
  // Waits for the sprite (the files are local, so it returns at once); null when there is none.
  static std::shared_ptr<const Sprite> LoadSpriteSync(const std::string& key);
  static void RegisterSprite(const std::string& key, std::shared_ptr<const Sprite> sprite);
  static void ClearRegistrations();
  static int loadCount();
};

}  // namespace engine
