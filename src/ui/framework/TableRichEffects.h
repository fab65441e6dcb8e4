#pragma once
// The players' large room-enter and room-exit effects over a table other than the bottle one. The
// table lays the room's effects layer out on its screen and tells who takes or leaves a seat; the
// effects player queues and plays each effect the player owns once, while the table shows. The
// effects player registers the service; a table asks for it through its collaborators.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Vorl {
class Profile;
}

namespace Vorl::UI {

class ITableRichEffects {
 public:
  // The table shows: the effects play on `layer` (the room's effects layer) until it hides.
  virtual void ShowTable(engine::SceneObject* layer) = 0;
  // The table hides: what waits goes and a playing effect ends.
  virtual void HideTable(engine::SceneObject* layer) = 0;
  // A player took or left a seat at the table: their rich effect of that kind, if they own one.
  virtual void PlayerEntered(engine::SceneObject* layer, std::shared_ptr<const Profile> profile) = 0;
  virtual void PlayerLeft(engine::SceneObject* layer, std::shared_ptr<const Profile> profile) = 0;
  // A player left the table without an exit effect: their entrance that has not played yet (waiting
  // or still loading) does not play.
  virtual void PlayerGone(engine::SceneObject* layer, uint64_t userId) = 0;
  // The effects started on `layer`, by kind and effect ("RoomEnter_5"), in order.
  virtual std::vector<std::string> PlayedEffects(const engine::SceneObject* layer) const = 0;

 protected:
  ~ITableRichEffects() = default;
};

}  // namespace Vorl::UI
