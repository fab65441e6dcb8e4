#include "core/mapping/RecordMapping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Records {

bool KeyEqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

namespace {
constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64Encode(const std::vector<uint8_t>& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kB64[(n >> 18) & 63];
    out += kB64[(n >> 12) & 63];
    out += kB64[(n >> 6) & 63];
    out += kB64[n & 63];
  }
  if (i + 1 == data.size()) {
    uint32_t n = data[i] << 16;
    out += kB64[(n >> 18) & 63];
    out += kB64[(n >> 12) & 63];
    out += "==";
  } else if (i + 2 == data.size()) {
    uint32_t n = (data[i] << 16) | (data[i + 1] << 8);
    out += kB64[(n >> 18) & 63];
    out += kB64[(n >> 12) & 63];
    out += kB64[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

bool Base64Decode(std::string_view text, std::vector<uint8_t>& out) {
  std::array<int, 256> map{};
  map.fill(-1);
  for (int i = 0; i < 64; ++i) map[static_cast<unsigned char>(kB64[i])] = i;
  out.clear();
  uint32_t buffer = 0;
  int bits = 0;
  size_t padding = 0;
  for (char c : text) {
    if (c == '=') {
      ++padding;
      continue;
    }
    if (padding) return false;  // data after padding
    int v = map[static_cast<unsigned char>(c)];
    if (v < 0) return false;
    buffer = (buffer << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return padding <= 2;
}

std::string NumberText(double v) {
  std::array<char, 32> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), r.ptr);
}

std::string NumberText(float v) {
  std::array<char, 32> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), r.ptr);
}

const char* NodeKindName(NodeKind k) {
  switch (k) {
    case NodeKind::Null: return "null";
    case NodeKind::Bool: return "boolean";
    case NodeKind::Int:
    case NodeKind::Uint: return "integer";
    case NodeKind::Double: return "number";
    case NodeKind::String: return "text";
    case NodeKind::Array: return "array";
    case NodeKind::Object: return "object";
    case NodeKind::Other: return "unsupported value";
  }
  return "?";
}

std::string ReadContext::PathText() const {
  // The steps run from the innermost out: gathered first, written from the document down.
  std::vector<const PathPart*> steps;
  for (const PathPart* part = path; part; part = part->outer) steps.push_back(part);
  std::string p;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const PathPart& part = **it;
    if (part.index != static_cast<size_t>(-1)) {
      p += '[' + std::to_string(part.index) + ']';
      continue;
    }
    if (!p.empty()) p += '.';
    p += part.key;
  }
  return p.empty() ? "(root)" : p;
}

bool ReadContext::Error(std::string message) {
  ++errorCount;
  if (error.empty()) error = message;
  if (errors.size() < kMaxErrors) errors.push_back(ReadError{PathText(), std::move(message), record});
  return false;
}

bool ReadContext::Fail(std::string_view expected, NodeKind got, std::string_view detail) {
  std::string message =
      "Error reading '" + PathText() + "': expected " + std::string(expected) + ", got " + NodeKindName(got);
  if (!detail.empty()) message += " (" + std::string(detail) + ")";
  return Error(std::move(message));
}

namespace detail {

namespace {

constexpr size_t kNoKeyField = static_cast<size_t>(-1);

uint64_t KeyWord64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint32_t KeyWord32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Equal texts of equal length; short keys, most of them, are compared in a few whole words
// (overlapping where the length is not a multiple) without a call.
inline bool SameKeyText(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 < n; i += 8)
      if (KeyWord64(a + i) != KeyWord64(b + i)) return false;
    return KeyWord64(a + n - 8) == KeyWord64(b + n - 8);
  }
  if (n >= 4) return KeyWord32(a) == KeyWord32(b) && KeyWord32(a + n - 4) == KeyWord32(b + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// What the key index hashes: the length and the first, middle and last letters, or every letter.
inline uint64_t KeyHashInput(std::string_view key, bool wholeKey) {
  const size_t n = key.size();
  const auto* p = reinterpret_cast<const unsigned char*>(key.data());
  if (wholeKey) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h ^ n;
  }
  if (n == 0) return 0;
  return uint64_t(p[0]) | uint64_t(p[n >> 1]) << 8 | uint64_t(p[n - 1]) << 16 | uint64_t(n) << 24;
}

inline size_t KeySlot(const KeyIndex& index, std::string_view key) {
  return static_cast<size_t>((KeyHashInput(key, index.wholeKey) * index.multiplier) >> index.shift);
}

// The field whose key is exactly `key`, or kNoKeyField.
inline size_t FindExactKey(const KeyIndex& index, const std::vector<std::string_view>& keys, std::string_view key) {
  if (index.slots.empty()) {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return i;
    return kNoKeyField;
  }
  const unsigned entry = index.slots[KeySlot(index, key)];
  if (entry == 0) return kNoKeyField;
  const std::string_view candidate = keys[entry - 1];
  if (candidate.size() != key.size() || !SameKeyText(candidate.data(), key.data(), key.size())) return kNoKeyField;
  return entry - 1;
}

}  // namespace

