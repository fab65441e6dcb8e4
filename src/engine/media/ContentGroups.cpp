/*
 * Finds sprites by key. LoadSpriteSync asks the registrations first; an unregistered key is taken
 * apart into an atlas folder and a picture name, and the PNG must exist. The folder's nine-slice
 * borders are read once and kept beside the registrations in one shared static.
 */
#include "engine/media/ContentGroups.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <unordered_map>

#include "engine/ui/Ui.h"

namespace engine {
namespace {

using SpriteBorders = std::unordered_map<std::string, std::array<float, 4>>;

struct GroupRegistry {
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
  // Per atlas folder, its pictures' nine-slice borders, read once.
  std::unordered_map<std::string, SpriteBorders> borders;
  int loads = 0;
};

GroupRegistry& Groups() {
  static GroupRegistry r;
  return r;
}

// The same folder the templates come from, so a picture beside them is found in the running app too.
std::string AssetsRoot() { return Ui::assetsRoot(); }

// The folder's border record; a missing or damaged one (or a damaged entry) gives no borders.
const SpriteBorders& BordersOfAtlas(const std::string& atlas) {
  // The empty record goes in before the file is opened, so a folder without a usable one is not
  // read again. References into an unordered_map survive later inserts, so the result holds until
  // ClearRegistrations.
  auto [it, added] = Groups().borders.try_emplace(atlas);
  if (!added) return it->second;
  QFile file(QString::fromStdString(AssetsRoot() + "/" + atlas + "/borders.json"));
  if (!file.open(QIODevice::ReadOnly)) return it->second;
  const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
  for (auto entry = record.begin(); entry != record.end(); ++entry) {
    const QJsonArray edges = entry.value().toArray();
    if (edges.size() != 4) continue;
    std::array<float, 4> border{};
    bool sound = true;
    for (int i = 0; i < 4; ++i) {
      // A value that is not a number becomes -1 and fails the test below. One bad edge drops the
      // whole entry: [8, 8, "8", 8] gives no border, not three edges.
      const double edge = edges[i].toDouble(-1);
      sound = sound && edges[i].isDouble() && edge >= 0 && edge <= 4096;
      border[static_cast<size_t>(i)] = static_cast<float>(edge);
    }
    if (sound) it->second[entry.key().toStdString()] = border;
  }
  return it->second;
}

}  // namespace

std::shared_ptr<const Sprite> ContentGroups::LoadSpriteSync(const std::string& key) {
  ++Groups().loads;
  // A null registered for a key is returned as it is and hides a file of that key.
  if (auto it = Groups().sprites.find(key); it != Groups().sprites.end()) return it->second;
  // "Assets/SpriteAtlases/LobbyHDPI.spriteatlas[button]" -> SpriteAtlases/LobbyHDPI/button.png
  const size_t open = key.rfind('[');
  // Finding '[' first proves the key is not empty, which back() needs.
  if (open == std::string::npos || key.back() != ']') return nullptr;
  std::string atlas = key.substr(0, open);
  // In the example '[' stands at 42 of 50 characters, so the name has 50 - 42 - 2 = 6.
  const std::string name = key.substr(open + 1, key.size() - open - 2);
  const std::string prefix = "Assets/";
  const std::string suffix = ".spriteatlas";
  if (atlas.rfind(prefix, 0) == 0) atlas = atlas.substr(prefix.size());
  if (atlas.size() > suffix.size() && atlas.compare(atlas.size() - suffix.size(), suffix.size(), suffix) == 0)
    atlas.resize(atlas.size() - suffix.size());
  // Two dots are refused even inside a name such as "a..b", as they could lead the path out of the
  // assets folder.
  if (name.empty() || name.find("..") != std::string::npos || atlas.find("..") != std::string::npos) return nullptr;
  const std::string source = atlas + "/" + name + ".png";
  if (!QFileInfo::exists(QString::fromStdString(AssetsRoot() + "/" + source))) return nullptr;
  Sprite sprite{name, source};
  const SpriteBorders& borders = BordersOfAtlas(atlas);
  if (auto found = borders.find(name); found != borders.end()) {
    sprite.borderLeft = found->second[0];
    sprite.borderTop = found->second[1];
    sprite.borderRight = found->second[2];
    sprite.borderBottom = found->second[3];
  }
  // A new object for each call; only registered sprites are shared between calls.
  return std::make_shared<const Sprite>(std::move(sprite));
}

void ContentGroups::RegisterSprite(const std::string& key, std::shared_ptr<const Sprite> sprite) {
  Groups().sprites[key] = std::move(sprite);
}

void ContentGroups::ClearRegistrations() {
  Groups().sprites.clear();
  // Dropped too, so the next lookup reads borders.json afresh. The load count stays.
  Groups().borders.clear();
}

int ContentGroups::loadCount() { return Groups().loads; }

}  // namespace engine
