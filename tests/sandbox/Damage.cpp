/*
 * Breaks a share of the sandbox's HTTP answers and socket frames on purpose, in a way a seed
 * repeats. Damage installs one filter on the server and one on the socket; both lead to the shared
 * Impl, which draws from a generator made for that path or method and its running number. A draw
 * decides whether to break the message, then whether to break one value inside it or the whole of
 * it. What was done goes to the log with the seed, and the destructor takes both filters off
 * again.
 */
#include "sandbox/Damage.h"

#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The damage to one value inside an answer or a frame.
enum class ValueDamage { WrongType, HugeNumber, NegativeNumber, MegaString, InvalidUtf8, HugeArray, DeepNesting };
// Has to match the number of enumerators: it sizes the table of names and bounds the random number
// that is cast to the enumeration. The same goes for the two counts below.
constexpr int kValueDamages = 7;
// The damage to a whole HTTP answer.
enum class BodyDamage { Truncated, Empty, Html5xx, ResetMidBody, SlowDrip };
constexpr int kBodyDamages = 5;
// The damage to a whole socket frame, beside the value damages.
enum class FrameDamage { Truncated, Empty, NonJson, Binary, UnknownMethod, UnknownReplyId, Burst };
constexpr int kFrameDamages = 7;

// The log's text for a burst spells this number out, so the two change together.
constexpr int kBurstPushes = 2000;

// The names the log gives each damage, in the order of its enumeration.
constexpr const char* kValueNames[kValueDamages] = {
    "a value of the wrong type", "a huge number", "a negative number", "a 1 MB string",
    "an invalid UTF-8 string",   "an array of 100,000 elements", "nesting 5,000 deep"};
constexpr const char* kBodyNames[kBodyDamages] = {"a truncated body", "an empty body", "an HTML 5xx page",
                                                  "a reset mid-body", "a slow drip"};
constexpr const char* kFrameNames[kFrameDamages] = {
    "a truncated frame", "an empty frame", "a frame that is not JSON", "a binary frame",
    "a frame of an unknown method first", "a reply with an unknown id first", "a burst of 2,000 pushes after it"};

// The overloads index the tables by the enumerator's value, so a new kind needs its name at the
// same place in the table.
const char* Name(ValueDamage d) { return kValueNames[static_cast<int>(d)]; }
const char* Name(BodyDamage d) { return kBodyNames[static_cast<int>(d)]; }
const char* Name(FrameDamage d) { return kFrameNames[static_cast<int>(d)]; }

