/*
 * Turns a sprite path into an atlas key and loads the sprite from the content groups. Reading,
 * setting a path and reloading all end in the static LoadSprite, which fills in the screen density
 * and takes the group and name from the path's parts. The member functions cache the result and
 * raise onSpriteChanged, even when the result is none.
 */
#include "core/utils/images/SpriteRef.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/BuildLook.h"
#include "engine/media/ContentGroups.h"

namespace {

void ReplaceAllInSprite(std::string& text, const std::string& from, const std::string& to) {
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), from, to);
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

std::shared_ptr<const engine::Sprite> SpriteRef::sprite() {
  if (!_sprite) LoadSprite();
  return _sprite;
}

// Leaves the path as it is: after setting null, the next read loads the path's sprite again.
void SpriteRef::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
  _sprite = std::move(sprite);
  onSpriteChanged.Invoke();
}

void SpriteRef::SetPath(std::string path) {
  _path = std::move(path);
  LoadSprite();
}

// If the lookup throws, the old sprite stays and no event is raised, though SetPath has already
// stored the new path.
void SpriteRef::LoadSprite() {
  _sprite = LoadSprite(_path);
  onSpriteChanged.Invoke();
}

std::pair<std::string, std::string> SpriteRef::GetGroupAndNameFromPath(const std::string& processedPath) {
  std::string path = processedPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (parts.size() < 3) return {"", ""};
  std::string group = parts[parts.size() - 3];
  // Per-app pictures have one atlas per app: with the short name "abc", group "Lobby" becomes
  // "abc_Lobby".
  if (processedPath.find(IMAGES_PER_APP_FOLDER) != std::string::npos) {
    const Vorl::Utils::IBuildLook* look = Vorl::Utils::IBuildLook::Current();
    group = (look ? look->ShortAppName() : std::string()) + "_" + group;
  }
  std::string name = parts.back();
  ReplaceAllInSprite(name, ".png", "");
  return {group, name};
}

std::shared_ptr<const engine::Sprite> SpriteRef::LoadSprite(const std::string& path) {
  const std::string density = Vorl::Utils::Resolution::currentBuildInName();
  std::string processed = path;
  std::string densityFolder = "/";
  densityFolder.append(density).append("/");
  ReplaceAllInSprite(processed, "/{resolution}/", densityFolder);
  if (!isBundleReady) return nullptr;
  try {
    if (processed.empty()) return nullptr;
    const auto [group, name] = GetGroupAndNameFromPath(processed);
    if (group.empty() || name.empty()) return nullptr;
    // For group "Lobby", name "button" and density "hdpi" the key is
    // "Assets/SpriteAtlases/LobbyHDPI.spriteatlas[button]".
    std::string key = ATLASES_PATH;
    key.append("/").append(group).append(Upper(density)).append(".spriteatlas[").append(name).append("]");
    auto sprite = engine::ContentGroups::LoadSpriteSync(key);
#ifndef NDEBUG
    if (!sprite) Vorl::Logg::LogError("Sprite not loaded: " + key);
#endif
    return sprite;
  } catch (const std::exception& e) {
    Vorl::Logg::LogError("Exception while loading at path:" + processed + " Exception:" + e.what());
    throw;
  }
}
