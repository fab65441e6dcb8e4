#pragma once
// One declaration per wire record gives JSON reading (simdjson), MessagePack reading (from the bytes as they lie),
// JSON writing (nlohmann) and the text form used by GET queries and multipart forms.
//
//   struct Foo : Bar { int64_t id = 0; std::string name; Kind kind{}; };
//   VORL_RECORD_DERIVED(Foo, Bar, VORL_FIELD(id), VORL_FIELD_AS(name, "user_name"), VORL_FIELD(kind))
//
// The declaration goes in the record's own namespace, right after the record. The header's
// source of the same name defines the readers and the writer of every record the header declares,
// in that namespace, once:
//   #include "core/mapping/RecordImpl.h"
//   VORL_RECORD_IMPL(Foo, Foo::Nested)
// Everything else reads and writes records through RecordReader.h and RecordWriter.h, which only
// call those definitions; a record left out of its group's line is an undefined VorlReadRecord or
// VorlRecordToJson at link time. Enumerations that
// travel (or are written in queries) by name declare their names with VORL_ENUM_NAMES; those that
// also travel by name in JSON use VORL_ENUM_BY_NAME.
//
// The bases of requests, responses and push events and the envelope are in net/backend/ServerRecords.h.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Vorl::Records {

// What the per-record reader and writer declarations of RecordMacros.h name; defined in
// RecordReader.h and RecordWriter.h.
struct JsonNode;
struct MsgPackNode;
struct ReadContext;
using Json = nlohmann::ordered_json;

// A record's own functions, reached through a plain pointer, for code that handles many record
// types (the push-event table) and must not instantiate anything per type. Defined by
// VORL_RECORD_IMPL with the rest.
struct RecordOps {
  const char* name;
  // A new record, or null for a record that cannot be made on its own (an abstract base).
  std::shared_ptr<void> (*make)();
  bool (*readJson)(const JsonNode& node, void* record, ReadContext& ctx);
  bool (*readMsgPack)(const MsgPackNode& node, void* record, ReadContext& ctx);
  Json (*toJson)(const void* record);
  // The keys the reader knows, base first (write-only members are not read).
  const std::vector<std::string_view>& (*readKeys)();
  // What an explicit null makes of a whole record: a new one (nothing for a record that cannot
  // be made on its own).
  void (*reset)(void* record);
};

// The JSON text of a value, as a raw record keeps it (RecordMapping.cpp).
std::string RawJsonText(const JsonNode& node);
std::string RawJsonText(const MsgPackNode& node);

}  // namespace Vorl::Records

#include "core/mapping/RecordMacros.h"

