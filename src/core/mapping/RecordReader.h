#pragma once
// Reading records from a parsed document, generic over the node type: simdjson's DOM for JSON,
// the bytes themselves for MessagePack. Missing keys keep defaults; unknown keys are ignored; a key
// matches a member exactly or, failing that, ignoring case; a wrong type is an error text.

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Records {

enum class NodeKind { Null, Bool, Int, Uint, Double, String, Array, Object, Other };

// ---- Node adapters

namespace detail {
// A container of a large text parsed in pieces on the reader's threads (RecordReaderThreads.cpp)
// that lies in several pieces: its part in each of them, in document order. A part other than the
// first may begin with the rest of the item the part before it ends with; that item is read as a
// whole, through the joined container of its own that the earlier part names.
struct JoinedJson {
  struct Part {
    simdjson::dom::element container;
    bool skipFirst = false;                     // its first item goes on from the part before
    const JoinedJson* lastGoesOn = nullptr;     // its last item, whole, where it goes on after
  };
  std::vector<Part> parts;
};
}  // namespace detail

struct JsonNode {
  simdjson::dom::element e;
  // Set for a container that lies in several pieces of its text; `e` is then its first part.
  const detail::JoinedJson* joined = nullptr;

  NodeKind kind() const {
    // A table lookup: every member read asks for its kind, and a jump table mispredicts.
    static constexpr auto kinds = [] {
      std::array<NodeKind, 256> table{};
      table.fill(NodeKind::Other);
      table[static_cast<unsigned char>(simdjson::dom::element_type::NULL_VALUE)] = NodeKind::Null;
      table[static_cast<unsigned char>(simdjson::dom::element_type::BOOL)] = NodeKind::Bool;
      table[static_cast<unsigned char>(simdjson::dom::element_type::INT64)] = NodeKind::Int;
      table[static_cast<unsigned char>(simdjson::dom::element_type::UINT64)] = NodeKind::Uint;
      table[static_cast<unsigned char>(simdjson::dom::element_type::DOUBLE)] = NodeKind::Double;
      table[static_cast<unsigned char>(simdjson::dom::element_type::STRING)] = NodeKind::String;
      table[static_cast<unsigned char>(simdjson::dom::element_type::ARRAY)] = NodeKind::Array;
      table[static_cast<unsigned char>(simdjson::dom::element_type::OBJECT)] = NodeKind::Object;
      return table;
    }();
    return kinds[static_cast<unsigned char>(e.type())];
  }
  bool boolean() const {
    bool v = false;
    if (e.get(v) != simdjson::SUCCESS) return {};
    return v;
  }
  int64_t int64() const {
    int64_t v = 0;
    if (e.get(v) != simdjson::SUCCESS) return {};
    return v;
  }
  uint64_t uint64() const {
    uint64_t v = 0;
    if (e.get(v) != simdjson::SUCCESS) return {};
    return v;
  }
  double number() const {
    double v = 0;
    if (e.get(v) != simdjson::SUCCESS) return {};
    return v;
  }
  std::string_view string() const {
    std::string_view v;
    if (e.get(v) != simdjson::SUCCESS) return {};
    return v;
  }
  template <class F>
  bool forEachMember(F&& f) const {
    if (joined) return forEachJoinedItem<simdjson::dom::object>(f);
    simdjson::dom::object obj;
    if (e.get(obj)) return true;
    for (auto field : obj)
      if (!f(field.key, JsonNode{field.value})) return false;
    return true;
  }
  template <class F>
  bool forEachElement(F&& f) const {
    if (joined) return forEachJoinedItem<simdjson::dom::array>(f);
    simdjson::dom::array arr;
    if (e.get(arr)) return true;
    for (auto item : arr)
      if (!f(JsonNode{item})) return false;
    return true;
  }
  size_t size() const {
    if (joined) return joinedSize();
    simdjson::dom::array arr;
    if (!e.get(arr)) return arr.size();
    simdjson::dom::object obj;
    if (!e.get(obj)) return obj.size();
    return 0;
  }
  std::string rawJson() const;

 private:
  // The items of every part in turn, each item once.
  template <class Container, class F>
  bool forEachJoinedItem(F& f) const {
    for (const auto& part : joined->parts) {
      Container c;
      if (part.container.get(c)) continue;
      auto it = c.begin();
      const auto end = c.end();
      if (part.skipFirst && it != end) ++it;
      while (it != end) {
        auto item = *it;
        ++it;
        const detail::JoinedJson* goesOn = it == end ? part.lastGoesOn : nullptr;
        if constexpr (std::is_same_v<Container, simdjson::dom::object>) {
          if (!f(item.key, JsonNode{item.value, goesOn})) return false;
        } else {
          if (!f(JsonNode{item, goesOn})) return false;
        }
      }
    }
    return true;
  }
  size_t joinedSize() const;
};

// A MessagePack value read where it lies in the answer's bytes, which were checked whole first
// (OpenMsgPack): nothing is unpacked, and reading trusts the check (no bounds are tested again).
// A map's values are walked as the map is: where the reader walked a value to its end (a record
// or list it read), the next key is found there; a value nobody read is skipped.
namespace detail {
// What a value's first byte says of its kind (RecordMapping.cpp); the signed integers 0xd0..0xd3
// are given as Int and are Uint when they are not negative, as with every other encoding.
extern const std::array<NodeKind, 256> kMsgPackKinds;
// The whole size of a value that its first byte alone tells (scalars, short texts); 0 for the rest.
extern const std::array<uint8_t, 256> kMsgPackFixedSizes;
const unsigned char* SkipMsgPackValue(const unsigned char* p);
// A map's or an array's count and first member.
const unsigned char* MsgPackContainer(const unsigned char* p, uint32_t& count);
// A key's text: a text key as it is, a number key written into `buffer`; false for keys of other
// kinds, which cannot name a member. Gives the key's end either way.
bool MsgPackKey(const unsigned char*& p, std::string_view& key, char (&buffer)[24]);

inline uint16_t MsgPackLoad16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline uint32_t MsgPackLoad32(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return __builtin_bswap32(v);
}
inline uint64_t MsgPackLoad64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return __builtin_bswap64(v);
}
inline const unsigned char* MsgPackValueEnd(const unsigned char* p) {
  const uint8_t fixed = kMsgPackFixedSizes[*p];
  return fixed ? p + fixed : SkipMsgPackValue(p);
}
}  // namespace detail

