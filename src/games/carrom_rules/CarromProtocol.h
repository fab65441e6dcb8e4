#pragma once
// Carrom's two messages on top of the session protocol (ids 6 and 7) and its own state field.

#include "games/session/GameProtocol.h"
#include "games/session/GameState.h"

namespace Vorl::Carrom {

using Session::Vector2f;

// Where on the line the player puts the striker (-1 .. 1).
class CarromPlaceStrikerMessage final : public Session::GameMessage {
 public:
  static constexpr const char* kTypeName = "CarromPlaceStrikerMessage";
  float LocalPositionOnLine = 0.0f;
  void Serialize(Session::ByteWriter& w) const override { w.PutFloat(LocalPositionOnLine); }
  bool Deserialize(Session::ByteReader& r) override;
  int FixedPayloadSize() const override { return 4; }
};

// A hit: the striker's place on the line and the relative hit vector (length 1 = full strength).
class CarromHitStrikerMessage final : public Session::GameMessage {
 public:
  static constexpr const char* kTypeName = "CarromHitStrikerMessage";
  float StrikerPlace = 0.0f;
  Vector2f HitVector;
  void Serialize(Session::ByteWriter& w) const override;
  bool Deserialize(Session::ByteReader& r) override;
  int FixedPayloadSize() const override { return 12; }
};

class CarromProtocolV1 final : public Session::BaseGameProtocol {
 public:
  explicit CarromProtocolV1(Session::GameState& state) : BaseGameProtocol(state) {}
  std::string ClassName() const override { return "CarromProtocolV1"; }

  void SendPlaceStriker(float localPositionOnLine);
  void SendHitStriker(float strikerPlace, Vector2f hit);

 protected:
  void RegisterProtocolTypes() override;

 private:
  CarromPlaceStrikerMessage _placeInstance;
  CarromHitStrikerMessage _hitInstance;
  CarromPlaceStrikerMessage _placeOut;
  CarromHitStrikerMessage _hitOut;
};

// The striker's place and the hit of the last move.
class LastMoveStateField final : public Session::BaseGameStateField {
 public:
  LastMoveStateField() = default;
  LastMoveStateField(Vector2f strikerPosition, Vector2f strikerHit)
      : StrikerPosition(strikerPosition), StrikerHit(strikerHit) {}

  Vector2f StrikerPosition;
  Vector2f StrikerHit;

  void Serialize(Session::ByteWriter& writer) const override;
  bool Deserialize(Session::ByteReader& reader) override;
  std::unique_ptr<Session::BaseGameStateField> Clone() const override;
  void CopyTo(Session::BaseGameStateField& other) const override;
  bool Equals(const Session::BaseGameStateField& other) const override;
};

}  // namespace Vorl::Carrom
