#pragma once
// Writing records as JSON bodies (nlohmann; request bodies are small). The text form of GET
// queries and multipart forms, which needs no JSON library, is in RecordText.h.

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordMapping.h"
#include "core/mapping/RecordText.h"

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

// A member's writer, given the member's own address: one function per member type, shared by
// every field of that type in every record.
using MemberWriter = Json (*)(const void* member);

// A record's writable members, base first: each key, the member's writer and where the member
// lies in the record (the object is built by one function for all records).
struct WriterTable {
  std::vector<const char*> keys;
  std::vector<MemberWriter> writers;
  std::vector<size_t> offsets;  // 0 for a writer given the whole record
};

Json WriteObjectFields(const void* record, const WriterTable& table);  // RecordMapping.cpp

template <class M>
Json WriteMember(const void* member) {
  return ValueToJson(*static_cast<const M*>(member));
}

// An enumeration written by its number, as the stand-in of its underlying type.
template <class U>
Json WriteEnumByValue(const void* member) {
  U v;
  std::memcpy(&v, member, sizeof v);
  return Json(v);
}

template <class M>
constexpr MemberWriter MemberWriterOf() {
  if constexpr (std::is_enum_v<M> && !EnumTravelsByName<M>()) return &WriteEnumByValue<std::underlying_type_t<M>>;
  else return &WriteMember<M>;
}

inline void AddFieldWriter(WriterTable& table, const char* key, unsigned flags, MemberWriter write, size_t offset) {
  if (flags & kReadOnly) return;
  table.keys.push_back(key);
  table.writers.push_back(write);
  table.offsets.push_back(offset);
}

// The fields of T's level Level (T itself or one of its bases), reached by their offsets in a
// new T.
template <class T, class Level>
void AppendFieldWriters(WriterTable& table, const T& fresh) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const Level*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>) AppendFieldWriters<T, std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(table, fresh);
  constexpr auto& fields = kFieldsOf<Level>;
  using Fields = std::decay_t<decltype(fields)>;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (AddFieldWriter(table, std::get<I>(fields).key, std::get<I>(fields).flags,
                    MemberWriterOf<typename std::tuple_element_t<I, Fields>::MemberType>(),
                    MemberOffset(fresh, std::get<I>(fields).member)),
     ...);
  }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

// A record that cannot be made on its own: a writer per member, named by its pointer.
template <class T, auto Ptr>
Json WriteFieldOf(const void* record) {
  using Owner = typename MemberPointer<decltype(Ptr)>::Owner;
  return ValueToJson(static_cast<const Owner&>(*static_cast<const T*>(record)).*Ptr);
}

template <class T, class Level>
void AppendFieldWritersByPointer(WriterTable& table) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const Level*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>) AppendFieldWritersByPointer<T, std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(table);
  constexpr size_t count = std::tuple_size_v<std::decay_t<decltype(kFieldsOf<Level>)>>;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (AddFieldWriter(table, std::get<I>(kFieldsOf<Level>).key, std::get<I>(kFieldsOf<Level>).flags,
                    &WriteFieldOf<T, std::get<I>(kFieldsOf<Level>).member>, 0),
     ...);
  }(std::make_index_sequence<count>{});
}

// The record's own writer, instantiated by VORL_RECORD_IMPL in the record's group source.
template <class T>
Json RecordFieldsToJson(const T& v) {
  // Kept for the life of the process, like the reader tables.
  static const WriterTable& table = *[] {
    auto* t = new WriterTable;
    if constexpr (kHasFreshRecord<T>) AppendFieldWriters<T, T>(*t, FreshRecord<T>());
    else AppendFieldWritersByPointer<T, T>(*t);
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

// ---- Writers made once, in RecordMapping.cpp

#define VORL_RECORDS_WRITERS_OF_(M, Spec)  \
  Spec Json ValueToJson<M>(const M&);       \
  Spec Json detail::WriteMember<M>(const void*);
#define VORL_RECORDS_ENUM_WRITERS_OF_(U, Spec) Spec Json detail::WriteEnumByValue<U>(const void*);
#define VORL_RECORDS_EXTERN_WRITERS_(M) VORL_RECORDS_WRITERS_OF_(M, extern template)
#define VORL_RECORDS_EXTERN_ENUM_WRITERS_(U) VORL_RECORDS_ENUM_WRITERS_OF_(U, extern template)
VORL_RECORDS_PLAIN_TYPES(VORL_RECORDS_EXTERN_WRITERS_)
VORL_RECORDS_ENUM_UNDERLYING_TYPES(VORL_RECORDS_EXTERN_ENUM_WRITERS_)
#undef VORL_RECORDS_EXTERN_WRITERS_
#undef VORL_RECORDS_EXTERN_ENUM_WRITERS_

}  // namespace Vorl::Records