void KeyIndex::Build(const std::vector<std::string_view>& keys) {
  slots.clear();
  if (keys.empty()) return;
  // A key declared twice is found as its first declaration.
  std::vector<size_t> distinct;
  for (size_t i = 0; i < keys.size(); ++i)
    if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) == keys.begin() + static_cast<std::ptrdiff_t>(i))
      distinct.push_back(i);
  unsigned bits = 1;
  while ((size_t{1} << bits) < 2 * distinct.size()) ++bits;
  // Multipliers from a fixed sequence, so that every run builds the same index.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto nextMultiplier = [&] {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (z ^ (z >> 31)) | 1;
  };
  for (bool whole : {false, true}) {
    for (unsigned b = bits; b <= bits + 4 && b <= 16; ++b) {
      for (int attempt = 0; attempt < 256; ++attempt) {
        wholeKey = whole;
        multiplier = nextMultiplier();
        shift = static_cast<uint8_t>(64 - b);
        slots.assign(size_t{1} << b, 0);
        bool clash = false;
        for (size_t i : distinct) {
          uint16_t& entry = slots[KeySlot(*this, keys[i])];
          if (entry != 0) {
            clash = true;
            break;
          }
          entry = static_cast<uint16_t>(i + 1);
        }
        if (!clash) return;
      }
    }
  }
  // Not met with any real key list: with no clash-free size even for the whole-key hash, keys are
  // looked up one by one.
  slots.clear();
}

namespace {

// The field a member's key names: its exact key, or else the first that matches ignoring case.
template <class Node>
size_t FindKeyField(const FieldTable<Node>& table, std::string_view key) {
  size_t found = FindExactKey(table.index, table.keys, key);
  if (found == kNoKeyField)
    for (size_t idx = 0; idx < table.keys.size(); ++idx)
      if (KeyEqualsIgnoreCase(key, table.keys[idx])) return idx;
  return found;
}

}  // namespace

template <class Node>
bool ReadObjectFields(const Node& n, void* record, const FieldTable<Node>& table, ReadContext& ctx) {
  if (n.kind() != NodeKind::Object) return ctx.Fail("object", n.kind());
  const auto& keys = table.keys;
  const char* outer = std::exchange(ctx.record, table.recordName);
  const size_t errorsBefore = ctx.errorCount;
  PathPart step{ctx.path};
  ctx.path = &step;
  n.forEachMember([&](std::string_view key, const Node& value) {
    const size_t found = FindKeyField(table, key);
    if (found == kNoKeyField) {
      if (ctx.options.missingMemberIsError) {
        step.key = key;
        ctx.Error("Could not find member '" + std::string(key) + "' on object of type '" + table.recordName + "'");
      }
      return true;  // otherwise unknown keys are ignored
    }
    step.key = keys[found];
    table.Read(found, value, record, ctx);
    return true;
  });
  ctx.path = step.outer;
  ctx.record = outer;
  return ctx.errorCount == errorsBefore;
}

template bool ReadObjectFields(const JsonNode&, void*, const FieldTable<JsonNode>&, ReadContext&);
template bool ReadObjectFields(const MsgPackNode&, void*, const FieldTable<MsgPackNode>&, ReadContext&);

}  // namespace detail

bool ReadJsonElementWith(simdjson::dom::element element, const RecordOps& ops, void* record, std::string& error,
                         ReadOptions options) {
  ReadContext ctx(options);
  ops.readJson(JsonNode{element}, record, ctx);
  error = ctx.error;
  return !ctx.failed();
}

std::string RawJsonText(const JsonNode& node) { return node.rawJson(); }
std::string RawJsonText(const MsgPackNode& node) { return node.rawJson(); }

bool ReadJsonWith(std::string_view json, const RecordOps& ops, void* record, std::string& error, ReadOptions options) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  simdjson::dom::element root;
  if (auto err = parser.parse(padded).get(root)) {
    error = std::string("Invalid JSON: ") + simdjson::error_message(err);
    return false;
  }
  // As ReadValue reads a record: a null in its place makes it new.
  ReadContext ctx(options);
  if (!root.is_null()) ops.readJson(JsonNode{root}, record, ctx);
  else if (options.nulls == NullHandling::SetNull) ops.reset(record);
  error = ctx.error;
  return !ctx.failed();
}

namespace detail {

Json WriteObjectFields(const void* record, const WriterTable& table) {
  Json obj = Json::object();
  for (size_t i = 0; i < table.keys.size(); ++i)
    obj[table.keys[i]] = table.writers[i](static_cast<const char*>(record) + table.offsets[i]);
  return obj;
}

}  // namespace detail

