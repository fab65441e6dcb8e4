#pragma once
// Truth-or-dare activities and chat contexts: the data of an activity and the context a chat line
// shows both depend on the activity's kind; the parsers turn raw JSON into the record of that kind.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/TruthOrDareRecords.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// What the chosen player picked.
enum class ToDViewResourceType { FAIL = 0, TRUTH = 1, DARE = 2 };
VORL_ENUM_NAMES(ToDViewResourceType, FAIL, TRUTH, DARE)

// ---- Activity data, one record per activity kind

struct ToDActivityDataBase {
  virtual ~ToDActivityDataBase() = default;
};
VORL_RECORD(ToDActivityDataBase)

struct ToDActivityDataImage : ToDActivityDataBase {
  std::string imageId;
};
VORL_RECORD_DERIVED(ToDActivityDataImage, ToDActivityDataBase, VORL_FIELD(imageId))

struct ToDActivityDataProfile : ToDActivityDataBase {
  std::shared_ptr<ShortProfile> activityProfile;
};
VORL_RECORD_DERIVED(ToDActivityDataProfile, ToDActivityDataBase, VORL_FIELD(activityProfile))

struct ToDActivityDataSelectImage : ToDActivityDataBase {
  // Image ids.
  std::vector<std::string> images;
};
VORL_RECORD_DERIVED(ToDActivityDataSelectImage, ToDActivityDataBase, VORL_FIELD(images))

struct ToDPrescript {
  int32_t prescriptId = 0;
  std::string text;
};
VORL_RECORD(ToDPrescript, VORL_FIELD(prescriptId), VORL_FIELD(text))

struct ToDActivityDataPrescript : ToDActivityDataBase {
  std::vector<ToDPrescript> prescripts;
};
VORL_RECORD_DERIVED(ToDActivityDataPrescript, ToDActivityDataBase, VORL_FIELD(prescripts))

// ---- Chat contexts, one record per activity kind

struct ShortToDContext {
  virtual ~ShortToDContext() = default;
  // Whose task it is.
  std::shared_ptr<ShortProfile> user;
  std::string text;
  bool isCompleted = false;
  bool isCompetition = false;
  uint64_t voteFinishTime = 0;
  ToDViewResourceType choice = ToDViewResourceType::FAIL;
};
VORL_RECORD(ShortToDContext, VORL_FIELD(user), VORL_FIELD(text), VORL_FIELD(isCompleted), VORL_FIELD(isCompetition),
            VORL_FIELD(voteFinishTime), VORL_FIELD(choice))

struct EmptyToDContext : ShortToDContext {};
VORL_RECORD_DERIVED(EmptyToDContext, ShortToDContext)

struct ToDImageContext : ShortToDContext {
  std::string imageUrl;
};
VORL_RECORD_DERIVED(ToDImageContext, ShortToDContext, VORL_FIELD(imageUrl))

struct ToDCountResourceContext : ShortToDContext {
  std::string imageUrl;
  int32_t amount = 0;
};
VORL_RECORD_DERIVED(ToDCountResourceContext, ShortToDContext, VORL_FIELD(imageUrl), VORL_FIELD(amount))

struct AnotherUserContext : ShortToDContext {
  std::shared_ptr<ShortProfile> anotherUser;
};
VORL_RECORD_DERIVED(AnotherUserContext, ShortToDContext, VORL_FIELD(anotherUser))

struct ToDAnswerContext : AnotherUserContext {
  std::string answer;
};
VORL_RECORD_DERIVED(ToDAnswerContext, AnotherUserContext, VORL_FIELD(answer))

struct ToDZoomPictureInfo {
  std::string imageId;
  std::string dialogText;
};
VORL_RECORD(ToDZoomPictureInfo, VORL_FIELD(imageId), VORL_FIELD(dialogText))

struct AssociationDareContext : AnotherUserContext {
  std::string imageUrl;
  std::shared_ptr<ToDZoomPictureInfo> zoomPicInfo;
};
VORL_RECORD_DERIVED(AssociationDareContext, AnotherUserContext, VORL_FIELD(imageUrl), VORL_FIELD(zoomPicInfo))

struct AssociationMeDareContext : ShortToDContext {
  std::string imageUrl;
  std::shared_ptr<ToDZoomPictureInfo> zoomPicInfo;
};
VORL_RECORD_DERIVED(AssociationMeDareContext, ShortToDContext, VORL_FIELD(imageUrl), VORL_FIELD(zoomPicInfo))

// ---- Parsers

// The readers of the two loosely typed objects a round carries, one reader per activity kind. A
// kind without a reader is logged and skipped (none comes back), so the push's handler goes on.
class ToDActivityDataParser {
 public:
  ToDActivityDataParser();
  // The activity's data as the record of its kind; none when it does not read (logged).
  std::shared_ptr<ToDActivityDataBase> DeserializeData(ActivityTypeEnum type, std::string_view json) const;

 private:
  std::map<ActivityTypeEnum, std::function<std::shared_ptr<ToDActivityDataBase>(std::string_view)>> _activityDataMap;
};

class ToDContextParser {
 public:
  ToDContextParser();
  // An answer's context as the record of its kind; none when it does not read (logged).
  std::shared_ptr<ShortToDContext> DeserializeContext(ActivityTypeEnum type, std::string_view json) const;

 private:
  std::map<ActivityTypeEnum, std::function<std::shared_ptr<ShortToDContext>(std::string_view)>> _messageContextMap;
};

// The activity's data as the record of its kind; an empty base record for kinds without data, for
// an absent value and for data that does not read (that is logged).
std::shared_ptr<ToDActivityDataBase> ParseActivityData(const ToDActivity& activity);
// A chat line's context as the record of the activity kind; none (logged) when it does not read.
std::shared_ptr<ShortToDContext> ParseChatContext(ActivityTypeEnum type, std::string_view json);

}  // namespace Vorl::Config
