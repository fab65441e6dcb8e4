#pragma once
// A carrom match on the server side of the rules, driven through the rules' protocol as a game
// server's network hands it the players' packets.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/GameRules.h"

namespace carromtest {

using namespace Vorl::Carrom;
using Vorl::Session::GameGuid;

inline GameGuid Guid(uint8_t tag) {
  GameGuid g;
  for (auto& b : g.bytes) b = tag;
  return g;
}

template <class Message>
bool Deliver(Vorl::Session::BaseGameProtocol& protocol, const GameGuid& from, const Message& message) {
  Vorl::Session::ByteWriter w;
  w.PutUShort(static_cast<uint16_t>(protocol.TypeId<Message>()));
  message.Serialize(w);
  Vorl::Session::ByteReader r(w.Data(), w.Length());
  return protocol.HandleMessageOnServer(from, r);
}

struct Match {
  std::shared_ptr<CarromGameRulesV1> rules;
  GameGuid players[4] = {Guid(0xA0), Guid(0xA1), Guid(0xA2), Guid(0xA3)};

  explicit Match(const std::string& settings = "{}", int playerCount = 2, int bots = 0) {
    Vorl::Session::GameRulesProvider provider(GameRulesTable());
    rules = std::static_pointer_cast<CarromGameRulesV1>(provider.Get("carrom", "carrom", 1));
    const bool initialised = rules->Initialize(settings, "carrom", Guid(0x5E));
    if (!initialised) return;
    for (int i = 0; i < playerCount; ++i) rules->AddPlayer(players[i], i >= playerCount - bots);
    rules->StartGame();
  }

  // Only these pieces on the board (the striker stays where it is).
  void Board(std::initializer_list<std::pair<int32_t, Vorl::Carrom::Physics::Vector2>> pieces) {
    for (int32_t id = 1; id <= rules->MaxPieceId(); ++id) rules->ForcePiecePos(id, std::nullopt);
    for (const auto& [id, p] : pieces) rules->ForcePiecePos(id, p);
  }

  // The start layout moved into the top left corner, away from the shots of the tests, with the
  // pieces of `away` off the board and those of `placed` where they are given.
  void Cluster(std::initializer_list<int32_t> away,
               std::initializer_list<std::pair<int32_t, Vorl::Carrom::Physics::Vector2>> placed = {}) {
    Vorl::Carrom::Physics::CarromPhysics start(rules->Parameters(), true);
    for (int32_t id = 1; id <= rules->MaxPieceId(); ++id)
      rules->ForcePiecePos(id, start.GetPieceById(id)->Position + Vorl::Carrom::Physics::Vector2{-1.2f, 1.2f});
    for (int32_t id : away) rules->ForcePiecePos(id, std::nullopt);
    for (const auto& [id, p] : placed) rules->ForcePiecePos(id, p);
  }

  bool Hit(int player, float shift, Vector2f hit) {
    CarromHitStrikerMessage m;
    m.StrikerPlace = shift;
    m.HitVector = hit;
    return Deliver(rules->Protocol, players[player], m);
  }

  void Place(int player, float shift) {
    CarromPlaceStrikerMessage m;
    m.LocalPositionOnLine = shift;
    Deliver(rules->Protocol, players[player], m);
  }

  // A full-strength hit from the player's line at `shift` that sends the piece at `piece` straight
  // at the pocket's centre.
  Vector2f Aim(int player, float shift, Vorl::Carrom::Physics::Vector2 piece, int pocket) const {
    const auto striker = BoardGeometry::StrikerPosition(rules->Parameters(), static_cast<PlayerSide>(player), shift);
    Vorl::Carrom::Physics::Vector2 target;
    float radius = 0;
    rules->GetPocket(pocket, target, radius);
    const auto path = target - piece;
    const float length = std::sqrt(path.x * path.x + path.y * path.y);
    const float reach = (rules->Parameters().colorPieceDiameter + rules->Parameters().strikerPieceDiameter) / 2.0f;
    const auto contact = piece - path * (reach / length);
    const auto toContact = contact - striker;
    const float l = std::sqrt(toContact.x * toContact.x + toContact.y * toContact.y);
    return {toContact.x / l, toContact.y / l};
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) rules->Tick();
  }

  CarromGameStatus Status() const { return rules->Status(); }
};

}  // namespace carromtest
