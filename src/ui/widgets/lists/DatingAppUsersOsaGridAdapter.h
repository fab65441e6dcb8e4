#pragma once
// The grid of matched players (the room's change-room menu): one cell per player, made from the
// grid's cell template under the grid, pressing a cell reports its player.

#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/ClansContactsRecords.h"

namespace Vorl::Widgets {

// What a cell template's component offers the grid.
class IMatchedProfileCell {
 public:
  virtual ~IMatchedProfileCell() = default;
  virtual void Init(const Network::MatchedProfileData& profile, std::function<void(const Network::MatchedProfileData&)> onPressed) = 0;
};

class DatingAppUsersOsaGridAdapter : public engine::Component {
 public:
  using OnItemPressed = std::function<void(const Network::MatchedProfileData&)>;

  void Initialize(OnItemPressed onItemPressed) { _onItemPressed = std::move(onItemPressed); }
  void ClearData();
  void SetItems(const std::vector<Network::MatchedProfileData>& profiles);
  int count() const { return static_cast<int>(_cells.size()); }
  const std::vector<engine::SceneObject*>& cells() const { return _cells; }

 private:
  OnItemPressed _onItemPressed;
  std::vector<engine::SceneObject*> _cells;
};

}  // namespace Vorl::Widgets
