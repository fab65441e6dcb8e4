#pragma once
// Included by the source of a group of records, which names them once, in their namespace:
//   VORL_RECORD_IMPL(Foo, Bar, Foo::Nested)
// That is the one place their JSON and MessagePack readers and JSON writer are instantiated.

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

#define VORL_RECORD_IMPL_ONE_(unused, Type)                                                                      \
  bool VorlReadRecord(const ::Vorl::Records::JsonNode& node, Type& out, ::Vorl::Records::ReadContext& ctx) {      \
    return ::Vorl::Records::detail::ReadRecordOf(node, out, ctx);                                                \
  }                                                                                                              \
  bool VorlReadRecord(const ::Vorl::Records::MsgPackNode& node, Type& out, ::Vorl::Records::ReadContext& ctx) {   \
    return ::Vorl::Records::detail::ReadRecordOf(node, out, ctx);                                                \
  }                                                                                                              \
  ::Vorl::Records::Json VorlRecordToJson(const Type& value) { return ::Vorl::Records::detail::RecordToJsonOf(value); } \
  const ::Vorl::Records::RecordOps& VorlRecordOps(const Type*) { return ::Vorl::Records::detail::OpsOf<Type>(); }

namespace Vorl::Records::detail {

// A record's readers and writer in one, built in one walk over its fields.
struct RecordTables {
  FieldTable<JsonNode> json;
  FieldTable<MsgPackNode> msgpack;
  WriterTable writer;
};

// Enters one field in all three tables (RecordMapping.cpp).
void AddRecordField(RecordTables& tables, const char* key, unsigned flags, size_t offset, const void* fresh,
                    MemberReader<JsonNode> readJson, MemberReader<MsgPackNode> readMsgPack, MemberWriter write);

template <class T, class Level>
void AppendRecordFields(RecordTables& tables, const T& fresh) {
  using BasePtr = decltype(VorlRecordBase(static_cast<const Level*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>) AppendRecordFields<T, std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(tables, fresh);
  constexpr auto& fields = kFieldsOf<Level>;
  using Fields = std::decay_t<decltype(fields)>;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (AddRecordField(tables, std::get<I>(fields).key, std::get<I>(fields).flags,
                    MemberOffset(fresh, std::get<I>(fields).member), &(fresh.*(std::get<I>(fields).member)),
                    MemberReaderOf<JsonNode, typename std::tuple_element_t<I, Fields>::MemberType>(),
                    MemberReaderOf<MsgPackNode, typename std::tuple_element_t<I, Fields>::MemberType>(),
                    MemberWriterOf<typename std::tuple_element_t<I, Fields>::MemberType>()),
     ...);
  }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

// Built on first use and kept for the life of the process, like the tables of the readers.
template <class T>
const RecordTables& TablesOf() {
  static const RecordTables& tables = *[] {
    auto* t = new RecordTables;
    AppendRecordFields<T, T>(*t, FreshRecord<T>());
    t->json.recordName = t->msgpack.recordName = RecordName<T>();
    t->json.index.Build(t->json.keys);
    t->msgpack.index.Build(t->msgpack.keys);
    return t;
  }();
  return tables;
}

template <class Node>
const FieldTable<Node>& TableFor(const RecordTables& tables) {
  if constexpr (std::is_same_v<Node, JsonNode>) return tables.json;
  else return tables.msgpack;
}

template <class Node, class T>
bool ReadRecordOf(const Node& node, T& out, ReadContext& ctx) {
  if constexpr (kHasFreshRecord<T>) return ReadObjectFields(node, static_cast<void*>(&out), TableFor<Node>(TablesOf<T>()), ctx);
  else return ReadRecordFields(node, out, ctx);
}

template <class T>
Json RecordToJsonOf(const T& value) {
  if constexpr (kHasFreshRecord<T>) return WriteObjectFields(static_cast<const void*>(&value), TablesOf<T>().writer);
  else return RecordFieldsToJson(value);
}

template <class T>
const std::vector<std::string_view>& ReadKeysOf() {
  if constexpr (kHasFreshRecord<T>) return TablesOf<T>().json.keys;
  else return FieldTableOf<JsonNode, T>().keys;
}

// Made records are held with a plain function as their deleter: one kind of shared pointer for
// every record instead of a control block type per record.
template <class T>
void DeleteRecord(void* record) {
  delete static_cast<T*>(record);
}

template <class T>
std::shared_ptr<void> MakeRecord() {
  return std::shared_ptr<void>(static_cast<void*>(new T()), &DeleteRecord<T>);
}

template <class T>
constexpr std::shared_ptr<void> (*MakerOf())() {
  if constexpr (kHasFreshRecord<T>) return &MakeRecord<T>;
  else return nullptr;
}

template <class T>
bool ReadJsonInto(const JsonNode& node, void* record, ReadContext& ctx) {
  return VorlReadRecord(node, *static_cast<T*>(record), ctx);
}

template <class T>
bool ReadMsgPackInto(const MsgPackNode& node, void* record, ReadContext& ctx) {
  return VorlReadRecord(node, *static_cast<T*>(record), ctx);
}

// As ReadValue treats a null in place of a record.
template <class T>
void ResetRecord(void* record) {
  if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) *static_cast<T*>(record) = T{};
}

template <class T>
Json WriteJsonOf(const void* record) {
  return VorlRecordToJson(*static_cast<const T*>(record));
}

template <class T>
const RecordOps& OpsOf() {
  static constexpr RecordOps ops{RecordName<T>(), MakerOf<T>(),     &ReadJsonInto<T>, &ReadMsgPackInto<T>,
                                 &WriteJsonOf<T>,  &ReadKeysOf<T>, &ResetRecord<T>};
  return ops;
}

}  // namespace Vorl::Records::detail

#undef VORL_RECORD_IMPL
#define VORL_RECORD_IMPL(...) VORL_PP_MAP(VORL_RECORD_IMPL_ONE_, ~, __VA_ARGS__)
