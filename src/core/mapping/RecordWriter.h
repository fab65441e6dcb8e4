#pragma once
// Writing records: JSON bodies (nlohmann; request bodies are small) and the text form of
// GET queries and multipart forms.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Records {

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

namespace detail {

// A record's writable members, base first: each key and the function that writes the member,
// given the record as an untyped pointer (the object is built by one function for all records).
struct WriterTable {
  std::vector<const char*> keys;
  std::vector<Json (*)(const void* record)> writers;
};

Json WriteObjectFields(const void* record, const WriterTable& table);  // RecordMapping.cpp

template <class T, auto Ptr>
Json WriteField(const void* record) {
  using Owner = typename MemberPointer<decltype(Ptr)>::Owner;
  return ValueToJson(static_cast<const Owner&>(*static_cast<const T*>(record)).*Ptr);
}

template <class T, class Level>
void AppendFieldWriters(WriterTable& table) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const Level*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>) AppendFieldWriters<T, std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(table);
  constexpr size_t count = std::tuple_size_v<std::decay_t<decltype(kFieldsOf<Level>)>>;
  if constexpr (count > 0) {
    struct Entry {
      const char* key;
      unsigned flags;
      Json (*write)(const void*);
    };
    const auto entries = [&]<size_t... I>(std::index_sequence<I...>) {
      return std::array<Entry, count>{Entry{std::get<I>(kFieldsOf<Level>).key, std::get<I>(kFieldsOf<Level>).flags,
                                            &WriteField<T, std::get<I>(kFieldsOf<Level>).member>}...};
    }(std::make_index_sequence<count>{});
    for (const Entry& e : entries) {
      if (e.flags & kReadOnly) continue;
      table.keys.push_back(e.key);
      table.writers.push_back(e.write);
    }
  }
}

// The record's own writer, instantiated by VORL_RECORD_IMPL in the record's group source.
template <class T>
Json RecordFieldsToJson(const T& v) {
  // Kept for the life of the process, like the reader tables.
  static const WriterTable& table = *[] {
    auto* t = new WriterTable;
    AppendFieldWriters<T, T>(*t);
    return t;
  }();
  return WriteObjectFields(static_cast<const void*>(&v), table);
}

}  // namespace detail

// The record as a JSON object, members in declaration order, base members first.
template <class T>
Json ToJson(const T& v) {
  static_assert(MappedRecord<T>, "declare the record with VORL_RECORD");
  if constexpr (InlineRecord<T>) return detail::RecordFieldsToJson(v);
  else return VorlRecordToJson(v);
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
