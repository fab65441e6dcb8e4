#pragma once
// The room's gift flights over another table: a flight stream of the bottle room's kind on the
// table's layer, flying between the table's seats.

#include "ui/framework/TableGiftFlights.h"

namespace Vorl::Room {

class TableGiftFlights final : public UI::ITableGiftFlights {
 public:
  void AttachTable(engine::SceneObject* layer, const UI::ITableGiftSeats* seats) override;
  std::vector<Flight> StartedFlights(const engine::SceneObject* layer) const override;
};

}  // namespace Vorl::Room
