#include "core/mapping/RecordMapping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReaderThreads.h"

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

void ReadContext::ForgetElementErrors(size_t errorCountBefore, size_t keptBefore, const std::string& firstBefore) {
  for (size_t i = keptBefore; i < errors.size(); ++i)
    Logg::LogWarning("[Records] Left out an element it cannot read: " + errors[i].message);
  if (errors.size() > keptBefore) errors.resize(keptBefore);
  errorCount = errorCountBefore;
  error = firstBefore;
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

std::string MissingMemberText(std::string_view key, const char* recordName) {
  return "Could not find member '" + std::string(key) + "' on object of type '" + recordName + "'";
}

// ---- Objects read on the reader's threads

template <class Node>
struct ObjectItem {
  size_t field;            // kNoKeyField: a key that names no member, an error to note
  Node value;
  size_t weight;
  std::string unknownKey;  // the key of such a member (a number key's text does not outlive the walk)
};

template <class Node>
struct ObjectPieces {
  const FieldTable<Node>* table;
  void* record;
  const ReadContext* outer;
  std::vector<ObjectItem<Node>> items;
  std::vector<size_t> firsts;  // each piece's first item
  std::vector<ReadContext> results;
  std::vector<std::exception_ptr> failures;
};

// One piece's members, read as the walk on one thread reads them.
template <class Node>
void ReadObjectPiece(void* group, size_t piece) {
  auto& g = *static_cast<ObjectPieces<Node>*>(group);
  ReadContext& ctx = g.results[piece];
  const size_t first = g.firsts[piece];
  const size_t last = piece + 1 < g.firsts.size() ? g.firsts[piece + 1] : g.items.size();
  PathPart step{g.outer->path};
  ctx.path = &step;
  try {
    for (size_t i = first; i < last; ++i) {
      const ObjectItem<Node>& item = g.items[i];
      if (item.field == kNoKeyField) {
        step.key = item.unknownKey;
        ctx.Error(MissingMemberText(item.unknownKey, g.table->recordName));
        continue;
      }
      step.key = g.table->keys[item.field];
      g.table->Read(item.field, item.value, g.record, ctx);
    }
  } catch (...) {
    g.failures[piece] = std::current_exception();
  }
  ctx.path = nullptr;
}

// A member's value as a piece keeps it: nobody is waiting to be told where it ends.
inline JsonNode Detached(const JsonNode& n) { return n; }
inline MsgPackNode Detached(const MsgPackNode& n) { return MsgPackNode{n.p}; }

// -1 where the object is to be read on this thread (small, a member named twice, or one member
// outweighing the rest), else whether it was read without an error.
template <class Node>
int ReadObjectOnThreads(const Node& n, void* record, const FieldTable<Node>& table, ReadContext& ctx) {
  using Weights = SpreadWeights<Node>;
  const ParallelRead& read = *ctx.parallel;
  if constexpr (std::is_same_v<Node, MsgPackNode>) {
    if (!read.NotedEnd(n.p)) return -1;  // smaller than any split
  }
  ObjectPieces<Node> g{&table, record, &ctx, {}, {}, {}, {}};
  g.items.reserve(n.size());
  std::vector<uint8_t> seen(table.keys.size());
  bool twice = false;
  size_t total = 0, heaviest = 0;
  n.forEachMember([&](std::string_view key, const Node& value) {
    const size_t found = FindKeyField(table, key);
    if (found == kNoKeyField && !ctx.options.missingMemberIsError) return true;
    if (found != kNoKeyField) {
      if (seen[found]) {
        twice = true;
        return false;
      }
      seen[found] = 1;
    }
    size_t weight = 1;
    if constexpr (std::is_same_v<Node, MsgPackNode>) {
      const unsigned char* end = nullptr;
      weight = Weight(value, read, end);
      *value.end = end;
    } else {
      weight = Weight(value);
    }
    total += weight;
    heaviest = std::max(heaviest, weight);
    g.items.push_back({found, Detached(value), weight, found == kNoKeyField ? std::string(key) : std::string()});
    return true;
  });
  if (twice || total < Weights::kSplit || total - heaviest < Weights::kPiece) return -1;
  // Consecutive members of about equal weight; a member heavier than that is a piece of its own,
  // and only such a piece may be split again.
  const size_t target = std::max(Weights::kPiece, total / (read.participants * 3));
  std::vector<size_t> weights;
  std::vector<bool> alone;
  size_t sum = 0;
  for (size_t i = 0; i < g.items.size(); ++i) {
    const size_t w = g.items[i].weight;
    if (w >= target) {
      if (sum) weights.push_back(sum), alone.push_back(false);
      g.firsts.push_back(i);
      weights.push_back(w);
      alone.push_back(true);
      sum = 0;
      continue;
    }
    if (sum == 0) g.firsts.push_back(i);
    sum += w;
    if (sum >= target) weights.push_back(sum), alone.push_back(false), sum = 0;
  }
  if (sum) weights.push_back(sum), alone.push_back(false);
  if (g.firsts.size() < 2) return -1;
  const char* outerRecord = std::exchange(ctx.record, table.recordName);
  for (size_t i = 0; i < g.firsts.size(); ++i) g.results.push_back(PieceContext(ctx, alone[i] && weights[i] >= Weights::kSplit));
  ctx.record = outerRecord;
  g.failures.resize(g.firsts.size());
  const std::vector<uint32_t> order = HeaviestFirst(weights);
  RunReadTasks(read, g.firsts.size(), order.data(), &ReadObjectPiece<Node>, &g);
  for (auto& failure : g.failures)
    if (failure) std::rethrow_exception(failure);
  size_t errors = 0;
  for (auto& piece : g.results) {
    errors += piece.errorCount;
    MergePiece(ctx, piece);
  }
  return errors == 0 ? 1 : 0;
}

}  // namespace

