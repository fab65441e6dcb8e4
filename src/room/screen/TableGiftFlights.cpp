/*
 * Puts a gift flight stream on a table's layer and reports the flights it has started. The stream
 * is a component of the layer, looked up on each call, so this class holds no state.
 */
#include "room/screen/TableGiftFlights.h"

#include "room/screen/FieldGiftAnimator.h"

namespace Vorl::Room {

void TableGiftFlights::AttachTable(engine::SceneObject* layer, const UI::ITableGiftSeats* seats) {
  if (!layer || !seats) return;
  // Attaching again reuses the component and only passes the new seats.
  FieldGiftAnimator* flights = layer->FindComponent<FieldGiftAnimator>();
  if (!flights) flights = layer->MakeComponent<FieldGiftAnimator>();
  flights->SetupSeats(seats);
}

std::vector<UI::ITableGiftFlights::Flight> TableGiftFlights::StartedFlights(const engine::SceneObject* layer) const {
  std::vector<Flight> out;
  if (const FieldGiftAnimator* flights = layer ? layer->FindComponent<FieldGiftAnimator>() : nullptr)
    for (const FieldGiftAnimator::Flight& flight : flights->startedFlights()) out.push_back({flight.from, flight.to, flight.giftId});
  return out;
}

}  // namespace Vorl::Room
