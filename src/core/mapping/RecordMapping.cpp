#include "core/mapping/RecordMapping.h"

#include <array>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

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
  std::string p;
  for (const auto& part : path) {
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

template <class Node>
bool ReadObjectFields(const Node& n, void* record, const FieldTable<Node>& table, ReadContext& ctx) {
  if (n.kind() != NodeKind::Object) return ctx.Fail("object", n.kind());
  const auto& keys = table.keys;
  const char* outer = std::exchange(ctx.record, table.recordName);
  const size_t errorsBefore = ctx.errorCount;
  size_t next = 0;
  n.forEachMember([&](std::string_view key, const Node& value) {
    const size_t count = keys.size();
    size_t found = count;
    // Keys usually come in declaration order: try the next expected field first.
    for (size_t k = 0; k < count; ++k) {
      size_t idx = next + k;
      if (idx >= count) idx -= count;
      const std::string_view candidate = keys[idx];
      // Most candidates differ in length or first letter; only the rest need a full compare.
      if (key.size() == candidate.size() && (key.empty() || key[0] == candidate[0]) && key == candidate) {
        found = idx;
        break;
      }
    }
    if (found == count)
      for (size_t idx = 0; idx < count; ++idx)
        if (KeyEqualsIgnoreCase(key, keys[idx])) {
          found = idx;
          break;
        }
    if (found == count) {
      if (ctx.options.missingMemberIsError) {
        ctx.path.push_back({key});
        ctx.Error("Could not find member '" + std::string(key) + "' on object of type '" + table.recordName + "'");
        ctx.path.pop_back();
      }
      return true;  // otherwise unknown keys are ignored
    }
    next = found + 1;
    ctx.path.push_back({keys[found]});
    table.readers[found](value, record, ctx);
    ctx.path.pop_back();
    return true;
  });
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

namespace detail {

Json WriteObjectFields(const void* record, const WriterTable& table) {
  Json obj = Json::object();
  for (size_t i = 0; i < table.keys.size(); ++i) obj[table.keys[i]] = table.writers[i](record);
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