struct MsgPackNode {
  const unsigned char* p = nullptr;
  // Told where this value ends once it has been walked whole; null where nobody asks. Points into
  // the walk of the enclosing map or array: a node is not kept beyond the call it is given to.
  const unsigned char** end = nullptr;

  NodeKind kind() const {
    const NodeKind k = detail::kMsgPackKinds[*p];
    if (k == NodeKind::Int && *p >= 0xd0 && *p <= 0xd3 && !(p[1] & 0x80)) return NodeKind::Uint;
    return k;
  }
  bool boolean() const { return *p == 0xc3; }
  // Any integer's 64 bits (a negative one sign-extended), as the two readings of one number.
  uint64_t uint64() const {
    const unsigned char b = *p;
    if (b < 0x80) return b;
    if (b >= 0xe0) return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(b)));
    switch (b) {
      case 0xcc: return p[1];
      case 0xcd: return detail::MsgPackLoad16(p + 1);
      case 0xce: return detail::MsgPackLoad32(p + 1);
      case 0xcf: return detail::MsgPackLoad64(p + 1);
      case 0xd0: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(p[1])));
      case 0xd1: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(detail::MsgPackLoad16(p + 1))));
      case 0xd2: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(detail::MsgPackLoad32(p + 1))));
      case 0xd3: return detail::MsgPackLoad64(p + 1);
      default: return 0;
    }
  }
  int64_t int64() const { return static_cast<int64_t>(uint64()); }
  double number() const {
    if (*p == 0xcb) return std::bit_cast<double>(detail::MsgPackLoad64(p + 1));
    if (*p == 0xca) return static_cast<double>(std::bit_cast<float>(detail::MsgPackLoad32(p + 1)));
    return 0;
  }
  std::string_view string() const {
    const unsigned char b = *p;
    const char* text = reinterpret_cast<const char*>(p);
    if (b >= 0xa0 && b <= 0xbf) return std::string_view(text + 1, b & 0x1f);
    switch (b) {
      case 0xd9: return std::string_view(text + 2, p[1]);
      case 0xda: return std::string_view(text + 3, detail::MsgPackLoad16(p + 1));
      case 0xdb: return std::string_view(text + 5, detail::MsgPackLoad32(p + 1));
      default: return {};
    }
  }
  template <class F>
  bool forEachMember(F&& f) const {
    if (kind() != NodeKind::Object) return true;
    uint32_t count = 0;
    const unsigned char* q = detail::MsgPackContainer(p, count);
    for (uint32_t i = 0; i < count; ++i) {
      std::string_view key;
      char keyText[24];
      if (*q >= 0xa0 && *q <= 0xbf) {  // most keys are short texts
        key = std::string_view(reinterpret_cast<const char*>(q) + 1, *q & 0x1f);
        q += 1 + key.size();
      } else if (!detail::MsgPackKey(q, key, keyText)) {
        q = detail::MsgPackValueEnd(q);
        continue;
      }
      const unsigned char* valueEnd = nullptr;
      if (!f(key, MsgPackNode{q, &valueEnd})) return false;
      q = valueEnd ? valueEnd : detail::MsgPackValueEnd(q);
    }
    if (end) *end = q;
    return true;
  }
  template <class F>
  bool forEachElement(F&& f) const {
    if (kind() != NodeKind::Array) return true;
    uint32_t count = 0;
    const unsigned char* q = detail::MsgPackContainer(p, count);
    for (uint32_t i = 0; i < count; ++i) {
      const unsigned char* valueEnd = nullptr;
      if (!f(MsgPackNode{q, &valueEnd})) return false;
      q = valueEnd ? valueEnd : detail::MsgPackValueEnd(q);
    }
    if (end) *end = q;
    return true;
  }
  size_t size() const {
    const NodeKind k = kind();
    if (k != NodeKind::Array && k != NodeKind::Object) return 0;
    uint32_t count = 0;
    detail::MsgPackContainer(p, count);
    return count;
  }
  std::string rawJson() const;
};

// ---- Reading context: options, where the reader is, and the errors met on the way.

