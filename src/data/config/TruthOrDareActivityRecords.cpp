#include "data/config/TruthOrDareActivityRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ToDActivityDataImage, ToDActivityDataProfile, ToDActivityDataSelectImage, ToDPrescript,
                 ToDActivityDataPrescript, ShortToDContext, EmptyToDContext, ToDImageContext, ToDCountResourceContext,
                 AnotherUserContext, ToDAnswerContext, ToDZoomPictureInfo, AssociationDareContext, AssociationMeDareContext)

namespace {

template <class T, class Base>
std::shared_ptr<Base> ReadAs(std::string_view json, const char* what) {
  auto record = std::make_shared<T>();
  std::string error;
  if (!Records::ReadJson(json, *record, error)) {
    Logg::LogError(std::string("[ToD] Could not read ") + what + ": " + error);
    return nullptr;
  }
  return record;
}

}  // namespace

std::shared_ptr<ToDActivityDataBase> ParseActivityData(const ToDActivity& activity) {
  std::shared_ptr<ToDActivityDataBase> data;
  const std::string& json = activity.activityData.text;
  if (!json.empty()) {
    switch (activity.type) {
      case ActivityTypeEnum::WhoLooksLike: data = ReadAs<ToDActivityDataImage, ToDActivityDataBase>(json, "activity data"); break;
      case ActivityTypeEnum::TextAssignments:
        data = ReadAs<ToDActivityDataProfile, ToDActivityDataBase>(json, "activity data");
        break;
      case ActivityTypeEnum::WhatPictureYouLike:
        data = ReadAs<ToDActivityDataSelectImage, ToDActivityDataBase>(json, "activity data");
        break;
      case ActivityTypeEnum::PrescriptText:
        data = ReadAs<ToDActivityDataPrescript, ToDActivityDataBase>(json, "activity data");
        break;
      case ActivityTypeEnum::Empty:
      case ActivityTypeEnum::UglyItem:
      case ActivityTypeEnum::Text:
      case ActivityTypeEnum::AvatarMask:
      case ActivityTypeEnum::GetPoints:
      case ActivityTypeEnum::Vorl: break;
      default:
        // A kind this build does not know: its data is skipped, the round goes on.
        Logg::LogError("[ToDActivityDataParser] Type:" + std::to_string(static_cast<int>(activity.type)) +
                       " not found! Its data is skipped");
        break;
    }
  }
  return data ? data : std::make_shared<ToDActivityDataBase>();
}

std::shared_ptr<ShortToDContext> ParseChatContext(ActivityTypeEnum type, std::string_view json) {
  constexpr const char* what = "chat context";
  switch (type) {
    case ActivityTypeEnum::UglyItem:
    case ActivityTypeEnum::AvatarMask: return ReadAs<ToDImageContext, ShortToDContext>(json, what);
    case ActivityTypeEnum::Text:
    case ActivityTypeEnum::TextAssignments:
    case ActivityTypeEnum::PrescriptText: return ReadAs<ToDAnswerContext, ShortToDContext>(json, what);
    case ActivityTypeEnum::GetPoints: return ReadAs<ToDCountResourceContext, ShortToDContext>(json, what);
    case ActivityTypeEnum::WhoLooksLike: return ReadAs<AssociationDareContext, ShortToDContext>(json, what);
    case ActivityTypeEnum::Vorl: return ReadAs<AnotherUserContext, ShortToDContext>(json, what);
    case ActivityTypeEnum::WhatPictureYouLike: return ReadAs<AssociationMeDareContext, ShortToDContext>(json, what);
    case ActivityTypeEnum::Empty: return ReadAs<EmptyToDContext, ShortToDContext>(json, what);
    default:
      // A kind this build does not know: the context is skipped, the handler goes on.
      Logg::LogError("[ToDContextParser] Type:" + std::to_string(static_cast<int>(type)) + " not found! The context is skipped");
      return nullptr;
  }
}

}  // namespace Vorl::Config