// A small, fixed generator: the same seed gives the same numbers on every machine and library.
struct Random {
  uint64_t state;
  // The SplitMix64 step. Unsigned overflow wraps by definition, which is what makes the sequence
  // the same everywhere.
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. `n` must be above zero, since the modulo divides by it.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

// Written out because std::hash may differ from one library to the next, which would change the
// damage a seed stands for.
uint64_t Hash(const std::string& text) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// The damaged value, as JSON text (the invalid UTF-8 string cannot be a json value that dumps).
std::string DamageText(ValueDamage d, const json& original, Random& random) {
  switch (d) {
    case ValueDamage::WrongType:
      // The replacement has another JSON type than the original, so it must be chosen by what
      // stood there; a null becomes an object.
      if (original.is_string()) return random.Below(2) ? "{\"damaged\":1}" : "12345";
      if (original.is_number()) return random.Below(2) ? "\"damaged\"" : "[1,2]";
      if (original.is_boolean()) return "\"true\"";
      if (original.is_array()) return "{\"damaged\":[]}";
      if (original.is_object()) return "[\"damaged\"]";
      return "{\"null\":false}";
    case ValueDamage::HugeNumber: {
      // The values lie at or past common limits: 2 to the 64th less one, 2 to the 63rd, 2 to the
      // 32nd, and 1.8e309, which no double holds. The count passed to Below must match the list.
      static const char* const kHuge[] = {"18446744073709551615", "1844674407370955161600000", "1e308", "1.8e309",
                                          "9223372036854775808", "4294967296"};
      return kHuge[random.Below(6)];
    }
    case ValueDamage::NegativeNumber: {
      static const char* const kNegative[] = {"-1", "-2147483649", "-9223372036854775808", "-1e308"};
      return kNegative[random.Below(4)];
    }
    case ValueDamage::MegaString: return "\"" + std::string(1 << 20, 'w') + "\"";
    case ValueDamage::InvalidUtf8: return "\"bad \xff\xfe utf \xc3\x28 and \xed\xa0\x80 surrogate \xf8\x88\x80\x80\x80\"";
    case ValueDamage::HugeArray: {
      std::string text = "[";
      for (int i = 0; i < 100000; ++i) text += i ? ",0" : "0";
      return text + "]";
    }
    // Well-formed JSON, so it tests a parser's depth and not its syntax.
    case ValueDamage::DeepNesting: return std::string(5000, '[') + std::string(5000, ']');
  }
  return "null";
}

// The same damage as a json value, for MessagePack bodies; the bytes of a string are written as
// they are, so the invalid UTF-8 travels too.
json DamageValue(ValueDamage d, const json& original, Random& random) {
  if (d == ValueDamage::InvalidUtf8) return std::string("bad \xff\xfe utf \xc3\x28");
  // Built from the inside out, each turn wrapping the array so far in a new one.
  if (d == ValueDamage::DeepNesting) {
    json value = json::array();
    for (int i = 0; i < 5000; ++i) value = json::array({std::move(value)});
    return value;
  }
  // Does not go through the text form: a number such as 1.8e309 fails to parse, and the result
  // would be a discarded value instead of a number.
  if (d == ValueDamage::HugeNumber) return random.Below(2) ? json(UINT64_MAX) : json(1e308);
  return json::parse(DamageText(d, original, random), nullptr, false);
}

// Picks one value of the tree, every value alike, by reservoir sampling; its path goes to the log.
struct Pick {
  // Points into the document that was walked, so it holds only while that document lives and its
  // containers stay unchanged.
  json* value = nullptr;
  std::string path;
  int seen = 0;
};

void Walk(json& node, std::string& path, Random& random, Pick& pick, int depth) {
  // The k-th value seen replaces the choice with a chance of 1 in k, which makes all equally
  // likely without counting them first. Of three values, the first stays with 1/2 times 2/3, or
  // 1/3. The root has depth 0 and is not a candidate.
  if (depth > 0 && random.Below(++pick.seen) == 0) {
    pick.value = &node;
    pick.path = path;
  }
  // Bounds the recursion; values at depth 65 can still be picked, but nothing below them is
  // visited.
  if (depth > 64) return;
  const size_t at = path.size();
  if (node.is_object()) {
    for (auto& [key, child] : node.items()) {
      path += "/" + key;
      Walk(child, path, random, pick, depth + 1);
      // One path string serves the whole walk, so each child's part is cut off again before the
      // next child is added.
      path.resize(at);
    }
  } else if (node.is_array()) {
    size_t i = 0;
    for (auto& child : node) {
      path += "/" + std::to_string(i++);
      Walk(child, path, random, pick, depth + 1);
      path.resize(at);
    }
  }
}

// One value of the document, chosen by the seed's stream (none when it holds no value).
Pick PickValue(json& doc, Random& random) {
  Pick pick;
  std::string path;
  Walk(doc, path, random, pick, 0);
  return pick;
}

// Damages one value of a JSON text; false when the text is not JSON or holds no value to damage.
bool DamageJsonText(std::string& text, Random& random, std::string& what) {
  // Exceptions are off, so text that is not JSON comes back as a discarded value. On false the
  // caller's text is untouched and it can turn to another damage.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return false;
  const Pick pick = PickValue(doc, random);
  if (!pick.value) return false;
  const auto d = static_cast<ValueDamage>(random.Below(kValueDamages));
  // Made before the mark overwrites the value, because the wrong type depends on the original.
  const std::string damaged = DamageText(d, *pick.value, random);
  static const std::string kMark = "\x01vorl-damage\x01";
  *pick.value = kMark;
  text = doc.dump();
  // The mark is dumped too, since its control characters are escaped in the document's text.
  // Swapping it for raw text lets through damage that a json value could not hold or dump.
  const std::string quoted = json(kMark).dump();
  text.replace(text.find(quoted), quoted.size(), damaged);
  what = std::string(Name(d)) + " at " + (pick.path.empty() ? "/" : pick.path);
  return true;
}

bool DamageMsgPack(std::string& body, Random& random, std::string& what) {
  // Strict reading: bytes left over after the first value also count as a failure.
  json doc = json::from_msgpack(body, true, false);
  if (doc.is_discarded()) return false;
  const Pick pick = PickValue(doc, random);
  if (!pick.value) return false;
  // MessagePack has no text to splice a mark into, so the value itself is replaced in the tree
  // before it is packed again. DamageValue reads the original first and returns a new value.
  const auto d = static_cast<ValueDamage>(random.Below(kValueDamages));
  *pick.value = DamageValue(d, *pick.value, random);
  const std::vector<uint8_t> bytes = json::to_msgpack(doc);
  body.assign(bytes.begin(), bytes.end());
  what = std::string(Name(d)) + " at " + (pick.path.empty() ? "/" : pick.path) + " (MessagePack)";
  return true;
}

// Writes the header block by hand for an answer sent as raw pieces. `length` is that of the whole
// body, so the client keeps waiting for the pieces still to come.
std::string Head(int status, const std::string& contentType, const Headers& headers, size_t length) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") + "\r\n";
  if (!contentType.empty()) head += "Content-Type: " + contentType + "\r\n";
  for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
  return head + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

}  // namespace

