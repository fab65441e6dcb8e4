/*
 * Describes server calls as plain data: a request class names its path and HTTP verb in
 * VORL_REQUEST, and the mapping line after a class lists the members that travel with their wire
 * keys. A caller fills the public members, sends the request and gets back the answer record,
 * usually the one with the matching name. Failure has no single form: depending on the call it is
 * an `error` text, a ClanErrorCodes number, a false `result` or whatever the shared answer base
 * carries. A member and its mapping entry must change together, since the entry is what ties it to
 * the wire.
 */
#pragma once
// Requests and answers of the black list, the clans, the contact list, the contest, the room choice
// of the dating-app styled first-run flow, and the debug resource grant.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/LeagueRecords.h"
#include "net/records/ProductType.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/LeaguesClansRecords.h"

namespace Vorl::Network {

// ---- Black list

class BlackListAddRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/blackList/add", Post, HttpMethod)
  uint64_t id = 0;
};
// The key is "user_id" here, while the contact requests further down send a player's id as
// "userId". Copying a mapping line from one group to the other would change the key on the wire.
VORL_RECORD_DERIVED(BlackListAddRequest, ServerRequestBase, VORL_FIELD_AS(id, "user_id"))

struct BlackListAddResponse {
  // False until an answer sets it, so a record that was never filled does not read as success.
  bool result = false;
};
VORL_RECORD(BlackListAddResponse, VORL_FIELD(result))

class BlackListGetProfilesRequest : public ServerRequestBase {
 public:
  // Adds no member of its own, so nothing in this class says whose list is wanted.
  VORL_REQUEST("api/blackList/getProfiles", Post, HttpMethod)
};
VORL_RECORD_DERIVED(BlackListGetProfilesRequest, ServerRequestBase)

struct BlackListGetProfilesResponse {
  // The profiles are held by value: a pointer to one ends with this record or when the list grows.
  std::vector<ShortProfile> users;
};
VORL_RECORD(BlackListGetProfilesResponse, VORL_FIELD(users))

class BlackListRemoveRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/blackList/remove", Post, HttpMethod)
  uint64_t id = 0;
};
VORL_RECORD_DERIVED(BlackListRemoveRequest, ServerRequestBase, VORL_FIELD_AS(id, "user_id"))

struct BlackListRemoveResponse {
  bool result = false;
};
VORL_RECORD(BlackListRemoveResponse, VORL_FIELD(result))

// ---- Clans

// Failure codes of the clan answers; above None the clans controller fails with the code.
enum class ClanErrorCodes {
  // The answers carry these values as plain numbers, so they are part of the wire contract. An
  // `errorCode` of 12 means MaxCapacity; inserting a value before it and renumbering would turn
  // the same answer into another failure.
  None = 0,
  LoadingClanError = 1,
  ClanNotFound = 2,
  SearchInternalError = 3,
  DuplicateClanName = 4,
  UserAlreadyInClan = 5,
  NotEnoughMoney = 6,
  CreatingError = 7,
  UserNotInClan = 8,
  UserNotOwner = 9,
  UpdateError = 10,
  // Not an upper bound: codes 12 to 21 follow it.
  UnknownError = 11,
  MaxCapacity = 12,
  OwnerLeavingNotEmptyClan = 13,
  PermissionDenied = 14,
  UserClanNotInLeague = 15,
  UserClanProcessing = 16,
  WrongSortParams = 17,
  InviteError = 18,
  CooldownNotPassed = 19,
  ModerationNameError = 20,
  ModerationDescriptionError = 21,
};
// Repeats the enumerators in order; a new code must be added here as well to have a name.
VORL_ENUM_NAMES(ClanErrorCodes, None, LoadingClanError, ClanNotFound, SearchInternalError, DuplicateClanName,
                UserAlreadyInClan, NotEnoughMoney, CreatingError, UserNotInClan, UserNotOwner, UpdateError,
                UnknownError, MaxCapacity, OwnerLeavingNotEmptyClan, PermissionDenied, UserClanNotInLeague,
                UserClanProcessing, WrongSortParams, InviteError, CooldownNotPassed, ModerationNameError,
                ModerationDescriptionError)

class AcceptClanInviteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/accept_clan_invite", Post, None)
  uint64_t senderId = 0;
  uint32_t inviteId = 0;
  int32_t clanId = 0;
};
// Three ids of different types travel together, and the clan's key is plain "id", not "clan_id".
// Sender 7, invite 3 and clan 12 go out as sender_id 7, invite_id 3 and id 12.
VORL_RECORD_DERIVED(AcceptClanInviteRequest, ServerRequestBase, VORL_FIELD_AS(senderId, "sender_id"),
                    VORL_FIELD_AS(inviteId, "invite_id"), VORL_FIELD_AS(clanId, "id"))