template <class Node>
bool ReadObjectFields(const Node& n, void* record, const FieldTable<Node>& table, ReadContext& ctx) {
  if (n.kind() != NodeKind::Object) return ctx.Fail("object", n.kind());
  if (ctx.parallel) {
    if (const int read = ReadObjectOnThreads(n, record, table, ctx); read >= 0) return read != 0;
  }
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
        ctx.Error(MissingMemberText(key, table.recordName));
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

bool ParseJsonText(std::string_view json, simdjson::dom::parser& parser, simdjson::dom::element& root, std::string& error) {
  simdjson::padded_string padded(json);
  if (auto err = parser.parse(padded).get(root)) {
    error = std::string("Invalid JSON: ") + simdjson::error_message(err);
    return false;
  }
  return true;
}

bool ReadJsonWith(std::string_view json, const RecordOps& ops, void* record, std::string& error, ReadOptions options) {
  // A large text (the catalogues of a returning player's cached options) is parsed and read on the
  // reader's threads, as a large answer is.
  JsonText text;
  if (!text.Parse(json, error)) return false;
  // As ReadValue reads a record: a null in its place makes it new.
  ReadContext ctx(options);
  detail::SpreadScope spread(ctx, text.bytes());
  const JsonNode root = text.root();
  if (root.kind() != NodeKind::Null) ops.readJson(root, record, ctx);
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

// ---- MessagePack bytes

namespace detail {

constexpr std::array<NodeKind, 256> kMsgPackKinds = [] {
  std::array<NodeKind, 256> kinds{};
  kinds.fill(NodeKind::Other);  // 0xc1, binaries and extensions
  for (int b = 0x00; b <= 0x7f; ++b) kinds[b] = NodeKind::Uint;
  for (int b = 0x80; b <= 0x8f; ++b) kinds[b] = NodeKind::Object;
  for (int b = 0x90; b <= 0x9f; ++b) kinds[b] = NodeKind::Array;
  for (int b = 0xa0; b <= 0xbf; ++b) kinds[b] = NodeKind::String;
  for (int b = 0xe0; b <= 0xff; ++b) kinds[b] = NodeKind::Int;
  kinds[0xc0] = NodeKind::Null;
  kinds[0xc2] = kinds[0xc3] = NodeKind::Bool;
  kinds[0xca] = kinds[0xcb] = NodeKind::Double;
  for (int b = 0xcc; b <= 0xcf; ++b) kinds[b] = NodeKind::Uint;
  for (int b = 0xd0; b <= 0xd3; ++b) kinds[b] = NodeKind::Int;
  kinds[0xd9] = kinds[0xda] = kinds[0xdb] = NodeKind::String;
  kinds[0xdc] = kinds[0xdd] = NodeKind::Array;
  kinds[0xde] = kinds[0xdf] = NodeKind::Object;
  return kinds;
}();

constexpr std::array<uint8_t, 256> kMsgPackFixedSizes = [] {
  std::array<uint8_t, 256> sizes{};
  for (int b = 0x00; b <= 0x7f; ++b) sizes[b] = 1;
  for (int b = 0xa0; b <= 0xbf; ++b) sizes[b] = static_cast<uint8_t>(1 + (b & 0x1f));
  for (int b = 0xe0; b <= 0xff; ++b) sizes[b] = 1;
  sizes[0x80] = sizes[0x90] = 1;  // empty containers
  sizes[0xc0] = sizes[0xc2] = sizes[0xc3] = 1;
  sizes[0xca] = 5;
  sizes[0xcb] = 9;
  sizes[0xcc] = sizes[0xd0] = 2;
  sizes[0xcd] = sizes[0xd1] = 3;
  sizes[0xce] = sizes[0xd2] = 5;
  sizes[0xcf] = sizes[0xd3] = 9;
  // Extensions of fixed length: type byte and data.
  sizes[0xd4] = 3;
  sizes[0xd5] = 4;
  sizes[0xd6] = 6;
  sizes[0xd7] = 10;
  sizes[0xd8] = 18;
  return sizes;
}();

const unsigned char* SkipMsgPackValue(const unsigned char* p) {
  size_t pending = 1;  // values still to pass, those inside the containers passed included
  do {
    const unsigned char b = *p;
    if (const uint8_t fixed = kMsgPackFixedSizes[b]) {
      p += fixed;
    } else if (b <= 0x8f) {
      pending += 2 * size_t(b & 0x0f);
      p += 1;
    } else if (b <= 0x9f) {
      pending += b & 0x0f;
      p += 1;
    } else {
      switch (b) {
        case 0xc4: case 0xd9: p += 2 + size_t(p[1]); break;
        case 0xc5: case 0xda: p += 3 + size_t(MsgPackLoad16(p + 1)); break;
        case 0xc6: case 0xdb: p += 5 + size_t(MsgPackLoad32(p + 1)); break;
        case 0xc7: p += 3 + size_t(p[1]); break;
        case 0xc8: p += 4 + size_t(MsgPackLoad16(p + 1)); break;
        case 0xc9: p += 6 + size_t(MsgPackLoad32(p + 1)); break;
        case 0xdc: pending += MsgPackLoad16(p + 1); p += 3; break;
        case 0xdd: pending += MsgPackLoad32(p + 1); p += 5; break;
        case 0xde: pending += 2 * size_t(MsgPackLoad16(p + 1)); p += 3; break;
        case 0xdf: pending += 2 * size_t(MsgPackLoad32(p + 1)); p += 5; break;
        default: p += 1; break;  // not met in checked bytes
      }
    }
  } while (--pending);
  return p;
}

const unsigned char* MsgPackContainer(const unsigned char* p, uint32_t& count) {
  const unsigned char b = *p;
  if (b >= 0x80 && b <= 0x9f) {
    count = b & 0x0f;
    return p + 1;
  }
  switch (b) {
    case 0xdc: case 0xde: count = MsgPackLoad16(p + 1); return p + 3;
    case 0xdd: case 0xdf: count = MsgPackLoad32(p + 1); return p + 5;
    default: count = 0; return p;
  }
}

bool MsgPackKey(const unsigned char*& p, std::string_view& key, char (&buffer)[24]) {
  const MsgPackNode node{p};
  const NodeKind kind = node.kind();
  if (kind == NodeKind::String) {
    key = node.string();
    p = reinterpret_cast<const unsigned char*>(key.data() + key.size());
    return true;
  }
  p = MsgPackValueEnd(p);
  std::to_chars_result written{};
  if (kind == NodeKind::Uint) written = std::to_chars(buffer, buffer + sizeof buffer, node.uint64());
  else if (kind == NodeKind::Int) written = std::to_chars(buffer, buffer + sizeof buffer, node.int64());
  else return false;
  key = std::string_view(buffer, static_cast<size_t>(written.ptr - buffer));
  return true;
}

}  // namespace detail

namespace {

// The limits that keep a hostile document from asking for huge allocations further on, and the
// words the check gives for what it found (those of the unpacker it stands in for).
constexpr uint64_t kMsgPackMaxCount = 1u << 22;
constexpr uint64_t kMsgPackMaxBytes = 64u << 20;
constexpr int kMsgPackMaxDepth = 64;

// The fixed sizes less the empty containers, which count towards the depth.
constexpr std::array<uint8_t, 256> kFixedScalarSizes = [] {
  std::array<uint8_t, 256> sizes = detail::kMsgPackFixedSizes;
  sizes[0x80] = sizes[0x90] = 0;
  return sizes;
}();

// Null when [p, end) begins with one whole value within the limits; else what is wrong, found in
// document order. With kNote, the containers of kMsgPackNotedBytes or more are noted in `noted`
// as they close.
template <bool kNote>
const char* CheckMsgPackValue(const unsigned char* p, const unsigned char* end,
                              std::vector<detail::ParallelRead::Extent>* noted = nullptr) {
  enum class Shape { Scalar, Text, Binary, Extension, List, Map };
  uint32_t pending[kMsgPackMaxDepth];  // values still to come in each open container
  [[maybe_unused]] const unsigned char* starts[kMsgPackMaxDepth];
  int depth = 0;
  const auto close = [&] {
    --depth;
    if constexpr (kNote) {
      if (static_cast<size_t>(p - starts[depth]) >= detail::kMsgPackNotedBytes) noted->push_back({starts[depth], p});
    }
  };
  for (;;) {
    if (p == end) return "insufficient bytes";
    const unsigned char b = *p;
    const size_t left = static_cast<size_t>(end - p);
    // Most values are numbers and short texts, whole in the size their first byte tells.
    if (const uint8_t fixed = kFixedScalarSizes[b]) {
      if (left < fixed) return "insufficient bytes";
      p += fixed;
      for (;;) {
        if (depth == 0) return nullptr;
        if (--pending[depth - 1] != 0) break;
        close();
      }
      continue;
    }
    Shape shape = Shape::Scalar;
    size_t head = 1;          // bytes before the payload
    unsigned lengthBytes = 0;  // where the count or length is not in the first byte
    uint64_t n = 0;            // the payload's bytes, or the container's members
    if (b <= 0x7f || b >= 0xe0) {
    } else if (b <= 0x8f) {
      shape = Shape::Map;
      n = b & 0x0f;
    } else if (b <= 0x9f) {
      shape = Shape::List;
      n = b & 0x0f;
    } else if (b <= 0xbf) {
      shape = Shape::Text;
      n = b & 0x1f;
    } else {
      switch (b) {
        case 0xc0: case 0xc2: case 0xc3: break;
        case 0xc1: return "parse error";
        case 0xc4: case 0xc5: case 0xc6:
          shape = Shape::Binary;
          lengthBytes = 1u << (b - 0xc4);
          head = 1 + lengthBytes;
          break;
        case 0xc7: case 0xc8: case 0xc9:
          shape = Shape::Extension;
          lengthBytes = 1u << (b - 0xc7);
          head = 2 + lengthBytes;  // the type byte follows the length
          break;
        case 0xd9: case 0xda: case 0xdb:
          shape = Shape::Text;
          lengthBytes = 1u << (b - 0xd9);
          head = 1 + lengthBytes;
          break;
        case 0xdc: case 0xdd:
          shape = Shape::List;
          lengthBytes = 2u << (b - 0xdc);
          head = 1 + lengthBytes;
          break;
        case 0xde: case 0xdf:
          shape = Shape::Map;
          lengthBytes = 2u << (b - 0xde);
          head = 1 + lengthBytes;
          break;
        default: head = detail::kMsgPackFixedSizes[b]; break;  // numbers, extensions of fixed length
      }
    }
    if (left < head) return "insufficient bytes";
    if (lengthBytes == 1) n = p[1];
    else if (lengthBytes == 2) n = detail::MsgPackLoad16(p + 1);
    else if (lengthBytes == 4) n = detail::MsgPackLoad32(p + 1);
    switch (shape) {
      case Shape::Scalar: p += head; break;
      case Shape::Text:
      case Shape::Binary:
      case Shape::Extension:
        // The bytes must be there before their length is judged.
        if (left - head < n) return "insufficient bytes";
        if (shape == Shape::Text && n > kMsgPackMaxBytes) return "str size overflow";
        if (shape == Shape::Binary && n > kMsgPackMaxBytes) return "bin size overflow";
        if (shape == Shape::Extension && n + 1 > kMsgPackMaxBytes) return "ext size overflow";
        p += head + n;
        break;
      case Shape::List:
      case Shape::Map:
        if (n > kMsgPackMaxCount) return shape == Shape::List ? "array size overflow" : "map size overflow";
        if (depth >= kMsgPackMaxDepth) return "depth size overflow";
        if constexpr (kNote) starts[depth] = p;
        p += head;
        if (n > 0) {
          pending[depth++] = static_cast<uint32_t>(shape == Shape::Map ? 2 * n : n);
          continue;
        }
        break;
    }
    // A value is whole: so is every container it ends.
    for (;;) {
      if (depth == 0) return nullptr;
      if (--pending[depth - 1] != 0) break;
      close();
    }
  }
}

// Where a MessagePack value is written as JSON: a buffer grown ahead of the writing, so each
// piece is copied in without a check and a terminator per character. Its text is cut to what was
// written when the writer goes.
class JsonOut {
 public:
  explicit JsonOut(std::string& text, size_t expected) : _text(text), _used(text.size()) {
    _text.resize(_used + expected);
  }
  ~JsonOut() { _text.resize(_used); }
  JsonOut(const JsonOut&) = delete;
  JsonOut& operator=(const JsonOut&) = delete;

  // Room for `n` more bytes, where the next ones are written.
  char* Room(size_t n) {
    if (_text.size() - _used < n) _text.resize(std::max(_text.size() * 2, _used + n));
    return _text.data() + _used;
  }
  void Wrote(size_t n) { _used += n; }
  void Put(char c) {
    *Room(1) = c;
    ++_used;
  }
  void Put(std::string_view piece) {
    std::memcpy(Room(piece.size()), piece.data(), piece.size());
    _used += piece.size();
  }
  template <class Number>
  void PutNumber(Number v) {
    char* at = Room(32);
    _used += static_cast<size_t>(std::to_chars(at, at + 32, v).ptr - at);
  }

 private:
  std::string& _text;
  size_t _used;
};

// The bytes a JSON string keeps as they are: printable ASCII but the quote and the backslash
// (DEL included, as the JSON writer leaves it).
constexpr std::array<bool, 256> kPlainJsonBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = true;
  plain['"'] = plain['\\'] = false;
  return plain;
}();

// The length of the well-formed UTF-8 sequence at `p`, or 0 with `skip` the bytes to replace by
// one U+FFFD: the longest start of a sequence that could still have been well-formed, at least one
// byte (the replacement the JSON writer makes).
size_t Utf8Sequence(const unsigned char* p, const unsigned char* end, size_t& skip) {
  const unsigned char lead = *p;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // where the second byte may lie
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;        // no overlong forms
    else if (lead == 0xed) high = 0x9f;  // no surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    else if (lead == 0xf4) high = 0x8f;  // nothing past U+10FFFF
  } else {
    skip = 1;
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    if (p + i == end || p[i] < low || p[i] > high) {
      skip = i;
      return 0;
    }
    low = 0x80;
    high = 0xbf;
  }
  return length;
}

// A text as a JSON string, as the JSON writer writes it: UTF-8 kept, the quote, the backslash and
// control characters escaped, and ill-formed UTF-8 replaced by U+FFFD. The text is copied as it is
// checked, into room made for it as it is; what an escape or a replacement adds is made as it comes.
void PutJsonString(std::string_view text, JsonOut& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  char* start = out.Room(text.size() + 2);
  char* w = start;
  char* limit = start + text.size() + 2;
  // Room for `extra` bytes more than the rest of the text and the closing quote.
  const auto room = [&](size_t extra) {
    const size_t need = static_cast<size_t>(end - p) + extra + 1;
    if (static_cast<size_t>(limit - w) >= need) return;
    out.Wrote(static_cast<size_t>(w - start));
    const size_t size = need + static_cast<size_t>(end - p) + 16;
    start = w = out.Room(size);
    limit = start + size;
  };
  *w++ = '"';
  while (p != end) {
    if (kPlainJsonBytes[*p]) {
      *w++ = static_cast<char>(*p++);
      continue;
    }
    const unsigned char c = *p;
    if (c >= 0x80) {
      size_t skip = 0;
      if (const size_t length = Utf8Sequence(p, end, skip)) {
        for (size_t i = 0; i < length; ++i) *w++ = static_cast<char>(p[i]);
        p += length;
      } else {
        room(3);
        *w++ = '\xEF';
        *w++ = '\xBF';
        *w++ = '\xBD';
        p += skip;
      }
      continue;
    }
    room(6);
    ++p;
    *w++ = '\\';
    switch (c) {
      case '"': *w++ = '"'; break;
      case '\\': *w++ = '\\'; break;
      case '\b': *w++ = 'b'; break;
      case '\f': *w++ = 'f'; break;
      case '\n': *w++ = 'n'; break;
      case '\r': *w++ = 'r'; break;
      case '\t': *w++ = 't'; break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        *w++ = 'u';
        *w++ = '0';
        *w++ = '0';
        *w++ = kHex[c >> 4];
        *w++ = kHex[c & 0x0f];
      }
    }
  }
  *w++ = '"';
  out.Wrote(static_cast<size_t>(w - start));
}

