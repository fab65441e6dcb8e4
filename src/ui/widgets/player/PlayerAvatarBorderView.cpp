/*
 * Puts a border prefab chosen by id into a container. The table of ids comes from a template
 * value, read on creation unless entries were set before. Initialize empties the container and
 * then adds the match, so an unknown id or a switched-off hall of fame leaves no border.
 */
#include "ui/widgets/player/PlayerAvatarBorderView.h"

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"

namespace Vorl::Room {

std::string AvatarBorderData::GetAvatarBorderTemplate(int id) const {
  for (const auto& info : _avatarBorderInfos)
    if (info.id == id) return info.templatePath;
  return {};
}

AvatarBorderData AvatarBorderData::Parse(const std::string& text) {
  AvatarBorderData data;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(';', at), text.size());
    const std::string entry = text.substr(at, end - at);
    // From "7=A;;x=B;8=C" the entries 7 and 8 remain: the empty piece has no '=', and "x" makes
    // std::stoi throw. Because std::stoi stops at the first non-digit, "7x=A" counts as 7.
    if (const size_t eq = entry.find('='); eq != std::string::npos && eq > 0) {
      try {
        data._avatarBorderInfos.push_back({std::stoi(entry.substr(0, eq)), entry.substr(eq + 1)});
      } catch (const std::exception&) {
        // An entry whose id is not a number is left out.
      }
    }
    // For the last entry `end` is the text's size, so this step passes it and ends the loop.
    at = end + 1;
  }
  return data;
}

void PlayerAvatarBorderView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_avatarBorderData._avatarBorderInfos.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "avatarBorders")) _avatarBorderData = AvatarBorderData::Parse(*table);
}

void PlayerAvatarBorderView::Clear() {
  if (!_container) return;
  // The loop walks a copy of the list, so destroying a child cannot disturb the iteration.
  for (engine::SceneObject* child : std::vector<engine::SceneObject*>(_container->sceneObject()->children()))
    engine::SceneObject::Destroy(child);
}

void PlayerAvatarBorderView::Initialize(int id) {
  // Clearing comes before the early returns, so the last player's border goes even when no new one
  // is made.
  Clear();
  const Vorl::GameConfig* config = Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance() : nullptr;
  if (!config || !config->hallOfFameEnabled() || !config->hallOfFameConfig() || !_container) return;
  const std::string path = _avatarBorderData.GetAvatarBorderTemplate(id);
  if (!path.empty()) engine::Prefabs::Instantiate(path, _container->sceneObject());
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kPlayerAvatarBorderViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::PlayerAvatarBorderView>("PlayerAvatarBorderView");
  return true;
}();
}  // namespace
