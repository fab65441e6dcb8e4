#pragma once
// The declaration macros of the record mapping (see RecordMapping.h).

// Besides its field list, every record declares its readers and its JSON writer as plain
// functions; VORL_RECORD_IMPL in the group's own source defines them, so nested records and the
// callers of the entry points never instantiate another record's readers. A link error naming
// VorlReadRecord, VorlRecordToJson or VorlRecordOps for a type means that type is missing from its group's
// VORL_RECORD_IMPL line.
#define VORL_RECORD_COMMON_(Type)                                                              \
  [[maybe_unused]] inline Type* VorlRecordTag(const Type*) { return nullptr; }                 \
  [[maybe_unused]] inline constexpr const char* VorlRecordName(const Type*) { return #Type; }  \
  [[maybe_unused]] bool VorlReadRecord(const ::Vorl::Records::JsonNode&, Type&, ::Vorl::Records::ReadContext&); \
  [[maybe_unused]] bool VorlReadRecord(const ::Vorl::Records::MsgPackNode&, Type&, ::Vorl::Records::ReadContext&); \
  [[maybe_unused]] ::Vorl::Records::Json VorlRecordToJson(const Type&);                        \
  [[maybe_unused]] const ::Vorl::Records::RecordOps& VorlRecordOps(const Type*);

// The field list is a template, only for its own type: its tuple type is made only where a
// record's fields are walked, not in every source that sees the declaration (that alone was half
// the compile memory of a source that includes the whole catalogue).
#define VORL_RECORD(Type, ...)                                                                 \
  VORL_RECORD_COMMON_(Type)                                                                    \
  [[maybe_unused]] inline void VorlRecordBase(const Type*) {}                                  \
  template <class VorlSelf_> requires std::is_same_v<VorlSelf_, Type>                         \
  [[maybe_unused]] constexpr auto VorlRecordFields(const VorlSelf_*) {                                 \
    using Self [[maybe_unused]] = VorlSelf_;                                                   \
    return std::make_tuple(__VA_ARGS__);                                                       \
  }

#define VORL_RECORD_DERIVED(Type, BaseType, ...)                                               \
  VORL_RECORD_COMMON_(Type)                                                                    \
  [[maybe_unused]] inline const BaseType* VorlRecordBase(const Type*) { return nullptr; }      \
  template <class VorlSelf_> requires std::is_same_v<VorlSelf_, Type>                         \
  [[maybe_unused]] constexpr auto VorlRecordFields(const VorlSelf_*) {                                 \
    using Self [[maybe_unused]] = VorlSelf_;                                                   \
    return std::make_tuple(__VA_ARGS__);                                                       \
  }

// A member under its own name, under another wire key, or with flags (kReadOnly, kWriteOnly).
#define VORL_FIELD(member) ::Vorl::Records::MakeField(#member, &Self::member)
#define VORL_FIELD_AS(member, key) ::Vorl::Records::MakeField(key, &Self::member)
#define VORL_FIELD_FLAGS(member, key, flags) ::Vorl::Records::MakeField(key, &Self::member, flags)

// ---- Enumeration names: VORL_ENUM_NAMES(Type, A, B, C) names Type::A, Type::B, Type::C.
#define VORL_PP_EXPAND(...) __VA_ARGS__
#define VORL_PP_EVAL0(...) __VA_ARGS__
#define VORL_PP_EVAL1(...) VORL_PP_EVAL0(VORL_PP_EVAL0(VORL_PP_EVAL0(__VA_ARGS__)))
#define VORL_PP_EVAL2(...) VORL_PP_EVAL1(VORL_PP_EVAL1(VORL_PP_EVAL1(__VA_ARGS__)))
#define VORL_PP_EVAL3(...) VORL_PP_EVAL2(VORL_PP_EVAL2(VORL_PP_EVAL2(__VA_ARGS__)))
#define VORL_PP_EVAL4(...) VORL_PP_EVAL3(VORL_PP_EVAL3(VORL_PP_EVAL3(__VA_ARGS__)))
#define VORL_PP_EVAL(...) VORL_PP_EVAL4(VORL_PP_EVAL4(VORL_PP_EVAL4(__VA_ARGS__)))
#define VORL_PP_MAP_END(...)
#define VORL_PP_MAP_OUT
#define VORL_PP_MAP_GET_END2() 0, VORL_PP_MAP_END
#define VORL_PP_MAP_GET_END1(...) VORL_PP_MAP_GET_END2
#define VORL_PP_MAP_GET_END(...) VORL_PP_MAP_GET_END1
#define VORL_PP_MAP_NEXT0(test, next, ...) next VORL_PP_MAP_OUT
#define VORL_PP_MAP_NEXT1(test, next) VORL_PP_MAP_NEXT0(test, next, 0)
#define VORL_PP_MAP_NEXT(test, next) VORL_PP_MAP_NEXT1(VORL_PP_MAP_GET_END test, next)
#define VORL_PP_MAP0(f, ctx, x, peek, ...) f(ctx, x) VORL_PP_MAP_NEXT(peek, VORL_PP_MAP1)(f, ctx, peek, __VA_ARGS__)
#define VORL_PP_MAP1(f, ctx, x, peek, ...) f(ctx, x) VORL_PP_MAP_NEXT(peek, VORL_PP_MAP0)(f, ctx, peek, __VA_ARGS__)
#define VORL_PP_MAP(f, ctx, ...) VORL_PP_EVAL(VORL_PP_MAP1(f, ctx, __VA_ARGS__, ()()(), ()()(), ()()(), 0))

#define VORL_ENUM_ENTRY_(Type, name) std::pair<Type, const char*>{Type::name, #name},

#define VORL_ENUM_NAMES(Type, ...)                                                             \
  [[maybe_unused]] inline const auto& VorlEnumNames(Type*) {                                   \
    static const std::pair<Type, const char*> names[] = {VORL_PP_MAP(VORL_ENUM_ENTRY_, Type, __VA_ARGS__)}; \
    return names;                                                                              \
  }

#define VORL_ENUM_BY_NAME(Type, ...)                                                           \
  VORL_ENUM_NAMES(Type, __VA_ARGS__)                                                           \
  [[maybe_unused]] inline constexpr bool VorlEnumByName(Type*) { return true; }

// A record that keeps its whole JSON value as text, until its own shape is declared:
//   struct AlbumsConfig { Vorl::Records::RawJson json; };  VORL_RAW_RECORD(AlbumsConfig)
#define VORL_RAW_RECORD(Type)                                                                  \
  template <class Node, class Ctx>                                                             \
  bool VorlReadCustom(const Node& node, Type& out, Ctx&) {                                     \
    out.json.text = ::Vorl::Records::RawJsonText(node);                                        \
    return true;                                                                               \
  }                                                                                            \
  [[maybe_unused]] inline const ::Vorl::Records::RawJson& VorlWriteCustom(const Type& v) { return v.json; }

// Names the records of a group whose readers and writers its own source instantiates; goes in the
// group's .cpp, in the records' namespace: VORL_RECORD_IMPL(Foo, Bar). The source includes
// core/mapping/RecordImpl.h, which defines it.
#ifndef VORL_RECORD_IMPL
#define VORL_RECORD_IMPL(...) \
  static_assert(false, "VORL_RECORD_IMPL needs #include \"core/mapping/RecordImpl.h\" in this source");
#endif