// One step of the path to a value: a member's key, or an element's index. The steps live on the
// reader's own stack, each naming the one it is inside: an object or a list keeps one step and
// changes its key or index from member to member; the path's text is only made for an error.
struct PathPart {
  const PathPart* outer = nullptr;
  std::string_view key;
  size_t index = static_cast<size_t>(-1);
};

namespace detail {
// The reader's threads and what they know of one document (RecordReaderThreads.cpp).
struct ParallelRead;
}  // namespace detail

struct ReadError {
  std::string path;     // "response.items[2].name"; "(root)" for the document itself
  std::string message;  // names the path and the types, never a value
  const char* record;   // the record being read ("" outside any record)
};

// A member of the wrong type is an error that is noted, after which reading goes on with the next
// member (or element): the result holds everything that could be read.
struct ReadContext {
  // A hostile answer could hold millions of wrong values: the rest are only counted.
  static constexpr size_t kMaxErrors = 50;

  ReadOptions options;
  std::string error;               // the first error's message
  std::vector<ReadError> errors;   // at most kMaxErrors, in document order
  size_t errorCount = 0;           // all of them
  const PathPart* path = nullptr;  // the innermost step; none at the document itself
  const char* record = "";
  // Set where the read may hand large objects and lists to the reader's threads; null for the
  // small documents most answers are, and inside the pieces too small to split further.
  const detail::ParallelRead* parallel = nullptr;

  ReadContext() = default;
  explicit ReadContext(ReadOptions o) : options(o) {}

  // Set by a field whose list leaves out what it cannot read; taken by that list alone.
  bool skipUnreadableElements = false;

  bool Fail(std::string_view expected, NodeKind got, std::string_view detail = {});
  // Logs the errors met since there were `errorCountBefore` (`keptBefore` kept) as an element
  // left out, and forgets them.
  void ForgetElementErrors(size_t errorCountBefore, size_t keptBefore, const std::string& firstBefore);
  // An error with a message of its own; returns false.
  bool Error(std::string message);
  std::string PathText() const;
  bool failed() const { return errorCount > 0; }
};

const char* NodeKindName(NodeKind k);

template <class Node, class T>
bool ReadValue(const Node& n, T& out, ReadContext& ctx);

namespace detail {

// A member's reader, given the member's own address: one function per member TYPE and node type,
// shared by every field of that type in every record (the cost of the readers in compile time
// and memory is mostly the number of functions). `fresh` is the same member in a new record,
// what an explicit null gives back to a value that cannot be null; null where there is none.
template <class Node>
using MemberReader = bool (*)(const Node&, void* member, const void* fresh, ReadContext&);

template <class Node>
struct FieldSlot {
  MemberReader<Node> read;
  size_t offset;      // of the member in the record (0 for a reader given the whole record)
  const void* fresh;  // see MemberReader
  bool skipsUnreadable = false;  // kSkipsUnreadable
};

// Finds a record's key by its exact text with one probe: a hash of the key's length and three of
// its letters (of the whole key where those collide) picks the only field it can be. Built once
// per field table (RecordMapping.cpp).
struct KeyIndex {
  std::vector<uint16_t> slots;  // field index + 1 by hash; 0: no field
  uint64_t multiplier = 0;
  uint8_t shift = 63;
  bool wholeKey = false;

  void Build(const std::vector<std::string_view>& keys);
};

// The readable fields of a record, base first, in declaration order: each key (its length known,
// so matching never measures it) and how its member is filled straight away.
template <class Node>
struct FieldTable {
  std::vector<std::string_view> keys;
  std::vector<FieldSlot<Node>> slots;
  const char* recordName = "";
  KeyIndex index;

