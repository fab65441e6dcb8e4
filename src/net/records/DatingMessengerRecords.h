#pragma once
// Requests and answers of the dating routes, the routes' triple offer, the locks on starting a
// private conversation, the private conversations themselves and the emoticons.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/DatingRecords.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/MessagesRecords.h"

namespace Vorl::Network {

// ---- Dating routes

class DatingRoutesBuyDialogRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/buyPaidDialogue", Post, HttpMethod)
  // The ids of the paid dialogue, its character and its location.
  std::string dialog;
  std::string girl;
  std::string location;
};
VORL_RECORD_DERIVED(DatingRoutesBuyDialogRequest, ServerRequestBase, VORL_FIELD(dialog), VORL_FIELD(girl),
                    VORL_FIELD(location))

struct DatingRoutesBuyDialogResponse {
  bool success = false;
};
VORL_RECORD(DatingRoutesBuyDialogResponse, VORL_FIELD(success))

class DatingRoutesBuyLocationRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/buyLocation", Post, HttpMethod)
  std::string location;
};
VORL_RECORD_DERIVED(DatingRoutesBuyLocationRequest, ServerRequestBase, VORL_FIELD(location))

struct DatingRoutesBuyLocationResponse {
  bool success = false;
};
VORL_RECORD(DatingRoutesBuyLocationResponse, VORL_FIELD(success))

// The server's path has a capital B, unlike the other routes paths.
class DatingRoutesBuyPhoto : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/BuyPhoto", Post, HttpMethod)
  std::string photoId;
};
VORL_RECORD_DERIVED(DatingRoutesBuyPhoto, ServerRequestBase, VORL_FIELD(photoId))

struct DatingRoutesBuyPhotoResponse {
  bool result = false;
};
VORL_RECORD(DatingRoutesBuyPhotoResponse, VORL_FIELD(result))

class DatingRoutesBuySkipQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/buySkipQuest", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DatingRoutesBuySkipQuestRequest, ServerRequestBase)

struct DatingRoutesBuySkipQuestResponse {
  bool result = false;
};
VORL_RECORD(DatingRoutesBuySkipQuestResponse, VORL_FIELD(result))

class DatingRoutesClientQuestCompleteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/clientQuestProgress", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DatingRoutesClientQuestCompleteRequest, ServerRequestBase)

struct DatingRoutesClientQuestCompleteResponse {};
VORL_RECORD(DatingRoutesClientQuestCompleteResponse)

// A debug command's request; its answer is read back into a record of its own kind.
class DatingRoutesCompleteCurrentQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/completeCurrentQuest", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DatingRoutesCompleteCurrentQuestRequest, ServerRequestBase)

// A dialogue line shown and the answer chosen.
class DatingRoutesDialogLineComplete : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/dialogLineComplete", Post, HttpMethod)
  DatingRoutesDialogLineComplete() = default;
  explicit DatingRoutesDialogLineComplete(const Config::DatingRoutesLineParameters& parameters)
      : line(parameters.line),
        dialog(parameters.dialog),
        answer(parameters.answer),
        girl(parameters.girl),
        location(parameters.location),
        flirtPoints(parameters.flirtPoints) {}

  std::string line;
  std::string dialog;
  std::string answer;
  std::string girl;
  std::string location;
  int32_t flirtPoints = 0;
};
VORL_RECORD_DERIVED(DatingRoutesDialogLineComplete, ServerRequestBase, VORL_FIELD(line), VORL_FIELD(dialog),
                    VORL_FIELD(answer), VORL_FIELD(girl), VORL_FIELD(location), VORL_FIELD(flirtPoints))

struct DatingRoutesDialogLineCompleteResponse {};
VORL_RECORD(DatingRoutesDialogLineCompleteResponse)

class DatingRoutesOnboardingGetPartnersForQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/gameOnboarding/getUsersForQuest", Post, None)
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingGetPartnersForQuestRequest, ServerRequestBase)

struct DatingRoutesOnboardingGetPartnersForQuestResponse : ServerResponseBase {
  // None when the answer names no list (a refusal, unlike an empty list).
  std::optional<std::vector<ShortProfile>> users;
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingGetPartnersForQuestResponse, ServerResponseBase, VORL_FIELD(users))

class DatingRoutesOnboardingSelectPartnerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/gameOnboarding/selectUserForQuest", Get, None)
  // The chosen partner.
  uint64_t userId = 0;
  // Where the choice was made.
  std::string fromPlace;
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingSelectPartnerRequest, ServerRequestBase, VORL_FIELD(userId),
                    VORL_FIELD(fromPlace))

struct DatingRoutesOnboardingSelectPartnerResponse : ServerResponseBase {
  // The tasks to do with that partner.
  std::vector<Config::DatingRoutesOnboardingPartnerTask> tasks;
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingSelectPartnerResponse, ServerResponseBase, VORL_FIELD(tasks))

