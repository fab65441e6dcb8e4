/*
 * Exercises GameState as an ordered list of fields that is sealed, ticked and then written out
 * whole or as a delta. The tests set field values, call Tick so that changes are stamped with a
 * tick number, and compare the bytes or read them into a state through a ByteReader. A field is
 * known on the wire only by its position, so both ends must add matching fields in the same order
 * before Seal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/session/GameProtocol.h"
#include "games/session/GameState.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl::Session;

// Writes the whole state rather than a delta. The bytes are returned by value because the writer
// that holds them dies with this call.
std::vector<uint8_t> Full(const GameState& s) {
  ByteWriter w;
  s.Serialize(w);
  return w.Bytes();
}

TEST(GameStateFields, TheIndexWidthFollowsTheNumberOfFields) {
  const struct {
    int fields;
    int width;
  } cases[] = {{1, 1}, {255, 1}, {256, 2}, {65535, 2}, {65536, 4}};
  for (const auto& c : cases) {
    std::vector<ByteStateField> fields(static_cast<size_t>(c.fields));
    GameState state;
    for (auto& f : fields) state.AddField(f);
    state.Seal();
    EXPECT_EQ(state.IndexWidth(), c.width) << c.fields;
    // Only the last field changes, so the delta is one index and a one-byte value: with 256 fields
    // that is 2 + 1 = 3 bytes, with 65536 it is 4 + 1 = 5.
    fields.back().Value = 9;
    state.Tick(1);
    ByteWriter w;
    ASSERT_TRUE(state.SerializeDelta(1, w));
    EXPECT_EQ(w.Length(), static_cast<size_t>(c.width + 1)) << c.fields;
  }
}

TEST(GameStateFields, ADeltaHoldsTheFieldsChangedAtOrAfterTheAcknowledgedTick) {
  IntStateField a, b, c;
  GameState state;
  state.AddField(a);
  state.AddField(b);
  state.AddField(c);
  state.Seal();
  a.Value = 1;
  state.Tick(5);
  b.Value = 2;
  state.Tick(7);
  ByteWriter w;
  ASSERT_TRUE(state.SerializeDelta(5, w));
  // The bound is inclusive, so asking from tick 5 still sends a, stamped 5, along with b, stamped
  // 7; c never changed and is left out. Each entry is a one-byte index and then the int in four
  // bytes, lowest first.
  EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0, 1, 0, 0, 0, 1, 2, 0, 0, 0}));
  ByteWriter none;
  EXPECT_FALSE(state.SerializeDelta(8, none));
}

TEST(GameStateFields, ChangeChecksFollowEachTypesEquality) {
  NullableVector2StateField v;
  FloatStateField f(NAN);
  GameState state;
  state.AddField(v);
  state.AddField(f);
  state.Seal();
  v.Value = Vector2f{0, 0};
  state.Tick(1);
  EXPECT_EQ(state.LastChangeTick(0), 1) << "empty to (0, 0) is a change";
  v.Value = Vector2f{0.000001f, 0};
  state.Tick(2);
  EXPECT_EQ(state.LastChangeTick(0), 1) << "a move under 1e-5 is none";
  EXPECT_EQ(state.LastChangeTick(1), 2) << "NaN differs from itself";
  IntStateField i;
  BoolStateField b;
  // Copying into a field of another type must not make the two equal.
  i.CopyTo(b);
  EXPECT_FALSE(i.Equals(b));
}

TEST(GameStateFields, AFullStateRoundTripsAndACollectionChangesWhole) {
  auto make = [] { return std::make_unique<IntStateField>(); };
  CollectionStateField<IntStateField> serverList(make, 4), clientList(make, 4);
  NullableVector2StateField serverV, clientV;
  GameState server, client;
  server.AddField(serverList);
  server.AddField(serverV);
  client.AddField(clientList);
  client.AddField(clientV);
  server.Seal();
  client.Seal();
  // Only the server's list is filled; the client's list gets its two elements from the bytes, made
  // by its own factory.
  serverList.Add(std::make_unique<IntStateField>(3));
  serverList.Add(std::make_unique<IntStateField>(-4));
  serverV.Value = Vector2f{1.5f, -2};
  auto bytes = Full(server);
  ByteReader r(bytes.data(), bytes.size());
  ASSERT_TRUE(client.Deserialize(r));
  ASSERT_EQ(clientList.Count(), 2);
  EXPECT_EQ(clientList[1].Value, -4);
  EXPECT_EQ(clientV.Value, (Vector2f{1.5f, -2}));
  // This tick stamps the list with its two elements already in it, so the move to 2 below can come
  // only from the edit of one element: the list is a single field at index 0.
  server.Tick(1);
  serverList[1].Value = 8;
  server.Tick(2);
  EXPECT_EQ(server.LastChangeTick(0), 2);
}

// Counts and lengths come from the wire: each is checked before anything is read or made.
TEST(GameStateFields, AListOfTheWrongShapeIsRefusedAndLeavesTheFieldsBeforeIt) {
  auto make = [] { return std::make_unique<ByteStateField>(); };
  // The first row reads as index 0, the int 7, index 1, a count of 2, then the elements 5 and 6.
  // In the refused rows the 7 was applied before the bad part was reached, so it stays, while the
  // list keeps no elements.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ok;
    int32_t first;
    int listCount;
  } cases[] = {
      {"two elements", {0, 7, 0, 0, 0, 1, 2, 0, 0, 0, 5, 6}, true, 7, 2},
      {"count above the cap", {0, 7, 0, 0, 0, 1, 5, 0, 0, 0, 1, 2, 3, 4, 5}, false, 7, 0},
      {"negative count", {0, 7, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}, false, 7, 0},
      {"count past the bytes left", {0, 7, 0, 0, 0, 1, 3, 0, 0, 0, 1}, false, 7, 0},
      {"index outside the state", {0, 7, 0, 0, 0, 9, 1}, false, 7, 0},
      {"ends inside a value", {0, 7, 0, 0, 0, 0, 1}, false, 7, 0},
  };
  for (const auto& c : cases) {
    vorltest::LogCapture log;
    IntStateField first;
    CollectionStateField<ByteStateField> list(make, 4);
    GameState state;
    state.AddField(first);
    state.AddField(list);
    state.Seal();
    ByteReader r(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(state.Deserialize(r), c.ok) << c.name;
    EXPECT_EQ(first.Value, c.first) << c.name;
    EXPECT_EQ(list.Count(), c.listCount) << c.name;
    // Compares against !c.ok, so the accepted row must also leave this message out of the log.
    EXPECT_EQ(log.Contains("[GameState] Could not deserialize game state"), !c.ok) << c.name;
  }
}

TEST(GameStateFields, AFieldAddedAfterSealingIsRefused) {
  vorltest::LogCapture log;
  GameState state;
  state.Seal();
  IntStateField late;
  state.AddField(late);
  EXPECT_EQ(state.FieldCount(), 0);
  EXPECT_TRUE(log.Contains("into a sealed GameState"));
}

TEST(ByteStreams, ReadsPastTheEndFailAndReturnZero) {
  const uint8_t bytes[] = {1, 2, 3};
  ByteReader r(bytes, sizeof bytes);
  // Takes the bytes 1 and 2, low byte first. One byte is left, too few for GetInt, and after that
  // failure not even this byte is handed out.
  EXPECT_EQ(r.GetUShort(), 0x0201);
  EXPECT_EQ(r.GetInt(), 0);
  EXPECT_TRUE(r.Failed());
  EXPECT_EQ(r.GetByte(), 0) << "a failed reader stays failed";
  ByteWriter w;
  w.PutString(std::string(65535, 'x'));
  // None of the characters is written, only two zero bytes.
  EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0, 0}));
}

}  // namespace
