/*
 * Turns Carrom's messages and last-move state into bytes and back, and sends a player's placement
 * and hit to the server. The payload is bare floats with no tags, so each writer and its reader
 * must keep the same field order. The readers collect into locals and check Failed() once before
 * assigning, so a failed read leaves the object's old values intact.
 */
#include "games/carrom_rules/CarromProtocol.h"

#include <typeinfo>

namespace Vorl::Carrom {

bool CarromPlaceStrikerMessage::Deserialize(Session::ByteReader& r) {
  const float v = r.GetFloat();
  if (r.Failed()) return false;
  LocalPositionOnLine = v;
  return true;
}

void CarromHitStrikerMessage::Serialize(Session::ByteWriter& w) const {
  w.PutFloat(StrikerPlace);
  w.PutFloat(HitVector.x);
  w.PutFloat(HitVector.y);
}

bool CarromHitStrikerMessage::Deserialize(Session::ByteReader& r) {
  const float place = r.GetFloat();
  const float x = r.GetFloat();
  const float y = r.GetFloat();
  if (r.Failed()) return false;
  StrikerPlace = place;
  HitVector = {x, y};
  return true;
}

void CarromProtocolV1::RegisterProtocolTypes() {
  // Each factory hands out a pointer to a member, so the protocol must outlive its registrations,
  // and a later message of the same type reuses the same object. Outgoing messages have their own
  // members, so a send cannot overwrite a received one.
  RegisterType<CarromPlaceStrikerMessage>([this] { return &_placeInstance; });
  RegisterType<CarromHitStrikerMessage>([this] { return &_hitInstance; });
}

void CarromProtocolV1::SendPlaceStriker(float localPositionOnLine) {
  _placeOut.LocalPositionOnLine = localPositionOnLine;
  SendToServer(_placeOut, Session::DeliveryMethod::ReliableSequenced);
}

void CarromProtocolV1::SendHitStriker(float strikerPlace, Vector2f hit) {
  _hitOut.StrikerPlace = strikerPlace;
  _hitOut.HitVector = hit;
  SendToServer(_hitOut, Session::DeliveryMethod::ReliableOrdered);
}

void LastMoveStateField::Serialize(Session::ByteWriter& w) const {
  w.PutFloat(StrikerPosition.x);
  w.PutFloat(StrikerPosition.y);
  w.PutFloat(StrikerHit.x);
  w.PutFloat(StrikerHit.y);
}

bool LastMoveStateField::Deserialize(Session::ByteReader& r) {
  const float px = r.GetFloat();
  const float py = r.GetFloat();
  const float hx = r.GetFloat();
  const float hy = r.GetFloat();
  if (r.Failed()) return false;
  StrikerPosition = {px, py};
  StrikerHit = {hx, hy};
  return true;
}

std::unique_ptr<Session::BaseGameStateField> LastMoveStateField::Clone() const {
  return std::make_unique<LastMoveStateField>(StrikerPosition, StrikerHit);
}

void LastMoveStateField::CopyTo(Session::BaseGameStateField& other) const {
  // An exact type match makes the static_cast valid; a field of another type is left unchanged,
  // with no error.
  if (typeid(other) != typeid(LastMoveStateField)) return;
  auto& target = static_cast<LastMoveStateField&>(other);
  target.StrikerPosition = StrikerPosition;
  target.StrikerHit = StrikerHit;
}

namespace {

bool Near(Vector2f a, Vector2f b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  // Compares squared distance, so points closer than about 0.00001 count as equal. A NaN
  // coordinate makes this false, even against itself.
  return dx * dx + dy * dy < 9.99999944e-11f;
}

}  // namespace

bool LastMoveStateField::Equals(const Session::BaseGameStateField& other) const {
  if (typeid(other) != typeid(LastMoveStateField)) return false;
  const auto& o = static_cast<const LastMoveStateField&>(other);
  return Near(StrikerPosition, o.StrikerPosition) && Near(StrikerHit, o.StrikerHit);
}

}  // namespace Vorl::Carrom
