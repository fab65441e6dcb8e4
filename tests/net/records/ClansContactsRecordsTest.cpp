/*
 * Pins the wire form of the clan, contact and room records by comparing exact text. Request rows
 * build a record inside a lambda, which runs after the suite setup has stored the bundle id, and
 * compare the rendered method, path and query or body. Response rows parse JSON, dump it again and
 * check which response base the type derives from. The remaining tests parse single answers with
 * ReadAnswer and, for the contact list, call OnDeserialized by hand before checking the entries.
 */
#include "net/records/ClansContactsRecords.h"
#include "net/records/RoomStateRecords.h"

#include "net/records/CatalogueTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace catalogue_test;

namespace {

using ClansContactsRecords = CatalogueTest;

// Bodies are compared as dumped text, so key order counts as much as names and values. Where
// requestName or httpMethod is absent from an expected body, the row proves that the record keeps
// that property out; httpMethod is 1 in the POST bodies that do carry it.
TEST_F(ClansContactsRecords, RequestsTravelWithTheirPathMethodKeysAndHiddenProperties) {
  // The first id is 2^64-1, the largest unsigned 64-bit value: a trip through a signed integer
  // would print -1, and one through a double would round it.
  RunRequestTable({
      Request<BlackListAddRequest>(
          "user id under its wire key, method hidden", [] { BlackListAddRequest r; r.id = 18446744073709551615ull; return r; },
          R"(POST api/blackList/add {"bundle_id":"test.bundle","user_id":18446744073709551615,"requestName":"api/blackList/add"})"),
      Request<AcceptClanInviteRequest>(
          "invite keys",
          [] {
            // clanId travels under the bare key id, beside sender_id and invite_id. Three
            // different values make a swapped key show up in the text.
            AcceptClanInviteRequest r;
            r.senderId = 5;
            r.inviteId = 6;
            r.clanId = 7;
            return r;
          },
          R"(POST api/clan/accept_clan_invite {"bundle_id":"test.bundle","sender_id":5,"invite_id":6,"id":7,"requestName":"api/clan/accept_clan_invite","httpMethod":1})"),
      Request<ClanGetPrizeRequest>("hides both", [] { ClanGetPrizeRequest r; r.leagueId = 3; return r; },
                                   R"(POST api/clan/get_prizes {"bundle_id":"test.bundle","league_id":3})"),
      Request<CreateClanRequest>(
          "clan creation",
          [] {
            CreateClanRequest r;
            r.isClosed = true;
            r.name = "N";
            r.description = "D";
            r.icon = 2;
            return r;
          },
          R"(POST api/clan/create {"bundle_id":"test.bundle","is_closed":true,"name":"N","description":"D","icon":2,"requestName":"api/clan/create","httpMethod":1})"),
      Request<SearchClanRequest>(
          "regular sorting travels as default",
          [] {
            // SortText turns the enumerator into the text that travels, and regular is the special
            // case: it becomes default, while usersCount in the next row keeps its own name.
            // direction is left unset and still travels as false.
            SearchClanRequest r;
            r.name = "x";
            r.sort = SearchClanRequest::SortText(Sorting::regular);
            return r;
          },
          R"(POST api/clan/search {"bundle_id":"test.bundle","name":"x","sort":"default","direction":false,"requestName":"api/clan/search","httpMethod":1})"),
      Request<SearchClanRequest>(
          "other sortings travel by name",
          [] {
            SearchClanRequest r;
            r.sort = SearchClanRequest::SortText(Sorting::usersCount);
            r.direction = true;
            return r;
          },
          R"(POST api/clan/search {"bundle_id":"test.bundle","name":"","sort":"usersCount","direction":true,"requestName":"api/clan/search","httpMethod":1})"),
      Request<ContactsOnlineRequest>(
          "query booleans in lower case",
          [] {
            ContactsOnlineRequest r;
            // A GET row is rendered from ToFormFields, where values are text, so the flag must
            // come out as true and spyRoom as its number 2. Neither requestName nor httpMethod
            // shows up in the query.
            r.includeMeta = true;
            r.roomPlayType = static_cast<int32_t>(RoomPlayTypeEnum::spyRoom);
            return r;
          },
          "GET api/contacts/get_online?bundle_id=test.bundle&includeMeta=true&roomPlayType=2"),
      Request<ContactsListRequest>("no members", "GET api/contacts/get_all?bundle_id=test.bundle"),
      Request<RoomUsersRequest>("explicit get", [] { RoomUsersRequest r; r.count = 9; return r; },
                                "GET api/dating/getRoomUsers?bundle_id=test.bundle&count=9"),
      Request<PageAnswerRequest>(
          "page answer",
          [] {
            PageAnswerRequest r;
            r.userId = 1;
            r.stepId = 2;
            r.stepName = "s";
            r.buttonId = 3;
            r.deviceId = "d";
            r.eventType = "e";
            r.optionDetails = "o";
            return r;
          },
          R"(POST api/dating/answer {"bundle_id":"test.bundle","userId":1,"stepId":2,"stepName":"s","buttonId":3,"deviceId":"d","eventType":"e","optionDetails":"o","requestName":"api/dating/answer","httpMethod":1})"),
      Request<AddResourcesRequest>(
          "debug grant", [] { AddResourcesRequest r; r.type = ProductType::SlotSpins; r.count = 10; return r; },
          R"(POST api/SlotMachine/add {"bundle_id":"test.bundle","type":52,"count":10,"requestName":"api/SlotMachine/add"})"),
  });
}

// With no separate expected text, a row's input is parsed and dumped to become the expectation, so
// spacing is free but a key that the record fails to read or write breaks the row. The
// AddResourcesRequest row also shows that ToJson leaves out requestName, which its request row
// gets through RequestBodyJson.
TEST_F(ClansContactsRecords, ResponsesReadTheirKeysAndWriteThemBack) {
  RunResponseTable({
      Response<BlackListAddResponse>("result", Base::None, R"({"result":true})"),
      Response<AcceptClanInviteResponse>("error code beside the error base", Base::Error,
                                         R"({"success":true,"error":"","errorCode":4})"),
      Response<JoinClanResponse>("join error code", Base::Error, R"({"success":true,"error":"","errorCode":12})"),
      Response<ChangeClanOwnerResponse>("an error the sender reads", Base::None, R"({"error":"not owner"})"),
      Response<CreateClanResponse>("new clan id", Base::None, R"({"error":"","id":77})"),
      Response<CheckClanNameResponse>("name check", Base::None, R"({"result":false})"),
      Response<ChooseRoomResponse>("room choice", Base::Error, R"({"success":true,"error":""})"),
      Response<AddResourcesRequest>("a debug answer read into the request", Base::None,
                                    R"({"bundle_id":"b","type":51,"count":30})"),
      Response<ClanGetLeagueResponse>(
          "clan league data", Base::None,
          R"({"data":{"league_id":2,"time_left":60,"status":1,"score":2.5,"group":[{"clans":[{"place":1,"clan":{"id":9,"name":"C","description":"","icon":3,"users_count":10,"points":40.5,"is_closed":true},"changing":-1}],"subgroupId":4}]}})"),
  });
}

TEST_F(ClansContactsRecords, JoinAnswerWithACodeIsNotAFailureOfTheEnvelope) {
  // The backend client only fails on the error text and the success flag; the code is the clans
  // controller's to judge.
  auto join = ReadAnswer<JoinClanResponse>(R"({"success":true,"error":"","errorCode":4})");
  EXPECT_TRUE(join.success);
  EXPECT_TRUE(join.error.empty());
  EXPECT_EQ(static_cast<ClanErrorCodes>(join.errorCode), ClanErrorCodes::DuplicateClanName);
}

TEST_F(ClansContactsRecords, ContactListHookRunsEveryCardAndAMissingListStaysEmpty) {
  // Without a result key the read still succeeds, and the hook has to cope with a list of no
  // cards.
  auto empty = ReadAnswer<ContactsListResponse>(R"({"other":1})");
  empty.OnDeserialized();
  EXPECT_TRUE(empty.contacts.empty());

  auto list = ReadAnswer<ContactsListResponse>(
      R"({"result":[{"userId":1,"online":true,"clan_id":3},{"userId":2,"sex":1,"active_goods":[{"id":"h","type":"hats"}]}]})");
  list.OnDeserialized();
  ASSERT_EQ(list.contacts.size(), 2u);
  EXPECT_TRUE(list.contacts[0].isOnline);
  EXPECT_TRUE(list.contacts[0].isInClan());
  // GetActiveHat returns a pointer, so it is checked before the next line dereferences it; the
  // match comes from the active good whose type is hats.
  ASSERT_NE(list.contacts[1].GetActiveHat(), nullptr);
  EXPECT_EQ(list.contacts[1].GetActiveHat()->id, "h");

  auto online = ReadAnswer<ContactsOnlineResponse>(R"({"result":[{"userId":8}]})");
  ASSERT_EQ(online.result.size(), 1u);
  EXPECT_EQ(online.result[0].userId, 8u);
}

TEST_F(ClansContactsRecords, ListAnswersCarryCardsAndMatchedProfiles) {
  auto users = ReadAnswer<RoomUsersResponse>(
      R"({"success":true,"users":[{"profile":{"userId":4,"age":30},"roomId":11,"matchPercent":87}]})");
  ASSERT_EQ(users.users.size(), 1u);
  ASSERT_TRUE(users.users[0].profile);
  EXPECT_EQ(users.users[0].profile->age, 30);
  EXPECT_EQ(users.users[0].matchPercent, 87);

  auto friends = ReadAnswer<GetFriendsForInviteResponse>(
      R"({"success":true,"friends":[{"profile":{"userId":5},"isInvited":true},{"profile":null}]})");
  // A null profile must not drop its entry: both friends are counted, and the second one simply
  // has no profile.
  ASSERT_EQ(friends.friends.size(), 2u);
  EXPECT_TRUE(friends.friends[0].isInvited);
  EXPECT_FALSE(friends.friends[1].profile);
}

}  // namespace
