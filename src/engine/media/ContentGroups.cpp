#include "engine/media/ContentGroups.h"

#include <QFileInfo>
#include <unordered_map>

#include "engine/ui/Ui.h"

namespace engine {
namespace {

struct GroupRegistry {
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
  int loads = 0;
};

GroupRegistry& Groups() {
  static GroupRegistry r;
  return r;
}

// The same folder the templates come from, so a picture beside them is found in the running app too.
std::string AssetsRoot() { return Ui::assetsRoot(); }

}  // namespace

std::shared_ptr<const Sprite> ContentGroups::LoadSpriteSync(const std::string& key) {
  ++Groups().loads;
  if (auto it = Groups().sprites.find(key); it != Groups().sprites.end()) return it->second;
  // "Assets/SpriteAtlases/LobbyHDPI.spriteatlas[button]" -> SpriteAtlases/LobbyHDPI/button.png
  const size_t open = key.rfind('[');
  if (open == std::string::npos || key.back() != ']') return nullptr;
  std::string atlas = key.substr(0, open);
  const std::string name = key.substr(open + 1, key.size() - open - 2);
  const std::string prefix = "Assets/";
  const std::string suffix = ".spriteatlas";
  if (atlas.rfind(prefix, 0) == 0) atlas = atlas.substr(prefix.size());
  if (atlas.size() > suffix.size() && atlas.compare(atlas.size() - suffix.size(), suffix.size(), suffix) == 0)
    atlas.resize(atlas.size() - suffix.size());
  if (name.empty() || name.find("..") != std::string::npos || atlas.find("..") != std::string::npos) return nullptr;
  const std::string source = atlas + "/" + name + ".png";
  if (!QFileInfo::exists(QString::fromStdString(AssetsRoot() + "/" + source))) return nullptr;
  return std::make_shared<const Sprite>(Sprite{name, source});
}

void ContentGroups::RegisterSprite(const std::string& key, std::shared_ptr<const Sprite> sprite) {
  Groups().sprites[key] = std::move(sprite);
}

void ContentGroups::ClearRegistrations() { Groups().sprites.clear(); }

int ContentGroups::loadCount() { return Groups().loads; }

}  // namespace engine
