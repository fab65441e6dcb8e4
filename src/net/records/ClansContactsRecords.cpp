/*
 * Turns a clan sorting into its request text and gives the mapping macro the request and answer
 * records of the header.
 */
#include "net/records/ClansContactsRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// No enumerator can be called `default`, a C++ keyword, so `regular` is translated here. The other
// values go out under their enumerator names, so renaming one changes what the server receives.
std::string SearchClanRequest::SortText(Sorting sorting) {
  if (sorting == Sorting::regular) return "default";
  return Records::EnumText(sorting);
}

}  // namespace Vorl::Network

namespace Vorl::Network {

// Covers each record the header declares with VORL_RECORD or VORL_RECORD_DERIVED; a new one there
// belongs in this list too. ClanErrorCodes is absent because it is an enumeration and has
// VORL_ENUM_NAMES instead.
VORL_RECORD_IMPL(BlackListAddRequest, BlackListAddResponse, BlackListGetProfilesRequest,
                 BlackListGetProfilesResponse, BlackListRemoveRequest, BlackListRemoveResponse,
                 AcceptClanInviteRequest, AcceptClanInviteResponse, ChangeClanOwnerRequest, ChangeClanOwnerResponse,
                 CheckClanNameRequest, CheckClanNameResponse, ClanGetLeagueRequest, ClanGetLeagueResponse,
                 ClanGetPrizeRequest, CreateClanRequest, CreateClanResponse, GetClanChatRequest, GetClanRequest,
                 GetFriendsForInviteRequest, InviteInfo, GetFriendsForInviteResponse, InviteToClanRequest,
                 InviteClanUserResponse, JoinClanRequest, JoinClanResponse, LeaveClanRequest, LeaveClanResponse,
                 RejectClanInviteRequest, RejectClanInviteResponse, RemoveClanUserRequest, RemoveClanUserResponse,
                 SearchClanRequest, SendMessageToClanChatRequest, SendMessageToClanChatResponse, UpdateClanRequest,
                 UpdateClanResponse, ContactsAddRequest, ContactsDeleteRequest, ContactsListRequest,
                 ContactsListResponse, ContactsOnlineRequest, ContactsOnlineResponse, InteractionsOnlineRequest,
                 InteractionsOnlineResponse, ContestAcceptPrizeRequest, ContestGetRequest, ChooseRoomRequest,
                 ChooseRoomResponse, PageAnswerRequest, PageAnswerResponse, RoomUsersRequest, MatchedProfileData,
                 RoomUsersResponse, AddResourcesRequest)

}  // namespace Vorl::Network