  bool Read(size_t field, const Node& value, void* record, ReadContext& ctx) const {
    const FieldSlot<Node>& slot = slots[field];
    if (!slot.skipsUnreadable) return slot.read(value, static_cast<char*>(record) + slot.offset, slot.fresh, ctx);
    ctx.skipUnreadableElements = true;
    const bool ok = slot.read(value, static_cast<char*>(record) + slot.offset, slot.fresh, ctx);
    ctx.skipUnreadableElements = false;
    return ok;
  }
};

// Reads an object's members into `record` through `table` (RecordMapping.cpp).
template <class Node>
bool ReadObjectFields(const Node& n, void* record, const FieldTable<Node>& table, ReadContext& ctx);
extern template bool ReadObjectFields(const JsonNode&, void*, const FieldTable<JsonNode>&, ReadContext&);
extern template bool ReadObjectFields(const MsgPackNode&, void*, const FieldTable<MsgPackNode>&, ReadContext&);

template <class M>
inline constexpr bool kNullGoesBackToFresh = std::is_arithmetic_v<M> || std::is_enum_v<M>;

template <class Node, class M>
bool ReadMember(const Node& value, void* member, const void* fresh, ReadContext& ctx) {
  M& out = *static_cast<M*>(member);
  if constexpr (kNullGoesBackToFresh<M>) {
    // A value that cannot be null goes back to what a new record holds (its own default, which
    // need not be zero). Copied as bytes: an enumeration read by number is read as a stand-in.
    if (ctx.options.nulls == NullHandling::SetNull && value.kind() == NodeKind::Null) {
      if (fresh) std::memcpy(&out, fresh, sizeof(M));
      else out = M{};
      return true;
    }
  }
  return ReadValue(value, out, ctx);
}

// An enumeration read by its number, as the stand-in of its underlying type.
template <class Node, class U>
bool ReadEnumByValue(const Node& value, void* member, const void* fresh, ReadContext& ctx) {
  typename ValueEnum<U>::Type v;
  std::memcpy(&v, member, sizeof v);
  const bool ok = ReadMember<Node, typename ValueEnum<U>::Type>(value, &v, fresh, ctx);
  std::memcpy(member, &v, sizeof v);
  return ok;
}

template <class Node, class M>
constexpr MemberReader<Node> MemberReaderOf() {
  if constexpr (std::is_enum_v<M> && !EnumWithNames<M>) return &ReadEnumByValue<Node, std::underlying_type_t<M>>;
  else return &ReadMember<Node, M>;
}

template <class Node>
void AddFieldReader(FieldTable<Node>& table, std::string_view key, unsigned flags, FieldSlot<Node> slot) {
  if (flags & kWriteOnly) return;
  slot.skipsUnreadable = (flags & kSkipsUnreadable) != 0;
  table.keys.push_back(key);
  table.slots.push_back(slot);
}

// The fields of T's level Level (T itself or one of its bases), reached by their offsets in a
// new T.
template <class Node, class T, class Level>
void AppendFieldReaders(FieldTable<Node>& table, const T& fresh) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const Level*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>)
    AppendFieldReaders<Node, T, std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(table, fresh);
  constexpr auto& fields = kFieldsOf<Level>;
  using Fields = std::decay_t<decltype(fields)>;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (AddFieldReader(table, std::get<I>(fields).key, std::get<I>(fields).flags,
                    FieldSlot<Node>{MemberReaderOf<Node, typename std::tuple_element_t<I, Fields>::MemberType>(),
                                    MemberOffset(fresh, std::get<I>(fields).member),
                                    &(fresh.*(std::get<I>(fields).member))}),
     ...);
  }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

// A record that cannot be made on its own has no new instance to measure: each of its members has
// a reader of its own, named by its pointer, given the whole record.
template <class Node, class T, auto Ptr>
bool ReadFieldOf(const Node& value, void* record, const void*, ReadContext& ctx) {
  using Owner = typename MemberPointer<decltype(Ptr)>::Owner;
  using M = typename MemberPointer<decltype(Ptr)>::Member;
  return ReadMember<Node, M>(value, &(static_cast<Owner&>(*static_cast<T*>(record)).*Ptr), nullptr, ctx);
}

template <class Node, class T, class Level>
void AppendFieldReadersByPointer(FieldTable<Node>& table) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const Level*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>)
    AppendFieldReadersByPointer<Node, T, std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(table);
  constexpr size_t count = std::tuple_size_v<std::decay_t<decltype(kFieldsOf<Level>)>>;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (AddFieldReader(table, std::get<I>(kFieldsOf<Level>).key, std::get<I>(kFieldsOf<Level>).flags,
                    FieldSlot<Node>{&ReadFieldOf<Node, T, std::get<I>(kFieldsOf<Level>).member>, 0, nullptr}),
     ...);
  }(std::make_index_sequence<count>{});
}

// Built on first use and kept for the life of the process (never destroyed: a read running on
// the decoding worker when exit destroys the statics would otherwise walk a freed table).
template <class Node, class T>
const FieldTable<Node>& FieldTableOf() {
  static const FieldTable<Node>& table = *[] {
    auto* t = new FieldTable<Node>;
    if constexpr (kHasFreshRecord<T>) AppendFieldReaders<Node, T, T>(*t, FreshRecord<T>());
    else AppendFieldReadersByPointer<Node, T, T>(*t);
    t->recordName = RecordName<T>();
    t->index.Build(t->keys);
    return t;
  }();
  return table;
}

// A record read in place, from its own field table: its members keep their values where keys
// are missing. Instantiated by VORL_RECORD_IMPL in the record's group source (and by inline
// records where they are read); everything else goes through ReadRecord.
template <class Node, class T>
bool ReadRecordFields(const Node& n, T& out, ReadContext& ctx) {
  return ReadObjectFields(n, static_cast<void*>(&out), FieldTableOf<Node, T>(), ctx);
}

}  // namespace detail

// A record read in place through its declared reader (defined in its group's source).
template <class Node, class T>
bool ReadRecord(const Node& n, T& out, ReadContext& ctx) {
  if constexpr (InlineRecord<T>) return detail::ReadRecordFields(n, out, ctx);
  else return VorlReadRecord(n, out, ctx);
}

