#pragma once
// The text form of records in GET queries and multipart forms. Only the record declarations are
// needed: sources that build queries see no JSON library.

#include <string>
#include <utility>
#include <vector>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Records {

// The text form of one value in a query or form; false for values that do not travel there
// (lists, maps, nested records).
template <class T>
bool ValueToText(const T& v, std::string& out) {
  if constexpr (IsOptional<T>::value) {
    if (!v) {
      out.clear();
      return true;
    }
    return ValueToText(*v, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = v ? "true" : "false";
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    out = EnumText(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    out = NumberText(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    out = std::to_string(v);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = v;
    return true;
  } else {
    return false;
  }
}

// Each writable member that travels as text, in order, as (key, text) pairs.
template <class T>
std::vector<std::pair<std::string, std::string>> ToFormFields(const T& v) {
  std::vector<std::pair<std::string, std::string>> fields;
  VisitFields(v, [&](const char* key, const auto& member, unsigned flags) {
    if (flags & kReadOnly) return;
    std::string text;
    if (ValueToText(member, text)) fields.emplace_back(key, std::move(text));
  });
  return fields;
}

}  // namespace Vorl::Records