bool UnpackMsgPack(const char* data, size_t size, msgpack::object_handle& handle, std::string& error) {
  try {
    // Limits keep a hostile document from asking for huge allocations.
    msgpack::unpack_limit limit(1u << 22, 1u << 22, 64u << 20, 64u << 20, 64u << 20, 64);
    // Texts and binaries refer into `data` instead of being copied: the reader is done with the
    // objects before the caller's buffer goes away.
    const msgpack::unpack_reference_func referToData = [](msgpack::type::object_type, std::size_t, void*) { return true; };
    handle = msgpack::unpack(data, size, referToData, nullptr, limit);
    return true;
  } catch (const std::exception& e) {
    error = std::string("Invalid MessagePack: ") + e.what();
    return false;
  }
}

namespace {
// A text as a JSON string. Plain printable ASCII, most texts, is written as it is; anything else
// goes through the full escaping (control characters, quotes, invalid UTF-8 replaced).
void AppendJsonString(std::string_view text, std::string& out) {
  bool plain = true;
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  if (plain) {
    out += '"';
    out.append(text);
    out += '"';
    return;
  }
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendJson(const msgpack::object& o, std::string& out, int depth) {
  if (depth > 64) {
    out += "null";
    return;
  }
  switch (o.type) {
    case msgpack::type::NIL: out += "null"; break;
    case msgpack::type::BOOLEAN: out += o.via.boolean ? "true" : "false"; break;
    case msgpack::type::POSITIVE_INTEGER: out += std::to_string(o.via.u64); break;
    case msgpack::type::NEGATIVE_INTEGER: out += std::to_string(o.via.i64); break;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: out += NumberText(o.via.f64); break;
    case msgpack::type::STR: AppendJsonString(std::string_view(o.via.str.ptr, o.via.str.size), out); break;
    case msgpack::type::ARRAY:
      out += '[';
      for (uint32_t i = 0; i < o.via.array.size; ++i) {
        if (i) out += ',';
        AppendJson(o.via.array.ptr[i], out, depth + 1);
      }
      out += ']';
      break;
    case msgpack::type::MAP:
      out += '{';
      for (uint32_t i = 0; i < o.via.map.size; ++i) {
        if (i) out += ',';
        const auto& k = o.via.map.ptr[i].key;
        if (k.type == msgpack::type::STR) AppendJsonString(std::string_view(k.via.str.ptr, k.via.str.size), out);
        else if (k.type == msgpack::type::POSITIVE_INTEGER) AppendJsonString(std::to_string(k.via.u64), out);
        else if (k.type == msgpack::type::NEGATIVE_INTEGER) AppendJsonString(std::to_string(k.via.i64), out);
        else out += "\"\"";
        out += ':';
        AppendJson(o.via.map.ptr[i].val, out, depth + 1);
      }
      out += '}';
      break;
    default: out += "null"; break;
  }
}
}  // namespace

std::string MsgPackNode::rawJson() const {
  std::string out;
  AppendJson(*o, out, 0);
  return out;
}

}  // namespace Vorl::Records

// ---- The readers and writers of plain member types, made here once for every record.
namespace Vorl::Records {

#define VORL_RECORDS_MAKE_READERS_(M) VORL_RECORDS_READERS_OF_(M, template)
#define VORL_RECORDS_MAKE_ENUM_READERS_(U) VORL_RECORDS_ENUM_READERS_OF_(U, template)
#define VORL_RECORDS_MAKE_WRITERS_(M) VORL_RECORDS_WRITERS_OF_(M, template)
#define VORL_RECORDS_MAKE_ENUM_WRITERS_(U) VORL_RECORDS_ENUM_WRITERS_OF_(U, template)
VORL_RECORDS_PLAIN_TYPES(VORL_RECORDS_MAKE_READERS_)
VORL_RECORDS_ENUM_UNDERLYING_TYPES(VORL_RECORDS_MAKE_ENUM_READERS_)
VORL_RECORDS_PLAIN_TYPES(VORL_RECORDS_MAKE_WRITERS_)
VORL_RECORDS_ENUM_UNDERLYING_TYPES(VORL_RECORDS_MAKE_ENUM_WRITERS_)

}  // namespace Vorl::Records

namespace Vorl::Records::detail {

void AddRecordField(RecordTables& tables, const char* key, unsigned flags, size_t offset, const void* fresh,
                    MemberReader<JsonNode> readJson, MemberReader<MsgPackNode> readMsgPack, MemberWriter write) {
  if (!(flags & kWriteOnly)) {
    tables.json.keys.push_back(key);
    tables.json.slots.push_back({readJson, offset, fresh});
    tables.msgpack.keys.push_back(key);
    tables.msgpack.slots.push_back({readMsgPack, offset, fresh});
  }
  if (!(flags & kReadOnly)) {
    tables.writer.keys.push_back(key);
    tables.writer.writers.push_back(write);
    tables.writer.offsets.push_back(offset);
  }
}

}  // namespace Vorl::Records::detail