namespace detail {

// After an error inside it, a record (given as an object) keeps the members it could read; any
// other value that failed is left as it was.
template <class V, class Node>
bool KeepsWhatWasRead(const Node& n) {
  return MappedRecord<V> && n.kind() == NodeKind::Object;
}

// Whether an enumeration value is one the enumeration names, or zero (what a member without a
// named default holds, so that it reads back as it was written); any value of its underlying type
// where it names none (it travels by number only, and its values are not known here).
template <class E>
bool EnumHolds(E value) {
  if constexpr (EnumWithNames<E>) {
    if (value == E{}) return true;
    for (auto& [v, name] : VorlEnumNames(static_cast<E*>(nullptr)))
      if (v == value) return true;
    return false;
  } else {
    return true;
  }
}

template <class Node>
bool ReadInteger(const Node& n, NodeKind kind, int64_t& v, ReadContext& ctx, bool& isUnsignedBig, uint64_t& big) {
  isUnsignedBig = false;
  switch (kind) {
    case NodeKind::Int: v = n.int64(); return true;
    case NodeKind::Uint: {
      uint64_t u = n.uint64();
      if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        isUnsignedBig = true;
        big = u;
      } else {
        v = static_cast<int64_t>(u);
      }
      return true;
    }
    case NodeKind::Double: {
      double d = n.number();
      if (std::floor(d) != d || !std::isfinite(d) || std::fabs(d) > 9.2e18) return ctx.Fail("integer", NodeKind::Double);
      v = static_cast<int64_t>(d);
      return true;
    }
    case NodeKind::String: {
      // Identifiers sometimes arrive as text: read them when the whole text is a number.
      auto s = n.string();
      if (!s.empty() && s.front() != '-') {
        uint64_t u = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), u);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
          if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            isUnsignedBig = true;
            big = u;
          } else {
            v = static_cast<int64_t>(u);
          }
          return true;
        }
      } else {
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return true;
      }
      return ctx.Fail("integer", NodeKind::String);
    }
    case NodeKind::Bool: v = n.boolean() ? 1 : 0; return true;
    default: return ctx.Fail("integer", kind);
  }
}

}  // namespace detail

namespace detail {

// A large list of records is read in ranges of elements on the reader's threads, into a list made
// whole first (RecordReaderThreads.cpp). Only records are split: their reader is a plain function
// already, so the split adds no reader per type.
template <class E>
inline constexpr bool kListSplits = MappedRecord<E> && !InlineRecord<E> && kHasFreshRecord<E>;

class ListSplit {
 public:
  // Whether the list is large enough to split here; finds where its ranges begin.
  bool Plan(const JsonNode& list, const ReadContext& ctx);
  bool Plan(const MsgPackNode& list, const ReadContext& ctx);
  size_t count() const { return _count; }
  // Reads every element into `elements` (count() records `stride` bytes apart) as the list
  // reader would, the errors merged into `ctx` in document order. `dropped` gets the elements
  // that were not records at all, which the list leaves out. False after any error.
  bool Read(void* elements, size_t stride, const RecordOps& ops, ReadContext& ctx, std::vector<uint32_t>& dropped);

 private:
  bool _msgPack = false;
  size_t _count = 0;
  size_t _weight = 0;
  std::vector<size_t> _firsts;  // the first element of each range
  std::vector<simdjson::dom::array::iterator> _jsonStarts;
  std::vector<const JoinedJson*> _jsonJoined;  // a range's first element where it lies in several pieces
  std::vector<const unsigned char*> _msgPackStarts;
};

// -1: the list is read as usual; else whether it was read without an error.
template <class Node, class V>
int ReadRecordListOnThreads(const Node& n, V& out, ReadContext& ctx) {
  using E = typename V::value_type;
  ListSplit split;
  if (!split.Plan(n, ctx)) return -1;
  out.clear();
  out.resize(split.count());
  std::vector<uint32_t> dropped;
  const bool ok = split.Read(out.data(), sizeof(E), VorlRecordOps(static_cast<const E*>(nullptr)), ctx, dropped);
  if (!dropped.empty()) {
    size_t kept = 0, next = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      if (next < dropped.size() && dropped[next] == i) {
        ++next;
        continue;
      }
      if (kept != i) out[kept] = std::move(out[i]);
      ++kept;
    }
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(kept), out.end());
  }
  return ok ? 1 : 0;
}

// Lets one document's read use the reader's threads, when the document is large enough and the
// machine has cores to spare; otherwise it changes nothing.
class SpreadScope {
 public:
  // JSON: `textBytes`, the size of the text the document was parsed from.
  SpreadScope(ReadContext& ctx, size_t textBytes);
  // MessagePack: the scope is made first, and OpenMsgPack checks the bytes and notes where their
  // large values end.
  explicit SpreadScope(ReadContext& ctx);
  ~SpreadScope();
  SpreadScope(const SpreadScope&) = delete;
  SpreadScope& operator=(const SpreadScope&) = delete;

  bool OpenMsgPack(const char* data, size_t size, MsgPackNode& root, std::string& error);

 private:
  ReadContext& _ctx;
  ParallelRead* _state = nullptr;
};

// Reads on several threads even where the machine has no threads to spare (the pieces then run
// one after another on the caller), so that tests see the split on any machine.
void SpreadReadsForTests(bool always);
// How many pieces have been read on the reader's threads so far.
size_t SpreadPiecesForTests();
// How many texts have been parsed in pieces so far.
size_t TextsParsedInPiecesForTests();

}  // namespace detail

