/*
 * Turns the JSON of truth-or-dare activities into typed records chosen by activity kind. Each of
 * the two parsers fills a map from kind to reader function in its constructor; a lookup picks the
 * reader, and `ReadAs` does the reading and returns the result as the common base type.
 * `ParseActivityData` and `ParseChatContext` are the entry points, each with one shared parser.
 * They differ on failure: activity data falls back to an empty base record, while a chat context
 * comes back null.
 */
#include "data/config/TruthOrDareActivityRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ToDActivityDataImage, ToDActivityDataProfile, ToDActivityDataSelectImage, ToDPrescript,
                 ToDActivityDataPrescript, ShortToDContext, EmptyToDContext, ToDImageContext, ToDCountResourceContext,
                 AnotherUserContext, ToDAnswerContext, ToDZoomPictureInfo, AssociationDareContext, AssociationMeDareContext)

namespace {

// `T` must derive from `Base`. The shared pointer remembers how to destroy a `T`, even when it is
// held as `Base`.
template <class T, class Base>
std::shared_ptr<Base> ReadAs(std::string_view json, const char* what) {
  auto record = std::make_shared<T>();
  std::string error;
  // A failed read may leave the record partly filled, so it is dropped and the caller gets null.
  if (!Records::ReadJson(json, *record, error)) {
    Logg::LogError(std::string("[ToD] Could not read ") + what + ": " + error);
    return nullptr;
  }
  return record;
}

}  // namespace

ToDActivityDataParser::ToDActivityDataParser() {
  // Being `constexpr`, it can be used in the lambdas below without a capture; an ordinary local
  // could not.
  constexpr const char* what = "activity data";
  // For kinds without data of their own: the JSON is ignored and a bare base record returned, so
  // they are not mistaken for unknown kinds.
  auto none = [](std::string_view) { return std::make_shared<ToDActivityDataBase>(); };
  for (ActivityTypeEnum t : {ActivityTypeEnum::Empty, ActivityTypeEnum::UglyItem, ActivityTypeEnum::Text, ActivityTypeEnum::AvatarMask,
                             ActivityTypeEnum::GetPoints, ActivityTypeEnum::Vorl})
    _activityDataMap[t] = none;
  _activityDataMap[ActivityTypeEnum::WhoLooksLike] = [](std::string_view j) { return ReadAs<ToDActivityDataImage, ToDActivityDataBase>(j, what); };
  _activityDataMap[ActivityTypeEnum::TextAssignments] = [](std::string_view j) { return ReadAs<ToDActivityDataProfile, ToDActivityDataBase>(j, what); };
  _activityDataMap[ActivityTypeEnum::WhatPictureYouLike] = [](std::string_view j) {
    return ReadAs<ToDActivityDataSelectImage, ToDActivityDataBase>(j, what);
  };
  _activityDataMap[ActivityTypeEnum::PrescriptText] = [](std::string_view j) { return ReadAs<ToDActivityDataPrescript, ToDActivityDataBase>(j, what); };
}

// Null means either an unknown kind or JSON that could not be read; both are logged.
std::shared_ptr<ToDActivityDataBase> ToDActivityDataParser::DeserializeData(ActivityTypeEnum type, std::string_view json) const {
  auto it = _activityDataMap.find(type);
  if (it == _activityDataMap.end()) {
    // A kind this build does not know: its data is skipped, the round goes on.
    Logg::LogError("[ToDActivityDataParser] Type:" + Records::EnumText(type) +
                   " not found! You probably need to add new type to _activityDataMap! The data is skipped");
    return nullptr;
  }
  return it->second(json);
}

// Covers the same ten kinds as `ToDActivityDataParser`, so a new kind needs an entry in both maps.
// The groupings differ: `GetPoints` has no activity data but does have a context.
ToDContextParser::ToDContextParser() {
  constexpr const char* what = "chat context";
  _messageContextMap[ActivityTypeEnum::Empty] = [](std::string_view j) { return ReadAs<EmptyToDContext, ShortToDContext>(j, what); };
  for (ActivityTypeEnum t : {ActivityTypeEnum::UglyItem, ActivityTypeEnum::AvatarMask})
    _messageContextMap[t] = [](std::string_view j) { return ReadAs<ToDImageContext, ShortToDContext>(j, what); };
  for (ActivityTypeEnum t : {ActivityTypeEnum::Text, ActivityTypeEnum::TextAssignments, ActivityTypeEnum::PrescriptText})
    _messageContextMap[t] = [](std::string_view j) { return ReadAs<ToDAnswerContext, ShortToDContext>(j, what); };
  _messageContextMap[ActivityTypeEnum::GetPoints] = [](std::string_view j) { return ReadAs<ToDCountResourceContext, ShortToDContext>(j, what); };
  _messageContextMap[ActivityTypeEnum::WhoLooksLike] = [](std::string_view j) { return ReadAs<AssociationDareContext, ShortToDContext>(j, what); };
  _messageContextMap[ActivityTypeEnum::Vorl] = [](std::string_view j) { return ReadAs<AnotherUserContext, ShortToDContext>(j, what); };
  _messageContextMap[ActivityTypeEnum::WhatPictureYouLike] = [](std::string_view j) {
    return ReadAs<AssociationMeDareContext, ShortToDContext>(j, what);
  };
}

std::shared_ptr<ShortToDContext> ToDContextParser::DeserializeContext(ActivityTypeEnum type, std::string_view json) const {
  auto it = _messageContextMap.find(type);
  if (it == _messageContextMap.end()) {
    // A kind this build does not know: the context is skipped, the handler goes on.
    Logg::LogError("[ToDContextParser] Type:" + Records::EnumText(type) +
                   " not found! You probably need to add new type to _messageContextMap The context is skipped");
    return nullptr;
  }
  return it->second(json);
}

std::shared_ptr<ToDActivityDataBase> ParseActivityData(const ToDActivity& activity) {
  // Built once, on the first call, and only read afterwards.
  static const ToDActivityDataParser parser;
  const std::string& json = activity.activityData.text;
  // Empty text skips the parser, so an activity without data logs no error.
  std::shared_ptr<ToDActivityDataBase> data = json.empty() ? nullptr : parser.DeserializeData(activity.type, json);
  // Callers never get null, but the base record does not tell missing data from unreadable data.
  return data ? data : std::make_shared<ToDActivityDataBase>();
}

// Unlike `ParseActivityData`, passes empty text on to the reader and may return null, which the
// caller must check.
std::shared_ptr<ShortToDContext> ParseChatContext(ActivityTypeEnum type, std::string_view json) {
  static const ToDContextParser parser;
  return parser.DeserializeContext(type, json);
}

}  // namespace Vorl::Config
