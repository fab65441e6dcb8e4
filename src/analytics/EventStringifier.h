#pragma once
#include <cstdint>
#include <string>

#include "analytics/IntOrString.h"

namespace Vorl {

// Builds one event line: the compact JSON array
//   ["<domain>__<type>", time, {keys...}, {data...}, id]
// with the fields in the order given; integers as numbers, texts as strings, a null text as null.
class EventStringifier {
 public:
  std::string Stringify(const std::string& domain, const std::string& type, int32_t time, const StatisticData& keys,
                        const StatisticData& data, int32_t id) const;
  // Appends text as a JSON string literal (quotes included).
  static void AppendJsonString(std::string& out, std::string_view text);
};

}  // namespace Vorl
