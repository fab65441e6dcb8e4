#pragma once
// The gift flights of the room over a table other than the bottle one: the table tells where its
// seated players sit, the room's gift animator plays the room's gifts between those seats while
// the table shows. The room registers the flights; a table asks for them through its
// collaborators.

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::UI {

class ITableGiftSeats {
 public:
  struct Seat {
    // The seat's number at the table.
    int position = -1;
    // Where flights start and land.
    engine::RectTransform* place = nullptr;
    Widgets::PlayerIcon* icon = nullptr;
  };
  // The seat of that player; none when the player sits nowhere at the table.
  virtual std::optional<Seat> GiftSeatOf(uint64_t userId) const = 0;

 protected:
  ~ITableGiftSeats() = default;
};

class ITableGiftFlights {
 public:
  struct Flight {
    int from = -1;
    int to = -1;
    uint32_t giftId = 0;
  };
  // Plays the room's gifts between `seats` on `layer` while the layer shows; the flights end
  // with the layer. `seats` must outlive the layer. Attaching the same layer again keeps one.
  virtual void AttachTable(engine::SceneObject* layer, const ITableGiftSeats* seats) = 0;
  // The flights started on `layer` since it was attached, in order.
  virtual std::vector<Flight> StartedFlights(const engine::SceneObject* layer) const = 0;

 protected:
  ~ITableGiftFlights() = default;
};

}  // namespace Vorl::UI
