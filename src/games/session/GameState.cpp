/*
 * Keeps a list of replicated fields in step between server and client. Fields are added, then the
 * list is sealed, which fixes the index width. From then on Tick compares each field with a
 * private copy and stamps the changed ones, and SerializeDelta picks fields by that stamp.
 * Deserialize reads index and value pairs up to the end of the packet, so both ends must add the
 * same fields in the same order.
 */
#include "games/session/GameState.h"

#include "engine/device/Log.h"

namespace Vorl::Session {

namespace {

// Reads into a temporary and assigns only if the reader has not failed, so a short packet leaves
// the target as it was.
template <class V, class Read>
bool ReadInto(ByteReader& r, V& target, Read read) {
  V v = read();
  if (r.Failed()) return false;
  target = std::move(v);
  return true;
}

}  // namespace

bool BoolStateField::Deserialize(ByteReader& r) { return ReadInto(r, Value, [&] { return r.GetBool(); }); }
bool ByteStateField::Deserialize(ByteReader& r) { return ReadInto(r, Value, [&] { return r.GetByte(); }); }
bool IntStateField::Deserialize(ByteReader& r) { return ReadInto(r, Value, [&] { return r.GetInt(); }); }
bool FloatStateField::Deserialize(ByteReader& r) { return ReadInto(r, Value, [&] { return r.GetFloat(); }); }

void NullableVector2StateField::Serialize(ByteWriter& w) const {
  w.PutFloat(Value ? Value->x : NAN);
  w.PutFloat(Value ? Value->y : NAN);
}

bool NullableVector2StateField::Deserialize(ByteReader& r) {
  const float x = r.GetFloat();
  const float y = r.GetFloat();
  if (r.Failed()) return false;
  // One NaN component is enough to make the value empty.
  if (std::isnan(x) || std::isnan(y))
    Value.reset();
  else
    Value = Vector2f{x, y};
  return true;
}

// Compares squared distance with about 1e-10, the square of 1e-5. Tick refreshes its copy only on
// a difference, so slow drift adds up: steps of 0.000004 pass twice and are stamped at the third,
// 0.000012 away.
bool NullableVector2StateField::Same(const std::optional<Vector2f>& a, const std::optional<Vector2f>& b) {
  if (!a || !b) return !a && !b;
  const float dx = a->x - b->x;
  const float dy = a->y - b->y;
  return dx * dx + dy * dy < 9.99999944e-11f;
}

void PlayerGameStateField::Serialize(ByteWriter& w) const {
  w.PutGuid(Value.PlayerGuid);
  w.PutBool(Value.Connected);
  w.PutBool(Value.Conceded);
  w.PutBool(Value.Timeout);
}

bool PlayerGameStateField::Deserialize(ByteReader& r) {
  PlayerState s;
  s.PlayerGuid = r.GetGuid();
  s.Connected = r.GetBool();
  s.Conceded = r.GetBool();
  s.Timeout = r.GetBool();
  if (r.Failed()) return false;
  Value = s;
  return true;
}

void GameState::AddField(BaseGameStateField& field) {
  if (_sealed) {
    engine::Log::Write(engine::LogLevel::Error,
                       "[GameState] Trying to add field " + field.Describe() + " into a sealed GameState");
    return;
  }
  _fields.push_back(&field);
  // The copy taken here is the baseline: a value set between this call and the first Tick counts
  // as a change.
  _prevState.push_back(field.Clone());
}

void GameState::Seal() {
  if (_sealed) return;
  _sealed = true;
  _lastChangeTicksPerField.assign(_fields.size(), 0);
  const size_t n = _fields.size();
  // 255 fields give one byte, 256 give two and 65536 give four.
  _indexWidth = n < 256 ? 1 : n < 65536 ? 2 : 4;
}

void GameState::Tick(int32_t tickNum) {
  if (!_sealed) return;
  for (size_t i = 0; i < _fields.size(); ++i) {
    if (_fields[i]->Equals(*_prevState[i])) continue;
    _lastChangeTicksPerField[i] = tickNum;
    _fields[i]->CopyTo(*_prevState[i]);
  }
}

void GameState::WriteIndex(ByteWriter& w, int index) const {
  if (_indexWidth == 1)
    w.PutByte(static_cast<uint8_t>(index));
  else if (_indexWidth == 2)
    w.PutUShort(static_cast<uint16_t>(index));
  else
    w.PutInt(index);
}

// No field count is written; the reader stops at the end of the packet, so nothing may follow the
// state.
void GameState::Serialize(ByteWriter& writer) const {
  if (!_sealed) {
    engine::Log::Write(engine::LogLevel::Error, "[GameState] Trying to serialize game state GameState before sealing it");
    return;
  }
  for (size_t i = 0; i < _fields.size(); ++i) {
    WriteIndex(writer, static_cast<int>(i));
    _fields[i]->Serialize(writer);
  }
}

bool GameState::SerializeDelta(int32_t fromTick, ByteWriter& writer) const {
  if (!_sealed) return false;
  bool any = false;
  for (size_t i = 0; i < _fields.size(); ++i) {
    // A field stamped 12 is sent for fromTick 12 and skipped for 13. Stamps start at 0, so
    // fromTick 0 selects unchanged fields too.
    if (_lastChangeTicksPerField[i] < fromTick) continue;
    WriteIndex(writer, static_cast<int>(i));
    _fields[i]->Serialize(writer);
    any = true;
  }
  return any;
}

bool GameState::Deserialize(ByteReader& reader) {
  auto fail = [](const std::string& why) {
    engine::Log::Write(engine::LogLevel::Warning, "[GameState] Could not deserialize game state: " + why);
    return false;
  };
  if (!_sealed) return fail("the state is not sealed");
  while (!reader.AtEnd()) {
    int64_t index;
    if (_indexWidth == 1)
      index = reader.GetByte();
    else if (_indexWidth == 2)
      index = reader.GetUShort();
    else
      index = reader.GetInt();
    if (reader.Failed()) return fail("the packet ends inside a field index");
    if (index < 0 || index >= static_cast<int64_t>(_fields.size()))
      return fail("field index " + std::to_string(index) + " is outside the state");
    // Values carry no length, so a bad one cannot be skipped and ends the read.
    if (!_fields[static_cast<size_t>(index)]->Deserialize(reader))
      return fail("field " + std::to_string(index) + " is short or invalid");
  }
  return true;
}

}  // namespace Vorl::Session