template <class Node, class T>
bool ReadValue(const Node& n, T& out, ReadContext& ctx) {
  const NodeKind k = n.kind();
  if constexpr (IsOptional<T>::value) {
    if (k == NodeKind::Null) {
      if (ctx.options.nulls == NullHandling::SetNull) out.reset();
      return true;
    }
    typename T::value_type v{};
    if (out) v = *out;
    const bool ok = ReadValue(n, v, ctx);
    if (ok || detail::KeepsWhatWasRead<typename T::value_type>(n)) out = std::move(v);
    return ok;
  } else if constexpr (IsSharedPtr<T>::value) {
    if (k == NodeKind::Null) {
      if (ctx.options.nulls == NullHandling::SetNull) out.reset();
      return true;
    }
    auto v = std::make_shared<typename T::element_type>();
    const bool ok = ReadValue(n, *v, ctx);
    if (ok || detail::KeepsWhatWasRead<typename T::element_type>(n)) out = std::move(v);
    return ok;
  } else {
    if (k == NodeKind::Null) {
      if (ctx.options.nulls == NullHandling::SetNull) {
        // Texts, lists and maps become empty; values that cannot be null go back to their default.
        if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value || IsMap<T>::value || std::is_same_v<T, RawJson>)
          out = T{};
        else if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>)
          out = T{};
      }
      return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
      if (k == NodeKind::Bool) {
        out = n.boolean();
        return true;
      }
      if (k == NodeKind::Int || k == NodeKind::Uint) {
        out = n.int64() != 0;
        return true;
      }
      if (k == NodeKind::String) {
        auto s = n.string();
        if (KeyEqualsIgnoreCase(s, "true")) { out = true; return true; }
        if (KeyEqualsIgnoreCase(s, "false")) { out = false; return true; }
      }
      return ctx.Fail("boolean", k);
    } else if constexpr (std::is_enum_v<T>) {
      using U = std::underlying_type_t<T>;
      if (k == NodeKind::String) {
        if constexpr (EnumWithNames<T>) {
          if (EnumFromName(n.string(), out)) return true;
        }
        // A number written as text.
        U v{};
        auto s = n.string();
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && detail::EnumHolds(static_cast<T>(v))) {
          out = static_cast<T>(v);
          return true;
        }
        return ctx.Fail("enumeration", k, "Unknown value \"" + std::string(s) + "\"");
      }
      int64_t v = 0;
      bool big = false;
      uint64_t bigv = 0;
      if (!detail::ReadInteger(n, k, v, ctx, big, bigv)) return false;
      // A number is checked as a name is: one the enumeration cannot hold keeps the member as it
      // was, and is an error like an unknown name.
      const bool fits = big ? std::is_unsigned_v<U> && sizeof(U) == 8
                            : v >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
                                  (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<U>::max()));
      const T value = static_cast<T>(big ? static_cast<U>(bigv) : static_cast<U>(v));
      if (!fits || !detail::EnumHolds(value))
        return ctx.Fail("enumeration", k, "Unknown value " + (big ? std::to_string(bigv) : std::to_string(v)));
      out = value;
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      int64_t v = 0;
      bool big = false;
      uint64_t bigv = 0;
      if (!detail::ReadInteger(n, k, v, ctx, big, bigv)) return false;
      if (big) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
          out = bigv;
          return true;
        }
        return ctx.Fail("a number that fits", k);
      }
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        return ctx.Fail("a number that fits", k);
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      switch (k) {
        case NodeKind::Double: out = static_cast<T>(n.number()); return true;
        case NodeKind::Int: out = static_cast<T>(n.int64()); return true;
        case NodeKind::Uint: out = static_cast<T>(n.uint64()); return true;
        case NodeKind::String: {
          auto s = n.string();
          double d = 0;
          auto r = std::from_chars(s.data(), s.data() + s.size(), d);
          if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) {
            out = static_cast<T>(d);
            return true;
          }
          return ctx.Fail("number", k);
        }
        default: return ctx.Fail("number", k);
      }
    } else if constexpr (std::is_same_v<T, std::string>) {
      switch (k) {
        case NodeKind::String: out.assign(n.string()); return true;
        case NodeKind::Int: out = std::to_string(n.int64()); return true;
        case NodeKind::Uint: out = std::to_string(n.uint64()); return true;
        case NodeKind::Double: out = NumberText(n.number()); return true;
        case NodeKind::Bool: out = n.boolean() ? "true" : "false"; return true;
        default: return ctx.Fail("text", k);
      }
    } else if constexpr (std::is_same_v<T, RawJson>) {
      out.text = n.rawJson();
      return true;
    } else if constexpr (std::is_same_v<T, Bytes>) {
      if (k != NodeKind::String || !Base64Decode(n.string(), out.data)) return ctx.Fail("Base64 text", k);
      return true;
    } else if constexpr (IsVector<T>::value) {
      // Only this list leaves out what it cannot read, not the lists inside its elements.
      const bool skipping = std::exchange(ctx.skipUnreadableElements, false);
      if (k != NodeKind::Array) return ctx.Fail("array", k);
      if constexpr (detail::kListSplits<typename T::value_type>) {
        if (ctx.parallel && !skipping) {
          if (const int read = detail::ReadRecordListOnThreads(n, out, ctx); read >= 0) return read != 0;
        }
      }
      // The list replaces what the member held; read in place, it keeps the member's storage.
      out.clear();
      out.reserve(n.size());
      bool ok = true;
      PathPart step{ctx.path, {}, 0};
      ctx.path = &step;
      n.forEachElement([&](const Node& item) {
        out.emplace_back();
        const size_t errorsBefore = ctx.errorCount, keptBefore = ctx.errors.size();
        const std::string firstBefore = skipping ? ctx.error : std::string();
        if (!ReadValue(item, out.back(), ctx)) {
          if (skipping) {
            ctx.ForgetElementErrors(errorsBefore, keptBefore, firstBefore);
            out.pop_back();
            ++step.index;
            return true;
          }
          ok = false;
          // An element that is not even of the right kind is left out; a record keeps what it read.
          if (!detail::KeepsWhatWasRead<typename T::value_type>(item)) out.pop_back();
        }
        ++step.index;
        return true;
      });
      ctx.path = step.outer;
      return ok;
    } else if constexpr (IsMap<T>::value) {
      if (k != NodeKind::Object) return ctx.Fail("object", k);
      using K = typename T::key_type;
      T map;
      bool ok = true;
      PathPart step{ctx.path};
      ctx.path = &step;
      n.forEachMember([&](std::string_view key, const Node& value) {
        step.key = key;
        K parsedKey{};
        bool keyOk = true;
        if constexpr (std::is_same_v<K, std::string>) {
          parsedKey.assign(key);
        } else if constexpr (std::is_integral_v<K>) {
          auto r = std::from_chars(key.data(), key.data() + key.size(), parsedKey);
          keyOk = r.ec == std::errc() && r.ptr == key.data() + key.size();
        } else if constexpr (std::is_enum_v<K>) {
          bool named = false;
          if constexpr (EnumWithNames<K>) named = EnumFromName(key, parsedKey);
          if (!named) {
            std::underlying_type_t<K> raw{};
            auto r = std::from_chars(key.data(), key.data() + key.size(), raw);
            parsedKey = static_cast<K>(raw);
            keyOk = r.ec == std::errc() && r.ptr == key.data() + key.size() && detail::EnumHolds(parsedKey);
          }
        }
        if (!keyOk) {
          ctx.Error(std::string("Map key \"") + std::string(key) + (std::is_enum_v<K> ? "\" is not a known value" : "\" is not a number"));
          ok = false;
        } else {
          typename T::mapped_type v{};
          const bool valueOk = ReadValue(value, v, ctx);
          if (valueOk || detail::KeepsWhatWasRead<typename T::mapped_type>(value))
            map.insert_or_assign(std::move(parsedKey), std::move(v));
          ok = ok && valueOk;
        }
        return true;
      });
      ctx.path = step.outer;
      out = std::move(map);
      return ok;
    } else if constexpr (MappedRecord<T>) {
      return ReadRecord(n, out, ctx);
    } else if constexpr (requires(T& t, const Node& node, ReadContext& c) { VorlReadCustom(node, t, c); }) {
      return VorlReadCustom(n, out, ctx);
    } else {
      static_assert(MappedRecord<T>, "this member type has no mapping: declare it with VORL_RECORD");
      return false;
    }
  }
}