// Writes the value at `p` and moves `p` past it.
void PutJson(const unsigned char*& p, JsonOut& out, int depth) {
  const MsgPackNode node{p};
  const NodeKind kind = node.kind();
  if (depth > 64 || kind == NodeKind::Other) {
    out.Put("null");
    p = detail::MsgPackValueEnd(p);
    return;
  }
  switch (kind) {
    case NodeKind::Null: out.Put("null"); break;
    case NodeKind::Bool: out.Put(node.boolean() ? std::string_view("true") : std::string_view("false")); break;
    case NodeKind::Uint: out.PutNumber(node.uint64()); break;
    case NodeKind::Int: out.PutNumber(node.int64()); break;
    case NodeKind::Double: out.PutNumber(node.number()); break;
    case NodeKind::String: PutJsonString(node.string(), out); break;
    case NodeKind::Array: {
      uint32_t count = 0;
      p = detail::MsgPackContainer(p, count);
      out.Put('[');
      for (uint32_t i = 0; i < count; ++i) {
        if (i) out.Put(',');
        PutJson(p, out, depth + 1);
      }
      out.Put(']');
      return;
    }
    case NodeKind::Object: {
      uint32_t count = 0;
      p = detail::MsgPackContainer(p, count);
      out.Put('{');
      for (uint32_t i = 0; i < count; ++i) {
        if (i) out.Put(',');
        const MsgPackNode key{p};
        const NodeKind keyKind = key.kind();
        if (keyKind == NodeKind::String) {
          PutJsonString(key.string(), out);
        } else if (keyKind == NodeKind::Uint || keyKind == NodeKind::Int) {
          out.Put('"');
          if (keyKind == NodeKind::Uint) out.PutNumber(key.uint64());
          else out.PutNumber(key.int64());
          out.Put('"');
        } else {
          out.Put("\"\"");
        }
        p = detail::MsgPackValueEnd(p);
        out.Put(':');
        PutJson(p, out, depth + 1);
      }
      out.Put('}');
      return;
    }
    case NodeKind::Other: break;
  }
  p = detail::MsgPackValueEnd(p);
}

}  // namespace

