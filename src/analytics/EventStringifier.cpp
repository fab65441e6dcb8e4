/*
 * Builds one event's text by appending to a single string. Stringify writes the array frame and
 * passes both field lists to AppendObject; names and texts alike go through AppendJsonString, so
 * escaping is done in one place.
 */
#include "analytics/EventStringifier.h"

namespace Vorl {
namespace {

// Names are not checked for duplicates: a name listed twice is written twice. An empty list gives
// {}.
void AppendObject(std::string& out, const StatisticData& fields) {
  out += '{';
  bool first = true;
  for (const auto& [name, value] : fields) {
    if (!first) out += ',';
    first = false;
    EventStringifier::AppendJsonString(out, name);
    out += ':';
    if (value.isInt()) {
      out += std::to_string(value.intValue());
    } else if (value.isNull()) {
      out += "null";
    } else {
      EventStringifier::AppendJsonString(out, value.text());
    }
  }
  out += '}';
}

}  // namespace

void EventStringifier::AppendJsonString(std::string& out, std::string_view text) {
  static const char* kHex = "0123456789abcdef";
  out += '"';
  // Runs of characters that need no escape are copied whole: most texts are one such run.
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Without the cast, bytes of 0x80 and above would be negative where char is signed and be
    // taken for control characters; as it is, UTF-8 text passes unchanged.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // For a"b the quote at index 1 copies out a, runStart becomes 2, and the append after the loop
    // adds b.
    out.append(text.data() + runStart, i - runStart);
    runStart = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        // Control characters are escaped so a line can never hold a raw line feed.
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(text.data() + runStart, text.size() - runStart);
  out += '"';
}

std::string EventStringifier::Stringify(const std::string& domain, const std::string& type, int32_t time,
                                        const StatisticData& keys, const StatisticData& data, int32_t id) const {
  std::string out;
  out.reserve(64 + domain.size() + type.size() + 24 * (keys.size() + data.size()));
  out += '[';
  AppendJsonString(out, domain + "__" + type);
  out += ',';
  out += std::to_string(time);
  out += ',';
  AppendObject(out, keys);
  out += ',';
  AppendObject(out, data);
  out += ',';
  out += std::to_string(id);
  out += ']';
  return out;
}

}  // namespace Vorl