namespace Vorl::Records {

// Field flags.
enum FieldFlags : unsigned {
  kNone = 0,
  kReadOnly = 1,   // read from answers, never written (properties that only the reader sets)
  kWriteOnly = 2,  // written, never read
  kBinaryData = 4, // a FileVorl member that travels as a file part of a multipart form
  // A list that leaves out an element it cannot read (logged) and reads on: one element of a
  // kind this client does not know yet does not fail the record holding the list.
  kSkipsUnreadable = 8,
};

template <class Owner, class M>
struct Field {
  const char* key;
  M Owner::*member;
  unsigned flags;
  using OwnerType = Owner;
  using MemberType = M;
};

template <class Owner, class M>
constexpr Field<Owner, M> MakeField(const char* key, M Owner::*member, unsigned flags = kNone) {
  return Field<Owner, M>{key, member, flags};
}

// A member that keeps a JSON value as text (records whose shape is read elsewhere).
struct RawJson {
  std::string text;  // empty: absent or null
  bool empty() const { return text.empty(); }
  bool operator==(const RawJson&) const = default;
};

// Bytes that travel as Base64 text in JSON.
struct Bytes {
  std::vector<uint8_t> data;
  bool operator==(const Bytes&) const = default;
};

// How an explicit null is read: HTTP answers set the member to null (an empty optional, pointer,
// text or list; other values go back to their default); push events ignore it.
enum class NullHandling { SetNull, Ignore };

struct ReadOptions {
  NullHandling nulls = NullHandling::SetNull;
  // A key that names no member of its record is an error too (logged, reading goes on).
  bool missingMemberIsError = false;
};

// ---- Detection

template <class T>
concept MappedRecord = requires(const T* p) {
  { VorlRecordTag(p) } -> std::same_as<T*>;
};

// A record declared by hand as a template (the HTTP envelope) has no per-record functions: its
// readers and writer are instantiated where they are used. It says so with
//   template <class T> constexpr bool VorlRecordInline(const Foo<T>*) { return true; }
template <class T>
concept InlineRecord = MappedRecord<T> && requires(const T* p) { VorlRecordInline(p); };

template <class T>
concept EnumWithNames = std::is_enum_v<T> && requires(T* p) { VorlEnumNames(p); };

template <class T>
constexpr bool EnumTravelsByName() {
  if constexpr (requires(T* p) { VorlEnumByName(p); }) return VorlEnumByName(static_cast<T*>(nullptr));
  else return false;
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

namespace detail {

template <class P>
struct MemberPointer;
template <class O, class M>
struct MemberPointer<M O::*> {
  using Owner = O;
  using Member = M;
};

// A record level's field list as a constant: its member pointers can be template arguments.
template <class Level>
inline constexpr auto kFieldsOf = VorlRecordFields(static_cast<const Level*>(nullptr));

// Whether the readers and the writer can reach T's members by their offsets: that needs a new
// record to measure them on (and to give the defaults that nulls go back to).
template <class T>
inline constexpr bool kHasFreshRecord = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

// The value a new record of type T holds in each member. Like the field tables it is never
// destroyed: the decoding worker may still be reading an answer while the process's statics go
// at exit.
template <class T>
const T& FreshRecord() {
  static const T& fresh = *new T{};
  return fresh;
}

// Where a member (of T or of one of its bases) lies in a T.
template <class T, class Owner, class M>
size_t MemberOffset(const T& record, M Owner::*member) {
  return static_cast<size_t>(reinterpret_cast<const char*>(&(static_cast<const Owner&>(record).*member)) -
                             reinterpret_cast<const char*>(&record));
}

// Member types whose readers and writer are made once, in RecordMapping.cpp, for every record
// (each group source only names them). Enumerations read and written by their number share the
// readers of their underlying type.
#define VORL_RECORDS_PLAIN_TYPES(X)                                                                 \
  X(bool) X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned) X(long)     \
  X(unsigned long) X(long long) X(unsigned long long) X(float) X(double) X(std::string)            \
  X(::Vorl::Records::RawJson) X(::Vorl::Records::Bytes) X(std::optional<bool>) X(std::optional<int>) \
  X(std::optional<unsigned>) X(std::optional<long>) X(std::optional<unsigned long>)                \
  X(std::optional<float>) X(std::optional<double>) X(std::optional<std::string>)                   \
  X(std::vector<int>) X(std::vector<unsigned>) X(std::vector<long>) X(std::vector<unsigned long>)  \
  X(std::vector<std::string>)
#define VORL_RECORDS_ENUM_UNDERLYING_TYPES(X)                                                       \
  X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned) X(long)            \
  X(unsigned long) X(long long) X(unsigned long long)

// The stand-in for every enumeration of underlying type U that is read or written by its number
// (it has no names of its own, so it behaves as they do).
template <class U>
struct ValueEnum {
  enum class Type : U {};
};

}  // namespace detail

// Calls f(field) for every field of T, base records first.
template <class T, class F>
void ForEachFieldDescriptor(F&& f) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const T*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>) ForEachFieldDescriptor<std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(f);
  std::apply([&](auto&&... fields) { (f(fields), ...); }, VorlRecordFields(static_cast<const T*>(nullptr)));
}

// Calls f(key, member, flags) for every field of a record value.
template <class T, class F>
void VisitFields(T& record, F&& f) {
  using Plain = std::remove_const_t<T>;
  ForEachFieldDescriptor<Plain>([&](auto& field) {
    using Owner = typename std::decay_t<decltype(field)>::OwnerType;
    auto& owner = static_cast<std::conditional_t<std::is_const_v<T>, const Owner&, Owner&>>(record);
    f(field.key, owner.*(field.member), field.flags);
  });
}

template <class T>
constexpr const char* RecordName() {
  return VorlRecordName(static_cast<const T*>(nullptr));
}

// ---- Enumerations

template <EnumWithNames E>
const char* EnumName(E value) {
  for (auto& [v, name] : VorlEnumNames(static_cast<E*>(nullptr)))
    if (v == value) return name;
  return nullptr;
}

template <EnumWithNames E>
bool EnumFromName(std::string_view text, E& out) {
  for (auto& [v, name] : VorlEnumNames(static_cast<E*>(nullptr)))
    if (text == name) {
      out = v;
      return true;
    }
  // Names match ignoring case too, as keys do.
  for (auto& [v, name] : VorlEnumNames(static_cast<E*>(nullptr))) {
    std::string_view n(name);
    if (n.size() != text.size()) continue;
    bool same = true;
    for (size_t i = 0; i < n.size() && same; ++i)
      same = (n[i] | 0x20) == (text[i] | 0x20);
    if (same) {
      out = v;
      return true;
    }
  }
  return false;
}

// The text of an enumeration value: its name when it has one, else its number.
template <class E>
std::string EnumText(E value) {
  if constexpr (EnumWithNames<E>) {
    if (const char* n = EnumName(value)) return n;
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

bool KeyEqualsIgnoreCase(std::string_view a, std::string_view b);
std::string Base64Encode(const std::vector<uint8_t>& data);
bool Base64Decode(std::string_view text, std::vector<uint8_t>& out);
// Shortest text that reads back as the same number; never uses a locale.
std::string NumberText(double v);
std::string NumberText(float v);

}  // namespace Vorl::Records