bool OpenMsgPack(const char* data, size_t size, MsgPackNode& root, std::string& error) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  if (const char* problem = CheckMsgPackValue<false>(bytes, bytes + size)) {
    error = std::string("Invalid MessagePack: ") + problem;
    return false;
  }
  root = MsgPackNode{bytes};
  return true;
}

bool detail::OpenMsgPackNoting(const char* data, size_t size, MsgPackNode& root, std::string& error,
                               std::vector<ParallelRead::Extent>& extents) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  extents.clear();
  if (const char* problem = CheckMsgPackValue<true>(bytes, bytes + size, &extents)) {
    error = std::string("Invalid MessagePack: ") + problem;
    return false;
  }
  // Noted as they close, innermost first: looked up by where they begin.
  std::sort(extents.begin(), extents.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
  root = MsgPackNode{bytes};
  return true;
}

std::string MsgPackNode::rawJson() const {
  std::string out;
  const unsigned char* at = p;
  {
    // The JSON form of typical answers is under half as long again as their MessagePack bytes.
    JsonOut json(out, static_cast<size_t>(detail::MsgPackValueEnd(p) - p) * 3 / 2 + 16);
    PutJson(at, json, 0);
  }
  if (end) *end = at;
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
    const bool skips = (flags & kSkipsUnreadable) != 0;
    tables.json.slots.push_back({readJson, offset, fresh, skips});
    tables.msgpack.keys.push_back(key);
    tables.msgpack.slots.push_back({readMsgPack, offset, fresh, skips});
  }
  if (!(flags & kReadOnly)) {
    tables.writer.keys.push_back(key);
    tables.writer.writers.push_back(write);
    tables.writer.offsets.push_back(offset);
  }
}

}  // namespace Vorl::Records::detail
