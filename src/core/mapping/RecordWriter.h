#pragma once
// Writing records: JSON bodies (nlohmann; request bodies are small) and the text form of
// GET queries and multipart forms.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Records {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& v);

template <class T>
Json ValueToJson(const T& v) {
  if constexpr (IsOptional<T>::value) {
    return v ? ValueToJson(*v) : Json(nullptr);
  } else if constexpr (IsSharedPtr<T>::value) {
    return v ? ValueToJson(*v) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (EnumTravelsByName<T>()) {
      if (const char* n = EnumName(v)) return Json(n);
    }
    return Json(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, RawJson>) {
    if (v.text.empty()) return Json(nullptr);
    auto parsed = Json::parse(v.text, nullptr, false);
    return parsed.is_discarded() ? Json(nullptr) : parsed;
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return Json(Base64Encode(v.data));
  } else if constexpr (IsVector<T>::value) {
    Json arr = Json::array();
    for (const auto& item : v) arr.push_back(ValueToJson(item));
    return arr;
  } else if constexpr (IsMap<T>::value) {
    Json obj = Json::object();
    for (const auto& [key, value] : v) {
      if constexpr (std::is_same_v<typename T::key_type, std::string>) obj[key] = ValueToJson(value);
      else if constexpr (std::is_enum_v<typename T::key_type>) obj[EnumText(key)] = ValueToJson(value);
      else obj[std::to_string(key)] = ValueToJson(value);
    }
    return obj;
  } else if constexpr (MappedRecord<T>) {
    return ToJson(v);
  } else if constexpr (requires(const T& t) { VorlWriteCustom(t); }) {
    return ValueToJson(VorlWriteCustom(v));
  } else {
    static_assert(MappedRecord<T>, "this member type has no mapping: declare it with VORL_RECORD");
    return Json();
  }
}

// The record as a JSON object, members in declaration order, base members first.
template <class T>
Json ToJson(const T& v) {
  static_assert(MappedRecord<T>, "declare the record with VORL_RECORD");
  Json obj = Json::object();
  VisitFields(v, [&](const char* key, const auto& member, unsigned flags) {
    if (!(flags & kReadOnly)) obj[key] = ValueToJson(member);
  });
  return obj;
}

template <class T>
std::string WriteJson(const T& v) {
  return ToJson(v).dump();
}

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
