#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "games/session/ByteStream.h"

namespace Vorl::Session {

// One value of the replicated state. Deserialize reads into the field only when the whole value
// was there: on a short or invalid value it returns false and the field keeps what it had.
class BaseGameStateField {
 public:
  virtual ~BaseGameStateField() = default;
  virtual void Serialize(ByteWriter& writer) const = 0;
  virtual bool Deserialize(ByteReader& reader) = 0;
  virtual std::unique_ptr<BaseGameStateField> Clone() const = 0;
  // Copies this value into `other`; nothing unless `other` is of exactly this type.
  virtual void CopyTo(BaseGameStateField& other) const = 0;
  // False unless `other` is of exactly this type and holds an equal value.
  virtual bool Equals(const BaseGameStateField& other) const = 0;
  virtual std::string Describe() const { return typeid(*this).name(); }
};

// The common shape of the single-value fields: Derived says how its value travels and compares.
template <class Derived, class V>
class ValueStateField : public BaseGameStateField {
 public:
  ValueStateField() = default;
  explicit ValueStateField(V v) : Value(std::move(v)) {}
  V Value{};

  std::unique_ptr<BaseGameStateField> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  void CopyTo(BaseGameStateField& other) const override {
    if (typeid(other) == typeid(Derived)) static_cast<Derived&>(other).Value = Value;
  }
  bool Equals(const BaseGameStateField& other) const override {
    return typeid(other) == typeid(Derived) && Derived::Same(Value, static_cast<const Derived&>(other).Value);
  }
};

class BoolStateField final : public ValueStateField<BoolStateField, bool> {
 public:
  using ValueStateField::ValueStateField;
  void Serialize(ByteWriter& w) const override { w.PutBool(Value); }
  bool Deserialize(ByteReader& r) override;
  static bool Same(bool a, bool b) { return a == b; }
};

class ByteStateField final : public ValueStateField<ByteStateField, uint8_t> {
 public:
  using ValueStateField::ValueStateField;
  void Serialize(ByteWriter& w) const override { w.PutByte(Value); }
  bool Deserialize(ByteReader& r) override;
  static bool Same(uint8_t a, uint8_t b) { return a == b; }
};

class IntStateField final : public ValueStateField<IntStateField, int32_t> {
 public:
  using ValueStateField::ValueStateField;
  void Serialize(ByteWriter& w) const override { w.PutInt(Value); }
  bool Deserialize(ByteReader& r) override;
  static bool Same(int32_t a, int32_t b) { return a == b; }
};

// Exact float equality: a NaN value counts as changed at every check.
class FloatStateField final : public ValueStateField<FloatStateField, float> {
 public:
  using ValueStateField::ValueStateField;
  void Serialize(ByteWriter& w) const override { w.PutFloat(Value); }
  bool Deserialize(ByteReader& r) override;
  static bool Same(float a, float b) { return a == b; }
};

struct Vector2f {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vector2f&, const Vector2f&) = default;
};

// An optional 2D vector; empty travels as NaN, NaN. Two values closer than 1e-5 are equal.
class NullableVector2StateField final : public ValueStateField<NullableVector2StateField, std::optional<Vector2f>> {
 public:
  using ValueStateField::ValueStateField;
  void Serialize(ByteWriter& w) const override;
  bool Deserialize(ByteReader& r) override;
  static bool Same(const std::optional<Vector2f>& a, const std::optional<Vector2f>& b);
};

struct PlayerState {
  GameGuid PlayerGuid;
  bool Connected = false;
  bool Conceded = false;
  bool Timeout = false;
  friend bool operator==(const PlayerState&, const PlayerState&) = default;
};

// One player of the session: the GUID and its three flags.
class PlayerGameStateField final : public ValueStateField<PlayerGameStateField, PlayerState> {
 public:
  PlayerGameStateField() = default;
  explicit PlayerGameStateField(const GameGuid& guid) { Value.PlayerGuid = guid; }
  void Serialize(ByteWriter& w) const override;
  bool Deserialize(ByteReader& r) override;
  static bool Same(const PlayerState& a, const PlayerState& b) { return a == b; }
};

