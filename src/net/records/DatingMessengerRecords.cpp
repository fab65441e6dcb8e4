/*
 * Puts a received conversation list into display order and turns locally held message input into a
 * send request. The rest is the list of record types given to VORL_RECORD_IMPL.
 */
#include "net/records/DatingMessengerRecords.h"
#include "core/mapping/RecordImpl.h"

#include <algorithm>

namespace Vorl::Network {

// Sorts only the dialogs of this answer, in place; offset is untouched and an empty list is fine.
void DialogListResponse::OnDeserialized() {
  // A stable sort keeps the server's order among equal times; entries without a last message
  // have no time to sort by and go after the others.
  std::stable_sort(dialogs.begin(), dialogs.end(), [](const Dialog& a, const Dialog& b) {
    // Also guards the dereferences below. Two entries without a message compare false both ways
    // and so count as equal, as a strict weak ordering requires.
    if (!a.lastMessage || !b.lastMessage) return a.lastMessage && !b.lastMessage;
    // Times 50, 90, 50 become 90, 50, 50. The comparison must stay strict, because >= would call
    // equal times smaller than each other.
    return a.lastMessage->time > b.lastMessage->time;
  });
}

// Leaves the input unchanged. The profile is not passed on, and the voice fields keep their
// defaults, so the result describes no voice message.
DialogSendMessageRequest PrivateMessageData::ToRequest() const {
  DialogSendMessageRequest request;
  // The receiver's id changes name twice: userId here, receiverId in the request, receiver_id as
  // the mapped key.
  request.receiverId = userId;
  request.text = msg;
  request.stickerId = stickerId;
  request.canAskGiftedVorlPass = canAskGiftedVorlPass;
  request.place = static_cast<int32_t>(place);
  request.image = image;
  return request;
}

}  // namespace Vorl::Network

namespace Vorl::Network {

// PrivateMessageData is absent because it has no record mapping; only the request built from it
// does.
VORL_RECORD_IMPL(DatingRoutesBuyDialogRequest, DatingRoutesBuyDialogResponse, DatingRoutesBuyLocationRequest,
                 DatingRoutesBuyLocationResponse, DatingRoutesBuyPhoto, DatingRoutesBuyPhotoResponse,
                 DatingRoutesBuySkipQuestRequest, DatingRoutesBuySkipQuestResponse,
                 DatingRoutesClientQuestCompleteRequest, DatingRoutesClientQuestCompleteResponse,
                 DatingRoutesCompleteCurrentQuestRequest, DatingRoutesDialogLineComplete,
                 DatingRoutesDialogLineCompleteResponse, DatingRoutesOnboardingGetPartnersForQuestRequest,
                 DatingRoutesOnboardingGetPartnersForQuestResponse, DatingRoutesOnboardingSelectPartnerRequest,
                 DatingRoutesOnboardingSelectPartnerResponse, DatingRoutesOnboardingSelectPartnerQuestRequest,
                 DatingRoutesOnboardingSelectPartnerQuestResponse, DatingRoutesResetProgressRequest,
                 DatingRoutesSceneIntroComplete, DatingRoutesSceneIntroCompleteResponse,
                 DatingRoutesScreenTutorialComplete, DatingRoutesSetPhotoAvailable, TripleOfferGetRewardRequest,
                 TripleOfferGetRewardResponse, CanCreateDialogRequest, BaseDialogLockQuest, DialogLockQuest,
                 DialogLockMultiQuestGoal, DialogLockMultiQuest, CanCreateDialogResponse, DialogClearStoryRequest,
                 DialogClearStoryResponse, DialogListRequest, DialogListResponse, DialogMarkAsReadRequest,
                 DialogMarkAsReadResponse, DialogSendMessageRequest, DialogSendMessageResponse,
                 PersonalDialogListRequest, PersonalDialogListResponse, GetEmoticonsRequest, EmoticonData,
                 GetEmoticonsResponse, SaveEquippedEmoticonsRequest, SaveEquippedEmoticonsResponse,
                 SendEmoticonRequest, SendEmoticonResponse)

}  // namespace Vorl::Network
