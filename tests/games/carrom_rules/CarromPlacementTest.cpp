/*
 * Checks that a burst of striker places within one tick does not cause a burst of states. Two
 * counting connections stand in for the players, the first player's places go into the session as
 * raw requests, and the container sends states when it is ticked. The counts are compared before
 * and after the second tick.
 */
#include <gtest/gtest.h>

#include "CarromRulesFixture.h"
#include "games/session/ServerGameContainer.h"
#include "support/TestSupport.h"

using namespace carromtest;

namespace {

using Vorl::Session::ByteWriter;
using Vorl::Session::DeliveryMethod;

// One player's connection on the server: the states written to it are counted, not sent.
struct CountingWriter final : Vorl::Session::IConnectionWriter {
  CountingWriter(int& states, Vorl::Session::PeerId peer) : states(states), peer(peer) {}
  // Adds one for a reliable sequenced message, which is how states are sent, and zero for any
  // other kind.
  void Send(const ByteWriter&, DeliveryMethod delivery) override { states += delivery == DeliveryMethod::ReliableSequenced; }
  Vorl::Session::PeerId Peer() const override { return peer; }
  // Refers to a counter in the test, because the session takes ownership of the writer and the
  // test keeps no pointer to it.
  int& states;
  Vorl::Session::PeerId peer;
};

class CarromPlaceSync : public vorltest::EngineTest {};

// A dragging player sends a place every frame: the players get one state a tick, the tick's own,
// with the last place in it.
TEST_F(CarromPlaceSync, ThePlacesOfATickGoOutAsItsOneState) {
  const GameGuid first = Guid(0xA0), second = Guid(0xA1);
  Vorl::Session::ServerUdpSession session(Guid(0x5E), Guid(0x5F), {first, second}, {});
  Vorl::Session::NetWriterPool pool{4, 5000};
  Vorl::Session::GameRulesProvider provider(GameRulesTable());
  auto rules = std::static_pointer_cast<CarromGameRulesV1>(provider.Get("carrom", "carrom", 1));
  ASSERT_TRUE(rules->Initialize("{}", "carrom", Guid(0x5E)));
  Vorl::Session::ServerGameContainer container(session, rules, {}, {}, pool, nullptr);
  int states[2] = {0, 0};
  session.OnConnect(first, std::make_unique<CountingWriter>(states[0], 1));
  session.OnConnect(second, std::make_unique<CountingWriter>(states[1], 2));
  // The first tick sends each player the opening state, so counting goes on from one.
  container.Tick(0.0);
  ASSERT_EQ(states[1], 1);
  for (int i = 0; i < 20; ++i) {
    ByteWriter w;
    // The type id comes before the body, since the receiver needs it to choose the message to
    // read.
    w.PutUShort(static_cast<uint16_t>(rules->Protocol.TypeId<CarromPlaceStrikerMessage>()));
    CarromPlaceStrikerMessage place;
    // Runs from -0.5 to -0.5 + 0.05 * 19 = 0.45, so each request moves the striker and the last
    // one can be told from the others.
    place.LocalPositionOnLine = -0.5f + 0.05f * static_cast<float>(i);
    place.Serialize(w);
    Vorl::Session::ByteReader r(w.Data(), w.Length());
    session.OnRequest(first, 1, r);
  }
  EXPECT_EQ(states[0], 1) << "no state for each place";
  EXPECT_EQ(states[1], 1);
  // The rules have already applied the place although no state has gone out; just the sending
  // waits for the tick.
  const auto placed = rules->GetPiecePosition(StrikerId);
  ASSERT_TRUE(placed.has_value());
  EXPECT_EQ(*placed, BoardGeometry::StrikerPosition(rules->Parameters(), PlayerSide::Bottom, -0.5f + 0.05f * 19))
      << "the last place holds";
  container.Tick(0.25);
  EXPECT_EQ(states[0], 2);
  EXPECT_EQ(states[1], 2) << "the tick's state carries it";
  container.Dispose();
}

}  // namespace