// ---- Entry points

// Parses JSON text into `root`, held by `parser`; a parse error is told as "Invalid JSON: ...".
bool ParseJsonText(std::string_view json, simdjson::dom::parser& parser, simdjson::dom::element& root, std::string& error);

namespace detail {
struct JsonPieces;
}

// A JSON text parsed for the reader. A large text is parsed on the reader's threads: cut between
// members or elements into pieces of about equal length, each parsed as a document of its own, its
// containers joined again for the reader (RecordReaderThreads.cpp). Anything else, and any text
// whose pieces do not all parse, is parsed whole, so a text is rejected with the very message of
// ParseJsonText. The document lives as long as this.
class JsonText {
 public:
  JsonText();
  ~JsonText();
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;

  // False with "Invalid JSON: ..." where the text is not one JSON document. A string with the
  // parser's padding behind its text is parsed where it is (unless it is cut into pieces).
  bool Parse(const std::string& text, std::string& error);
  bool Parse(std::string_view text, std::string& error);
  JsonNode root() const { return _root; }
  size_t bytes() const { return _bytes; }
  // Whether the text was parsed in pieces.
  bool inPieces() const { return _pieces != nullptr; }

 private:
  template <class Text>
  bool ParseWhole(const Text& text, std::string& error);

  simdjson::dom::parser _whole;
  std::unique_ptr<detail::JsonPieces> _pieces;
  JsonNode _root;
  size_t _bytes = 0;
};

// Parses JSON text and reads the whole document into `out`.
template <class T>
bool ReadJson(std::string_view json, T& out, std::string& error, ReadOptions options = {}) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (!ParseJsonText(json, parser, root, error)) return false;
  ReadContext ctx(options);
  ReadValue(JsonNode{root}, out, ctx);
  error = ctx.error;
  return !ctx.failed();
}

// Reads into `record`, a record of the type `ops` belongs to (the push-event table's form).
bool ReadJsonElementWith(simdjson::dom::element element, const RecordOps& ops, void* record, std::string& error,
                         ReadOptions options = {});

// Parses JSON text and reads the whole document into `record`, a record of the type `ops`
// belongs to, as ReadJson reads a record of that type.
bool ReadJsonWith(std::string_view json, const RecordOps& ops, void* record, std::string& error, ReadOptions options = {});

