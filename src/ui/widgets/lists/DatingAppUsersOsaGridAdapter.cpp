/*
 * Rebuilds a grid of profile cells from scratch on each SetItems call. The old cells are destroyed
 * first, so a missing template leaves the grid empty. A new cell gets the press handler held at
 * that moment, so Initialize has to come before SetItems for presses to be reported.
 */
#include "ui/widgets/lists/DatingAppUsersOsaGridAdapter.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"

namespace Vorl::Widgets {

namespace {
const bool kDatingAppUsersOsaGridAdapterRegistered = [] {
  if (!engine::ComponentRegistry::Has("DatingAppUsersOsaGridAdapter"))
    engine::ComponentRegistry::Register<DatingAppUsersOsaGridAdapter>("DatingAppUsersOsaGridAdapter");
  return true;
}();

IMatchedProfileCell* CellOf(engine::SceneObject* object) {
  for (engine::Component* component : object->components())
    if (auto* cell = dynamic_cast<IMatchedProfileCell*>(component)) return cell;
  return nullptr;
}
}  // namespace

void DatingAppUsersOsaGridAdapter::ClearData() {
  for (engine::SceneObject* cell : _cells) engine::SceneObject::Destroy(cell);
  _cells.clear();
}

void DatingAppUsersOsaGridAdapter::SetItems(const std::vector<Network::MatchedProfileData>& profiles) {
  ClearData();
  engine::SceneObject* cellTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_cellPrefab");
  if (!cellTemplate) {
    Logg::LogError("[DatingAppUsersOsaGridAdapter] The grid has no cell template \"_cellPrefab\"");
    return;
  }
  for (const auto& profile : profiles) {
    engine::SceneObject* object = engine::Instantiate(cellTemplate, sceneObject());
    if (!object) continue;
    object->SetActive(true);
    // An object without a component that offers the cell interface is still shown and counted,
    // just not filled.
    if (IMatchedProfileCell* cell = CellOf(object)) cell->Init(profile, _onItemPressed);
    _cells.push_back(object);
  }
}

}  // namespace Vorl::Widgets