// Shared by both filters; its counters and log live as long as the Damage object that owns it.
struct Damage::Impl {
  Options options;
  std::vector<std::string> log;
  std::map<std::string, int> counts;  // answers or frames so far, by path or method

  // The generator of the n-th answer or frame of `key`, and whether it is damaged at all.
  Random For(const std::string& key, int& n) {
    n = counts[key]++;
    // Depends on the seed, the key and the number alone, so requests for other paths in between do
    // not change what the third answer of this path gets. Numbers start at 0.
    return Random{options.seed * 0x2545f4914f6cdd1dULL ^ Hash(key + "#" + std::to_string(n))};
  }
  void Note(const std::string& key, int n, const std::string& what) {
    log.push_back("damage seed " + std::to_string(options.seed) + ": " + key + " #" + std::to_string(n) + ": " + what);
    std::fprintf(stderr, "sandbox: %s\n", log.back().c_str());
  }

  void DamageAnswer(const ReceivedRequest& request, Answer& answer) {
    // Answers already set to misbehave pass as they are, and they do not use up a number.
    if (answer.kind != Answer::Kind::Respond) return;
    int n = 0;
    Random random = For(request.path, n);
    // The draw is 0 to 99, so 0 percent damages nothing and 100 percent everything.
    if (random.Below(100) >= options.httpPercent) return;
    // The body is copied out first; after that the shared one can be dropped, so that the changed
    // copy is what gets sent.
    std::string body(answer.Body());
    answer.sharedBody.reset();
    std::string what;
    // Half the damages break one value, half the answer as a whole.
    if (random.Below(2) == 0) {
      const bool packed = answer.contentType.find("msgpack") != std::string::npos;
      // A body that cannot be read in its format, such as a picture, falls through to the damages
      // of the whole answer.
      if (packed ? DamageMsgPack(body, random, what) : DamageJsonText(body, random, what)) {
        answer.body = std::move(body);
        return Note(request.path, n, what);
      }
    }
    const auto d = static_cast<BodyDamage>(random.Below(kBodyDamages));
    switch (d) {
      // The new length is below the old one, so at least one byte is lost. An empty body is kept
      // from Below, which cannot take 0.
      case BodyDamage::Truncated: body.resize(body.empty() ? 0 : static_cast<size_t>(random.Below(static_cast<int>(body.size())))); break;
      case BodyDamage::Empty: body.clear(); break;
      case BodyDamage::Html5xx:
        // The status is one of 500 to 504, while the page's text says 502 for each of them.
        answer.status = 500 + random.Below(5);
        answer.contentType = "text/html";
        answer.headers.clear();
        body = "<html><head><title>Bad Gateway</title></head><body><h1>502 Bad Gateway</h1></body></html>";
        break;
      case BodyDamage::ResetMidBody: answer.kind = Answer::Kind::ResetMidBody; break;
      case BodyDamage::SlowDrip: {
        // About 1.5 s for the whole answer, in thirty pieces.
        std::vector<std::string> pieces{Head(answer.status, answer.contentType, answer.headers, body.size())};
        // The added 1 keeps the step above zero for short bodies, or the loop would not move on.
        // 3,000 bytes give a step of 101 and 30 pieces; 10 bytes give 10 pieces.
        const size_t step = body.size() / 30 + 1;
        for (size_t at = 0; at < body.size(); at += step) pieces.push_back(body.substr(at, step));
        // Kept aside because the next line replaces the whole answer, status included.
        const int status = answer.status;
        answer = Answer::OnWire(std::move(pieces));
        answer.status = status;
        answer.wireGapMs = 50;
        // Returns here since the body already travels in the pieces and must not be set on the
        // answer again below.
        return Note(request.path, n, Name(d));
      }
    }
    answer.body = std::move(body);
    Note(request.path, n, Name(d));
  }