// Reads into `out` and gives every error met (at most ReadContext::kMaxErrors) with the count of
// all; `out` holds whatever could be read.
template <class T>
size_t ReadJsonElement(simdjson::dom::element element, T& out, std::vector<ReadError>& errors, ReadOptions options = {}) {
  ReadContext ctx(options);
  ReadValue(JsonNode{element}, out, ctx);
  errors = std::move(ctx.errors);
  return ctx.errorCount;
}

// As ReadJsonElement above, a large document's objects and lists read on the reader's threads;
// the record and the errors are those of the read on one thread. `textBytes`: the size of the
// text the document was parsed from.
template <class T>
size_t ReadJsonElementSpread(simdjson::dom::element element, size_t textBytes, T& out, std::vector<ReadError>& errors,
                             ReadOptions options = {}) {
  ReadContext ctx(options);
  detail::SpreadScope spread(ctx, textBytes);
  ReadValue(JsonNode{element}, out, ctx);
  errors = std::move(ctx.errors);
  return ctx.errorCount;
}

// As ReadJsonElementSpread, from a parsed text, which may be in pieces.
template <class T>
size_t ReadJsonTextSpread(const JsonText& text, T& out, std::vector<ReadError>& errors, ReadOptions options = {}) {
  ReadContext ctx(options);
  detail::SpreadScope spread(ctx, text.bytes());
  ReadValue(text.root(), out, ctx);
  errors = std::move(ctx.errors);
  return ctx.errorCount;
}

template <class T>
bool ReadJsonElement(simdjson::dom::element element, T& out, std::string& error, ReadOptions options = {}) {
  ReadContext ctx(options);
  ReadValue(JsonNode{element}, out, ctx);
  error = ctx.error;
  return !ctx.failed();
}

// Checks that `data` begins with one whole MessagePack value within the reader's limits (what
// follows it is ignored) and gives its node; the node's texts refer into `data`.
bool OpenMsgPack(const char* data, size_t size, MsgPackNode& root, std::string& error);

template <class T>
bool ReadMsgPack(const char* data, size_t size, T& out, std::string& error, ReadOptions options = {}) {
  MsgPackNode root;
  if (!OpenMsgPack(data, size, root, error)) return false;
  ReadContext ctx(options);
  ReadValue(root, out, ctx);
  error = ctx.error;
  return !ctx.failed();
}

// As ReadMsgPack, a large document's objects and lists read on the reader's threads; the record
// and the errors are those of the read on one thread.
template <class T>
bool ReadMsgPackSpread(const char* data, size_t size, T& out, std::string& error, ReadOptions options = {}) {
  ReadContext ctx(options);
  detail::SpreadScope spread(ctx);
  MsgPackNode root;
  if (!spread.OpenMsgPack(data, size, root, error)) return false;
  ReadValue(root, out, ctx);
  error = ctx.error;
  return !ctx.failed();
}

// As ReadMsgPackSpread, every error met given (at most ReadContext::kMaxErrors) with the count of
// all; `out` holds whatever could be read. False only where the bytes are no MessagePack value
// within the reader's limits (`error` says why), and nothing was read.
template <class T>
bool ReadMsgPackSpread(const char* data, size_t size, T& out, std::vector<ReadError>& errors, size_t& count,
                       std::string& error, ReadOptions options = {}) {
  ReadContext ctx(options);
  detail::SpreadScope spread(ctx);
  MsgPackNode root;
  if (!spread.OpenMsgPack(data, size, root, error)) return false;
  ReadValue(root, out, ctx);
  errors = std::move(ctx.errors);
  count = ctx.errorCount;
  return true;
}

// ---- Readers made once, in RecordMapping.cpp

#define VORL_RECORDS_READERS_OF_(M, Spec)                                                          \
  Spec bool ReadValue<JsonNode, M>(const JsonNode&, M&, ReadContext&);                             \
  Spec bool ReadValue<MsgPackNode, M>(const MsgPackNode&, M&, ReadContext&);                       \
  Spec bool detail::ReadMember<JsonNode, M>(const JsonNode&, void*, const void*, ReadContext&);    \
  Spec bool detail::ReadMember<MsgPackNode, M>(const MsgPackNode&, void*, const void*, ReadContext&);
#define VORL_RECORDS_ENUM_READERS_OF_(U, Spec)                                                     \
  Spec bool detail::ReadEnumByValue<JsonNode, U>(const JsonNode&, void*, const void*, ReadContext&); \
  Spec bool detail::ReadEnumByValue<MsgPackNode, U>(const MsgPackNode&, void*, const void*, ReadContext&);
#define VORL_RECORDS_EXTERN_READERS_(M) VORL_RECORDS_READERS_OF_(M, extern template)
#define VORL_RECORDS_EXTERN_ENUM_READERS_(U) VORL_RECORDS_ENUM_READERS_OF_(U, extern template)
VORL_RECORDS_PLAIN_TYPES(VORL_RECORDS_EXTERN_READERS_)
VORL_RECORDS_ENUM_UNDERLYING_TYPES(VORL_RECORDS_EXTERN_ENUM_READERS_)
#undef VORL_RECORDS_EXTERN_READERS_
#undef VORL_RECORDS_EXTERN_ENUM_READERS_

}  // namespace Vorl::Records