// An ordered list of fields of one type. The count read from the wire is refused when negative,
// above `maxCount` or above the bytes left, and the list changes only when every element read.
template <class T>
class CollectionStateField final : public BaseGameStateField {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;

  CollectionStateField(Factory factory, int maxCount) : _factory(std::move(factory)), _maxCount(maxCount) {}

  int Count() const { return static_cast<int>(_items.size()); }
  int MaxCount() const { return _maxCount; }
  T& operator[](int i) { return *_items[static_cast<size_t>(i)]; }
  const T& operator[](int i) const { return *_items[static_cast<size_t>(i)]; }
  T& Add(std::unique_ptr<T> item) {
    _items.push_back(std::move(item));
    return *_items.back();
  }
  void Clear() { _items.clear(); }
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  void Serialize(ByteWriter& w) const override {
    w.PutInt(Count());
    for (const auto& item : _items) item->Serialize(w);
  }
  bool Deserialize(ByteReader& r) override {
    const int32_t count = r.GetInt();
    if (r.Failed() || count < 0 || count > _maxCount || static_cast<size_t>(count) > r.Remaining()) {
      r.Fail();
      return false;
    }
    std::vector<std::unique_ptr<T>> read;
    read.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      auto item = _factory();
      if (!item || !item->Deserialize(r)) {
        r.Fail();
        return false;
      }
      read.push_back(std::move(item));
    }
    _items = std::move(read);
    return true;
  }
  std::unique_ptr<BaseGameStateField> Clone() const override {
    auto copy = std::make_unique<CollectionStateField>(_factory, _maxCount);
    CopyTo(*copy);
    return copy;
  }
  void CopyTo(BaseGameStateField& other) const override {
    if (typeid(other) != typeid(CollectionStateField)) return;
    auto& target = static_cast<CollectionStateField&>(other);
    if (&target == this) return;
    target._items.clear();
    for (const auto& item : _items) {
      auto clone = item->Clone();
      target._items.emplace_back(static_cast<T*>(clone.release()));
    }
  }
  bool Equals(const BaseGameStateField& other) const override {
    if (typeid(other) != typeid(CollectionStateField)) return false;
    const auto& o = static_cast<const CollectionStateField&>(other);
    if (o._items.size() != _items.size()) return false;
    for (size_t i = 0; i < _items.size(); ++i)
      if (!_items[i]->Equals(*o._items[i])) return false;
    return true;
  }

 private:
  Factory _factory;
  int _maxCount;
  std::vector<std::unique_ptr<T>> _items;
};

// The replicated state: an ordered list of fields the rules own. The server stamps each field
// with the tick of its last change and writes the whole list or the fields changed since a tick;
// the client reads either form and overwrites the fields it names.
class GameState {
 public:
  GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // The field stays owned by the caller (the rules) and must outlive the state.
  void AddField(BaseGameStateField& field);
  void Seal();
  bool IsSealed() const { return _sealed; }
  int FieldCount() const { return static_cast<int>(_fields.size()); }
  // Bytes per field index on the wire: 1, 2 or 4 by the number of fields.
  int IndexWidth() const { return _indexWidth; }
  int LastChangeTick(int index) const { return _lastChangeTicksPerField[static_cast<size_t>(index)]; }

  // The change check: every field that differs from its copy is stamped with tickNum.
  void Tick(int32_t tickNum);
  void Serialize(ByteWriter& writer) const;
  // The fields changed at or after fromTick; false when there was none.
  bool SerializeDelta(int32_t fromTick, ByteWriter& writer) const;
  // Applies a full or delta list; false (with a warning) when the rest of the packet is not a
  // valid list. The fields read before the fault keep their new values.
  bool Deserialize(ByteReader& reader);

 private:
  void WriteIndex(ByteWriter& w, int index) const;

  std::vector<BaseGameStateField*> _fields;
  std::vector<std::unique_ptr<BaseGameStateField>> _prevState;
  std::vector<int32_t> _lastChangeTicksPerField;
  bool _sealed = false;
  int _indexWidth = 1;
};

}  // namespace Vorl::Session