struct AcceptClanInviteResponse : ServerResponseErrorBase {
  // A ClanErrorCodes number.
  int32_t errorCode = 0;
};
// The code stays an int32_t, so a number outside the enumeration, such as 40, still fits and must
// be expected by whoever casts it to ClanErrorCodes.
VORL_RECORD_DERIVED(AcceptClanInviteResponse, ServerResponseErrorBase, VORL_FIELD(errorCode))

class ChangeClanOwnerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/change_owner", Post, None)
  // The new owner.
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(ChangeClanOwnerRequest, ServerRequestBase, VORL_FIELD_AS(userId, "user_id"))

struct ChangeClanOwnerResponse {
  // A text, unlike the numeric code of AcceptClanInviteResponse, so one failure check cannot serve
  // both kinds of answer.
  std::string error;
};
VORL_RECORD(ChangeClanOwnerResponse, VORL_FIELD(error))

class CheckClanNameRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/check_name", Post, None)
  std::string name;
};
VORL_RECORD_DERIVED(CheckClanNameRequest, ServerRequestBase, VORL_FIELD(name))

struct CheckClanNameResponse {
  // Only a yes or no: the record has no place for a reason such as DuplicateClanName.
  bool result = false;
};
VORL_RECORD(CheckClanNameResponse, VORL_FIELD(result))

// Loads the clan league; the answer is read as raw JSON.
class ClanGetLeagueRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/get_league", Get, None)
};
VORL_RECORD_DERIVED(ClanGetLeagueRequest, ServerRequestBase)

struct ClanGetLeagueResponse {
  // Null until an answer fills it, so test the pointer before reading the league.
  std::shared_ptr<ClanLeagueData> data;
};
VORL_RECORD(ClanGetLeagueResponse, VORL_FIELD(data))

class ClanGetPrizeRequest : public ServerRequestBase {
 public:
  // The last argument is Both here, while the other requests of this header use None or
  // HttpMethod; copying this line to another call copies that choice too.
  VORL_REQUEST("api/clan/get_prizes", Post, Both)
  // The league of the rewards being taken.
  uint32_t leagueId = 0;
};
VORL_RECORD_DERIVED(ClanGetPrizeRequest, ServerRequestBase, VORL_FIELD_AS(leagueId, "league_id"))

class CreateClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/create", Post, None)
  bool isClosed = false;
  std::string name;
  std::string description;
  int32_t icon = 0;
};
VORL_RECORD_DERIVED(CreateClanRequest, ServerRequestBase, VORL_FIELD_AS(isClosed, "is_closed"), VORL_FIELD(name),
                    VORL_FIELD(description), VORL_FIELD(icon))

struct CreateClanResponse {
  std::string error;
  // The new clan's id.
  int32_t id = 0;
};
// An `id` of 0 is also the default, so it does not prove that a clan was created.
VORL_RECORD(CreateClanResponse, VORL_FIELD(error), VORL_FIELD(id))

// Answer: a list of MessageBody.
class GetClanChatRequest : public ServerRequestBase {
 public:
  // A read that is nevertheless sent as Post, like GetClanRequest; the verb cannot be inferred
  // from the "get" in the path.
  VORL_REQUEST("api/clan/get_chat", Post, None)
};
VORL_RECORD_DERIVED(GetClanChatRequest, ServerRequestBase)

// Answer: a ClanData for the clans controller, raw JSON for the start-up's own clan.
class GetClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/get", Post, HttpMethod)
  int32_t id = 0;
};
VORL_RECORD_DERIVED(GetClanRequest, ServerRequestBase, VORL_FIELD(id))

class GetFriendsForInviteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/getFriendsForInvite", Get, None)
};
VORL_RECORD_DERIVED(GetFriendsForInviteRequest, ServerRequestBase)

struct InviteInfo {
  // May be null. Copying an entry copies only the shared pointer, so both copies then lead to the
  // same profile, while `isInvited` is separate in each.
  std::shared_ptr<ShortProfile> profile;
  bool isInvited = false;
};
VORL_RECORD(InviteInfo, VORL_FIELD(profile), VORL_FIELD(isInvited))

struct GetFriendsForInviteResponse : ServerResponseBase {
  std::vector<InviteInfo> friends;
};
VORL_RECORD_DERIVED(GetFriendsForInviteResponse, ServerResponseBase, VORL_FIELD(friends))

class InviteToClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/invite_user", Post, None)
  uint64_t receiverId = 0;
};
// Names only the receiver. The accept and reject requests name the sender instead, because they
// describe the invitation from the other end.
VORL_RECORD_DERIVED(InviteToClanRequest, ServerRequestBase, VORL_FIELD_AS(receiverId, "receiver_id"))

struct InviteClanUserResponse {
  std::string error;
};
VORL_RECORD(InviteClanUserResponse, VORL_FIELD(error))

class JoinClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/join", Post, None)
  int32_t id = 0;
};
// Carries just one id; joining through an invitation is AcceptClanInviteRequest, which also needs
// the sender and the invite.
VORL_RECORD_DERIVED(JoinClanRequest, ServerRequestBase, VORL_FIELD(id))

struct JoinClanResponse : ServerResponseErrorBase {
  // A ClanErrorCodes number.
  int32_t errorCode = 0;
};
// Reports failure in the same form as AcceptClanInviteResponse, so both ways into a clan can share
// their handling of codes.
VORL_RECORD_DERIVED(JoinClanResponse, ServerResponseErrorBase, VORL_FIELD(errorCode))

class LeaveClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/leave", Post, None)
};
// The request names no clan, so a caller cannot choose here which one is left.
VORL_RECORD_DERIVED(LeaveClanRequest, ServerRequestBase)

struct LeaveClanResponse {
  std::string error;
};
VORL_RECORD(LeaveClanResponse, VORL_FIELD(error))

class RejectClanInviteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/reject_clan_invite", Post, None)
  uint64_t senderId = 0;
  uint32_t inviteId = 0;
  int32_t clanId = 0;
};
// Uses the same three keys as AcceptClanInviteRequest, so one invitation can fill either request.
// The answers differ: a refusal returns an error text, an acceptance a numeric code.
VORL_RECORD_DERIVED(RejectClanInviteRequest, ServerRequestBase, VORL_FIELD_AS(senderId, "sender_id"),
                    VORL_FIELD_AS(inviteId, "invite_id"), VORL_FIELD_AS(clanId, "id"))

struct RejectClanInviteResponse {
  std::string error;
};
VORL_RECORD(RejectClanInviteResponse, VORL_FIELD(error))

class RemoveClanUserRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/remove_user", Post, None)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RemoveClanUserRequest, ServerRequestBase, VORL_FIELD_AS(userId, "user_id"))

struct RemoveClanUserResponse {
  std::string error;
};
VORL_RECORD(RemoveClanUserResponse, VORL_FIELD(error))

// Answer: a list of ShortClanData.
class SearchClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/search", Post, None)
  // The search text.
  std::string name;
  // See SortText.
  std::string sort;
  bool direction = false;

  // The text the server expects for a sorting: "default" for `regular`, the value's name otherwise.
  static std::string SortText(Sorting sorting);
};
// `sort` is a plain string that the type does not check. Assign the result of SortText: for
// `regular` that gives "default", whereas writing the enumerator's name by hand would send
// "regular".
VORL_RECORD_DERIVED(SearchClanRequest, ServerRequestBase, VORL_FIELD(name), VORL_FIELD(sort), VORL_FIELD(direction))

class SendMessageToClanChatRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/send_message", Post, None)
  std::string message;
};
// Only the text is given; neither the clan nor the author is a member of this class.
VORL_RECORD_DERIVED(SendMessageToClanChatRequest, ServerRequestBase, VORL_FIELD(message))

struct SendMessageToClanChatResponse {
  std::string error;
};
VORL_RECORD(SendMessageToClanChatResponse, VORL_FIELD(error))

class UpdateClanRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/clan/update", Post, None)
  bool isClosed = false;
  std::string description;
  int32_t icon = 0;
};
// There is no name among these members, so unlike CreateClanRequest this call cannot carry one.
// Set all three even when one changes: a member left alone holds false, "" or 0, not the clan's
// present setting.
VORL_RECORD_DERIVED(UpdateClanRequest, ServerRequestBase, VORL_FIELD_AS(isClosed, "is_closed"),
                    VORL_FIELD(description), VORL_FIELD(icon))

struct UpdateClanResponse {
  std::string error;
};
VORL_RECORD(UpdateClanResponse, VORL_FIELD(error))

// ---- Contacts

class ContactsAddRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contacts/add_user", Post, HttpMethod)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(ContactsAddRequest, ServerRequestBase, VORL_FIELD(userId))

class ContactsDeleteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contacts/delete_user", Post, HttpMethod)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(ContactsDeleteRequest, ServerRequestBase, VORL_FIELD(userId))

class ContactsListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contacts/get_all", Get, None)
};
VORL_RECORD_DERIVED(ContactsListRequest, ServerRequestBase)

struct ContactsListResponse : IOnDeserialized {
  std::vector<ShortProfile> contacts;

  // Runs every contact card's own after-reading step, in list order.
  void OnDeserialized() override {
    // Taken by reference, so the step changes the stored cards and not copies of them.
    for (auto& contact : contacts) contact.OnDeserialized();
  }
};
// The list arrives under "result", not "contacts"; mapping it by its member name would miss the
// key.
VORL_RECORD(ContactsListResponse, VORL_FIELD_AS(contacts, "result"))

class ContactsOnlineRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contacts/get_online", Get, None)
  bool includeMeta = false;
  // A RoomPlayTypeEnum number; 0 is the bottle room.
  int32_t roomPlayType = 0;
};
// Left at their defaults, the members ask for the bottle room without meta.
VORL_RECORD_DERIVED(ContactsOnlineRequest, ServerRequestBase, VORL_FIELD(includeMeta), VORL_FIELD(roomPlayType))

struct ContactsOnlineResponse {
  // The contacts now online.
  std::vector<ShortProfile> result;
};
VORL_RECORD(ContactsOnlineResponse, VORL_FIELD(result))

class InteractionsOnlineRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contacts/get_top_interactions", Get, None)
};
VORL_RECORD_DERIVED(InteractionsOnlineRequest, ServerRequestBase)

struct InteractionsOnlineResponse {
  // The same shape as ContactsOnlineResponse but a separate type, so the compiler keeps the two
  // answers apart.
  std::vector<ShortProfile> result;
};
VORL_RECORD(InteractionsOnlineResponse, VORL_FIELD(result))

// ---- Contest

class ContestAcceptPrizeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contest/accept_prize", Post, None)
  // The contest code of the reward.
  std::string id;
};
// This id is text, unlike the integer player and clan ids of the other requests.
VORL_RECORD_DERIVED(ContestAcceptPrizeRequest, ServerRequestBase, VORL_FIELD(id))

class ContestGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/contest/get_state", Get, None)
};
VORL_RECORD_DERIVED(ContestGetRequest, ServerRequestBase)

// ---- Room choice of the dating-app styled first-run flow

class ChooseRoomRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/chooseRoom", Post, None)
  int32_t roomId = 0;
  // The player picked in the flow.
  uint64_t chosenUserId = 0;
  std::string source;
};
// An entry of RoomUsersResponse holds a profile together with a `roomId`, the same pairing this
// request names; take both from one entry so that player and room match.
VORL_RECORD_DERIVED(ChooseRoomRequest, ServerRequestBase, VORL_FIELD(roomId), VORL_FIELD(chosenUserId),
                    VORL_FIELD(source))

struct ChooseRoomResponse : ServerResponseErrorBase {};
// Adds nothing to its base, so the outcome can be read only from the members of
// ServerResponseErrorBase.
VORL_RECORD_DERIVED(ChooseRoomResponse, ServerResponseErrorBase)

// One answer given on a page of the flow.
class PageAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/dating/answer", Post, None)
  // The signed-in player.
  uint64_t userId = 0;
  int32_t stepId = 0;
  std::string stepName;
  // The button pressed on the page.
  int32_t buttonId = 0;
  std::string deviceId;
  std::string eventType;
  // Plain text as far as this record goes: any structure inside it is up to the caller and is not
  // checked here.
  std::string optionDetails;
};
// The page is identified twice, by number and by name, so `stepId` and `stepName` must be set from
// the same step.
VORL_RECORD_DERIVED(PageAnswerRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(stepId),
                    VORL_FIELD(stepName), VORL_FIELD(buttonId), VORL_FIELD(deviceId), VORL_FIELD(eventType),
                    VORL_FIELD(optionDetails))

struct PageAnswerResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(PageAnswerResponse, ServerResponseErrorBase)

class RoomUsersRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/dating/getRoomUsers", Get, None)
  // How many players to return.
  int32_t count = 0;
};
// The default count is 0, so a caller that wants players has to set it.
VORL_RECORD_DERIVED(RoomUsersRequest, ServerRequestBase, VORL_FIELD(count))

struct MatchedProfileData {
  // May be null, so check it before showing the match.
  std::shared_ptr<ShortProfile> profile;
  int32_t roomId = 0;
  // The record does not clamp this number; code that needs 0 to 100 has to enforce the range
  // itself.
  int32_t matchPercent = 0;
};
VORL_RECORD(MatchedProfileData, VORL_FIELD(profile), VORL_FIELD(roomId), VORL_FIELD(matchPercent))

struct RoomUsersResponse : ServerResponseBase {
  std::vector<MatchedProfileData> users;
};
VORL_RECORD_DERIVED(RoomUsersResponse, ServerResponseBase, VORL_FIELD(users))

// ---- Debug resources

// Its answer is read back into a record of its own kind, which nothing reads.
class AddResourcesRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/SlotMachine/add", Post, HttpMethod)
  ProductType type = ProductType::Unknown;
  // Signed and unchecked here, so a negative count can be expressed as well.
  int32_t count = 0;
};
// Both members need setting, since the defaults describe zero units of an Unknown product.
VORL_RECORD_DERIVED(AddResourcesRequest, ServerRequestBase, VORL_FIELD(type), VORL_FIELD(count))

}  // namespace Vorl::Network
