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
  ::Vorl::Records::Json VorlRecordToJson(const Type& value) { return ::Vorl::Records::detail::RecordFieldsToJson(value); }

#undef VORL_RECORD_IMPL
#define VORL_RECORD_IMPL(...) VORL_PP_MAP(VORL_RECORD_IMPL_ONE_, ~, __VA_ARGS__)