class DatingRoutesOnboardingSelectPartnerQuestRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/gameOnboarding/selectQuest", Post, None)
  // An OnboardingPartnerTaskType number.
  int32_t type = 0;
  // The partner.
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(DatingRoutesOnboardingSelectPartnerQuestRequest, ServerRequestBase, VORL_FIELD(type),
                    VORL_FIELD(userId))

struct DatingRoutesOnboardingSelectPartnerQuestResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(DatingRoutesOnboardingSelectPartnerQuestResponse, ServerResponseBase)

// A debug command's request; its answer is read back into a record of its own kind.
class DatingRoutesResetProgressRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/resetProgress", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DatingRoutesResetProgressRequest, ServerRequestBase)

class DatingRoutesSceneIntroComplete : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/sceneIntroComplete", Post, HttpMethod)
  std::string sceneId;
  // The location id.
  std::string location;
};
VORL_RECORD_DERIVED(DatingRoutesSceneIntroComplete, ServerRequestBase, VORL_FIELD(sceneId), VORL_FIELD(location))

struct DatingRoutesSceneIntroCompleteResponse {};
VORL_RECORD(DatingRoutesSceneIntroCompleteResponse)

class DatingRoutesScreenTutorialComplete : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/setTutorialCompleted", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DatingRoutesScreenTutorialComplete, ServerRequestBase)

class DatingRoutesSetPhotoAvailable : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/setPhotoAvailable", Post, HttpMethod)
  std::string photoId;
};
VORL_RECORD_DERIVED(DatingRoutesSetPhotoAvailable, ServerRequestBase, VORL_FIELD(photoId))

// ---- Triple offer of the routes

class TripleOfferGetRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingRoutes/getTripleOfferContent", Post, None)
  // The photo-piece id of the offer item.
  std::string pieceId;
};
VORL_RECORD_DERIVED(TripleOfferGetRewardRequest, ServerRequestBase, VORL_FIELD(pieceId))

struct TripleOfferGetRewardResponse {
  bool success = false;
};
VORL_RECORD(TripleOfferGetRewardResponse, VORL_FIELD(success))

// ---- Locked conversations

// Asks whether a private conversation with that player may be started.
class CanCreateDialogRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messenger/canCreateDialog", Post, Both)
  // The other player.
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(CanCreateDialogRequest, ServerRequestBase, VORL_FIELD(userId))

// Travels as its number.
enum class DialogLockTransitionType { None = 0, Gift = 1, Chat = 2, Vorl = 3, TodLike = 4 };
VORL_ENUM_NAMES(DialogLockTransitionType, None, Gift, Chat, Vorl, TodLike)

struct BaseDialogLockQuest {
  int32_t currentProgress = 0;
  int32_t totalProgress = 0;
};
VORL_RECORD(BaseDialogLockQuest, VORL_FIELD(currentProgress), VORL_FIELD(totalProgress))

struct DialogLockQuest : BaseDialogLockQuest {
  DialogLockTransitionType transitionType = DialogLockTransitionType::None;
  std::string title;
};
VORL_RECORD_DERIVED(DialogLockQuest, BaseDialogLockQuest, VORL_FIELD(transitionType), VORL_FIELD(title))

struct DialogLockMultiQuestGoal {
  DialogLockTransitionType transitionType = DialogLockTransitionType::None;
  std::string title;
  std::string description;
};
VORL_RECORD(DialogLockMultiQuestGoal, VORL_FIELD(transitionType), VORL_FIELD(title), VORL_FIELD(description))

struct DialogLockMultiQuest : BaseDialogLockQuest {
  std::vector<DialogLockMultiQuestGoal> goals;
};
VORL_RECORD_DERIVED(DialogLockMultiQuest, BaseDialogLockQuest, VORL_FIELD(goals))

struct CanCreateDialogResponse : ServerResponseBase {
  bool canJoinToUser = false;
  bool inSameRoom = false;
  // The quests of the lock.
  std::vector<DialogLockQuest> quests;
  std::vector<DialogLockMultiQuest> multiQuests;
};
VORL_RECORD_DERIVED(CanCreateDialogResponse, ServerResponseBase, VORL_FIELD(canJoinToUser), VORL_FIELD(inSameRoom),
                    VORL_FIELD(quests), VORL_FIELD(multiQuests))

// ---- Private conversations

// Clears the conversation's history.
class DialogClearStoryRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messenger/clear_chat", Post, HttpMethod)
  uint64_t id = 0;
};
VORL_RECORD_DERIVED(DialogClearStoryRequest, ServerRequestBase, VORL_FIELD_AS(id, "interlocutor_id"))

struct DialogClearStoryResponse {
  bool result = false;
};
VORL_RECORD(DialogClearStoryResponse, VORL_FIELD(result))

class DialogListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messenger/get_chats", Post, None)
  // 0 until the first page has loaded, then the conversations controller's offset.
  int32_t offset = 0;
};
VORL_RECORD_DERIVED(DialogListRequest, ServerRequestBase, VORL_FIELD(offset))

struct DialogListResponse : IOnDeserialized {
  std::vector<Dialog> dialogs;
  int32_t offset = 0;

  // Newest conversation first, by the time of its last message; entries without one go last.
  void OnDeserialized() override;
};
VORL_RECORD(DialogListResponse, VORL_FIELD_AS(dialogs, "result"), VORL_FIELD(offset))

class DialogMarkAsReadRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messenger/mark_as_read", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(DialogMarkAsReadRequest, ServerRequestBase, VORL_FIELD_AS(userId, "interlocutor_id"))

struct DialogMarkAsReadResponse {};
VORL_RECORD(DialogMarkAsReadResponse)

// Text and sticker messages go as JSON; an image or voice message goes as a multipart form whose
// file part is the first of `image` and `voiceFile` that holds data.
class DialogSendMessageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messenger/send_message", Post, Both)
  uint64_t receiverId = 0;
  std::string text;
  int32_t stickerId = 0;
  bool canAskGiftedVorlPass = false;
  // A MessengerSource number: where the message was written.
  int32_t place = 0;
  // 36-character GUID text of a voice recording.
  std::string voiceGuid;
  float voiceDuration = 0;
  FileVorl image;
  FileVorl voiceFile;
};
VORL_RECORD_DERIVED(DialogSendMessageRequest, ServerRequestBase, VORL_FIELD_AS(receiverId, "receiver_id"),
                    VORL_FIELD(text), VORL_FIELD(stickerId), VORL_FIELD(canAskGiftedVorlPass), VORL_FIELD(place),
                    VORL_FIELD(voiceGuid), VORL_FIELD(voiceDuration),
                    VORL_FIELD_FLAGS(image, "image", Records::kBinaryData),
                    VORL_FIELD_FLAGS(voiceFile, "voiceFile", Records::kBinaryData))

struct DialogSendMessageResponse {
  // The stored message.
  std::shared_ptr<Message> message;
  std::string error;
};
VORL_RECORD(DialogSendMessageResponse, VORL_FIELD_AS(message, "result"), VORL_FIELD(error))

// Loads a page of one conversation's messages.
class PersonalDialogListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/messenger/read_messages", Post, Both)
  uint64_t userId = 0;
  // 0, or the number of messages already held once the top of the history has been reached.
  int32_t offset = 0;
  // A MessengerSource number.
  int32_t place = 0;
};
VORL_RECORD_DERIVED(PersonalDialogListRequest, ServerRequestBase, VORL_FIELD_AS(userId, "interlocutor_id"),
                    VORL_FIELD(offset), VORL_FIELD(place))

struct PersonalDialogListResponse {
  std::vector<Message> messages;
};
VORL_RECORD(PersonalDialogListResponse, VORL_FIELD_AS(messages, "result"))

// The input of the private-message sender; never on the wire.
struct PrivateMessageData {
  // The receiver.
  uint64_t userId = 0;
  // The receiver's card.
  std::shared_ptr<const ShortProfile> profile;
  std::string msg;
  int32_t stickerId = 0;
  bool canAskGiftedVorlPass = false;
  FileVorl image;
  Config::MessengerSource place = Config::MessengerSource::PersonalMessageScreen;

  DialogSendMessageRequest ToRequest() const;
};

// ---- Emoticons

class GetEmoticonsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/emoticons/get", Get, None)
};
VORL_RECORD_DERIVED(GetEmoticonsRequest, ServerRequestBase)

struct EmoticonData {
  int32_t id = 0;
  // The slot it is equipped in.
  int32_t slotId = 0;
  bool isAvailable = false;
};
VORL_RECORD(EmoticonData, VORL_FIELD(id), VORL_FIELD(slotId), VORL_FIELD(isAvailable))

struct GetEmoticonsResponse : ServerResponseBase {
  std::vector<EmoticonData> list;
};
VORL_RECORD_DERIVED(GetEmoticonsResponse, ServerResponseBase, VORL_FIELD(list))

class SaveEquippedEmoticonsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/emoticons/saveSlots", Post, HttpMethod)
  // The equipped emoticons.
  std::vector<int32_t> emoticonIds;
};
VORL_RECORD_DERIVED(SaveEquippedEmoticonsRequest, ServerRequestBase, VORL_FIELD(emoticonIds))

struct SaveEquippedEmoticonsResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SaveEquippedEmoticonsResponse, ServerResponseBase)

class SendEmoticonRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/emoticons/send", Post, Both)
  int32_t id = 0;
};
VORL_RECORD_DERIVED(SendEmoticonRequest, ServerRequestBase, VORL_FIELD(id))

struct SendEmoticonResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SendEmoticonResponse, ServerResponseBase)

}  // namespace Vorl::Network
