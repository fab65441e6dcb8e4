#pragma once
// Included by the source of a group of records, which names them once, in their namespace:
//   VORL_RECORD_IMPL(Foo, Bar, Foo::Nested)
// That is the one place their JSON and MessagePack readers and JSON writer are instantiated.

#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

#define VORL_RECORD_IMPL_ONE_(unused, Type)                                                                      \
  bool VorlReadRecord(const ::Vorl::Records::JsonNode& node, Type& out, ::Vorl::Records::ReadContext& ctx) {      \
    return ::Vorl::Records::detail::ReadRecordFields(node, out, ctx);                                            \
  }                                                                                                              \
  bool VorlReadRecord(const ::Vorl::Records::MsgPackNode& node, Type& out, ::Vorl::Records::ReadContext& ctx) {   \
    return ::Vorl::Records::detail::ReadRecordFields(node, out, ctx);                                            \
  }                                                                                                              \
  ::Vorl::Records::Json VorlRecordToJson(const Type& value) { return ::Vorl::Records::detail::RecordFieldsToJson(value); } \
  const ::Vorl::Records::RecordOps& VorlRecordOps(const Type*) { return ::Vorl::Records::detail::OpsOf<Type>(); }

namespace Vorl::Records::detail {

template <class T>
const RecordOps& OpsOf() {
  static const RecordOps ops{
      RecordName<T>(),
      [] {
        std::shared_ptr<void> (*make)() = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
          make = +[]() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        return make;
      }(),
      +[](const JsonNode& node, void* record, ReadContext& ctx) { return VorlReadRecord(node, *static_cast<T*>(record), ctx); },
      +[](const void* record) { return VorlRecordToJson(*static_cast<const T*>(record)); },
      +[]() -> const std::vector<std::string_view>& { return FieldTableOf<JsonNode, T>().keys; }};
  return ops;
}

}  // namespace Vorl::Records::detail

#undef VORL_RECORD_IMPL
#define VORL_RECORD_IMPL(...) VORL_PP_MAP(VORL_RECORD_IMPL_ONE_, ~, __VA_ARGS__)