  std::vector<SessionSocket::Frame> DamageFrame(const std::string& text) {
    const json frame = json::parse(text, nullptr, false);
    const std::string method = frame.is_object() ? frame.value("method", std::string("?")) : std::string("raw");
    // The prefix keeps socket methods apart from HTTP paths in the one map of counts. Text that is
    // not a JSON object is counted as "raw".
    const std::string key = "socket " + method;
    int n = 0;
    Random random = For(key, n);
    if (random.Below(100) >= options.socketPercent) return {{text}};
    std::string damaged = text;
    std::string what;
    if (random.Below(2) == 0 && DamageJsonText(damaged, random, what)) {
      Note(key, n, what);
      return {{damaged}};
    }
    const auto d = static_cast<FrameDamage>(random.Below(kFrameDamages));
    Note(key, n, Name(d));
    switch (d) {
      // The added 1 keeps Below's argument above zero for an empty frame.
      case FrameDamage::Truncated: return {{text.substr(0, static_cast<size_t>(random.Below(static_cast<int>(text.size()) + 1)))}};
      case FrameDamage::Empty: return {{std::string()}};
      case FrameDamage::NonJson: return {{"<html><body>502 Bad Gateway</body></html>"}};
      case FrameDamage::Binary: {
        std::string bytes = text;
        // Every seventh byte is replaced, starting with the first, and the frame is marked as
        // binary.
        for (size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(random.Below(256));
        return {{bytes, true}};
      }
      case FrameDamage::UnknownMethod:
        // The odd frame goes first and the real one follows unharmed, so a client that skips the
        // first still gets its message.
        return {{json{{"version", 1}, {"id", "no.such.method"}, {"method", "no.such.method"}, {"data", {{"x", 1}}}}.dump()},
                {text}};
      case FrameDamage::UnknownReplyId: {
        if (!frame.is_object()) return {{text}};
        json other = frame;
        // Adding to a twelve-digit number keeps the last group at twelve digits, so the id still
        // has the shape of a UUID.
        other["id"] = "00000000-0000-4000-8000-" + std::to_string(100000000000 + random.Below(1000000));
        if (other.contains("data") && other["data"].is_object()) other["data"]["damaged"] = true;
        return {{other.dump()}, {text}};
      }
      case FrameDamage::Burst: {
        // The real frame leads and the numbered pushes follow, so its handling overlaps with the
        // flood.
        std::vector<SessionSocket::Frame> frames{{text}};
        for (int i = 0; i < kBurstPushes; ++i)
          frames.push_back({json{{"version", 1},
                                 {"id", "popup.simple-show"},
                                 {"method", "popup.simple-show"},
                                 {"data",
                                  {{"type", 1}, {"action", 0}, {"header_text", "Burst " + std::to_string(i)},
                                   {"body_text", "A burst of pushes"}, {"button_text", "OK"}}}}
                                .dump()});
        return frames;
      }
    }
    return {{text}};
  }
};

Damage::Damage(Sandbox& server, SessionSocket& socket, Options options)
    : _impl(std::make_shared<Impl>()), _server(server), _socket(socket) {
  _impl->options = options;
  // The filters hold the state weakly: they do not keep it alive, and once it is gone they let
  // answers and frames through unchanged.
  std::weak_ptr<Impl> impl = _impl;
  server.SetAnswerFilter([impl](const ReceivedRequest& request, Answer& answer) {
    if (auto i = impl.lock()) i->DamageAnswer(request, answer);
  });
  socket.SetFrameFilter([impl](const std::string& text) -> std::vector<SessionSocket::Frame> {
    if (auto i = impl.lock()) return i->DamageFrame(text);
    return {{text}};
  });
}

Damage::~Damage() {
  // Uses the references taken by the constructor, so the server and the socket must outlive this
  // object.
  _server.SetAnswerFilter(nullptr);
  _socket.SetFrameFilter(nullptr);
}

// A reference to the live list: it grows as more is damaged and is valid only as long as this
// object.
const std::vector<std::string>& Damage::log() const { return _impl->log; }

}  // namespace sandbox
